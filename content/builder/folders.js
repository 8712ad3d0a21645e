// Where the sources, the installed data and the results are.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const CONTENT = fileURLToPath(new URL('..', import.meta.url)).replace(/\/$/, '');
// The release build folder. Every build folder takes the unpacked packages from here; the pack is made here unless
// the builder is given another folder.
export const BUILD = resolve(CONTENT, '../build');
export const SHARE = '/usr/share';

export const inModule = (path) => `${CONTENT}/node_modules/${path}`;

// A file of a package that packages.txt marks "unpack".
export const inUnpacked = (name, path) => `${BUILD}/packages/${name}/usr/share/${path}`;
