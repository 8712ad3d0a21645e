// Recorded sounds from the data-only packages. Like those of sounds.js, each can go into `mix` and `effect`.
import { existsSync } from 'node:fs';
import { readFile, writeFile } from 'node:fs/promises';
import { inUnpacked } from './folders.js';
import { decode, join, silence, trimmed } from './samples.js';
import { perform } from './sounds.js';
import { inTemporaryFolder } from './tools.js';

function recording(packageName, path, read = decode, ...details) {
  const file = inUnpacked(packageName, path);
  if (!existsSync(file)) throw new Error(`the package ${packageName} has no ${path}`);
  return { recipe: [packageName, path, ...details], render: () => read(file) };
}

export const stampSound = (path) => recording('tuxpaint-stamps-default', `tuxpaint/stamps/${path}.ogg`);
export const mediaClip = (path) => recording('scratch', `scratch/Media/Sounds/${path}`);
export const desktopSound = (name) => recording('sound-theme-freedesktop', `sounds/freedesktop/stereo/${name}.oga`);

// The archive starts with a table of little-endian (offset, size), whose offsets have a flag in the top bit.
// An entry is a length byte, that much credit, and a WAV file.
function archiveEntry(archive, index) {
  const ROW_BYTES = 8;
  const offsetOf = (row) => archive.readUInt32LE(row * ROW_BYTES) & 0x7fffffff;
  if (!(index >= 0 && index < offsetOf(0) / ROW_BYTES)) throw new Error(`the archive has no entry ${index}`);
  const start = offsetOf(index) + 1 + archive[offsetOf(index)];
  return archive.subarray(start, start + archive.readUInt32LE(index * ROW_BYTES + 4));
}

export function transportSound(index) {
  const read = (file) =>
    inTemporaryFolder(async (folder) => {
      await writeFile(`${folder}/entry.wav`, archiveEntry(await readFile(file), Number(index)));
      return decode(`${folder}/entry.wav`);
    });
  return recording('openttd-opensfx', 'games/openttd/baseset/opensfx/opensfx.cat', read, index);
}

// A sound effect of the GS sound font, held for four seconds.
export function fontEffect(bank, program) {
  const abc = `X:1\nM:none\nL:1/4\nQ:1/4=60\nK:C\n%%MIDI control 0 ${bank}\n%%MIDI program ${program}\nC4\n`;
  return recording('fluid-soundfont-gs', 'sounds/sf2/FluidR3_GS.sf2', (file) => perform(abc, file), abc);
}

// The sound several times over, with a breath between.
export function repeated(sound, times) {
  const render = async () => {
    const once = join([trimmed(await sound.render()), silence(0.22)]);
    return join(Array(times).fill(once));
  };
  return { recipe: [sound.recipe, times], render };
}
