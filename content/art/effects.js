// The shared frame animations, and the bitmap font for rising numbers.
import { ORANGE, RAINBOW, RED, WHITE, YELLOW } from './kit/index.js';
import { around, circle, group, path, radial, solid, sparkle, star, stroked, times, title } from './kit/index.js';

// `draw` gets how far the animation has come, above 0 and up to 1, and draws around (0, 0).
export function frames(pack, prefix, count, size, draw) {
  for (let frame = 1; frame <= count; frame++) {
    pack.picture(`${prefix}${frame}.png`, size, size, group({ x: size / 2, y: size / 2 }, draw(frame / count)));
  }
}

function firework(t) {
  const reach = 74 * Math.sqrt(t);
  const spoke = (i) => [
    path(
      `M${around(0, 0, reach * (0.3 + 0.45 * t), i * 30)}L${around(0, 0, reach - 8, i * 30)}`,
      stroked(RAINBOW[i % 6].light, 4),
    ),
    sparkle(...around(0, 0, reach, i * 30), 9 - 3 * t, i % 2 ? WHITE : YELLOW.light),
    circle(...around(0, 0, reach * 0.6, i * 30 + 15), 3, { fill: WHITE }),
  ];
  return group({ opacity: Math.min(1, 2.1 - 1.7 * t) }, times(12, spoke));
}

function fog(t) {
  const puffs = (style) => times(7, (i) => circle(...around(0, 0, 24 * t, i * 51), 17 - 10 * t + (i % 2) * 2, style));
  return group({ opacity: Math.min(1, 1.7 - 1.1 * t) }, puffs(stroked('#B7C8DE', 4)), puffs({ fill: WHITE }));
}

function boom(t) {
  const burst = (radius, style) => star(0, 0, radius, style, { points: 10, inner: 0.68 });
  const reach = 26 + 42 * t;
  return [
    group(
      { rotate: 40 * t, opacity: t < 1 ? 1 : 0.6 },
      [burst(reach, { ...solid(ORANGE, 4), stroke: RED.base }), burst(reach * 0.68, { fill: YELLOW.light })],
      circle(0, 0, reach * 0.3, { fill: WHITE }),
    ),
    times(6, (i) => star(...around(0, 0, reach + 2, i * 60 + 20), 9, solid(YELLOW, 2))),
  ];
}

function starburst(t) {
  return group(
    { opacity: Math.min(1, 2.2 - 1.9 * t) },
    circle(0, 0, 16 + 30 * t, { fill: radial([WHITE, 1 - t], [YELLOW.light, 0.8 - 0.8 * t], [YELLOW.light, 0]) }),
    circle(0, 0, 8 + 34 * t, stroked(WHITE, 6 - 5 * t)),
    times(8, (i) => star(...around(0, 0, 10 + 31 * t, i * 45 + 30 * t), 10 - 4 * t, solid(RAINBOW[i % 7], 1.5))),
  );
}

function glitter(t) {
  const sparks = times(6, (i) =>
    sparkle(...around(0, 0, 12 + 30 * t, i * 60 + 40 * t), 14 - 6 * t, i % 2 ? ORANGE.base : YELLOW.base),
  );
  return group(
    { opacity: Math.min(1, 1.9 - 1.4 * t) },
    circle(0, 0, 6 + 24 * t, stroked(YELLOW.light, 7 - 5 * t)),
    sparks,
  );
}

function numberFont(pack) {
  const CHARACTERS = [...'0123456789+-'];
  const [width, height, advance] = [40, 48, 24];
  const sheet = CHARACTERS.map((character, i) => title(character, (i + 0.5) * width, height / 2 - 1, 38, ORANGE));
  const box = `y=0 width=${width} height=${height} xoffset=${(advance - width) / 2} yoffset=0 xadvance=${advance}`;
  const lines = [
    'info face="digits" size=38',
    `common lineHeight=${height} base=38 scaleW=${CHARACTERS.length * width} scaleH=${height} pages=1`,
    'page id=0 file="num.png"',
    `chars count=${CHARACTERS.length}`,
    ...CHARACTERS.map((character, i) => `char id=${character.charCodeAt(0)} x=${i * width} ${box} page=0`),
  ];
  pack.picture('num.png', CHARACTERS.length * width, height, sheet);
  pack.file('num.fnt', `${lines.join('\n')}\n`);
}

export default function (pack) {
  frames(pack, 'firework', 6, 168, firework);
  frames(pack, 'fog_', 4, 72, fog);
  frames(pack, 'bigboom_', 3, 164, boom);
  frames(pack, 'eff4_', 7, 100, starburst);
  frames(pack, 'o', 4, 104, glitter);
  numberFont(pack);
}
