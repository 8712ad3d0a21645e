// The poems and the three classics: each book's list and its page. The screens write on these pictures in fixed
// places and colours, so a page keeps its middle plain and its friends above and below.
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, HEIGHT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WIDTH, WOOD, YELLOW } = kit;
const { gradient, group, icon, mascot, pale, path, prop, rect, solid, stroked, times } = kit;

const BUTTON_SIZE = 78;
const BUTTONS = {
  back: [ORANGE, 'book-2'],
  play: [BLUE, 'play'],
  pause: [PINK, 'pause'],
  prev: [GREEN, 'arrow-left'],
  next: [GREEN, 'arrow-right'],
};

// ---- The settings ----

function lilyPad(x, y, radius) {
  const notched = `M0 0L${kit.around(0, 0, radius, 130)}A${radius} ${radius} 0 1 0 ${kit.around(0, 0, radius, 160)}z`;
  return group({ x, y, scale: [1, 0.42] }, path(notched, solid(GREEN)));
}

function lotusPond() {
  const ripple = (x, y) => path(`M${x} ${y}q8-6 16 0t16 0`, stroked(WHITE, 2.5, { opacity: 0.6 }));
  return [
    kit.mountains(['#CDBDFF', '#FFE4EE', '#FFF6DF']),
    rect(0, 662, WIDTH, HEIGHT - 662, { fill: gradient('#A5ECF0', '#49B4E6') }),
    kit.scatter(6, 12, [0, 680, 450, 790], ripple),
    [lilyPad(130, 776, 30), lilyPad(276, 788, 24), lilyPad(462, 690, 28)],
  ];
}

function lantern(x, drop, size) {
  return [path(`M${x} 0v${drop}`, stroked(RED.dark, 2.5)), icon('red-paper-lantern', x, drop + size * 0.45, size)];
}

const village = () => [
  kit.meadow(640, { skyColours: ['#FFC98A', '#FFEBC2', '#FFF9E8'], leaves: PINK }),
  [lantern(34, 16, 62), lantern(446, 16, 62)],
];

function bamboo(x, lean, opacity = 1) {
  const joint = (i) => rect(-9, -92 * (i + 1), 18, 89, { rx: 6, ...solid(GREEN, 2) });
  const leaf = (y, rotate) => group({ y, rotate }, path('M0 0q26-16 62 0q-34 14-62 0z', solid(GREEN, 1.5)));
  const sprig = (i) => group({ flip: i % 2 === 1 }, leaf(-92 * (i + 3), -38), leaf(-92 * (i + 3), -4));
  return group({ x, y: 760, rotate: lean, opacity }, times(6, sprig), times(9, joint));
}

const bambooGrove = () => [
  kit.wash(['#8FE3DA', '#DDF8E6', '#F6FFE8']),
  [bamboo(96, -2, 0.25), bamboo(230, 1, 0.15), bamboo(372, 2, 0.25), bamboo(10, 1), bamboo(472, -1)],
  kit.hill(664, ['#A5E06C', '#47A735'], { seed: 2, swell: 10 }),
  kit.greenery(5, 16, [10, 690, 470, 790]),
];

const firmament = () => [
  kit.starrySky(['#27327D', '#6B5BD0', '#FFB98A']),
  [icon('sun-with-face', 52, 58, 74), icon('crescent-moon', 430, 56, 58)],
  kit.hill(690, ['#FFD98F', '#F3BE68'], { seed: 2 }),
  kit.hill(744, ['#F3BE68', '#E0A04A'], { seed: 3, swell: 8 }),
];

// ---- What the words are written on. A box is [left, top, right, bottom]. ----

function board([left, top, right, bottom], colour, options) {
  return group({ x: left, y: top }, kit.panel(right - left, bottom - top, colour, options));
}

function hangingScroll([left, top, right, bottom], colour) {
  const width = right - left;
  const roller = (y) => [
    rect(left - 20, y - 7, width + 40, 14, { rx: 7, ...solid(WOOD) }),
    rect(left - 6, y - 12, width + 12, 24, { rx: 9, ...solid(colour) }),
    rect(left + 8, y - 7, width - 16, 4, { rx: 2, fill: WHITE, opacity: 0.5 }),
  ];
  return [
    rect(left + 4, top + 8, width, bottom - top, kit.SHADOW),
    rect(left, top, width, bottom - top, { fill: pale(colour.light, 0.4) }),
    rect(left + 10, top, width - 20, bottom - top, { fill: CREAM }),
    [roller(top), roller(bottom)],
  ];
}

// The screen writes the item's number rightwards from (x, y).
const numberTag = ([x, y], fill) => rect(x - 10, y - 12, 40, 24, { rx: 12, fill });

// The caption of a classic's explanation stands in a gap of this line.
function captionRule(stroke) {
  const [x, y] = kit.percent(49, 45);
  const half = (flip) => group({ x, y, flip }, path('M66 0H172', stroked(stroke, 2.5)), kit.sparkle(52, 0, 9, stroke));
  return [half(false), half(true)];
}

// ---- The pages ----

const poemPage = () => [
  lotusPond(),
  kit.banner('古诗', 240, 52, PURPLE, 36),
  hangingScroll([40, 112, 440, 600], PURPLE),
  numberTag(kit.percent(15, 81), pale(PURPLE.light)),
  [icon('butterfly', 392, 164, 42, { rotate: 20 }), icon('cherry-blossom', 240, 176, 36)],
  times(4, (i) => path(`M96 ${390 + i * 60}H384`, stroked(pale(PURPLE.light, 0.5), 2, { strokeDasharray: '2 7' }))),
  [lilyPad(92, 698, 44), mascot(92, 700, 0.56), icon('swan', 272, 682, 72), icon('lotus', 388, 676, 64)],
];

const threeCharacterPage = () => [
  village(),
  kit.banner('三字经', 240, 62, RED, 36),
  [mascot(150, 216, 0.68), icon('open-book', 246, 182, 66), icon('baby-chick', 336, 182, 56)],
  hangingScroll([34, 210, 446, 668], RED),
  numberTag(kit.percent(13, 70), pale(RED.light)),
  captionRule(RED.light),
];

const rulesPage = () => [
  bambooGrove(),
  kit.banner('弟子规', 240, 56, TEAL, 36),
  [icon('old-man', 160, 152, 92), icon('child', 250, 162, 72), icon('girl', 326, 162, 72)],
  board([16, 190, 464, 672], WOOD, { fill: '#1B655E' }),
  numberTag(kit.percent(10, 71.5), TEAL.dark),
  captionRule(TEAL.light),
];

const thousandCharacterPage = () => [
  firmament(),
  kit.banner('千字文', 240, 70, ORANGE, 36),
  hangingScroll([34, 146, 446, 620], ORANGE),
  numberTag(kit.percent(13, 77.5), pale(ORANGE.light)),
  captionRule(ORANGE.light),
  [prop('books', 84, 700, 56), mascot(400, 704, 0.5, { mood: 'joyful' })],
];

// ---- The lists ----

const ENTRY_HEIGHT = 60;

// `frame` has the box that it covers on the screen, and the place and scale at which the screen shows it.
// `entry` has its width, and where the part that holds the number begins.
const BOOKS = [
  {
    game: 'game51',
    colour: PURPLE,
    page: poemPage,
    frame: { box: [20, 150, 461, 676], place: kit.percent(50, 50), scale: [0.7, 0.7] },
    entry: { width: 400, numberFrom: 334, colour: BLUE },
    setting: () => [
      lotusPond(),
      kit.banner('古诗', 240, 98, PURPLE, 44),
      [icon('swan', 250, 730, 96), lilyPad(396, 778, 50), mascot(396, 780, 0.64)],
    ],
  },
  {
    game: 'game52',
    colour: RED,
    page: threeCharacterPage,
    heading: { words: '三字经', scale: 0.5 },
    frame: { box: [1, 138, 477, 674], place: kit.percent(50, 50), scale: [0.92, 0.9] },
    entry: { width: 445, numberFrom: 380 },
    setting: () => [
      village(),
      prop('baby-chick', 220, 776, 48),
      prop('open-book', 310, 780, 66),
      mascot(410, 786, 0.68),
    ],
  },
  {
    game: 'game53',
    colour: TEAL,
    page: rulesPage,
    heading: { words: '弟子规', scale: 0.5 },
    frame: { box: [9, 134, 469, 656], place: kit.percent(50.7, 49), scale: [0.93, 1] },
    entry: { width: 425, numberFrom: 358 },
    setting: () => [bambooGrove(), prop('books', 296, 778, 60), mascot(396, 782, 0.72)],
  },
  {
    game: 'game54',
    colour: ORANGE,
    page: thousandCharacterPage,
    heading: { words: '千字文', scale: 0.6 },
    frame: { box: [-4, 140, 484, 744], place: kit.percent(50, 49), scale: [0.9, 0.92] },
    entry: { width: 463, numberFrom: 422 },
    setting: () => [firmament(), prop('books', 350, 794, 44), mascot(424, 796, 0.36)],
  },
];

// Drawn in the screen's own measures, and stretched the other way from how it is shown.
function listFrame(pack, name, colour, { box, place: [x, y], scale: [scaleX, scaleY] }) {
  const [left, top, right, bottom] = box;
  const width = Math.ceil((2 * Math.max(x - left, right - x)) / scaleX);
  const height = Math.ceil((2 * Math.max(y - top, bottom - y)) / scaleY);
  const centred = group({ x: -x, y: -y }, board(box, colour, { frame: 6, fill: pale(colour.light, 0.72) }));
  pack.picture(name, width, height, group({ x: width / 2, y: height / 2, scale: [1 / scaleX, 1 / scaleY] }, centred));
}

function listHeading(pack, name, colour, { words, scale }) {
  const [width, height] = [300 / scale, 84 / scale].map(Math.round);
  pack.picture(name, width, height, group({ scale: 1 / scale }, kit.banner(words, 150, 40, colour, 38)));
}

function listEntry({ width, numberFrom, colour }, fill) {
  const card = (style) => rect(3, 3, width - 6, ENTRY_HEIGHT - 7, { rx: 15, ...style });
  return [
    group({ y: 3 }, card({ fill: colour.light })),
    card({ fill }),
    kit.clipped(card(), rect(numberFrom, 0, width, ENTRY_HEIGHT, { fill: pale(colour.light, 0.68) })),
    card(stroked(colour.light, 1.5)),
  ];
}

export default function (pack) {
  for (const [name, [colour, glyph]] of Object.entries(BUTTONS)) {
    pack.picture(`gamestudy_btn_${name}.png`, BUTTON_SIZE, BUTTON_SIZE, kit.roundButton(BUTTON_SIZE, colour, glyph));
  }
  for (const { game, colour, page, setting, frame, heading, entry } of BOOKS) {
    pack.picture(`${game}_gamebg.png`, WIDTH, HEIGHT, page());
    pack.picture(`${game}_gatebg.png`, WIDTH, HEIGHT, setting());
    listFrame(pack, `${game}_gate_listbg.png`, colour, frame);
    if (heading) listHeading(pack, `${game}_gate_listtitle.png`, colour, heading);
    for (const [suffix, fill] of Object.entries({ '': WHITE, _light: YELLOW.light })) {
      pack.picture(
        `${game}_gate_listitembg${suffix}.png`,
        entry.width,
        ENTRY_HEIGHT,
        listEntry({ colour, ...entry }, fill),
      );
    }
  }
}
