// Finishes the linked page folder: the app manifest and the icons it names (from the asset pack), the
// service worker with its cache named by the content of every file it keeps, and a brotli and a gzip copy
// of each file that shrinks, for a server that sends them (serve.mjs does).
// Usage: node host/web/finish-page.mjs PAGE_FOLDER RESOURCES_FOLDER
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
// The browser tab's icon, the home screen's and the install dialog's.
const iconSizes = [32, 192, 512];
const compressed = ['.html', '.js', '.wasm', '.data', '.webmanifest'];
// A copy must save at least this share to be worth a second file.
const worthIt = 0.9;

function copyIcons(page, resources) {
  fs.mkdirSync(path.join(page, 'icons'), { recursive: true });
  return iconSizes.map((size) => {
    const name = `icons/pyjama-party-${size}.png`;
    fs.copyFileSync(path.join(resources, name), path.join(page, name));
    return name;
  });
}

function writeServiceWorker(page, files) {
  const digest = crypto.createHash('sha256');
  for (const file of files) digest.update(`${file}\0`).update(fs.readFileSync(path.join(page, file)));
  const cacheName = `pyjama-party-${digest.digest('hex').slice(0, 16)}`;
  const script = fs.readFileSync(path.join(here, 'service-worker.js'), 'utf8')
    .replace('@CACHE_NAME@', cacheName)
    .replace('@FILES@', JSON.stringify(files));
  fs.writeFileSync(path.join(page, 'sw.js'), script);
  return cacheName;
}

const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);

async function writeCompressedCopies(page, file) {
  const data = fs.readFileSync(path.join(page, file));
  const copies = [
    ['.br', brotli(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } })],
    ['.gz', gzip(data, { level: 9 })],
  ];
  for (const [suffix, pending] of copies) {
    const copy = path.join(page, file + suffix);
    const packed = await pending;
    if (packed.length < data.length * worthIt) fs.writeFileSync(copy, packed);
    else fs.rmSync(copy, { force: true });
  }
}

const [page, resources] = process.argv.slice(2);
if (!page || !resources) {
  console.error('finish-page: usage: node host/web/finish-page.mjs PAGE_FOLDER RESOURCES_FOLDER');
  process.exit(2);
}
fs.copyFileSync(path.join(here, 'manifest.webmanifest'), path.join(page, 'manifest.webmanifest'));
const icons = copyIcons(page, resources);
const kept = ['index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest', ...icons];
const cacheName = writeServiceWorker(page, kept);
const shrinkable = [...kept, 'sw.js'].filter((file) => compressed.includes(path.extname(file)));
await Promise.all(shrinkable.map((file) => writeCompressedCopies(page, file)));
console.log(`finish-page: ${kept.length} files kept offline in the cache ${cacheName}`);
