// The effects of stacking and shape drop.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const { kalimba, marimba, woodblock } = INSTRUMENTS;

const swoop = synth('0.14 sine 760/340 fade q 0.005 0.14 0.1');

export default function (pack) {
  pack.sound('ef_turn.mp3', effect(notes(woodblock, "egc'", 0.04), { longest: 0.3, decibels: -23 }));
  pack.sound('ef_release.mp3', effect(mix([0, swoop, 0.7], [0.08, notes(marimba, 'G')]), { longest: 0.4 }));
  pack.sound('ef_songshou.mp3', effect(notes(kalimba, 'gc2', 0.07), { longest: 0.45 }));
}
