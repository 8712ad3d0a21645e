// The backgrounds of the seven card sets. Each gives its cards something to stand on or hang from, so the
// places here follow the slots in src/cards/card_sets.cpp.
import * as kit from '../kit/index.js';

const { BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { banner, circle, group, icon, mascot, path, percent, prop, rect, solid, stroked, times } = kit;

const rowsAt = (...percents) => percents.map((y) => percent(0, y)[1]);
const FOUR_ROWS = rowsAt(75, 60, 45, 30);
const HALF_CARD = 53;

const heading = (words, colour, y = 72) => banner(words, 240, y, colour);
const leaf = (x, y, rotate, scale = 1) =>
  group({ x, y, rotate, scale }, path('M0 0C6-20 30-22 44-12C36 8 12 12 0 0z', solid(GREEN, 2.5)));
const stem = (d, colour, width) => [path(d, stroked(colour.dark, width + 5)), path(d, stroked(colour.base, width))];
// A calm ground for the page dots.
const dotTray = (pages) => rect(240 - pages * 20, 664, pages * 40, 32, { rx: 16, fill: WHITE, opacity: 0.6 });

// The cards sit on the branches of a great tree.
function animals() {
  const branch = (y, flip) =>
    group({ x: 240, y: y + HALF_CARD, flip }, stem('M0 26Q30 4 70 4H186', WOOD, 9), leaf(186, 2, -40, 0.8));
  const crown = (y, fill) => times(5, (i) => circle(100 + i * 70, y - 22 * Math.sin((i * Math.PI) / 4), 52, { fill }));
  return [
    kit.meadow(590),
    FOUR_ROWS.slice(0, 3).map((y) => [branch(y, false), branch(y, true)]),
    kit.groundShadow(240, 648, 70),
    path('M222 110V590q0 44-30 56h96q-30-12-30-56V110z', { ...solid(WOOD), fill: kit.sideways(WOOD.light, WOOD.base) }),
    path('M233 170v44M247 330v50M234 540v46', stroked(WOOD.dark, 3, { opacity: 0.35 })),
    [crown(92, GREEN.dark), crown(80, GREEN.base)],
    [kit.ellipse(240, 440, 11, 16, { fill: WOOD.dark }), icon('lady-beetle', 240, 272, 28)],
    [prop('hatching-chick', 160, 782, 60), prop('rabbit', 236, 784, 66), dotTray(5)],
    heading('可爱动物', ORANGE),
  ];
}

// A road runs between the cards, from the town down to the buttons.
function vehicles() {
  const road = { width: 76, surface: '#8E9DB5', edge: '#E6ECF3', marks: WHITE, dash: '20 24' };
  const lot = (x, y) => rect(x - 70, y - 58, 140, 118, { rx: 18, fill: '#E6ECF3', opacity: 0.55 });
  const verge = (y) => [kit.tree(22, y + 30, 0.6), kit.tree(458, y + 50, 0.6)];
  return [
    kit.town(132),
    rect(0, 140, kit.WIDTH, 520, { fill: kit.gradient('#B5E986', '#7CCB4E') }),
    FOUR_ROWS.map((y) => [lot(120, y + 2), lot(360, y + 2), verge(y)]),
    kit.clipped(rect(0, 140, kit.WIDTH, 520, {}), kit.trail('M240 100V700', road)),
    path('M0 652H199M281 652H480', stroked('#E6ECF3', 16, { strokeLinecap: 'butt' })),
    rect(0, 660, kit.WIDTH, 140, { fill: kit.gradient('#8E9DB5', '#76869F') }),
    [icon('oncoming-automobile', 240, 250, 56), icon('oncoming-bus', 240, 480, 66)],
    [icon('sport-utility-vehicle', 190, 728, 100), dotTray(4)],
    heading('车和城市', BLUE, 60),
  ];
}

// The cards grow on a vine, left and right in turn.
function harvest() {
  const rows = rowsAt(75, 68, 61, 54, 47, 40, 33);
  const shoot = (y, i) =>
    group({ x: 240, y, flip: i % 2 === 0 }, stem('M0 34Q14-6 66-4', GREEN, 5), leaf(-4, 8, 200, 0.95));
  const vine = kit.curveThrough(times(9, (i) => [240 + (i % 2 ? 5 : -5), 110 + i * 66]));
  return [
    kit.orchard(),
    [kit.ellipse(240, 644, 50, 12, { fill: WOOD.dark }), rows.map(shoot), stem(vine, GREEN, 11)],
    [icon('butterfly', 372, 160, 46), icon('honeybee', 40, 366, 36, { flip: true })],
    [kit.groundShadow(360, 650, 36), mascot(360, 652, 0.72)],
    [prop('basket', 160, 782, 72), prop('melon', 236, 782, 54), dotTray(4)],
    heading('水果蔬菜', RED, 84),
  ];
}

// The cards stand on the shelves of a playroom.
function home() {
  const shelf = (y) => [
    rect(30, y + HALF_CARD + 5, 420, 10, { rx: 5, ...kit.SHADOW }),
    rect(30, y + HALF_CARD, 420, 11, { rx: 5, ...solid(WOOD, 2) }),
  ];
  const ornaments = ['potted-plant', 'books', 'teddy-bear', 'teapot'];
  return [
    kit.playroom(YELLOW, 656),
    FOUR_ROWS.map((y, i) => [shelf(y), icon(ornaments[i], 240, y + HALF_CARD - 31, 66)]),
    [kit.ellipse(196, 762, 84, 22, solid(TEAL)), icon('cat', 170, 740, 62, { flip: true }), icon('yarn', 232, 752, 36)],
    dotTray(5),
    heading('我的生活', PINK, 90),
  ];
}

// The cards are pinned to a notice board under a rainbow.
// A pin board of cork in a wooden frame: speckled, and shaded under the frame, so the cards stand out on it.
function corkBoard(width, height) {
  const inset = 11;
  const [w, h] = [width - 2 * inset, height - 2 * inset - 8];
  const speck = (x, y, random, i) =>
    kit.ellipse(x, y, random(1.5, 3.5), random(1, 2.5), { fill: i % 3 ? '#C98F52' : '#F6D7A6', opacity: 0.55 });
  const inside = rect(inset, inset, w, h, { rx: 16 });
  return [
    kit.panel(width, height, WOOD, { frame: 6, fill: '#E7BF88' }),
    kit.clipped(
      inside,
      kit.scatter(65, 200, [inset, inset, inset + w, inset + h], speck),
      rect(inset, inset, w, 18, { fill: kit.gradient([WOOD.dark, 0.25], [WOOD.dark, 0]) }),
    ),
  ];
}

function nature() {
  const post = (x) => rect(x - 9, 680, 18, 84, { rx: 6, ...solid(WOOD) });
  const pin = (i) => {
    const [x, y] = percent(30 + (i % 3) * 20, 60 - Math.floor(i / 3) * 20);
    return [path(`M${x - 24} ${y - 38}l24-22 24 22`, stroked(WOOD.dark, 2.5)), circle(x, y - 60, 6, solid(RED, 2))];
  };
  return [
    kit.wash(kit.DAY_SKY, kit.WIDTH, 520),
    [
      kit.rainbow(240, 316, 186, 13),
      icon('sun-with-face', 424, 150, 84),
      kit.cloud(44, 300, 1.2),
      kit.cloud(440, 310, 1.1),
    ],
    [kit.cloud(50, 150, 0.8, 0.8), icon('snow-capped-mountain', 30, 420, 150), icon('mountain', 456, 430, 140)],
    [kit.hill(470, ['#C4EE94', '#A5DF6E']), kit.tree(36, 580, 0.9), kit.tree(448, 560, 0.8)],
    [kit.hill(640, ['#8AD456', '#47A735'], { seed: 2 }), kit.greenery(4, 26, [10, 660, 470, 790])],
    [post(150), post(330), group({ x: 78, y: 226 }, corkBoard(324, 496)), times(9, pin)],
    [kit.groundShadow(426, 784, 32), mascot(426, 786, 0.64)],
    heading('大自然', TEAL),
  ];
}

// The cards are a band on a stage.
function concert() {
  const curtain = (flip) =>
    group(
      { x: 240, flip },
      path('M-244 0H-150Q-170 300-226 440Q-196 540-204 640H-244z', solid(RED)),
      path('M-190 40Q-196 280-234 430M-216 40Q-218 260-238 400', stroked(RED.dark, 3, { opacity: 0.4 })),
      rect(-248, 432, 28, 14, { rx: 7, ...solid(YELLOW, 2) }),
    );
  const beam = (x) => kit.polygon([x - 16, 0, x + 16, 0, 340, 700, 140, 700], { fill: WHITE, opacity: 0.12 });
  const swag = (i) => path(`M${i * 96} -4h96v24a48 30 0 0 1-96 0z`, solid(RED));
  return [
    kit.starrySky(['#4A43A8', '#8A68DC', '#D3A8F2']),
    rect(0, 630, kit.WIDTH, 170, { fill: kit.gradient(WOOD.light, WOOD.base) }),
    times(4, (i) => path(`M0 ${632 + i * 46}H480`, stroked(WOOD.dark, 2, { opacity: 0.25 }))),
    [beam(70), beam(410), kit.ellipse(240, 748, 130, 30, { fill: CREAM, opacity: 0.6 })],
    [curtain(false), curtain(true), times(5, swag)],
    [kit.title('♪', 106, 530, 64, YELLOW), kit.title('♪', 380, 500, 52, PINK), kit.title('♪', 346, 580, 40, TEAL)],
    [
      mascot(240, 760, 0.86, { mood: 'joyful', arms: [1, 1] }),
      icon('maracas', 312, 672, 58),
      icon('flute', 164, 690, 58),
    ],
    heading('认识乐器', PURPLE, 84),
  ];
}

// A large pencil stands between the two columns.
function classroom() {
  const pencil = [
    rect(-19, 0, 38, 46, { rx: 12, ...solid(PINK) }),
    [rect(-19, 44, 38, 300, solid(YELLOW)), path('M-6 52V342M6 52V342', stroked(YELLOW.dark, 2, { opacity: 0.4 }))],
    rect(-21, 32, 42, 20, { rx: 4, ...solid(kit.LOCKED) }),
    [kit.polygon([-19, 344, 19, 344, 0, 398], solid(WOOD)), kit.polygon([-7, 380, 7, 380, 0, 399], { fill: kit.INK })],
  ];
  return [
    kit.playroom(TEAL, 712),
    [group({ x: 240, y: 150 }, pencil), mascot(240, 706, 0.66)],
    heading('认数写字', ORANGE, 58),
  ];
}

export const SCENES = { 61: animals, 62: vehicles, 63: harvest, 64: home, 65: nature, 66: concert, 67: classroom };
