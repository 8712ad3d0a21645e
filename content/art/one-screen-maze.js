// The one-screen maze: a garden of hedges and walls, and the creatures that live in it.
import * as kit from './kit/index.js';
import { JOIN_SETS, arrowButtons, edged, feet, grumpyFace, walker, wallTile } from './mazes.js';

const { BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, ellipse, group, path, rect, solid, stroked, times } = kit;

// ---- Walls: 30 pixels, shown at half that ----

const HEDGE = { light: '#7AD056', base: '#48AB3C', dark: '#277A2C' };
const BRICK = { light: '#FFD0B0', base: '#F08C62', dark: '#B4502F' };
const STONE = { light: '#D9E6F7', base: '#94AEDB', dark: '#566FA6' };

const leaf = (x, y, rotate, fill) => group({ x, y, rotate }, ellipse(0, 0, 5.5, 3, { fill }));
const leaves = (fill) => [leaf(8, 8, -35, fill), leaf(22, 13, 40, fill), leaf(11, 23, 15, fill)];
const pebble = (x, y, width) => rect(x, y, width, 10, { rx: 5, fill: STONE.light, opacity: 0.6 });

export const MATERIALS = {
  hedge: [HEDGE, leaves(HEDGE.light)],
  blossom: [{ ...PINK, base: '#FF92BF' }, kit.flower(15, 13, 0.95)],
  brick: [BRICK, path('M0 7H30M0 22H30M8 7v15M23 0v7M23 22v8', stroked(BRICK.light, 2))],
  stone: [STONE, [pebble(3, 3, 16), pebble(12, 17, 15)]],
  autumn: [ORANGE, leaves(YELLOW.light)],
  lavender: [PURPLE, leaves(PURPLE.light)],
};

// GIDs 4 to 11 are the enemies; then come the walls, each material with all its joins.
export const EXIT_GID = 1;
const FIRST_WALL_GID = 12;
export const wallGid = (material, joins) =>
  FIRST_WALL_GID + Object.keys(MATERIALS).indexOf(material) * JOIN_SETS + joins;

const walls = () =>
  Object.values(MATERIALS).flatMap(([colour, pattern]) =>
    times(JOIN_SETS, (joins) => wallTile(30, joins, colour, pattern)),
  );

// ---- Creatures: drawn around (0, 0), facing right or up; `step` is -1, 0 or 1 ----

function cactus(step) {
  const arm = (flip, raised) => group({ flip }, path(`M20 8h14v${-16 - 5 * raised}`, stroked(TEAL.dark, 15)));
  const spine = (i) =>
    path(`M${kit.around(0, -10, 26, i * 36 - 72)}L${kit.around(0, -10, 35, i * 36 - 72)}`, stroked(WOOD.dark, 4));
  return [
    [arm(false, step), arm(true, -step), times(5, spine)],
    rect(-27, -37, 54, 72, { rx: 27, ...solid(TEAL, 4) }),
    path('M-29 25h58l-6 19h-46z', solid(RED, 4)),
    group({ x: 3, y: -7, scale: 1.6 }, grumpyFace(TEAL, 0.6 + 0.4 * step)),
  ];
}

function frog(step) {
  const eye = (x) => [
    circle(x, -20, 10, solid(BLUE, 2.5)),
    circle(x + 1, -20, 6.5, { fill: WHITE }),
    circle(x + 3, -20, 3.6, { fill: '#3A2440' }),
  ];
  return [
    [ellipse(-13, 25, 12, 8, solid(BLUE, 2.5)), ellipse(11, 29, 11, 5, solid(BLUE, 2.5))],
    ellipse(-2, 5, 23, 24, solid(BLUE, 3)),
    ellipse(2, 15, 13 + 2 * step, 10 + 2 * step, { fill: kit.CREAM }),
    [eye(-11), eye(9)],
    ellipse(19, 0, 6, 8 + step, { fill: RED.dark, stroke: PINK.base, strokeWidth: 4 }),
  ];
}

function hedgehog(step) {
  const spines = { fill: kit.gradient(WOOD.dark, '#6B3F1D'), stroke: '#54300F', strokeWidth: 6 };
  return [
    group({ x: 4 * step }, feet(30, 56, 19, ORANGE.dark, step)),
    group(
      { y: -3 * Math.abs(step) },
      group({ x: -14, y: -4, scale: [1.08, 0.95] }, kit.star(0, 0, 61, spines, { points: 11, inner: 0.74 })),
      path('M-4 14C0-30 44-26 54 2L74 16C60 56-8 62-4 14z', solid(WOOD, 6)),
      [
        circle(72, 14, 10, { fill: '#3A2440' }),
        circle(36, 6, 13, { fill: WHITE }),
        circle(39, 7, 8, { fill: '#3A2440' }),
      ],
      path('M22-14l26 8', stroked('#3A2440', 7)),
    ),
  ];
}

function ladybird(stride) {
  const SHELL_BLACK = '#3A2440';
  const leg = (side, i) =>
    path(`M0 ${i * 10 - 4}L${side * 28} ${i * 14 - 8 + 4 * stride * side * (-1) ** i}`, stroked(SHELL_BLACK, 4));
  const half = (flip) =>
    group(
      { flip },
      [circle(11, 1, 4.5, { fill: SHELL_BLACK }), circle(10, 16, 4, { fill: SHELL_BLACK })],
      [circle(6.5, -22, 5, { fill: WHITE }), circle(6, -23, 2.5, { fill: SHELL_BLACK })],
    );
  return [
    times(3, (i) => [leg(-1, i), leg(1, i)]),
    circle(0, -15, 15, { fill: SHELL_BLACK }),
    [circle(0, 7, 22, solid(RED, 3)), path('M0-14V28', stroked(RED.dark, 3))],
    [half(false), half(true)],
  ];
}

const SIDEWAYS = [
  { draw: cactus, size: [96, 96] },
  { draw: frog, size: [58, 77] },
  { draw: hedgehog, size: [171, 143] },
];

function creatures(pack) {
  SIDEWAYS.forEach(({ draw, size: [width, height] }, index) => {
    for (const way of ['left', 'right']) {
      const frame = (step) => group({ x: width / 2, y: height / 2, flip: way === 'left' }, draw(step));
      times(3, (i) => pack.picture(`game12_enemy${index + 1}_${way}_${i + 1}.png`, width, height, frame(i - 1)));
    }
  });
  for (const [way, rotate] of Object.entries({ up: 0, down: 180 })) {
    [-1, -0.3, 1, 0.3].forEach((stride, i) =>
      pack.picture(`game12_enemy4_${way}_${i + 1}.png`, 64, 64, group({ x: 32, y: 32, rotate }, ladybird(stride))),
    );
  }
  const drop = path('M16 42C-8 14 8 3 16 3S40 14 16 42z', solid(BLUE, 3));
  pack.picture('game12_enemy2_buttle.png', 32, 44, drop, circle(12, 13, 3.5, { fill: WHITE }));
}

function heroSheet(pack) {
  const ROWS = { down: 0, left: 35, right: 69, up: 103 };
  const row = ([way, top]) => [0, -1, 1].map((step, i) => walker(17 + 34 * i, top + 32.6, 0.205, way, step));
  pack.picture('game12_heroanim.png', 102, 137, Object.entries(ROWS).map(row));
}

// It lies in the bottom left of its picture, to be in the middle of a corridor of 45 pixels.
function exit() {
  const check = (i) =>
    rect(-6 + (i % 4) * 5, -13 + (i >> 2) * 5, 5, 5, { fill: (i + (i >> 2)) % 2 ? WHITE : RED.dark });
  return group(
    { x: 22.5, y: 31.5 },
    circle(0, 0, 20.5, { ...solid(YELLOW), stroke: WHITE }),
    edged(RED.dark, 0.6, times(12, check)),
    path('M-7-14V14', stroked(WOOD.dark, 3)),
  );
}

// The maze covers the pale court; the sky is behind the top bar, and the lawn under the arrows.
function garden() {
  const grain = (x, y, random) => ellipse(x, y, random(1.5, 3), 1.3, { fill: '#E3C98A', opacity: 0.55 });
  return [
    kit.garden(),
    rect(0, 140, kit.WIDTH, 555, { fill: kit.gradient('#DDF4B2', '#CBED9A') }),
    kit.scatter(5, 110, [0, 160, 480, 690], (x, y, random, i) =>
      i % 3 ? grain(x, y, random) : kit.tuft(x, y, GREEN.base),
    ),
  ];
}

// For a map editor only: the game makes its own sprites.
export function editorTiles() {
  const marker = (drawing, scale, options) => group({ x: 7.5, y: 7.5, scale, ...options }, drawing);
  const enemies = [
    ...SIDEWAYS.flatMap(({ draw, size }) =>
      [true, false].map((flip) => marker(draw(0), 15 / Math.max(...size), { flip })),
    ),
    ...[180, 0].map((rotate) => marker(ladybird(0), 15 / 64, { rotate })),
  ];
  return [group({ scale: 0.28 }, exit()), '', '', ...enemies, ...walls().map((wall) => group({ scale: 0.5 }, wall))];
}

export default function (pack) {
  pack.picture('game12_gamebg.png', kit.WIDTH, kit.HEIGHT, garden());
  pack.picture('game12_game_exit.png', 52, 54, exit());
  walls().forEach((wall, i) => pack.picture(`game12_block_wall_${FIRST_WALL_GID + i}.png`, 30, 30, wall));
  arrowButtons(pack, 12, 100, PINK);
  heroSheet(pack);
  creatures(pack);
}
