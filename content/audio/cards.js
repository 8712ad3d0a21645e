// What the picture cards say and how their things sound, and the sound of a saved character.
import { desktopSound, fontEffect, mediaClip, repeated, stampSound, transportSound } from '../builder/recordings.js';
import { INSTRUMENTS, effect, mix, notes, synth } from '../builder/sounds.js';
import { english, mandarin } from '../builder/voice.js';
import { eachCard, named } from '../text/cards.js';

const { accordion, banjo, celesta, piano, trumpet, woodblock } = INSTRUMENTS;
// Further General MIDI programs.
const [TUBULAR_BELLS, ELECTRIC_GUITAR, VIOLIN, HORN, SAXOPHONE, SEASHORE, TELEPHONE] = [14, 27, 40, 60, 65, 122, 124];

// On channel 10 a note chooses a drum: D,, is the snare; D ^D E are the muted, the high and the low conga.
const drums = (abc, seconds) => notes(0, `%%MIDI channel 10\n${abc}`, seconds);
const sirenTone = (hertz) => synth(`0.46 triangle ${hertz} fade q 0.02 0.46 0.03`);

// A partial of a struck bell: it starts at once and dies away, by about 100 dB over its length.
const partial = (hertz, seconds) => synth(`${seconds} sine ${hertz} fade l 0.003 ${seconds} ${seconds - 0.003}`);
// A bicycle bell's dome, as [hertz, seconds, volume]: inharmonic partials, the higher dying sooner, and a close
// pair at the bottom that beats as the dome wobbles.
// prettier-ignore
const BICYCLE_DOME = [[2350, 2, 1], [2357, 2, 0.7], [3720, 1.4, 0.6], [5290, 0.8, 0.35], [7680, 0.45, 0.2]];
const bellStrike = mix(...BICYCLE_DOME.map(([hertz, seconds, volume]) => [0, partial(hertz, seconds), volume]));
// Ring-ring: each ring is the clapper striking twice, the second time softer, over the dome still sounding.
// prettier-ignore
const BICYCLE_STRIKES = [[0, 1], [0.1, 0.7], [0.55, 1], [0.65, 0.7]];

const OWN = {
  ambulance: mix(...[960, 770, 960, 770, 960, 770].map((hertz, i) => [i * 0.45, sirenTone(hertz)])),
  bicycleBell: mix(...BICYCLE_STRIKES.map(([start, force]) => [start, bellStrike, force])),
  doorbell: notes(TUBULAR_BELLS, 'ec4', 0.55),
  clock: notes(woodblock, 'gcgcgc', 0.5),
  telephone: notes(TELEPHONE, 'C2zC2', 0.6),
  surf: notes(SEASHORE, 'C4', 1),

  piano: notes(piano, '[C,C]C[E,G]G[F,A]A[C,E,G]3', 0.36),
  guitar: notes(ELECTRIC_GUITAR, 'E,G,B,EGEB,G,[E,B,EG]5', 0.22),
  violin: notes(VIOLIN, "e2egac'c'ag2gag4", 0.22),
  trumpet: notes(trumpet, 'GGGc3Gce2ceg5', 0.15),
  saxophone: notes(SAXOPHONE, 'C2_EF2^FG3_B2Gc5', 0.16),
  drum: drums('D,,2D,,D,,D,,2D,,2 D,,D,,D,,D,,D,,2D,,2 D,,2D,,D,,D,,4', 0.12),
  accordion: notes(accordion, '[C,c][EGc][EGe][G,g]2[EGe][G,d][FGB][FGd][CEGc]3', 0.26),
  banjo: notes(banjo, 'GBdgBdgd EGceGceG [G,DGB]5', 0.13),
  handDrum: drums('E2^D^DE2D^D E2^D^DE2D^D E^DE^DE4', 0.14),
  horn: notes(HORN, 'G,C2G,CE2CEG5', 0.2),
};

// The sources that the "call" column can name.
const SOURCES = {
  stamp: stampSound,
  clip: mediaClip,
  sfx: transportSound,
  desktop: desktopSound,
  font: fontEffect,
  own: (name) => named(OWN, name),
};

function callSound(cell) {
  const [call, times = 1] = cell.split('*');
  const [source, ...name] = call.split(':');
  const sound = repeated(named(SOURCES, source)(...name), Number(times));
  return { ...effect(sound, { longest: 4, decibels: -20 }), steps: ['recordings.js'] };
}

export default function (pack) {
  eachCard((card) => {
    pack.sound(`${card.asset('objcn')}.mp3`, mandarin(card.chinese, card.pinyin));
    pack.sound(`${card.asset('objen')}.mp3`, english(card.english));
    if (card.call !== '-') pack.sound(`${card.asset('objcall')}.mp3`, callSound(card.call));
  });
  pack.sound('ef_right.mp3', effect(notes(celesta, "gc'e'g'3", 0.09), { longest: 0.9 }));
}
