import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  copyFileSync,
  linkSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  truncateSync,
  utimesSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { test } from 'node:test';
import { BUILD, CONTENT } from '../builder/folders.js';
import { Ledger } from '../builder/ledger.js';

// A build folder of the test's own, gone after it.
function buildFolder(t, within = tmpdir()) {
  const folder = mkdtempSync(`${within}/sprout-ledger-`);
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// Three small files, and how often each has been made.
function smallPack() {
  const made = {};
  const contentOf = (name) => `the bytes of ${name}\n`.repeat(20);
  const job = (name) => ({
    recipe: `the recipe of ${name}`,
    make: () => {
      made[name] = (made[name] ?? 0) + 1;
      return contentOf(name);
    },
  });
  const jobs = new Map(['a.txt', 'b.png', 'maps/c.tmx'].map((name) => [name, job(name)]));
  return { jobs, made, contentOf };
}

// What build.js does with a build folder.
async function build(folder, jobs) {
  const ledger = new Ledger(folder);
  if (!ledger.isUpToDate()) await ledger.update(jobs);
}

function flipMiddleByte(file) {
  const bytes = readFileSync(file);
  bytes[bytes.length >> 1] ^= 0x20;
  writeFileSync(file, bytes);
}

const DAMAGES = [
  ['one byte changed, the size kept', flipMiddleByte],
  ['cut short', (file) => truncateSync(file, 10)],
  ['emptied', (file) => truncateSync(file, 0)],
  ['removed', (file) => rmSync(file)],
];

test('a file of the pack damaged in place is made again, and only that file', async (t) => {
  for (const [damage, apply] of DAMAGES) {
    const folder = buildFolder(t);
    const { jobs, made, contentOf } = smallPack();
    await build(folder, jobs);
    apply(`${folder}/assets/b.png`);
    assert.equal(new Ledger(folder).isUpToDate(), false, damage);
    await build(folder, jobs);
    assert.deepEqual(made, { 'a.txt': 1, 'b.png': 2, 'maps/c.tmx': 1 }, damage);
    assert.equal(readFileSync(`${folder}/assets/b.png`, 'utf8'), contentOf('b.png'), damage);
    assert.equal(new Ledger(folder).isUpToDate(), true, `${damage}: once mended`);
  }
});

test('a file written again with the same bytes is not made again', async (t) => {
  const folder = buildFolder(t);
  const { jobs } = smallPack();
  await build(folder, jobs);
  const file = `${folder}/assets/a.txt`;
  writeFileSync(file, readFileSync(file));
  utimesSync(file, new Date(2001, 0, 1), new Date(2001, 0, 1));
  assert.equal(new Ledger(folder).isUpToDate(), true);
});

test('a ledger from before the bytes were kept takes the files as they are, then finds a damaged one', async (t) => {
  const folder = buildFolder(t);
  const { jobs, made } = smallPack();
  await build(folder, jobs);
  const ledger = `${folder}/pack-ledger.json`;
  const { sources, recipes } = JSON.parse(readFileSync(ledger));
  writeFileSync(ledger, JSON.stringify({ sources, recipes }));
  await build(folder, jobs);
  assert.deepEqual(made, { 'a.txt': 1, 'b.png': 1, 'maps/c.tmx': 1 }, 'the files on disk are taken, not made again');
  flipMiddleByte(`${folder}/assets/maps/c.tmx`);
  await build(folder, jobs);
  assert.deepEqual(made, { 'a.txt': 1, 'b.png': 1, 'maps/c.tmx': 2 });
});

test('a ledger that cannot be read makes the whole pack again, rather than stopping every build', async (t) => {
  for (const damaged of ['{"sources": "1a2b", "reci', '', 'null', '[]', '{}', '{"recipes": 3}']) {
    const folder = buildFolder(t);
    const { jobs, made } = smallPack();
    await build(folder, jobs);
    writeFileSync(`${folder}/pack-ledger.json`, damaged);
    await build(folder, jobs);
    assert.deepEqual(made, { 'a.txt': 2, 'b.png': 2, 'maps/c.tmx': 2 }, damaged);
    assert.equal(new Ledger(folder).isUpToDate(), true, damaged);
  }
});

// The real builder on a copy of the release pack: hard links, within build/ so that they can be made, but for the
// file that is damaged, which the builder replaces in its turn, so that the pack in build/ stays as it is.
function copyOfTheReleasePack(t, damaged) {
  const folder = buildFolder(t, BUILD);
  copyFileSync(`${BUILD}/pack-ledger.json`, `${folder}/pack-ledger.json`);
  const copy = (path) => {
    mkdirSync(`${folder}/assets/${path}`, { recursive: true });
    for (const entry of readdirSync(`${BUILD}/assets/${path}`, { withFileTypes: true })) {
      const name = `${path}${entry.name}`;
      if (entry.isDirectory()) copy(`${name}/`);
      else (name === damaged ? copyFileSync : linkSync)(`${BUILD}/assets/${name}`, `${folder}/assets/${name}`);
    }
  };
  copy('');
  return folder;
}

// Whether build/ holds a pack with the file, whose files are all as they were made, though its sources may have
// changed since.
const hasWholeReleasePack = (name) => {
  const ledger = new Ledger(BUILD);
  return Object.hasOwn(ledger.saved.recipes, name) && ledger.isWhole();
};

const START_BUTTON = 'btn_start1.png';

test(
  "the builder mends the menu's start button damaged in place",
  { skip: !hasWholeReleasePack(START_BUTTON) && 'build/ holds no whole pack: ./run makes one' },
  (t) => {
    const folder = copyOfTheReleasePack(t, START_BUTTON);
    const whole = readFileSync(`${BUILD}/assets/${START_BUTTON}`);
    flipMiddleByte(`${folder}/assets/${START_BUTTON}`);
    const { status, stderr } = spawnSync('node', [`${CONTENT}/build.js`, folder], { encoding: 'utf8' });
    assert.equal(status, 0, stderr);
    assert.match(stderr, /differ from what was made: btn_start1\.png\n/);
    assert.deepEqual(readFileSync(`${folder}/assets/${START_BUTTON}`), whole);
    assert.equal(new Ledger(folder).isUpToDate(), true);
  },
);
