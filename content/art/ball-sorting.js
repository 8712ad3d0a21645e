// Ball sorting (game 35): a toy box whose rooms are papered like the balls that live in them.
import * as kit from './kit/index.js';

const { BLUE, GREEN, HEIGHT, PURPLE, RED, WHITE, WIDTH, WOOD, YELLOW } = kit;
const { circle, ellipse, group, path, rect, stroked, times } = kit;

// An area is stretched to its room, so each colour has a pattern that is still itself when squeezed.
// A pattern fills a width and a height, repeating every `step`.
const repeats = (length, step, draw) => times(Math.ceil(length / step), (i) => draw((i + 0.5) * step, i));
const grid = (width, height, step, draw) =>
  repeats(height, step, (y, row) => repeats(width, step, (x, column) => (row + column) % 2 === 0 && draw(x, y)));

const dots = (width, height, step) => grid(width, height, step, (x, y) => circle(x, y, step * 0.34, { fill: WHITE }));
const waves = (width, height, step) =>
  repeats(height, step, (y) => {
    const swells = `t${step} 0`.repeat(Math.ceil(width / step));
    return path(`M0 ${y}q${step / 2} ${-step / 2} ${step} 0${swells}`, stroked(WHITE, step * 0.26));
  });
const stripes = (width, height, step) =>
  repeats(width, step, (x) => rect(x - step * 0.2, 0, step * 0.4, height, { fill: WHITE }));
const checks = (width, height, step) =>
  grid(width, height, step, (x, y) => rect(x - step / 2, y - step / 2, step, step, { fill: WHITE }));

const COLOURS = { 1: [RED, dots], 2: [BLUE, waves], 3: [YELLOW, stripes], 4: [GREEN, checks] };

// As in src/puzzles/ball_sorting/ball_sorting_levels.cpp.
const WALLS = { 1: [480, 15], 2: [15, 720], 3: [10, 315], 4: [230, 10], 5: [10, 200], 6: [10, 210] };

function ball(colour, pattern) {
  const body = circle(21, 21, 19, { fill: kit.gradient(colour.base, kit.blend(colour.base, colour.dark, 0.5)) });
  return [
    kit.clipped(body, body, group({ x: -1.5, y: -1.5, opacity: 0.6 }, pattern(45, 45, 9))),
    circle(21, 21, 19, stroked(colour.dark, 2.5)),
    group({ x: 13, y: 11, rotate: -38 }, ellipse(0, 0, 5, 2.6, { fill: WHITE, opacity: 0.9 })),
  ];
}

// A room is lined like the inside of a box: pale in the middle, its own colour deepening towards the walls,
// with a soft shade under the top edge. All of it stretches with the room.
const area = (colour, pattern) => [
  rect(0, 0, WIDTH, HEIGHT, { fill: kit.pale(colour.light, 0.35) }),
  group({ opacity: 0.3 }, pattern(WIDTH, HEIGHT, 53.4)),
  rect(0, 0, WIDTH, HEIGHT, {
    fill: kit.radial([WHITE, 0.45, 0], [WHITE, 0, 0.55], [colour.base, 0.1, 0.8], [colour.base, 0.32, 1]),
  }),
  rect(0, 0, WIDTH, 70, { fill: kit.gradient([colour.dark, 0.2], [colour.dark, 0]) }),
  rect(0, 0, WIDTH, HEIGHT, stroked(colour.dark, 14, { opacity: 0.18 })),
];

// A wooden plank, lit along its length, with a grain line and a pale edge where the light catches it.
function plank(width, height) {
  const upright = height > width;
  const [long, thick] = upright ? [height, width] : [width, height];
  const grain = path(`M${thick * 1.5} ${thick * 0.55}H${long - thick * 1.5}`, stroked(WOOD.dark, 1, { opacity: 0.45 }));
  const lit = path(`M${thick * 0.6} 2.2H${long - thick * 0.6}`, stroked(WHITE, 1.4, { opacity: 0.7 }));
  const body = rect(1, 1, long - 2, thick - 2, {
    rx: Math.min(4, thick / 2 - 1),
    fill: kit.gradient(WOOD.light, WOOD.base, kit.blend(WOOD.base, WOOD.dark, 0.3)),
    stroke: WOOD.dark,
    strokeWidth: 2,
  });
  const shape = [body, thick >= 10 && grain, lit];
  return upright ? group({ y: height, rotate: -90 }, shape) : shape;
}

// Lying along x. Its arrows say that it slides, and its bright ends frame the gap.
function bar(length) {
  const arrows = (x) => path(`M${x - 6} 2.5l-4 2.5 4 2.5M${x + 6} 2.5l4 2.5-4 2.5M${x - 9} 5h18`, stroked(WHITE, 1.5));
  const end = (x) => rect(x, 0.75, 16, 8.5, { rx: 3, fill: WHITE, stroke: PURPLE.dark, strokeWidth: 1.5 });
  return [
    rect(0.75, 0.75, length - 1.5, 8.5, { rx: 3, fill: PURPLE.base, stroke: PURPLE.dark, strokeWidth: 1.5 }),
    repeats(length, 80, arrows),
    [end(0.75), end(length - 16.75)],
  ];
}

export default function (pack) {
  pack.picture('game35_gamebg.png', WIDTH, HEIGHT, kit.playroom(YELLOW));
  for (const [number, look] of Object.entries(COLOURS)) {
    pack.picture(`game35_ball_${number}.png`, 42, 42, ball(...look));
    pack.picture(`game35_color_${number}.png`, WIDTH, HEIGHT, area(...look));
  }
  for (const [type, [width, height]] of Object.entries(WALLS)) {
    pack.picture(`game35_wall_${type}.png`, width, height, plank(width, height));
  }
  pack.picture('game35_movewall_1.png', WIDTH, 10, bar(WIDTH));
  pack.picture('game35_movewall_2.png', 10, HEIGHT, group({ x: 10, rotate: 90 }, bar(HEIGHT)));
}
