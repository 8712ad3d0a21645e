// The maps of the maze escape: 12 × 100 cells, stacked from hand-made sections.
import { CREATURES, FORESTS, GIDS, GROUND_LOOKS, TILE, WALL_LOOKS, forestTiles } from '../art/maze-escape.js';
import { randomFrom } from '../art/kit/index.js';
import { JOIN_SETS, joinsAt } from '../art/mazes.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const ROWS = 100;
// Both in the order in which the maps number the directions.
const TURNS = '←→↑↓↖↙↗↘';
const PATROLS = '46827193';
const BURR = '5';
const MIRRORED = ['←→', '↖↗', '↙↘', '46', '79', '13'];

function mirrored({ text, where }) {
  const swap = (sign) => MIRRORED.find((pair) => pair.includes(sign))?.replace(sign, '') ?? sign;
  return { text: [...text].reverse().map(swap).join(''), where };
}

// From the bottom up. A section is entered at its left, so it is mirrored above a gap at the right.
function stack(names, sections) {
  const rows = [];
  for (const name of names) {
    if (!sections.has(name)) throw new Error(`unknown section "${name}"`);
    const isGapAtRight = rows[0]?.text[1] === '#';
    rows.unshift(...sections.get(name).map((row) => (isGapAtRight ? mirrored(row) : row)));
  }
  if (rows.length !== ROWS) throw new Error(`${rows.length} rows in place of ${ROWS}`);
  return rows;
}

function layersOf(rows, seed) {
  const random = randomFrom(seed);
  // Mostly the first looks, which are the plain ones.
  const look = (count) => Math.floor(random() ** 2.5 * count);
  const isWall = (column, row) => (rows[row]?.text[column] ?? '#') === '#';
  const onGround = (more) => () => ({ backs: GIDS.ground + look(GROUND_LOOKS), ...more });
  const wall = (column, row) => {
    const joins = joinsAt(isWall, column, row);
    const hidesGround = joins === JOIN_SETS - 1;
    return { backs: hidesGround ? 0 : GIDS.ground, walls: GIDS.wall + look(WALL_LOOKS) * JOIN_SETS + joins };
  };
  const legend = {
    '#': wall,
    H: onGround({ heros: GIDS.hero }),
    E: onGround({ exits: GIDS.exit }),
    ...Object.fromEntries([...`.${BURR}${PATROLS}`].map((sign) => [sign, onGround()])),
    ...Object.fromEntries([...TURNS].map((sign, i) => [sign, onGround({ turns: GIDS.turn + i })])),
  };
  return toLayers(rows, ['backs', 'walls', 'heros', 'turns', 'exits'], legend);
}

// The patrols take the level's kinds in turn. Each creature stands in the middle of its cell.
function enemiesOf(rows, kinds) {
  let patrols = 0;
  const enemy = (sign, column, row) => {
    const kind = sign === BURR ? 1 : kinds[patrols++ % kinds.length];
    const { size, shown } = CREATURES[kind - 1];
    const [x, y] = [column, row].map((cell, axis) => +((cell + 0.5) * TILE - (size[axis] * shown) / 2).toFixed(2));
    return { name: kind, type: Math.max(1, PATROLS.indexOf(sign) + 1), x, y };
  };
  const inRow = ({ text }, row) =>
    [...text].flatMap((sign, column) => ((BURR + PATROLS).includes(sign) ? enemy(sign, column, row) : []));
  return [...rows].reverse().flatMap(inRow);
}

export default function (pack) {
  const blocks = readLevels('levels/maze-escape.txt');
  const sections = new Map(blocks.map(({ name, rows }) => [name, rows]));
  for (const { name, where, properties } of blocks.filter((block) => block.properties.sections)) {
    at(where, () => {
      const { forest, kinds, sections: middle } = properties;
      if (!(forest in FORESTS)) throw new Error(`unknown forest "${forest}"`);
      const rows = stack(['start', ...middle.split(' '), 'home'], sections);
      pack.tileMap(`game11_gate${name}.tmx`, {
        tileSet: pack.tileSet(`game11_tiles${name}.png`, TILE, TILE, forestTiles(FORESTS[forest])),
        layers: layersOf(rows, Number(name)),
        objects: { enemys: enemiesOf(rows, kinds.split(' ').map(Number)) },
      });
    });
  }
}
