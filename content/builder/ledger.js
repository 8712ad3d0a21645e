// Remembers what each file of the pack was made from and the bytes it came to, and makes again only what changed:
// a file whose declaration changed, and a file whose bytes on disk are no longer the ones that were made.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname } from 'node:path';
import { CONTENT } from './folders.js';
import { digest } from './tools.js';

// The damaged files that a build names; the rest it counts.
const NAMED_AT_MOST = 3;

function filesBelow(folder) {
  return readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.name !== 'node_modules')
    .flatMap((entry) => (entry.isDirectory() ? filesBelow(`${folder}/${entry.name}`) : `${folder}/${entry.name}`));
}

function showProgress(done, total) {
  const line = `Making the asset pack: ${done} of ${total}`;
  if (process.stderr.isTTY) process.stderr.write(`\r${line}${done === total ? '\n' : ''}`);
  else if (done % 250 === 0 || done === total) console.error(line);
}

// What a file's bytes are known by. Of the digests at hand SHA-256 is the quickest where the processor has
// instructions for it, and that counts: every build reads the whole pack.
function fingerprint(bytes) {
  return { size: bytes.length, digest: createHash('sha256').update(bytes).digest('hex') };
}

// A ledger that is missing or cannot be read knows of no file, so that the whole pack is made again. One from
// before the bytes were kept has no `made`.
function readSaved(file) {
  const isTable = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
  let saved;
  try {
    saved = JSON.parse(readFileSync(file));
  } catch {
    saved = undefined;
  }
  if (!isTable(saved?.recipes)) return { recipes: {}, made: {} };
  return { ...saved, made: isTable(saved.made) ? saved.made : {} };
}

function reportDamaged(names) {
  if (names.length === 0) return;
  const named = names.slice(0, NAMED_AT_MOST).join(', ');
  const more = names.length > NAMED_AT_MOST ? ` and ${names.length - NAMED_AT_MOST} more` : '';
  console.error(
    `Making again the files of the asset pack that are missing or differ from what was made: ${named}${more}`,
  );
}

export class Ledger {
  #intact = new Map();

  constructor(buildFolder) {
    this.pack = `${buildFolder}/assets`;
    this.file = `${buildFolder}/pack-ledger.json`;
    this.sources = digest(...filesBelow(CONTENT).map((file) => `${file} ${statSync(file).mtimeMs}`));
    this.saved = readSaved(this.file);
  }

  // Whether the file on disk holds the bytes that were made: its size first, which is quick, then its digest.
  // A file that a ledger of before the bytes were kept knows only by its recipe is taken as it is, once.
  isIntact(name) {
    if (!this.#intact.has(name)) this.#intact.set(name, this.#check(name));
    return this.#intact.get(name);
  }

  #check(name) {
    const file = `${this.pack}/${name}`;
    const found = statSync(file, { throwIfNoEntry: false });
    const made = Object.hasOwn(this.saved.made, name) ? this.saved.made[name] : undefined;
    if (!found?.isFile()) return false;
    if (!made) return true;
    return found.size === made.size && fingerprint(readFileSync(file)).digest === made.digest;
  }

  // Whether every file that the ledger knows is on disk as it was made.
  isWhole() {
    const names = Object.keys(this.saved.recipes);
    return names.every((name) => Object.hasOwn(this.saved.made, name)) && names.every((name) => this.isIntact(name));
  }

  isUpToDate() {
    return this.saved.sources === this.sources && this.isWhole();
  }

  // `jobs` maps each file's name to { recipe, make }: a digest of its inputs, and a function giving its bytes.
  async update(jobs) {
    const { recipes, made } = this.saved;
    for (const name of Object.keys(recipes).filter((name) => !jobs.has(name))) {
      rmSync(`${this.pack}/${name}`, { force: true });
      this.#forget(name);
    }
    reportDamaged([...jobs.keys()].filter((name) => recipes[name] === jobs.get(name).recipe && !this.isIntact(name)));
    const stale = [...jobs].filter(([name, job]) => recipes[name] !== job.recipe || !this.isIntact(name));
    stale.forEach(([name]) => this.#forget(name));
    this.save(undefined); // an interrupted build must not pass for a whole one
    const failure = await this.makeAll(stale);
    for (const name of Object.keys(recipes).filter((name) => !Object.hasOwn(made, name))) {
      made[name] = fingerprint(readFileSync(`${this.pack}/${name}`));
    }
    this.save(failure ? undefined : this.sources);
    if (failure) throw failure;
  }

  #forget(name) {
    delete this.saved.recipes[name];
    delete this.saved.made[name];
    this.#intact.delete(name);
  }

  async makeAll(jobs) {
    const waiting = [...jobs];
    let done = 0;
    let failure;
    const work = async () => {
      while (waiting.length > 0 && !failure) {
        const [name, job] = waiting.shift();
        try {
          const content = await job.make();
          const bytes = typeof content === 'string' ? Buffer.from(content) : content;
          write(`${this.pack}/${name}`, bytes);
          this.saved.recipes[name] = job.recipe;
          this.saved.made[name] = fingerprint(bytes);
          showProgress(++done, jobs.length);
        } catch (error) {
          failure ??= Object.assign(error, { where: name });
        }
      }
    };
    await Promise.all(cpus().map(work));
    return failure;
  }

  save(sources) {
    const { recipes, made } = this.saved;
    write(this.file, JSON.stringify({ sources, recipes, made }));
  }
}

function write(file, content) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(`${file}.part`, content);
  renameSync(`${file}.part`, file);
}
