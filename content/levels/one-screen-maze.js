// The maps of the one-screen maze. A level is a sketch with one character for each wall and each corridor,
// which is stretched to 32 × 53 cells of 15 pixels.
import { joinsAt } from '../art/mazes.js';
import { EXIT_GID, MATERIALS, editorTiles, wallGid } from '../art/one-screen-maze.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const ROWS_BEHIND_TOP_BAR = 9;

// How many cells each column and each row of a sketch takes, by its width. The last row is the lawn with the arrows.
const digits = (list) => [...list].map(Number);
const GRIDS = {
  13: { widths: digits('2323232323232'), heights: digits('2323232323232327') },
  15: { widths: digits('231313141313132'), heights: digits('13131313131313131317') },
};

// A thing's tile is the bottom left of its picture: `inset` is how many cells right and up that is from the
// corner of its place.
const enemy = (gid, inset) => ({ things: { layer: 'enemys', gid, inset } });
const LEGEND = {
  '.': {},
  '#': { walls: 1 },
  E: { things: { layer: 'exits', gid: EXIT_GID, inset: [0, 0] } },
  c: enemy(4, [1, 1]),
  C: enemy(5, [0, 1]),
  f: enemy(6, [1, 0]),
  F: enemy(7, [0, 0]),
  '<': enemy(8, [1, 1]),
  '>': enemy(9, [1, 1]),
  v: enemy(10, [1, 1]),
  '^': enemy(11, [1, 1]),
};

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

function stretch(rows, material) {
  const sketch = toLayers(rows, ['walls', 'things'], LEGEND);
  const { widths, heights } = GRIDS[sketch.walls[0].length] ?? {};
  if (heights?.length !== rows.length) throw new Error('a sketch is 13 × 16 or 15 × 20');
  if (!(material in MATERIALS)) throw new Error(`unknown walls "${material}"`);

  const solid = [
    ...Array(ROWS_BEHIND_TOP_BAR).fill(Array(sum(widths)).fill(0)),
    ...sketch.walls.flatMap((row, j) => Array(heights[j]).fill(row.flatMap((wall, i) => Array(widths[i]).fill(wall)))),
  ];
  const isWall = (column, row) => solid[row]?.[column] ?? true;
  const grid = (gidAt) => solid.map((cells, row) => cells.map((_, column) => gidAt(column, row)));
  const layers = {
    walls: grid((column, row) => (isWall(column, row) ? wallGid(material, joinsAt(isWall, column, row)) : 0)),
    enemys: grid(() => 0),
    exits: grid(() => 0),
  };
  sketch.things.forEach((things, j) =>
    things.forEach(({ layer, gid, inset }, i) => {
      if (!layer) return;
      const column = Math.min(sum(widths.slice(0, i)) + inset[0], sum(widths) - 3);
      layers[layer][ROWS_BEHIND_TOP_BAR + sum(heights.slice(0, j + 1)) - 1 - inset[1]][column] = gid;
    }),
  );
  return layers;
}

export default function (pack) {
  const tileSet = pack.tileSet('game12_tiles.png', 15, 15, editorTiles());
  for (const { name, where, properties, rows } of readLevels('levels/one-screen-maze.txt')) {
    pack.tileMap(`game12_gate${name}.tmx`, { tileSet, layers: at(where, () => stretch(rows, properties.walls)) });
  }
}
