// The toy tank game: tanks and turrets seen from above, what they fire, the bursts, the controls and the tiles.
import { counter } from './common.js';
import { frames } from './effects.js';
import * as kit from './kit/index.js';
import { centred, chequer, filled, patch, ringOf, smile, specks, sproutHead, wallTop } from './top-down.js';

const { BLUE, GREEN, LOCKED, ORANGE, PINK, PURPLE, RAINBOW, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, ellipse, group, path, rect, solid, star, stroked, times } = kit;

const SLATE = { light: '#8FA0BA', base: '#66779A', dark: '#44527A' };
const bothSides = (draw) => [false, true].map((flip) => group({ flip }, draw));

// ---- Tanks: around (0, 0) on 92 × 92, pointing up; the body in the game is 67 across ----

const TANK_SIZE = 92;

function tracks(frame) {
  const tread = (i) => path(`M21 ${-24 + 11 * i + 5.5 * frame}h11`, stroked(LOCKED.light, 3));
  return [
    rect(-37, -33, 74, 70, { rx: 12, fill: WHITE, opacity: 0.75 }),
    bothSides([
      rect(18, -30, 16, 64, { rx: 7, fill: SLATE.base, stroke: SLATE.dark, strokeWidth: 2.5 }),
      times(5, tread),
    ]),
  ];
}

const barrel = (colour, width = 11) => [
  rect(-width / 2, -40, width, 34, solid(colour, 2.5)),
  rect(-width / 2 - 2.5, -44, width + 5, 9, { rx: 4, fill: WHITE, stroke: colour.dark, strokeWidth: 2.5 }),
];

const eyes = (colour) =>
  bothSides([
    circle(7, -2, 6, { fill: WHITE, stroke: colour.dark, strokeWidth: 1.5 }),
    circle(6.5, -3.5, 3, { fill: kit.INK }),
  ]);

// One dot for each hit that it takes.
const pips = (count, colour) =>
  times(count, (i) => circle((i - (count - 1) / 2) * 10, 26, 4, { ...solid(colour, 1.5), fill: WHITE }));

const HULLS = {
  round: (style) => ellipse(0, 2, 25, 28, style),
  box: (style) => rect(-23, -25, 46, 55, { rx: 10, ...style }),
  wedge: (style) => path('M-10-29h20l14 20v38h-48v-38z', style),
  shield: (style) =>
    kit.polygon(
      times(8, (i) => kit.around(0, 2, 30, 22.5 + 45 * i)),
      style,
    ),
  dart: (style) => path('M0-32L27 6V32L12 26H-12L-27 32V6z', style),
};

// A turret's picture turns as a whole, so its base looks the same from all eight sides.
const BASES = {
  dish: (colour) => [circle(0, 0, 32, solid(LOCKED)), ringOf(8, 26, 0, () => circle(0, 0, 3, { fill: colour.base }))],
  flower: (colour) => ringOf(8, 23, 22.5, () => circle(0, 0, 11, { ...solid(colour, 2.5), fill: WHITE })),
  cog: () => star(0, 0, 36, solid(SLATE), { points: 8, inner: 0.76 }),
};

const ENEMIES = {
  1: { colour: BLUE, hits: 1, hull: HULLS.round },
  2: { colour: ORANGE, hits: 2, hull: HULLS.box },
  3: { colour: PINK, hits: 2, hull: HULLS.wedge, width: 7 },
  4: { colour: PURPLE, hits: 3, hull: HULLS.shield, width: 16 },
  5: { colour: RED, hits: 3, hull: HULLS.dart },
  6: { colour: TEAL, hits: 1, base: BASES.dish },
  7: { colour: RED, hits: 2, base: BASES.flower, width: 16 },
  8: { colour: YELLOW, hits: 3, base: BASES.cog, width: 13 },
};

export function enemyTank(kind, frame = 0) {
  const { colour, hits, hull, base, width } = ENEMIES[kind];
  return [
    base ? [circle(0, 0, 37, { fill: WHITE, opacity: 0.6 }), base(colour)] : [tracks(frame), hull(solid(colour))],
    barrel(colour, width),
    circle(0, 2, 18, { ...solid(colour, 2.5), fill: colour.base }),
    eyes(colour),
    smile(8, kit.INK),
    pips(hits, colour),
  ];
}

const heroTank = (frame) => [
  tracks(frame),
  HULLS.box(solid(GREEN)),
  barrel(YELLOW),
  group({ y: 7, scale: 1.12, rotate: frame ? 4 : -4 }, sproutHead()),
];

// ---- Bullets: toys, pointing up and shown at half size ----

const outlined = (d, colour) => [path(d, stroked(WHITE, 9)), path(d, solid(colour))];

const ball = (radius, colour) => [
  circle(0, 0, radius + 3.5, { fill: WHITE }),
  circle(0, 0, radius, solid(colour)),
  circle(-radius / 3, -radius / 3, radius / 4, { fill: WHITE, opacity: 0.8 }),
];

const swirlBall = (colour) => [ball(18, colour), ringOf(3, 0, 0, () => path('M0 0q12-4 6-15', stroked(WHITE, 4)))];

const rocket = (colour, frame) => [
  path(`M-7 18Q0 ${48 + 14 * frame} 7 18z`, solid(YELLOW, 2)),
  outlined('M0-38Q14-22 11 6L17 20H-17L-11 6Q-14-22 0-38z', colour),
  circle(0, -10, 5, { fill: WHITE }),
];

const crayon = (colour) => [outlined('M0-29L9-13V27H-9V-13z', colour), path('M-7-6h14M-7 18h14', stroked(WHITE, 3.5))];

const waterDrop = (colour, frame) =>
  group(
    { scale: [1 + 0.15 * frame, 1 - 0.1 * frame] },
    outlined('M0 28Q-13-2-13-13a13 13 0 0 1 26 0Q13-2 0 28z', colour),
    circle(-4, -15, 3.5, { fill: WHITE }),
  );

const comet = (colour, frame) => [
  outlined(`M-11-14L${5 * (frame - 1)} 35L11-14z`, ORANGE),
  group({ y: -18, rotate: 24 * frame }, star(0, 0, 17, stroked(WHITE, 8)), star(0, 0, 17, solid(colour))),
];

// The drawing, and the number of its frames.
const BULLETS = {
  1: [(colour) => ball(13, colour), 1],
  2: [rocket, 3],
  3: [crayon, 1],
  4: [swirlBall, 1],
  5: [rocket, 2],
  6: [waterDrop, 2],
  7: [swirlBall, 1],
  8: [comet, 3],
};

const pea = () => [path('M-9 6L0 30 9 6z', { fill: WHITE, opacity: 0.8 }), ball(13, GREEN)];

// ---- Bursts: `t` runs from above 0 to 1 ----

const fading = (t, ...shapes) => group({ opacity: Math.min(1, 2.1 - 2 * t) }, shapes);

function puffs(radius, size, turn) {
  const ring = (style) => ringOf(7, radius, turn, (i) => circle(0, 0, size * (i % 2 ? 1 : 0.8), style));
  return [ring(stroked('#B7C8DE', 5)), ring({ fill: WHITE })];
}

function leafBurst(t) {
  const leaf = (i) =>
    i % 2 ? kit.sparkle(0, 0, 9 - 4 * t, YELLOW.base) : ellipse(0, 0, 4.5 - 2 * t, 8 - 3 * t, solid(GREEN, 1.5));
  return fading(t, circle(0, 0, 18 * (1 - t), { fill: WHITE }), ringOf(8, 8 + 26 * Math.sqrt(t), 40 * t, leaf));
}

function splash(t) {
  const drop = () => circle(0, 0, 4.5 - 2.5 * t, solid(BLUE, 1));
  return fading(t, circle(0, 0, 5 + 13 * t, stroked(WHITE, 5 - 4 * t)), ringOf(6, 7 + 17 * Math.sqrt(t), 0, drop));
}

function confettiBurst(t) {
  const reach = Math.sqrt(t);
  const piece = (i) =>
    i % 2
      ? star(0, 0, 15 - 5 * t, solid(YELLOW))
      : group({ rotate: 200 * t }, rect(-9, -6, 18, 12, { rx: 4, fill: RAINBOW[i % 7].base }));
  return fading(
    t,
    puffs(20 + 40 * reach, 36 * (1 - t) + 3, 30 * t),
    t < 0.3 && star(0, 0, 62 - 90 * t, solid(YELLOW, 5), { points: 9, inner: 0.65 }),
    ringOf(12, 30 + 56 * reach, -25 * t, piece),
  );
}

const dizzyHero = (t) => [
  fading(t, puffs(14 + 34 * t, 24 - 18 * t, 0)),
  group(
    { opacity: Math.min(1, 3.4 - 3 * t) },
    kit.mascot(0, 34, 0.45, { mood: 'dizzy', arms: [1, 1] }),
    ringOf(4, 46, 160 * t, () => star(0, 0, 10, solid(YELLOW, 2))),
  ),
];

// ---- Tiles ----

export const floor = (scenery, variant) => [
  filled(scenery.floor),
  chequer(2, { fill: WHITE, opacity: 0.16 }),
  variant > 0 && specks(scenery, variant),
];

export const trail = (scenery, joins) => [
  floor(scenery, 0),
  path(patch(joins, 5, 30), { fill: WHITE, opacity: 0.6 }),
  path(patch(joins, 9, 26), { fill: scenery.trail }),
];

export const rampart = (scenery, joins) => [
  path(patch(joins, 1, 18), { fill: scenery.wall.dark }),
  path(patch(joins, 4, 15), { fill: scenery.wall.base }),
  wallTop(scenery, patch(joins, 10, 10)),
];

const block = (colour) => [
  rect(-38, -38, 76, 76, { rx: 11, fill: colour.dark }),
  rect(-35, -35, 70, 64, { rx: 8, fill: kit.gradient(colour.light, colour.base) }),
];

export const crate = () => [
  block(WOOD),
  rect(-25, -26, 50, 46, { rx: 3, fill: WOOD.base, stroke: WOOD.dark, strokeWidth: 2.5 }),
  bothSides([path('M-21-22L21 16', stroked(WOOD.dark, 11)), path('M-21-22L21 16', stroked(WOOD.light, 7))]),
];

export function toyBrick(variant) {
  const colour = [RED, YELLOW, BLUE, GREEN, PURPLE][variant];
  const stud = (y) => [
    circle(16, y + 3, 10, { fill: colour.dark, opacity: 0.6 }),
    circle(16, y, 10, { fill: colour.light }),
  ];
  return [block({ ...colour, light: colour.base }), bothSides([stud(-19), stud(11)])];
}

// ---- Controls ----

// Three by three cells of 70; see-through, since the battle goes on beneath.
function joystick() {
  const key = (i) => {
    const [column, row] = [(i % 3) - 1, Math.floor(i / 3) - 1];
    const colour = column && row ? TEAL : BLUE;
    const degrees = (Math.atan2(column, -row) * 180) / Math.PI;
    const arrow = group(
      { y: -3, rotate: degrees },
      path('M0-15L14 2H6V14H-6V2H-14z', { ...solid(colour, 2), fill: WHITE }),
    );
    const face = [group({ x: -34, y: -34 }, kit.slab(68, 68, colour, { radius: 20, rim: 3.5 })), arrow];
    const hub = [circle(0, -1, 20, { fill: WHITE, opacity: 0.7 }), circle(0, -1, 11, solid(BLUE, 2))];
    return group({ x: 70 * column, y: 70 * row }, column || row ? face : hub);
  };
  return group({ opacity: 0.88 }, times(9, key));
}

function fireButton(size) {
  return [
    group({ x: -size / 2 + 3, y: -size / 2 }, kit.slab(size - 6, size, RED, { rim: 6 })),
    group({ y: -6 }, star(0, 0, 39, solid(YELLOW), { points: 9, inner: 0.68 }), ball(14, GREEN)),
  ];
}

function headsUpDisplay(pack) {
  // The counters are shown a little narrower than tall.
  const badge = (...shapes) => group({ x: 31, y: 30, scale: [0.7 / 0.65, 1] }, shapes);
  counter(pack, 'game3_game_enemy.png', badge(group({ y: 2, scale: 0.52 }, enemyTank(2))));
  counter(pack, 'game3_game_life.png', badge(kit.icon('red-heart', 0, 1, 38)));
  counter(pack, 'game3_game_money.png', badge(kit.icon('coin', 0, 0, 40)));
  centred(pack, 'game3_life.png', 116, 60, kit.icon('red-heart', -28, 0, 52), kit.title('+1', 26, 0, 40, RED));
  centred(pack, 'game3_rocker.png', 210, 210, joystick());
  centred(pack, 'game3_gamebtn_fire.png', 128, 128, fireButton(128));
}

export default function (pack) {
  const tank = (name, drawing) => centred(pack, name, TANK_SIZE, TANK_SIZE, drawing);
  times(2, (frame) => tank(`game3_hero_${frame + 1}.png`, heroTank(frame)));
  centred(pack, 'game3_hero_buttle.png', 40, 64, pea());
  for (const [kind, { colour, hull }] of Object.entries(ENEMIES)) {
    const [bullet, count] = BULLETS[kind];
    times(hull ? 2 : 1, (frame) => tank(`game3_enemy${kind}_${frame + 1}.png`, enemyTank(kind, frame)));
    times(count, (frame) => centred(pack, `game3_enemy${kind}_buttle${frame + 1}.png`, 48, 100, bullet(colour, frame)));
  }
  frames(pack, 'game3_herobuttle_boon_', 9, 84, leafBurst);
  frames(pack, 'game3_enemybuttle_boon_', 7, 56, splash);
  frames(pack, 'game3_enemyboon_', 11, 200, confettiBurst);
  frames(pack, 'game3_heroboon_', 7, 120, dizzyHero);
  headsUpDisplay(pack);
}
