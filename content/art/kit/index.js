// The drawing kit. Everything returns SVG markup, with y running down; lists of markup may be nested freely.
export * from './palette.js';
export * from './svg.js';
export * from './shrunk.js';
export * from './icons.js';
export * from './text.js';
export * from './controls.js';
export * from './landscape.js';
export * from './mascot.js';
export * from './settings.js';
