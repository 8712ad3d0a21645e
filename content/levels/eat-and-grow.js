// The maps of eat and grow. The game draws its own sprites; the tiles show in a map editor.
import { ORANGE, RAINBOW, circle, solid, text } from '../art/kit/index.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';

const KINDS = [1, 2, 3, 4, 5, 6];
const LEGEND = {
  '.': {},
  H: { heros: KINDS.length + 1 },
  ...Object.fromEntries(KINDS.map((kind) => [kind, { enemys: kind }])),
};

export default function (pack) {
  const marker = (sign, colour) => [circle(20, 20, 17, solid(colour)), text(sign, 20, 20, 24)];
  const tiles = [...KINDS.map((kind) => marker(kind, RAINBOW[kind])), marker('H', ORANGE)];
  const tileSet = pack.tileSet('game4_tiles.png', 40, 40, tiles);
  for (const { name, properties, rows } of readLevels('levels/eat-and-grow.txt')) {
    const layers = toLayers(rows, ['heros', 'enemys'], LEGEND);
    pack.tileMap(`game4_gate${name}.tmx`, { tileSet, layers, objects: { money: [{ type: properties.target }] } });
  }
}
