// plays-in-browser.mjs URL OUT_DIR: plays the served browser build in headless chromium the way
// a phone's player does, with touch taps only: the title scene, its menu's Play, Nivel1, mum's first panel
// typed through and closed, then a reload that finds the save in the browser's storage, and a
// reload with the network gone that the service worker serves, and a damaged save moved aside.
// Screenshots go to OUT_DIR; any console error, page error, failed request or error line of the
// game's log fails the run. Measurements (time to the first title frame, frame times) go to
// OUT_DIR/figures.json. With MEASURE_SCENE=NAME it only measures that scene's frame times.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png.mjs';

const [url, outDir] = process.argv.slice(2);
const width = 1280, height = 720;
const problems = [];
const lines = [];
// Error lines of the game's log that a step provokes on purpose.
const expectedErrors = [];

function fail(message) {
  throw new Error(message);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(what, seconds, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (problems.length) fail(problems.join('\n'));
    if (Date.now() > end) fail(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(250);
  }
}

// The game's log reaches the console one line per message.
function waitForLine(pattern, seconds, from = 0) {
  return until(`a log line matching ${pattern}`, seconds, () => lines.slice(from).find((l) => pattern.test(l)));
}

// Instrumentation that runs before the page's own scripts: the time of the first frame (the
// frame that logs "scene '...' is playing" first is drawn at the end of that animation frame),
// how long each animation frame's work takes, and the sound contexts the game makes.
function instrument() {
  window.__measure = { firstFrameAt: null, frames: [], audio: [] };
  const Audio = window.AudioContext;
  window.AudioContext = class extends Audio {
    constructor(...options) {
      super(...options);
      window.__measure.audio.push(this);
    }
  };
  for (const name of ['log', 'warn', 'error', 'info']) {
    const original = console[name];
    console[name] = function (...args) {
      if (window.__measure.firstFrameAt === null && / is playing$/.test(String(args[0])))
        window.__measure.firstFrameAt = performance.now();
      return original.apply(this, args);
    };
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = performance.now();
      callback(time);
      window.__measure.frames.push([start, performance.now() - start]);
    });
}

// The save file's bytes in IndexedDB, where the page keeps its data folder, or null.
function readStoredFile(file) {
  return new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      get.onsuccess = () => resolve(get.result && get.result.contents ? Array.from(get.result.contents) : null);
      get.onerror = () => resolve(null);
    };
  });
}

// Replaces a stored file's bytes, as a broken disk or an interrupted write elsewhere would.
function damageStoredFile(file) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const get = store.get(file);
      get.onsuccess = () => {
        const entry = get.result;
        entry.contents = new TextEncoder().encode('not a save record');
        const put = store.put(entry, file);
        put.onsuccess = () => resolve(true);
        put.onerror = () => reject(put.error);
      };
    };
    open.onerror = () => reject(open.error);
  });
}

function storedNames() {
  return new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve([]);
      const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String));
    };
    open.onerror = () => resolve([]);
  });
}

async function screen(page, name) {
  const png = await page.screenshot(name ? { path: path.join(outDir, name) } : {});
  return decodePng(Buffer.from(png));
}

// The speech bubble's light panel across the bottom of the screen.
function bubbleShown(picture) {
  const cream = ([r, g, b]) => r > 225 && g > 215 && b > 195;
  return [[300, 520], [1000, 520], [700, 680], [200, 680]].every(([x, y]) =>
    cream(picture.at(Math.round((x * picture.width) / width), Math.round((y * picture.height) / height))),
  );
}

// The current mission's dark banner at the top of the screen, which appears as the panel closes.
// The objective banner at the top centre darkens what is behind it (which depends on the camera)
// and carries a line of light text: most of its text band dark, with some light text pixels.
function missionBannerShown(picture) {
  let dark = 0, light = 0, total = 0;
  for (let y = 30; y <= 56; y += 2)
    for (let x = 600; x <= 980; x += 2) {
      const [r, g, b] = picture.at(
        Math.round((x * picture.width) / width),
        Math.round((y * picture.height) / height),
      );
      ++total;
      if (Math.max(r, g, b) < 150) ++dark;
      if (Math.min(r, g, b) >= 195) ++light;
    }
  return dark >= 0.7 * total && light >= 20;
}

function distinctColours(picture) {
  const seen = new Set();
  for (let y = 0; y < picture.height; y += 8)
    for (let x = 0; x < picture.width; x += 8) seen.add(picture.at(x, y).join(','));
  return seen.size;
}

function frameFigures(frames) {
  const steady = frames.slice(Math.min(60, Math.floor(frames.length / 4)));
  const work = steady.map(([, ms]) => ms).sort((a, b) => a - b);
  const gaps = steady.slice(1).map(([at], i) => at - steady[i][0]).sort((a, b) => a - b);
  const median = (list) => (list.length ? list[Math.floor(list.length / 2)] : null);
  return { frames: steady.length, medianWorkMs: median(work), medianIntervalMs: median(gaps) };
}

async function measureScene(page, scene) {
  await page.goto(`${url}?scene=${scene}`, { waitUntil: 'load' });
  await waitForLine(new RegExp(`scene '${scene}' is playing`), 120);
  const firstFrameMs = await page.evaluate(() => window.__measure.firstFrameAt);
  await page.evaluate(() => (window.__measure.frames = []));
  await sleep(10000);
  return { firstFrameMs, ...frameFigures(await page.evaluate(() => window.__measure.frames)) };
}

const profile = mkdtempSync(path.join(tmpdir(), 'browser-test-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || 'chromium',
  headless: true,
  userDataDir: profile,
  args: [
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    `--window-size=${width},${height}`,
  ],
});
let exitCode = 0;
try {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(instrument);
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    if (message.type() === 'error') problems.push(`console error: ${text}`);
    else if (/\[(error|critical)\]|WebGL: |GL_INVALID/.test(text) && !expectedErrors.some((e) => e.test(text)))
      problems.push(`error in the log: ${text}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}\n${error.stack}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));

  const figures = {};
  if (process.env.MEASURE_SCENE) {
    figures[process.env.MEASURE_SCENE] = await measureScene(page, process.env.MEASURE_SCENE);
  } else {
    await page.goto(url, { waitUntil: 'load' });
    await waitForLine(/scene 'Menu' is playing/, 120);
    figures.titleFrameMs = await page.evaluate(() => window.__measure.firstFrameAt);
    await sleep(1500);
    const title = await screen(page, 'title.png');
    if (distinctColours(title) < 3) fail('the title scene shows a blank screen');

    // "Tap to start" opens the menu; its green Play button starts the game. The first tap also
    // starts the sound and puts the page in full screen.
    const silent = await page.evaluate(() => window.__measure.audio.map((context) => context.state));
    if (!silent.length || silent.some((state) => state === 'running'))
      fail(`the game's sound should wait for a tap, it is ${silent.join(', ') || 'missing'}`);
    await page.touchscreen.tap(width / 2, 477);
    await until('the sound to start and the page to go full screen', 10, () =>
      page.evaluate(
        () => !!document.fullscreenElement && window.__measure.audio.every((context) => context.state === 'running'),
      ),
    );
    const playGreen = ([r, g, b]) => g > 120 && g > r + 50 && g > b + 40;
    await until('the menu with Play', 30, async () => playGreen((await screen(page)).at(150, 255)));
    await screen(page, 'menu.png');
    const beforePlay = lines.length;
    await page.touchscreen.tap(280, 268);
    await waitForLine(/scene 'Nivel1' is playing/, 60, beforePlay);
    const save = await until('the save written when Nivel1 starts', 30, () =>
      page.evaluate(readStoredFile, '/save/datos.dat'),
    );
    if (!Buffer.from(save).includes('Nivel1')) fail('the stored save does not name Nivel1');

    // Mum's first panel: it types itself out after the opening; taps finish it and close it.
    await until("mum's first panel", 90, async () => bubbleShown(await screen(page)));
    await screen(page, 'nivel1-mum.png');
    figures.nivel1 = frameFigures(await page.evaluate(() => window.__measure.frames.splice(0)));
    let taps = 0;
    await until('the panel to close under taps', 30, async () => {
      if (!bubbleShown(await screen(page))) return true;
      if (++taps > 12) fail('twelve taps did not close the panel');
      await page.touchscreen.tap(width / 2, 600);
      await sleep(700);
      return false;
    });
    await sleep(500);
    const afterPanel = await screen(page, 'nivel1-after-panel.png');
    if (bubbleShown(afterPanel)) fail('the panel came back');
    if (!missionBannerShown(afterPanel)) fail('no mission banner once the panel closed');

    // A reload starts the title again with the save still there, read without complaint.
    const beforeReload = lines.length;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(/scene 'Menu' is playing/, 120, beforeReload);
    await sleep(1500);
    await screen(page, 'title-after-reload.png');
    const reloaded = await page.evaluate(readStoredFile, '/save/datos.dat');
    if (!reloaded || Buffer.compare(Buffer.from(reloaded), Buffer.from(save)) !== 0)
      fail('after the reload the save is not the one the game wrote');
    const names = await page.evaluate(storedNames);
    const aside = names.filter((name) => /datos.*\.dat\./.test(name));
    if (aside.length) fail(`the game moved the save aside as damaged: ${aside.join(', ')}`);

    // Once the service worker holds the site, the game loads with the network gone.
    await until('the service worker', 60, () =>
      page.evaluate(() => navigator.serviceWorker.ready.then((ready) => !!ready.active)),
    );
    await page.setOfflineMode(true);
    const beforeOffline = lines.length;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(/scene 'Menu' is playing/, 120, beforeOffline);
    await sleep(1000);
    if (distinctColours(await screen(page, 'title-offline.png')) < 3) fail('offline, the title is blank');
    await page.setOfflineMode(false);

    // A damaged save is moved aside, and the move is kept in the browser's storage too.
    await page.evaluate(damageStoredFile, '/save/datos.dat');
    expectedErrors.push(/save file '\/save\/datos\.dat' is damaged: .*moved aside/);
    const beforeDamaged = lines.length;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(/save file '\/save\/datos\.dat' is damaged: .*moved aside/, 120, beforeDamaged);
    await waitForLine(/scene 'Menu' is playing/, 120, beforeDamaged);
    const movedAside = await until('the damaged save moved aside in the storage', 30, async () =>
      (await page.evaluate(storedNames)).find((name) => name.startsWith('/save/datos.dat.damaged')),
    );
    const asideBytes = Buffer.from(await page.evaluate(readStoredFile, movedAside));
    if (asideBytes.toString() !== 'not a save record') fail(`${movedAside} is not the damaged file`);
  }
  if (problems.length) fail(problems.join('\n'));
  writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`browser test: passed; screenshots and figures in ${outDir}`);
  console.log(JSON.stringify(figures));
} catch (error) {
  console.error(`browser test: ${error.message}`);
  console.error('last log lines:\n  ' + lines.slice(-15).join('\n  '));
  exitCode = 1;
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(exitCode);
