// The whole map in the browser, with touch: every route of the desktop's route table
// (tests/scenes/routes.json) played in the system's Chromium, the page loaded once per menu.
// From the start a child skips the intro, goes into the menu from the main menu, into each of
// its screens and back; home from the menu. After the play menu the rating button shows the
// parental gate, and the grown-up's drag opens the store listing. The trace says which scenes
// came, in order; each screen says what to do on arrival; nothing is logged above debug and
// the page throws nothing.
import {describe, test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {serve} from '../serve.mjs';
import {findChromium, launch, touches, tracePage} from './page.mjs';

const site = process.env.TUMBALO_SITE || 'build/web/site';
const chromium = findChromium();
const skip = !chromium ? 'no Chromium here (apt-get install chromium, or set CHROMIUM)' : false;
const table = JSON.parse(fs.readFileSync(new URL('../../tests/scenes/routes.json', import.meta.url)));
const point = (p) => (typeof p === 'string' ? table.points[p] : p);

let server;
let browser;
before(async () => {
  if (skip) return;
  server = await serve(site);
  browser = await launch(chromium);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The page on a small landscape tablet, and a child's hands on it. `after(line, s, p)` taps p
// once the game is s seconds of game time past that trace line (its screen has arrived and its
// buttons have come in); `next(scene, since)` waits for the scene to load after a line.
async function play(lang) {
  const context = await browser.newContext(
      {viewport: {width: 1024, height: 600}, hasTouch: true, isMobile: true});
  const page = await context.newPage();
  const game = tracePage(page);
  const hands = touches(page);
  await page.goto(server.url + `index.html?lang=${lang}&seed=5&fullscreen=0`);
  const untilTime = (t) => page.waitForFunction((t) => window.tumbalo.gameTime() >= t, t,
                                                {timeout: 30000, polling: 50});
  return {
    context, game, hands,
    async after(line, seconds, p) {
      await untilTime(line.time + seconds);
      await hands.tap(point(p));
    },
    untilTime,
    next: (scene, since) => game.waitFor((l) => l.event === 'scene_loaded' && l.scene === scene &&
                                                (!since || l.frame > since.frame)),
  };
}

// What every tour checks at its end: the scenes in order, a voice on each screen's arrival,
// and no problem of any kind.
function checkTour(g, scenes, screens) {
  const lines = g.game.lines();
  assert.deepEqual(lines.filter((l) => l.event === 'scene_loaded').map((l) => l.scene), scenes);
  for (const arrival of lines.filter((l) => l.event === 'scene_loaded' && screens.includes(l.scene)))
    assert.ok(lines.some((l) => l.event === 'clip_started' && l.clip.startsWith('voice/') &&
                                l.time >= arrival.time && l.time < arrival.time + 2),
              `nothing said on arriving at ${arrival.scene}`);
  assert.deepEqual(lines.filter((l) => (l.event === 'log' && l.level !== 'debug') ||
                                       l.event === 'diagnostic'), []);
  assert.deepEqual(g.game.errors(), []);
}

// Start, intro, main menu, the menu; each screen and back to the menu; home.
async function tourMenu(g, menu, routes) {
  const intro = await g.next('Intro');
  await g.after(intro, 1.0, 'intro');
  const home = await g.next('MainMenu', intro);
  await g.after(home, 1.5, table.menus[menu]);
  let shown = await g.next(menu, home);
  for (const r of routes) {
    await g.after(shown, 2.0, r.card);
    const screen = await g.next(r.screen, shown);
    await g.after(screen, 2.5 + (r.settle || 0), r.back);
    shown = await g.next(menu, screen);
  }
  await g.after(shown, 2.0, 'corner');
  return g.next('MainMenu', shown);
}

const groups = [['LearnMenu', 'es'], ['PracticeMenu', 'en'], ['PlayMenu', 'es']];
// The groups play side by side, each in a page of its own: the waits are the game's, not the
// machine's, so a busy machine only makes the frames fewer.
describe('the map', {concurrency: true}, () => {
  for (const [menu, lang] of groups) {
    const routes = table.routes.filter((r) => r.menu === menu);
    test(`${menu}: to each of its screens and back, by touch`, {skip}, async () => {
      const g = await play(lang);
      const home = await tourMenu(g, menu, routes);
      const screens = routes.map((r) => r.screen);
      const scenes = ['Boot', 'Intro', 'MainMenu', menu, ...screens.flatMap((s) => [s, menu]),
                      'MainMenu'];
      if (menu === 'PlayMenu') await passTheGate(g, home);
      checkTour(g, scenes, screens);
      await g.context.close();
    });
  }
});

// The rating button shows the gate over the main menu; dragging the shape it names onto the
// other opens the store listing, and nothing else loads.
async function passTheGate(g, home) {
  await g.after(home, 1.5, 'rate');
  const asked = await g.game.waitFor((l) => l.event === 'text' && l.frame > home.frame &&
                                            l.object === '/Game/ParentalGate/Panel/Instruction');
  const shapes = {circle: [540, 600], square: [1380, 600], triangle: [960, 870]};
  const named = {círculo: 'circle', cuadrado: 'square', triángulo: 'triangle', circle: 'circle',
                 square: 'square', triangle: 'triangle'};
  const [from, to] = asked.text.split(/\s+/).filter((w) => w in named).map((w) => shapes[named[w]]);
  assert.ok(from && to, `the gate asks for no two shapes: ${asked.text}`);
  await g.untilTime(asked.time + 1.0);
  await g.hands.drag(from, to);
  const opened = await g.game.waitFor((l) => l.event === 'url_opened');
  assert.match(opened.url, /^https:\/\//);
}
