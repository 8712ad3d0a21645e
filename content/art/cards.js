// The picture cards, their pages and their dialog.
import { eachCard, named } from '../text/cards.js';
import { brushed, grid } from './cards/characters.js';
import { SCENES } from './cards/scenes.js';
import { THINGS } from './cards/things.js';
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW } = kit;
const { circle, group, icon, pale, rect, times } = kit;

// One picture serves on the page and in the dialog. It is as large as it can be without touching its
// neighbours there, or the dialog's arrows here.
const CARD_SIZES = { 65: [304, 304], 66: [126, 156], 67: [272, 228] };
const USUAL_CARD_SIZE = [304, 276];
const CARD_COLOURS = [BLUE, PURPLE, GREEN, TEAL, PINK, YELLOW, ORANGE];

const rimOf = (height) => height / 26;

function blankCard(width, height, colour) {
  const rim = rimOf(height);
  const [w, h, rx] = [width - 2, height - 1.6 * rim, rim * 5];
  return [
    rect(1, 1.6 * rim, w, h, { rx, ...kit.SHADOW }),
    rect(1, rim, w, h, { rx, fill: colour.base }),
    rect(2, 2, w - 2, h - 1, { rx, fill: CREAM, stroke: colour.light, strokeWidth: rim / 3.5 }),
    rect(1 + rim, 1 + rim, w - 2 * rim, h - 2 * rim, { rx: rx - rim, fill: pale(colour.light, 0.3) }),
  ];
}

function thing(name, x, y, size) {
  if (!name.startsWith('own:')) return icon(name, x, y, size);
  return group({ x, y, scale: size / 100 }, named(THINGS, name.slice('own:'.length))());
}

function pictureFace({ picture }, width, height) {
  const [x, y] = [width / 2, height / 2 - rimOf(height) * 0.7];
  const room = Math.min(width, 2 * y) - 2 * rimOf(height);
  const dot = ([across, down, radius]) => circle(across * width, down * height, radius * room, { fill: WHITE });
  // prettier-ignore
  const dots = [[0.14, 0.16, 0.04], [0.86, 0.14, 0.022], [0.12, 0.78, 0.02], [0.87, 0.77, 0.045]];
  return [
    group({ opacity: 0.5 }, circle(x, y, room * 0.48, { fill: WHITE }), dots.map(dot)),
    thing(picture, x, y, room * 0.88),
  ];
}

// How many things lie in each row, for one to ten things.
const ROWS_OF_THINGS = [
  [1],
  [1, 1],
  [1, 2],
  [2, 2],
  [2, 1, 2],
  [2, 2, 2],
  [2, 3, 2],
  [3, 2, 3],
  [3, 3, 3],
  [2, 3, 3, 2],
];

function numberFace({ id, chinese, picture }, colour) {
  const rows = ROWS_OF_THINGS[id - 1];
  const step = Math.min(102 / Math.max(...rows), 164 / rows.length);
  const row = (count, line) =>
    times(count, (i) =>
      icon(picture, 204 + (i - (count - 1) / 2) * step, 108 + (line - (rows.length - 1) / 2) * step, step * 0.96),
    );
  return [
    rect(152, 21, 104, 176, { rx: 24, fill: WHITE, opacity: 0.6 }),
    [grid(84, 84, 126, 3), brushed(chinese, 84, 84, 116, kit.INK)],
    kit.caption(`${id}`, 84, 176, 52, colour),
    rows.map(row),
  ];
}

function addCard(pack, card) {
  const [width, height] = CARD_SIZES[card.set] ?? USUAL_CARD_SIZE;
  const colour = CARD_COLOURS[(card.id - 1) % CARD_COLOURS.length];
  const face = card.set === '67' ? numberFace(card, colour) : pictureFace(card, width, height);
  pack.picture(`${card.asset('obj')}.png`, width, height, blankCard(width, height, colour), face);
}

// Drawn as it shows, 456 × 540; the screen shrinks it by 0.8 across and 0.7 down.
function dialogPanel(pack, name, colour) {
  const [x, y] = [228, 190]; // the middle of the card
  const ray = (i) =>
    kit.polygon([[x, y], kit.around(x, y, 420, i * 30 - 7), kit.around(x, y, 420, i * 30 + 7)], { fill: colour.light });
  const stage = rect(13, 13, 430, 506, { rx: 27 });
  const glow = circle(x, y, 130, { fill: kit.radial([WHITE, 1, 0.5], [WHITE, 0]) });
  const board = [
    kit.panel(456, 540, colour, { radius: 40 }),
    kit.clipped(stage, group({ opacity: 0.25 }, times(12, ray)), glow),
    [
      kit.sparkle(46, 52, 14, colour.base),
      kit.sparkle(72, 32, 7, colour.light),
      kit.sparkle(410, 316, 11, colour.base),
    ],
  ];
  pack.picture(name, 570, 772, group({ scale: [1 / 0.8, 1 / 0.7] }, board));
}

// Shown at 0.7, with a white name a little right of its middle.
function namePlate(pack, name, colour) {
  const deep = { light: colour.base, base: kit.blend(colour.base, colour.dark, 0.7), dark: colour.dark };
  const speaker = [circle(56, 48, 33, { fill: CREAM }), kit.glyph('volume', 56, 48, 44, colour.dark)];
  pack.picture(name, 460, 100, group({ y: 3 }, kit.slab(460, 97, deep, { rim: 5, gloss: false })), speaker);
}

// `suffix` ends most of a theme's file names.
const THEMES = [
  { suffix: '', frame: ORANGE, plate: BLUE, arrows: GREEN },
  { suffix: '2', frame: BLUE, plate: PURPLE, arrows: ORANGE },
  { suffix: '3', frame: GREEN, plate: RED, arrows: TEAL },
];

function controls(pack) {
  const button = (name, size, colour, glyph) =>
    pack.picture(`${name}.png`, size, size, kit.roundButton(size, colour, glyph));
  const dot = (name, colour) =>
    pack.picture(name, 44, 44, circle(22, 22, 18, { ...kit.solid(colour, 6), stroke: WHITE }));
  THEMES.forEach(({ suffix, frame, plate, arrows }, i) => {
    dialogPanel(pack, `dialog_bg${suffix}.png`, frame);
    namePlate(pack, `dialog_voicebg${suffix}.png`, plate);
    for (const [way, glyph] of Object.entries({ prev: 'arrow-left', next: 'arrow-right' })) {
      button(`gamebaby_btn_${way}${suffix}`, 70, arrows, glyph);
      button(`dialog_btn_${way}${i + 1}`, 60, arrows, glyph);
    }
  });
  button('dialog_close', 72, RED, 'close');
  button('btn_fallback2', 70, ORANGE, 'home-4');
  button('btn_fallback3', 70, BLUE, 'home-4');
  dot('ball_selected2.png', RED);
  dot('ball_selected3.png', BLUE);
}

export default function (pack) {
  eachCard((card) => addCard(pack, card));
  for (const [set, scene] of Object.entries(SCENES))
    pack.picture(`game${set}_gatebg.png`, kit.WIDTH, kit.HEIGHT, scene());
  controls(pack);
}
