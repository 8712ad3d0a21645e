// What the maps of the toy tanks and the coin race share. Walls and trails join up with their neighbours, so each
// map gets a tile set of its own, with just the tiles that it needs.
import { group, markup, randomFrom } from '../art/kit/index.js';
import { NEIGHBOURS, SCENERY, TILE, wallProp } from '../art/top-down.js';
import { toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const WALL = '#';
const PROP_SHARE = 0.3;

export class TopDownMap {
  #tiles = [];
  #gids = new Map();
  #random = randomFrom(1);

  // The level's rows stand on `wallBelow` rows of wall, and more wall fills the map up to `height`.
  // `actors` maps the GIDs that the game gives a meaning to their pictures.
  constructor({ rows, properties, where }, { height, wallBelow, wallAbove, actors }) {
    const wall = (count) => Array(count).fill({ text: WALL.repeat(rows[0].text.length), where });
    at(where, () => {
      if (!(properties.scenery in SCENERY)) throw new Error(`unknown scenery "${properties.scenery}"`);
      if (wallBelow + rows.length + wallAbove > height) throw new Error('too many rows');
    });
    this.scenery = SCENERY[properties.scenery];
    this.rows = [...wall(height - wallBelow - rows.length), ...rows, ...wall(wallBelow)];
    for (const [gid, picture] of Object.entries(actors)) this.#tiles[gid - 1] = picture;
  }

  // The GID of the tile that `draw(...args)` gives.
  tile(draw, ...args) {
    const key = JSON.stringify([draw.name, args]);
    if (!this.#gids.has(key)) {
      const gap = this.#tiles.findIndex((tile) => tile === undefined);
      const index = gap < 0 ? this.#tiles.length : gap;
      this.#tiles[index] = draw(...args);
      this.#gids.set(key, index + 1);
    }
    return this.#gids.get(key);
  }

  // Beyond the map all is wall.
  characterAt(column, row) {
    return this.rows[row]?.text[column] ?? WALL;
  }

  // Which neighbours pass the test. A diagonal one counts only with both that lie beside it.
  joins(column, row, belongs) {
    const all = NEIGHBOURS.map(([right, down]) => belongs(column + right, row + down));
    return all.map((joined, i) => joined && (i % 2 === 0 || (all[i - 1] && all[(i + 1) % 8])));
  }

  // A whole number below `count` that looks random and is the same in every build.
  pick(count) {
    return Math.floor(this.#random(0, count));
  }

  // The layers of a wall cell, drawn by `draw(scenery, joins)`. `ground()` gives what shows around its edge.
  wall(column, row, draw, ground) {
    const joins = this.joins(column, row, (...cell) => this.characterAt(...cell) === WALL);
    const { props } = this.scenery;
    return {
      backs: joins.every(Boolean) ? 0 : ground(),
      roads: this.tile(draw, this.scenery, joins),
      props: this.#random() < PROP_SHARE ? this.tile(wallProp, props[this.pick(props.length)]) : 0,
    };
  }

  declare(pack, game, level, layerNames, legend) {
    const layers = toLayers(this.rows, layerNames, legend);
    const tiles = Array.from(this.#tiles, (tile) => markup(group({ x: TILE / 2, y: TILE / 2 }, tile)));
    const tileSet = pack.tileSet(`game${game}_tiles${level}.png`, TILE, TILE, tiles);
    pack.tileMap(`game${game}_gate${level}.tmx`, { tileSet, layers });
  }
}
