// The maze escape: a forest through its seasons, and the creatures that patrol it.
import * as kit from './kit/index.js';
import { JOIN_SETS, WAYS, arrowButtons, edged, feet, grumpyFace, walker, wallTile } from './mazes.js';

const { BLUE, CREAM, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, ellipse, group, icon, path, rect, solid, stroked, times } = kit;

// ---- Tiles ----

export const TILE = 40;
const tones = (light, base, dark) => ({ light, base, dark });

// The ground, the thickets that are the walls, and two things that grow on them.
export const FORESTS = {
  spring: { ground: '#DDF3A8', thicket: tones('#8FDC62', '#55B840', '#2E8229'), things: ['blossom', 'tulip'] },
  orchard: { ground: '#FBEDBB', thicket: tones('#A9E86A', '#74C43C', '#3F8A24'), things: ['red-apple', 'pear'] },
  blossom: {
    ground: '#E6F6C4',
    thicket: tones('#FFD0E4', '#FF9CC4', '#CF5A8E'),
    things: ['cherry-blossom', 'cherries'],
  },
  pines: { ground: '#EFE0B4', thicket: tones('#5CC48C', '#2E9E68', '#17694A'), things: ['evergreen-tree', 'wood'] },
  autumn: { ground: '#FFF0C8', thicket: tones('#FFCF6B', '#F7A032', '#BD6410'), things: ['maple-leaf', 'fallen-leaf'] },
  jungle: { ground: '#D5F2D0', thicket: tones('#6FE0C4', '#27B59C', '#127A70'), things: ['hibiscus', 'banana'] },
  winter: {
    ground: '#F2FAFF',
    thicket: tones('#D3EEFF', '#8FCBF2', '#4488C4'),
    things: ['evergreen-tree', 'snowflake'],
  },
  dusk: {
    ground: '#E3DCFA',
    thicket: tones('#A590F0', '#7660CE', '#47368F'),
    things: ['glowing-star', 'crescent-moon'],
  },
};

// The first GID of each run of tiles. A wall has its joins, in each of its looks.
export const GIDS = { ground: 1, hero: 27, exit: 28, turn: 29, wall: 37 };
export const GROUND_LOOKS = 4;
export const WALL_LOOKS = 4;
// In the order in which the maps number the directions, in degrees from straight up.
const TURNS = [-90, 90, 0, 180, -45, -135, 45, 135];

function groundTiles({ ground, thicket }) {
  const speck = (x, y) => ellipse(x, y, 3, 2, { fill: thicket.dark, opacity: 0.13 });
  const details = [
    [],
    [speck(11, 14), speck(27, 28)],
    group({ opacity: 0.7 }, kit.tuft(22, 27, thicket.base)),
    kit.flower(17, 21, 0.7),
  ];
  return details.map((detail) => [rect(0, 0, TILE, TILE, { fill: ground }), detail]);
}

function wallTiles({ thicket, things }) {
  const clump = (x, y, radius) => [
    circle(x, y + 2, radius, { fill: thicket.dark, opacity: 0.28 }),
    circle(x, y, radius, { fill: kit.gradient(thicket.light, thicket.base) }),
  ];
  const clumps = [clump(20, 12, 10), clump(11, 24, 9), clump(29, 25, 9)];
  const looks = [
    clumps,
    [clump(27, 13, 11), clump(14, 25, 11)],
    ...things.map((thing) => [clumps, icon(thing, 20, 18, 24)]),
  ];
  return looks.flatMap((look) => times(JOIN_SETS, (joins) => wallTile(TILE, joins, thicket, look)));
}

// The game replaces the hero, exit and turn tiles by sprites; they show in a map editor.
export function forestTiles(forest) {
  const arrow = (rotate) => group({ x: 20, y: 20, rotate }, kit.glyph('arrow-up', 0, 0, 30, BLUE.dark));
  const runs = {
    ground: groundTiles(forest),
    hero: [walker(20, 39, 0.25, 'down', 0)],
    exit: [icon('hut', 20, 20, 38)],
    turn: TURNS.map(arrow),
    wall: wallTiles(forest),
  };
  const tiles = [];
  for (const [name, run] of Object.entries(runs)) run.forEach((tile, i) => (tiles[GIDS[name] - 1 + i] = tile));
  return Array.from(tiles, (tile) => tile ?? '');
}

// ---- Creatures: drawn around (0, 0); `swing` goes from -1 to 1 ----

const face = (colour, y, swing, scale = 1) => group({ y, scale }, grumpyFace(colour, swing));

function burr(swing) {
  const prickles = kit.star(0, 0, 26, solid(WOOD, 2), { points: 12, inner: 0.66 });
  return [
    group({ rotate: 8 * swing }, prickles),
    circle(0, 0, 17.5, solid({ ...WOOD, base: '#B87A3A' }, 2)),
    face(WOOD, -2, swing),
  ];
}

function slime(swing) {
  const blob = path('M-22-6C-24-52 24-52 22-6Q22 1 12 0T0 0T-12 0T-22-6z', solid(BLUE, 2.5));
  const gloss = ellipse(-9, -33, 4, 2.5, { fill: WHITE, opacity: 0.8 });
  return group({ y: 21, scale: [1 + 0.08 * swing, 1 - 0.08 * swing] }, blob, gloss, face(BLUE, -19, 0));
}

function toadstool(swing) {
  const dot = (x, y, radius) => circle(x, y, radius, { fill: WHITE });
  return [
    feet(9, 22, 7, WOOD.dark, swing),
    group(
      { rotate: 6 * swing },
      rect(-15, -8, 30, 29, { rx: 11, fill: CREAM, stroke: WOOD.dark, strokeWidth: 2 }),
      [
        path('M-24-4C-22-31 22-31 24-4Q0 1-24-4z', solid(RED, 2.5)),
        dot(-12, -11, 3.5),
        dot(1, -17, 4),
        dot(13, -10, 3),
      ],
      face(WOOD, 7, swing, 0.85),
    ),
  ];
}

function spider(swing) {
  const leg = (flip, i) =>
    group(
      { flip },
      group(
        { rotate: i * 24 - 26 + 8 * swing * (-1) ** (i + flip) },
        path('M10 0q10-7 15 5', stroked(PURPLE.dark, 3.5)),
      ),
    );
  return [
    times(4, (i) => [leg(false, i), leg(true, i)]),
    circle(0, -1, 18, solid(PURPLE, 2.5)),
    face(PURPLE, -3, swing),
  ];
}

function imp(swing) {
  const half = (flip) =>
    group(
      { flip },
      path('M7-16Q14-18 17-26Q22-16 15-8z', solid(YELLOW, 2)),
      ellipse(20, 6 + (flip ? 4 : -4) * swing, 6, 4, solid(ORANGE, 2)),
    );
  const skin = { ...RED, light: ORANGE.base };
  return [
    feet(9, 21, 7, RED.dark, swing),
    half(false),
    half(true),
    circle(0, 1, 19, solid(skin, 2.5)),
    face(RED, -1, swing),
  ];
}

function bat(swing) {
  const FUR = tones('#8C86C9', '#5A5299', '#383069');
  const wing = path('M0-6Q14-20 24 0Q18-2 16 8Q10 2 6 12Q2 6-4 8z', solid(PINK, 2));
  const half = (flip) =>
    group({ flip }, group({ x: 12, y: 2, rotate: 26 * swing }, wing), path('M4-16l11-12 2 20z', solid(FUR, 2)));
  return [half(false), half(true), circle(0, 2, 19, solid(FUR, 2.5)), face({ dark: WHITE }, 0, 0, 1.05)];
}

function wasp(swing) {
  const STRIPE = '#4A2A12';
  const wing = group(
    { x: 6, y: 4, rotate: -35 + 22 * swing },
    ellipse(16, 0, 16, 10, { fill: WHITE, stroke: BLUE.base, strokeWidth: 3 }),
  );
  const half = (flip) => group({ flip }, wing, path('M8-44q2-12 13-14', stroked(STRIPE, 5)));
  return [
    [half(false), half(true), path('M-7 46L0 61 7 46z', { fill: STRIPE })],
    [ellipse(0, 22, 24, 28, solid(YELLOW, 4)), path('M-21 17h42M-18 34h36', stroked(STRIPE, 8))],
    [circle(0, -22, 27, solid(YELLOW, 4)), face(YELLOW, -24, 0, 1.55)],
  ];
}

// Kinds 1 to 7. `shown` is the scale that the game gives them.
export const CREATURES = [
  ...[burr, slime, toadstool, spider, imp].map((draw) => ({ draw, size: [57, 57], shown: 0.7, frames: 3 })),
  { draw: bat, size: [75, 69], shown: 0.6, frames: 3 },
  { draw: wasp, size: [80, 129], shown: 0.3, frames: 7 },
];

function creatures(pack) {
  CREATURES.forEach(({ draw, size: [width, height], frames }, index) => {
    const frame = (i) => group({ x: width / 2, y: height / 2 }, draw(Math.sin((2 * Math.PI * i) / frames)));
    times(frames, (i) => pack.picture(`game11_enemy_${index + 1}_${i + 1}.png`, width, height, frame(i)));
  });
}

// A flat stone with a swirl: creatures turn where they meet one.
function turnStone() {
  const swirl = path('M20 20q4-1 3 3t-7 1t1-9t11 4', stroked(WHITE, 2.4));
  return group({ opacity: 0.75 }, circle(20, 20, 14, { fill: TEAL.light, stroke: TEAL.base, strokeWidth: 2 }), swirl);
}

function home() {
  const glow = circle(56, 56, 55, { fill: kit.radial([WHITE, 1], [YELLOW.light, 1, 0.7], [YELLOW.base, 0]) });
  return [glow, edged(WHITE, 2, icon('hut', 56, 53, 84))];
}

export default function (pack) {
  for (const way of WAYS) {
    [-1, 1].forEach((step, i) =>
      pack.picture(`game11_hero_${way}_${i + 1}.png`, 68, 78, walker(34, 73, 0.44, way, step)),
    );
  }
  creatures(pack);
  pack.picture('game11_turn.png', TILE, TILE, turnStone());
  pack.picture('game11_exit.png', 112, 112, home());
  arrowButtons(pack, 11, 82, ORANGE);
}
