// The game's web page in a real browser: Debian's Chromium, headless, driven over the DevTools protocol.
// PP_WEB_PAGE names the built page's folder; PP_WEB_SHOTS, where the pictures and downloads go.
//
// The page is asked about the game through its test hook (window.pyjamaParty) with the protocol's own
// evaluation, which, unlike Puppeteer's, is no user gesture: only the test's taps and keys are, so the
// page meets the browser's rules on sound as it would with a player. Waits count the game's frames, not
// seconds, so a slow machine gets the same game time; the limit on each wait is only for a page that hangs.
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
const waitLimit = 60_000;
// Points of the 1024x768 window, origin top-left, as in the demo round.
const points = {
  floor: { x: 512, y: 740 },
  play: { x: 592, y: 478 },
  pillowBoard: { x: 796, y: 228 },
  settingsGear: { x: 70, y: 55 },
  shareCamera: { x: 360, y: 55 },
};
// The frames a screen takes to slide its buttons in and take taps.
const settleFrames = 90;

let server;
let url;
let browser;
let page;
let hook;
let userData;
const pageErrors = [];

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

// The value of a script in the page, without the user gesture Puppeteer's evaluate carries.
async function ask(expression) {
  const { result, exceptionDetails } = await hook.send('Runtime.evaluate', {
    expression,
    returnByValue: true,
    awaitPromise: true,
  });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

async function waitUntil(expression, what) {
  const limit = Date.now() + waitLimit;
  while (!(await ask(expression))) {
    assert.ok(Date.now() < limit, `still not ${what} after ${waitLimit / 1000} s (${await ask('window.pyjamaParty?.scene()')})`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function sceneIs(name, frames = 0) {
  await waitUntil(
    `window.pyjamaParty?.scene() === ${JSON.stringify(name)} && window.pyjamaParty.sceneFrames() >= ${frames}`,
    `on ${name} for ${frames} frames`,
  );
}

async function framesPass(frames) {
  const now = await ask('window.pyjamaParty.frame');
  await waitUntil(`window.pyjamaParty.frame >= ${now + frames}`, `${frames} frames on`);
}

async function tap(point) {
  await page.touchscreen.tap(point.x, point.y);
}

// The tab hidden or shown, as when the player switches to another one.
async function showTab(visible) {
  await ask(`
    Object.defineProperty(document, 'hidden', { value: ${!visible}, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: '${visible ? 'visible' : 'hidden'}', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));`);
}

// How many colours a sample of a screenshot's pixels has; a blank canvas has one.
async function coloursOf(file) {
  return ask(`(async () => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,${fs.readFileSync(file).toString('base64')}';
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  })()`);
}

before(async () => {
  assert.ok(fs.existsSync(path.join(pageDir, 'index.html')), `no page in ${pageDir}; build it first (make web)`);
  fs.rmSync(shotsDir, { recursive: true, force: true });
  fs.mkdirSync(shotsDir, { recursive: true });
  ({ server, url } = await startServer(pageDir));
  userData = fs.mkdtempSync(path.join(os.tmpdir(), 'pyjama-party-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: userData,
    args: [
      // The closed network here refuses the browser's own connections; they are not needed.
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
      '--no-first-run',
      // As the browser a player opens: no sound before the player's first gesture on the page.
      '--autoplay-policy=document-user-activation-required',
      // WebGL without a GPU, in software.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // Chromium starts as root only without its sandbox.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: true });
  page.on('pageerror', (error) => pageErrors.push(error.message));
  // What the page wrote to its console, to read when a test fails.
  const consoleLog = fs.createWriteStream(path.join(shotsDir, 'console.txt'));
  page.on('console', (message) => consoleLog.write(`${message.type()}: ${message.text()}\n`));
  hook = await page.createCDPSession();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (userData) fs.rmSync(userData, { recursive: true, force: true });
});

test('the page opens on the splash, then the main screen', async () => {
  const start = Date.now();
  await page.goto(new URL('index.html', url).href);
  await sceneIs('SplashScreen');
  const splash = Date.now() - start;
  await sceneIs('Main_Screen');
  console.log(`from page load: the splash after ${splash} ms, the main screen after ${Date.now() - start} ms`);
});

test('sound waits for the first touch', async () => {
  assert.equal(await ask('window.pyjamaParty.soundState()'), 'suspended');
  await tap(points.floor);
  await waitUntil(`window.pyjamaParty.soundState() === 'running'`, 'playing sound');
});

test('play, then the second board, opens the pillow fight', async () => {
  await sceneIs('Main_Screen', settleFrames);
  await tap(points.play);
  await sceneIs('Level_Selection', settleFrames);
  await tap(points.pillowBoard);
  await sceneIs('Pillow_View', settleFrames);
});

test('the game shows a picture, not a blank canvas', async () => {
  const shot = path.join(shotsDir, 'pillow-fight.png');
  await page.screenshot({ path: shot });
  const colours = await coloursOf(shot);
  assert.ok(colours > 50, `only ${colours} colours in ${shot}`);
});

test('the share button downloads the picture as Image_Save.png', async () => {
  const downloads = path.join(shotsDir, 'downloads');
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  let named;
  session.on('Browser.downloadWillBegin', (event) => { named = event.suggestedFilename; });
  const done = new Promise((resolve) => {
    session.on('Browser.downloadProgress', (event) => { if (event.state !== 'inProgress') resolve(event.state); });
  });
  await tap(points.settingsGear);
  // The unfolded row takes taps two seconds later.
  await framesPass(150);
  await tap(points.shareCamera);
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, waitLimit, 'no download'); });
  assert.equal(await Promise.race([done, late]), 'completed');
  clearTimeout(timer);
  assert.equal(named, 'Image_Save.png');
  const png = fs.readFileSync(path.join(downloads, 'Image_Save.png'));
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  await session.detach();
});

test('a hidden tab pauses the game and showing it resumes', async () => {
  await showTab(false);
  await waitUntil('window.pyjamaParty.isPaused()', 'paused');
  await showTab(true);
  await waitUntil('!window.pyjamaParty.isPaused()', 'playing again');
});

test("Escape and the browser's back button are the back key", async () => {
  await page.keyboard.press('Escape');
  await sceneIs('Level_Selection', settleFrames);
  await ask('history.back()');
  await sceneIs('Main_Screen');
});

test('the settings store survives a reload', async () => {
  // The skeletons the pillow fight loaded are recorded in the store.
  const record = '<string key="1000">';
  assert.ok((await ask('window.pyjamaParty.readStore()')).includes(record));
  await ask('window.pyjamaParty.storeSaved()');
  await page.reload();
  await sceneIs('Main_Screen');
  assert.ok((await ask('window.pyjamaParty.readStore()')).includes(record));
});

test('the page reported no errors', () => {
  assert.deepEqual(pageErrors, []);
});
