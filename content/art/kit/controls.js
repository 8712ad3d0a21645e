// Buttons, panels and banners. Each fills a picture from (0, 0) to its width and height, shadow included.
import { glyph } from './icons.js';
import { CREAM, SHADOW, WHITE, blend } from './palette.js';
import { ellipse, gradient, group, polygon, rect, stroked } from './svg.js';
import { caption, textWidth } from './text.js';

// A button's body: gradient, dark lower lip, white rim, one gloss spot and a flat shadow.
// A picture that is shown shrunk takes a thicker `rim`.
export function slab(width, height, colour, { radius = height / 2, rim = 4, gloss = true } = {}) {
  const [w, h] = [width - 2, height - rim - 1];
  const inner = { rx: Math.max(0, Math.min(radius, h / 2) - rim) };
  const spot = Math.min(width, height);
  return [
    rect(1, rim + 1, w, h, { rx: Math.min(radius, h / 2), ...SHADOW }),
    rect(1, 1, w, h, { rx: Math.min(radius, h / 2), fill: WHITE }),
    rect(1 + rim, 1 + rim, w - 2 * rim, h - 2 * rim, { ...inner, fill: colour.dark }),
    rect(1 + rim, 1 + rim, w - 2 * rim, h - 3.2 * rim, { ...inner, fill: gradient(colour.light, colour.base) }),
    gloss &&
      group(
        { x: rim + spot * 0.23, y: rim + spot * 0.17, rotate: -38 },
        ellipse(0, 0, spot * 0.1, spot * 0.05, { fill: WHITE, opacity: 0.65 }),
      ),
  ];
}

// The height of the middle of a slab's face.
export const faceY = (height, rim = 4) => height / 2 - rim;

export function raisedGlyph(name, x, y, size, colour) {
  return [glyph(name, x, y + size * 0.05, size, colour.dark), glyph(name, x, y, size)];
}

export function roundButton(size, colour, glyphName) {
  const rim = size / 18;
  return [
    group({ x: rim / 2 }, slab(size - rim, size, colour, { rim })),
    raisedGlyph(glyphName, size / 2, faceY(size, rim), size * 0.54, colour),
  ];
}

export function textButton(width, height, colour, words, glyphName) {
  const rim = height / 19;
  const size = height * 0.46;
  const room = glyphName ? size * 1.2 : 0;
  const y = faceY(height, rim);
  return [
    slab(width, height, colour, { rim }),
    glyphName && raisedGlyph(glyphName, (width - textWidth(words, size) - size * 0.2) / 2, y, size * 1.1, colour),
    caption(words, (width + room) / 2, y, size, colour),
  ];
}

// A cream board with a coloured frame, for things to read.
export function panel(width, height, colour, { radius = 28, frame = 8, fill = CREAM } = {}) {
  const inset = 5 + frame;
  return [
    slab(width, height, colour, { radius, gloss: false }),
    rect(inset, inset, width - 2 * inset, height - 2 * inset - 8, { rx: Math.max(4, radius - inset), fill }),
  ];
}

// A screen's heading, centred on (x, y).
export function banner(words, x, y, colour, size = 40) {
  const width = textWidth(words, size) + size * 2.1;
  const height = size * 1.85;
  const tail = (flip) => {
    const [near, far] = [width / 2 - 20, width / 2 + size * 1.05];
    const points = [near, -0.3, far, -0.3, far - size * 0.42, 0.25, far, 0.8, near, 0.8];
    const outline = points.map((value, i) => (i % 2 ? value * size : value));
    return group({ flip }, polygon(outline, { ...stroked(WHITE, 3.5), fill: blend(colour.dark, colour.base, 0.15) }));
  };
  return group(
    { x, y },
    [tail(false), tail(true)],
    group({ x: -width / 2, y: -height / 2 }, slab(width, height, colour, { radius: size * 0.65 })),
    caption(words, 0, -4, size, colour),
  );
}
