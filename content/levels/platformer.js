// The platformer's maps, from platformer.txt.
import { TILE, editorTiles } from '../art/platformer.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const [COLUMNS, ROWS] = [16, 80];
const SOIL_ROWS = 3; // they lift the ground clear of the buttons
const SKY_ROWS = 10; // at least: they keep the flag clear of the heads-up display
const TICKS_PER_CELL = 40; // of a moving platform

const LAYERS = ['walls', 'blackwalls', 'exits', 'heros', 'enemys'];
const LEGEND = {
  '.': {},
  '#': { blackwalls: 13 }, // turf
  ':': { walls: 1 }, // soil, which breaks like the next three
  b: { walls: 2 }, // brick
  c: { walls: 3 }, // crate
  p: { walls: 4 }, // pink sweet
  1: { enemys: 5 }, // snail
  2: { enemys: 6 }, // beetle
  3: { enemys: 7 }, // mouse
  4: { enemys: 8 }, // frog
  5: { enemys: 9 }, // cactus
  6: { enemys: 10 }, // pea-shooter
  H: { heros: 11 },
  E: { exits: 12 },
  '=': {}, // two to four make a moving platform,
  '-': {}, // which travels to the left over these and back
};

function wholeColumn({ rows, where }) {
  const filler = (count, character) => Array(count).fill({ text: character.repeat(COLUMNS), where });
  const sky = ROWS - SOIL_ROWS - rows.length;
  if (sky < SKY_ROWS) throw new Error(`${SKY_ROWS - sky} rows too many`);
  return [...filler(sky, '.'), ...rows, ...filler(SOIL_ROWS, ':')];
}

function platformsIn({ text }, row) {
  return [...text.matchAll(/(-+)(={2,4})/g)].map(({ 1: way, 2: deck, index }) => ({
    name: `move_road_${deck.length - 1}`,
    type: way.length * TICKS_PER_CELL,
    x: (index + way.length) * TILE,
    y: (ROWS - 1 - row) * TILE,
  }));
}

export default function (pack) {
  const tileSet = pack.tileSet('game1_tiles.png', TILE, TILE, editorTiles());
  readLevels('levels/platformer.txt').forEach((level, i) => {
    const rows = at(level.where, () => wholeColumn(level));
    const objects = { objs: rows.flatMap(platformsIn) };
    pack.tileMap(`game1_gate${i + 1}.tmx`, { tileSet, layers: toLayers(rows, LAYERS, LEGEND), objects });
  });
}
