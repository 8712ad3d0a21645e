// The two fonts: one for Chinese and running text, one for the digits in pictures.
import { readFileSync } from 'node:fs';
import opentype from 'opentype.js';
import { SHARE, inModule } from './folders.js';
import { memoized } from './tools.js';

export const FONT_FILES = {
  text: `${SHARE}/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf`,
  digits: inModule('@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf'),
};

export const font = memoized((name) =>
  opentype.parse(new Uint8Array(readFileSync(FONT_FILES[name])).buffer, { lowMemory: true }),
);

export function checkGlyphs(text, name = 'text') {
  const missing = [...text].find((character) => character !== '\n' && !font(name).charToGlyphIndex(character));
  if (missing) throw new Error(`the ${name} font has no glyph for "${missing}"`);
}
