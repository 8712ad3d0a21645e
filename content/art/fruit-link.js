// Fruit link (game 23), set in an orchard.
import * as kit from './kit/index.js';

const { BLUE, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW } = kit;
const { circle, group, icon, path, rect, solid, stroked, times, title } = kit;

const FRUITS = ['red-apple', 'banana', 'grapes', 'pear', 'blueberries'];
const SIZE = 58;

const doubleArrow = (rotate) =>
  group({ rotate }, path('M-27 0l11-10v6h32v-6l11 10-11 10v-6h-32v6z', { ...solid(BLUE, 2.5), stroke: WHITE }));
const halo = kit.RAINBOW.map((colour, i) =>
  path(
    `M${kit.around(0, 0, 25, i * 51.5)}A25 25 0 0 1 ${kit.around(0, 0, 25, i * 51.5 + 51.5)}`,
    stroked(colour.base, 7),
  ),
);

// Each kind: its suffix, its mark around (0, 0), and what its tip says.
const KINDS = [
  ['', ''],
  ['_q', title('×2', 7, 13, 27, PINK), '得分翻倍'],
  ['_h', doubleArrow(0), '消掉一横行'],
  ['_s', doubleArrow(90), '消掉一竖列'],
  ['_hs', [doubleArrow(0), doubleArrow(90)], '横竖一起消'],
  ['_z', [halo, kit.star(17, -17, 11, { ...solid(YELLOW, 2), stroke: WHITE })], '同样的全消掉'],
];

const fruit = (name, [suffix, mark]) => [icon(name, 0, 0, suffix === '_z' ? 42 : 54), mark];
const bubble = [
  circle(0, 0, 29, { fill: YELLOW.light, fillOpacity: 0.2, stroke: WHITE, strokeWidth: 7 }),
  circle(0, 0, 29, stroked(PINK.dark, 4)),
  path('M-19-9a21 21 0 0 1 10-10', stroked(WHITE, 4)),
];

// Shown at 0.75: the gesture, and the special fruit that the level brings.
function tip(kind) {
  const chain = [
    [130, 190],
    [240, 190],
    [340, 270],
  ];
  const big = (x, y, ...shapes) => group({ x, y, scale: 1.6 }, shapes);
  return [
    group({ scale: 4 / 3 }, kit.panel(420, 450, RED)),
    title('连起一样的水果', 280, 84, 56, RED),
    path(`M${chain.join('L')}`, stroked(ORANGE.base, 12)),
    chain.map(([x, y]) => big(x, y, fruit(FRUITS[0], KINDS[0]), bubble)),
    [big(350, 170, fruit(FRUITS[2], KINDS[0])), big(220, 290, fruit(FRUITS[1], KINDS[0]))],
    icon('backhand-index-pointing-up', 404, 310, 92, { rotate: -30 }),
    rect(44, 360, 472, 104, { rx: 30, fill: YELLOW.light }),
    [big(124, 412, fruit(FRUITS[0], kind)), kit.text(kind[2], 340, 412, 46)],
    group({ x: 170, y: 478 }, kit.textButton(220, 88, GREEN, '开始', 'play')),
  ];
}

function background() {
  const basket = group({ x: 16, y: 276 }, kit.panel(448, 510, WOOD, { frame: 4, fill: '#F5D79E' }));
  return [kit.orchard(), kit.mascot(70, 290, 0.66), icon('honeybee', 190, 232, 36), basket];
}

function words(pack) {
  const piece = (name, character, colour) =>
    pack.picture(`game23_${name}.png`, 54, 84, title(character, 27, 40, character > '9' ? 45 : 64, colour));
  piece('gateinfo_di', '第', RED);
  piece('gateinfo_guan', '关', RED);
  times(10, (digit) => piece(`num_${digit}`, `${digit}`, ORANGE));
  for (const points of [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200]) {
    pack.picture(
      `game23_point_add_${points}.png`,
      160,
      76,
      title(`+${points}`, 80, 36, 56, points > 50 ? PINK : ORANGE),
    );
  }
  const praise = [
    ['过关啦', RED],
    ['不错', GREEN],
    ['真棒', BLUE],
    ['好厉害', PURPLE],
    ['太厉害了', PINK],
  ];
  praise.forEach(([text, colour], tier) =>
    pack.picture(`game23_xiaochu_tishi_${tier}.png`, 420, 130, title(text, 210, 62, 94, colour)),
  );
}

export default function (pack) {
  pack.picture('game23_gamebg.png', kit.WIDTH, kit.HEIGHT, background());
  pack.picture(
    'game23_item_bg.png',
    64,
    64,
    rect(1, 1, 62, 62, { rx: 14, fill: WHITE, fillOpacity: 0.75, stroke: WOOD.light, strokeWidth: 2 }),
  );
  pack.picture('game23_qipao.png', 66, 66, group({ x: 33, y: 33 }, bubble));
  FRUITS.forEach((name, i) => {
    for (const kind of KINDS) {
      pack.picture(
        `game23_obj_${i + 1}${kind[0]}.png`,
        SIZE,
        SIZE,
        group({ x: SIZE / 2, y: SIZE / 2 }, fruit(name, kind)),
      );
    }
  });
  KINDS.slice(1).forEach((kind, i) => pack.picture(`game23_tishi_${i + 1}.png`, 560, 600, tip(kind)));
  words(pack);
}
