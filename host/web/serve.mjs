// A small static server for the built page; `make web` and the browser test use it. It listens on
// 127.0.0.1 unless told another address (0.0.0.0: the local network, for a tablet), and answers only
// requests named for this machine, with regular files inside the page folder: no listing, no `..`, no
// symbolic link out of it. A file built beside its compressed copies (NAME.br, NAME.gz) goes out in the
// smallest encoding the browser takes.
// Usage: node host/web/serve.mjs FOLDER [PORT] [HOST]   (no PORT, or 0: any free one; the address is printed)
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// Best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The names and addresses this machine answers to, as a Host header writes them (no port).
function ownNames() {
  const names = new Set(['localhost', os.hostname().toLowerCase(), `${os.hostname().toLowerCase()}.local`]);
  for (const entries of Object.values(os.networkInterfaces())) {
    for (const { address, family } of entries ?? []) names.add(family === 'IPv6' ? `[${address}]` : address);
  }
  return names;
}

// A page another site's script reaches through a name of its own (DNS rebinding) is not served.
function isForThisMachine(host) {
  if (!host) return false;
  const name = host.toLowerCase().replace(/:\d+$/, '');
  return ownNames().has(name) || name === '[::1]' || /^127\.\d+\.\d+\.\d+$/.test(name);
}

// The regular file a request names inside root (a folder's index.html for a path ending in '/'), or null.
function fileFor(root, pathname) {
  if (pathname.includes('\0') || pathname.split('/').includes('..')) return null;
  const named = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
  let real;
  try {
    real = fs.realpathSync(named);
  } catch {
    return null;
  }
  if (!real.startsWith(root + path.sep) || !fs.statSync(real).isFile()) return null;
  return real;
}

// The file to send for file: its compressed copy in the best encoding the request accepts, if built.
function variantFor(root, file, acceptEncoding) {
  const accepted = (acceptEncoding ?? '').split(',').map((part) => part.trim().split(';')[0]);
  for (const [encoding, suffix] of encodings) {
    if (!accepted.includes(encoding)) continue;
    const copy = fileFor(root, path.relative(root, file) + suffix);
    if (copy) return { sent: copy, encoding };
  }
  return { sent: file, encoding: null };
}

function refuse(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain' }).end(`${text}\n`);
}

function answer(root, request, response) {
  if (!isForThisMachine(request.headers.host)) {
    refuse(response, 421, 'not a name of this server');
    return;
  }
  if (!['GET', 'HEAD'].includes(request.method)) {
    response.setHeader('Allow', 'GET, HEAD');
    refuse(response, 405, 'only GET and HEAD');
    return;
  }
  const file = fileFor(root, decodeURIComponent(new URL(request.url, 'http://page').pathname));
  if (!file) {
    refuse(response, 404, 'not here');
    return;
  }
  const { sent, encoding } = variantFor(root, file, request.headers['accept-encoding']);
  const status = fs.statSync(sent);
  const tag = `"${status.size.toString(36)}-${Math.trunc(status.mtimeMs).toString(36)}${encoding ? '-' + encoding : ''}"`;
  // A rebuilt page is fetched anew, an unchanged one only asked about (the service worker's install
  // fetches every file again, and gets "not modified" for what this visit already loaded).
  const headers = {
    'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: tag,
    Vary: 'Accept-Encoding',
    ...(encoding ? { 'Content-Encoding': encoding } : {}),
  };
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  response.writeHead(200, { ...headers, 'Content-Length': status.size });
  if (request.method === 'HEAD') response.end();
  // A file gone while it is sent ends that answer only, not the server.
  else fs.createReadStream(sent).on('error', () => response.destroy()).pipe(response);
}

// The addresses to type in a browser for a server listening on host at port.
export function addressesOf(host, port) {
  const everywhere = host === '0.0.0.0' || host === '::';
  if (!everywhere) return [`http://${host.includes(':') ? `[${host}]` : host}:${port}/`];
  const found = [];
  for (const entries of Object.values(os.networkInterfaces())) {
    for (const { address, family, internal } of entries ?? []) {
      if (!internal && (family === 'IPv4' || host === '::')) found.push(family === 'IPv6' ? `[${address}]` : address);
    }
  }
  return [...found, '127.0.0.1'].map((address) => `http://${address}:${port}/`);
}

// Resolves with the server, its first address and all of them, once it listens.
export function startServer(folder, { port = 0, host = '127.0.0.1' } = {}) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    try {
      answer(root, request, response);
    } catch {
      refuse(response, 400, 'bad request');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const addresses = addressesOf(host, server.address().port);
      resolve({ server, url: addresses.at(-1), addresses });
    });
  });
}

// What the person running `make web` changes when the server cannot listen.
function listenProblem(error, host, port) {
  if (error.code === 'EADDRINUSE') {
    return `port ${port} is in use on ${host}, perhaps by another server of the game: choose another, ` +
      `for example make web WEB_PORT=${port + 1}`;
  }
  if (error.code === 'EADDRNOTAVAIL' || error.code === 'ENOTFOUND') {
    return `${host} is no address of this machine: choose another with WEB_HOST (make web WEB_HOST=0.0.0.0 ` +
      'serves on every network of this machine)';
  }
  if (error.code === 'EACCES') return `port ${port} needs more rights than this user has: choose another with WEB_PORT`;
  return `cannot listen on ${host}:${port}: ${error.message}`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, portText, host = '127.0.0.1'] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: no page in ${folder ?? '(no folder given)'}; build it first (make web)`);
    process.exit(2);
  }
  const port = Number(portText ?? 0);
  // Ctrl-C is how the server is meant to stop: it ends quietly, with success.
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(0));
  startServer(folder, { port, host }).then(
    ({ addresses }) => {
      const [first, ...others] = addresses;
      console.log(`serve: the game is at ${first}${others.length ? ` (also ${others.join(', ')})` : ''}`);
      if (host !== '127.0.0.1' && host !== 'localhost') {
        console.log('serve: open it on a tablet on the same network; installing and playing offline need ' +
          'HTTPS or this machine (localhost)');
      }
      console.log('serve: Ctrl-C stops the server');
    },
    (error) => {
      console.error(`serve: ${listenProblem(error, host, port)}`);
      process.exit(1);
    },
  );
}
