// What the pictures of the two mazes share: arrow buttons, the walking hero, and the faces of their creatures.
import * as kit from './kit/index.js';

const { WHITE, circle, ellipse, group, path, stroked } = kit;

export const WAYS = ['left', 'right', 'up', 'down'];
const PUPIL = '#3A2440';

export function arrowButtons(pack, game, size, colour) {
  for (const way of WAYS) {
    pack.picture(`game${game}_game_btn_${way}.png`, size, size, kit.roundButton(size, colour, `arrow-${way}`));
  }
}

// An edge around the shapes, which keeps a small figure clear of its ground.
export function edged(colour, width, ...shapes) {
  const id = `edge${colour.slice(1)}-${width}`;
  const filter = kit.element(
    'filter',
    { id, x: '-20%', y: '-20%', width: '140%', height: '140%' },
    kit.element('feGaussianBlur', { stdDeviation: width / 1.6 }),
    kit.element('feComponentTransfer', {}, kit.element('feFuncA', { type: 'linear', slope: 4 })),
    kit.element('feComposite', { in2: 'SourceGraphic', operator: 'over', result: 'spread' }),
    kit.element('feFlood', { floodColor: colour }),
    kit.element('feComposite', { in2: 'spread', operator: 'in' }),
    kit.element('feComposite', { in: 'SourceGraphic', operator: 'over' }),
  );
  return [filter, group({ filter: `url(#${id})` }, shapes)];
}

// Sprout, standing on (x, y); `step` is -1, 0 or 1.
export function walker(x, y, scale, way, step) {
  const look = { left: -1.6, right: 1.6 }[way] ?? 0;
  const pose = { mood: way === 'up' ? null : 'happy', look, step, arms: [0.3 + 0.3 * step, 0.3 - 0.3 * step] };
  return edged(kit.INK, scale * 5.5, kit.mascot(x, y, scale, { ...pose, rotate: 3 * step }));
}

// Around (0, 0), about 26 wide: cross enough to keep away from, too silly to fear.
export function grumpyFace(colour, look = 0) {
  const eye = (flip) => [
    circle(flip ? -7 : 7, 0, 6, { fill: WHITE, stroke: colour.dark, strokeWidth: 1 }),
    circle((flip ? -6.5 : 6.5) + 2 * look, 1, 3.2, { fill: PUPIL }),
    group({ flip }, path('M2.5-4.5l10-4', stroked(PUPIL, 2.6))),
  ];
  return [eye(false), eye(true), path('M-4 11q4-4 8 0', stroked(PUPIL, 2.2))];
}

// Two feet `apart` from the middle; `step` lifts the left or the right one.
export const feet = (apart, y, size, colour, step) =>
  [-1, 1].map((side) =>
    ellipse(side * apart, y - Math.max(0, side * step) * size * 0.6, size, size * 0.6, { fill: colour }),
  );

// A wall has one picture for each set of sides on which it goes on: the sum of these.
export const JOINS = { left: 1, right: 2, up: 4, down: 8 };
export const JOIN_SETS = 16;

// The sum for a cell of a map.
export function joinsAt(isWall, column, row) {
  const neighbours = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] };
  const joined = WAYS.filter((way) => isWall(column + neighbours[way][0], row + neighbours[way][1]));
  return joined.reduce((sum, way) => sum + JOINS[way], 0);
}

// A square tile of wall: rounded, edged and shaded on its free sides, and running out of the tile on the others.
export function wallTile(size, joins, colour, ...pattern) {
  const reach = (way) => (joins & JOINS[way] ? size : -1.2);
  const [x, y] = [-reach('left'), -reach('up')];
  const [width, height] = [size + reach('right') - x, size + reach('down') - y];
  const block = (lift, style) => kit.rect(x, y, width, height - lift, { rx: size * 0.34, ...style });
  return [
    block(0, { fill: colour.dark }),
    block(size * 0.17, { fill: colour.base }),
    kit.clipped(block(size * 0.17, {}), pattern),
    block(0, stroked(colour.dark, 2.4)),
  ];
}
