// What a source can put into the pack. A declaration is cheap; the file is made later, if it changed.
import { readFileSync } from 'node:fs';
import { CONTENT } from './folders.js';
import { checkGlyphs } from './fonts.js';
import { renderPicture, renderTileSheet } from './pictures.js';
import { encode } from './samples.js';
import { tileMapXml } from './tile-maps.js';
import { digest, escapeXml, memoized } from './tools.js';

// A file is also stale when the code that makes it has changed.
const stepDigest = memoized((...steps) => digest(...steps.map((step) => readFileSync(`${CONTENT}/builder/${step}`))));

export class Pack {
  #jobs = new Map();
  #texts = new Map();

  #add(name, recipe, make) {
    if (this.#jobs.has(name)) throw new Error(`${name} is declared twice`);
    this.#jobs.set(name, { recipe: digest(...recipe), make });
  }

  file(name, content) {
    this.#add(name, [content], () => content);
  }

  // `shapes` is SVG markup, or nested lists of it, with y running down. The name ends in .png or .jpg.
  picture(name, width, height, ...shapes) {
    const picture = { name, width, height, markup: shapes.flat(Infinity).filter(Boolean).join('') };
    if (/undefined|NaN|\[object/.test(picture.markup)) throw new Error(`${name} has a value missing`);
    this.#add(name, [stepDigest('pictures.js'), JSON.stringify(picture)], () => renderPicture(picture));
  }

  // `tiles` holds the markup of GID 1, 2, 3 and so on. Returns the tile set to give to `tileMap`.
  tileSet(name, tileWidth, tileHeight, tiles) {
    const set = { name, tileWidth, tileHeight, tiles: tiles.map((tile) => [tile].flat(Infinity).join('')) };
    this.#add(name, [stepDigest('pictures.js'), JSON.stringify(set)], () => renderTileSheet(set));
    return set;
  }

  // See tile-maps.js.
  tileMap(name, map) {
    this.file(name, tileMapXml(map));
  }

  // `sound` comes from sounds.js, music.js or voice.js.
  sound(name, sound) {
    const steps = stepDigest('samples.js', 'sounds.js', ...(sound.steps ?? []));
    this.#add(name, [steps, JSON.stringify(sound.recipe)], async () => encode(await sound.render()));
  }

  text(key, value) {
    if (this.#texts.has(key)) throw new Error(`the text ${key} is declared twice`);
    checkGlyphs(String(value));
    this.#texts.set(key, value);
  }

  finish() {
    const entries = [...this.#texts].map(([key, text]) => `<key>${key}</key><string>${escapeXml(text)}</string>`);
    const lines = [
      '<?xml version="1.0" encoding="UTF-8"?>',
      '<plist version="1.0"><dict>',
      '<key>metadata</key><dict><key>format</key><integer>1</integer></dict>',
      '<key>data</key><dict>',
      ...entries,
      '</dict></dict></plist>\n',
    ];
    this.file('strings.plist', lines.join('\n'));
    return this.#jobs;
  }
}
