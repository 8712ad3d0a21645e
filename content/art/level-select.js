// The level-select screens: each game's setting, its level icons, and the arrows between them.
import { pageDots } from './common.js';
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, LOCKED, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW } = kit;
const { circle, group, icon, mascot, percent, prop, trail } = kit;

// The places of the icons that follow a path, in percent, as in the entries of the games (src/action/*/entry.h).
const places = (list) => list.split(' ').map((pair) => percent(...pair.split(',').map(Number)));
const TANK_TRACK = places('51,80 76,80 76,63 76,44 57,44 57,60 38,60 17,60 17,40 17,25 50,25 82,25');
const FOREST_TRAIL = places('95,4 80,12 55,13 36,23 55,35 75,46 69,63 38,66 20,75');
const GARDEN_PATH = places('35,7 56,8 76,15 87,23 87,34 76,44 63,52 46,47 34,55 23,65 12,75 35,76 56,76');
const RACE_TRACK = places('78,39 78,25 64,12.3 48,23 48,35 48,52 33,62.6 14.5,73 33,82 56,82 76,73 78,52 78,39');

function raceTrack() {
  const line = kit.curveThrough(RACE_TRACK);
  const [x, y] = percent(78, 45.5);
  const square = (i) => kit.rect(x - 27 + (i % 6) * 9, y - 9 + Math.floor(i / 6) * 9, 9, 9, { fill: WHITE });
  return [
    kit.path(line, kit.stroked(WHITE, 68)),
    kit.path(line, kit.stroked(RED.base, 68, { strokeDasharray: '16 16', strokeLinecap: 'butt' })),
    trail(line, { width: 48, surface: '#7C8BA5', edge: '#7C8BA5', marks: WHITE, dash: '12 16' }),
    [0, 2, 4, 7, 9, 11].map(square),
  ];
}

const host = (options) => [kit.groundShadow(420, 784, 32), mascot(420, 786, 0.64, options)];

// `scale` is what the screen shrinks the icons by, and `size` how large they then show. `lift` is how far above
// an icon's middle its number is written; `darkNumber` says that it is black.
// prettier-ignore
const SCREENS = {
  1: { colour: ORANGE, scale: 0.65, size: 96, // no name: the rotation picture is played on this background too, and its board hides the mascot
    scene: [kit.meadow(150), prop('mushroom', 28, 330, 40), prop('snail', 452, 336, 40),
      kit.groundShadow(380, 744, 32), mascot(380, 746, 0.64)] },
  2: { name: '飞飞摘星星', colour: PURPLE, scale: 0.55, size: 80, lift: 8, scene: [kit.cloudland(), mascot(420, 780, 0.6, { arms: [1, 1] })] },
  3: { name: '小坦克', colour: GREEN, scale: 0.95, size: 70, emblem: 'star',
    scene: [kit.desert(), trail(`M${TANK_TRACK.join('L')}`, { surface: '#C99A5B', edge: '#A87A3F', dash: '2 12' }), prop('camel', 250, 770, 84), host()] },
  4: { name: '大鱼吃小鱼', colour: ORANGE, scale: 0.8, size: 90, scene: [kit.sea(), icon('tropical-fish', 420, 730, 72), icon('crab', 230, 762, 50)] },
  11: { name: '森林大逃脱', colour: ORANGE, scale: 0.65, size: 78,
    scene: [kit.forest(), trail(kit.curveThrough(FOREST_TRAIL)), prop('hedgehog', 150, 440, 60), prop('mushroom', 400, 600, 44), prop('hut', 190, 208, 76)] },
  12: { name: '走迷宫', colour: PINK, scale: 0.55, size: 64,
    scene: [kit.garden(), trail(kit.curveThrough(GARDEN_PATH), { width: 34 }), prop('house-with-garden', 300, 232, 100),
      prop('sunflower', 420, 330, 66), prop('tulip', 50, 520, 52), mascot(190, 630, 0.8), prop('snail', 290, 600, 46)] },
  13: { name: '搭积木', colour: YELLOW, heading: RED, scale: 0.95, size: 90, lift: 2, darkNumber: true, scene: [kit.playroom(BLUE), prop('locomotive', 250, 784, 64), prop('teddy-bear', 420, 786, 92)] },
  14: { name: '拼图', colour: BLUE, scale: 0.8, size: 90, scene: [kit.playroom(PINK), prop('puzzle-piece', 240, 782, 56), prop('framed-picture', 416, 786, 88)] },
  21: { name: '弹球打砖块', colour: YELLOW, heading: PURPLE, scale: 0.8, size: 84, lift: 8, darkNumber: true, scene: [kit.space(), icon('rocket', 424, 736, 78)] },
  22: { name: '颜色对对碰', colour: PINK, scale: 0.99, size: 96, lift: 3, darkNumber: true,
    scene: [kit.cloudland(['#5FC8F5', '#BDF0FF', '#FFF3D6']), kit.rainbow(300, 812, 150, 12), icon('artist-palette', 420, 740, 80)] },
  23: { name: '水果连连看', colour: RED, scale: 0.6, size: 70, scene: [kit.orchard(), prop('watermelon', 370, 786, 56), prop('pineapple', 432, 786, 76)] },
  24: { name: '形状落下来', colour: TEAL, scale: 0.8, size: 94, scene: [kit.beach(), prop('umbrella-on-ground', 416, 790, 100)] },
  31: { name: '点亮小灯', colour: ORANGE, heading: PURPLE, scale: 0.65, size: 74, scene: [kit.night(), host()] },
  33: { name: '转转拼图', colour: GREEN, scale: 0.95, size: 96, lift: 8, darkNumber: true,
    scene: [kit.meadow(620, { skyColours: ['#8FD0FF', '#FFE6F0'], leaves: PINK }), prop('ferris-wheel', 416, 790, 104)] },
  34: { name: '挪小车', colour: BLUE, scale: 0.95, size: 90, lift: 8, darkNumber: true, scene: [kit.town(700), kit.rect(144, 664, 192, 32, { rx: 16, fill: BLUE.dark }), icon('automobile', 410, 742, 96), icon('taxi', 230, 744, 80)] },
  35: { name: '彩球分分家', colour: PURPLE, scale: 0.95, size: 96, lift: 6, darkNumber: true,
    scene: [kit.playroom(YELLOW), prop('basketball', 360, 786, 52), prop('soccer-ball', 426, 788, 68)] },
  41: { name: '金币赛车', colour: BLUE, heading: RED, scale: 0.5, size: 66,
    scene: [kit.meadow(70), raceTrack(), icon('racing-car', 96, 500, 120, { flip: true }), prop('trophy', 290, 290, 56), prop('chequered-flag', 444, 440, 50)] },
  55: { name: '成语游戏', colour: ORANGE, heading: RED, scale: 0.9, size: 72, darkNumber: true, scene: kit.mountains() },
  56: { name: '聪明问答', colour: PINK, scale: 0.8, size: 80, scene: [kit.meadow(610), icon('balloon', 26, 330, 46), prop('owl', 200, 788, 70)] },
};

// Drawn on 100 × 100 around (0, 0).
function levelIcon(pack, name, { scale, size }, colour, ...face) {
  const side = Math.round(size / scale);
  const body = group({ x: -50, y: -48 }, kit.slab(100, 98, colour, { radius: 32, rim: 5 }));
  pack.picture(name, side, side, group({ x: side / 2, y: side / 2, scale: side / 100 }, body, face));
}

function numberGround({ colour, size, lift = 0, darkNumber, emblem }) {
  if (emblem) return kit.raisedGlyph(emblem, 0, -3, 54, colour);
  const y = (-lift * 100) / size;
  const [halfWidth, halfHeight] = [size < 85 && lift === 0 ? 33 : 28, lift > 4 ? 22 : 26];
  const fill = darkNumber ? CREAM : colour.dark;
  return kit.rect(-halfWidth, y - halfHeight, 2 * halfWidth, 2 * halfHeight, { rx: halfHeight, fill, opacity: 0.92 });
}

function levelIcons(pack, game, screen) {
  const open = (name, ...more) =>
    levelIcon(pack, `game${game}_gate_${name}.png`, screen, screen.colour, numberGround(screen), more);
  levelIcon(pack, `game${game}_gate_close.png`, screen, LOCKED, kit.raisedGlyph('lock', 0, -3, 48, LOCKED));
  if (game !== '2') return open('open');
  // A star not won is a pale hollow, so that the child sees how many are left to win.
  const hollow = { fill: WHITE, fillOpacity: 0.4, stroke: PURPLE.dark, strokeWidth: 2 };
  const star = (i, isWon) => kit.star((i - 1) * 27, 24, 12.5, isWon ? kit.solid(YELLOW, 2.5) : hollow);
  for (const won of [0, 1, 2, 3])
    open(
      `open${won || ''}`,
      kit.times(3, (i) => star(i, i < won)),
    );
}

function arrows(pack) {
  const arrow = (colour, degrees, size) => {
    const outline = 'M-26-9H2V-22L28 0 2 22V9H-26z';
    const shape = [kit.path(outline, kit.stroked(WHITE, 11)), kit.path(outline, kit.solid(colour))];
    return group({ x: size / 2, y: size / 2, rotate: degrees, scale: size / 72 }, shape);
  };
  const add = (game, colour, size, turns) => {
    for (const [way, degrees] of Object.entries(turns)) {
      pack.picture(`game${game}_direction_${way}.png`, size, size, arrow(colour, degrees, size));
    }
  };
  for (const game of [1, 11, 21]) add(game, YELLOW, 84, { right: 22, left: 158 });
  add(2, YELLOW, 60, { right: 0, left: 180, down: 90 });
  add(12, YELLOW, 44, { right: 0, left: 180, down: 90, up: -90 });

  const rope = kit.times(5, (i) => circle(-24 + i * 12, 0, 7, kit.solid(kit.WOOD, 2)));
  pack.picture('sheng_h.png', 66, 18, group({ x: 33, y: 9 }, rope));
  pack.picture('sheng_s.png', 18, 66, group({ x: 9, y: 33, rotate: 90 }, rope));
}

export default function (pack) {
  for (const [game, screen] of Object.entries(SCREENS)) {
    const heading = screen.name && kit.banner(screen.name, 240, 66, screen.heading ?? screen.colour, 38);
    pack.picture(`game${game}_gatebg.png`, kit.WIDTH, kit.HEIGHT, screen.scene, heading);
    levelIcons(pack, game, screen);
  }
  arrows(pack);
  pageDots(pack, 'game1_', RED);
}
