// Turns SVG markup into PNG and JPG files.
import sharp from 'sharp';

sharp.concurrency(1); // the pictures are made side by side

// Each tile is framed by a copy of its edge pixels, so that filtering never picks up its neighbour.
export const TILE_FRAME = 1;
export const TILES_PER_ROW = 8;

function raster(width, height, markup) {
  const namespaces = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"';
  const joins = 'stroke-linejoin="round" stroke-linecap="round"';
  return sharp(Buffer.from(`<svg ${namespaces} width="${width}" height="${height}" ${joins}>${markup}</svg>`));
}

export async function renderPicture({ name, width, height, markup }) {
  const image = raster(width, height, markup);
  if (name.endsWith('.jpg')) return image.jpeg({ quality: 92, chromaSubsampling: '4:4:4' }).toBuffer();
  return image.png().toBuffer();
}

export function tileSheetSize({ tileWidth, tileHeight, tiles }) {
  return {
    width: TILES_PER_ROW * (tileWidth + 2 * TILE_FRAME),
    height: Math.ceil(tiles.length / TILES_PER_ROW) * (tileHeight + 2 * TILE_FRAME),
  };
}

export async function renderTileSheet(set) {
  const frame = { top: TILE_FRAME, bottom: TILE_FRAME, left: TILE_FRAME, right: TILE_FRAME, extendWith: 'copy' };
  const framed = async (markup, index) => ({
    input: await raster(set.tileWidth, set.tileHeight, markup).extend(frame).png().toBuffer(),
    left: (index % TILES_PER_ROW) * (set.tileWidth + 2 * TILE_FRAME),
    top: Math.floor(index / TILES_PER_ROW) * (set.tileHeight + 2 * TILE_FRAME),
  });
  const sheet = sharp({ create: { ...tileSheetSize(set), channels: 4, background: '#0000' } });
  return sheet
    .composite(await Promise.all(set.tiles.map(framed)))
    .png()
    .toBuffer();
}
