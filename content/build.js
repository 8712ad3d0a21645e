// Builds the asset pack: `node content/build.js [FOLDER]` writes FOLDER/assets and its ledger FOLDER/pack-ledger.json
// (FOLDER is build/ unless given; each CMake build folder gives its own). Every .js file directly in art/, audio/,
// levels/ and text/ that has a default export is a source: it is called with a Pack and declares its files. Only the
// files whose declaration changed, or whose bytes on disk differ from those that were made, are made again.
import { readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { BUILD, CONTENT } from './builder/folders.js';
import { Ledger } from './builder/ledger.js';

const SOURCE_FOLDERS = ['art', 'audio', 'levels', 'text'];

async function declareAll() {
  const { Pack } = await import('./builder/pack.js');
  const pack = new Pack();
  for (const folder of SOURCE_FOLDERS) {
    for (const file of readdirSync(`${CONTENT}/${folder}`).sort()) {
      if (file.endsWith('.js')) (await import(`./${folder}/${file}`)).default?.(pack);
    }
  }
  return pack.finish();
}

// The innermost line of a source, as opposed to the kit and the builder that it called.
function blame(error) {
  const lines = error.stack.match(/content\/(art|audio|levels|text)\/[\w-]+\.js:\d+/);
  return error.where ?? lines?.[0] ?? error.stack;
}

try {
  Error.stackTraceLimit = 50;
  const ledger = new Ledger(resolve(process.argv[2] ?? BUILD));
  if (!ledger.isUpToDate()) await ledger.update(await declareAll());
} catch (error) {
  console.error(`\n${blame(error)}: ${error.message}`);
  process.exit(1);
}
