// Stacking (game 13): toy blocks in the playroom.
import * as kit from './kit/index.js';
import { BALL, BOX, FUNNEL, ROOF, block, countdown, screw } from './toy-blocks.js';

const { BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { group, icon, path, rect, stroked, times } = kit;

const METRE = 45;

// Outline, width and height in metres, as in src/puzzles/stacking/stacking_levels.cpp. Platforms are wooden.
const BLOCKS = {
  1: [BOX, 2, 2, ORANGE],
  2: [BOX, 1, 1, GREEN],
  3: [ROOF, 2, 2, RED],
  4: [ROOF, 1, 1, PINK],
  5: [BALL, 1, 1, YELLOW],
  6: [BOX, 4, 1, PURPLE],
  8: [BOX, 2, 1, TEAL],
  9: [BOX, 4, 1, WOOD],
  10: [BOX, 2, 1, WOOD],
  11: [BOX, 1, 1, WOOD],
  12: [ROOF, 1, 1, WOOD],
  13: [BALL, 1, 1, WOOD],
  14: [BOX, 6, 1 / 3, RED],
  15: [BOX, 1, 4, PINK],
  17: [BOX, 1, 2, BLUE],
  18: [FUNNEL, 2, 2, PURPLE],
  19: [FUNNEL, 1, 1, TEAL],
};

function blockPicture(pack, number, [shape, columns, rows, colour]) {
  const [width, height] = [columns * METRE, rows * METRE];
  const screws = times(columns, (i) => group({ x: (i - (columns - 1) / 2) * 40 }, screw()));
  const drawing = block(shape, width, height, colour, colour === WOOD ? screws : undefined);
  // A clear margin keeps the edges smooth when the block tilts.
  pack.picture(`game13_shape_${number}.png`, width + 2, height + 2, group({ x: 1, y: 1 }, drawing));
}

function window(x, y) {
  const glass = rect(0, 0, 96, 116, { rx: 14, fill: kit.gradient(...kit.DAY_SKY) });
  return group(
    { x, y },
    kit.clipped(glass, glass, icon('sun', 70, 28, 40), kit.cloud(30, 84, 0.6)),
    [rect(0, 0, 96, 116, stroked(WHITE, 8, { rx: 14 })), path('M48 0v116M0 58h96', stroked(WHITE, 5))],
    rect(-10, 114, 116, 10, { rx: 5, fill: WHITE }),
  );
}

const shelf = (x, y) => [
  [icon('teddy-bear', x + 30, y - 27, 58), icon('locomotive', x + 82, y - 20, 44)],
  rect(x, y, 124, 10, { rx: 5, fill: WHITE }),
];

// Striped like a barrier, since no block may touch it. Only its top shows.
function floor(pack) {
  const stripe = (i) => kit.polygon([i * 40, 0, i * 40 + 20, 0, i * 40 - 32, 52, i * 40 - 52, 52], { fill: RED.base });
  const edge = rect(0, 0, 676, 3, { fill: RED.dark });
  pack.picture('game13_floor.png', 676, 52, rect(0, 0, 676, 52, { fill: WHITE }), times(19, stripe), edge);
}

export default function (pack) {
  const furniture = group({ opacity: 0.75 }, window(18, 220), shelf(366, 330));
  const room = [kit.playroom(BLUE, 768), group({ y: 140, opacity: 0.6 }, kit.bunting()), furniture];
  pack.picture('game13_gamebg.png', kit.WIDTH, kit.HEIGHT, room);
  floor(pack);
  for (const [number, values] of Object.entries(BLOCKS)) blockPicture(pack, number, values);
  countdown(pack, 'game13_djsanim_');
}
