// What the browser tests and the benchmark share: the system's Chromium, the page's trace as
// it comes, and screen points as page points.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {chromium} from 'playwright-core';

// The Chromium to drive: CHROMIUM, else `chromium` (or `chromium-browser`) on PATH; nothing
// when there is none.
export function findChromium() {
  if (process.env.CHROMIUM) return fs.existsSync(process.env.CHROMIUM) ? process.env.CHROMIUM : null;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim() || null;
    } catch {}
  }
  return null;
}

// Headless, with no traffic of its own (the machine may have no network), and WebGL2 drawn in
// software where there is no GPU.
export function launch(executablePath) {
  return chromium.launch({
    executablePath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader',
           '--use-angle=swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
}

// The page's trace lines, parsed, as they come; waitFor(test) resolves with the first line
// that passes, one already come or one to come.
export function tracePage(page) {
  const lines = [];
  const waiting = [];
  // What else the page said (a crash report, a warning, an uncaught error): shown when a wait
  // fails, since the trace alone cannot tell a stalled game from a dead one.
  const other = [];
  const errors = [];
  page.on('pageerror', (error) => {
    errors.push(error.stack || error.message);
    other.push('uncaught: ' + (error.stack || error.message));
  });
  page.on('console', (message) => {
    const text = message.text();
    if (!text.startsWith('{"time"')) {
      if (message.type() !== 'log') other.push(message.type() + ': ' + text);
      return;
    }
    const line = JSON.parse(text);
    lines.push(line);
    for (const w of [...waiting])
      if (w.test(line)) {
        waiting.splice(waiting.indexOf(w), 1);
        clearTimeout(w.timer);
        w.resolve(line);
      }
  });
  return {
    lines: () => [...lines],
    // The page's uncaught errors, and all it said besides the trace.
    errors: () => [...errors],
    said: () => [...other],
    waitFor(test, timeout = 30000) {
      const found = lines.find(test);
      if (found) return Promise.resolve(found);
      return new Promise((resolve, reject) => {
        const w = {test, resolve};
        w.timer = setTimeout(async () => {
          waiting.splice(waiting.indexOf(w), 1);
          // Whether the game still ran its frames, or stopped.
          const time = await page.evaluate(() => window.tumbalo.gameTime()).catch(() => '(none)');
          reject(new Error(`no such trace line in ${timeout} ms (${test}); game time ${time}; ` +
                           `the last lines:\n` +
                           lines.slice(-8).map((l) => JSON.stringify(l)).join('\n') +
                           (other.length ? '\nand the page said:\n' + other.slice(-8).join('\n') : '')));
        }, timeout);
        waiting.push(w);
      });
    },
  };
}

// The page point (CSS pixels) where a point of the 1920x1080 screen (from its top left, as in
// the desktop's input scripts) is shown: the screen is letterboxed in the canvas.
export async function screenPoint(page, x, y) {
  return page.evaluate(([x, y]) => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const scale = Math.min(box.width / 1920, box.height / 1080);
    return {x: box.left + (box.width - 1920 * scale) / 2 + x * scale,
            y: box.top + (box.height - 1080 * scale) / 2 + y * scale};
  }, [x, y]);
}

// Compares two PNGs of one size in the browser, in blocks of 32x32 pixels: edges drawn a
// pixel apart (text from another rasteriser, a breathing button a frame apart) average out in
// a block, a picture missing, moved or recoloured does not. `blocks` is the share of blocks
// whose mean colour differs by more than 12 in a channel, `mean` the mean difference.
export async function compareInPage(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const load = async (base64) => {
      const bitmap = await createImageBitmap(
          await (await fetch('data:image/png;base64,' + base64)).blob(),
          {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = await Promise.all([load(a), load(b)]);
    if (x.width !== y.width || x.height !== y.height)
      return {size: `${x.width}x${x.height} and ${y.width}x${y.height}`};
    const n = 32, across = Math.floor(x.width / n), down = Math.floor(x.height / n);
    let changed = 0, sum = 0;
    for (let by = 0; by < down; ++by) {
      for (let bx = 0; bx < across; ++bx) {
        const d = [0, 0, 0];
        for (let py = by * n; py < (by + 1) * n; ++py)
          for (let px = bx * n; px < (bx + 1) * n; ++px)
            for (let c = 0, i = (py * x.width + px) * 4; c < 3; ++c) d[c] += x.data[i + c] - y.data[i + c];
        const most = Math.max(...d.map((v) => Math.abs(v) / (n * n)));
        sum += most;
        if (most > 12) ++changed;
      }
    }
    const blocks = across * down;
    return {size: `${x.width}x${x.height}`, blocks: changed / blocks, mean: sum / blocks};
  }, [a.toString('base64'), b.toString('base64')]);
}

// A finger's tap and drag on the page at points of the 1920x1080 screen. The drag goes through
// the browser's own touch input, in steps a frame or more apart, as a finger moves.
export function touches(page) {
  let session;
  const touch = async (type, p) => {
    session ??= await page.context().newCDPSession(page);
    await session.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y}] : []});
  };
  return {
    async tap([x, y]) {
      const p = await screenPoint(page, x, y);
      await page.touchscreen.tap(p.x, p.y);
    },
    async drag([fromX, fromY], [toX, toY], steps = 10) {
      const from = await screenPoint(page, fromX, fromY), to = await screenPoint(page, toX, toY);
      await touch('touchStart', from);
      for (let i = 1; i <= steps; ++i) {
        await page.waitForTimeout(50);
        await touch('touchMove', {x: from.x + (to.x - from.x) * i / steps,
                                  y: from.y + (to.y - from.y) * i / steps});
      }
      await page.waitForTimeout(50);
      await touch('touchEnd');
    },
  };
}
