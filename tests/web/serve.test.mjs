// The page's static server (host/web/serve.mjs) on a small folder of its own: what it serves, what it
// refuses, and how the program stops and says it cannot listen. Only this machine's loopback is used.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { addressesOf, startServer } from '../../host/web/serve.mjs';

const serveProgram = fileURLToPath(new URL('../../host/web/serve.mjs', import.meta.url));
let folder;
let server;
let port;

function get(pathname, headers = {}) {
  return new Promise((resolve, reject) => {
    // The path goes out as written: no URL class tidies a '..' away first.
    const request = http.request({ host: '127.0.0.1', port, path: pathname, headers: { Host: `127.0.0.1:${port}`, ...headers } });
    request.on('response', (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks).toString() }));
    });
    request.on('error', reject);
    request.end();
  });
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pyjama-party-serve-'));
  const page = path.join(folder, 'page');
  fs.mkdirSync(path.join(page, 'empty'), { recursive: true });
  fs.writeFileSync(path.join(page, 'index.html'), 'the page');
  fs.writeFileSync(path.join(page, 'index.js'), 'the script');
  fs.writeFileSync(path.join(page, 'index.js.br'), 'the script, smaller');
  fs.writeFileSync(path.join(page, 'index.js.gz'), 'the script, small');
  fs.writeFileSync(path.join(folder, 'secret.txt'), 'not for the network');
  fs.symlinkSync(path.join(folder, 'secret.txt'), path.join(page, 'link-out.txt'));
  fs.symlinkSync(folder, path.join(page, 'folder-out'));
  fs.symlinkSync(path.join(page, 'index.js'), path.join(page, 'link-in.js'));
  ({ server } = await startServer(page));
  port = server.address().port;
});

after(() => {
  server?.close();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

test('serves the files of the page folder and nothing else', async () => {
  const cases = [
    ['/', 200, 'the page'],
    ['/index.js', 200, 'the script'],
    ['/link-in.js', 200, 'the script'],
    ['/empty/', 404, 'not here'],
    ['/empty', 404, 'not here'],
    ['/missing.png', 404, 'not here'],
    ['/../secret.txt', 404, 'not here'],
    ['/%2e%2e/secret.txt', 404, 'not here'],
    ['/empty/..%2f..%2fsecret.txt', 404, 'not here'],
    ['/link-out.txt', 404, 'not here'],
    ['/folder-out/secret.txt', 404, 'not here'],
    ['/bad%zzescape', 400, 'bad request'],
  ];
  for (const [pathname, status, body] of cases) {
    const answer = await get(pathname);
    assert.deepEqual([answer.status, answer.body.trim()], [status, body], pathname);
  }
});

test('answers only the names and addresses of this machine', async () => {
  const cases = [
    [`127.0.0.1:${port}`, 200],
    [`localhost:${port}`, 200],
    [`${os.hostname()}:${port}`, 200],
    ['127.0.0.1', 200],
    [`evil.example:${port}`, 421],
    ['pyjama-party.example', 421],
  ];
  for (const [host, status] of cases) assert.equal((await get('/', { Host: host })).status, status, host);
});

test('sends the smallest copy the browser takes, and only what changed', async () => {
  const cases = [
    ['br, gzip', 'br', 'the script, smaller'],
    ['gzip', 'gzip', 'the script, small'],
    ['identity', undefined, 'the script'],
  ];
  for (const [accepted, encoding, body] of cases) {
    const answer = await get('/index.js', { 'Accept-Encoding': accepted });
    assert.deepEqual([answer.headers['content-encoding'], answer.body], [encoding, body], accepted);
    assert.equal(answer.headers['content-type'], 'text/javascript; charset=utf-8');
    const again = await get('/index.js', { 'Accept-Encoding': accepted, 'If-None-Match': answer.headers.etag });
    assert.equal(again.status, 304, accepted);
  }
});

// The program as `make web` runs it: what it prints and how it ends.
function run(args) {
  const child = spawn(process.execPath, [serveProgram, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  const output = { stdout: '', stderr: '' };
  child.stdout.on('data', (chunk) => { output.stdout += chunk; });
  child.stderr.on('data', (chunk) => { output.stderr += chunk; });
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal, ...output })));
  return { child, output, ended };
}

async function printed(output, text) {
  while (!output.stdout.includes(text)) await new Promise((resolve) => setTimeout(resolve, 20));
}

test('Ctrl-C stops the program quietly, with success', async () => {
  const { child, output, ended } = run([path.join(folder, 'page'), '0']);
  await printed(output, 'Ctrl-C');
  child.kill('SIGINT');
  const { code, stderr } = await ended;
  assert.deepEqual([code, stderr], [0, '']);
});

test('a port in use is named with the variable that changes it', async () => {
  const { code, stderr } = await run([path.join(folder, 'page'), String(port)]).ended;
  assert.equal(code, 1);
  assert.match(stderr, new RegExp(`port ${port} is in use.*WEB_PORT=${port + 1}`));
});

test('served on every network, it names the addresses to type on a tablet', () => {
  const addresses = Object.values(os.networkInterfaces()).flat()
    .filter(({ family, internal }) => family === 'IPv4' && !internal).map(({ address }) => `http://${address}:8000/`);
  assert.deepEqual(addressesOf('0.0.0.0', 8000), [...addresses, 'http://127.0.0.1:8000/']);
  assert.deepEqual(addressesOf('127.0.0.1', 8000), ['http://127.0.0.1:8000/']);
});
