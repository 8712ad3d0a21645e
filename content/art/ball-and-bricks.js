// Ball and bricks (game 21), set in space.
import * as kit from './kit/index.js';

const { BLUE, GREEN, LOCKED, ORANGE, PURPLE, RED, WHITE, WOOD, YELLOW } = kit;
const { circle, glyph, group, icon, path, rect, solid, stroked, times } = kit;

// Blocks are shown at half their size.
export const BLOCK_SIZE = [64, 40];

const brick = (colour, ...marks) => [
  rect(1.5, 1.5, 61, 37, { rx: 9, ...solid(colour) }),
  rect(8, 5, 48, 5, { rx: 2.5, fill: WHITE, opacity: 0.45 }),
  marks,
];
const plain = (colour, mark) => brick(colour, glyph(mark, 32, 22, 22, WHITE, { opacity: 0.85 }));
const boom = (glow) =>
  brick(
    PURPLE,
    kit.star(32, 20, 13 + 3 * glow, solid([YELLOW, ORANGE, RED][glow], 2), { points: 8 }),
    circle(32, 20, 5, { fill: WHITE }),
  );

// By GID, from 1.
export const BLOCKS = [
  plain(RED, 'heart'),
  plain(YELLOW, 'star'),
  plain(GREEN, 'leaf'),
  plain(BLUE, 'drop'),
  boom(0),
  brick(
    LOCKED,
    times(4, (i) => circle(11 + (i % 2) * 42, 13 + (i >> 1) * 16, 3.5, { fill: LOCKED.dark })),
  ),
  brick(WOOD, path('M4 14H60M4 27H60M22 14V27M44 27V38', stroked(WOOD.dark, 2))),
];

function blocks(pack) {
  ['1', '2', '3', '4', 'boom_1', 'wall', 'wood'].forEach((name, i) =>
    pack.picture(`game21_block_${name}.png`, ...BLOCK_SIZE, BLOCKS[i]),
  );
  for (const glow of [1, 2]) pack.picture(`game21_block_boom_${glow + 1}.png`, ...BLOCK_SIZE, boom(glow));
}

function paddle(width) {
  const middle = width / 2;
  return [
    rect(1.5, 1.5, width - 3, 27, { rx: 13, ...solid(ORANGE), stroke: WHITE }),
    [circle(middle - 8, 12, 3, { fill: kit.INK }), circle(middle + 8, 12, 3, { fill: kit.INK })],
    path(`M${middle - 5} 19q5 5 10 0`, stroked(kit.INK, 2.5)),
    width > 60 && [15, width - 15].map((x) => circle(x, 15, 6, solid(BLUE, 2))),
  ];
}

const ball = (colour) => [
  circle(11, 11, 9.5, { ...solid(colour, 2), stroke: WHITE }),
  circle(8, 8, 2.5, { fill: WHITE }),
];

// Helpful items are round and green, harmful ones square and red.
function items(pack) {
  const arrows = (outwards) =>
    [-1, 1].map((side) => glyph(side * outwards > 0 ? 'arrow-right' : 'arrow-left', 56 + side * 20, 56, 46, kit.INK));
  const good = circle(56, 56, 50, { fill: kit.CREAM, stroke: GREEN.base, strokeWidth: 11 });
  const bad = rect(7, 7, 98, 98, { rx: 16, fill: '#FFD9D4', stroke: RED.base, strokeWidth: 11 });
  const pictures = {
    dj_ballboom: [good, icon('fire', 56, 54, 68)],
    dj_lifeadd: [good, icon('red-heart', 56, 58, 66)],
    dj_long: [good, arrows(1)],
    dj_slow: [good, icon('turtle', 56, 50, 74)],
    dj_split: [good, [36, 76].map((x) => circle(x, 56, 17, solid(BLUE, 4)))],
    dj2_dead: [bad, icon('broken-heart', 56, 58, 70)],
    dj2_fast: [bad, icon('high-voltage', 56, 56, 72)],
    dj2_small: [bad, arrows(-1)],
  };
  for (const [name, picture] of Object.entries(pictures)) pack.picture(`game21_${name}.png`, 112, 112, picture);
}

const rail = (length) => [
  rect(0, 1, length, 14, solid(PURPLE, 2)),
  times(length / 24, (i) => circle(12 + i * 24, 8, 2.5, { fill: YELLOW.light })),
];

export default function (pack) {
  pack.picture('game21_gamebg.png', kit.WIDTH, kit.HEIGHT, kit.space(), [
    icon('ringed-planet', 400, 540, 70, { opacity: 0.35 }),
    icon('flying-saucer', 70, 470, 54, { opacity: 0.35, rotate: -14 }),
  ]);
  blocks(pack);
  items(pack);
  for (let size = 1; size <= 7; size++) pack.picture(`game21_hero_${size}.png`, 40 * size, 30, paddle(40 * size));
  pack.picture('game21_ball_1.png', 22, 22, ball({ light: WHITE, base: BLUE.light }));
  pack.picture('game21_ball_2.png', 22, 22, ball(RED), kit.sparkle(12, 12, 7, YELLOW.light));
  pack.picture('game21_wall_1.png', 480, 16, rail(480));
  pack.picture('game21_wall_2.png', 16, 720, group({ x: 16, rotate: 90 }, rail(720)));
  for (const money of [10, 20, 30, 40, 50]) {
    pack.picture(`game21_point_add_${money}.png`, 110, 64, kit.title(`+${money}`, 55, 30, 46, ORANGE));
  }
}
