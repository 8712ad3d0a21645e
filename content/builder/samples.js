// Sound as numbers: mono Float32Arrays at 44.1 kHz.
import { readFile, writeFile } from 'node:fs/promises';
import { inTemporaryFolder, run } from './tools.js';

export const RATE = 44100;
export const RAW = ['-t', 'f32', '-r', RATE, '-c', 1];
const HIGHEST_PEAK = 0.8; // leaves room for the overshoot of MP3

export const count = (seconds) => Math.round(seconds * RATE);
export const silence = (seconds) => new Float32Array(count(seconds));
export const fromBytes = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);
const peak = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
const rms = (samples) => Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);

export async function decode(file, ...effects) {
  return fromBytes(await run('sox', ['-R', '-V1', file, ...RAW, '-', ...effects]));
}

export function encode(samples) {
  if (peak(samples) === 0) throw new Error('the sound is silent');
  const pcm = Int16Array.from(samples, (sample) => Math.round(sample * 32767));
  return inTemporaryFolder(async (folder) => {
    await writeFile(`${folder}/in.raw`, pcm);
    const format = ['-r', '-s', 44.1, '-m', 'm', '-b', 64, '--resample', 44.1];
    // Into a file, so that lame can go back and note the exact length in the header.
    await run('lame', ['--quiet', ...format, `${folder}/in.raw`, `${folder}/out.mp3`]);
    return readFile(`${folder}/out.mp3`);
  });
}

// Adds up [first sample, samples] pairs.
export function overlay(parts) {
  const sum = new Float32Array(Math.max(...parts.map(([start, samples]) => start + samples.length)));
  for (const [start, samples] of parts) samples.forEach((sample, i) => (sum[start + i] += sample));
  return sum;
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
  const last = samples.length - 1;
  return samples.map((sample, i) => sample * Math.min(1, i / count(secondsIn), (last - i) / count(secondsOut)));
}

// Brings the sounding part to a mean level in dB, or as near as the peak allows.
export function levelled(samples, decibels) {
  const WINDOW = count(0.05);
  const windows = Array.from({ length: Math.ceil(samples.length / WINDOW) }, (_, i) =>
    rms(samples.subarray(i * WINDOW, (i + 1) * WINDOW)),
  );
  const loudest = Math.max(...windows);
  const level = rms(windows.filter((window) => window >= loudest / 10));
  const gain = Math.min(10 ** (decibels / 20) / level, HIGHEST_PEAK / peak(samples));
  return samples.map((sample) => sample * gain);
}
