// Ready-made drawings: colourful things, and one-colour glyphs for buttons.
import { readFileSync } from 'node:fs';
import { inModule } from '../../builder/folders.js';
import { memoized } from '../../builder/tools.js';
import { WHITE } from './palette.js';
import { group } from './svg.js';

const iconSet = memoized((set) => JSON.parse(readFileSync(inModule(`@iconify-json/${set}/icons.json`))));

// The renderer drops what is clipped by a <use>, so the shape that it names takes its place.
function inlineClips(body) {
  return body.replace(/(<clipPath[^>]*>)<use[^>]*href="#([^"]+)"[^>]*\/>/g, (whole, opening, id) => {
    const shape = body.match(new RegExp(`<\\w+ [^>]*id="${id}"[^>]*/>`));
    return shape ? opening + shape[0].replace(`id="${id}"`, '') : whole;
  });
}

const drawing = memoized((set, name) => {
  const { icons, aliases = {}, width } = iconSet(set);
  const found = icons[name] ?? icons[aliases[name]?.parent];
  if (!found) throw new Error(`unknown icon "${name}"`);
  const body = inlineClips(found.body).replace(/(id="|url\(#|href="#)/g, `$1${name}-`);
  const box = `${found.left ?? 0} ${found.top ?? 0} ${found.width ?? width} ${found.height ?? width}`;
  const joins = 'stroke-linejoin="miter" stroke-linecap="butt"';
  return `<svg x="-50" y="-50" width="100" height="100" viewBox="${box}" ${joins}>${body}</svg>`;
});

// Centred on (x, y). `options` are those of `group`, such as flip, rotate and opacity.
export function icon(name, x, y, size, options = {}) {
  return group({ x, y, scale: size / 100, ...options }, drawing('noto', name));
}

export function glyph(name, x, y, size, fill = WHITE, options = {}) {
  return group(
    { x, y, scale: size / 100, ...options },
    drawing('mingcute', `${name}-fill`).replaceAll('currentColor', fill),
  );
}
