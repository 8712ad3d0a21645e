// The lights puzzle: little bulbs that sleep or shine, over a village at night.
import * as kit from './kit/index.js';

const { CREAM, ORANGE, PINK, PURPLE, RAINBOW, WHITE, YELLOW } = kit;
const { blend, circle, ellipse, gradient, group, path, radial, rect, stroked, times } = kit;

// Shown at 0.6, these all but fill the 82 × 72 between two lights.
const [WIDTH, HEIGHT] = [132, 118];
const FACE = '#4A2A12';

function face(glow) {
  if (glow < 0.5) return path('M-18-6q6 7 12 0M6-6q6 7 12 0M-3 8h6', stroked('#2B3178', 3.5));
  return [
    [-11, 11].map((x) => [ellipse(x, -7, 4, 5.5, { fill: FACE }), ellipse(x * 1.7, 3, 5, 3.5, { fill: PINK.light })]),
    path('M-7 3q7 9 14 0', stroked(FACE, 3.5)),
  ];
}

// Around (0, 0). `glow` goes from 0, off, to 1, on.
function light(glow) {
  const tone = (off, on) => blend(off, on, glow);
  const ray = (degrees) =>
    path(`M${kit.around(0, -9, 39, degrees)}L${kit.around(0, -9, 49, degrees)}`, stroked(WHITE, 4.5));
  const tile = { fill: gradient(tone('#3D4A9E', YELLOW.base), tone('#2B3178', ORANGE.base)), strokeWidth: 4 };
  const glass = { fill: tone('#8E9BD6', '#FFF8C4'), stroke: tone('#232A66', ORANGE.dark), strokeWidth: 3 };
  return [
    rect(-62, -56, 124, 112, { rx: 28, ...tile, stroke: tone('#8E9BD6', WHITE) }),
    circle(0, -6, 54, { fill: radial([WHITE, glow], [YELLOW.light, 0]) }),
    group({ opacity: glow }, [-120, -85, -50, 50, 85, 120].map(ray)),
    rect(-13, 24, 26, 22, { ...glass, rx: 8, fill: tone('#6F84A3', '#CBD8E8') }),
    path('M-12 37h24', stroked(glass.stroke, 2.5)),
    path('M-15 29c0-12-16-17-16-38a31 31 0 0 1 62 0c0 21-16 26-16 38z', glass),
    ellipse(-14, -26, 7, 4, { fill: WHITE, opacity: 0.4 + 0.6 * glow, transform: 'rotate(-38 -14 -26)' }),
    face(glow),
  ];
}

// A tap on the middle light switches a cross.
function hint(x, y) {
  const small = (i) =>
    group({ x: ((i % 3) - 1) * 25, y: (Math.floor(i / 3) - 1) * 23, scale: 0.19 }, light(i % 2 || i === 4 ? 1 : 0));
  const finger = [kit.glyph('hand-finger-2', 7, 19, 40, PINK.dark), kit.glyph('hand-finger-2', 7, 19, 33)];
  return group(
    { x, y },
    rect(-140, -42, 280, 84, { rx: 24, fill: '#1E2A6B', fillOpacity: 0.7, stroke: PURPLE.light, strokeWidth: 2 }),
    group({ x: -88 }, times(9, small), finger),
    kit.text('把小灯', 46, -16, 27, CREAM),
    kit.text('全部点亮', 46, 17, 27, YELLOW.light),
  );
}

function fairyLights(y) {
  const bulb = (i) => {
    const share = ((i % 6) + 0.5) / 6;
    const [cx, cy] = [i * 40 + 20, y + 88 * share * (1 - share) + 8];
    const { light: fill } = RAINBOW[i % 7];
    return [circle(cx, cy, 17, { fill: radial([fill, 0.6], [fill, 0]) }), ellipse(cx, cy, 5.5, 8, { fill })];
  };
  return [path(`M0 ${y}q120 44 240 0q120 44 240 0`, stroked('#8E9BD6', 2)), times(12, bulb)];
}

function village() {
  const house = (x, y, scale) =>
    group(
      { x, y, scale },
      path('M-20 0v-30h-6l26-22 26 22h-6v30z', { fill: '#232A66' }),
      rect(-7, -26, 14, 14, { rx: 3, fill: YELLOW.light }),
    );
  return [
    kit.hill(742, ['#37519A', '#263A7A'], { swell: 8 }),
    [house(150, 756, 1), house(226, 750, 0.8), house(300, 762, 1.1)],
    [kit.icon('owl', 56, 748, 60), kit.mascot(420, 790, 0.58)],
  ];
}

export default function (pack) {
  for (const frame of [1, 2, 3, 4]) {
    const drawing = group({ x: WIDTH / 2, y: HEIGHT / 2 }, light((4 - frame) / 3));
    pack.picture(`game31_light_${frame}.png`, WIDTH, HEIGHT, drawing);
  }
  const sky = kit.starrySky(['#1E2A6B', '#3A3796', '#7A5FC4']);
  pack.picture('game31_gamebg.png', kit.WIDTH, kit.HEIGHT, sky, fairyLights(254), hint(240, 194), village());
}
