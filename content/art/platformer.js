// The platformer: a climb from the meadow into the sky.
import { frames } from './effects.js';
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, INK, LOCKED, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { around, circle, cloud, ellipse, gradient, group, hill, icon, path, rect, solid, stroked, times } = kit;

export const TILE = 30;
const SIDES = { left: true, right: false }; // everyone is drawn facing right, and flipped for the left

// ---- Backgrounds: the same on every height, so their land is far away and pale ----

function farLand(colours, ...props) {
  const [far, middle, near] = colours;
  return [
    hill(560, [far, far], { seed: 1, swell: 34 }),
    group({ opacity: 0.55 }, props),
    hill(640, [middle, near], { seed: 2, swell: 22 }),
  ];
}

const glow = (x, y, colour) => circle(x, y, 96, { fill: kit.radial([colour, 0.75], [colour, 0]) });
const sun = (x, y, colour) => [glow(x, y, colour.light), circle(x, y, 36, { fill: kit.pale(colour.light, 0.3) })];
const clouds = (opacity) => [
  cloud(400, 320, 1.1, opacity),
  cloud(60, 420, 0.9, opacity),
  cloud(270, 220, 0.7, opacity),
];

const morning = () => [
  kit.wash(kit.DAY_SKY),
  sun(84, 230, YELLOW),
  group({ opacity: 0.4 }, kit.rainbow(330, 610, 170, 13)),
  clouds(0.65),
  farLand(['#CDEFD8', '#C9EFB0', '#B2E592'], kit.tree(50, 630, 1.1), kit.tree(120, 640, 0.8), kit.tree(430, 660, 1.2)),
];

const evening = () => [
  kit.wash(['#8FB4F8', '#FFC9DE', '#FFE9B8', '#FFF3D6']),
  sun(350, 520, ORANGE),
  clouds(0.55),
  icon('balloon', 70, 250, 56, { opacity: 0.5 }),
  farLand(['#EBC6E2', '#F7D5C6', '#F4C7A8'], icon('castle', 110, 580, 130), kit.tree(420, 660, 1.1, PINK)),
];

const night = () => [
  kit.starrySky(['#2B3A8C', '#5653BC', '#A888E2']),
  [group({ opacity: 0.5 }, glow(84, 240, YELLOW.light)), icon('crescent-moon', 84, 240, 70)],
  clouds(0.16),
  farLand(['#7D72CC', '#6664BC', '#5257AA'], icon('house-with-garden', 390, 610, 90), kit.tree(70, 640, 1.1, TEAL)),
];

// ---- Blocks, on 60 × 60 ----

const EARTH = '#C98B4B';
const pebble = (x, y, radius, fill) => ellipse(x, y, radius, radius * 0.7, { fill });
const soil = () => [
  rect(0, 0, 60, 60, { fill: EARTH }),
  [
    pebble(15, 40, 6, '#B0743A'),
    pebble(44, 50, 4, WOOD.base),
    pebble(42, 16, 5, '#B0743A'),
    pebble(14, 12, 3, WOOD.base),
  ],
];

function turf() {
  const fringe = `M0 0H60V19${'a10 8 0 0 1-20 0'.repeat(3)}z`;
  const outline = (style) => rect(1, 1, 58, 58, { rx: 7, ...style });
  const grass = [
    group({ y: 5 }, path(fringe, { fill: WOOD.dark })),
    path(fringe, { fill: gradient(GREEN.light, GREEN.base) }),
  ];
  return [
    kit.clipped(outline({}), soil(), grass),
    outline(stroked(gradient([GREEN.dark, 1, 0.3], [WOOD.dark, 1, 0.4]), 2.5)),
  ];
}

const block = (colour, ...marks) => [rect(2, 2, 56, 56, { rx: 8, ...solid(colour, 4) }), marks];
const BRICK = { light: '#FFB070', base: '#F5823C', dark: '#B8501C' };
const crack = (colour) => path('M31 57l-5-9 7-6-3-7', stroked(colour.dark, 3));
const BLOCKS = [
  soil(),
  block(BRICK, path('M3 21H57M3 39H57M30 3V21M16 21V39M44 21V39M30 39V57', stroked(BRICK.dark, 3))),
  block(WOOD, path('M13 13H47V47H13zl34 34M47 13 13 47', stroked(WOOD.dark, 3.5))),
  block(PINK, rect(11, 9, 20, 7, { rx: 3.5, fill: WHITE, opacity: 0.7 }), crack(PINK)),
];

function rubble(t) {
  const chip = (i) => {
    const [x, y] = around(0, 22 * t * t - 6, 8 + 24 * t, i * 60 + 30);
    return group(
      { x, y, rotate: 200 * t + i * 40 },
      rect(-5, -4, 10, 8, { rx: 2, ...solid(i % 2 ? BRICK : WOOD, 1.5) }),
    );
  };
  return group(
    { opacity: Math.min(1, 2 - 1.5 * t) },
    circle(0, 0, 18, { fill: WHITE, opacity: 0.8 - 0.8 * t }),
    times(6, chip),
  );
}

// Shown at two thirds.
function ferry(width) {
  const arrow = (flip) => group({ x: width / 2, y: 22, flip }, path('M12-8l9 8-9 8', stroked(WHITE, 5)));
  return [
    rect(1.5, 1.5, width - 3, 42, { rx: 12, ...solid(PURPLE) }),
    rect(10, 6, width - 20, 4, { rx: 2, fill: WHITE, opacity: 0.5 }),
    [arrow(true), arrow(false), circle(width / 2, 22, 4.5, { fill: YELLOW.light })],
  ];
}

// Around the middle of its pole, which is 10 × 100.
const flag = () => [
  circle(0, -8, 58, { fill: kit.radial([YELLOW.light, 0.8], [YELLOW.light, 0]) }),
  path('M4-44q14-8 26-1t24-1v38q-12 8-24 1t-26 1z', solid(RED, 2.5)),
  kit.star(29, -25, 12, solid(YELLOW, 1.5)),
  rect(-4, -48, 8, 96, { rx: 4, fill: CREAM, stroke: WOOD.dark, strokeWidth: 2 }),
  circle(0, -51, 8, solid(YELLOW, 2)),
  path('M-15 49q0-12 15-12t15 12z', solid(YELLOW, 2)),
  [kit.sparkle(-26, -34, 9), kit.sparkle(-34, 4, 6), kit.sparkle(30, 16, 7)],
];

// ---- Actors, around the middle of their bodies. `beat` runs through -1, 0 and 1 ----

const hero = (pose) => kit.mascot(0, 26, 0.49, { look: 1, ...pose });
const WALK = [0, 1, 0, -1].map((step, i) => ({
  step,
  arms: [0.3 + 0.3 * step, 0.3 - 0.3 * step],
  rotate: 3 * step,
  mood: i < 2 ? 'happy' : 'calm',
}));

// The frown tells a child whom to avoid. `side` is 1 where the nose is to the right of the eye.
export const crossEye = (x, y, radius, side = 1) =>
  group(
    { x, y, scale: radius / 8, flip: side < 0 },
    circle(0, 0, 8, { fill: WHITE, stroke: INK, strokeWidth: 1.5 }),
    circle(2, 1, 4, { fill: INK }),
    path('M-8-11L8-5', stroked(INK, 3.5)),
  );

const snail = (beat) => [
  path(`M${-32 - 3 * beat} 22q6-12 24-12h18V-6a12 12 0 0 1 24 0V8q0 14-16 14z`, solid(YELLOW)),
  group(
    { x: -7, y: -5, rotate: 7 * beat },
    circle(0, 0, 21, solid(PURPLE)),
    path('M1 0a3 3 0 0 1-6 0a7 7 0 0 1 14 0a11 11 0 0 1-22 0', stroked(PURPLE.dark, 3)),
  ),
  path(`M22-16l${2 * beat}-8`, stroked(YELLOW.dark, 4)),
  crossEye(22 + 2 * beat, -24, 7.5),
  path('M23 4q5-4 9 0', stroked(INK, 2.5)),
];

const beetle = (beat) => [
  [-17, -3, 11].map((x, i) => path(`M${x} 10l${(i % 2 ? 5 : -5) * beat} 10h4`, stroked(INK, 4))),
  path(`M22-8q2-12 ${9 + 2 * beat}-14`, stroked(INK, 2.5)),
  path('M-28 11a23 30 0 0 1 46 0z', solid(RED)),
  [circle(-16, 2, 4.5, { fill: INK }), circle(-5, -9, 4.5, { fill: INK }), circle(1, 4, 3.5, { fill: INK })],
  circle(19, 2, 13, solid(WOOD)),
  crossEye(22, 1, 6.5),
];

const mouse = (beat) => [
  path(`M-30 14q-20 ${2 + 6 * beat}-22-22`, stroked(PINK.base, 5)),
  [ellipse(-15 - 8 * beat, 29, 10, 5, solid(PINK)), ellipse(13 + 8 * beat, 29, 10, 5, solid(PINK))],
  path('M-35 6Q-35-25-2-25T45 10Q36 27-4 27T-35 6z', solid(LOCKED, 4)),
  [circle(-3, -24, 17, solid(LOCKED, 4)), circle(-3, -24, 9, { fill: PINK.light })],
  [circle(45, 9, 6, solid(PINK, 2)), crossEye(20, -3, 9.5), path('M28 19v8h6v-10', { fill: WHITE })],
];

const frog = (beat) => [
  ellipse(0, 2 - beat, 25, 17 + beat, solid(TEAL)),
  ellipse(9, 10, 13, 7 + beat, { fill: CREAM }),
  path(`M-8 19h-18a11 11 0 1 1 ${14 + 2 * beat}-6z`, solid(TEAL)),
  path(`M12 15l${3 * beat + 2} 5h7`, stroked(TEAL.dark, 4)),
  [crossEye(1, -15 - beat, 8), crossEye(17, -14 - beat, 8, -1)],
  path('M1 1q10-5 21 0', stroked(INK, 2.5)),
];

const pot = (top, bottom) => path(`M-26 ${top}H26L20 ${bottom}H-20z`, solid(BRICK, 4));

const cactus = (beat) => [
  kit.star(0, -4, 47 + 2 * beat, solid(RED), { points: 12, inner: 0.62 }),
  circle(0, -4, 34, solid(GREEN, 4)),
  [crossEye(-9 + 2 * beat, -8, 10), crossEye(15 + 2 * beat, -8, 10, -1)],
  path('M-5 15q8-8 16 0', stroked(INK, 4)),
  pot(27, 46),
];

// Its shots leave 10 above its middle.
const peaShooter = (beat) => [
  path('M-2 26V0', stroked(GREEN.dark, 8)),
  pot(22, 40),
  group(
    { y: -8, rotate: 4 * beat },
    times(8, (i) => circle(...around(-3, 0, 23, i * 45), 10, solid(PINK))),
    circle(-3, 0, 22, solid(YELLOW)),
    path(`M12-5L${42 + 2 * beat}-14V16L12 9z`, solid(ORANGE)),
    ellipse(42 + 2 * beat, 1, 6, 15, { fill: INK, stroke: ORANGE.dark, strokeWidth: 3 }),
    crossEye(-3, -3, 10),
  ),
];

// The drawing and the picture's size for kinds 1 to 6.
const ENEMIES = [
  [snail, 80, 80],
  [beetle, 74, 54],
  [mouse, 112, 88],
  [frog, 80, 60],
  [cactus, 104, 112],
  [peaShooter, 108, 88],
];

const seed = (t) => [
  circle(0, 0, 17, { fill: kit.radial([WHITE, 1], [YELLOW.light, 0.8], [YELLOW.light, 0]) }),
  group({ rotate: 72 * t }, kit.star(0, 0, 14, solid(YELLOW, 2))),
];
const pea = () => [
  kit.star(0, 0, 20, solid(RED, 2), { points: 8, inner: 0.7 }),
  circle(-4, -5, 4, { fill: WHITE, opacity: 0.8 }),
];

// A picture of something that is drawn around (0, 0).
export function centred(pack, name, width, height, drawing, flip = false) {
  pack.picture(name, width, height, group({ x: width / 2, y: height / 2, flip }, drawing));
}

// Three frames for each side: prefix_left_1.png to prefix_right_3.png.
export function enemyFrames(pack, prefix, [draw, width, height]) {
  for (const [side, flip] of Object.entries(SIDES)) {
    [0, 1, -1].forEach((beat, i) => centred(pack, `${prefix}_${side}_${i + 1}.png`, width, height, draw(beat), flip));
  }
}

// What a map editor shows for GID 1 to 13; the game itself draws none of them.
export function editorTiles() {
  const shrunk = (drawing, size) => group({ x: TILE / 2, y: TILE / 2, scale: TILE / size }, drawing);
  return [
    ...BLOCKS.map((drawing) => group({ scale: 0.5 }, drawing)),
    ...ENEMIES.map(([draw, width]) => shrunk(draw(0), width)),
    shrunk(hero({}), 96),
    shrunk(flag(), 120),
    group({ scale: 0.5 }, turf()),
  ];
}

const BUTTONS = {
  left: [BLUE, 'arrow-left'],
  right: [BLUE, 'arrow-right'],
  up: [GREEN, 'arrow-up'],
  fire: [ORANGE, 'star'],
};

export default function (pack) {
  [morning, evening, night].forEach((draw, i) =>
    pack.picture(`game1_gamebg_${i + 1}.png`, kit.WIDTH, kit.HEIGHT, draw()),
  );
  for (const [name, look] of Object.entries(BUTTONS)) {
    pack.picture(`game1_game_btn_${name}.png`, 104, 104, kit.roundButton(104, ...look));
  }

  BLOCKS.forEach((drawing, i) => pack.picture(`game1_wall_${i + 1}.png`, 60, 60, drawing));
  pack.picture('game1_blackwall.png', 60, 60, turf());
  frames(pack, 'game1_o', 4, 108, rubble);
  [90, 135, 180].forEach((width, i) => pack.picture(`game1_move_road_${i + 1}.png`, width, 45, ferry(width)));
  centred(pack, 'game1_exit.png', 120, 136, flag());

  for (const [side, flip] of Object.entries(SIDES)) {
    WALK.forEach((pose, i) => centred(pack, `game1_hero_${side}_${i + 1}.png`, 80, 104, hero(pose), flip));
    centred(pack, `game1_hero_jump_${side}.png`, 80, 104, hero({ mood: 'joyful', arms: [1, 1], step: 1 }), flip);
  }
  frames(pack, 'game1_hero_buttle_', 3, 36, seed);
  ENEMIES.forEach((enemy, i) => enemyFrames(pack, `game1_enemy${i + 1}`, enemy));
  centred(pack, 'game1_enemy_buttle.png', 44, 44, pea());
}
