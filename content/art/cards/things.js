// The things on cards that the icon set lacks. Each is drawn on 100 × 100 around (0, 0).
import * as kit from '../kit/index.js';

const { BLUE, GREEN, LOCKED, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, ellipse, group, icon, path, rect, solid, stroked } = kit;

const ENAMEL = { light: WHITE, base: '#E3ECF6', dark: LOCKED.dark };
const body = (colour) => solid(colour, 2);
const gloss = (x, y, radius) =>
  group({ x, y, rotate: -38 }, ellipse(0, 0, radius, radius / 2, { fill: WHITE, opacity: 0.7 }));
const tube = (d, colour, width, more = {}) => [
  path(d, stroked(colour.dark, width + 4, more)),
  path(d, stroked(colour.base, width, more)),
];
const ROUND = { strokeLinecap: 'round', strokeLinejoin: 'round' };

function washer() {
  const glass = circle(0, 12, 21, { fill: kit.pale(BLUE.light) });
  const water = path('M-24 12q12-9 24 0t24 0v26h-48z', { fill: BLUE.base });
  return [
    rect(-38, -46, 76, 92, { rx: 9, ...body(ENAMEL) }),
    [path('M-38-24h76', stroked(ENAMEL.dark, 2)), rect(-30, -39, 24, 9, { rx: 3, ...body(TEAL) })],
    [circle(10, -35, 3.5, { fill: GREEN.base }), circle(25, -35, 6, body(ORANGE))],
    circle(0, 12, 28, body(LOCKED)),
    kit.clipped(glass, glass, icon('t-shirt', 2, 9, 28, { rotate: 25 }), group({ opacity: 0.65 }, water)),
    gloss(-10, 0, 6),
  ];
}

const vacuum = () => [
  tube('M22 12C34-44-8-56-14-24', LOCKED, 6),
  tube('M-14-24L-30 34', ENAMEL, 4),
  path('M-48 44v-5q0-6 8-6h20q8 0 8 6v5z', body(RED)),
  path('M-4 38q-2-32 28-32t24 32z', body(RED)),
  [circle(31, 34, 12, body(LOCKED)), circle(31, 34, 4.5, { fill: WHITE }), circle(5, 41, 5, body(LOCKED))],
  gloss(11, 17, 6),
];

const kettle = () => [
  path('M-42-22q-6-6 0-11t0-11M-32-27q-5-5 0-9t0-9', stroked(BLUE.light, 3.5)),
  tube('M-14-12C-18-50 36-50 32-12', WOOD, 5),
  path('M-22 22L-46-12l8-5L-14 2z', body(TEAL)),
  [circle(9, -22, 5.5, body(RED)), path('M-22 44C-38 20-22-17 9-17S56 20 40 44z', body(TEAL))],
  [path('M-11-10q20 9 40 0', stroked(TEAL.dark, 2)), kit.flower(10, 19, 1.4), gloss(-11, 6, 7)],
];

const rubberDuck = () => [
  path('M-28-20q-14-4-21 2q4 11 22 8z', body(ORANGE)),
  path('M-22 0C-48 20-34 42 4 42C40 42 50 16 45-6Q30 8 4 0z', body(YELLOW)),
  circle(-10, -19, 23, body(YELLOW)),
  path('M-4 16q14 22 32-2', stroked(YELLOW.dark, 2.5)),
  [circle(-18, -23, 4, { fill: kit.INK }), circle(-17, -24.5, 1.4, { fill: WHITE })],
  ellipse(-9, -11, 5.5, 3.5, { fill: RED.light }),
  path('M-44 42q7-7 15 0t15 0t15 0t15 0t15 0t15 0', stroked(BLUE.base, 5)),
];

const rattle = () =>
  group(
    { rotate: 35 },
    [tube('M0 0v26', YELLOW, 7), tube('M0 27a11 11 0 1 0 .1 0', BLUE, 5)],
    [circle(0, -24, 27, body(PINK)), rect(-29, -29, 58, 11, { rx: 5.5, ...body(YELLOW) })],
    [kit.times(4, (i) => circle(-18 + i * 12, -23.5, 2.6, { fill: PURPLE.base })), gloss(-10, -40, 7)],
    path('M-37-38q-6 14 0 28M37-38q6 14 0 28', stroked(ORANGE.base, 3)),
  );

const doorbell = () => [
  rect(-34, -46, 54, 88, { rx: 14, ...body(WOOD) }),
  [icon('bell', -7, -23, 30), circle(-7, 14, 17, body(ENAMEL)), circle(-7, 14, 11, body(RED))],
  path('M28-34q6 9 0 18M37-40q10 15 0 30', stroked(ORANGE.base, 3.5)),
  icon('backhand-index-pointing-up', 19, 30, 46, { rotate: -50 }),
];

const sewingMachine = () => [
  [rect(8, -44, 13, 16, { rx: 2, ...body(BLUE) }), path('M8-38L-28-33', stroked(BLUE.dark, 1.5))],
  [rect(38, -24, 9, 26, { rx: 4, ...body(LOCKED) }), path('M-28 4v22', stroked(LOCKED.dark, 3))],
  path('M-40-20q0-10 10-10h58q12 0 12 12v50h-26v-32q0-8-8-8h-22v16h-24z', body(PINK)),
  [circle(27, -12, 7, body(ENAMEL)), circle(27, 10, 4, body(ENAMEL))],
  rect(-47, 31, 94, 12, { rx: 5, ...body(WOOD) }),
  path('M-42 26h44v14l-44 6z', body(YELLOW)),
];

function bittenApple() {
  const bite = 'M60-22h-16a11 11 0 0 0-12 17a11 11 0 0 0 0 20a11 11 0 0 0 12 17h16';
  const outline = 'M0-24C-26-40-50-18-42 12S-12 50 0 42C12 50 34 42 42 12S26-40 0-24z';
  const uneaten = path(`${bite}V60H-60V-60H60z`, {});
  return [
    [path('M0-24q-1-12-7-20', stroked(WOOD.dark, 5)), path('M0-32q6-18 26-13q-6 17-26 13z', body(GREEN))],
    kit.clipped(uneaten, path(outline, body(RED)), kit.clipped(path(outline, {}), path(bite, stroked('#FFF3C9', 16)))),
    gloss(-24, -12, 9),
  ];
}

// The moment just after a snap, the hand seen from the thumb's side: the middle finger has slipped off the
// thumb and landed on the palm, the index finger is free above the thumb, and the click flies out between
// the thumb and the middle finger.
const finger = (d, width) => tube(d, YELLOW, width, ROUND);
const nail = (x, y, rotate) =>
  group({ x, y, rotate }, ellipse(0, 0, 5, 3.5, { fill: YELLOW.light, ...stroked(YELLOW.dark, 1.5) }));
const snap = () => [
  rect(-40, 20, 28, 26, { rx: 6, transform: 'rotate(-30 -26 33)', ...body(RED) }),
  finger('M-16-6Q-16-34 12-42', 10),
  path('M-30 8C-32-10-8-16 4-6C12 4 14 20 8 28C0 36-24 36-30 8Z', body(YELLOW)),
  [finger('M2 31q7 0 7 5', 8), finger('M4 22q9 0 9 7', 9)],
  finger('M-6 5Q18 4 20 13T6 18', 10),
  finger('M-8-10Q8-20 26-24', 15),
  nail(23, -28, -10),
  [kit.sparkle(31, 1, 10, ORANGE.base), path('M40-6l6-3M42 6l6 3M32 12l1 6', stroked(ORANGE.base, 3.5, ROUND))],
  path('M36-18q8 8 2 20M42-22q10 12 4 26', stroked(ORANGE.base, 3, ROUND)),
];

const forest = () => [
  ellipse(0, 38, 48, 9, { fill: GREEN.base }),
  [icon('evergreen-tree', -26, -2, 66), icon('evergreen-tree', 25, -7, 72), icon('deciduous-tree', -2, 12, 62)],
  icon('bird', 33, 30, 24),
];

// A tumbler of water, clear enough to see the water through, with the ring of its clink.
function glass() {
  const outline = 'M-30-44h60l-7 84q-1 6-7 6h-32q-6 0-7-6z';
  const water = path('M-40-4q10-6 20 0t20 0t20 0t20 0v56h-80z', { fill: BLUE.light, opacity: 0.85 });
  return [
    path(outline, { fill: kit.pale(BLUE.light, 0.75), ...stroked(BLUE.dark, 3) }),
    kit.clipped(path(outline, {}), water, rect(-40, 36, 80, 12, { fill: kit.pale(BLUE.base, 0.4) })),
    ellipse(0, -44, 30, 5, { fill: kit.pale(BLUE.light, 0.5), ...stroked(BLUE.dark, 3) }),
    path('M-20-34l5 64', stroked(WHITE, 6, { ...ROUND, opacity: 0.8 })),
    [circle(6, 14, 3, { fill: WHITE, opacity: 0.8 }), circle(12, 26, 2, { fill: WHITE, opacity: 0.8 })],
    [kit.sparkle(36, -46, 9, YELLOW.base), path('M38-30q8 4 10 12M42-56q6-4 12-2', stroked(ORANGE.base, 3, ROUND))],
  ];
}

// A child coughing into a fist, the cough flying out in puffs.
const PUFF = kit.pale(LOCKED.light, 0.45);
const puff = (x, y, radius) =>
  group(
    { x, y },
    [-0.7, 0.7].map((side) =>
      circle(side * radius, radius * 0.2, radius * 0.75, { ...stroked(LOCKED.dark, 2), fill: PUFF }),
    ),
    circle(0, -radius * 0.2, radius, { ...stroked(LOCKED.dark, 2), fill: PUFF }),
    ellipse(0, radius * 0.25, radius * 1.2, radius * 0.55, { fill: PUFF }),
  );
const cough = () => [
  icon('persevering-face', -12, -8, 76),
  [puff(38, 0, 11), puff(44, -24, 8), puff(38, -42, 5.5)],
  icon('left-facing-fist', 12, 18, 46, { rotate: -8 }),
];

// Tubes of a wind chime on strings under a wooden top, the clapper and the sail that the wind pushes.
const CHIME_TUBES = [
  [-24, 44, TEAL],
  [-8, 56, YELLOW],
  [8, 50, PINK],
  [24, 38, PURPLE],
];
const windChime = () => [
  circle(0, -50, 4, stroked(WOOD.dark, 2.5)),
  CHIME_TUBES.map(([x]) => path(`M${x / 2}-34L${x}-20`, stroked(LOCKED.dark, 1.5))),
  path('M0-34V16', stroked(LOCKED.dark, 1.5)),
  path('M-30-30q0-14 30-16q30 2 30 16z', body(WOOD)),
  CHIME_TUBES.map(([x, length, colour]) => [
    rect(x - 5, -22, 10, length, { rx: 4, ...body(colour) }),
    path(`M${x - 2}-18v${length - 10}`, stroked(WHITE, 2.5, { ...ROUND, opacity: 0.7 })),
  ]),
  circle(0, 14, 6, body(ORANGE)),
  path('M0 20v6', stroked(LOCKED.dark, 1.5)),
  group({ x: 0, y: 26, rotate: 12 }, path('M-7 0h14l-2 22l-5-4l-5 4z', body(BLUE))),
  path('M-46-6q8-4 14 0M38 34q6-4 12 0M-46 18q6-3 10 0', stroked(BLUE.light, 3, ROUND)),
];

export const THINGS = {
  washer,
  vacuum,
  kettle,
  rubberDuck,
  rattle,
  doorbell,
  sewingMachine,
  bittenApple,
  forest,
  snap,
  glass,
  cough,
  windChime,
};
