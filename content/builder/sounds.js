// Effects. A sound is { recipe, render }: plain data that says what it is, and a function giving its samples.
// Put the pieces together with `mix`, and finish with `effect`:
//
//   pack.sound('ef_pop.mp3', effect(mix([0, synth('0.1 sine 300:900')], [0.1, notes(BELL, "c'e'")])));
import { writeFile } from 'node:fs/promises';
import { SHARE } from './folders.js';
import { RATE, RAW, amplified, count, decode, faded, fromBytes, levelled, overlay, trimmed } from './samples.js';
import { inTemporaryFolder, run } from './tools.js';

export const SOUND_FONT = `${SHARE}/sounds/sf3/MuseScore_General_Lite.sf3`;

// General MIDI programs.
// prettier-ignore
export const INSTRUMENTS = {
  piano: 0, celesta: 8, glockenspiel: 9, musicBox: 10, vibraphone: 11, marimba: 12, xylophone: 13, accordion: 21,
  guitar: 24, bass: 32, pizzicato: 45, harp: 46, timpani: 47, strings: 48, trumpet: 56, tuba: 58, oboe: 68,
  bassoon: 70, clarinet: 71, flute: 73, recorder: 74, panFlute: 75, ocarina: 79, banjo: 105, zither: 107,
  kalimba: 108, steelDrum: 114, woodblock: 115, drum: 116,
};

// Plays a whole ABC text through a sound font.
export function perform(abc, soundFont = SOUND_FONT) {
  return inTemporaryFolder(async (folder) => {
    await writeFile(`${folder}/in.abc`, abc);
    const complaints = String(await run('abc2midi', [`${folder}/in.abc`, '-o', `${folder}/in.mid`]));
    if (/Error|Warning/.test(complaints)) throw new Error(complaints);
    const options = ['-niq', '-r', RATE, '-g', 0.5, '-O', 'float', '-o', 'synth.dynamic-sample-loading=1'];
    await run('fluidsynth', [...options, '-F', `${folder}/out.wav`, soundFont, `${folder}/in.mid`]);
    return decode(`${folder}/out.wav`);
  });
}

// ABC notes without bar lines; a plain note lasts `seconds`.
export function notes(instrument, abc, seconds = 0.1) {
  const header = `X:1\nM:none\nL:1/4\nQ:1/4=${Math.round(60 / seconds)}\nK:C\n%%MIDI program ${instrument}`;
  return { recipe: [header, abc], render: () => perform(`${header}\n${abc}\n`) };
}

// sox draws a falling "from/to" sweep of any wave but a sine as a slow drift with no tone in it; "from-to" is the
// same sweep, drawn right.
const BROKEN_SWEEP = /(square|triangle|sawtooth|trapezium) (\d+)\/(\d+)/;

function refuseBrokenSweep(words) {
  const [, wave, from, to] = words.match(BROKEN_SWEEP) ?? [];
  if (Number(from) > Number(to)) throw new Error(`"${wave} ${from}/${to}" makes no tone: write ${from}-${to}`);
}

// The arguments of sox's "synth", with any further sox effects. A sweep from one frequency to another is written
// "from:to" (in even steps) or "from-to" (in equal ratios).
export function synth(words) {
  refuseBrokenSweep(words);
  const args = ['-R', '-V1', '-r', RATE, '-n', ...RAW, '-', 'synth', ...words.split(' ')];
  return { recipe: words, render: async () => fromBytes(await run('sox', args)) };
}

// Each part is [start in seconds, sound, volume]. The parts are made equally loud before the volume applies.
export function mix(...parts) {
  const render = async ([start, sound, volume = 1]) => [
    count(start),
    amplified(levelled(trimmed(await sound.render(), 0.002), -20), volume),
  ];
  return {
    recipe: parts.map(([start, sound, volume]) => [start, sound.recipe, volume]),
    render: async () => overlay(await Promise.all(parts.map(render))),
  };
}

// Trimmed, cut to `longest` seconds, faded and levelled, so that all effects are about equally loud.
export function effect(sound, { longest = 1.5, decibels = -21 } = {}) {
  const render = async () => {
    const samples = trimmed(await sound.render()).slice(0, count(longest));
    return levelled(faded(samples, 0.002, Math.min(0.3, samples.length / RATE / 4)), decibels);
  };
  return { recipe: [sound.recipe, longest, decibels], render };
}
