// The background tracks of music.tsv.
import { music } from '../builder/music.js';
import { INSTRUMENTS } from '../builder/sounds.js';
import { eachRow } from '../builder/tables.js';

function instrument(name) {
  if (!(name in INSTRUMENTS)) throw new Error(`unknown instrument "${name}"`);
  return INSTRUMENTS[name];
}

export default function (pack) {
  eachRow('audio/music.tsv', ({ track, tune, lead, backing, pattern, tempo }) => {
    const arrangement = { lead: instrument(lead), backing: instrument(backing), pattern, tempo: Number(tempo) };
    pack.sound(`bgmusic_${track}.mp3`, music(tune, arrangement));
  });
}
