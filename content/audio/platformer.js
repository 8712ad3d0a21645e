// The platformer's own effects.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const crumble = synth('0.3 brownnoise tremolo 24 80 fade q 0.003 0.3 0.25');

export default function (pack) {
  pack.sound('ef_jump.mp3', effect(synth('0.26 sine 240/760 tremolo 28 35 fade q 0.005 0.26 0.12'), { decibels: -23 }));
  pack.sound('ef_fire.mp3', effect(synth('0.16 triangle 1100-320 fade q 0.003 0.16 0.1'), { decibels: -23 }));
  pack.sound(
    'ef_buttledie.mp3',
    effect(synth('0.14 pinknoise lowpass 1800 fade q 0.005 0.14 0.12'), { decibels: -26 }),
  );
  pack.sound('ef_walldie.mp3', effect(mix([0, notes(INSTRUMENTS.woodblock, 'G,EC', 0.06)], [0, crumble, 0.7])));
}
