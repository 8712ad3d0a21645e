// The poems and the three classics: their texts, and a recording of all that is read aloud.
import { eachRow } from '../builder/tables.js';
import { mandarin } from '../builder/voice.js';

const POEM_ROWS = ['title', 'author', 'content1', 'content2', 'content3', 'content4'];

const CLASSICS = [
  { table: 'three-character-classic', keys: 'game52_szj', titleSuffix: 'title', recordings: 'game52_szj' },
  { table: 'rules-for-pupils', keys: 'game53_dzg', titleSuffix: 'catlog', recordings: 'game53_dzg' },
  { table: 'thousand-characters', keys: 'game54_obj', titleSuffix: 'title', recordings: 'game54_qzw' },
];

function poems(pack) {
  eachRow('text/poems.tsv', ({ row, text, pinyin }, number) => {
    const expected = POEM_ROWS[(number - 1) % POEM_ROWS.length];
    if (row !== expected) throw new Error(`"${row}" in place of the poem's ${expected}`);
    const key = `game51_shi_${Math.ceil(number / POEM_ROWS.length)}_${row}`;
    pack.text(key, text);
    pack.sound(`${key}.mp3`, mandarin(text, pinyin));
  });
}

function classic(pack, { table, keys, titleSuffix, recordings }) {
  eachRow(`text/${table}.tsv`, ({ text, pinyin, explanation }, item) => {
    pack.text(`${keys}_${item}_${titleSuffix}`, text);
    pack.text(`${keys}_${item}_des`, explanation);
    pack.sound(`${recordings}_${item}.mp3`, mandarin(text, pinyin));
  });
}

export default function (pack) {
  poems(pack);
  for (const each of CLASSICS) classic(pack, each);
  pack.text('shiyi', '释义');
}
