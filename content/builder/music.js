// Background music: a tune of audio/tunes/, arranged and cut so that it loops without a seam.
import { count, levelled, overlay, silence } from './samples.js';
import { perform } from './sounds.js';
import { readSource } from './tables.js';

// How the chords are played in a bar of 2, 3 or 4 beats: f is the bass, c the chord, g to j its notes.
const PATTERNS = {
  march: { 2: 'fzcz', 3: 'fzczcz', 4: 'fzczfzcz' },
  ripple: { 2: 'ghih', 3: 'ghihih', 4: 'ghihghih' },
  calm: { 2: 'g2i2', 3: 'g2h2i2', 4: 'g2h2i2h2' },
};

// A tune is written out in full bars, without repeat signs, so that its length follows from its bar lines.
export function music(tune, { lead, backing, pattern, tempo, transpose = 0 }) {
  const [, header, body] = readSource(`audio/tunes/${tune}.abc`).match(/^([^]*^K:.*\n)([^]*)/m);
  const beats = Number(header.match(/^M:(\d)\/4/m)[1]);
  const seconds = (body.split('|').length - 1) * beats * (60 / tempo);
  const directions = [
    `program ${lead}`,
    `chordprog ${backing}`,
    `bassprog ${backing}`,
    'chordvol 58',
    'bassvol 66',
    `transpose ${transpose}`,
    `gchord ${PATTERNS[pattern][beats]}`,
  ];
  const abc = header.replace(/^K:/m, `Q:1/4=${tempo}\nK:`) + directions.map((d) => `%%MIDI ${d}\n`).join('') + body;

  const render = async () => {
    // What rings on after the last bar is laid over the first.
    const played = await perform(abc);
    const loop = overlay([
      [0, silence(seconds)],
      [0, played.subarray(0, count(seconds))],
      [0, played.subarray(count(seconds))],
    ]);
    return levelled(loop, -21);
  };
  return { recipe: abc, steps: ['music.js'], render };
}
