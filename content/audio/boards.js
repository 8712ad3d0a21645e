// The effects of the board puzzles.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const lightSwitch = mix([0, notes(INSTRUMENTS.woodblock, "c'"), 0.7], [0.03, notes(INSTRUMENTS.celesta, "g'2")]);
const engine = synth('0.35 triangle 150/290 tremolo 28 70 fade q 0.03 0.35 0.15');

export default function (pack) {
  pack.sound('game31_click.mp3', effect(lightSwitch, { longest: 0.4 }));
  pack.sound('game34_move.mp3', effect(engine, { decibels: -24 }));
}
