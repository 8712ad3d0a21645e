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

// The board is a fruit crate: pale slats, one for each row of fruit, nailed to a wooden frame.
const [CRATE_WIDTH, CRATE_HEIGHT, SLATS] = [448, 510, 8];

function crate() {
  const [inset, bottom] = [9, 17];
  const [width, height] = [CRATE_WIDTH - 2 * inset, CRATE_HEIGHT - inset - bottom];
  const slat = height / SLATS;
  const board = (i) => {
    const y = inset + i * slat;
    const tone = i % 2 ? '#F6DCA8' : '#F9E4B8';
    const grain = (seed) => {
      const random = kit.randomFrom(seed);
      const [x, dy] = [inset + random(20, width - 160), random(0.3, 0.7) * slat];
      return path(`M${x} ${y + dy}q60 -5 120 0`, stroked(WOOD.base, 1.5, { opacity: 0.28 }));
    };
    const nail = (x) => circle(x, y + slat / 2, 2.6, { fill: WOOD.dark, opacity: 0.45 });
    return [
      rect(inset, y, width, slat, { fill: tone }),
      [grain(i * 3 + 1), grain(i * 3 + 2)],
      [nail(inset + 8), nail(inset + width - 8)],
      rect(inset, y + slat - 2, width, 2, { fill: WOOD.base, opacity: 0.35 }),
    ];
  };
  const inside = rect(inset, inset, width, height, { rx: 20 });
  return [
    kit.panel(CRATE_WIDTH, CRATE_HEIGHT, WOOD, { frame: 4 }),
    kit.clipped(
      inside,
      times(SLATS, board),
      rect(inset, inset, width, 22, { fill: kit.gradient([WOOD.dark, 0.22], [WOOD.dark, 0]) }),
    ),
  ];
}

function background() {
  const basket = group({ x: 16, y: 276 }, crate());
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
