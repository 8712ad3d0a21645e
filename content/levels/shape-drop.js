// The maps of shape drop (game 24).
import { BASE_TILES, SHAPES, line, shapeTile } from '../art/shape-drop.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const [COLUMNS, ROWS, TILE] = [12, 50, 40];
// Shapes are solid while they wait, so they wait far above the window.
const WAITING_ROW = 6;

// The shapes have GIDs 2 to 11.
const { sand, ...otherBases } = BASE_TILES;
const TILES = {
  sand,
  ...Object.fromEntries(Object.keys(SHAPES).map((name) => [name, shapeTile(name)])),
  target: line(TILE, TILE / 2),
  ...otherBases,
};
const gid = (name) => Object.keys(TILES).indexOf(name) + 1;

function shapeGid(name) {
  if (!SHAPES[name]) throw new Error(`unknown shape "${name}"`);
  return SHAPES[name].gid;
}

function layers({ rows: drawn, properties, where }) {
  const sky = Array(ROWS - drawn.length).fill({ text: '.'.repeat(COLUMNS), where });
  const rows = [...sky, ...drawn];
  const isOpenAbove = (column, row) => '.-'.includes(rows[row - 1].text[column]);
  const map = toLayers(rows, ['bases', 'shapes', 'targets'], {
    '.': {},
    // One tile makes the whole line.
    '-': (column, row) => (column === rows[row].text.indexOf('-') ? { targets: gid('target') } : {}),
    '#': { bases: gid('sand') },
    '*': { bases: gid('starfish') },
    '=': { bases: gid('wood') },
    '%': (column, row) => ({ bases: gid(isOpenAbove(column, row) ? 'moss' : 'rock') }),
  });
  at(where, () => {
    const queue = properties.shapes.split(' ').map(shapeGid);
    if (queue.length > COLUMNS) throw new Error(`more than ${COLUMNS} shapes`);
    map.shapes[WAITING_ROW].splice(0, queue.length, ...queue);
  });
  return map;
}

export default function (pack) {
  const tileSet = pack.tileSet('game24_tiles.png', TILE, TILE, Object.values(TILES));
  readLevels('levels/shape-drop.txt').forEach((level, i) =>
    pack.tileMap(`game24_gate${i + 1}.tmx`, { tileSet, layers: layers(level) }),
  );
}
