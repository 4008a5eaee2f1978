// A small static server for the built page, on 127.0.0.1 only; `make web` and the browser test use it.
// Usage: node host/web/serve.mjs FOLDER [PORT]   (no PORT, or 0: any free one; the address is printed)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

function answer(root, request, response) {
  const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  const file = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
  const inside = file.startsWith(root + path.sep);
  if (!['GET', 'HEAD'].includes(request.method) || !inside || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not here\n');
    return;
  }
  // A rebuilt page is fetched anew, never taken from the browser's cache.
  response.writeHead(200, {
    'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
    'Content-Length': fs.statSync(file).size,
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') response.end();
  // A file gone while it is sent ends that answer only, not the server.
  else fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
}

// Resolves with the server and its address once it listens.
export function startServer(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    try {
      answer(root, request, response);
    } catch {
      response.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad request\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: no page in ${folder ?? '(no folder given)'}; build it first (make web)`);
    process.exit(2);
  }
  startServer(folder, Number(port ?? 0)).then(
    ({ url }) => console.log(`serve: the game is at ${url} (Ctrl-C stops the server)`),
    (error) => {
      console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    },
  );
}
