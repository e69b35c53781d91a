// The page around the game: its settings from the address, the trace it shows, the pack it
// downloads, full screen on a tap, the service worker that keeps the game for offline play.
//
// Settings: ?scene=Name&lang=es|en&seed=N&seconds=S&log=1&fullscreen=0 (the desktop's --scene,
// --lang, --seed, --seconds and --log: after S seconds of game time the last frame stays on
// show; fullscreen=0 keeps a tap from asking for full screen).
//
// window.tumbalo.trace holds the trace's JSON lines as they come (the desktop's --trace lines),
// and each is written to the console as it is.
(function () {
  'use strict';
  const settings = new URLSearchParams(location.search);
  const args = [];
  for (const name of ['scene', 'lang', 'seed', 'seconds']) {
    if (settings.has(name)) args.push('--' + name, settings.get(name));
  }
  if (settings.get('log') === '1') args.push('--log');

  // gameTime(): the game time of the frame last shown; ended: the run's seconds are over;
  // frameCosts: milliseconds the program spent in each of the last frames (for benchmarks);
  // audioPeak(): the loudest sample the sound output played lately; audioOutput(): how it plays
  // ('worklet' on the audio thread, 'script' on the page's; null before it opens); audioMissed():
  // the frames the worklet played as silence because the page's thread had not fed it in time;
  // audioLead(): the seconds of sound it keeps queued now (what a new sound waits behind).
  const page = window.tumbalo = {
    trace: [], firstFrameAt: null, ready: false, ended: false, frameCosts: [],
    gameTime: () => Module.gameTime || 0,
    audioPeak: () => Module.audioPeak || 0,
    audioOutput: () => Module.audioOutput || null,
    audioMissed: () => Module.audioMissed || 0,
    audioLead: () => Module.audioLead || 0,
  };
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');

  function traceLine(line) {
    page.trace.push(line);
    console.log(line);
    if (page.firstFrameAt === null && line.includes('"event":"first_frame"')) {
      page.firstFrameAt = performance.now();
      status.remove();
    }
  }

  // /dev/trace: each line the program writes there is one trace line.
  function makeTraceDevice() {
    const FS = Module.FS;
    let partial = '';
    const decoder = new TextDecoder();
    const device = FS.makedev(64, 0);
    FS.registerDevice(device, {
      open() {},
      close() {},
      read() { return 0; },
      write(stream, buffer, offset, length) {
        partial += decoder.decode(buffer.subarray(offset, offset + length), {stream: true});
        let end;
        while ((end = partial.indexOf('\n')) >= 0) {
          traceLine(partial.slice(0, end));
          partial = partial.slice(end + 1);
        }
        return length;
      },
    });
    FS.mkdev('/dev/trace', device);
  }

  // The pack's bytes as they arrive, the part that has come shown while the child waits: a
  // share of its length where the server says it, else the megabytes so far.
  function readShowingProgress(response) {
    const total = Number(response.headers.get('Content-Length')) || 0;
    const exact = total > 0 && !response.headers.get('Content-Encoding');
    if (!response.body || !response.body.getReader) {
      return response.arrayBuffer().then((bytes) => new Uint8Array(bytes));
    }
    const reader = response.body.getReader();
    const parts = [];
    let got = 0;
    const show = () => {
      const part = exact ? Math.min(99, Math.floor((100 * got) / total)) + ' %'
                         : (got / 1048576).toFixed(1) + ' MB';
      if (status.isConnected) status.textContent = `Cargando… ${part} · Loading… ${part}`;
    };
    const next = () => reader.read().then(({done, value}) => {
      if (!done) {
        parts.push(value);
        got += value.length;
        show();
        return next();
      }
      const bytes = new Uint8Array(got);
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      return bytes;
    });
    return next();
  }

  // The pack, asked for at once, beside the code; the program takes it when it starts (its
  // fonts with it), and says so when it did not come.
  const pack = fetch('tumbalo.pack').then((response) => {
    if (!response.ok) throw new Error('the server answered ' + response.status);
    return readShowingProgress(response);
  }).then((bytes) => ({bytes}), (e) => ({error: 'it did not download: ' + e.message}));
  function awaitPack() {
    Module.addRunDependency('pack');
    pack.then(({bytes, error}) => {
      Module.pack = bytes;
      Module.packError = error;
      Module.removeRunDependency('pack');
    });
  }

  window.Module = {
    canvas,
    arguments: args,
    preRun: [makeTraceDevice, awaitPack],
    setStatus(text) { if (text && status.isConnected) status.textContent = text; },
    onOpenUrl(address) { console.log('open ' + address); },
    onEnded() { page.ended = true; },
    onFrame(time, cost) {
      Module.gameTime = time;
      if (cost > 0 && page.frameCosts.push(cost * 1000) > 600) page.frameCosts.shift();
    },
    onRuntimeInitialized() { page.ready = true; },
    // The browser's crash report: what went wrong, the scene shown and the last trace lines.
    onAbort(what) {
      const scenes = page.trace.filter((l) => l.includes('"event":"scene_loaded"'));
      console.error('tumbalo crashed: ' + what + '\nscene: ' +
                    (scenes.length ? JSON.parse(scenes[scenes.length - 1]).scene : '(none)') +
                    '\nlast trace lines:\n' + page.trace.slice(-20).join('\n'));
    },
  };

  // Full screen, in landscape where the device can turn, on the first tap (a page may ask only
  // when touched), and again on a tap after leaving it.
  function fullScreen() {
    if (settings.get('fullscreen') === '0' || document.fullscreenElement) return;
    const root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({navigationUI: 'hide'}).then(() => {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock('landscape').catch(() => {});
    }).catch(() => {});
  }
  canvas.addEventListener('touchend', fullScreen);
  canvas.addEventListener('click', fullScreen);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));
  }
})();
