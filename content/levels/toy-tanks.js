// The twelve maps of the toy tank game.
import { crate, enemyTank, floor, rampart, toyBrick, trail } from '../art/toy-tanks.js';
import { readLevels } from '../builder/tile-maps.js';
import { TopDownMap } from './top-down.js';

const KINDS = [1, 2, 3, 4, 5, 6, 7, 8];
const gidOf = (kind) => 36 + kind;

// The walls below and above keep the battle from under the controls and the top bar.
const FRAME = {
  height: 50,
  wallBelow: 3,
  wallAbove: 2,
  actors: Object.fromEntries(KINDS.map((kind) => [gidOf(kind), enemyTank(kind)])),
};

function legendOf(map) {
  const isMarked = (column, row) => /[:H]/.test(map.characterAt(column, row));
  // An enemy hides its cell's ground, which is trail if trail lies on two sides of it.
  const isTrail = (column, row) =>
    /[1-8]/.test(map.characterAt(column, row))
      ? map.joins(column, row, isMarked).filter((joined, i) => joined && i % 2 === 0).length >= 2
      : isMarked(column, row);
  const bare = () => map.tile(floor, map.scenery, 0);
  const ground = (column, row) => ({
    backs: isTrail(column, row)
      ? map.tile(trail, map.scenery, map.joins(column, row, isTrail))
      : map.tile(floor, map.scenery, map.pick(2) * map.pick(5)),
  });
  const enemy = (kind) => [kind, (column, row) => ({ ...ground(column, row), enemys: gidOf(kind) })];
  return {
    '.': ground,
    ':': ground,
    H: ground,
    '#': (column, row) => map.wall(column, row, rampart, bare),
    x: () => ({ backs: bare(), roads: map.tile(crate) }),
    o: (column, row) => ({ backs: bare(), roads: map.tile(toyBrick, (column + row) % 5) }),
    ...Object.fromEntries(KINDS.map(enemy)),
  };
}

export default function (pack) {
  readLevels('levels/toy-tanks.txt').forEach((level, index) => {
    const map = new TopDownMap(level, FRAME);
    map.declare(pack, 3, index + 1, ['backs', 'roads', 'props', 'enemys'], legendOf(map));
  });
}
