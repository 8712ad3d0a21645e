// The pictures that many screens share: buttons, page dots, the heads-up display and the result panel.
import { BLUE, CREAM, GREEN, HEIGHT, ORANGE, PINK, PURPLE, RAINBOW, RED, WHITE, WIDTH, YELLOW } from './kit/index.js';
import { banner, circle, ellipse, gradient, group, icon, mascot, panel, path, rect, roundButton } from './kit/index.js';
import { scatter, solid, stroked, title } from './kit/index.js';

const BUTTON_SIZE = 70;
const BUTTONS = {
  btn_exit: [RED, 'power'],
  btn_fallback: [ORANGE, 'home-4'],
  btn_fallback4: [PINK, 'home-4'],
  btn_main: [ORANGE, 'home-4'],
  btn_next: [GREEN, 'arrow-right'],
  btn_prev: [GREEN, 'arrow-left'],
  btn_retry: [BLUE, 'refresh-2'],
  btn_start: [GREEN, 'play'],
  btn_sound_open: [BLUE, 'volume'],
  btn_sound_close: [PURPLE, 'volume-mute'],
};

const COUNTERS = {
  game_gate: 'triangular-flag',
  game_time: 'alarm-clock',
  game_bushu: 'paw-prints',
  game_jilu: 'trophy',
  game_star: 'star',
  game_life: 'red-heart',
  game_money: 'coin',
  game_target: 'bullseye',
};

// A plate for a white number, which the screen writes 26 pixels right of its middle.
export function counter(pack, name, drawing) {
  const plate = rect(24, 7, 149, 46, { rx: 23, fill: BLUE.dark, stroke: WHITE, strokeWidth: 4 });
  pack.picture(name, 176, 60, plate, circle(31, 30, 28, { fill: CREAM, stroke: WHITE, strokeWidth: 3 }), drawing);
}

export function pageDots(pack, prefix, colour) {
  pack.picture(`${prefix}ball.png`, 44, 44, circle(22, 22, 14, { fill: WHITE, stroke: '#9FB2CB', strokeWidth: 3 }));
  pack.picture(`${prefix}ball_selected.png`, 44, 44, circle(22, 22, 18, { ...solid(colour, 6), stroke: WHITE }));
}

// The board behind the time bar and the counters.
export const topBar = (height) => group({ x: 13, y: 8 }, panel(454, height - 12, BLUE, { frame: 3, fill: '#DDF3FF' }));

function headsUpDisplay(pack) {
  pack.picture('game_top.png', WIDTH, 144, topBar(144));
  pack.picture('game_top_small.png', WIDTH, 80, topBar(80));
  // The bar is shown three pixels above the middle of its groove.
  pack.picture(
    'progessbg.png',
    392,
    36,
    rect(2, 2, 388, 26, { rx: 13, fill: BLUE.dark, stroke: WHITE, strokeWidth: 3 }),
  );
  pack.picture(
    'progess.png',
    380,
    18,
    rect(0, 0, 380, 18, { rx: 9, fill: gradient(YELLOW.light, YELLOW.base, ORANGE.base) }),
    rect(8, 3, 364, 4, { rx: 2, fill: WHITE, opacity: 0.55 }),
  );
  for (const [name, thing] of Object.entries(COUNTERS)) counter(pack, `${name}.png`, icon(thing, 31, 30, 40));
}

// Shown at 0.6, with the three buttons across its lower part.
function resultCard(pack, name, colour, words, ...scene) {
  const board = group({ x: 10, y: 36, scale: 1.6 }, panel(362, 226, colour));
  pack.picture(name, 600, 400, board, scene, group({ x: 300, y: 56, scale: 1.4 }, banner(words, 0, 0, colour, 38)));
}

// A balloon on a string that hangs from (0, 0), tilted by `lean` degrees.
const balloon = (colour, lean, length) =>
  group(
    { rotate: lean },
    path(`M0 0q${-lean / 4} ${-length / 2} 0 ${-length}`, stroked(colour.dark, 2.5)),
    path(`M0 ${-length}l-6 7h12z`, solid(colour, 2)),
    ellipse(0, -length - 30, 25, 30, solid(colour, 3)),
    group({ x: -10, y: -length - 44, rotate: -40 }, ellipse(0, 0, 7, 4, { fill: WHITE, opacity: 0.7 })),
  );

function resultPanel(pack) {
  const confetti = scatter(4, 26, [54, 112, 546, 226], (x, y, random, i) =>
    group({ x, y, rotate: random(0, 180) }, rect(-7, -4, 14, 8, { rx: 3, fill: RAINBOW[i % 7].light })),
  );
  const cheering = (x) => mascot(x, 228, 0.78, { mood: 'joyful', arms: [1, 1] });
  // Praise that counts nothing, since most games give no stars and the one that does shows them itself.
  const praise = [
    icon('thumbs-up', 300, 166, 116),
    group({ x: 446, y: 236 }, balloon(BLUE, -26, 44), balloon(PINK, 24, 46), balloon(GREEN, 0, 62)),
  ];

  pack.picture('resultbg.png', WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, { fill: '#10284A', opacity: 0.5 }));
  resultCard(pack, 'resultbg_success.png', ORANGE, '你真棒', confetti, cheering(150), praise);
  resultCard(pack, 'resultbg_finish.png', PINK, '全部通关', confetti, cheering(160), [
    icon('trophy', 300, 170, 116),
    icon('party-popper', 440, 172, 100),
  ]);
  resultCard(pack, 'resultbg_fail.png', BLUE, '再试一次', mascot(180, 228, 0.78, { mood: 'calm' }), [
    title('加油', 370, 168, 76, GREEN),
  ]);
}

export default function (pack) {
  for (const [name, [colour, glyph]] of Object.entries(BUTTONS)) {
    pack.picture(`${name}.png`, BUTTON_SIZE, BUTTON_SIZE, roundButton(BUTTON_SIZE, colour, glyph));
  }
  pageDots(pack, '', ORANGE);
  headsUpDisplay(pack);
  resultPanel(pack);
}
