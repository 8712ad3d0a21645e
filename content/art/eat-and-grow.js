// Eat and grow: the sea, its fish, the items and the top bar that shows what can be eaten.
import { topBar } from './common.js';
import * as kit from './kit/index.js';

const { BLUE, GREEN, INK, LOCKED, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW } = kit;
const { circle, ellipse, gradient, group, icon, path, polygon, rect, solid, stroked, times } = kit;

const SEA = { width: 800, height: 1280 };
const SHARK_GREY = { light: '#B4C4D9', base: '#7186A6', dark: '#3E5170' };
const PUPIL = '#2B2440';

// ---- Parts of a fish. The fish face left; `beat` goes round from 0 to 1 as they swim. ----

const sway = (beat) => Math.sin(2 * Math.PI * beat + 0.6);
const finStyle = (colour, width) => ({ fill: colour.base, stroke: colour.dark, strokeWidth: width });

function tail(x, y, size, style, beat) {
  const outline = `M${-size * 0.3} 0L${size} ${-size * 0.8}Q${size * 0.6} 0 ${size} ${size * 0.8}z`;
  return group({ x, y, rotate: 11 * sway(beat), scale: [0.88 + 0.12 * sway(beat + 0.25), 1] }, path(outline, style));
}

function flipper(x, y, size, style, beat) {
  const outline = `M0 0Q${size} ${-size * 0.55} ${size} 0T0 0z`;
  return group({ x, y, rotate: 25 - 20 * sway(beat) }, path(outline, style));
}

function eye(x, y, radius, rim) {
  return [
    circle(x, y, radius, { fill: WHITE, stroke: rim, strokeWidth: radius * 0.2 }),
    circle(x - radius * 0.2, y, radius * 0.58, { fill: PUPIL }),
    circle(x - radius * 0.38, y - radius * 0.25, radius * 0.2, { fill: WHITE }),
  ];
}

// A body with markings that stay inside its outline.
function body(outline, colour, width, ...markings) {
  return [
    path(outline, { fill: gradient(colour.light, colour.base) }),
    kit.clipped(path(outline, {}), markings),
    path(outline, stroked(colour.dark, width)),
  ];
}

const belly = (x, y, rx, ry) => ellipse(x, y, rx, ry, { fill: WHITE, opacity: 0.7 });
const teeth = (x, y, count, size) =>
  times(count, (i) => path(`M${x + i * size} ${y}h${size}l${-size / 2} ${size * 0.9}z`, { fill: WHITE }));

// ---- The fish ----

function clownfish(beat, isDizzy = false) {
  const fin = finStyle(ORANGE, 5);
  const band = (x) => path(`M${x} 10q16 48 0 96`, stroked(WHITE, 14));
  const mouth = ellipse(19, 72, 7, 5 + 2.5 * sway(beat), { fill: RED.dark });
  return [
    tail(113, 62, 31, fin, beat),
    [path('M56 30q22-18 46 12z', fin), path('M62 92q16 20 32-4z', fin)],
    path('M46 28v-12', stroked(GREEN.dark, 5)),
    path('M46 18q-4-15-20-11q4 14 20 11q4-17 22-13q-4 16-22 13z', solid(GREEN, 4)),
    body('M8 62C8 14 92 14 118 62C92 110 8 110 8 62z', ORANGE, 5, band(56), band(92)),
    flipper(62, 70, 24, { ...fin, fill: YELLOW.base }, beat),
    isDizzy ? path('M26 44l16 16m0-16l-16 16', stroked(INK, 6)) : eye(35, 52, 13, ORANGE.dark),
    [mouth, ellipse(42, 76, 8, 5, { fill: PINK.base, opacity: 0.7 })],
  ];
}

function fry(beat) {
  return [
    tail(27, 10, 9, finStyle(YELLOW, 1.4), beat),
    body('M1.5 10C4-1 22-1 29 10C22 21 4 21 1.5 10z', YELLOW, 1.5, belly(14, 19, 13, 5)),
    eye(9, 8.5, 3.3, YELLOW.dark),
    flipper(15, 11, 6, { fill: ORANGE.base }, beat),
  ];
}

function angelfish(beat) {
  const fin = finStyle(PURPLE, 1.8);
  const stripe = (x) => path(`M${x} 0q6 20 0 40`, stroked(WHITE, 3.5, { opacity: 0.8 }));
  return [
    tail(40, 20, 10.5, fin, beat),
    [path('M17 7Q32-4 39 14z', fin), path('M17 33Q32 44 39 26z', fin)],
    body('M1.5 20C6-2 34-2 42 20C34 42 6 42 1.5 20z', PINK, 2, stripe(21), stripe(30)),
    [eye(12, 16, 4.8, PINK.dark), path('M4 24q4 3 8 1', stroked(PINK.dark, 1.8))],
    flipper(21, 23, 10, fin, beat),
  ];
}

function puffer(beat) {
  const fin = finStyle(YELLOW, 3);
  const spot = (x, y) => circle(x, y, 3.5, { fill: GREEN.dark, opacity: 0.45 });
  return [
    tail(70, 42, 16, fin, beat),
    kit.star(41, 42, 38.5 + sway(beat), solid(GREEN, 2.5), { points: 14, inner: 0.76 }),
    body('M9 42a32 32 0 0 1 64 0a32 32 0 0 1-64 0z', GREEN, 3, belly(38, 70, 34, 21)),
    [spot(46, 21), spot(57, 30), spot(46, 34), spot(64, 41)],
    [eye(26, 34, 9, GREEN.dark), ellipse(13, 49, 5, 6, { fill: RED.dark, stroke: PINK.light, strokeWidth: 3 })],
    flipper(44, 48, 17, fin, beat),
  ];
}

function snapper(beat) {
  const fin = finStyle(YELLOW, 2.5);
  const scale = (i) => path(`M${50 + (i >> 1) * 12} ${16 + (i % 2) * 12}q7 5 0 10`, stroked(RED.dark, 1.6));
  return [
    tail(92, 31, 22, fin, beat),
    [path('M34 12l8-10 7 6 9-6 6 7 10-4 8 17z', fin), path('M52 50q16 16 26-6z', fin)],
    body('M2 32C14 0 70 2 96 31C70 60 14 62 2 32z', RED, 2.5, belly(44, 57, 44, 15), times(6, scale)),
    [path('M3 35h24q-8 13-20 6z', { fill: '#7A1F2E' }), teeth(5, 35, 4, 5)],
    [eye(25, 23, 6.5, RED.dark), flipper(42, 37, 19, fin, beat)],
  ];
}

function swordfish(beat) {
  const fin = finStyle(PINK, 2.2);
  const stripe = (i) => path(`M${66 + i * 11} 12q4 8 0 16`, stroked(PURPLE.dark, 2.5, { opacity: 0.45 }));
  return [
    tail(121, 30, 21, fin, beat),
    [path('M46 16Q52-6 72 4Q84 8 102 22z', fin), path('M84 42l16 9 2-14z', fin)],
    polygon([2, 29, 32, 24, 32, 33], solid(YELLOW, 2)),
    body('M22 30C40 4 92 10 124 30C92 50 40 54 22 30z', PURPLE, 2.4, belly(66, 49, 50, 13), times(4, stripe)),
    [eye(42, 26, 5.5, PURPLE.dark), path('M26 34q10 5 18 2', stroked(PURPLE.dark, 2))],
    flipper(56, 35, 21, fin, beat),
  ];
}

function shark(beat) {
  const fin = finStyle(SHARK_GREY, 3);
  const gills = times(3, (i) => path(`M${68 + i * 8} 40q5 9 0 18`, stroked(SHARK_GREY.dark, 2.5)));
  return [
    tail(152, 50, 31, fin, beat),
    path('M66 26Q80 4 102 3Q96 16 110 32z', fin),
    body('M3 46C26 8 112 14 156 50C118 86 24 96 3 46z', SHARK_GREY, 3, belly(66, 84, 84, 28), gills),
    [path('M12 56h45q-4 17-20 16t-25-16z', { fill: '#8E2537' }), teeth(14, 56, 6, 7)],
    [eye(40, 40, 7.5, SHARK_GREY.dark), path('M29 34l21-6', stroked(SHARK_GREY.dark, 4))],
    flipper(82, 62, 30, fin, beat),
  ];
}

// `onBar` is where the top bar shows a fish, in percent of the width, and how large.
const ENEMIES = [
  { draw: fry, size: [38, 20], frames: 4, points: 1, onBar: [11, 0.95] },
  { draw: angelfish, size: [52, 40], frames: 4, points: 3, onBar: [24, 0.9] },
  { draw: puffer, size: [88, 84], frames: 4, points: 5, onBar: [42, 0.62] },
  { draw: snapper, size: [116, 60], frames: 4, points: 10, onBar: [61, 0.72] },
  { draw: swordfish, size: [144, 54], frames: 4, points: 20, onBar: [83, 0.72] },
  { draw: shark, size: [186, 92], frames: 3 },
];

function fishbone() {
  const ribs = 'M40 40H118M60 16q10 24 0 48M80 20q9 20 0 40M98 26q7 14 0 28';
  const ends = 'M46 14Q8 20 6 40Q8 60 46 66zM114 40l24-20v40z';
  const edge = { fill: WHITE, stroke: BLUE.dark, strokeWidth: 4 };
  return [path(ribs, stroked(BLUE.dark, 12)), path(ends, edge), path(ribs, stroked(WHITE, 7)), eye(28, 35, 6, WHITE)];
}

function fish(pack) {
  const facingRight = (shapes) => group({ x: 150, flip: true }, shapes);
  times(4, (i) => pack.picture(`game4_hero_${i + 1}.png`, 150, 113, facingRight(clownfish(i / 4))));
  const stars = [24, 78, 126].map((x, i) => kit.star(x, 16 + (i % 2) * -3, 12, solid(YELLOW, 3)));
  pack.picture('game4_hero_die.png', 150, 113, facingRight(clownfish(0, true)), stars);

  ENEMIES.forEach(({ draw, size, frames, points }, index) => {
    times(frames, (i) => pack.picture(`game4_enemy${index + 1}_${i + 1}.png`, ...size, draw(i / frames)));
    if (points) pack.picture(`game4_point_${points}.png`, 130, 72, kit.title(`+${points}`, 65, 34, 56, ORANGE));
  });
  pack.picture('game4_enemy_die.png', 144, 80, fishbone());
}

// ---- The display ----

// The fish that are still too large are pale, and carry a lock.
function menuBar(level) {
  const dish = ({ draw, size: [width, height], onBar: [share, scale] }, index) => {
    const drawing = group({ x: (-width * scale) / 2, y: (-height * scale) / 2, scale }, draw(0));
    const isEdible = index < level;
    const badge = [
      circle(0, 0, 11, { fill: isEdible ? GREEN.base : LOCKED.dark, stroke: WHITE, strokeWidth: 2 }),
      kit.glyph(isEdible ? 'check' : 'lock', 0, 0, 15),
    ];
    return group({ x: share * 4.8, y: 104 }, group({ opacity: isEdible ? 1 : 0.4 }, drawing), group({ y: 22 }, badge));
  };
  return [topBar(166), ENEMIES.slice(0, 5).map(dish)];
}

function item(colour, thing) {
  const glow = kit.radial([WHITE, 0.95], [colour.light, 0.9]);
  return [
    circle(60, 60, 54, { fill: glow, stroke: WHITE, strokeWidth: 7 }),
    icon(thing, 60, 60, 76),
    path('M22 46a42 42 0 0 1 22-24', stroked(WHITE, 7)),
  ];
}

// ---- The sea ----

function seabed() {
  const ground = { width: SEA.width, bottom: SEA.height };
  const rock = (x, y, size) => ellipse(x, y, size, size * 0.62, solid(LOCKED, 2));
  const starfish = (x, y, colour) => kit.star(x, y, 15, solid(colour, 3));
  const farWeed = { base: '#3C9AD4' };
  return [
    [90, 250, 470, 610, 730].map((x, i) => kit.seaweed(x, 1150, 120 + (i % 3) * 45, farWeed)),
    kit.hill(1120, ['#3C9AD4', '#2F86C6'], { ...ground, seed: 2, swell: 28 }),
    [kit.seaweed(24, 1210, 230, TEAL), kit.seaweed(70, 1210, 130), kit.seaweed(420, 1210, 110, TEAL)],
    [kit.seaweed(772, 1210, 250), kit.seaweed(728, 1210, 140, TEAL)],
    kit.hill(1196, ['#FFE9AE', '#F0C878'], { ...ground, seed: 5, swell: 14 }),
    kit.scatter(6, 50, [0, 1220, 800, 1280], (x, y) => circle(x, y, 2, { fill: '#D9AE5C' })),
    [rock(130, 1214, 34), rock(168, 1228, 18), rock(660, 1220, 28)],
    [icon('coral', 270, 1184, 104), icon('coral', 590, 1194, 76, { flip: true })],
    [icon('anchor', 490, 1196, 78, { rotate: 18 }), icon('spiral-shell', 370, 1248, 38)],
    [starfish(74, 1252, PINK), starfish(724, 1254, ORANGE)],
  ];
}

// Pale cliffs at both sides give the eye something to tell the camera's movement by.
function cliff(x, flip, seed) {
  const random = kit.randomFrom(seed);
  const edge = times(9, (i) => [i && 14 + i * 7 + (i % 2) * random(20, 44), 420 + i * 100]);
  const weeds = [3, 5].map((i) => kit.seaweed(edge[i][0] - 26, edge[i][1] - 10, 90, { base: WHITE }));
  const rockFace = path(`${kit.curveThrough(edge)}H0z`, { fill: '#14559E' });
  return group({ x, flip }, group({ opacity: 0.13 }, weeds), group({ opacity: 0.22 }, rockFace));
}

function sea() {
  const ray = (x) =>
    polygon([x, 0, x + 70, 0, x - 30, 980, x - 210, 980], { fill: gradient([WHITE, 0.2], [WHITE, 0]) });
  return [
    kit.wash(['#62DCF2', '#2BA8E4', '#1B76C2'], SEA.width, SEA.height),
    [170, 400, 620, 850].map(ray),
    [cliff(0, false, 1), cliff(SEA.width, true, 2)],
    kit.scatter(3, 64, [8, 120, 792, 1120], (x, y, random) => kit.bubble(x, y, random(3, 9))),
    seabed(),
  ];
}

export default function (pack) {
  pack.picture('game4_gamebg.png', SEA.width, SEA.height, sea());
  fish(pack);
  times(5, (i) => pack.picture(`game4_game_top_${i + 1}.png`, kit.WIDTH, 160, menuBar(i + 1)));
  pack.picture('game4_eat_time.png', 120, 120, item(BLUE, 'alarm-clock'));
  pack.picture('game4_eat_wudi.png', 120, 120, item(YELLOW, 'shield'));
  pack.picture('game4_update.png', 170, 66, kit.title('长大啦', 85, 31, 48, GREEN));
  pack.picture('game4_enough.png', 210, 80, kit.title('吃饱啦', 105, 38, 60, ORANGE));
}
