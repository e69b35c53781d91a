// The page played in a real browser: the system's Chromium, headless, driven by Playwright.
// A child's touches go from the start through the main menu into a practice question; the
// trace the page exposes is the desktop's; a still screen looks as the desktop draws it; and
// the page plays again with the server gone, from its service worker.
//
//   TUMBALO_SITE=build/web/site TUMBALO_EXE=build/default/app/tumbalo node --test web/tests
//
// Without a Chromium (on PATH, or CHROMIUM=<path>) every test is skipped, saying so.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {serve} from '../serve.mjs';
import {compareInPage, findChromium, launch, screenPoint, tracePage} from './page.mjs';

const site = process.env.TUMBALO_SITE || 'build/web/site';
const exe = process.env.TUMBALO_EXE || 'build/default/app/tumbalo';
const chromium = findChromium();
const skip = !chromium ? 'no Chromium here (apt-get install chromium, or set CHROMIUM)' : false;
if (skip) console.log(`# browser tests skipped: ${skip}`);

let server;
let browser;
let folder;
before(async () => {
  if (skip) return;
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no page in ${site}: run make web`);
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tumbalo-browser-'));
  server = await serve(site);
  browser = await launch(chromium);
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (folder) fs.rmSync(folder, {recursive: true, force: true});
});

// A 4:3 tablet at twice the pixels: the screen is letterboxed, and a touch lands where the
// child sees the button.
test('a child taps from the start through the main menu into a practice question', {skip},
     async () => {
  const context = await browser.newContext(
      {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
  const page = await context.newPage();
  const game = tracePage(page);
  await page.goto(server.url + 'index.html?lang=es&seed=4&fullscreen=0');
  const tap = async (x, y) => {
    const p = await screenPoint(page, x, y);
    await page.touchscreen.tap(p.x, p.y);
  };

  await game.waitFor((l) => l.event === 'scene_loaded' && l.scene === 'Intro');
  await game.waitFor((l) => l.event === 'clip_started' && l.clip === 'voice/es/title/hello.ogg');
  await tap(960, 540);
  await game.waitFor((l) => l.event === 'clip_started' && l.clip === 'voice/es/title/mainMenu.ogg');
  // The touch woke the sound: the engine's mixed stream reaches the page's output.
  await page.waitForFunction(() => window.tumbalo.audioPeak() > 0.01, null, {timeout: 5000});
  assert.equal(await page.evaluate(() => window.tumbalo.audioOutput()), 'worklet');
  await tap(960, 570);  // practise
  await game.waitFor((l) => l.event === 'clip_started' &&
                            l.clip === 'voice/es/title/practiceMenu.ogg');
  await tap(1164, 410);  // the numbers
  const question = await game.waitFor((l) => l.event === 'clip_started' &&
                                              l.source === '/Practice/Quiz');
  assert.equal(question.clip, 'voice/es/title/practice_numbers.ogg');
  // The tiles have arrived once the question has been said.
  await game.waitFor((l) => l.event === 'clip_stopped' && l.source === '/Practice/Quiz', 15000);
  await tap(960, 730);
  const word = await game.waitFor((l) => l.event === 'clip_started' &&
                                          l.source === '/Practice/Canvas/Carrier/Tile1' &&
                                          l.clip.startsWith('voice/es/'));

  const lines = game.lines();
  assert.deepEqual(lines.filter((l) => l.event === 'scene_loaded').map((l) => l.scene),
                   ['Boot', 'Intro', 'MainMenu', 'PracticeMenu', 'PracticeNumbers']);
  // The desktop's trace lines: time, frame and event first, frames counting up.
  for (const l of lines) assert.deepEqual(Object.keys(l).slice(0, 3), ['time', 'frame', 'event']);
  assert.ok(lines.every((l, i) => i === 0 || l.frame >= lines[i - 1].frame));
  assert.equal(lines.filter((l) => l.event === 'first_frame').length, 1);
  assert.ok(word.time > question.time);
  assert.deepEqual(lines.filter((l) => l.event === 'log' && l.level !== 'debug'), []);
  await context.close();
});

// A browser without audio worklets plays the sound from the page's thread.
test('without an audio worklet the sound still reaches the output', {skip}, async () => {
  const context = await browser.newContext({viewport: {width: 960, height: 540}});
  await context.addInitScript(() => {
    Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet', {get: () => undefined});
  });
  const page = await context.newPage();
  const game = tracePage(page);
  await page.goto(server.url + 'index.html?lang=es&seed=4&fullscreen=0');
  await game.waitFor((l) => l.event === 'clip_started' && l.clip === 'voice/es/title/hello.ogg');
  await page.waitForFunction(() => window.tumbalo.audioPeak() > 0.01, null, {timeout: 5000});
  assert.equal(await page.evaluate(() => window.tumbalo.audioOutput()), 'script');
  await context.close();
});

// The main menu once it has arrived, at the same game time as a headless desktop run.
test('a still screen looks as the desktop draws it', {skip}, async () => {
  const at = 2.5;  // arrived, and not yet breathing
  const shots = path.join(folder, 'desktop');
  const run = spawnSync(exe, ['--headless', '--scene', 'MainMenu', '--lang', 'es', '--seed', '4',
                              '--seconds', String(at + 0.1), '--every', String(at),
                              '--screenshots', shots], {encoding: 'utf8'});
  assert.equal(run.status, 0, run.stderr);
  const desktop = fs.readdirSync(shots).find((f) => f.includes(`-t${at.toFixed(2).padStart(7, '0')}`));
  assert.ok(desktop, `no desktop screenshot at ${at} s in ${fs.readdirSync(shots)}`);

  const context = await browser.newContext({viewport: {width: 1920, height: 1080}});
  const page = await context.newPage();
  const game = tracePage(page);
  // The page stops at that time and keeps the frame on show.
  await page.goto(server.url + `index.html?scene=MainMenu&lang=es&seed=4&seconds=${at}&fullscreen=0`);
  await game.waitFor((l) => l.event === 'first_frame');
  await page.waitForFunction(() => window.tumbalo.ended, null, {timeout: 20000});
  const browserShot = path.join(folder, 'browser.png');
  await page.screenshot({path: browserShot});
  const difference = await compareInPage(page, fs.readFileSync(path.join(shots, desktop)),
                                         fs.readFileSync(browserShot));
  // Text comes from another rasteriser and edges fall a pixel apart; they average out in a
  // block. The same menu half a second earlier, while its buttons arrive, differs in 5 % of
  // the blocks, another menu in 66 %.
  assert.equal(difference.size, '1920x1080');
  assert.ok(difference.blocks < 0.01, JSON.stringify(difference));
  assert.ok(difference.mean < 1.5, JSON.stringify(difference));
  // Its words in the pack's own face, which the program handed to the page.
  const faces = await page.evaluate(
      () => [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family));
  assert.ok(faces.includes('tumbalo-fonts-Andika-Regular-ttf'), JSON.stringify(faces));
  await context.close();
});

// The pack is one download: one that does not come is named, and the game still starts on the
// hand-edited assets.
test('a page whose pack did not come says so and starts without it', {skip}, async () => {
  const context = await browser.newContext({viewport: {width: 960, height: 540},
                                            serviceWorkers: 'block'});
  const page = await context.newPage();
  await page.route('**/tumbalo.pack', (route) => route.fulfill({status: 404, body: 'not found'}));
  const game = tracePage(page);
  await page.goto(server.url + 'index.html?fullscreen=0');
  await game.waitFor((l) => l.event === 'first_frame');
  const said = game.said().filter((l) => l.includes('tumbalo.pack'));
  assert.deepEqual(said, ['warning: tumbalo.pack: cannot read the pack: it did not download: ' +
                          'the server answered 404'], game.said().join('\n'));
  assert.deepEqual(game.errors(), []);
  await context.close();
});

// On a slow line the child sees the pack coming, not a still "Loading" for many seconds.
test('a page on a slow line shows how much of its pack has come', {skip}, async () => {
  const context = await browser.newContext({viewport: {width: 960, height: 540},
                                            serviceWorkers: 'block'});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 20, downloadThroughput: 8 << 20, uploadThroughput: 1 << 20});
  const game = tracePage(page);
  await page.goto(server.url + 'index.html?fullscreen=0');
  const shown = new Set();
  while (shown.size < 3) {
    const text = await page.evaluate(() => document.getElementById('status')?.textContent);
    assert.ok(text !== undefined, 'the game started before a share of the pack was shown: ' +
                                  [...shown].join(' | '));
    if (/^Cargando… \d+ % · Loading… \d+ %$/.test(text)) shown.add(text);
    await new Promise((done) => setTimeout(done, 50));
  }
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await game.waitFor((l) => l.event === 'first_frame');
  assert.equal(await page.evaluate(() => document.getElementById('status')), null);
  assert.deepEqual(game.errors(), []);
  await context.close();
});

test('the page plays again offline, from its service worker', {skip}, async () => {
  const offline = await serve(site);
  const context = await browser.newContext({viewport: {width: 960, height: 540}});
  const page = await context.newPage();
  await page.goto(offline.url + 'index.html?fullscreen=0');
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    const cache = keys.length && await caches.open(keys[0]);
    return registration.active && cache && (await cache.keys()).length >= 8;
  }, null, {timeout: 60000});
  await offline.close();
  const game = tracePage(page);
  await page.reload();
  const first = await game.waitFor((l) => l.event === 'first_frame');
  assert.ok(first.seconds_since_start !== undefined);
  await game.waitFor((l) => l.event === 'scene_loaded' && l.scene === 'Boot');
  // The pack came from the kept copy too: nothing said about it, no picture missing.
  await game.waitFor((l) => l.event === 'scene_loaded' && l.scene === 'Intro');
  assert.deepEqual(game.said().filter((l) => l.includes('tumbalo.pack')), []);
  assert.deepEqual(game.lines().filter((l) => l.event === 'log' && l.level === 'warning'), []);
  await context.close();
});
