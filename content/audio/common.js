// The effects that more than one screen plays.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const { bassoon, celesta, clarinet, glockenspiel, harp, marimba, trumpet, woodblock, xylophone } = INSTRUMENTS;

export const blip = (from, to, seconds) =>
  synth(`${seconds} sine ${from}/${to} fade q 0.004 ${seconds} ${seconds * 0.7}`);

const EFFECTS = {
  ef_btn: effect(mix([0, blip(420, 980, 0.09)], [0.02, notes(marimba, "c'"), 0.6]), { longest: 0.25 }),
  ef_gamebtn: effect(blip(620, 760, 0.07), { decibels: -24 }),
  ef_wrong: effect(notes(marimba, 'E^C2', 0.12), { longest: 0.5 }),
  ef_wrong2: effect(notes(bassoon, 'G,^F,=F,2', 0.14), { longest: 0.8 }),
  ef_clock: effect(notes(woodblock, 'g'), { longest: 0.2, decibels: -24 }),
  ef_win: effect(notes(glockenspiel, "cegc'3", 0.08), { longest: 1 }),
  ef_die: effect(synth('0.55 sine 700/180 tremolo 14 50 fade q 0.01 0.55 0.25')),
  ef_clear: effect(notes(harp, 'GBdgb2', 0.05), { longest: 0.8 }),
  ef_eat: effect(notes(celesta, "be'3", 0.07), { longest: 0.5 }),
  ef_xiaochu: effect(mix([0, blip(300, 1200, 0.12)], [0.06, notes(celesta, "gc'e'g'2", 0.05)]), { longest: 0.8 }),
  ef_bstart: effect(synth('0.2 triangle 260/880 fade q 0.02 0.2 0.1'), { decibels: -23 }),
  ef_pwood: effect(notes(woodblock, 'C'), { longest: 0.25 }),
  ef_djgood: effect(notes(xylophone, "egc'2", 0.07), { longest: 0.6 }),
  ef_djbed: effect(notes(clarinet, 'GEC2', 0.09), { longest: 0.6 }),
  result_success: effect(
    mix([0, notes(trumpet, 'GGGc3Ge6', 0.11)], [0.33, notes(glockenspiel, "c'3gc'e'g'c''3", 0.11), 0.6]),
    { longest: 2.4 },
  ),
  result_fail: effect(notes(clarinet, 'GFED2G3', 0.2), { longest: 2 }),
};

export default function (pack) {
  for (const [name, sound] of Object.entries(EFFECTS)) pack.sound(`${name}.mp3`, sound);
}
