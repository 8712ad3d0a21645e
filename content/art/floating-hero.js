// The floating hero: caves of meadow, cloud and cake, high in the sky.
import { frames } from './effects.js';
import * as kit from './kit/index.js';
import { centred, crossEye, enemyFrames } from './platformer.js';

const { BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RAINBOW, RED, WHITE, WOOD, YELLOW } = kit;
const { around, circle, ellipse, gradient, group, path, rect, solid, sparkle, star, stroked, times } = kit;

export const TILE = 25;

// ---- Road tiles, on 50 × 50 ----

const spikes = () => [0, 25].map((x) => path(`M${x + 1.5} 50l11-46 11 46`, solid(RED, 2.5)));
const STORM = { light: '#7F78B8', base: '#565090', dark: '#3C376E' };
const DEADLY = [
  spikes(),
  group({ y: 50, scale: [1, -1] }, spikes()),
  [star(25, 25, 24, solid(RED, 2), { points: 9, inner: 0.58 }), circle(25, 25, 9, { fill: RED.dark })],
  [rect(1, 1, 48, 48, { rx: 21, ...solid(STORM, 2) }), path('M29 8 15 28h9l-3 14 14-20h-9z', { fill: YELLOW.base })],
];

// What harmless ground is made of: its body, its outline, what lies on top, two specks, and what else marks it.
// Cloud is white on white, so white puffs light its body and its top is a row of rounded billows.
const CLOUD_TOP = { light: WHITE, base: WHITE, dark: '#5F8FDB' };
const puff = (x, y, size) =>
  [
    [-0.8, 0.2, 0.7],
    [0, -0.3, 1],
    [0.8, 0.2, 0.7],
  ].map(([dx, dy, r]) => circle(x + dx * size, y + dy * size, r * size, { fill: WHITE, opacity: 0.85 }));
const LOOKS = {
  meadow: { body: '#D9A163', edge: WOOD.dark, topping: GREEN, specks: ['#C68B4C', '#E6B880'] },
  cloud: {
    body: '#EDF3FF',
    edge: '#5F8FDB',
    topping: CLOUD_TOP,
    specks: ['#D6E2FA', '#E0DAF8'],
    marks: [puff(36, 38, 7), puff(13, 15, 5)],
    billows: '#C7D8F7',
  },
  sweet: { body: '#FFE7B8', edge: '#D9A05A', topping: PINK, specks: [PINK.light, kit.pale(BLUE.light, 0.2)] },
};

// A look has a tile for each set of sides that lie open. The GIDs below the first are the actors'.
const FIRST_HARMLESS_GID = 13;
const SIDES = ['top', 'right', 'bottom', 'left'];
const SHAPES = 2 ** SIDES.length;

export function roadGid(look, open) {
  if (!(look in LOOKS)) throw new Error(`unknown look "${look}"`);
  const shape = SIDES.reduce((sum, side, bit) => sum + (open[side] << bit), 0);
  return FIRST_HARMLESS_GID + Object.keys(LOOKS).indexOf(look) * SHAPES + shape;
}

function ground({ body, edge, topping, specks, marks, billows }, shape) {
  const [top, right, bottom, left] = SIDES.map((_, bit) => (shape >> bit) & 1);
  // On a closed side the outline runs on past the picture.
  const inset = (isOpen) => (isOpen ? 2 : -30);
  const outline = (style) =>
    rect(inset(left), inset(top), 50 - inset(left) - inset(right), 50 - inset(top) - inset(bottom), {
      rx: 23,
      ...style,
    });
  const fringe = (style) => path(`M0 0H50V18${'a12.5 9 0 0 1-25 0'.repeat(2)}z`, style);
  return [
    kit.clipped(
      outline({}),
      rect(0, 0, 50, 50, { fill: body }),
      [ellipse(14, 36, 5, 3.5, { fill: specks[0] }), ellipse(38, 14, 4, 3, { fill: specks[1] })],
      marks,
      bottom && rect(0, 38, 50, 12, { fill: edge, opacity: 0.25 }),
      top && topping && fringe({ fill: gradient(topping.light, topping.base) }),
      top && billows && fringe(stroked(billows, 3)),
    ),
    outline(stroked(top && topping ? topping.dark : edge, 4)),
  ];
}

const harmlessTiles = () => Object.values(LOOKS).flatMap((look) => times(SHAPES, (shape) => ground(look, shape)));

// ---- Actors, around the middle of their bodies ----

function hero(flap) {
  const feathers = 'M0 6C2-12 14-20 27-19q2 8-5 11q3 7-6 9q0 8-16 5z';
  const wing = (flip) =>
    group(
      { flip },
      group({ x: 17, y: -4, scale: 0.8, rotate: -20 - 24 * flap }, path(feathers, { ...solid(BLUE, 2), fill: WHITE })),
    );
  return [wing(true), wing(false), kit.mascot(0, 22, 0.45, { arms: [0, 0], step: flap / 2 })];
}

function bee(beat) {
  const trunk = (style) => ellipse(0, 2, 37, 28, style);
  const wing = (x, lean) =>
    group({ x, y: -20, rotate: lean + 20 * beat }, ellipse(0, -14, 11, 18, { ...solid(BLUE, 2.5), fill: WHITE }));
  const stripe = (x) => path(`M${x}-30q-10 32 0 64`, stroked(INK, 9));
  return group(
    { y: 2 * beat },
    [wing(-12, -25), wing(0, 8), path('M-34-5-50 3l16 7z', { fill: INK })],
    [trunk(solid(YELLOW, 3.5)), kit.clipped(trunk({}), stripe(-17), stripe(1))],
    [crossEye(20, -3, 9), path('M17 17q6-6 13-2', stroked(INK, 3))],
  );
}

function crab(beat) {
  const half = (flip, lift) =>
    group(
      { flip },
      path('M14 12l8 3 2 5M18 6l11 3 3 11', stroked(RED.dark, 3.5)),
      group({ x: 18, y: 2, rotate: 14 * lift }, [
        path('M0 0l9-9', stroked(RED.dark, 4)),
        path('M11-14l-2-10a9.5 9.5 0 1 0 10 4z', solid(RED, 2.5)),
      ]),
    );
  return [
    [half(true, beat), half(false, -beat)],
    ellipse(0, 4, 23, 15, solid(RED)),
    [crossEye(-5, -11, 7), crossEye(10, -11, 7, -1), path('M-4 9q7-6 14 0', stroked(INK, 2.5))],
  ];
}

// It turns about its upright axis, but never gets too thin to see.
const spinningStar = (t) =>
  group(
    { scale: [0.82 + 0.18 * Math.cos(2 * Math.PI * t), 1], rotate: 10 * Math.sin(2 * Math.PI * t) },
    [star(0, 0, 68, stroked(WHITE, 18)), star(0, 0, 68, solid(YELLOW, 7))],
    [-15, 15].map((x) => ellipse(x, -3, 5, 8, { fill: INK })),
    path('M-10 14q10 11 20 0', stroked(INK, 5)),
  );

const starlight = (t) =>
  group(
    { opacity: Math.min(1, 2.2 - 1.9 * t) },
    circle(0, 0, 20 + 50 * t, stroked(WHITE, 9 - 7 * t)),
    times(8, (i) => sparkle(...around(0, 0, 20 + 56 * t, i * 45), 22 - 10 * t, i % 2 ? WHITE : YELLOW.base)),
  );

const portal = () => [
  circle(0, 0, 84, { fill: WHITE }),
  circle(0, 0, 76, { fill: kit.radial(WHITE, PURPLE.light, PURPLE.base) }),
  times(6, (i) =>
    group({ rotate: i * 60 }, path('M0 0C4-34 34-52 62-42A75 75 0 0 0 22-72C0-60-10-30 0 0z', solid(RAINBOW[i], 2))),
  ),
  circle(0, 0, 26, { fill: kit.radial([WHITE, 1], [WHITE, 0.9], [WHITE, 0]) }),
];

// ---- The rest of the screen ----

// Its clouds are faint, so that none is taken for ground.
const sky = () => [
  kit.wash(['#4FA3F5', '#8FBBFF', '#D9C2FA', '#FFCFE4']),
  times(5, (i) => kit.cloud(i * 120, 700 + (i % 2) * 22, 1.9, 0.3)),
  [kit.cloud(90, 250, 1.3, 0.25), kit.cloud(400, 400, 1.1, 0.25), kit.cloud(150, 540, 0.9, 0.2)],
  kit.scatter(7, 22, [10, 150, 470, 720], (x, y, random) => sparkle(x, y, random(3, 7), WHITE, 0.5)),
];

const ARROWS = { left: BLUE, right: BLUE, up: GREEN, down: ORANGE };
const arrowButton = (way, colour) => [
  kit.slab(118, 70, colour, { radius: 26 }),
  kit.raisedGlyph(`arrow-${way}`, 59, kit.faceY(70), 46, colour),
];

// What a map editor shows for each GID; the game itself draws none of them.
export function editorTiles() {
  const halved = (drawing) => group({ scale: 0.5 }, drawing);
  const shrunk = (drawing, size, flip) => group({ x: TILE / 2, y: TILE / 2, scale: TILE / size, flip }, drawing);
  const enemies = (flip) => [shrunk(bee(0), 100, flip), shrunk(crab(0), 80, flip)];
  return [
    ...DEADLY.map(halved),
    halved(ground(LOOKS.cloud, SHAPES - 1)),
    ...enemies(true),
    ...[shrunk(hero(0), 96), shrunk(spinningStar(0), 150), shrunk(portal(), 170)],
    ...enemies(false),
    ...harmlessTiles().map(halved),
  ];
}

export default function (pack) {
  pack.picture('game2_gamebg.png', kit.WIDTH, kit.HEIGHT, sky());
  const strip = rect(-6, 3, kit.WIDTH + 12, 150, { ...solid(PURPLE, 6), stroke: WHITE });
  pack.picture('game2_game_bottom.png', kit.WIDTH, 140, strip);
  for (const [way, colour] of Object.entries(ARROWS)) {
    pack.picture(`game2_game_btn_${way}.png`, 118, 70, arrowButton(way, colour));
  }

  const road = (gid, drawing) => pack.picture(`game2_road_${gid}.png`, 50, 50, drawing);
  [...DEADLY, ground(LOOKS.cloud, SHAPES - 1)].forEach((drawing, i) => road(i + 1, drawing));
  harmlessTiles().forEach((drawing, i) => road(FIRST_HARMLESS_GID + i, drawing));

  [0, 1, 0.3, -1].forEach((flap, i) => centred(pack, `game2_hero_${i + 1}.png`, 88, 100, hero(flap)));
  enemyFrames(pack, 'game2_enemy1', [bee, 104, 112]);
  enemyFrames(pack, 'game2_enemy2', [crab, 88, 56]);
  frames(pack, 'game2_star_shape_', 13, 176, (t) => group({ scale: 1.13 }, spinningStar(t)));
  frames(pack, 'game2_starlight_', 6, 180, starlight);
  centred(pack, 'game2_home.png', 170, 170, portal());
}
