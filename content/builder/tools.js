// Running the installed programs, and small helpers that all steps use.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';

export const digest = (...parts) => parts.reduce((hash, part) => hash.update(part), createHash('sha1')).digest('hex');

export const escapeXml = (text) => String(text).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

// Resolves to what the program wrote to its standard output.
export function run(program, args, input) {
  return new Promise((resolve, reject) => {
    const options = { encoding: 'buffer', maxBuffer: 1 << 28 };
    const child = execFile(program, args.map(String), options, (error, stdout, stderr) =>
      error ? reject(new Error(`${program} failed: ${stderr.length ? stderr : error.message}`)) : resolve(stdout),
    );
    child.stdin.on('error', () => {}); // a program that fails early says why in its exit
    child.stdin.end(input);
  });
}

export async function inTemporaryFolder(work) {
  const folder = await mkdtemp(`${tmpdir()}/sprout-pack-`);
  try {
    return await work(folder);
  } finally {
    await rm(folder, { recursive: true });
  }
}

// Remembers a function's result for each set of arguments.
export function memoized(compute) {
  const results = new Map();
  return (...args) => {
    const key = args.join('\0');
    if (!results.has(key)) results.set(key, compute(...args));
    return results.get(key);
  };
}

// For programs that take longer to start than to work. Items are ordered while the sources declare their
// files, and dealt out to a few batches; a batch runs when one of its results is first wanted.
// `work` turns a list of items into a list of results. Ordering an item returns the function that awaits its own.
export function batched(work) {
  const batches = Array.from({ length: 16 }, () => ({ items: [] }));
  let ordered = 0;
  return memoized((...item) => {
    const turn = ordered++ % batches.length;
    if (batches[turn].results) batches[turn] = { items: [] };
    const batch = batches[turn];
    const index = batch.items.push(item) - 1;
    return async () => (await (batch.results ??= work(batch.items)))[index];
  });
}

// Names the place in a source that an error from `work` is about.
export function at(where, work) {
  try {
    return work();
  } catch (error) {
    error.where ??= where;
    throw error;
  }
}
