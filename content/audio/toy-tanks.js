// The toy tanks pop and plop rather than bang.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const { celesta, drum, pizzicato, tuba, xylophone } = INSTRUMENTS;

const puff = (seconds, brightness) =>
  synth(`${seconds} pinknoise lowpass ${brightness} fade q 0.003 ${seconds} ${seconds * 0.9}`);

const EFFECTS = {
  ef_fire2: effect(mix([0, synth('0.14 sine 880/240 fade q 0.003 0.14 0.1')], [0, puff(0.05, 3000), 0.4]), {
    decibels: -23,
  }),
  ef_boon: effect(mix([0, puff(0.22, 1200)], [0, notes(drum, 'C'), 0.7]), { longest: 0.35, decibels: -25 }),
  ef_hurt: effect(
    mix([0, synth('0.25 triangle 520-260 tremolo 24 70 fade q 0.005 0.25 0.1')], [0, notes(pizzicato, 'E')]),
    { longest: 0.45 },
  ),
  ef_die2: effect(mix([0, puff(0.4, 800)], [0.12, notes(tuba, 'G,E,C,3', 0.17)]), { longest: 1.2 }),
  ef_addlife: effect(mix([0, notes(xylophone, "cegc'", 0.07)], [0.28, notes(celesta, "e'g'3", 0.08)]), { longest: 1 }),
};

export default function (pack) {
  for (const [name, sound] of Object.entries(EFFECTS)) pack.sound(`${name}.mp3`, sound);
}
