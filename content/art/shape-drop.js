// Shape drop (game 24): sandcastles and piers that stand in the sea.
import * as kit from './kit/index.js';
import { BALL, BOX, RAMP, WEDGE, block, countdown } from './toy-blocks.js';

const { BLUE, CREAM, GREEN, LOCKED, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WIDTH, WOOD, YELLOW } = kit;
const { circle, glyph, gradient, group, icon, path, rect, stroked, times } = kit;

// The GID, outline, width and height are as in src/puzzles/shape_drop/game24_hero.cpp.
export const SHAPES = {
  bar: { gid: 2, form: [BOX, 50, 100, GREEN] },
  beam: { gid: 3, form: [BOX, 50, 150, PURPLE] },
  block: { gid: 4, form: [BOX, 100, 100, ORANGE] },
  cube: { gid: 5, form: [BOX, 50, 50, RED] },
  hill: { gid: 6, form: [RAMP, 200, 100, TEAL] },
  ramp: { gid: 7, form: [RAMP, 100, 50, PINK] },
  sail: { gid: 8, form: [WEDGE, 100, 100, YELLOW] },
  wedge: { gid: 9, form: [WEDGE, 50, 50, BLUE] },
  ball: { gid: 10, form: [BALL, 50, 50, PINK] },
  slab: { gid: 11, form: [BOX, 100, 200, BLUE] },
};

// A shape with its middle at (x, y).
function centred(name, x, y, scale, options) {
  const { form } = SHAPES[name];
  return group({ x, y, scale, ...options }, group({ x: -form[1] / 2, y: -form[2] / 2 }, block(...form)));
}

const SAND = { light: '#FFEDB8', base: '#F4CF85', dark: '#C99A4B' };
const tile = (colour) => rect(0.75, 0.75, 38.5, 38.5, { rx: 3, ...kit.solid(colour, 1.5) });
const joints = (d, colour) => path(d, stroked(colour.dark, 1.5, { opacity: 0.5 }));
const sand = [tile(SAND), joints('M1 20h38M20 1v19M10 20v19M30 20v19', SAND)];
const rock = [tile(LOCKED), joints('M1 26l12-4 8 6 18-8M13 22l3-21M21 28v11', LOCKED)];

export const BASE_TILES = {
  sand,
  starfish: [sand, group({ x: 20, y: 21, rotate: 14 }, kit.star(0, 0, 11, kit.solid(RED, 1.5)))],
  rock,
  moss: [rock, path('M1 1h38v8q-5 7-9.5 0t-9.5 0q-5 7-9.5 0t-9.5 0z', kit.solid(GREEN, 1.5))],
  wood: [tile(WOOD), joints('M1 14h38M1 27h38', WOOD), [7, 33].map((x) => circle(x, 7.5, 1.6, { fill: WOOD.dark }))],
};
export const shapeTile = (name) => centred(name, 20, 20, 36 / Math.max(...SHAPES[name].form.slice(1, 3)));

// White and red, like a rope of floats.
export const line = (width, y) => [
  rect(0, y - 4, width, 8, { fill: WHITE }),
  path(`M5 ${y}H${width}`, stroked(RED.base, 5, { strokeDasharray: '14 16' })),
];

function seaside() {
  const HORIZON = 700;
  const ripple = (x, y) => path(`M${x} ${y}q8-7 16 0t16 0`, stroked(WHITE, 2.5, { opacity: 0.6 }));
  const gull = (x, y) => path(`M${x} ${y}q7-8 12 0q5-8 12 0`, stroked(WHITE, 2.5));
  return [
    kit.wash([...kit.DAY_SKY, '#FFF6D2'], WIDTH, HORIZON),
    [kit.cloud(430, 300, 0.9, 0.8), kit.cloud(150, 340, 0.6, 0.5), kit.cloud(10, 470, 0.9, 0.6)],
    [gull(270, 290), gull(304, 312)],
    group({ opacity: 0.6 }, icon('desert-island', 30, HORIZON - 26, 76)),
    rect(0, HORIZON, WIDTH, kit.HEIGHT - HORIZON, { fill: gradient('#8BE6F0', '#2BA8E4') }),
    kit.scatter(2, 14, [0, HORIZON + 16, 450, 790], ripple),
    icon('sailboat', 456, HORIZON - 8, 40, { opacity: 0.8 }),
  ];
}

// The places lie 20 pixels above the strip's middle, and the queue moves to the right.
function previewStrip(pack) {
  const arrow = (i) => path(`M${93 + i * 96} 38l7 8-7 8`, stroked(TEAL.dark, 4));
  const board = rect(2, 4, WIDTH - 4, 84, { rx: 22, fill: TEAL.light, stroke: WHITE, strokeWidth: 4 });
  pack.picture('game24_game_prepbg.png', WIDTH, 132, board, times(4, arrow));

  const plate = (opacity) => rect(1, 1, 74, 70, { rx: 16, fill: CREAM, opacity });
  pack.picture('game24_game_prep_empty.png', 76, 72, plate(0.4));
  for (const [name, { gid, form }] of Object.entries(SHAPES)) {
    const scale = Math.min(0.46, 62 / Math.max(form[1], form[2]));
    pack.picture(`game24_game_prep_${gid}.png`, 76, 72, plate(1), centred(name, 38, 36, scale));
  }
}

// It spins, so it has no lip or gloss.
function turnButton(x, y, radius) {
  const tip = path('M38-12l-28-4 20-24z', { fill: WHITE, stroke: WHITE, strokeWidth: 5 });
  const arrow = (rotate) => group({ rotate }, path('M-36-10A38 38 0 0 1 22-30', stroked(WHITE, 13)), tip);
  return group(
    { x, y, scale: radius / 75 },
    [circle(0, 0, 74, { fill: WHITE }), circle(0, 0, 63, kit.solid(ORANGE, 5))],
    [0, 180].map(arrow),
  );
}

const hand = (x, y, size) => icon('backhand-index-pointing-up', x, y, size);
const dotted = (d) => path(d, stroked(ORANGE.base, 8, { strokeDasharray: '0 18' }));

// Both are shown at 0.4.
function hints(pack) {
  const card = (width, height) => group({ scale: 2 }, kit.panel(width / 2, height / 2, TEAL, { frame: 2, radius: 20 }));
  pack.picture('game24_msg_info_1.png', 700, 330, card(700, 330), [
    kit.text('拖过来，别碰到红线', 350, 66, 58),
    [group({ x: 44 }, group({ scale: 2 }, line(200, 70))), times(4, (i) => group({ x: 70 + i * 40, y: 252 }, sand))],
    [centred('cube', 150, 218, 1.35, { opacity: 0.5 }), dotted('M520 180Q380 170 250 216')],
    [
      glyph('arrow-left', 226, 222, 64, ORANGE.base, { rotate: -16 }),
      centred('cube', 580, 170, 1.35),
      hand(606, 236, 96),
    ],
  ]);
  pack.picture('game24_msg_info_2.png', 460, 210, card(460, 210), [
    kit.text('点一点，转一转', 230, 48, 50),
    [turnButton(80, 122, 38), hand(114, 148, 72)],
    [centred('bar', 226, 128, 0.85), glyph('arrow-right', 284, 128, 50, ORANGE.base)],
    centred('bar', 366, 128, 0.85, { rotate: 90 }),
  ]);
}

export default function (pack) {
  pack.picture('game24_gamebg.png', WIDTH, kit.HEIGHT, seaside());
  for (const [name, { gid, form }] of Object.entries(SHAPES)) {
    const [, width, height] = form;
    pack.picture(`game24_shape_${gid}.png`, width, height, centred(name, width / 2, height / 2, 0.99));
  }
  previewStrip(pack);
  pack.picture('game24_game_bth_turn.png', 150, 150, turnButton(75, 75, 75));
  pack.picture('game24_game_target.png', WIDTH, 8, line(WIDTH, 4));
  hints(pack);
  countdown(pack, 'game24_djsanim_');
}
