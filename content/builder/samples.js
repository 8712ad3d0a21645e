// Sound as numbers: mono Float32Arrays at 44.1 kHz.
import { readFile, writeFile } from 'node:fs/promises';
import { inTemporaryFolder, run } from './tools.js';

export const RATE = 44100;
export const RAW = ['-t', 'f32', '-r', RATE, '-c', 1];
const HIGHEST_PEAK = 0.8; // leaves room for the overshoot of MP3

export const count = (seconds) => Math.round(seconds * RATE);
export const silence = (seconds) => new Float32Array(count(seconds));
export const fromBytes = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);

// These run over a hundred million samples a build, where plain loops are ten times as fast as callbacks.
function peak(samples) {
  let most = 0;
  for (let i = 0; i < samples.length; i++) most = Math.max(most, Math.abs(samples[i]));
  return most;
}

function rms(samples) {
  let sum = 0;
  for (let i = 0; i < samples.length; i++) sum += samples[i] * samples[i];
  return Math.sqrt(sum / samples.length);
}

export function amplified(samples, gain) {
  const result = new Float32Array(samples.length);
  for (let i = 0; i < samples.length; i++) result[i] = samples[i] * gain;
  return result;
}

// Adds up [first sample, samples] pairs.
export function overlay(parts) {
  const sum = new Float32Array(Math.max(...parts.map(([start, samples]) => start + samples.length)));
  for (const [start, samples] of parts) {
    for (let i = 0; i < samples.length; i++) sum[start + i] += samples[i];
  }
  return sum;
}

// `source` is a file's name, or the bytes of a WAV file.
export async function decode(source, ...effects) {
  const [input, bytes] = typeof source === 'string' ? [[source]] : [['-t', 'wav', '-'], source];
  return fromBytes(await run('sox', ['-R', '-V1', ...input, ...RAW, '-', ...effects], bytes));
}

export function encode(samples) {
  if (peak(samples) === 0) throw new Error('the sound is silent');
  const pcm = new Int16Array(amplified(samples, 32767));
  return inTemporaryFolder(async (folder) => {
    await writeFile(`${folder}/in.raw`, pcm);
    const format = ['-r', '-s', 44.1, '-m', 'm', '-b', 64, '--resample', 44.1];
    // Into a file, so that lame can go back and note the exact length in the header.
    await run('lame', ['--quiet', ...format, `${folder}/in.raw`, `${folder}/out.mp3`]);
    return readFile(`${folder}/out.mp3`);
  });
}

export function join(parts) {
  let end = 0;
  return overlay(parts.map((samples) => [(end += samples.length) - samples.length, samples]));
}

// Without the near-silence at both ends.
export function trimmed(samples, floor = 0.01) {
  const threshold = peak(samples) * floor;
  const isAudible = (sample) => Math.abs(sample) > threshold;
  return samples.slice(samples.findIndex(isAudible), samples.findLastIndex(isAudible) + 1);
}

export function faded(samples, secondsIn, secondsOut) {
  const result = samples.slice();
  const [rise, fall] = [secondsIn, secondsOut].map((seconds) => Math.min(count(seconds), samples.length));
  for (let i = 0; i < rise; i++) result[i] *= i / rise;
  for (let i = 0; i < fall; i++) result[result.length - 1 - i] *= i / fall;
  return result;
}

// Turns down the peaks above `ceiling` and nothing else. The gain falls and recovers over some tens of milliseconds on
// either side of a peak, so that a click is made smaller without a crackle.
export function limited(samples, ceiling) {
  const step = 1 / count(0.04);
  const gain = new Float32Array(samples.length);
  for (let i = 0; i < samples.length; i++) gain[i] = Math.min(1, ceiling / Math.abs(samples[i]));
  for (let i = 1; i < gain.length; i++) gain[i] = Math.min(gain[i], gain[i - 1] + step);
  for (let i = gain.length - 2; i >= 0; i--) gain[i] = Math.min(gain[i], gain[i + 1] + step);
  const result = new Float32Array(samples.length);
  for (let i = 0; i < samples.length; i++) result[i] = samples[i] * gain[i];
  return result;
}

// Brings the sounding part to a mean level in dB. A sound whose peaks stand far above it, like a knock or a
// snap, has them limited by up to MOST_LIMITING, so that it is not left much quieter than the rest.
const MOST_LIMITING = 2.5;

export function levelled(samples, decibels) {
  const WINDOW = count(0.05);
  const windows = Array.from({ length: Math.ceil(samples.length / WINDOW) }, (_, i) =>
    rms(samples.subarray(i * WINDOW, (i + 1) * WINDOW)),
  );
  const loudest = Math.max(...windows);
  const level = rms(windows.filter((window) => window >= loudest / 10));
  const gain = Math.min(10 ** (decibels / 20) / level, (MOST_LIMITING * HIGHEST_PEAK) / peak(samples));
  const louder = amplified(samples, gain);
  return gain * peak(samples) > HIGHEST_PEAK ? limited(louder, HIGHEST_PEAK) : louder;
}
