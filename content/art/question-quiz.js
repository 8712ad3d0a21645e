// The question quiz: a bird over a meadow, and four balloons that each carry an answer.
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, HEIGHT, ORANGE, PINK, PURPLE, RED, WHITE, WIDTH, WOOD, YELLOW } = kit;
const { circle, ellipse, group, icon, path, rect, shrunk, solid, stroked, times } = kit;

const BALLOON_COLOURS = [RED, ORANGE, GREEN, PURPLE];
const BIRD_FRAME = { width: 128, height: 130 };
const WING_ANGLES = [-40, -5, 35, 5];

// The sky stays deep and empty in the middle, where the explanation is written in white.
function background() {
  return [
    kit.wash(['#6CC8FA', '#3FAEF2', '#4DB8F6', '#D5F3FF'], WIDTH, 740),
    [kit.cloud(40, 50, 1), kit.cloud(440, 38, 0.85), kit.cloud(456, 500, 0.9, 0.6), kit.cloud(16, 540, 1, 0.6)],
    group({ opacity: 0.55 }, kit.rainbow(240, 730, 170, 12)),
    kit.hill(690, ['#C4EE94', '#A5DF6E'], { seed: 1 }),
    [kit.tree(28, 712, 0.9), kit.tree(454, 722, 0.95)],
    kit.hill(740, ['#8FD85A', '#47A735'], { seed: 2, swell: 10 }),
    kit.greenery(4, 18, [10, 756, 470, 794]),
  ];
}

// The level and the back button go on its upper half, and the question on the dark strip.
function topBar(pack) {
  const board = group({ x: -6, y: 58 }, kit.panel(492, 176, PINK, { radius: 30, frame: 3 }));
  const strip = rect(4, 154, 472, 60, { rx: 18, fill: PURPLE.dark });
  pack.picture('game56_top_bg.png', WIDTH, 288, board, strip, icon('owl', 276, 92, 110));

  const plate = rect(22, 6, 104, 38, { rx: 19, fill: PINK.dark, stroke: WHITE, strokeWidth: 3 });
  const sign = [circle(25, 25, 23, { ...solid(PINK, 2), fill: WHITE }), icon('triangular-flag', 26, 25, 32)];
  shrunk(pack, 'game56_gate.png', 0.5, 144, 50, plate, sign);
}

// Seen from the front, around (0, 0).
function bird(wingAngle) {
  const feathers = path('M0-9C16-22 36-14 38-4Q34 2 28 1Q26 9 18 7Q10 15 0 9z', solid(ORANGE));
  const wing = (flip) => group({ flip }, group({ x: 22, y: 2, rotate: wingAngle }, feathers));
  const eye = (x) => [ellipse(x, -9, 4.5, 6, { fill: '#4A2A12' }), circle(x + 1.5, -11, 1.8, { fill: WHITE })];
  return [
    [wing(true), wing(false)],
    path('M-11 30v11m-5 2l5-3 5 3M11 30v11m-5 2l5-3 5 3', stroked(ORANGE.dark, 3.5)),
    path('M0-32q-14-10-8-18q6 4 8 12q2-12 11-14q3 12-11 20z', solid(RED, 2.5)),
    [circle(0, 0, 34, solid(YELLOW)), ellipse(0, 18, 19, 13, { fill: CREAM, opacity: 0.8 })],
    [eye(-13), eye(13), [-22, 22].map((x) => ellipse(x, 3, 6, 4, { fill: RED.light, opacity: 0.8 }))],
    path('M-8-1q8-6 16 0L0 14z', solid(ORANGE, 2.5)),
  ];
}

function birdFrames(pack) {
  const { width, height } = BIRD_FRAME;
  const frame = (angle, i) => group({ x: (i + 0.5) * width, y: height / 2 - 6 - angle / 12 }, bird(angle));
  pack.picture('game56_bird_anims.png', WING_ANGLES.length * width, height, WING_ANGLES.map(frame));
}

// Drawn upwards from (0, 0), the middle of the tag on which the answer is written.
function balloon(colour, letter) {
  return [
    path('M0-42L-22-22M0-42L22-22', stroked(WHITE, 2.5)),
    path('M0-50l-7 10h14z', solid(colour, 2)),
    path('M0-47C-22-52-41-74-41-98A41 41 0 0 1 41-98C41-74 22-52 0-47z', solid(colour, 2.5)),
    group({ x: -20, y: -116, rotate: -45 }, ellipse(0, 0, 11, 6, { fill: WHITE, opacity: 0.65 })),
    kit.caption(letter, 0, -94, 34, colour),
    rect(-44.5, -23.5, 89, 47, { rx: 13, fill: colour.dark, stroke: WHITE, strokeWidth: 2.5 }),
  ];
}

function balloons(pack) {
  const [width, height, anchor] = [94, 168, 0.15];
  BALLOON_COLOURS.forEach((colour, i) => {
    const drawing = group({ x: width / 2, y: height * (1 - anchor) }, balloon(colour, 'ABCD'[i]));
    shrunk(pack, `game56_answerbg_${i + 1}.png`, 0.45, width, height, drawing);
  });
  const plank = rect(3, 3, 134, 62, { rx: 16, fill: WOOD.dark, stroke: WOOD.light, strokeWidth: 5 });
  const nails = [16, 124].map((x) => circle(x, 34, 3.5, { fill: WOOD.light }));
  shrunk(pack, 'game56_board.png', 0.45, 140, 68, plank, nails);
}

const ARROW_SIZE = 54;
const arrow = (side) => kit.roundButton(ARROW_SIZE, GREEN, `arrow-${side}`);

function hint(pack) {
  const sky = rect(30, 70, 360, 250, { rx: 20, fill: kit.gradient(BLUE.light, '#DDF3FF') });
  const small = (i) => group({ x: 105 + i * 70, y: 292, scale: 0.68 }, balloon(BALLOON_COLOURS[i], 'ABCD'[i]));
  const answers = times(4, (i) => kit.text(i === 2 ? '对' : '错', 105 + i * 70, 292, 24, WHITE));
  const picture = [
    [sky, times(4, small), answers],
    group({ x: 175, y: 130, scale: 0.75, opacity: 0.4 }, bird(5)),
    group({ x: 245, y: 130, scale: 0.8 }, bird(-30)),
    [group({ x: 40, y: 103 }, arrow('left')), group({ x: 326, y: 103 }, arrow('right'))],
    icon('backhand-index-pointing-up', 360, 166, 58),
  ];
  const words = ['点箭头，让小鸟飞到', '正确答案的气球上面'].map((line, i) => kit.text(line, 210, 352 + i * 38, 28));
  const start = group({ x: 125, y: 416 }, kit.textButton(170, 66, ORANGE, '开始', 'play'));
  const board = [group({ y: 30 }, kit.panel(420, 480, PINK)), kit.banner('怎么玩', 210, 36, PINK, 32)];
  shrunk(pack, 'game56_msg_tishi.png', 0.8, 420, 512, board, picture, words, start);
}

export default function (pack) {
  pack.picture('game56_gamebg.png', WIDTH, HEIGHT, background());
  topBar(pack);
  birdFrames(pack);
  balloons(pack);
  hint(pack);
  for (const side of ['left', 'right']) {
    shrunk(pack, `game56_buttonm_${side}.png`, 0.5, ARROW_SIZE, ARROW_SIZE, arrow(side));
  }
}
