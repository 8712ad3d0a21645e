// What stacking and shape drop both draw: toy blocks with faces, and the final countdown.
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, WHITE } = kit;
const { circle, ellipse, group, path, polygon, stroked } = kit;

// An outline is the corners of a convex figure, clockwise, in shares of its width and height, and the place
// and relative size of its face.
const outline = (corners, face = [0.5, 0.5], faceSize = 1) => ({
  corners: corners?.split(' ').map((corner) => corner.split(',').map(Number)),
  face,
  faceSize,
});
export const BOX = outline('0,0 1,0 1,1 0,1');
export const BALL = outline(null, [0.5, 0.5], 0.9);
export const ROOF = outline('0.5,0 1,1 0,1', [0.5, 0.68], 0.6);
export const FUNNEL = outline('0,0 1,0 0.5,1', [0.5, 0.28], 0.6);
export const WEDGE = outline('0,0 1,1 0,1', [0.32, 0.72], 0.58);
export const RAMP = outline('0,0.5 0.75,0 1,0 1,1 0,1', [0.68, 0.55], 0.9);

// The corners of a convex figure, each side moved inwards.
function inset(corners, distance) {
  const inwards = ([x1, y1], [x2, y2]) => [y1 - y2, x2 - x1].map((part) => part / Math.hypot(x2 - x1, y2 - y1));
  return corners.map((corner, i) => {
    const [a, b] = [inwards(corners.at(i - 1), corner), inwards(corner, corners[(i + 1) % corners.length])];
    const reach = distance / (1 + a[0] * b[0] + a[1] * b[1]);
    return corner.map((value, axis) => +(value + (a[axis] + b[axis]) * reach).toFixed(2));
  });
}

// The figure, `depth` inside its outline, with rounded corners.
function figure({ corners }, width, height, depth, fill) {
  if (!corners) return circle(width / 2, height / 2, width / 2 - depth, { fill });
  const ROUNDING = 2;
  const points = corners.map(([x, y]) => [x * width, y * height]);
  return polygon(inset(points, depth + ROUNDING), { fill, stroke: fill, strokeWidth: 2 * ROUNDING });
}

// Drawn 40 wide around (0, 0).
function smile() {
  const eye = (x) => [ellipse(x, -3, 2.8, 3.6, { fill: INK }), circle(x + 0.9, -4.3, 1.1, { fill: WHITE })];
  const cheek = (x) => ellipse(x, 4, 3.4, 2.2, { fill: WHITE, opacity: 0.45 });
  return [[-7.5, 7.5].map(eye), [-12.5, 12.5].map(cheek), path('M-4 3.5q4 5 8 0', stroked(INK, 1.9))];
}

// What is bolted down has a screw in place of a face.
export const screw = () => [
  circle(0, 0, 8, { fill: CREAM, stroke: kit.WOOD.dark, strokeWidth: 2 }),
  path('M-3.5-3.5l7 7m0-7l-7 7', stroked(kit.WOOD.dark, 2)),
];

// Fills (0, 0) to (width, height).
export function block(shape, width, height, colour, mark = smile()) {
  const [x, y] = [shape.face[0] * width, shape.face[1] * height];
  const scale = (shape.faceSize * Math.min(width, height) ** 0.85) / 22.5;
  return [
    figure(shape, width, height, 0, colour.dark),
    figure(shape, width, height, 2.2, kit.pale(colour.light, 0.35)),
    figure(shape, width, height, 4, kit.gradient(colour.light, colour.base)),
    group({ x, y, scale }, mark),
  ];
}

// Five frames, from 5 down to 1, inside a ring that runs out.
export function countdown(pack, prefix) {
  const RADIUS = 52;
  const lap = 2 * Math.PI * RADIUS;
  [BLUE, GREEN, PURPLE, ORANGE, RED].forEach((colour, i) => {
    const left = 5 - i;
    const ring = stroked(colour.base, 10, { strokeDasharray: `${(lap * left) / 5} ${lap}` });
    const face = [
      [circle(0, 4, 63, kit.SHADOW), circle(0, 0, 63, { fill: WHITE }), circle(0, 0, 57, { fill: CREAM })],
      group({ rotate: -90 }, circle(0, 0, RADIUS, ring)),
      kit.title(left, 0, -1, 70, colour),
    ];
    pack.picture(`${prefix}${i + 1}.png`, 136, 136, group({ x: 68, y: 68 }, face));
  });
}
