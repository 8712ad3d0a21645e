// The idiom quiz: tiles in front of a mountain lake, which comes into view as they are cleared.
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, HEIGHT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WIDTH, WOOD, YELLOW } = kit;
const { circle, ellipse, gradient, group, icon, mascot, path, rect, shrunk, solid, stroked, times } = kit;

const JADE = { light: kit.blend(TEAL.base, TEAL.dark, 0.45), base: TEAL.dark, dark: '#0D6660' };
const SLOT_COLOURS = [RED, ORANGE, PURPLE, BLUE];
const SHORE = 520;

function peak(x, height, fill) {
  const half = height * 0.5;
  const top = SHORE - height;
  return path(`M${x - half} ${SHORE}Q${x - half * 0.5} ${top} ${x} ${top}T${x + half} ${SHORE}z`, { fill });
}

function bamboo(x, top, lean) {
  const joint = (i) => rect(-6, -(i + 1) * 52, 12, 50, { rx: 5, ...solid(GREEN, 1.5) });
  const leaf = (y, rotate) => group({ y, rotate }, path('M0 0q20-11 44 0q-24 9-44 0z', solid(GREEN, 1.2)));
  const count = Math.round((HEIGHT - top) / 52);
  const leaves = (i) => (count - i) % 2 === 1 && [leaf(-(i + 1) * 52, -35), leaf(-(i + 1) * 52, 15)];
  return group({ x, y: HEIGHT, rotate: lean, flip: x > WIDTH / 2 }, times(count, joint), times(count, leaves));
}

function lake() {
  const ripple = (x, y) => path(`M${x} ${y}h34m8 7h16`, stroked(WHITE, 2.5, { opacity: 0.6 }));
  const pad = (x, y) => ellipse(x, y, 30, 9, solid(GREEN, 1.5));
  return [
    rect(0, SHORE, WIDTH, HEIGHT - SHORE, { fill: gradient('#D2F3EE', '#7FD3E8') }),
    kit.scatter(3, 14, [0, SHORE + 14, 440, 780], ripple),
    [pad(96, 772), pad(150, 786), pad(392, 778), icon('lotus', 100, 750, 52), icon('lotus', 390, 758, 44)],
    [icon('swan', 300, 650, 64), icon('swan', 200, 650, 48, { flip: true })],
  ];
}

function island() {
  return [
    path(`M110 ${SHORE + 14}q130-74 260 0q-130 22-260 0z`, { fill: gradient('#C4EE94', '#8FD462') }),
    kit.tree(316, SHORE + 4, 1.05, PINK),
    [kit.groundShadow(226, SHORE + 2, 36), mascot(226, SHORE + 2, 0.72)],
    kit.prop('open-book', 160, SHORE + 14, 40),
  ];
}

function background() {
  const [far, near] = [gradient('#CBE9DC', '#F3F8E6'), gradient('#93D3B8', '#DDF3DA')];
  return [
    kit.wash(['#FFD9A8', '#FFF3D6', CREAM], WIDTH, SHORE),
    circle(372, 300, 44, { fill: RED.light, opacity: 0.55 }),
    [kit.cloud(120, 300, 0.8, 0.8), kit.cloud(70, 40, 0.8, 0.7), kit.cloud(410, 44, 0.8, 0.7)],
    [peak(130, 190, far), peak(260, 160, far), peak(390, 205, far)],
    [peak(40, 150, near), peak(330, 110, near), peak(450, 140, near)],
    [lake(), island(), bamboo(8, 330, 1), bamboo(474, 380, -1)],
    [icon('red-paper-lantern', 40, 36, 72), icon('red-paper-lantern', 440, 36, 72)],
  ];
}

// A dark ground for a white number, centred on (x, y), with its sign on the left.
function plate(x, y, width, thing) {
  const left = x - width / 2 - 26;
  return [
    rect(left, y - 19, width + 26, 38, { rx: 19, fill: RED.dark, stroke: WHITE, strokeWidth: 3 }),
    circle(left + 2, y, 23, { fill: WHITE, stroke: ORANGE.light, strokeWidth: 2 }),
    icon(thing, left + 2, y, 33),
  ];
}

function topFrame(pack) {
  const [height, numbersY] = [168, 116];
  const board = group({ x: 6, y: 6 }, kit.panel(468, 162, RED, { frame: 3 }));
  const plates = [plate(115, numbersY, 70, 'triangular-flag'), plate(298, numbersY, 92, 'coin')];
  const rule = kit.text('按顺序点四个字，组成一个成语', 240, 76, 19);
  pack.picture('game55_kuang_top.png', WIDTH, height, board, rule, plates);
  pack.picture('game55_clock.png', 64, 64, icon('alarm-clock', 32, 32, 62));
  shrunk(pack, 'game55_button_help.png', 0.4, 84, 52, kit.textButton(84, 52, GREEN, '提示'));
}

// The bar grows from the right and covers its bright ground, so the bright part is the time that is left.
function timeBar(pack) {
  const ground = rect(3, 3, 550, 34, { rx: 17, fill: WOOD.dark, stroke: WOOD.light, strokeWidth: 4 });
  const timeLeft = rect(10, 9, 536, 22, { rx: 11, fill: gradient(YELLOW.light, YELLOW.base, ORANGE.base) });
  const gloss = rect(22, 12, 512, 5, { rx: 2.5, fill: WHITE, opacity: 0.55 });
  pack.picture('game55_progessbg.png', 556, 40, ground, timeLeft, gloss);
  pack.picture('game55_progess.png', 538, 26, rect(0, 0, 538, 26, { rx: 12, fill: WOOD.dark }));
}

// A picked tile carries the number of its place in the idiom.
function tiles(pack) {
  const tile = (colour) => group({ y: 5 }, kit.slab(74, 72, colour, { radius: 18, rim: 3, gloss: false }));
  pack.picture('game55_select_font_bg.png', 76, 78, tile(JADE));
  SLOT_COLOURS.forEach((colour, i) => {
    const deep = { light: colour.base, base: kit.blend(colour.base, colour.dark, 0.6), dark: colour.dark };
    const badge = [
      circle(13, 13, 11.5, { ...solid(colour, 2), fill: WHITE }),
      kit.text(i + 1, 13, 13, 19, colour.dark),
    ];
    pack.picture(`game55_select_font_bg${i + 1}.png`, 76, 78, tile(deep), badge);
  });
}

function roundMessage(pack, name, colour, words, pose) {
  const disc = circle(75, 68, 62, { fill: CREAM, stroke: colour.base, strokeWidth: 7 });
  const ribbon = group({ x: 2, y: 106 }, kit.textButton(146, 58, colour, words));
  shrunk(pack, name, 0.5, 150, 166, disc, mascot(75, 114, 0.64, pose), ribbon);
}

// The idiom is written in white, 24 pixels below the middle.
function helpCard(pack) {
  const board = group({ x: 4, y: 22 }, kit.panel(332, 186, ORANGE));
  const slate = rect(30, 92, 280, 74, { rx: 18, fill: JADE.base, stroke: JADE.dark, strokeWidth: 3 });
  const heading = [icon('light-bulb', 76, 62, 42), kit.text('找找这四个字', 184, 63, 28)];
  const close = group({ x: 290, y: 2 }, kit.roundButton(50, RED, 'close'));
  shrunk(pack, 'game55_msg_tishi.png', 0.9, 340, 210, board, slate, heading, close);
}

function points(pack, name, words, colour) {
  shrunk(pack, name, 0.25, 130, 52, icon('coin', 24, 26, 40), kit.title(words, 86, 25, 40, colour));
}

function result(pack, name, colour, words, pose, ...trimmings) {
  const disc = circle(170, 130, 118, { fill: CREAM, stroke: colour.light, strokeWidth: 12 });
  pack.picture(name, 340, 310, disc, trimmings, mascot(170, 224, 1.2, pose), kit.banner(words, 170, 258, colour));
}

export default function (pack) {
  pack.picture('game55_gamebg.png', WIDTH, HEIGHT, background());
  topFrame(pack);
  timeBar(pack);
  tiles(pack);
  helpCard(pack);
  points(pack, 'game55_point_add10.png', '+10', ORANGE);
  points(pack, 'game55_point_rm30.png', '-30', BLUE);

  const cheering = { mood: 'joyful', arms: [1, 1] };
  roundMessage(pack, 'game55_msg_right_bg.png', ORANGE, '答对啦', cheering);
  roundMessage(pack, 'game55_msg_wrong_bg.png', BLUE, '再想想', { mood: 'surprised', arms: [0, 0] });
  const stars = [-100, -62, 62, 100].map((angle) => kit.star(...kit.around(170, 130, 122, angle), 26, solid(YELLOW)));
  result(pack, 'game55_img_win.png', RED, '过关啦', cheering, stars);
  result(pack, 'game55_img_lose.png', BLUE, '时间到', { mood: 'calm' }, icon('alarm-clock', 270, 70, 84));
}
