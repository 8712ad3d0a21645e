// The effects of eat and grow.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const { celesta, harp, steelDrum, tuba } = INSTRUMENTS;

const bloop = (from, to, seconds) => synth(`${seconds} sine ${from}/${to} fade h 0.008 ${seconds} ${seconds / 2}`);

const EFFECTS = {
  ef_eat_enemy: effect(mix([0, bloop(520, 240, 0.08)], [0.08, bloop(330, 900, 0.11)])),
  ef_eat_hero: effect(mix([0, bloop(340, 110, 0.2)], [0.2, notes(tuba, 'G,E,C,2', 0.16), 0.8]), { longest: 1.1 }),
  ef_update: effect(mix([0, notes(harp, "CEGcegc'2", 0.055)], [0.33, notes(celesta, "c'e'g'2", 0.08), 0.7])),
  ef_enough: effect(notes(steelDrum, "cegec'3", 0.1), { longest: 1 }),
};

export default function (pack) {
  for (const [name, sound] of Object.entries(EFFECTS)) pack.sound(`${name}.mp3`, sound);
}
