// The catalogue's background and its eighteen cards. A child who cannot read chooses by the picture.
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, group, icon, mascot, prop, rect, solid, stroked, text, times, title } = kit;

const [CARD_WIDTH, CARD_HEIGHT] = [300, 430];
// A card's picture is drawn on 264 × 300.
const [PICTURE_WIDTH, PICTURE_HEIGHT] = [264, 300];

const backdrop = (...colours) => kit.wash(colours, PICTURE_WIDTH, PICTURE_HEIGHT);
const ground = (top, colours = ['#A5E06C', '#5DB93E']) => kit.hill(top, colours, { width: PICTURE_WIDTH, swell: 10 });
const outdoors = [backdrop(...kit.DAY_SKY), kit.cloud(50, 44, 0.7), kit.cloud(226, 70, 0.55, 0.8), ground(200)];
const indoors = (colour) => [
  backdrop(kit.pale(colour.light, 0.3), kit.pale(colour.light, 0.8)),
  kit.scatter(3, 14, [10, 10, 254, 290], (x, y, random) => kit.sparkle(x, y, random(4, 9))),
];
const stars = [
  backdrop('#27327D', '#7C62CC'),
  kit.scatter(2, 16, [8, 8, 256, 230], (x, y) => kit.sparkle(x, y, 5, YELLOW.light)),
];

function tile(words, x, y, size, colour, rotate = 0) {
  const face = group({ x: -size / 2, y: -size / 2 }, kit.slab(size, size, colour, { radius: size / 4 }));
  return group({ x, y, rotate }, face, kit.caption(words, 0, -4, size * 0.56, colour));
}

function scroll(lines, colour) {
  const roller = (y) => rect(28, y, 208, 16, { rx: 8, ...solid(colour) });
  return [
    rect(40, 34, 184, 130, { fill: CREAM, stroke: WOOD.base, strokeWidth: 3 }),
    [roller(22), roller(158)],
    lines.map((line, i) => text(line, 132, 72 + i * 52, 40)),
  ];
}

const classic = (lines, colour, ...scene) => [indoors(colour), ground(250), scroll(lines, colour), scene];

function jigsaw() {
  const picture = [rect(32, 50, 200, 200, { fill: YELLOW.light }), icon('lion', 132, 150, 190)];
  const piece = (i) => {
    const box = [32 + (i % 2) * 100, 50 + (i >> 1) * 100, 100, 100];
    const loose = i === 1 ? { x: 28, y: -40, rotate: 7 } : {};
    return group(loose, kit.clipped(rect(...box, { rx: 10 }), picture), rect(...box, { rx: 10, ...stroked(WHITE, 5) }));
  };
  return [indoors(BLUE), [0, 2, 3, 1].map(piece)];
}

function lamps() {
  const lamp = (i) => {
    const [x, y] = [54 + (i % 3) * 78, 72 + Math.floor(i / 3) * 78];
    const isOn = i % 2 === 1 || i === 4;
    const face = rect(x - 34, y - 34, 68, 68, {
      rx: 18,
      ...solid(isOn ? YELLOW : kit.LOCKED),
      opacity: isOn ? 1 : 0.45,
    });
    return [face, isOn ? icon('light-bulb', x, y, 54) : kit.glyph('bulb', x, y, 44, '#3B3F8F')];
  };
  return [stars, times(9, lamp)];
}

function maze() {
  const hedges = 'M100 28H238V272H200M130 272H26V28M26 124H100M170 28V124M100 200H170V272M170 200H238';
  return [
    backdrop('#FFF2C4', '#FFE39A'),
    [kit.path(hedges, stroked(GREEN.dark, 24)), kit.path(hedges, stroked(GREEN.base, 17))],
    kit.path('M92 84H134V162H62V230', stroked(ORANGE.base, 6, { strokeDasharray: '0 13' })),
    [mascot(66, 108, 0.46), icon('strawberry', 100, 238, 42), icon('snail', 204, 162, 42)],
  ];
}

function carPark() {
  return [
    backdrop('#9FB2CB', '#8397B4'),
    times(3, (i) => kit.path(`M10 ${104 + i * 92}H254`, stroked(WHITE, 4, { opacity: 0.7 }))),
    [icon('bus', 82, 48, 116), tile('P', 208, 52, 66, BLUE), icon('automobile', 92, 134, 130, { flip: true })],
    [kit.raisedGlyph('arrow-right', 208, 156, 70, GREEN), icon('taxi', 174, 232, 118)],
  ];
}

// prettier-ignore
const CARDS = [
  ['古诗', PURPLE, stars, circle(186, 80, 54, { fill: YELLOW.light }), kit.cloud(210, 122, 0.7, 0.8),
    ground(236, ['#5CC2D8', '#3A8FC8']), icon('swan', 110, 200, 150, { flip: true }), icon('lotus', 222, 256, 62)],
  ['三字经', RED, classic(['人之初', '性本善'], RED, mascot(82, 290, 0.7), prop('open-book', 186, 288, 92))],
  ['弟子规', TEAL, classic(['弟子规', '圣人训'], TEAL, icon('old-man', 82, 238, 104), icon('child', 184, 246, 88))],
  ['千字文', ORANGE, classic(['天地玄黄', '宇宙洪荒'], ORANGE, icon('ringed-planet', 76, 236, 96), icon('sun-with-face', 190, 236, 92))],
  ['可爱动物', GREEN, outdoors, prop('giraffe', 180, 244, 190), prop('elephant', 84, 272, 140, { flip: true }), prop('baby-chick', 206, 290, 56)],
  ['车和城市', BLUE, outdoors, icon('airplane', 170, 72, 100), rect(0, 232, 264, 70, { fill: '#8E9DB5' }), icon('fire-engine', 128, 196, 180)],
  ['水果蔬菜', RED, indoors(YELLOW), icon('grapes', 74, 84, 112), icon('carrot', 192, 88, 112), icon('watermelon', 188, 214, 120), icon('red-apple', 76, 214, 112)],
  ['我的生活', PINK, outdoors, prop('house-with-garden', 132, 222, 180), prop('alarm-clock', 54, 290, 78), prop('teddy-bear', 208, 292, 90)],
  ['大自然', TEAL, outdoors, kit.rainbow(132, 204, 122, 11), icon('sun-with-face', 210, 50, 78), icon('cloud-with-rain', 56, 72, 88), prop('deciduous-tree', 132, 284, 140)],
  ['认识乐器', PURPLE, indoors(PINK), icon('guitar', 84, 104, 150), icon('musical-notes', 212, 56, 62), icon('trumpet', 70, 238, 100), icon('drum', 186, 214, 124)],
  ['认数写字', ORANGE, indoors(GREEN), tile('一', 66, 70, 92, RED, -8), tile('二', 186, 88, 92, BLUE, 7), tile('三', 82, 200, 92, GREEN, 5), icon('pencil', 194, 220, 116)],
  ['成语游戏', RED, indoors(ORANGE), [...'欢天喜地'].map((character, i) => tile(character, 78 + (i % 2) * 108, 96 + (i >> 1) * 108, 102, [RED, BLUE, GREEN, PURPLE][i], i % 3 ? 4 : -4))],
  ['拼图', BLUE, jigsaw()],
  ['聪明问答', PINK, outdoors, [RED, YELLOW, BLUE].map((colour, i) => [kit.path(`M${52 + i * 80} 130q-8 30 2 56`, stroked(WHITE, 3)),
    kit.ellipse(52 + i * 80, 96 - (i % 2) * 24, 36, 44, solid(colour)), kit.caption('?', 52 + i * 80, 96 - (i % 2) * 24, 52, colour)]), prop('owl', 132, 290, 130)],
  ['点亮小灯', PURPLE, lamps()],
  ['走迷宫', GREEN, maze()],
  ['挪小车', ORANGE, carPark()],
  ['大鱼吃小鱼', BLUE, backdrop('#62DCF2', '#1B86D2'), kit.seaweed(28, 290, 110), ground(272, ['#FFE9AE', '#F0C878']),
    kit.scatter(1, 9, [10, 10, 254, 220], (x, y, random) => kit.bubble(x, y, random(4, 9))),
    icon('tropical-fish', 174, 140, 160), icon('fish', 48, 140, 62), icon('blowfish', 70, 52, 56), icon('crab', 196, 266, 58)],
];

function card([name, colour, ...picture]) {
  const window = rect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, { rx: 26 });
  return [
    kit.slab(CARD_WIDTH, CARD_HEIGHT, colour, { radius: 42, rim: 6, gloss: false }),
    group({ x: 18, y: 18 }, kit.clipped(window, picture), group(stroked(WHITE, 4), window)),
    kit.caption(name, CARD_WIDTH / 2, 364, name.length > 4 ? 48 : 54, colour),
  ];
}

export default function (pack) {
  pack.picture('gatebg.png', kit.WIDTH, kit.HEIGHT, kit.meadow(600), [
    [...'想玩什么'].map((character, i) =>
      title(character, 114 + i * 84, 138 + (i % 2) * 8, 74, [RED, ORANGE, GREEN, PURPLE][i]),
    ),
    kit.raisedGlyph('arrow-left', 180, 722, 34, GREEN),
    icon('backhand-index-pointing-up', 238, 730, 54),
    kit.raisedGlyph('arrow-right', 300, 722, 34, GREEN),
    [kit.groundShadow(416, 784, 34), mascot(416, 786, 0.68)],
  ]);
  CARDS.forEach((entry, i) => pack.picture(`gatebg_${i + 1}.png`, CARD_WIDTH, CARD_HEIGHT, card(entry)));
}
