// The twelve tracks of the coin race.
import { asphalt, carTile, coin, coinSpot, dash, finishLine, tyres, verge } from '../art/coin-race.js';
import { readLevels } from '../builder/tile-maps.js';
import { TopDownMap } from './top-down.js';

const CARS = [1, 2, 3, 4];
const gidOf = (car) => 43 + car;
const COIN_GID = 48;

// The verges below and above keep the race from under the controls and the top bar.
const FRAME = {
  height: 20,
  wallBelow: 2,
  wallAbove: 2,
  actors: { ...Object.fromEntries(CARS.map((car) => [gidOf(car), carTile(car)])), [COIN_GID]: coin(1) },
};

function legendOf(map) {
  const paved =
    (draw, ...args) =>
    () => ({ backs: map.tile(draw, map.scenery, ...args) });
  const bare = () => map.tile(asphalt, map.scenery);
  const car = (number) => [number, () => ({ backs: bare(), [number === 1 ? 'heros' : 'enemys']: gidOf(number) })];
  return {
    '.': () => ({ backs: map.pick(7) === 0 ? map.tile(asphalt, map.scenery, map.pick(3)) : bare() }),
    '-': paved(dash, 0),
    '|': paved(dash, 90),
    '=': paved(finishLine),
    $: () => ({ ...paved(coinSpot)(), eats: COIN_GID }),
    '#': (column, row) => map.wall(column, row, verge, bare),
    o: (column, row) => ({ backs: bare(), roads: map.tile(tyres, (column + row) % 3) }),
    ...Object.fromEntries(CARS.map(car)),
  };
}

export default function (pack) {
  readLevels('levels/coin-race.txt').forEach((level, index) => {
    const map = new TopDownMap(level, FRAME);
    map.declare(pack, 41, index + 1, ['backs', 'roads', 'props', 'heros', 'enemys', 'eats'], legendOf(map));
  });
}
