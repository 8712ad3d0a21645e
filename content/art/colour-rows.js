// Colour rows (game 22), set in the clouds.
import * as kit from './kit/index.js';

const { BLUE, GREEN, PINK, RED, WHITE, YELLOW } = kit;
const { circle, group, icon, path, rect, stroked, times } = kit;

const COLOURS = [
  [RED, 'heart'],
  [YELLOW, 'star'],
  [GREEN, 'leaf'],
  [BLUE, 'drop'],
];

// Around (0, 0).
function block([colour, mark]) {
  return [
    group({ x: -82, y: -23 }, kit.slab(164, 47, colour, { radius: 16, rim: 3 })),
    kit.raisedGlyph(mark, 0, -3, 28, colour),
  ];
}

function colourWheel(radius) {
  const slice = ([colour], i) =>
    path(
      `M0 0L${kit.around(0, 0, radius, i * 90)}A${radius} ${radius} 0 0 1 ${kit.around(0, 0, radius, i * 90 + 90)}z`,
      { fill: colour.base, stroke: WHITE, strokeWidth: 4 },
    );
  return [COLOURS.map(slice), circle(0, 0, radius / 4, { fill: WHITE })];
}

function tip() {
  const x = (column) => 72 + column * 92;
  const small = (column, y) => group({ x: x(column), y, scale: 0.54 }, block(COLOURS[0]));
  return [
    kit.panel(420, 440, PINK),
    kit.title('补上缺口', 210, 62, 44, PINK),
    [0, 2, 3].map((column) => small(column, 126)),
    rect(x(1) - 42, 114, 84, 24, { rx: 9, ...stroked(RED.base, 2.5, { strokeDasharray: '5 6' }) }),
    [kit.glyph('arrow-up', x(1), 172, 46, RED.base), small(1, 222), group({ x: x(1), y: 292 }, colourWheel(26))],
    [icon('backhand-index-pointing-right', 92, 292, 52), kit.text('① 点圆球换颜色', 296, 292, 23)],
    [icon('backhand-index-pointing-right', 88, 222, 52), kit.text('② 点方块发射', 302, 222, 23)],
    group({ x: 125, y: 340 }, kit.textButton(170, 66, GREEN, '开始', 'play')),
  ];
}

// The console along the bottom: a sunken socket under each lane for its colour wheel, and a few stars between.
function launcher() {
  const { PURPLE } = kit;
  const socket = (i) => {
    const [x, y, width, height] = [i * 120 + 22, 40, 76, 94];
    return [
      rect(x - 3, y - 3, width + 6, height + 6, { rx: 33, fill: WHITE, opacity: 0.35 }),
      rect(x, y, width, height, { rx: 30, fill: kit.gradient(PURPLE.dark, kit.blend(PURPLE.dark, PURPLE.base, 0.5)) }),
      rect(x + 6, y + height - 14, width - 12, 8, { rx: 4, fill: PURPLE.light, opacity: 0.35 }),
    ];
  };
  const twinkle = (i) => kit.sparkle(120 * (i + 1), 70 + (i % 2) * 40, 7, WHITE, 0.7);
  return [
    rect(0, 6, kit.WIDTH, 142, { fill: kit.gradient(PURPLE.light, PURPLE.base) }),
    rect(0, 12, kit.WIDTH, 14, { fill: WHITE, opacity: 0.18 }),
    [
      path('M0 5H480', stroked(WHITE, 8)),
      path('M0 5H480', stroked(RED.base, 8, { strokeDasharray: '15 15', strokeLinecap: 'butt' })),
    ],
    times(4, socket),
    times(3, twinkle),
  ];
}

export default function (pack) {
  const lanes = times(4, (i) => rect(i * 120 + 5, 100, 110, 580, { rx: 18, fill: WHITE, opacity: 0.2 }));
  pack.picture('game22_gamebg.png', kit.WIDTH, kit.HEIGHT, kit.cloudland(['#5FC8F5', '#BDF0FF', '#FFF3D6']), [
    group({ opacity: 0.45 }, kit.rainbow(240, 690, 230, 18)),
    lanes,
  ]);
  pack.picture('game22_game_bottom.png', kit.WIDTH, 148, launcher());
  // The margin above and below makes a fire button easier to hit.
  COLOURS.forEach((colour, i) =>
    pack.picture(`game22_block${i + 1}.png`, 166, 64, group({ x: 83, y: 32 }, block(colour))),
  );
  pack.picture('game22_game_ball.png', 76, 76, group({ x: 38, y: 38 }, colourWheel(35)));
  pack.picture('game22_msg_tishi.png', 420, 440, tip());
}
