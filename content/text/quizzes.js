// The texts of the two quizzes. A row that would spoil its level stops the build.
import { eachRow } from '../builder/tables.js';

const IDIOM_LENGTH = 4;
const COLUMNS = ['A', 'B', 'C', 'D'];

const idiomCount = (level) => (level === 1 ? 3 : level < 6 ? 6 : 9);
const repeated = (list) => list.find((item, i) => list.indexOf(item) !== i);

function charactersOfLevel(row, level) {
  const idioms = row.idioms.split(' ').map((idiom) => [...idiom]);
  const characters = idioms.flat();
  if (Number(row.level) !== level) throw new Error(`this row is level ${level}`);
  if (idioms.length !== idiomCount(level)) throw new Error(`level ${level} takes ${idiomCount(level)} idioms`);
  if (idioms.some((idiom) => idiom.length !== IDIOM_LENGTH)) throw new Error('an idiom has four characters');
  if (repeated(characters)) throw new Error(`"${repeated(characters)}" occurs twice`);
  return characters;
}

function addQuestion(pack, row, level) {
  if (!COLUMNS.includes(row.right)) throw new Error(`"${row.right}" is not a column`);
  if (repeated(COLUMNS.map((column) => row[column]))) throw new Error('two answers are the same');
  pack.text(`game56_ask_${level}`, row.question);
  for (const column of COLUMNS) pack.text(`game56_answer${column}_${level}`, row[column]);
  pack.text(`game56_right_${level}`, String(COLUMNS.indexOf(row.right) + 1));
  pack.text(`game56_des_${level}`, row.explanation);
}

export default function (pack) {
  const characters = eachRow('text/idioms.tsv', charactersOfLevel).flat();
  characters.forEach((character, i) => pack.text(`game55_${i + 1}`, character));
  eachRow('text/questions.tsv', (row, level) => addQuestion(pack, row, level));
}
