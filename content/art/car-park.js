// The car park: the yard with its street, the exit's arrows, and thirteen cars seen from above.
import * as kit from './kit/index.js';

const { BLUE, GREEN, LOCKED, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW } = kit;
const { ellipse, gradient, group, icon, path, rect, sideways, stroked, times } = kit;

const CAR_WIDTH = 50;
const GLASS = { fill: gradient('#E4F7FF', '#8FD0F5'), stroke: '#2F4C73', strokeWidth: 1.5 };
const SNOW = { light: WHITE, base: '#E6ECF3', dark: LOCKED.dark };

// The parts of a car are drawn nose up, with x = 0 along its middle and y = 0 at its nose.
const bothSides = (...shapes) => [shapes, group({ flip: true }, shapes)];
const paintwork = ({ light, base, dark }) => ({ fill: sideways(base, light, base), stroke: dark, strokeWidth: 2 });

function chassis(length, colour, radius = 15) {
  const wheel = (y) => rect(18, y, 7, 17, { rx: 3, fill: '#39445A' });
  return [
    bothSides(wheel(14), wheel(length - 31)),
    rect(-22, 1, 44, length - 2, { rx: radius, ...paintwork(colour) }),
    bothSides(ellipse(12, 7, 5, 3.2, { fill: '#FFFBD6' }), rect(8, length - 7, 9, 4, { rx: 2, fill: RED.dark })),
  ];
}

const windscreen = (y) => path(`M-18 ${y}q18-9 36 0l-3 14h-30z`, GLASS);

function saloon(colour, ...roof) {
  return [
    chassis(100, colour),
    [windscreen(27), path('M-15 74h30l2 10q-17 7-34 0z', GLASS)],
    rect(-15, 42, 30, 31, { rx: 5, fill: colour.light }),
    bothSides(path('M18.5 44v26', stroked(GLASS.stroke, 2))),
    roof,
  ];
}

// The only red one, and open, so that its driver shows.
const heroCar = () => [
  chassis(100, RED),
  [kit.star(0, 16, 9, { fill: YELLOW.light }), windscreen(30)],
  rect(-17, 45, 34, 42, { rx: 9, fill: RED.dark }),
  kit.mascot(0, 90, 0.37, { arms: [1, 1] }),
];

function van(length, colour, ...load) {
  return [chassis(length, colour, 10), windscreen(17), load];
}

function bus(colour) {
  const pane = (i) => rect(14, 38 + i * 20, 6, 16, { rx: 2, ...GLASS });
  const hatch = (y) => rect(-8, y, 16, 22, { rx: 4, fill: WHITE, stroke: colour.dark, strokeWidth: 1.5 });
  return van(150, colour, bothSides(times(5, pane)), hatch(50), hatch(104));
}

function lorry(length, colour, goods, turn) {
  const bed = rect(-20, 44, 40, length - 49, { rx: 5, fill: kit.CREAM, stroke: colour.dark, strokeWidth: 2 });
  const step = (length - 53) / goods.length;
  return van(
    length,
    colour,
    bed,
    goods.map((name, i) => icon(name, 0, 46 + (i + 0.5) * step, 31, { rotate: -turn })),
  );
}

const badge = (name, turn = 0) => icon(name, 0, 57, 25, { rotate: -turn });
const beacon = () => [
  rect(-13, 51, 13, 10, { rx: 3, fill: RED.base }),
  rect(0, 51, 13, 10, { rx: 3, fill: BLUE.base }),
];
const chequers = () =>
  times(10, (i) => rect(-12.5 + (i % 5) * 5, 52 + Math.floor(i / 5) * 5, 5, 5, { fill: i % 2 ? WHITE : kit.INK }));

// The level cars are the upright drawings turned to face right.
const LEVEL = 90;
const CARS = [
  { length: 100, drawing: heroCar() },
  { length: 100, drawing: saloon(BLUE, badge('cloud')) },
  { length: 100, drawing: saloon(PURPLE, badge('star')) },
  { length: 100, drawing: saloon(GREEN, badge('blossom')) },
  { length: 100, drawing: saloon(SNOW, beacon()) },
  { length: 150, drawing: bus(TEAL) },
  { length: 150, drawing: lorry(150, BLUE, ['watermelon', 'grapes', 'banana'], 0) },
  { length: 100, turn: LEVEL, drawing: lorry(100, TEAL, ['carrot'], LEVEL) },
  { length: 100, turn: LEVEL, drawing: saloon(PINK, badge('white-heart', LEVEL)) },
  { length: 100, turn: LEVEL, drawing: saloon(ORANGE, badge('paw-prints', LEVEL)) },
  { length: 100, turn: LEVEL, drawing: saloon(YELLOW, chequers()) },
  { length: 150, turn: LEVEL, drawing: lorry(150, PURPLE, ['teddy-bear', 'wrapped-gift', 'soccer-ball'], LEVEL) },
  { length: 150, turn: LEVEL, drawing: bus(ORANGE) },
];

function addCar(pack, { length, turn = 0, drawing }, type) {
  const [width, height] = turn ? [length, CAR_WIDTH] : [CAR_WIDTH, length];
  const placed = group({ x: width / 2, y: height / 2, rotate: turn }, group({ y: -length / 2 }, drawing));
  pack.picture(`game34_car${type}.png`, width, height, placed);
}

// The walls and the parking spaces of the scene, from the top of the picture.
const YARD = { left: 72, top: 312, width: 393.6, height: 392 };
const SPACE = { x: 105.6, y: 344, width: 53.76, height: 54.4 };
const EXIT_X = SPACE.x + 3 * SPACE.width;
const STREET_Y = 192;
const ASPHALT = '#7C8BA5';

function yard() {
  const { left, top, width, height } = YARD;
  const kerb = (style) => rect(left - 5, top - 5, width + 10, height + 10, { rx: 10, ...style });
  const space = (i) => {
    const [x, y] = [SPACE.x + (i % 7) * SPACE.width, SPACE.y + Math.floor(i / 7) * SPACE.height];
    const isWayOut = i % 7 === 3;
    return [
      rect(x - 25, y - 25, 50, 50, { rx: 8, fill: WHITE, opacity: isWayOut ? 0.24 : 0.11 }),
      isWayOut && path(`M${x - 10} ${y + 5}l10-10 10 10`, stroked(WHITE, 5, { opacity: 0.55 })),
    ];
  };
  return [
    kerb({ fill: ASPHALT, stroke: WHITE, strokeWidth: 10 }),
    kerb(stroked(YELLOW.base, 10, { strokeDasharray: '22 22', strokeLinecap: 'butt' })),
    times(49, space),
  ];
}

function street() {
  const stripe = (i) => rect(96, STREET_Y - 27 + i * 12, 40, 7, { fill: WHITE });
  return [
    rect(0, STREET_Y - 40, kit.WIDTH, 80, { fill: '#E6ECF3' }),
    rect(EXIT_X - 40, STREET_Y, 80, YARD.top - STREET_Y - 8, { fill: '#E6ECF3' }),
    rect(0, STREET_Y - 32, kit.WIDTH, 64, { fill: ASPHALT }),
    path(
      `M0 ${STREET_Y}H80M160 ${STREET_Y}H${kit.WIDTH}`,
      stroked(WHITE, 4, { strokeDasharray: '22 22', opacity: 0.8 }),
    ),
    times(5, stripe),
    rect(EXIT_X - 32, STREET_Y + 20, 64, YARD.top - STREET_Y - 18, { fill: ASPHALT }),
  ];
}

function signpost(x, y, colour, words, width) {
  return [
    rect(x - 3, y, 6, 40, { rx: 3, fill: LOCKED.dark }),
    rect(x - width / 2, y - 19, width, 38, { rx: 10, fill: colour.base, stroke: WHITE, strokeWidth: 3 }),
    kit.caption(words, x, y - 1, 25, colour),
  ];
}

function surroundings() {
  return [
    [signpost(EXIT_X + 84, 258, GREEN, '出口', 72), signpost(34, 330, BLUE, 'P', 40)],
    [kit.prop('house-with-garden', 60, 298, 74), kit.tree(140, 298, 0.72), kit.tree(194, 298, 0.6, PINK)],
    [
      kit.tree(438, 298, 0.72),
      kit.tree(32, 480, 0.75, ORANGE),
      kit.tree(32, 680, 0.75),
      kit.prop('fuel-pump', 32, 570, 48),
    ],
    [
      kit.prop('dog', 130, 782, 58),
      kit.prop('tulip', 222, 778, 42),
      kit.prop('bicycle', 320, 786, 68),
      kit.prop('sunflower', 430, 780, 52),
    ],
  ];
}

// Three arrows, of which the bright one runs upwards; in the last frame all shine.
function exit(frame) {
  const arrow = (i) => {
    const outline = `M12 ${58 - i * 18}l18-14 18 14`;
    const isBright = frame === 4 || frame === i + 1;
    return [path(outline, stroked(GREEN.dark, 13)), path(outline, stroked(isBright ? '#EFFFD0' : GREEN.base, 8))];
  };
  return times(3, arrow);
}

export default function (pack) {
  CARS.forEach((car, i) => addCar(pack, car, i + 1));
  for (const frame of [1, 2, 3, 4]) pack.picture(`game34_exit${frame}.png`, 60, 66, exit(frame));
  const lawn = [kit.wash(['#B5E882', '#6CC445']), kit.greenery(3, 90, [6, 236, 474, 796])];
  pack.picture('game34_gamebg.png', kit.WIDTH, kit.HEIGHT, lawn, yard(), street(), surroundings());
}
