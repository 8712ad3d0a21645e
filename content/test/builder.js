import assert from 'node:assert/strict';
import { test } from 'node:test';
import { icon, text } from '../art/kit/index.js';
import { toZhuyin } from '../builder/pinyin.js';
import { RATE, levelled } from '../builder/samples.js';
import { eachRow } from '../builder/tables.js';
import { readLevels, tileMapXml, toLayers } from '../builder/tile-maps.js';
import { synth } from '../builder/sounds.js';
import { english, mandarin } from '../builder/voice.js';

test('pinyin is spelled in zhuyin, the irregular syllables too', () => {
  const cases = {
    zhi: 'ㄓ',
    yi: 'ㄧ',
    you: 'ㄧㄡ',
    yong: 'ㄩㄥ',
    yuan: 'ㄩㄢ',
    wei: 'ㄨㄟ',
    wo: 'ㄨㄛ',
    qun: 'ㄑㄩㄣ',
    lv: 'ㄌㄩ',
    gui: 'ㄍㄨㄟ',
  };
  for (const [pinyin, zhuyin] of Object.entries(cases)) assert.equal(toZhuyin(pinyin), zhuyin);
});

test('a mistake in a source stops the build', () => {
  assert.throws(() => icon('no-such-thing', 0, 0, 10), /unknown icon/);
  assert.throws(() => text('🦖', 0, 0, 10), /no glyph/);
  assert.throws(() => mandarin('小芽', 'xiao3'), /1 syllables for the 2 characters/);
  assert.throws(() => mandarin('小', 'xiaoo3'), /unknown syllable/);
});

test('an error names the line of the table or the map', () => {
  assert.throws(() => eachRow('t.tsv', () => {}, '# note\na\tb\n1\t2\n3\n'), { where: 'content/t.tsv:4' });
  const [level] = readLevels('l.txt', '== 1\n#.\n#?\n');
  assert.throws(() => toLayers(level.rows, ['walls'], { '#': { walls: 1 }, '.': {} }), { where: 'content/l.txt:3' });
});

test('a map keeps its rows from the top and measures objects from the bottom', () => {
  const [level] = readLevels('l.txt', '; a note\n== first\ntarget: 30\n#.\n.#\n');
  const xml = tileMapXml({
    tileSet: { name: 't.png', tileWidth: 10, tileHeight: 10, tiles: [''] },
    layers: toLayers(level.rows, ['walls'], { '#': { walls: 1 }, '.': {} }),
    objects: { money: [{ type: level.properties.target, x: 3, y: 5 }] },
  });
  assert.match(xml, /1,0,\n0,1/);
  assert.match(xml, /type="30" x="3" y="15"/);
});

test('speech is audible and about as long as its words', async () => {
  for (const voice of [mandarin('小芽好', 'xiao3 ya2 hao3'), english('elephant and tiger')]) {
    const samples = await voice.render();
    assert.ok(samples.length > 0.8 * RATE && samples.length < 2.5 * RATE, `${samples.length / RATE} s`);
    assert.ok(samples.some((sample) => sample > 0.2));
  }
});

test('a sound is levelled to its mean loudness, with a loud click limited but never past the ceiling', () => {
  const dB = (value) => 20 * Math.log10(value);
  const rmsOf = (samples) => Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);
  // A second of a 440 Hz tone, with a 1 ms click of full scale after 0.2 s where `click` is set.
  const tone = (amplitude, click) => {
    const samples = Float32Array.from({ length: RATE }, (_, i) => amplitude * Math.sin((2 * Math.PI * 440 * i) / RATE));
    if (click) samples.fill(1, 0.2 * RATE, 0.201 * RATE);
    return samples;
  };
  // [what, sound, how far below -20 dB the tone may end, how far below it must end]
  const cases = [
    ['a steady tone', tone(0.02, false), 0.2, 0],
    ['a tone under a click', tone(0.1, true), 1, 0],
    ['a fainter tone under a click, which would take 11 dB of limiting', tone(0.05, true), 3.3, 2.7],
  ];
  for (const [what, sound, most, least] of cases) {
    const result = levelled(sound, -20);
    const toneLevel = dB(rmsOf(result.subarray(0.5 * RATE)));
    assert.ok(toneLevel > -20 - most && toneLevel <= -20 - least + 0.1, `${what}: ${toneLevel.toFixed(1)} dB`);
    assert.ok(Math.max(...result.map(Math.abs)) <= 0.8 + 1e-6, `${what} goes past the ceiling`);
  }
});

test('a falling sweep is a tone on every wave, and the way of writing it that sox draws wrongly is refused', async () => {
  // Crossings of zero in 0.3 s of a sweep from 600 to 300 Hz: about 2 × 0.3 × 430.
  for (const wave of ['sine', 'triangle', 'sawtooth', 'square']) {
    const samples = await synth(`0.3 ${wave} 600-300`).render();
    let crossings = 0;
    for (let i = 1; i < samples.length; i++) crossings += samples[i - 1] < 0 !== samples[i] < 0;
    assert.ok(crossings > 220 && crossings < 300, `${wave}: ${crossings} crossings`);
  }
  assert.throws(() => synth('0.3 triangle 600/300'), /600-300/);
  assert.doesNotThrow(() => synth('0.3 triangle 300/600'));
});
