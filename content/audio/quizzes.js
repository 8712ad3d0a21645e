// The effects of the idiom quiz and the question quiz.
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';

const { celesta, glockenspiel, marimba, panFlute, woodblock, zither } = INSTRUMENTS;

const burst = synth('0.12 pinknoise fade l 0.001 0.12 0.11');
const thump = synth('0.1 sine 520/140 fade q 0.002 0.1 0.08');

// The idiom quiz keeps to the five notes of its music.
const EFFECTS = {
  game55_ticking_clock: effect(notes(woodblock, 'gc', 0.2), { longest: 0.45, decibels: -24 }),
  game55_round_right: effect(mix([0, notes(zither, "cdegac'3", 0.07)], [0.35, notes(celesta, "c''4"), 0.5])),
  game55_round_wrong: effect(notes(marimba, 'AGE3', 0.16), { longest: 0.9 }),
  game55_money: effect(notes(glockenspiel, "e'a'3", 0.07), { longest: 0.6, decibels: -23 }),
  game55_game_success: effect(
    mix([0, notes(panFlute, "GAcde2g2c'6", 0.11)], [0.88, notes(zither, "cegac'e'4", 0.07), 0.7]),
    { longest: 2.2 },
  ),
  game55_game_fail: effect(notes(panFlute, 'edcA2G3', 0.2), { longest: 2 }),
  game56_boon: effect(mix([0, burst], [0, thump], [0.08, notes(celesta, "g'c''2", 0.06), 0.4]), { longest: 0.6 }),
};

export default function (pack) {
  for (const [name, sound] of Object.entries(EFFECTS)) pack.sound(`${name}.mp3`, sound);
}
