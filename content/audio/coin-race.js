// The sounds of the coin race. What the other cars take is heard more softly than what the child takes.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const { bassoon, drum, kalimba, vibraphone, woodblock } = INSTRUMENTS;

const motor = (from, to) => synth(`0.5 sawtooth ${from}-${to} lowpass 700 tremolo 26 60 fade q 0.03 0.5 0.25`);

const EFFECTS = {
  // One note for each of 3, 2 and 1, and a higher one for the start.
  ef_daojishi: effect(notes(vibraphone, "cz3cz3cz3[c'e'g']4", 0.25), { longest: 4 }),
  ef_dang_go: effect(mix([0, notes(woodblock, 'G'), 0.5], [0.04, motor(70, 170)]), { decibels: -23 }),
  ef_dang_null: effect(motor(130, 55), { decibels: -23 }),
  ef_stop: effect(synth('0.28 triangle 1250-900 tremolo 38 45 fade q 0.02 0.28 0.15'), { decibels: -26 }),
  ef_contact: effect(mix([0, notes(drum, 'G')], [0, synth('0.16 sine 190/360 fade q 0.003 0.16 0.12')]), {
    longest: 0.3,
    decibels: -23,
  }),
  ef_eatbad: effect(notes(bassoon, 'C^F,2', 0.14), { longest: 0.6 }),
  ef_enemy_eat: effect(notes(kalimba, 'GB2', 0.07), { longest: 0.4, decibels: -27 }),
  ef_enemy_eatbad: effect(notes(kalimba, 'G^C2', 0.1), { longest: 0.5, decibels: -27 }),
};

export default function (pack) {
  for (const [name, sound] of Object.entries(EFFECTS)) pack.sound(`${name}.mp3`, sound);
}
