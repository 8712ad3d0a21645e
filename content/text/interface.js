// The interface's texts and font, the two consent pages, and the credits.
import { readFileSync } from 'node:fs';
import { FONT_FILES } from '../builder/fonts.js';
import { eachRow, readSource } from '../builder/tables.js';
import { escapeXml } from '../builder/tools.js';

const STYLE = 'max-width:36em;margin:2em auto;padding:0 1em;font:18px/1.8 sans-serif;color:#6B3F1D;background:#FFF9E8';

// The first line is the title, and "# " starts a heading.
function page(path) {
  const [title, ...lines] = readSource(path).trim().split('\n').map(escapeXml);
  const body = lines.map((line) => (line.startsWith('# ') ? `<h2>${line.slice(2)}</h2>` : `<p>${line}</p>`));
  const head = `<!DOCTYPE html>\n<html lang="zh-CN"><meta charset="utf-8"><title>${title}</title>`;
  return [head, `<body style="${STYLE}"><h1>${title}</h1>`, ...body, '</body></html>\n'].join('\n');
}

export default function (pack) {
  eachRow('text/interface.tsv', ({ key, text }) => pack.text(key, text));
  pack.file('fonts/huawenyuanti.ttf', readFileSync(FONT_FILES.text));
  pack.file('html/yszc/yszc_zorpavellin.html', page('text/privacy.txt'));
  pack.file('html/yhxy/yhxy_zorpavellin.html', page('text/agreement.txt'));
  pack.file('CREDITS', readSource('text/credits.txt'));
}
