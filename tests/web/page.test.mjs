// The game's web page in a real browser: Debian's Chromium, headless, driven over the DevTools protocol.
// PP_WEB_PAGE names the built page's folder; PP_WEB_SHOTS, where the pictures go.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import puppeteer from 'puppeteer-core';

import { startServer } from '../../host/web/serve.mjs';

const pageDir = process.env.PP_WEB_PAGE ?? 'build-web/page';
const shotsDir = process.env.PP_WEB_SHOTS ?? path.join(pageDir, '..', 'browser-test');
// Game time runs at the real pace here; a slow machine under load gets this long for each screen.
const sceneTimeout = 60_000;
// Points of the 1024x768 window, origin top-left, as in the demo round.
const playButton = { x: 592, y: 478 };
const pillowBoard = { x: 796, y: 228 };

let server;
let browser;
let page;
let userData;

function chromiumPath() {
  if (process.env.PP_CHROMIUM) return process.env.PP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on the PATH (Debian package chromium), and PP_CHROMIUM names none');
}

async function sceneIs(name) {
  await page.waitForFunction((wanted) => window.pyjamaParty?.scene() === wanted, { timeout: sceneTimeout }, name);
}

async function tap(point) {
  await page.touchscreen.tap(point.x, point.y);
}

before(async () => {
  assert.ok(fs.existsSync(path.join(pageDir, 'index.html')), `no page in ${pageDir}; build it first (make web)`);
  fs.mkdirSync(shotsDir, { recursive: true });
  ({ server } = await startServer(pageDir));
  userData = fs.mkdtempSync(path.join(os.tmpdir(), 'pyjama-party-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: userData,
    args: [
      // The closed network here refuses the browser's own connections; they are not needed.
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
      '--no-first-run',
      // WebGL without a GPU, in software.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // Chromium starts as root only without its sandbox.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true });
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
});

after(async () => {
  await browser?.close();
  server?.close();
  if (userData) fs.rmSync(userData, { recursive: true, force: true });
});

test('the page opens on the main screen', async () => {
  const start = Date.now();
  await page.goto(new URL('index.html', `http://127.0.0.1:${server.address().port}/`).href);
  await sceneIs('SplashScreen');
  await sceneIs('Main_Screen');
  console.log(`from page load to the main screen: ${Date.now() - start} ms`);
});

test('sound waits for the first touch', async () => {
  assert.notEqual(await page.evaluate(() => window.pyjamaParty.soundState()), 'running');
  await tap({ x: 20, y: 20 });
  await page.waitForFunction(() => window.pyjamaParty.soundState() === 'running', { timeout: sceneTimeout });
});

test('play, then the second board, opens the pillow fight', async () => {
  await tap(playButton);
  await sceneIs('Level_Selection');
  await tap(pillowBoard);
  await sceneIs('Pillow_View');
});

test('the game shows a picture, not a blank canvas', async () => {
  // Past the fade into the level.
  await new Promise((resolve) => setTimeout(resolve, 2500));
  const shot = path.join(shotsDir, 'pillow-fight.png');
  await page.screenshot({ path: shot });
  const colours = await page.evaluate(async (png) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${png}`;
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, fs.readFileSync(shot).toString('base64'));
  assert.ok(colours > 50, `only ${colours} colours in ${shot}`);
});

test("the browser's back button and Escape are the back key", async () => {
  await page.keyboard.press('Escape');
  await sceneIs('Level_Selection');
  await page.evaluate(() => history.back());
  await sceneIs('Main_Screen');
});

test('the settings store survives a reload', async () => {
  // The skeletons the pillow fight loaded are recorded in the store.
  const record = '<string key="1000">';
  assert.ok((await page.evaluate(() => window.pyjamaParty.readStore())).includes(record));
  await page.evaluate(() => window.pyjamaParty.storeSaved());
  await page.reload();
  await sceneIs('Main_Screen');
  assert.ok((await page.evaluate(() => window.pyjamaParty.readStore())).includes(record));
});
