// Reads the tab-separated tables in text/. The first line names the columns; "#" starts a comment line.
import { readFileSync } from 'node:fs';
import { CONTENT } from './folders.js';
import { at } from './tools.js';

export const readSource = (path) => readFileSync(`${CONTENT}/${path}`, 'utf8');

// The lines that are neither blank nor comments, each with its place for error messages.
export function numberedLines(source, path, comment = '#') {
  return source
    .split('\n')
    .map((text, index) => ({ text, where: `content/${path}:${index + 1}` }))
    .filter(({ text }) => text.trim() !== '' && !text.startsWith(comment));
}

// Calls `use(row, number)` for each row, counted from 1, and returns the results. An error names the line.
export function eachRow(path, use, source = readSource(path)) {
  const [header, ...rows] = numberedLines(source, path);
  const columns = header.text.split('\t');
  return rows.map(({ text, where }, index) =>
    at(where, () => {
      const cells = text.split('\t').map((cell) => cell.replaceAll('\\n', '\n'));
      if (cells.length !== columns.length) throw new Error(`${cells.length} columns in place of ${columns.length}`);
      return use(Object.fromEntries(columns.map((name, i) => [name, cells[i]])), index + 1);
    }),
  );
}
