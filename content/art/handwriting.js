// Handwriting practice and its records.
import { eachCard } from '../text/cards.js';
import { grid, strokeOrder } from './cards/characters.js';
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, HEIGHT, ORANGE, PINK, PURPLE, TEAL, WHITE, WIDTH, WOOD, YELLOW } = kit;
const { circle, group, icon, mascot, rect, times } = kit;

const MODEL_SIZE = 580; // shown at 0.35 beside the pad and at 0.25 in a record
const PAD_SIZE = 396; // shown at 1.1
const PAD_GRID = 358;

function practice(pack) {
  const button = (name, width, height, ...look) =>
    pack.picture(`${name}.png`, width, height, kit.textButton(width, height, ...look));
  button('game67_btn_write', 240, 96, GREEN, '写字', 'pencil');
  button('game67_btn_record', 240, 96, PURPLE, '记录', 'book-6');
  button('game67write_btn_back', 206, 88, ORANGE, '返回', 'back-2');
  button('game67write_btn_clear', 206, 88, BLUE, '擦掉', 'eraser');
  button('game67write_btn_save', 206, 88, GREEN, '保存', 'check');

  const words = [...'照着写一写'].map((character, i) =>
    kit.title(character, 148 + i * 46, 38, 40, kit.RAINBOW[(i * 3) % 7]),
  );
  const wall = kit.wash([kit.pale(TEAL.light, 0.25), kit.pale(TEAL.light, 0.7)]);
  const stripes = times(6, (i) => rect(i * 80 + 20, 0, 40, HEIGHT, { fill: WHITE, opacity: 0.22 }));
  const desk = rect(-4, 420, WIDTH + 8, 384, kit.solid(WOOD));
  pack.picture(
    'game67writebg.png',
    WIDTH,
    HEIGHT,
    wall,
    stripes,
    desk,
    words,
    mascot(74, 76, 0.44),
    icon('pencil', 400, 38, 46),
  );
  pack.picture('game67write_demobg.png', 450, 460, group({ y: 6, scale: 1.8 }, kit.panel(250, 252, ORANGE)));

  const middle = PAD_SIZE / 2;
  const board = rect(2, 2, PAD_SIZE - 4, PAD_SIZE - 4, { rx: 28, ...kit.solid(BLUE, 4), stroke: WHITE });
  pack.picture('game67write_userbg.png', PAD_SIZE, PAD_SIZE, board, grid(middle, middle, PAD_GRID, 4));
  pack.picture('point_black.png', 64, 64, circle(32, 32, 30, { fill: '#2E2622' }));
}

// An item of a list, and the same while it is pressed.
function listItem(pack, name, width, height, colour, ...face) {
  const sheet = (fill) => [
    rect(2, 7, width - 4, height - 9, { rx: 18, fill: colour.base }),
    rect(2, 3, width - 4, height - 10, { rx: 18, fill, stroke: colour.base, strokeWidth: 2 }),
  ];
  pack.picture(`${name}.png`, width, height, sheet(kit.pale(colour.light, 0.8)), face);
  pack.picture(`${name}_light.png`, width, height, sheet(YELLOW.light), face);
}

// A notebook, bound at the left.
function recordList(pack) {
  const ring = (i) => [
    circle(40, 250 + i * 54, 5, { fill: PURPLE.dark }),
    rect(12, 246 + i * 54, 29, 8, { rx: 4, ...kit.solid(kit.LOCKED, 1.5) }),
  ];
  const rule = (i) => kit.path(`M58 ${344 + i * 72}H442`, kit.stroked(PURPLE.light, 2, { opacity: 0.35 }));
  pack.picture('game67record_list.png', WIDTH, HEIGHT, kit.meadow(640), [
    [mascot(150, 156, 0.8, { mood: 'joyful' }), icon('crayon', 270, 104, 72), icon('sports-medal', 356, 110, 76)],
    [group({ x: 18, y: 136 }, kit.panel(452, 600, PURPLE, { frame: 4 })), times(9, ring), times(5, rule)],
  ]);
  pack.picture('game67record_list_title.png', 640, 150, kit.banner('我写的字', 320, 78, ORANGE, 68));
  listItem(pack, 'game67record_list_item', 392, 72, ORANGE, kit.glyph('right', 370, 34, 30, ORANGE.dark));
}

function recordDetail(pack) {
  const deep = { light: BLUE.base, base: BLUE.dark, dark: BLUE.dark };
  pack.picture('game67record_detail.png', WIDTH, HEIGHT, kit.playroom(PINK, 740), [
    group({ x: 92, y: 100 }, kit.slab(344, 62, deep, { gloss: false })),
    group({ x: 18, y: 168 }, kit.panel(458, 600, TEAL, { frame: 4, fill: CREAM })),
  ]);
  // The child's writing is shown at 0.36 of the pad, at 72.5 % across and 52 % up.
  const [width, height] = [420, 176];
  const writing = grid(width * 0.725, height * 0.48, PAD_GRID * 1.1 * 0.36);
  listItem(
    pack,
    'game67record_detail_listitem',
    width,
    height,
    TEAL,
    writing,
    kit.glyph('volume', 205, 86, 34, TEAL.dark),
  );
}

export default function (pack) {
  const middle = MODEL_SIZE / 2;
  eachCard(({ set, chinese, asset }) => {
    if (set !== '67') return;
    const model = [grid(middle, middle, MODEL_SIZE - 12), strokeOrder(chinese, middle, middle, MODEL_SIZE * 0.86)];
    pack.picture(`${asset('objbh')}.png`, MODEL_SIZE, MODEL_SIZE, model);
  });
  practice(pack);
  recordList(pack);
  recordDetail(pack);
}
