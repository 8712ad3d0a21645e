// Remembers what each file of the pack was made from, and makes again only what changed.
import { existsSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname } from 'node:path';
import { CONTENT } from './folders.js';
import { digest } from './tools.js';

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

export class Ledger {
  constructor(buildFolder) {
    this.pack = `${buildFolder}/assets`;
    this.file = `${buildFolder}/pack-ledger.json`;
    this.sources = digest(...filesBelow(CONTENT).map((file) => `${file} ${statSync(file).mtimeMs}`));
    this.saved = existsSync(this.file) ? JSON.parse(readFileSync(this.file)) : { recipes: {} };
  }

  has(name) {
    return existsSync(`${this.pack}/${name}`);
  }

  isUpToDate() {
    return this.saved.sources === this.sources && Object.keys(this.saved.recipes).every((name) => this.has(name));
  }

  // `jobs` maps each file's name to { recipe, make }: a digest of its inputs, and a function giving its bytes.
  async update(jobs) {
    const { recipes } = this.saved;
    for (const name of Object.keys(recipes).filter((name) => !jobs.has(name))) {
      rmSync(`${this.pack}/${name}`, { force: true });
      delete recipes[name];
    }
    const stale = [...jobs].filter(([name, job]) => recipes[name] !== job.recipe || !this.has(name));
    stale.forEach(([name]) => delete recipes[name]);
    this.save(undefined); // an interrupted build must not pass for a whole one
    const failure = await this.makeAll(stale);
    this.save(failure ? undefined : this.sources);
    if (failure) throw failure;
  }

  async makeAll(jobs) {
    const waiting = [...jobs];
    let done = 0;
    let failure;
    const work = async () => {
      while (waiting.length > 0 && !failure) {
        const [name, job] = waiting.shift();
        try {
          write(`${this.pack}/${name}`, await job.make());
          this.saved.recipes[name] = job.recipe;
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
    write(this.file, JSON.stringify({ sources, recipes: this.saved.recipes }));
  }
}

function write(file, content) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(`${file}.part`, content);
  renameSync(`${file}.part`, file);
}
