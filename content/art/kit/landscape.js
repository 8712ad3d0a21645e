// The parts of an outdoor picture. Things that stand are placed by the middle of their foot.
import { icon } from './icons.js';
import { BLUE, GREEN, ORANGE, PINK, RED, WHITE, YELLOW } from './palette.js';
import { HEIGHT, WIDTH, around, circle, curveThrough, ellipse, gradient, group, path } from './svg.js';
import { randomFrom, rect, scatter, star, stroked, times } from './svg.js';

export const DAY_SKY = ['#49B9F7', '#A8E4FF', '#F0FCFF'];

export const wash = (colours, width = WIDTH, height = HEIGHT) =>
  rect(0, 0, width, height, { fill: gradient(...colours) });

export function cloud(x, y, scale = 1, opacity = 1) {
  const outline = 'M-38 20a16 16 0 0 1-2-32a24 24 0 0 1 44-10a19 19 0 0 1 31 10a16 16 0 0 1 3 32z';
  return group({ x, y, scale, opacity }, path(outline, { fill: gradient(WHITE, WHITE, '#DDF1FF') }));
}

// Rolling ground from about `top` down to `bottom`.
export function hill(top, colours, { seed = 1, swell = 18, width = WIDTH, bottom = HEIGHT } = {}) {
  const random = randomFrom(seed);
  const steps = Math.max(2, Math.round(width / 160));
  const lean = (i) => ((i + seed) % 2 ? 1 : -1) * random(0.4, 1) * swell;
  const ridge = curveThrough(times(steps + 3, (i) => [((i - 1) * width) / steps, top + lean(i)]));
  return [
    path(`${ridge}V${bottom}H-200z`, { fill: gradient(...colours) }),
    path(ridge, stroked(WHITE, 3, { opacity: 0.3 })),
  ];
}

export const groundShadow = (x, y, radius) => ellipse(x, y, radius, radius / 5, { fill: '#1E5A1E', opacity: 0.18 });

// An icon standing on the ground.
export const prop = (name, x, y, size, options) => [
  groundShadow(x, y - size * 0.03, size * 0.42),
  icon(name, x, y - size * 0.48, size, options),
];

export function tree(x, y, scale = 1, colour = GREEN) {
  return group(
    { x, y, scale },
    groundShadow(0, 0, 24),
    rect(-5, -34, 10, 35, { rx: 4, fill: '#A9713C' }),
    [circle(-18, -42, 19, { fill: colour.base }), circle(18, -42, 19, { fill: colour.base })],
    circle(0, -60, 24, { fill: colour.base }),
    circle(-8, -67, 10, { fill: colour.light, opacity: 0.6 }),
  );
}

export function flower(x, y, scale = 1, fill = WHITE) {
  const petals = times(5, (i) => circle(...around(0, 0, 5.2, i * 72), 3.8, { fill }));
  return group({ x, y, scale }, petals, circle(0, 0, 3, { fill: YELLOW.base }));
}

export const tuft = (x, y, stroke = GREEN.dark) =>
  group({ x, y }, path('M-6 0l-3-8M0 0v-12M6 0l3-8', stroked(stroke, 2.5, { opacity: 0.35 })));

// Grass and a few flowers over an area [left, top, right, bottom].
export const greenery = (seed, count, area) =>
  scatter(seed, count, area, (x, y, random, i) =>
    i % 3 ? tuft(x, y) : flower(x, y, random(0.8, 1.1), i % 2 ? WHITE : PINK.light),
  );

export const sparkle = (x, y, radius, fill = WHITE, opacity = 1) =>
  star(x, y, radius, { fill, opacity }, { points: 4, inner: 0.32 });

export const bubble = (x, y, radius) => [
  circle(x, y, radius, { fill: WHITE, fillOpacity: 0.14, stroke: WHITE, strokeOpacity: 0.55, strokeWidth: 1.5 }),
  circle(x - radius * 0.35, y - radius * 0.35, radius * 0.22, { fill: WHITE, opacity: 0.8 }),
];

// (x, y) is the centre of the arc.
export function rainbow(x, y, radius, band = 14) {
  const arc = (r) => `M${x - r} ${y}a${r} ${r} 0 0 1 ${2 * r} 0`;
  return [RED, ORANGE, YELLOW, GREEN, BLUE].map((colour, i) =>
    path(arc(radius - i * band), stroked(colour.light, band + 0.5, { strokeLinecap: 'butt' })),
  );
}

// A way to walk or drive along path data: an edge, a surface and a dashed middle.
export function trail(d, { width = 40, surface = '#FFEDB8', edge = '#E0B66B', marks = edge, dash = '0 14' } = {}) {
  return [
    path(d, stroked(edge, width + 7)),
    path(d, stroked(surface, width)),
    path(d, stroked(marks, 5, { strokeDasharray: dash })),
  ];
}
