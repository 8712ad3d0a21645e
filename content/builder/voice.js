// Speech: Mandarin joined from recorded syllables, and synthesised English.
import { existsSync } from 'node:fs';
import { readFile, writeFile } from 'node:fs/promises';
import { SHARE } from './folders.js';
import { parsePinyin, toZhuyin } from './pinyin.js';
import { RATE, decode, faded, join, levelled, silence, trimmed } from './samples.js';
import { readSource } from './tables.js';
import { batched, inTemporaryFolder, memoized, run } from './tools.js';

const VOICE_LEVEL = -19;
const SYLLABLE_GAP = 0.05;
const PUNCTUATION_GAP = 0.3;

// The recordings vary in register, so each tone is given one pitch curve. `suffix` ends the recording's name.
const TONES = {
  1: { suffix: '', curve: '165 165 165 165 163' },
  2: { suffix: '2', curve: '118 114 124 145 170' },
  3: { suffix: '3', curve: '112 98 88 90 104' },
  4: { suffix: '4', curve: '185 176 150 120 98', isBestRaw: true },
  5: { suffix: '1', curve: '125 120 115 110 105', stretch: 0.7, level: -24 },
};

// The recording of the tone itself or, failing that, of another tone of the syllable.
function findRecording(syllable, tone) {
  const file = (each) => `${SHARE}/gcin-voice/ogg/${toZhuyin(syllable)}${TONES[each].suffix}/3.ogg`;
  const found = [tone, 1, 2, 4, 3, 5].find((each) => existsSync(file(each)));
  if (!found) throw new Error(`there is no recording of the syllable "${syllable}"`);
  return { file: file(found), isExact: found === tone };
}

// Writes a script with a line for each item, runs it, and returns the WAV files that its lines made.
function runScript(items, program, args, opening, lineFor) {
  return inTemporaryFolder(async (folder) => {
    const wav = (i) => `${folder}/${i}.wav`;
    const lines = [opening];
    for (const [i, item] of items.entries()) lines.push(await lineFor(item, wav(i)));
    await writeFile(`${folder}/script`, `${lines.join('\n')}\n`);
    await run(program, [...args, `${folder}/script`]);
    return Promise.all(items.map((_, i) => readFile(wav(i))));
  });
}

const orderRetoned = batched((items) => {
  const lineFor = async ([file, curve], wav) => {
    await run('sox', ['-R', '-V1', file, '-r', RATE, '-c', 1, wav, 'gain', '-n', -6, 'pad', 0.05, 0.05]);
    return `@retone: "${wav}", "${curve}"`;
  };
  return runScript(items, 'praat_nogui', ['--no-pref-files', '--run'], readSource('builder/retone.praat'), lineFor);
});

const orderEnglish = batched((items) => {
  const lineFor = ([text], wav) =>
    `(utt.save.wave (utt.synth (Utterance Text ${JSON.stringify(`${text}.`)})) "${wav}" 'riff)`;
  return runScript(items, 'festival', ['--batch'], '(voice_cmu_us_slt_arctic_hts)', lineFor);
});

// Returns the function that gives the syllable's samples.
const orderSyllable = memoized((syllable, tone) => {
  const { curve, isBestRaw, stretch = 1.15, level = VOICE_LEVEL } = TONES[tone];
  const { file, isExact } = findRecording(syllable, tone);
  const source = isExact && isBestRaw ? () => file : orderRetoned(file, curve);
  return memoized(async () => {
    const samples = await decode(await source(), 'gain', -6, 'pad', 0, 0.05, 'tempo', '-s', 1 / stretch);
    return levelled(faded(trimmed(samples), 0.008, 0.04), level);
  });
});

// `pinyin` says how `text` is spoken, tone changes included; it must have a syllable for each character.
export function mandarin(text, pinyin) {
  const words = parsePinyin(pinyin);
  const syllables = words.filter((word) => !word.pause);
  const characters = text.match(/\p{Script=Han}/gu) ?? [];
  if (syllables.length !== characters.length) {
    throw new Error(`${syllables.length} syllables for the ${characters.length} characters of "${text}"`);
  }
  const parts = words.flatMap(({ pause, syllable, tone }) =>
    pause ? () => silence(PUNCTUATION_GAP) : [orderSyllable(syllable, tone), () => silence(SYLLABLE_GAP)],
  );
  const render = async () => join([silence(SYLLABLE_GAP), ...(await Promise.all(parts.map((part) => part())))]);
  return { recipe: pinyin, steps: ['voice.js', 'pinyin.js', 'retone.praat'], render };
}

export function english(text) {
  const wav = orderEnglish(text);
  const render = async () => {
    const samples = trimmed(await decode(await wav(), 'gain', -3), 0.004);
    return join([silence(SYLLABLE_GAP), levelled(faded(samples, 0.005, 0.02), VOICE_LEVEL), silence(SYLLABLE_GAP)]);
  };
  return { recipe: ['english', text], steps: ['voice.js'], render };
}
