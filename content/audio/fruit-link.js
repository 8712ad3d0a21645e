// The effects of the fruit link (game 23).
import { INSTRUMENTS, effect, notes } from '../builder/sounds.js';
import { blip } from './common.js';

export default function (pack) {
  pack.sound('ef_selected.mp3', effect(blip(600, 1100, 0.08), { decibels: -23 }));
  pack.sound('ef_unselected.mp3', effect(blip(800, 450, 0.08), { decibels: -23 }));
  pack.sound('ef_ready_go.mp3', effect(notes(INSTRUMENTS.marimba, 'GzGzg4', 0.13), { longest: 1.2 }));
  pack.sound('ef_pass.mp3', effect(notes(INSTRUMENTS.glockenspiel, "cegegc'4", 0.08), { longest: 1.2 }));
}
