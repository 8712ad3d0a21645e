// Words in pictures, drawn as outlines so that they look the same on every machine.
import { checkGlyphs, font } from '../../builder/fonts.js';
import { INK, SHADOW, WHITE } from './palette.js';
import { gradient, group, path, stroked } from './svg.js';

const BASELINE_DROP = 0.36; // below the middle, in font sizes

// Plain numbers take the rounder font.
const fontOf = (words) => (/^[\d+\-×%! A-Z]+$/.test(words) ? 'digits' : 'text');

export function textWidth(words, size) {
  return font(fontOf(`${words}`)).getAdvanceWidth(`${words}`, size);
}

// Path data for the words, centred on (x, y).
export function textPath(words, x, y, size) {
  const name = fontOf(`${words}`);
  checkGlyphs(`${words}`, name);
  const left = x - textWidth(words, size) / 2;
  return font(name)
    .getPath(`${words}`, left, y + size * BASELINE_DROP, size)
    .toPathData(2);
}

export const text = (words, x, y, size, fill = INK) => path(textPath(words, x, y, size), { fill });

// White with a dark edge: for buttons and banners.
export function caption(words, x, y, size, colour, fill = WHITE) {
  const outline = textPath(words, x, y, size);
  return [
    path(outline, stroked(colour.dark, size * 0.2)),
    path(outline, { fill, stroke: fill, strokeWidth: size * 0.025 }),
  ];
}

// In colour, with a dark and a white edge: for titles and points that float over anything.
export function title(words, x, y, size, colour) {
  const outline = textPath(words, x, y, size);
  const fill = gradient(colour.light, colour.base);
  return [
    group({ y: size * 0.05 }, path(outline, stroked(SHADOW.fill, size * 0.28, { opacity: SHADOW.opacity }))),
    path(outline, stroked(WHITE, size * 0.28)),
    path(outline, stroked(colour.dark, size * 0.12)),
    path(outline, { fill, stroke: fill, strokeWidth: size * 0.05 }),
  ];
}
