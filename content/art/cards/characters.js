// Chinese characters drawn stroke by stroke, and the 田 grid that they are written in.
import { readFileSync } from 'node:fs';
import { inModule } from '../../builder/folders.js';
import * as kit from '../kit/index.js';

const { BLUE, GREEN, ORANGE, PURPLE, RED, WHITE } = kit;
const { circle, group, path, rect, stroked } = kit;

// The stroke data lies in a square of this side, with y running up from a baseline.
const BOX = 1024;
const BASELINE = 900;
const STROKE_COLOURS = [RED, BLUE, GREEN, ORANGE, PURPLE];
const BADGE_RADIUS = 60;
const PEN_STEP = 5;

const dataOf = (character) => JSON.parse(readFileSync(inModule(`hanzi-writer-data/${character}.json`)));
const upright = (...shapes) => group({ y: BASELINE, scale: [1, -1] }, shapes);
const fitted = (x, y, size, ...shapes) => group({ x: x - size / 2, y: y - size / 2, scale: size / BOX }, shapes);

const gap = ([x1, y1], [x2, y2]) => Math.hypot(x2 - x1, y2 - y1);
// In degrees, clockwise from straight up.
const heading = ([x1, y1], [x2, y2]) => (Math.atan2(x2 - x1, y1 - y2) * 180) / Math.PI;

export function grid(x, y, size, line = size / 70) {
  const half = size / 2;
  const cross = `M${x - half} ${y}h${size}M${x} ${y - half}v${size}`;
  return [
    rect(x - half, y - half, size, size, { rx: size / 24, fill: WHITE }),
    path(cross, stroked(kit.pale(RED.light, 0.3), line * 0.7, { strokeDasharray: `${line * 2.4} ${line * 2.4}` })),
    rect(x - half, y - half, size, size, { rx: size / 24, ...stroked(RED.light, line) }),
  ];
}

export function brushed(character, x, y, size, fill) {
  const strokes = dataOf(character).strokes.map((outline) => path(outline, { fill, stroke: fill, strokeWidth: 22 }));
  return fitted(x, y, size, upright(strokes));
}

// Points a few units apart along a stroke's middle line, so that a count of them is a distance.
function evenly(corners) {
  return corners.slice(1).flatMap((to, i) => {
    const [from, steps] = [corners[i], Math.ceil(gap(corners[i], to) / PEN_STEP)];
    return kit.times(steps, (step) =>
      from.map((start, axis) => Math.round(start + ((to[axis] - start) * step) / steps)),
    );
  });
}

// The way of the pen: a dotted line, and an arrowhead that stops short of any stroke that it runs into.
function guide(line, colour) {
  const way = line.slice(0, -Math.min(16, line.length >> 2));
  const [x, y] = way.at(-1);
  const head = path('M0-44L36 30 0 12-36 30z', { fill: WHITE, stroke: colour.dark, strokeWidth: 9 });
  return [
    path(`M${way.join(' ')}`, stroked(WHITE, 14, { strokeDasharray: '8 32' })),
    group({ x, y, rotate: heading(way.at(-12), way.at(-1)) }, head),
  ];
}

// A stroke's number goes just before its start or, where another stroke is in the way, just after it.
function badge(line, otherLines, number, colour) {
  const before = kit.around(...line[0], -BADGE_RADIUS, heading(line[0], line[24]));
  const isTaken = otherLines.flat().some((point) => gap(point, before) < BADGE_RADIUS);
  const [x, y] = isTaken ? line[14] : before;
  return [
    circle(x, y, BADGE_RADIUS, { fill: colour.dark, stroke: WHITE, strokeWidth: 12 }),
    kit.text(number, x, y, BADGE_RADIUS * 1.6, WHITE),
  ];
}

// Each stroke in a colour of its own, numbered in the order of writing.
export function strokeOrder(character, x, y, size) {
  const { strokes, medians } = dataOf(character);
  const lines = medians.map((points) => evenly(points.map(([across, up]) => [across, BASELINE - up])));
  const colour = (i) => STROKE_COLOURS[i % STROKE_COLOURS.length];
  const stroke = (outline, i) => [
    upright(path(outline, { fill: colour(i).base, stroke: colour(i).base, strokeWidth: 26 })),
    guide(lines[i], colour(i)),
  ];
  const number = (line, i) =>
    badge(
      line,
      lines.filter((other) => other !== line),
      i + 1,
      colour(i),
    );
  return fitted(x, y, size, strokes.map(stroke), lines.map(number));
}
