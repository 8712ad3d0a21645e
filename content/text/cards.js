// The names on the picture cards. A card's picture, names and sounds all come from its one row of cards.tsv.
import { eachRow } from '../builder/tables.js';

// Calls `use(card)` for each row. The card also has its `id` within its set, and `asset(kind)`, which gives
// "game61_objcn_5" for the kind "objcn".
export function eachCard(use) {
  const counts = {};
  eachRow('text/cards.tsv', (row) => {
    const id = (counts[row.set] = (counts[row.set] ?? 0) + 1);
    use({ ...row, id, asset: (kind) => `game${row.set}_${kind}_${id}` });
  });
}

// The entry of a table that a cell names.
export function named(table, name) {
  if (!Object.hasOwn(table, name)) throw new Error(`"${name}" is none of ${Object.keys(table).join(', ')}`);
  return table[name];
}

export default function (pack) {
  eachCard((card) => {
    pack.text(card.asset('objcn'), card.chinese);
    pack.text(card.asset('objen'), card.english);
  });
}
