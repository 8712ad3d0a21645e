// The colours of the whole app. A "colour" is three tones; an outline takes its shape's dark tone, never black.
const colour = (light, base, dark) => ({ light, base, dark });

export const RED = colour('#FF9488', '#FF5D5D', '#C9363F');
export const ORANGE = colour('#FFC861', '#FF9A26', '#CF6A0C');
export const YELLOW = colour('#FFEB85', '#FFCE2E', '#D9960A');
export const GREEN = colour('#A9E86A', '#63C53A', '#3A8F27');
export const TEAL = colour('#86EBDC', '#2CC7B6', '#148C85');
export const BLUE = colour('#83D8FF', '#36AAF4', '#1B76C2');
export const PURPLE = colour('#CDA9FF', '#9D6FF0', '#6C44BE');
export const PINK = colour('#FFB1D3', '#FF72AC', '#CF4380');
export const WOOD = colour('#F3CE94', '#D99E58', '#96602A');
export const LOCKED = colour('#CBD8E8', '#9FB2CB', '#6F84A3');
export const RAINBOW = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK];

export const WHITE = '#FFFFFF';
export const INK = '#6B3F1D';
export const CREAM = '#FFF9E8';
export const SHADOW = { fill: '#16405A', opacity: 0.16 };

// `share` of the way from one "#RRGGBB" to another.
export function blend(from, to, share) {
  const channel = (hex, i) => parseInt(hex.slice(1 + 2 * i, 3 + 2 * i), 16);
  const mixed = [0, 1, 2].map((i) => Math.round(channel(from, i) * (1 - share) + channel(to, i) * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const pale = (hex, share = 0.6) => blend(hex, WHITE, share);
