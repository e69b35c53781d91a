// The page around the game: its settings from the address, the trace it shows, the fonts it
// readies, full screen on a tap, the service worker that keeps the game for offline play.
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
  // frameCosts: milliseconds the program spent in each of the last frames (for benchmarks).
  const page = window.tumbalo = {
    trace: [], firstFrameAt: null, ready: false, ended: false, frameCosts: [],
    gameTime: () => Module.gameTime || 0,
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

  // The pack's fonts as families of the page, loaded before the first word is measured, so the
  // first layout is the final one.
  function loadFonts() {
    const FS = Module.FS;
    const families = Module.fontFamilies = {};
    const loads = [];
    for (const folder of ['/assets/fonts', '/pack/fonts']) {
      let names = [];
      try { names = FS.readdir(folder); } catch (e) { continue; }
      for (const name of names) {
        if (!/\.(ttf|otf)$/i.test(name)) continue;
        const file = folder + '/' + name;
        const family = 'tumbalo-' + name.replace(/\W/g, '-');
        const face = new FontFace(family, FS.readFile(file));
        document.fonts.add(face);
        families[file] = family;
        loads.push(face.load().catch((e) => console.warn('cannot use the font ' + file + ': ' + e)));
      }
    }
    Module.addRunDependency('fonts');
    Promise.all(loads).then(() => Module.removeRunDependency('fonts'));
  }

  window.Module = {
    canvas,
    arguments: args,
    preRun: [makeTraceDevice, loadFonts],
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
