// Pictures that a screen shows at another scale than 1.
import { group } from './svg.js';

// Declares a picture that its screen shrinks by `scale`. The size and the shapes are given as they then show.
export function shrunk(pack, name, scale, width, height, ...shapes) {
  pack.picture(name, Math.round(width / scale), Math.round(height / scale), group({ scale: 1 / scale }, shapes));
}
