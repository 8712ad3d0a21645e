// Sprout, the hero. It stands on (x, y), and at scale 1 it is 140 wide and 150 tall.
import { GREEN } from './palette.js';
import { circle, ellipse, group, path, solid, stroked } from './svg.js';

const SKIN = { fill: '#FFE9A6', stroke: '#C98A2B', strokeWidth: 3.5 };
const DARK = '#4A2A12';

const openEye = (x) => [ellipse(x, -58, 6.5, 8.5, { fill: DARK }), circle(x + 2, -61, 2.6, { fill: '#fff' })];
const laugh = path('M-10-46h20a10 12 0 0 1-20 0z', { fill: '#D9484F', stroke: DARK, strokeWidth: 2.5 });

const FACES = {
  happy: [openEye(-19), openEye(19), laugh],
  joyful: [path('M-27-55q8-13 16 0M11-55q8-13 16 0', stroked(DARK, 4)), laugh],
  calm: [openEye(-19), openEye(19), path('M-8-43q8 8 16 0', stroked(DARK, 3))],
  surprised: [openEye(-19), openEye(19), ellipse(0, -39, 5.5, 7, { fill: '#D9484F', stroke: DARK, strokeWidth: 2.5 })],
  dizzy: [path('M-25-64l12 12m0-12l-12 12M13-64l12 12m0-12l-12 12M-8-38q8-7 16 0', stroked(DARK, 3.5))],
};

const CHEEKS = [-33, 33].map((x) => ellipse(x, -43, 9, 6, { fill: '#FFAFA3' }));

// `mood` names a face, or is null for the back. `arms` says how far each is raised, from 0 to 1; `step`, from
// -1 to 1, lifts the left or the right foot; `look`, from -1 to 1, turns the face.
export function mascot(x, y, scale = 1, { mood = 'happy', arms = [0, 1], step = 0, look = 0, ...options } = {}) {
  const arm = (raised, flip) =>
    group({ flip }, group({ x: 55, y: -42 - 24 * raised, rotate: 35 - 85 * raised }, ellipse(0, 0, 15, 9, SKIN)));
  const foot = (side) => ellipse(side * (20 + 5 * step * look), -6 - 9 * Math.max(0, side * step), 15, 9, SKIN);
  return group(
    { x, y, scale, ...options },
    path('M0-98v-18', stroked(GREEN.dark, 6)),
    path(
      'M0-114C-8-142-34-144-48-136C-42-112-16-106 0-114zM0-114C6-148 36-154 54-146C48-116 18-106 0-114z',
      solid(GREEN, 3.5),
    ),
    [foot(-1), foot(1), arm(arms[0], true), arm(arms[1], false)],
    path('M0-102C34-102 53-74 53-48S32-8 0-8-53-22-53-48-34-102 0-102z', { ...SKIN, fill: '#FFF1BF' }),
    mood && group({ x: 11 * look }, CHEEKS, FACES[mood]),
  );
}
