// The floating hero's maps, from floating-hero.txt.
import { TILE, editorTiles, roadGid } from '../art/floating-hero.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const MAP_SIZE = 80;
const PATTERN_SIZE = 4;

// The four rows of tiles that each character of a level stands for.
const PATTERNS = {
  '.': '.... .... .... ....',
  '#': '#### #### #### ####',
  '=': '.... #### #### ....',
  '/': '...# ..## .### ####',
  '\\': '#... ##.. ###. ####',
  F: '#### ###. ##.. #...',
  7: '#### .### ..## ...#',
  '^': '.... .... .... ^^^^', // spikes on a floor
  v: 'vvvv .... .... ....', // and under a ceiling
  '[': 'o... o... o... o...', // burrs on a wall
  ']': '...o ...o ...o ...o',
  o: '.... .oo. .oo. ....',
  x: '.xx. xxxx xxxx .xx.', // a small storm cloud, and the parts of a long one
  '(': '.... ..xx xxxx .xxx',
  X: 'xxxx xxxx xxxx xxxx',
  ')': '.... xx.. xxxx xxx.',
  b: '.... .... .b.. ....', // bee; a capital faces right
  B: '.... .... .B.. ....',
  c: '.... .... .... c...', // crab
  C: '.... .... .... C...',
  '*': '.... .... .*.. ....',
  H: '.... .... .... H...',
  E: '.... .... .E.. ....',
};

const LAYERS = ['roads', 'heros', 'stars', 'enemys', 'exits'];
const TILES = {
  '.': {},
  '^': { roads: 1 },
  v: { roads: 2 },
  o: { roads: 3 },
  x: { roads: 4 },
  b: { enemys: 6 },
  c: { enemys: 7 },
  H: { heros: 8 },
  '*': { stars: 9 },
  E: { exits: 10 },
  B: { enemys: 11 },
  C: { enemys: 12 },
};

function tileRows({ text, where }) {
  const patterns = [...text].map((character) => {
    if (!(character in PATTERNS)) throw new Error(`unknown tile "${character}"`);
    return PATTERNS[character].split(' ');
  });
  const row = (i) => patterns.map((pattern) => pattern[i]).join('');
  return Array.from({ length: PATTERN_SIZE }, (_, i) => ({ text: row(i).padEnd(MAP_SIZE, '.'), where }));
}

// The level stands in the map's bottom left corner.
function wholeMap(level) {
  const rows = level.rows.flatMap((row) => at(row.where, () => tileRows(row)));
  const sky = Array(MAP_SIZE - rows.length).fill({ text: '.'.repeat(MAP_SIZE), where: level.where });
  return [...sky, ...rows];
}

function legendFor(rows, look) {
  const isOpen = (column, row) => (rows[row]?.text[column] ?? '#') !== '#';
  const harmless = (column, row) => {
    const [top, bottom] = [isOpen(column, row - 1), isOpen(column, row + 1)];
    const [left, right] = [isOpen(column - 1, row), isOpen(column + 1, row)];
    return { roads: roadGid(look, { top, right, bottom, left }) };
  };
  return { ...TILES, '#': harmless };
}

export default function (pack) {
  const tileSet = pack.tileSet('game2_tiles.png', TILE, TILE, editorTiles());
  readLevels('levels/floating-hero.txt').forEach((level, i) => {
    const rows = wholeMap(level);
    const layers = toLayers(rows, LAYERS, legendFor(rows, level.properties.look));
    pack.tileMap(`game2_gate${i + 1}.tmx`, { tileSet, layers });
  });
}
