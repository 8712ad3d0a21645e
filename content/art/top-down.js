// Scenery seen from above, for the toy tanks and the coin race. Every tile is drawn around (0, 0).
import * as kit from './kit/index.js';

const { BLUE, GREEN, ORANGE, PINK, PURPLE, TEAL, WHITE, WOOD } = kit;
const { circle, group, path, rect, stroked } = kit;

export const TILE = 80;
const HALF = TILE / 2;

const CLAY = { light: '#F5A871', base: '#DE8248', dark: '#A9552B' };
const SNOW = { light: '#FFFFFF', base: '#A9CDF0', dark: '#6F9FD0' };
const DUSK = { light: '#7F78D2', base: '#6259B8', dark: '#3F3888' };
const LAWN = { light: '#8FD95A', base: GREEN.base, dark: GREEN.dark };

// What is strewn on a floor: flat and faint, so that it is never taken for something in the way.
const pebble = (x, y) => kit.ellipse(x, y, 6, 4, { fill: WOOD.dark, opacity: 0.18 });
const daisy = (x, y, i) => (i % 2 ? kit.tuft(x, y) : kit.flower(x, y, 0.8));
const ripple = (x, y) => path(`M${x - 12} ${y}q6-6 12 0t12 0`, stroked(WOOD.base, 2.5, { opacity: 0.4 }));
const glint = (x, y) => kit.sparkle(x, y, 8, WHITE, 0.9);
const crater = (x, y) => circle(x, y, 8, stroked(DUSK.light, 3, { opacity: 0.3 }));
const sprinkle = (x, y, i) =>
  group({ x, y, rotate: i * 50 }, path('M-4 0h8', stroked(kit.RAINBOW[i % 7].light, 4, { opacity: 0.7 })));

// What covers the top of a wall, as path data that goes on from tile to tile.
const BRICKS = 'M-40-30h80M-40-10h80M-40 10h80M-40 30h80M-20-30v20m0 20v20M20-40v10m0 20v20m0 20v10';
// Scallops: rows of rounded tops, every other row shifted by half of one, like the leaves of a hedge.
const scallopRow = (y, shift) => `M${-HALF - shift} ${y}${'a10 10 0 0 1 20 0'.repeat(5)}`;
const SCALLOPS = [-24, -4, 16, 36].map((y, row) => scallopRow(y, (row % 2) * 10)).join('');

// `road` is for the race and `floor` and `trail` for the tanks; `props` are the icons that stand on the walls.
// prettier-ignore
export const SCENERY = {
  desert: { road: '#93A9CF', floor: '#FFE6AE', trail: '#F3CD88', wall: CLAY, texture: BRICKS, speck: pebble,
    props: ['cactus', 'palm-tree', 'cactus', 'rock'] },
  garden: { road: '#7F9BCB', floor: '#D3F2A4', trail: '#FFEDB8', wall: LAWN, texture: SCALLOPS, speck: daisy,
    props: ['deciduous-tree', 'tulip', 'sunflower', 'mushroom'] },
  beach: { road: '#D2A877', floor: '#FFF1CB', trail: '#F8DDA0', wall: TEAL, texture: SCALLOPS, speck: ripple,
    props: ['spiral-shell', 'crab', 'tropical-fish', 'coral'] },
  playroom: { road: '#C79A6B', floor: '#FBE3BC', trail: '#FFC9D9', wall: BLUE, texture: BRICKS, speck: sprinkle,
    props: ['teddy-bear', 'drum', 'balloon', 'locomotive'] },
  orchard: { road: '#6FAE8E', floor: '#EAF3B0', trail: '#F5D9A0', wall: ORANGE, texture: SCALLOPS, speck: daisy,
    props: ['red-apple', 'grapes', 'pear', 'watermelon'] },
  snow: { road: '#7DB4E6', floor: '#D6ECFC', trail: '#BBDEF8', wall: SNOW, texture: BRICKS, speck: glint,
    props: ['evergreen-tree', 'snowman-without-snow', 'penguin', 'evergreen-tree'] },
  candy: { road: '#5FBDBA', floor: '#FFF0E6', trail: '#FFE0A8', wall: PINK, texture: SCALLOPS, speck: sprinkle,
    props: ['lollipop', 'doughnut', 'cupcake', 'candy'] },
  moon: { road: '#A9A3D6', floor: '#DCD6F7', trail: '#C6BDF0', wall: DUSK, texture: SCALLOPS, speck: crater,
    props: ['rocket', 'ringed-planet', 'glowing-star', 'flying-saucer'] },
  town: { road: '#8797B8', floor: '#E9EEF5', trail: '#D5DEEA', wall: LAWN, texture: SCALLOPS, speck: pebble,
    props: ['house-with-garden', 'school', 'deciduous-tree', 'house'] },
  fair: { road: '#6F8FD0', floor: '#F6EEDC', trail: '#FFC4B8', wall: PURPLE, texture: BRICKS, speck: sprinkle,
    props: ['castle', 'circus-tent', 'ferris-wheel', 'crown'] },
};

// A tile's neighbours, clockwise from the left, as [column, row] steps.
// prettier-ignore
export const NEIGHBOURS = [[-1, 0], [-1, -1], [0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1]];

// One tile's part of a rounded area, as path data. `joins` tells which neighbours belong to the area too; the
// outline keeps `inset` from the others, and runs out of the tile towards those.
export function patch(joins, inset, radius) {
  const [edge, out] = [inset - HALF, -TILE];
  const corner = (turns) => {
    const [before, diagonal, after] = [0, 1, 2].map((i) => joins[(2 * turns + i) % 8]);
    const at = (...point) => kit.times(turns, () => 0).reduce(([x, y]) => [-y, x], point);
    if (before && after && diagonal) return `L${at(out, out)}`;
    if (before && after) {
      return `L${at(out, edge)}L${at(-HALF, edge)}A${inset} ${inset} 0 0 0 ${at(edge, -HALF)}L${at(edge, out)}`;
    }
    if (before || after) return `L${before ? at(out, edge) : at(edge, out)}`;
    return `L${at(edge, edge + radius)}A${radius} ${radius} 0 0 1 ${at(edge + radius, edge)}`;
  };
  return `M${kit.times(4, corner).join('').slice(1)}z`;
}

export const filled = (fill) => rect(-HALF, -HALF, TILE, TILE, { fill });

// Every other square of a board with `count` squares a side.
export function chequer(count, style) {
  const side = TILE / count;
  return kit.times(count * count, (i) => {
    const [column, row] = [i % count, Math.floor(i / count)];
    return (column + row) % 2 === 0 && rect(column * side - HALF, row * side - HALF, side, side, style);
  });
}

export const specks = (scenery, seed) =>
  kit.scatter(seed * 13, 2, [-26, -24, 26, 28], (x, y, random, i) => scenery.speck(x, y, seed + i));

export function wallTop({ wall, texture }, outline) {
  const top = path(outline, { fill: wall.light });
  return [top, kit.clipped(top, path(texture, stroked(wall.base, 2.5, { opacity: 0.5 })))];
}

export const wallProp = (name) => [kit.ellipse(0, 22, 20, 5, kit.SHADOW), kit.icon(name, 0, -3, 52)];

// `count` pieces on a circle, each drawn around (0, 0).
export const ringOf = (count, radius, turn, piece) =>
  kit.times(count, (i) => {
    const degrees = turn + (360 * i) / count;
    const [x, y] = kit.around(0, 0, radius, degrees);
    return group({ x, y, rotate: degrees }, piece(i));
  });

// A picture that is drawn around its middle.
export const centred = (pack, name, width, height, ...shapes) =>
  pack.picture(name, width, height, group({ x: width / 2, y: height / 2 }, shapes));

// The hero's head, 36 across, with its leaves on top.
export const sproutHead = () => [
  circle(0, 0, 17, { fill: '#FFF1BF', stroke: '#C98A2B', strokeWidth: 2.5 }),
  [-1, 1].map((side) => [
    circle(side * 6.5, 0, 2.8, { fill: kit.INK }),
    circle(side * 11, 5.5, 2.8, { fill: '#FFAFA3' }),
    group({ y: -13, flip: side < 0 }, path('M0 0C1-9 10-12 17-9C15-1 7 2 0 0z', kit.solid(GREEN, 2))),
  ]),
  smile(6, kit.INK),
];

export const smile = (y, colour) => path(`M-4.5 ${y}q4.5 5 9 0`, stroked(colour, 2.2));
