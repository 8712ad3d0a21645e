// Levels: from maps drawn in text to TMX files that open in an ordinary map editor.
import { TILES_PER_ROW, TILE_FRAME, tileSheetSize } from './pictures.js';
import { numberedLines, readSource } from './tables.js';
import { at, escapeXml } from './tools.js';

// A level file holds blocks. "== name" starts one; "key: value" lines are its properties, ";" starts a
// comment line, and the other lines are its rows, from the top, one character a cell.
export function readLevels(path, source = readSource(path)) {
  const blocks = [];
  for (const line of numberedLines(source, path, ';')) {
    const heading = line.text.match(/^== *(.*)/);
    const property = line.text.match(/^(\w+): +(.*)/);
    if (heading && /[\p{L}\p{N}]/u.test(heading[1]) && line.text[2] === ' ') {
      blocks.push({ name: heading[1], where: line.where, properties: {}, rows: [] });
    } else if (blocks.length === 0) {
      throw Object.assign(new Error('a line before the first "== name"'), { where: line.where });
    } else if (property) {
      blocks.at(-1).properties[property[1]] = property[2];
    } else {
      blocks.at(-1).rows.push(line);
    }
  }
  return blocks;
}

// Spreads rows over the named layers. `legend` maps each character to { layer: GID, ... }, or to a function
// of (column, row) that gives such a thing. Returns { layer: rows of GIDs }.
export function toLayers(rows, layerNames, legend) {
  const width = [...rows[0].text].length;
  const cells = rows.map(({ text, where }, row) =>
    at(where, () => {
      if ([...text].length !== width) throw new Error(`${[...text].length} cells in a map ${width} wide`);
      return [...text].map((character, column) => {
        if (!(character in legend)) throw new Error(`unknown tile "${character}"`);
        return typeof legend[character] === 'function' ? legend[character](column, row) : legend[character];
      });
    }),
  );
  return Object.fromEntries(layerNames.map((name) => [name, cells.map((row) => row.map((cell) => cell[name] ?? 0))]));
}

const tag = (name, attributes, ...children) => {
  const listed = Object.entries(attributes).map(([key, value]) => ` ${key}="${escapeXml(value)}"`);
  return `<${name}${listed.join('')}>${children.flat().join('\n')}</${name}>`;
};

// `layers` is what toLayers gives, drawn in its order. `objects` maps a group's name to a list of
// { name, type, x, y }, in pixels from the map's bottom left.
export function tileMapXml({ tileSet, layers, objects = {} }) {
  const grid = Object.values(layers)[0];
  const size = { width: grid[0].length, height: grid.length };
  const tile = { tilewidth: tileSet.tileWidth, tileheight: tileSet.tileHeight };
  const sheet = { margin: TILE_FRAME, spacing: 2 * TILE_FRAME, columns: TILES_PER_ROW };
  const layer = ([name, rows]) =>
    tag('layer', { name, ...size }, tag('data', { encoding: 'csv' }, `\n${rows.join(',\n')}\n`));
  const object = ({ name = '', type = '', x = 0, y = 0 }) =>
    tag('object', { name, type, x, y: size.height * tile.tileheight - y });
  const map = tag(
    'map',
    { version: '1.8', orientation: 'orthogonal', renderorder: 'right-down', ...size, ...tile },
    tag(
      'tileset',
      { firstgid: 1, name: tileSet.name, ...tile, ...sheet, tilecount: tileSet.tiles.length },
      tag('image', { source: tileSet.name, ...tileSheetSize(tileSet) }),
    ),
    Object.entries(layers).map(layer),
    Object.entries(objects).map(([name, group]) => tag('objectgroup', { name }, group.map(object))),
  );
  return `<?xml version="1.0" encoding="UTF-8"?>\n${map}\n`;
}
