// The two puzzles of coloured blocks: the colour flood and the rotation picture.
import * as kit from './kit/index.js';

const { BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW } = kit;
const { circle, element, gradient, group, path, polygon, rect, stroked, times } = kit;

// Each colour has a mark of its own, for children who cannot tell the colours apart. Around (0, 0).
const MARKS = new Map([
  [RED, (style) => path('M0 30C-52-6-22-44 0-16C22-44 52-6 0 30z', style)],
  [ORANGE, (style) => circle(0, 0, 26, style)],
  [YELLOW, (style) => kit.star(0, 2, 35, style)],
  [GREEN, (style) => polygon([0, -28, 30, 24, -30, 24], style)],
  [BLUE, (style) => path('M0-34C34 6 26 30 0 30S-34 6 0-34z', style)],
  [PURPLE, (style) => polygon([0, -33, 29, 0, 0, 33, -29, 0], style)],
  [PINK, (style) => times(5, (i) => circle(...kit.around(0, 1, 20, i * 72), 12, style))],
  [TEAL, (style) => rect(-23, -23, 46, 46, { rx: 5, ...style })],
]);

// The blocks show at a quarter of their size or less. Without this, their edges would break up.
const softened = (...shapes) => [
  element('filter', { id: 'soft', colorInterpolationFilters: 'sRGB' }, '<feGaussianBlur stdDeviation="1.5"/>'),
  group({ filter: 'url(#soft)' }, shapes),
];

function block(width, height, colour) {
  const mark = MARKS.get(colour);
  return softened(
    rect(3, 3, width - 6, height - 6, { rx: 24, fill: colour.dark }),
    rect(6, 5, width - 12, height - 20, {
      rx: 22,
      fill: gradient(kit.blend(colour.light, colour.base, 0.45), colour.base),
    }),
    group(
      { x: width / 2, y: height / 2 - 5 },
      mark(stroked(colour.dark, 9, { opacity: 0.4 })),
      mark({ fill: kit.pale(colour.light, 0.7) }),
    ),
  );
}

function colourFlood(pack) {
  kit.RAINBOW.forEach((colour, i) => pack.picture(`game32_block_${i + 1}.png`, 124, 130, block(124, 130, colour)));

  // The arrow points at the block where the flood begins.
  const start = path('M14 4h22v11h9L25 34 5 15h9z', { ...kit.solid(RED), stroke: WHITE });
  const tray = rect(2, 26, 506, 692, { rx: 14, fill: CREAM, stroke: WHITE, strokeWidth: 4 });
  pack.picture('game32_bg_middle.png', 510, 734, tray, start);
  pack.picture('game32_bg_bottom.png', 480, 76, rect(8, 2, 464, 69, { rx: 22, ...kit.solid(WOOD, 3), stroke: WHITE }));
  pack.picture('game32_gamebg.png', kit.WIDTH, kit.HEIGHT, kit.cloudland());
}

function rotationArrow(degrees) {
  const outline = 'M-23-9H0V-22L24 0 0 22V9H-23z';
  return group({ x: 30, y: 30, rotate: degrees }, path(outline, stroked(WHITE, 10)), path(outline, kit.solid(ORANGE)));
}

function rotationPicture(pack) {
  const [width, height] = [132, 136];
  pack.picture(
    'game33_block_0.png',
    width,
    height,
    softened(rect(6, 6, width - 12, height - 12, { rx: 24, fill: '#F3E4BE' })),
  );
  [RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, TEAL, PINK].forEach((colour, i) =>
    pack.picture(`game33_block_${i + 1}.png`, width, height, block(width, height, colour)),
  );
  pack.picture(
    'game33_blockbg.png',
    548,
    544,
    rect(3, 3, 542, 538, { rx: 30, ...kit.solid(WOOD, 6), stroke: WHITE }),
    rect(15, 15, 518, 514, { rx: 18, fill: CREAM }),
  );
  for (const [way, degrees] of Object.entries({ right: 0, down: 90, left: 180, up: -90 })) {
    pack.picture(`game33_direction_${way}.png`, 60, 60, rotationArrow(degrees));
  }
}

export default function (pack) {
  colourFlood(pack);
  rotationPicture(pack);
}
