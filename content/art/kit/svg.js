// Shapes. `style` holds SVG attributes in camel case; a fill or stroke may be a gradient from this file.
import { digest } from '../../builder/tools.js';

export const WIDTH = 480;
export const HEIGHT = 800;

// A place given as the screens give it, in percent from the bottom left, as [x, y] on a background.
export const percent = (x, y) => [(x * WIDTH) / 100, HEIGHT - (y * HEIGHT) / 100];

export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));
export const markup = (...shapes) => shapes.flat(Infinity).filter(Boolean).join('');
const idOf = (content) => `i${digest(content).slice(0, 10)}`;

export function element(name, style, ...children) {
  const entries = Object.entries(style);
  const definitions = entries.map(([, value]) => value?.definition);
  const attributes = entries.map(([key, value]) => {
    const attribute = key.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`);
    return ` ${attribute}="${value?.reference ?? (typeof value === 'number' ? +value.toFixed(3) : value)}"`;
  });
  return markup(definitions, `<${name}${attributes.join('')}>`, children, `</${name}>`);
}

function paint(kind, geometry, colours) {
  const stops = colours.map((stop, i) => {
    const [colour, opacity = 1, offset = i / (colours.length - 1)] = [stop].flat();
    return element('stop', { offset, stopColor: colour, stopOpacity: opacity });
  });
  const id = idOf(markup(kind, geometry, stops));
  return { reference: `url(#${id})`, definition: markup(`<${kind} id="${id}" ${geometry}>`, stops, `</${kind}>`) };
}

// Each stop is a colour, or [colour, opacity, offset].
export const gradient = (...stops) => paint('linearGradient', 'x2="0" y2="1"', stops);
export const sideways = (...stops) => paint('linearGradient', '', stops);
export const radial = (...stops) => paint('radialGradient', '', stops);

// The usual look of a thing: light to base, outlined in its dark tone.
export const solid = (colour, strokeWidth = 3) => ({
  fill: gradient(colour.light, colour.base),
  stroke: colour.dark,
  strokeWidth,
});
export const stroked = (stroke, strokeWidth, more = {}) => ({ fill: 'none', stroke, strokeWidth, ...more });

export const rect = (x, y, width, height, style) => element('rect', { x, y, width, height, ...style });
export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r, ...style });
export const ellipse = (cx, cy, rx, ry, style) => element('ellipse', { cx, cy, rx, ry, ...style });
export const path = (d, style) => element('path', { d, ...style });
export const polygon = (points, style) => path(`M${points.join(' ')}z`, style);

// The point at a distance and an angle, in degrees clockwise from straight up.
export function around(x, y, distance, degrees) {
  const radians = (degrees * Math.PI) / 180;
  return [+(x + distance * Math.sin(radians)).toFixed(2), +(y - distance * Math.cos(radians)).toFixed(2)];
}

export function star(x, y, radius, style, { points = 5, inner = 0.52 } = {}) {
  return polygon(
    times(2 * points, (i) => around(x, y, i % 2 ? radius * inner : radius, (180 * i) / points)),
    style,
  );
}

// A smooth line through the points, as path data.
export function curveThrough(points) {
  const at = (i) => points[Math.max(0, Math.min(points.length - 1, i))];
  const handle = (i, side) => [0, 1].map((axis) => at(i)[axis] + (side * (at(i + 1)[axis] - at(i - 1)[axis])) / 6);
  return `M${points[0]}${points
    .slice(1)
    .map((point, i) => `C${handle(i, 1)} ${handle(i + 1, -1)} ${point}`)
    .join('')}`;
}

// Scales, mirrors and turns the shapes about the origin, then moves them. `scale` may be [x, y].
export function group({ x = 0, y = 0, scale = 1, rotate = 0, flip = false, ...style }, ...shapes) {
  const [scaleX, scaleY = scaleX] = [scale].flat();
  const transform = `translate(${x} ${y}) rotate(${rotate}) scale(${flip ? -scaleX : scaleX} ${scaleY})`;
  return element('g', { transform, ...style }, shapes);
}

export function clipped(outline, ...shapes) {
  const id = idOf(outline);
  return element('clipPath', { id }, outline) + element('g', { clipPath: `url(#${id})` }, shapes);
}

// Numbers from `low` to `high` that look random and are the same in every build.
export function randomFrom(seed) {
  let state = seed * 7919 + 104729;
  return (low = 0, high = 1) => {
    state = (state * 48271) % 2147483647;
    return low + (state / 2147483647) * (high - low);
  };
}

// Calls `make(x, y, random, index)` at `count` places in the area [left, top, right, bottom].
export function scatter(seed, count, [left, top, right, bottom], make) {
  const random = randomFrom(seed);
  return times(count, (i) => make(random(left, right), random(top, bottom), random, i));
}
