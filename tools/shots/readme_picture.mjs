// Puts a dozen of the pictures that sprout-shots saves side by side, for the README:
//   build/sprout-shots build/shots && node tools/shots/readme_picture.mjs build/shots docs/screens.jpg
import { createRequire } from 'node:module';

const sharp = createRequire(import.meta.url)('../../content/node_modules/sharp');

const SCREENS = [
  'menu-main',
  'catalogue-1',
  'levels-game12',
  'reading-game51-first',
  'cards-game61-dialog',
  'handwriting-written',
  'game55-right',
  'game56-popped',
  'eat-and-grow-12-play3',
  'car-park-play',
  'game23-play',
  'platformer-5',
];
const COLUMNS = 6;
const [WIDTH, HEIGHT, GAP] = [240, 400, 8];

const [shots, out] = process.argv.slice(2);
const place = async (name, i) => ({
  input: await sharp(`${shots}/${name}.png`).resize(WIDTH, HEIGHT).toBuffer(),
  left: GAP + (i % COLUMNS) * (WIDTH + GAP),
  top: GAP + Math.floor(i / COLUMNS) * (HEIGHT + GAP),
});
const rows = Math.ceil(SCREENS.length / COLUMNS);
await sharp({
  create: {
    width: GAP + COLUMNS * (WIDTH + GAP),
    height: GAP + rows * (HEIGHT + GAP),
    channels: 3,
    background: '#FFF9E8',
  },
})
  .composite(await Promise.all(SCREENS.map(place)))
  .jpeg({ quality: 82, mozjpeg: true })
  .toFile(out);
