// The coin race: four cars seen from above, coins, the controls, the messages and the tiles of the tracks.
import * as kit from './kit/index.js';
import { TILE, centred, chequer, filled, patch, ringOf, sproutHead, wallTop } from './top-down.js';

const { BLUE, CREAM, GREEN, LOCKED, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW } = kit;
const { circle, group, icon, path, rect, solid, star, stroked, times, title } = kit;

const RUBBER = { light: '#66739A', base: '#4A557C', dark: '#333C60' };

// ---- Cars: around (0, 0), 64 long, pointing up ----

const CARS = {
  1: { colour: RED, driver: group({ scale: 0.74 }, sproutHead()) },
  2: { colour: BLUE, driver: icon('panda', 0, 0, 28) },
  3: { colour: YELLOW, driver: icon('frog', 0, 0, 27) },
  4: { colour: PURPLE, driver: icon('pig-face', 0, 0, 28) },
};

function car(number) {
  const { colour, driver } = CARS[number];
  const body = 'M0-30C14-30 19-22 19-10V14C19 25 12 28 0 28S-19 25-19 14V-10C-19-22-14-30 0-30z';
  const wheel = (y) => rect(15, y, 10.5, 15, { rx: 4, fill: RUBBER.dark, stroke: WHITE, strokeWidth: 1.2 });
  return [
    [false, true].map((flip) => group({ flip }, wheel(-20), wheel(9))),
    [path(body, stroked(WHITE, 5)), path(body, solid(colour, 2))],
    rect(-3, -29, 6, 14, { fill: WHITE }),
    [-10.5, 10.5].map((x) => circle(x, -23, 3.6, { fill: CREAM, stroke: colour.dark, strokeWidth: 1 })),
    path('M-14-7Q-13-16 0-16T14-7z', { fill: '#D9F4FF', stroke: colour.dark, strokeWidth: 1.5 }),
    rect(-19, 22, 38, 8, { rx: 3, fill: colour.dark, stroke: WHITE, strokeWidth: 1.5 }),
    group({ y: 6 }, driver),
  ];
}

// The child's car points to the right.
export const carTile = (number) => group({ rotate: number === 1 ? 90 : 0 }, car(number));

// A picture that is shown at a quarter of its size would have ragged edges without this.
const softened = (...shapes) => [
  '<filter id="soft"><feGaussianBlur stdDeviation="1"/></filter>',
  group({ filter: 'url(#soft)' }, shapes),
];

// ---- Items ----

const COIN_SIZE = 45;
const COIN_FRAMES = 7;

// Kind 1 is the plain coin, and kind 2 the big one. `turn` runs from 0 to 1 in half a spin.
export function coin(kind, turn = 0) {
  const [radius, colour] = kind === 1 ? [19, YELLOW] : [21, ORANGE];
  const mark = kind === 1 ? circle(0, 0, 9, stroked(YELLOW.dark, 3)) : star(0, 0, 13, { fill: CREAM });
  const width = 0.55 + 0.45 * Math.abs(Math.cos(Math.PI * turn));
  return group(
    { scale: [width, 1] },
    circle(0, 0, radius + 1.5, { fill: WHITE }),
    circle(0, 0, radius - 2, { ...solid(colour, 2.5), fill: kit.gradient(YELLOW.light, colour.base) }),
    mark,
    circle(radius * (turn - 0.5), -radius / 2, 3, { fill: WHITE }),
  );
}

// A cross, prickly ball.
function burr(frame) {
  const spikes = (style) => group({ rotate: frame * 12 }, star(0, 0, 28, style, { points: 10, inner: 0.7 }));
  return [
    spikes(stroked(WHITE, 6)),
    spikes({ fill: RUBBER.dark, stroke: RED.base, strokeWidth: 2 }),
    [-7, 7].map((x) => [circle(x, -2, 5.5, { fill: WHITE }), circle(x + 2 * (frame - 1), -1, 2.6, { fill: RED.dark })]),
    path('M-13-11l10 5M13-11l-10 5M-6 12q6-6 12 0', stroked(RED.light, 3)),
  ];
}

function items(pack) {
  for (const kind of [1, 2]) {
    const frame = (i) => group({ x: (i + 0.5) * COIN_SIZE, y: COIN_SIZE / 2 }, coin(kind, i / COIN_FRAMES));
    centred(pack, `game41_eat_${kind}.png`, COIN_SIZE, COIN_SIZE, coin(kind));
    pack.picture(`game41_eatanim_${kind}.png`, COIN_FRAMES * COIN_SIZE, COIN_SIZE, times(COIN_FRAMES, frame));
  }
  times(3, (frame) => centred(pack, `game41_eat_3_${frame + 1}.png`, 64, 64, burr(frame)));
  for (const [name, words] of Object.entries({ 5: '+5', 10: '+10', rm_10: '-10' })) {
    centred(pack, `game41_point_${name}.png`, 140, 80, title(words, 0, 0, 62, words < 0 ? RED : ORANGE));
    centred(pack, `game41_point_e_${name}.png`, 140, 80, title(words, 0, 0, 46, words < 0 ? PURPLE : BLUE));
  }
}

// ---- Tiles ----

// Chalk drawings make the road's passing seen.
const DOODLES = [
  star(0, 0, 17, stroked(WHITE, 3)),
  path('M0 14C-24-2-12-22 0-8C12-22 24-2 0 14z', stroked(WHITE, 3)),
  path('M-16 8a16 16 0 0 1 32 0M-8 8a8 8 0 0 1 16 0', stroked(WHITE, 3)),
];

export const asphalt = (scenery, doodle) => [
  filled(scenery.road),
  chequer(2, { fill: WHITE, opacity: 0.06 }),
  group({ opacity: 0.3, rotate: -12 }, DOODLES[doodle]),
];

export const dash = (scenery, rotate) => [
  asphalt(scenery),
  group({ rotate }, path('M-20 0h40', stroked(WHITE, 7, { opacity: 0.7 }))),
];

export const finishLine = (scenery) => [
  asphalt(scenery),
  kit.clipped(rect(-20, -TILE / 2, 40, TILE), filled(RUBBER.base), chequer(4, { fill: WHITE })),
];

// Shows where coins turn up.
export const coinSpot = (scenery) => [
  asphalt(scenery),
  circle(0, 0, 27, { fill: RUBBER.dark, opacity: 0.22 }),
  ringOf(10, 27, 0, () => circle(0, 0, 2.6, { fill: YELLOW.light })),
];

// Ground beside the road, behind a striped kerb.
export function verge(scenery, joins) {
  const kerb = path(patch(joins, 1, 20), { fill: WHITE });
  return [
    kerb,
    kit.clipped(kerb, chequer(4, { fill: RED.base })),
    path(patch(joins, 11, 12), { fill: scenery.wall.base }),
    wallTop(scenery, patch(joins, 14, 9)),
  ];
}

export function tyres(variant) {
  const colour = [ORANGE, BLUE, PINK][variant];
  const tyre = () => [circle(0, 0, 18, solid(RUBBER, 2.5)), circle(0, 0, 9, stroked(colour.light, 5))];
  return [rect(-39, -39, 78, 78, { rx: 19, fill: WHITE }), ringOf(4, 26, 45, tyre)];
}

// ---- Controls ----

const slabAt = (width, height, colour, options) =>
  group({ x: -width / 2, y: -height / 2 }, kit.slab(width, height, colour, options));

const whiteWithEdge = (colour) => ({ fill: WHITE, stroke: colour.dark, strokeWidth: 3 });
const arrow = (y, rotate, style, scale = 1) => group({ y, rotate, scale }, path('M0-20L20 3H9V19H-9V3H-20z', style));

function steeringButton(flip) {
  const bend = 'M-36-12L-8-38V-24Q32-24 32 26H10Q10-1-8-1V14z';
  return [slabAt(132, 124, BLUE, { radius: 40, rim: 5 }), group({ flip }, path(bend, whiteWithEdge(BLUE)))];
}

const gearSlider = () => [
  slabAt(92, 196, LOCKED, { radius: 40, gloss: false }),
  rect(-7, -44, 14, 80, { rx: 7, fill: LOCKED.dark }),
  arrow(-60, 0, { ...solid(GREEN), stroke: WHITE }, 1.15),
  arrow(52, 180, { ...solid(ORANGE), stroke: WHITE }, 1.15),
  rect(-26, -19, 52, 30, { rx: 13, ...whiteWithEdge(LOCKED) }),
  path('M-12-8h24M-12 0h24', stroked(LOCKED.base, 3)),
];

function gearIndicator(colour, words, sign) {
  return [slabAt(124, 130, colour, { radius: 30, rim: 5 }), sign, kit.caption(words, 0, 26, 32, colour)];
}

function controls(pack) {
  centred(pack, 'game41_game_btn_left.png', 132, 124, steeringButton(false));
  centred(pack, 'game41_game_btn_right.png', 132, 124, steeringButton(true));
  centred(pack, 'game41_stop.png', 86, 88, slabAt(84, 88, RED), kit.caption('停', 0, -4, 42, RED));
  centred(pack, 'game41_dang_bg.png', 92, 196, group({ opacity: 0.9 }, gearSlider()));
  [
    gearIndicator(LOCKED, '空挡', circle(0, -24, 16, whiteWithEdge(LOCKED))),
    gearIndicator(GREEN, '前进', arrow(-24, 0, whiteWithEdge(GREEN))),
    gearIndicator(ORANGE, '后退', arrow(-24, 180, whiteWithEdge(ORANGE))),
  ].forEach((drawing, gear) => centred(pack, `game41_dang${gear}.png`, 124, 130, drawing));
}

// Shown at 0.4 across and 0.5 up, with white points written 13 pixels right of its middle.
function scorePlate(number) {
  const { colour } = CARS[number];
  const plate = [
    rect(-30, -14, 72, 26, { rx: 13, fill: kit.blend(colour.dark, kit.INK, 0.15), stroke: WHITE, strokeWidth: 2.5 }),
    group({ x: -23, y: -7, scale: 0.64 }, car(number)),
  ];
  return group({ scale: [1 / 0.4, 1 / 0.5] }, plate);
}

// ---- Messages ----

function countdown(pack) {
  for (const [number, colour] of Object.entries({ 3: RED, 2: ORANGE, 1: YELLOW })) {
    const light = [slabAt(176, 184, colour, { rim: 9 }), kit.caption(number, 0, -8, 116, colour)];
    centred(pack, `game41_djs_${number}.png`, 184, 184, light);
  }
  centred(pack, 'game41_djs_go.png', 380, 184, title('出发', 0, 0, 146, GREEN));
}

function messages(pack) {
  const board = (width, height, colour) => group({ x: -width / 2, y: -height / 2 }, kit.panel(width, height, colour));
  centred(pack, 'game41_message_1.png', 380, 90, board(380, 90, RED), [
    icon('alarm-clock', -136, -4, 50),
    kit.text('还剩一分钟', 26, -4, 48, RED.dark),
  ]);
  const swipeHint = [
    board(260, 124, GREEN),
    [kit.text('向上滑', -48, -23, 34), kit.text('就出发', -48, 16, 34)],
    group({ x: 50, y: -3, scale: 0.44 }, gearSlider()),
    [group({ x: 92 }, arrow(-24, 0, solid(GREEN), 0.8)), icon('backhand-index-pointing-up', 72, 18, 50)],
  ];
  centred(pack, 'game41_message_2.png', 650, 310, group({ scale: 2.5 }, swipeHint));
}

export default function (pack) {
  for (const number of [1, 2, 3, 4]) {
    centred(pack, `game41_car_${number}.png`, 272, 272, softened(group({ scale: 4 }, carTile(number))));
    centred(pack, `game41_game_player${number}.png`, 240, 116, scorePlate(number));
  }
  items(pack);
  controls(pack);
  countdown(pack);
  messages(pack);
}
