// The page's figures, as a player's tablet would see them (here the system's Chromium, its
// WebGL drawn in software), with the desktop build's beside them:
//   - page load to the first frame: cold (a fresh browser profile: no cache, no service
//     worker) and warm (reloaded, from the service worker); the desktop's exec to its first
//     frame (headless, drawn in software, its files in the system's cache);
//   - the download, gzipped: the page's code and its pack; the desktop's executable and pack;
//   - the sound through a stall of the page's thread: the frames the output had to play as
//     silence while the page's thread was busy for 100 ms (none kept by a page without them);
//   - the time per frame on the busiest screen (the bubbles, ten seconds in): the program's own
//     time per frame in the page (its step and its WebGL calls) and between animation frames;
//     the desktop's step, and its step with the software renderer at 1920x1080 (benchmarks).
// Each timed figure is the min / median over RUNS runs (default 5).
//
//   node web/tests/bench.mjs [site folder]   (make web, and the desktop build, first)
//   TUMBALO_EXE, TUMBALO_BENCH, TUMBALO_PACK_FILE name the desktop's files.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {serve} from '../serve.mjs';
import {findChromium, launch, tracePage} from './page.mjs';

const site = process.argv[2] || 'build/web/site';
const exe = process.env.TUMBALO_EXE || 'build/default/app/tumbalo';
const benchExe = process.env.TUMBALO_BENCH || 'build/default/bench/tumbalo_bench';
const packFile = process.env.TUMBALO_PACK_FILE || 'build/tumbalo.pack';
const runs = Number(process.env.RUNS || 5);

const gzip = (files) => files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(f), {level: 9}).length, 0);
const raw = (files) => files.reduce((sum, f) => sum + fs.statSync(f).size, 0);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const sorted = (v) => [...v].sort((a, b) => a - b);
const median = (v) => {
  const s = sorted(v), n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};
const minMedian = (v, digits = 0) =>
  `${Math.min(...v).toFixed(digits)} / ${median(v).toFixed(digits)} ms (min / median, ${v.length} runs)`;
const size = (what, files) => {
  const there = files.filter((f) => fs.existsSync(f));
  if (there.length) console.log(`${what}: ${mb(raw(there))} (${mb(gzip(there))} gzipped)`);
  else console.log(`${what}: not built`);
};

console.log('Download');
size('  page, code', ['index.html', 'page.js', 'tumbalo.js', 'tumbalo.wasm', 'sw.js',
                      'manifest.webmanifest'].map((f) => path.join(site, f)));
size('  page, pack and hand-edited assets',
     ['tumbalo.pack', 'tumbalo-assets.data', 'tumbalo-assets.js'].map((f) => path.join(site, f)));
size('  desktop, executable', [exe]);
{
  // As shipped: without its symbols and debug lines.
  const stripped = path.join(os.tmpdir(), `tumbalo-bench-stripped-${process.pid}`);
  if (fs.existsSync(exe) && spawnSync('strip', ['-o', stripped, exe]).status === 0) {
    size('  desktop, executable stripped', [stripped]);
    fs.rmSync(stripped, {force: true});
  }
}
size('  desktop, pack', [packFile]);

// The desktop: exec to the first frame, headless, from the trace's first_frame line.
function desktopFirstFrames() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tumbalo-bench-'));
  const times = [];
  try {
    for (let i = 0; i < runs; ++i) {
      const trace = path.join(folder, `trace-${i}.jsonl`);
      // Drawn in software (a headless run draws only for its screenshots).
      const run = spawnSync(exe, ['--headless', '--lang', 'es', '--seconds', '0.1', '--trace', trace,
                                  '--screenshots', path.join(folder, 'shots'), '--every', '60']);
      if (run.status !== 0) return null;
      const line = fs.readFileSync(trace, 'utf8').split('\n').find((l) => l.includes('"first_frame"'));
      times.push(Number(JSON.parse(line).seconds_since_start) * 1000);
    }
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  return times;
}

// The desktop's bubble frames, from its benchmarks: each repetition's mean time per frame.
function desktopFrames() {
  if (!fs.existsSync(benchExe)) return null;
  const run = spawnSync(benchExe, ['--benchmark_filter=^BM_Bubbles(Step|FrameSoftware1080p)(/|$)',
                                   `--benchmark_repetitions=${runs}`, '--benchmark_format=json'],
                        {encoding: 'utf8', maxBuffer: 1 << 26});
  if (run.status !== 0) return null;
  const out = {};
  for (const b of JSON.parse(run.stdout).benchmarks) {
    if (b.run_type !== 'iteration') continue;
    const ms = b.real_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[b.time_unit];
    (out[b.run_name.split('/')[0]] ??= []).push(ms);  // without its settings
  }
  return out;
}

const chromium = findChromium();
if (!chromium) {
  console.log('no Chromium: the page load and frame times are not measured');
  process.exit(0);
}
const server = await serve(site);
const browser = await launch(chromium);
const viewport = {width: 1920, height: 1080};

async function firstFrame(page) {
  const game = tracePage(page);
  await page.goto(server.url + 'index.html?fullscreen=0&lang=es');
  await game.waitFor((l) => l.event === 'first_frame', 60000);
  return page.evaluate(() => window.tumbalo.firstFrameAt);
}

console.log('Load to the first frame');
const cold = [];
for (let i = 0; i < runs; ++i) {
  // A profile of its own each time: nothing cached, no service worker.
  const fresh = await launch(chromium);
  const page = await (await fresh.newContext({viewport})).newPage();
  cold.push(await firstFrame(page));
  await fresh.close();
}
console.log(`  page, cold: ${minMedian(cold)}`);
const context = await browser.newContext({viewport});
const page = await context.newPage();
await firstFrame(page);
await page.evaluate(() => navigator.serviceWorker.ready);
const warm = [];
for (let i = 0; i < runs; ++i) warm.push(await firstFrame(page));
console.log(`  page, warm (from the service worker): ${minMedian(warm)}`);
const desktop = desktopFirstFrames();
console.log(desktop ? `  desktop, headless: ${minMedian(desktop, 1)}` : '  desktop: not built');

// The page's thread busy for 40 or 100 ms (or not at all, to show what the machine loses anyway),
// then a second to catch up.
const lostTo = async (stall) => page.evaluate(async (stall) => {
  if (!window.tumbalo.audioMissed) return null;
  const before = window.tumbalo.audioMissed();
  for (const until = performance.now() + stall; performance.now() < until;) {}
  await new Promise((done) => setTimeout(done, 1000));
  return window.tumbalo.audioMissed() - before;
}, stall);
const stalls = [0, 40, 100];
const missed = Object.fromEntries(stalls.map((stall) => [stall, []]));
for (let i = 0; i < runs; ++i) {
  for (const stall of stalls) {
    const lost = await lostTo(stall);
    if (lost !== null) missed[stall].push(lost);
  }
}
const lead = await page.evaluate(() => window.tumbalo.audioLead ? window.tumbalo.audioLead() : 0);
console.log('Sound through a stall of the page\'s thread (frames played as silence in 1.1 s)');
if (missed[100].length) {
  for (const stall of stalls)
    console.log(`  page, ${stall ? `a stall of ${stall} ms` : 'no stall'}: ${Math.min(...missed[stall])} / ` +
                `${median(missed[stall])} (min / median, ${runs} runs)`);
  console.log(`  page, the reserve it keeps after them: ${(1000 * lead).toFixed(0)} ms (60 to 150 ms; a new sound waits behind it)`);
} else {
  console.log('  page: not counted (its output plays on the page\'s thread)');
}
await context.close();

// One page load of the bubbles: 300 frames from ten seconds in.
async function bubbles() {
  const context = await browser.newContext({viewport});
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
  await context.close();
  return costs;
}
console.log('The bubbles, per frame (each run\'s median)');
const program = [], between = [], p95 = [];
for (let i = 0; i < runs; ++i) {
  const c = await bubbles();
  program.push(median(c.program));
  p95.push(sorted(c.program)[Math.floor(c.program.length * 0.95)]);
  between.push(median(c.intervals));
}
console.log(`  page, the program's time: ${minMedian(program, 2)}; its 95th percentile ${minMedian(p95, 2)}`);
console.log(`  page, between animation frames: ${minMedian(between, 2)}`);
const frames = desktopFrames();
if (frames) {
  for (const [name, label] of [['BM_BubblesStep', 'step'],
                               ['BM_BubblesFrameSoftware1080p', 'step and software drawing, 1080p']])
    if (frames[name]) console.log(`  desktop, ${label}: ${minMedian(frames[name], 2)}`);
} else {
  console.log('  desktop: no benchmarks built');
}
await browser.close();
await server.close();
