// The game's web page in a real browser: Debian's Chromium, headless, driven over the DevTools protocol,
// as a tablet with a touch screen would open it: its picture's shape at a phone's, a tablet's and a wide
// screen's size and upright, every finger, the share sheet, the store in the browser's storage (missing,
// silent and full too), installing and playing offline. PP_WEB_PAGE names the built page's folder;
// PP_WEB_SHOTS, where the pictures and downloads go. The download's size and the time to the main screen
// are printed, for a first visit and a second one from the service worker's cache.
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
  dressUpBoard: { x: 796, y: 546 },
  settingsGear: { x: 70, y: 55 },
  shareCamera: { x: 360, y: 55 },
  // The pillow fight's pillow, on the right sofa; free floor at both sides.
  pillow: { x: 662, y: 508 },
  floorRight: { x: 940, y: 720 },
  floorLeft: { x: 110, y: 720 },
};
// The frames a screen takes to slide its buttons in and take taps.
const settleFrames = 90;
// The page's border and theme colour, the splash's night sky.
const night = [0x1b, 0x1f, 0x5e];
const pngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const tablet = { width: 1024, height: 768, hasTouch: true, isMobile: true };

let server;
let served;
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
async function ask(expression, session = hook) {
  const { result, exceptionDetails } = await session.send('Runtime.evaluate', {
    expression,
    returnByValue: true,
    awaitPromise: true,
  });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

async function waitUntil(expression, what, session = hook) {
  const limit = Date.now() + waitLimit;
  while (!(await ask(expression, session))) {
    const state = await ask('window.pyjamaParty?.scene() + " " + document.getElementById("status")?.textContent', session);
    assert.ok(Date.now() < limit, `still not ${what} after ${waitLimit / 1000} s (${state})`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function sceneIs(name, frames = 0, session = hook) {
  await waitUntil(
    `window.pyjamaParty?.scene() === ${JSON.stringify(name)} && window.pyjamaParty.sceneFrames() >= ${frames}`,
    `on ${name} for ${frames} frames`,
    session,
  );
}

async function framesPass(frames) {
  const now = await ask('window.pyjamaParty.frame');
  await waitUntil(`window.pyjamaParty.frame >= ${now + frames}`, `${frames} frames on`);
}

// Where a point of the game's 1024x768 window is on the page: the canvas is the game's window, as large
// a 16:9 rectangle as the viewport holds.
async function onPage(point) {
  const [x, y, width, height] = await ask(
    '(() => { const r = document.getElementById("canvas").getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()');
  return { x: x + (point.x * width) / 1024, y: y + (point.y * height) / 768 };
}

async function tap(point) {
  const at = await onPage(point);
  await page.touchscreen.tap(at.x, at.y);
}

// The fingers on the touch screen after a change, each [id, point of the game's window]: one missing
// from the last call is lifted.
async function fingers(type, down) {
  const touchPoints = [];
  for (const [id, point] of down) touchPoints.push({ id, ...(await onPage(point)) });
  await hook.send('Input.dispatchTouchEvent', { type, touchPoints });
  await framesPass(2);
}

// The tab hidden or shown, as when the player switches to another one.
async function showTab(visible) {
  await ask(`
    Object.defineProperty(document, 'hidden', { value: ${!visible}, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: '${visible ? 'visible' : 'hidden'}', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));`);
}

// The pixels of a PNG file, decoded by the page: { width, height, data } with data RGBA.
async function pixelsOf(file) {
  return ask(`(async () => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,${fs.readFileSync(file).toString('base64')}';
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return { width: picture.width, height: picture.height, data: [...context.getImageData(0, 0, picture.width, picture.height).data] };
  })()`);
}

// How many colours a sample of a screenshot's pixels has; a blank canvas has one.
async function coloursOf(file) {
  const { data } = await pixelsOf(file);
  const seen = new Set();
  for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  return seen.size;
}

async function shot(name) {
  const file = path.join(shotsDir, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

// The mean difference, per colour channel, of two shots around a point of the game's window.
async function difference(before, after, point) {
  const [a, b] = [await pixelsOf(before), await pixelsOf(after)];
  const at = await onPage(point);
  let sum = 0;
  let count = 0;
  for (let y = Math.round(at.y) - 15; y <= Math.round(at.y) + 15; ++y) {
    for (let x = Math.round(at.x) - 15; x <= Math.round(at.x) + 15; ++x) {
      for (let channel = 0; channel < 3; ++channel) sum += Math.abs(a.data[(y * a.width + x) * 4 + channel] - b.data[(y * a.width + x) * 4 + channel]);
      count += 3;
    }
  }
  return sum / count;
}

// Bytes the page's loads took from the network, and whether all came from the service worker, until
// stopped.
function countDownloads(session) {
  const counted = { bytes: 0, fromNetwork: 0, fromServiceWorker: 0 };
  const sources = new Map();
  const onResponse = ({ requestId, response }) => sources.set(requestId, response.fromServiceWorker);
  const onFinished = ({ requestId, encodedDataLength }) => {
    if (sources.get(requestId)) ++counted.fromServiceWorker;
    else {
      ++counted.fromNetwork;
      counted.bytes += encodedDataLength;
    }
  };
  session.on('Network.responseReceived', onResponse);
  session.on('Network.loadingFinished', onFinished);
  counted.stop = () => {
    session.off('Network.responseReceived', onResponse);
    session.off('Network.loadingFinished', onFinished);
    return counted;
  };
  return counted;
}

// Opens the page and times it to the main screen, with what it downloaded.
async function visit(what, load) {
  const downloads = countDownloads(hook);
  const start = Date.now();
  await load();
  await sceneIs('SplashScreen');
  const splash = Date.now() - start;
  await sceneIs('Main_Screen');
  const counted = downloads.stop();
  console.log(`${what}: the splash after ${splash} ms, the main screen after ${Date.now() - start} ms; ` +
    `${(counted.bytes / 1e6).toFixed(2)} MB from the network in ${counted.fromNetwork} answers, ` +
    `${counted.fromServiceWorker} from the service worker`);
  return counted;
}

// A page of its own in a fresh profile, its browser changed by change before any of its scripts run.
async function pageWith(change) {
  const context = await browser.createBrowserContext();
  const other = await context.newPage();
  await other.setViewport(tablet);
  other.on('pageerror', (error) => pageErrors.push(error.message));
  await other.evaluateOnNewDocument(change);
  const session = await other.createCDPSession();
  await other.goto(url);
  return { context, session };
}

before(async () => {
  assert.ok(fs.existsSync(path.join(pageDir, 'index.html')), `no page in ${pageDir}; build it first (make web)`);
  fs.rmSync(shotsDir, { recursive: true, force: true });
  fs.mkdirSync(shotsDir, { recursive: true });
  // A copy is served, which a test may change as a new build would.
  served = fs.mkdtempSync(path.join(os.tmpdir(), 'pyjama-party-page-'));
  fs.cpSync(pageDir, served, { recursive: true });
  ({ server, url } = await startServer(served));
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
  await page.setViewport(tablet);
  page.on('pageerror', (error) => pageErrors.push(error.message));
  // What the page wrote to its console, to read when a test fails.
  const consoleLog = fs.createWriteStream(path.join(shotsDir, 'console.txt'));
  page.on('console', (message) => consoleLog.write(`${message.type()}: ${message.text()}\n`));
  hook = await page.createCDPSession();
  await hook.send('Network.enable');
});

after(async () => {
  await browser?.close();
  server?.close();
  for (const folder of [userData, served]) if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

test('the page opens on the splash, then the main screen', async () => {
  await visit('first visit', () => page.goto(url));
});

test('the first touch starts the sound and asks for the full screen', async () => {
  assert.equal(await ask('window.pyjamaParty.soundState()'), 'suspended');
  assert.equal(await ask('document.fullscreenElement'), null);
  await tap(points.floor);
  await waitUntil(`window.pyjamaParty.soundState() === 'running'`, 'playing sound');
  await waitUntil('document.fullscreenElement === document.documentElement', 'full screen');
  await ask('document.exitFullscreen()');
});

test('play, then the second board, opens the pillow fight', async () => {
  await sceneIs('Main_Screen', settleFrames);
  await tap(points.play);
  await sceneIs('Level_Selection', settleFrames);
  await tap(points.pillowBoard);
  await sceneIs('Pillow_View', settleFrames);
});

test('the game shows a picture, not a blank canvas', async () => {
  const file = await shot('pillow-fight');
  const colours = await coloursOf(file);
  assert.ok(colours > 50, `only ${colours} colours in ${file}`);
});

test('every finger reaches the game with its own id, and a second finger never breaks a drag', async () => {
  const before = await shot('two-fingers-before');
  await ask('window.pyjamaParty.touches.length = 0');
  await fingers('touchStart', [[0, points.pillow]]);
  await fingers('touchMove', [[0, { x: 760, y: 600 }]]);
  await fingers('touchStart', [[0, { x: 760, y: 600 }], [1, points.floorLeft]]);
  await fingers('touchMove', [[0, { x: 850, y: 660 }], [1, { x: 150, y: 700 }]]);
  // The second finger lifted, the first goes on.
  await fingers('touchMove', [[0, { x: 850, y: 660 }]]);
  await fingers('touchMove', [[0, points.floorRight]]);
  await fingers('touchEnd', []);
  await framesPass(30);
  const touches = await ask('window.pyjamaParty.touches');
  const ids = new Set(touches.map(([, id]) => id));
  assert.equal(ids.size, 2, JSON.stringify(touches));
  for (const id of ids) {
    const phases = touches.filter(([, touchId]) => touchId === id).map(([phase]) => phase);
    assert.deepEqual([phases[0], phases.at(-1)], ['began', 'ended'], JSON.stringify(touches));
  }
  // The pillow followed the first finger to the floor on the right, and the left floor is as it was.
  const afterDrag = await shot('two-fingers-after');
  assert.ok(await difference(before, afterDrag, points.floorRight) > 20, 'the pillow is not where the finger left it');
  assert.ok(await difference(before, afterDrag, points.pillow) > 20, 'the pillow is still on the sofa');
  assert.ok(await difference(before, afterDrag, points.floorLeft) < 5, 'the second finger moved something');
});

async function pressShare() {
  await tap(points.shareCamera);
}

test("the share button hands the PNG to the browser's share sheet where it has one", async () => {
  await ask(`
    navigator.canShare = (data) => Array.isArray(data?.files) && data.files.length > 0;
    navigator.share = async (data) => {
      const file = data.files[0];
      window.sharedPicture = { name: file.name, type: file.type, head: [...new Uint8Array(await file.slice(0, 8).arrayBuffer())] };
    };`);
  await tap(points.settingsGear);
  // The unfolded row takes taps two seconds later.
  await framesPass(150);
  await pressShare();
  await waitUntil('window.sharedPicture', 'shared');
  const shared = await ask('window.sharedPicture');
  assert.deepEqual(shared, { name: 'Image_Save.png', type: 'image/png', head: pngSignature });
  assert.deepEqual(await ask('window.pyjamaParty.shares'), ['share sheet']);
  await ask('delete navigator.canShare; delete navigator.share');
});

test('the share button downloads the picture as Image_Save.png where the browser shares no files', async () => {
  // A second share is taken three seconds after the first.
  await framesPass(200);
  const downloads = path.join(shotsDir, 'downloads');
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  let named;
  session.on('Browser.downloadWillBegin', (event) => { named = event.suggestedFilename; });
  const done = new Promise((resolve) => {
    session.on('Browser.downloadProgress', (event) => { if (event.state !== 'inProgress') resolve(event.state); });
  });
  await pressShare();
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, waitLimit, 'no download'); });
  assert.equal(await Promise.race([done, late]), 'completed');
  clearTimeout(timer);
  assert.equal(named, 'Image_Save.png');
  const png = fs.readFileSync(path.join(downloads, 'Image_Save.png'));
  assert.deepEqual([...png.subarray(0, 8)], pngSignature);
  assert.deepEqual(await ask('window.pyjamaParty.shares'), ['share sheet', 'download']);
  await session.detach();
});

test('a hidden tab pauses the game and showing it resumes', async () => {
  await showTab(false);
  await waitUntil('window.pyjamaParty.isPaused()', 'paused');
  await showTab(true);
  await waitUntil('!window.pyjamaParty.isPaused()', 'playing again');
});

test('held upright, the page asks to turn the device and the game waits behind it', async () => {
  const turnShown = 'getComputedStyle(document.getElementById("turn")).display !== "none"';
  assert.equal(await ask(turnShown), false);
  await page.setViewport({ ...tablet, width: 768, height: 1024 });
  await waitUntil(`${turnShown} && window.pyjamaParty.isPaused()`, 'asking to turn, paused');
  await shot('upright');
  // Showing the tab again does not start the game behind the picture, nor does turning it while hidden.
  await showTab(false);
  await showTab(true);
  await framesPass(0);
  assert.equal(await ask('window.pyjamaParty.isPaused()'), true);
  await showTab(false);
  await page.setViewport(tablet);
  assert.equal(await ask('window.pyjamaParty.isPaused()'), true);
  await showTab(true);
  await waitUntil(`!(${turnShown}) && !window.pyjamaParty.isPaused()`, 'playing sideways');
});

test('the picture keeps its 16:9 shape, centred on the border colour, at every screen shape', async () => {
  for (const [width, height] of [[812, 375], [1024, 768], [1200, 600], [1280, 720]]) {
    await page.setViewport({ ...tablet, width, height });
    await framesPass(5);
    const [x, y, w, h] = await ask(
      '(() => { const r = document.getElementById("canvas").getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()');
    const what = `${width}x${height}: canvas ${w}x${h} at ${x},${y}`;
    assert.ok(Math.abs(w / h - 16 / 9) < 0.01, what);
    assert.ok(Math.abs(w - width) < 1 || Math.abs(h - height) < 1, `${what} does not fill the viewport`);
    assert.ok(Math.abs(x - (width - w) / 2) < 1 && Math.abs(y - (height - h) / 2) < 1, `${what} is not centred`);
    const file = await shot(`shape-${width}x${height}`);
    const { data, width: shotWidth } = await pixelsOf(file);
    // A pixel of the border, or of the picture's edge where there is none.
    const border = x >= 2 ? (Math.round(height / 2) * shotWidth + 1) * 4 : y >= 2 ? (shotWidth + Math.round(width / 2)) * 4 : -1;
    if (border >= 0) assert.deepEqual([...data.slice(border, border + 3)], night, `${what}: the border`);
    // The game draws over the whole canvas, to its far corner.
    const corner = (Math.floor(y + h - 3) * shotWidth + Math.floor(x + w - 3)) * 4;
    assert.notDeepEqual([...data.slice(corner, corner + 3)], [0, 0, 0], `${what}: the picture stops short`);
  }
  await page.setViewport(tablet);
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
  assert.equal(await ask('window.pyjamaParty.storeKept()'), true);
  await ask('window.pyjamaParty.storeSaved()');
  await page.reload();
  await sceneIs('Main_Screen');
  assert.ok((await ask('window.pyjamaParty.readStore()')).includes(record));
});

test('the page is an installable app: its manifest, its icons and its service worker', async () => {
  const manifest = await ask(`fetch(document.querySelector('link[rel=manifest]').href).then((answer) => answer.json())`);
  assert.equal(manifest.name, 'Pyjama Party');
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
  assert.equal(manifest.orientation, 'landscape');
  assert.equal(manifest.theme_color, '#1b1f5e');
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((each) => each.sizes === `${size}x${size}`);
    assert.ok(icon, `no ${size} px icon`);
    const [width, height] = await ask(`(async () => {
      const picture = await createImageBitmap(await (await fetch(${JSON.stringify(icon.src)})).blob());
      return [picture.width, picture.height];
    })()`);
    assert.deepEqual([width, height], [size, size], icon.src);
  }
  await waitUntil('navigator.serviceWorker.controller !== null', 'served by the service worker');
  const caches = await ask('caches.keys()');
  assert.equal(caches.length, 1, caches.join(', '));
  assert.match(caches[0], /^pyjama-party-[0-9a-f]{16}$/);
});

test('a second visit comes from the cache', async () => {
  const counted = await visit('second visit, from the cache', () => page.reload());
  assert.ok(counted.fromServiceWorker >= 4, `only ${counted.fromServiceWorker} answers from the service worker`);
});

test('a new build served drops the caches of the old ones', async () => {
  await ask(`caches.open('pyjama-party-0123456789abcdef').then((cache) => cache.put('old.txt', new Response('old')))`);
  // A new build, as far as the browser can tell: its service worker names another cache.
  const worker = path.join(served, 'sw.js');
  const newName = 'pyjama-party-fedcba9876543210';
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/pyjama-party-[0-9a-f]{16}/, newName));
  for (const copy of ['sw.js.br', 'sw.js.gz']) fs.rmSync(path.join(served, copy), { force: true });
  await ask(`navigator.serviceWorker.getRegistration().then((registration) => registration.update())`);
  await waitUntil(`caches.keys().then((names) => names.join() === '${newName}')`, "left with the new build's cache only");
});

test('a full storage is said once, is never waited for, and is kept again once there is room', async () => {
  // As a full disk does: each copy's writes are taken, then its commit is refused.
  await ask(`
    window.storageFull = true;
    const begin = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode) {
      const transaction = begin.call(this, stores, mode);
      if (mode === 'readwrite' && window.storageFull) queueMicrotask(() => transaction.abort());
      return transaction;
    };`);
  await tap(points.play);
  // The boards of the lower row take taps last.
  await sceneIs('Level_Selection', 2 * settleFrames);
  // The character selection's skeletons are recorded in the store as they come, one write after another.
  await tap(points.dressUpBoard);
  await sceneIs('Charecter_Selection', settleFrames);
  await ask('window.pyjamaParty.storeSaved()');
  const notes = await ask('window.pyjamaParty.notes');
  assert.deepEqual(notes, ['Progress is not being kept: the browser refused to store it.']);
  await ask('window.storageFull = false');
  // The next write of the store: what the game asks for at each of them.
  await ask('window.pyjamaParty.saveStore(); window.pyjamaParty.storeSaved()');
  await page.reload();
  await sceneIs('Main_Screen');
  assert.match(await ask('window.pyjamaParty.readStore()'), /DressUp_Character_1/);
});

test('without IndexedDB, or with one that never answers, the game plays and says once that progress is not kept', async () => {
  const cases = [
    ['no IndexedDB', () => { Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }); }],
    ['an IndexedDB that never answers', () => { IDBFactory.prototype.open = () => ({}); }],
  ];
  for (const [what, change] of cases) {
    const { context, session } = await pageWith(change);
    try {
      await sceneIs('Main_Screen', 0, session);
      assert.deepEqual(await ask('window.pyjamaParty.notes', session), ['Progress will not be kept in this browser.'], what);
      assert.equal(await ask('window.pyjamaParty.storeKept()', session), false, what);
    } finally {
      await context.close();
    }
  }
});

test('with the network off, a reload still plays', async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  server = null;
  await page.reload();
  await sceneIs('Main_Screen', settleFrames);
  await tap(points.play);
  await sceneIs('Level_Selection');
});

test('the page reported no errors', () => {
  assert.deepEqual(pageErrors, []);
});
