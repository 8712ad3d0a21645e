// Whole 480 × 800 backgrounds: the places where the games are set. They are calm in the middle and keep their
// props at the edges.
import { icon } from './icons.js';
import { DAY_SKY, bubble, cloud, greenery, hill, prop, sparkle, tree, wash } from './landscape.js';
import { GREEN, ORANGE, PINK, RAINBOW, RED, TEAL, WHITE, WOOD, YELLOW, pale } from './palette.js';
import { HEIGHT, WIDTH, around, circle, ellipse, gradient, group, path, polygon, radial } from './svg.js';
import { randomFrom, rect, scatter, stroked, times } from './svg.js';

const clouds = () => [cloud(40, 56, 1.05), cloud(446, 40, 0.85)];
const sky = (horizon, colours = DAY_SKY) => [wash(colours, WIDTH, horizon + 80), clouds()];

// `leaves` of null leaves out the two trees on the far hill.
export function meadow(horizon = 150, { skyColours = DAY_SKY, leaves = GREEN } = {}) {
  return [
    sky(horizon, skyColours),
    horizon > 400 && [cloud(452, 290, 0.8, 0.6), cloud(14, 420, 0.9, 0.6)],
    hill(horizon, ['#C4EE94', '#A5DF6E'], { seed: 1 }),
    leaves && [tree(34, horizon + 14, 0.85, leaves), tree(448, horizon + 24, 0.9, leaves)],
    hill(horizon + 48, ['#9BDE62', '#6CC445'], { seed: 2, swell: 10 }),
    hill(Math.max(horizon + 110, 705), ['#68C243', '#47A735'], { seed: 3 }),
    greenery(4, Math.round((HEIGHT - horizon) / 16), [10, horizon + 80, 470, 790]),
  ];
}

export function garden() {
  const picket = (i) =>
    path(`M${i * 30 + 4} 172v-44l11-13 11 13v44z`, { fill: WHITE, stroke: '#D5E4EC', strokeWidth: 2 });
  return [
    sky(150),
    hill(128, ['#C4EE94', '#A5DF6E']),
    [rect(0, 140, WIDTH, 10, { fill: '#E8F1F5' }), times(16, picket)],
    rect(0, 168, WIDTH, HEIGHT, { fill: gradient('#A3E06B', '#5DB93E') }),
    greenery(9, 54, [10, 190, 470, 790]),
  ];
}

export function forest() {
  const pine = (x, y, size) => icon('evergreen-tree', x, y, size);
  return [
    sky(130, ['#6FD0E8', '#D8F7E4']),
    group(
      { opacity: 0.45 },
      times(9, (i) => pine(i * 60, 118 + (i % 2) * 10, 84)),
    ),
    hill(150, ['#9AD873', '#4FAE55'], { seed: 2, swell: 8 }),
    greenery(6, 40, [10, 190, 470, 790]),
    [pine(462, 190, 110), pine(8, 360, 120), pine(478, 560, 104), pine(4, 640, 96)],
  ];
}

export function orchard() {
  const fruit = (x, y, i) => circle(x, y, 7, { fill: [RED, ORANGE][i % 2].base, stroke: WHITE, strokeOpacity: 0.5 });
  const canopy = (y, fill, shift) => times(8, (i) => circle(i * 72 + shift, y + (i % 3) * 7, 50, { fill }));
  return [
    meadow(640, { skyColours: ['#9FE3FF', '#FFF6D2'], leaves: null }), // the trees stand above, clear of the icons
    [canopy(14, GREEN.dark, -30), canopy(-4, GREEN.base, 4)],
    times(8, (i) => fruit(i * 64 + 18, 18 + (i % 3) * 11, i)),
  ];
}

export function seaweed(x, y, height, colour = GREEN) {
  const blade = (lean, length) =>
    path(
      `M${x} ${y}q${lean - 14} ${-length / 4} ${lean / 2} ${-length / 2}t${lean} ${-length / 2}`,
      stroked(colour.base, 9),
    );
  return [blade(-14, height * 0.7), blade(2, height), blade(20, height * 0.6)];
}

export function sea() {
  const ray = (x) =>
    polygon([x, 0, x + 44, 0, x - 20, 620, x - 130, 620], { fill: gradient([WHITE, 0.2], [WHITE, 0]) });
  return [
    wash(['#62DCF2', '#2BA8E4', '#1B76C2']),
    [130, 290, 450].map(ray),
    scatter(3, 22, [8, 20, 472, 700], (x, y, random) => bubble(x, y, random(3, 9))),
    hill(690, ['#3C9AD4', '#2F86C6'], { seed: 2 }),
    [seaweed(18, 730, 150, TEAL), seaweed(462, 740, 170)],
    hill(728, ['#FFE9AE', '#F0C878'], { seed: 5, swell: 10 }),
    [icon('coral', 330, 738, 70), icon('spiral-shell', 150, 772, 34)],
  ];
}

export function beach(horizon = 560) {
  const ripple = (x, y) => path(`M${x} ${y}q8-7 16 0t16 0`, stroked(WHITE, 2.5, { opacity: 0.6 }));
  return [
    sky(horizon),
    [cloud(450, 300, 0.8, 0.6), cloud(20, 400, 0.9, 0.6)],
    rect(0, horizon, WIDTH, 160, { fill: gradient('#4CC6EE', '#9BF0EA') }),
    scatter(2, 9, [0, horizon + 16, 450, horizon + 90], ripple),
    icon('sailboat', 440, horizon - 12, 50),
    hill(horizon + 112, [WHITE, WHITE], { seed: 4, swell: 10 }),
    hill(horizon + 122, ['#FFEDB8', '#F4CF85'], { seed: 4, swell: 10 }),
    icon('spiral-shell', 140, 776, 30),
  ];
}

export function starrySky(colours = ['#1E2A6B', '#4A43A8', '#9A76D8']) {
  return [
    wash(colours),
    scatter(5, 70, [4, 4, 476, 700], (x, y, random, i) =>
      i % 4
        ? circle(x, y, random(0.8, 1.8), { fill: WHITE, opacity: 0.7 })
        : sparkle(x, y, random(4, 8), YELLOW.light, 0.85),
    ),
  ];
}

export function night() {
  const house = (x, y) => [
    path(`M${x - 20} ${y}v-30h-6l26-22 26 22h-6v30z`, { fill: '#2B3178' }),
    rect(x - 7, y - 26, 14, 14, { rx: 3, fill: YELLOW.light }),
  ];
  return [
    starrySky(),
    [circle(440, 46, 70, { fill: radial([YELLOW.light, 0.4], [YELLOW.light, 0]) }), icon('crescent-moon', 440, 46, 56)],
    [house(140, 716), house(350, 720)],
    hill(712, ['#37519A', '#263A7A'], { seed: 1, swell: 8 }),
  ];
}

export function space() {
  const craters = scatter(8, 7, [110, 740, 470, 790], (x, y, random) =>
    ellipse(x, y, random(12, 22), 6, { fill: '#8C7BD0' }),
  );
  return [
    starrySky(['#16215C', '#2E3C9A', '#6B5BD0']),
    [icon('ringed-planet', 440, 52, 68), icon('shooting-star', 36, 44, 44)],
    [hill(722, ['#C7B8F5', '#9E8CE0'], { seed: 3, swell: 8 }), craters],
  ];
}

export function cloudland(colours = ['#6FB4FA', '#C9C4FF', '#FFE1EE']) {
  return [
    wash(colours),
    [clouds(), cloud(470, 350, 1, 0.55), cloud(0, 470, 1.1, 0.55), cloud(240, 590, 0.8, 0.3)],
    scatter(7, 16, [10, 110, 470, 680], (x, y, random) => sparkle(x, y, random(4, 8), WHITE, 0.7)),
    times(5, (i) => cloud(i * 120, 752 + (i % 2) * 14, 1.7, 0.7)),
    times(4, (i) => cloud(i * 140 + 40, 790, 1.9)),
  ];
}

export function desert() {
  const pebble = (x, y, random) => ellipse(x, y, random(4, 8), 3.5, { fill: '#DDAE62', opacity: 0.6 });
  return [
    sky(130, ['#63C4F5', '#FFF1CF']),
    hill(120, ['#FFE2A6', '#FFD98F'], { seed: 2 }),
    hill(170, ['#FBD98E', '#EDBD6A'], { seed: 3, swell: 10 }),
    scatter(4, 30, [10, 200, 470, 790], pebble),
    [prop('cactus', 40, 200, 64), prop('cactus', 452, 520, 56)],
  ];
}

export function town(horizon = 690) {
  const random = randomFrom(3);
  const building = (i) => {
    const [x, height] = [i * 62 - 8, random(60, 130)];
    const pane = (n) =>
      rect(x + 11 + (n % 2) * 21, horizon - height + 12 + (n >> 1) * 22, 13, 13, { rx: 3, fill: WHITE });
    return [
      rect(x, horizon - height, 56, height + 10, { rx: 7, fill: pale(RAINBOW[i % 7].light, 0.3) }),
      group({ opacity: 0.8 }, times(2 * Math.floor((height - 14) / 22), pane)),
    ];
  };
  return [
    sky(horizon),
    times(8, building),
    rect(0, horizon, WIDTH, 16, { fill: '#E6ECF3' }),
    rect(0, horizon + 16, WIDTH, HEIGHT, { fill: gradient('#8E9DB5', '#76869F') }),
    path(`M0 ${horizon + 66}H${WIDTH}`, stroked(WHITE, 5, { strokeDasharray: '28 26', opacity: 0.7 })),
  ];
}

export function bunting(y = 8) {
  const flag = (i) => {
    const sag = 16 * Math.sin((Math.PI * ((i % 6) + 0.5)) / 6);
    return polygon([i * 40 + 5, y + sag, i * 40 + 35, y + sag, i * 40 + 20, y + sag + 28], {
      fill: RAINBOW[i % 7].base,
    });
  };
  return [path(`M0 ${y}q120 32 240 0q120 32 240 0`, stroked(WHITE, 3)), times(12, flag)];
}

// Striped wallpaper with a row of small flowers between the stripes, a skirting board and a wooden floor.
export function playroom(colour, floor = 700) {
  const posy = (x, y) => [
    times(5, (i) => circle(...around(x, y, 5.5, i * 72), 4.4, { fill: WHITE })),
    circle(x, y, 3, { fill: colour.light }),
  ];
  const posies = times(Math.ceil(floor / 80), (row) =>
    times(7, (column) => posy(column * 80, row * 80 + 56 + (column % 2) * 40)),
  );
  return [
    wash([pale(colour.light, 0.25), pale(colour.light, 0.7)]),
    times(6, (i) => rect(i * 80 + 20, 0, 40, floor, { fill: WHITE, opacity: 0.22 })),
    group({ opacity: 0.5 }, posies),
    bunting(),
    rect(0, floor, WIDTH, HEIGHT - floor, { fill: gradient(WOOD.light, WOOD.base) }),
    times(7, (i) => path(`M${i * 80} ${floor}L${i * 110 - 90} ${HEIGHT}`, stroked(WOOD.dark, 2, { opacity: 0.2 }))),
    rect(0, floor + 2, WIDTH, 16, { fill: gradient([WOOD.dark, 0.25], [WOOD.dark, 0]) }),
    rect(0, floor - 12, WIDTH, 14, { fill: WHITE }),
    rect(0, floor - 12, WIDTH, 3, { fill: colour.light, opacity: 0.8 }),
  ];
}

export function mountains(colours = ['#FFE9C4', '#FFF9E8']) {
  const peaks = (y, fill, shift) =>
    path(`M${shift - 120} ${y}${'q45-150 90-40q30-80 70 10q20 30 50 30'.repeat(4)}V${HEIGHT}H-200z`, { fill });
  const blossom = (x, y, i) => icon('cherry-blossom', x, y, 20 + (i % 2) * 7);
  return [
    wash(colours),
    circle(420, 76, 44, { fill: RED.light, opacity: 0.55 }),
    peaks(690, gradient('#BFE6D8', '#EAF7EA'), 0),
    peaks(770, gradient('#8CD0B4', '#C9EBC8'), -70),
    path('M-4 22q40 8 84 46M34 34q22-18 52-14', stroked(WOOD.dark, 5)),
    [blossom(22, 26, 0), blossom(80, 66, 1), blossom(86, 20, 0), blossom(50, 46, 1)],
    scatter(2, 10, [8, 130, 472, 640], (x, y) => ellipse(x, y, 5, 3, { fill: PINK.light, opacity: 0.6 })),
  ];
}
