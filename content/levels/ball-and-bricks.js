// The maps of ball and bricks (game 21).
import { BLOCK_SIZE, BLOCKS } from '../art/ball-and-bricks.js';
import { group } from '../art/kit/index.js';
import { readLevels, toLayers } from '../builder/tile-maps.js';
import { at } from '../builder/tools.js';

const [ROWS, ROWS_ABOVE_TOP_WALL] = [40, 8];
const LEGEND = { '.': {}, ...Object.fromEntries([...'rygb*#w'].map((mark, i) => [mark, { blocks: i + 1 }])) };

function checkWallsHang(rows) {
  rows.forEach(({ text, where }, row) =>
    at(where, () => {
      const isLoose = (mark, column) => mark === '#' && row > 0 && rows[row - 1].text[column] !== '#';
      if ([...text].some(isLoose)) throw new Error('a wall block does not hang from the top wall');
    }),
  );
}

// The picture, with a free column at each side and free rows above and below.
function wholeMap(rows) {
  const blank = { text: '.'.repeat(13) };
  return Array.from({ length: ROWS }, (_, i) => rows[i - ROWS_ABOVE_TOP_WALL] ?? blank).map((row) => ({
    ...row,
    text: `.${row.text}.`,
  }));
}

export default function (pack) {
  const tiles = BLOCKS.map((block) => group({ scale: 0.5 }, block));
  const tileSet = pack.tileSet('game21_tiles.png', ...BLOCK_SIZE.map((side) => side / 2), tiles);
  readLevels('levels/ball-and-bricks.txt').forEach(({ rows }, i) => {
    checkWallsHang(rows);
    pack.tileMap(`game21_gate${i + 1}.tmx`, { tileSet, layers: toLayers(wholeMap(rows), ['blocks'], LEGEND) });
  });
}
