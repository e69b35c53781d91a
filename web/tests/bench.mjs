// The page's figures, as a player's tablet would see them (here the system's Chromium, its
// WebGL drawn in software): page load to the first frame, cold and from the service worker;
// the download, gzipped, of the code and of the pack; and the program's time per frame on the
// busiest screen (the bubbles, ten seconds in).
//
//   node web/tests/bench.mjs [site folder]        (make web first)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {serve} from '../serve.mjs';
import {findChromium, launch, tracePage} from './page.mjs';

const site = process.argv[2] || 'build/web/site';
const gzip = (files) => files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(site, f)), {level: 9}).length, 0);
const raw = (files) => files.reduce((sum, f) => sum + fs.statSync(path.join(site, f)).size, 0);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const code = ['index.html', 'page.js', 'tumbalo.js', 'tumbalo.wasm', 'sw.js', 'manifest.webmanifest'];
const pack = ['tumbalo.data', 'tumbalo-data.js'];
console.log(`download, code: ${mb(raw(code))} (${mb(gzip(code))} gzipped)`);
console.log(`download, pack: ${mb(raw(pack))} (${mb(gzip(pack))} gzipped)`);

const chromium = findChromium();
if (!chromium) {
  console.log('no Chromium: the page load and frame times are not measured');
  process.exit(0);
}
const server = await serve(site);
const browser = await launch(chromium);
const context = await browser.newContext({viewport: {width: 1920, height: 1080}});

async function firstFrame(page) {
  const game = tracePage(page);
  await page.goto(server.url + 'index.html?fullscreen=0&lang=es');
  await game.waitFor((l) => l.event === 'first_frame', 60000);
  return page.evaluate(() => window.tumbalo.firstFrameAt);
}
const page = await context.newPage();
console.log(`page load to first frame, cold: ${(await firstFrame(page)).toFixed(0)} ms`);
await page.evaluate(() => navigator.serviceWorker.ready);
const warm = [];
for (let i = 0; i < 3; ++i) warm.push(await firstFrame(page));
console.log(`page load to first frame, from the service worker: ${warm.map((t) => t.toFixed(0)).join(', ')} ms`);

const busy = await context.newPage();
const game = tracePage(busy);
await busy.goto(server.url + 'index.html?fullscreen=0&lang=es&seed=4&scene=BubblesSyllables');
await game.waitFor((l) => l.event === 'first_frame');
await busy.waitForFunction(() => window.tumbalo.gameTime() > 10, null, {timeout: 60000, polling: 500});
const costs = await busy.evaluate(async () => {
  window.tumbalo.frameCosts.length = 0;
  const intervals = [];
  let last = performance.now();
  await new Promise((done) => {
    const tick = (now) => {
      intervals.push(now - last);
      last = now;
      if (intervals.length < 300) requestAnimationFrame(tick); else done();
    };
    requestAnimationFrame(tick);
  });
  return {program: [...window.tumbalo.frameCosts], intervals};
});
const stats = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return `median ${s[Math.floor(s.length / 2)].toFixed(2)} ms, 95th ${s[Math.floor(s.length * 0.95)].toFixed(2)} ms`;
};
console.log(`bubbles, the program's time per frame (${costs.program.length} frames): ${stats(costs.program)}`);
console.log(`bubbles, between animation frames: ${stats(costs.intervals)}`);
await browser.close();
await server.close();
