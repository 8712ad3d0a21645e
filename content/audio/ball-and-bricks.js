// The effects of ball and bricks (game 21).
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';
import { blip } from './common.js';

export default function (pack) {
  const rumble = synth('0.5 brownnoise lowpass 900 fade t 0.005 0.5 0.45');
  pack.sound('ef_pblock.mp3', effect(notes(INSTRUMENTS.xylophone, 'g'), { longest: 0.25 }));
  pack.sound('ef_pwall.mp3', effect(notes(INSTRUMENTS.steelDrum, 'G'), { longest: 0.2, decibels: -24 }));
  pack.sound('ef_pswall.mp3', effect(blip(330, 290, 0.06), { decibels: -24 }));
  pack.sound('ef_phero.mp3', effect(blip(220, 520, 0.12)));
  pack.sound('ef_pboom.mp3', effect(mix([0, rumble], [0, blip(240, 70, 0.3)])));
  pack.sound('ef_dead.mp3', effect(blip(560, 140, 0.4)));
}
