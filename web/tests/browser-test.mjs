// The browser build played in Debian's chromium, as a player would: the page
// is served on this machine's loopback and driven through playwright-core.
// Each check compares what the browser shows or prints with the desktop
// program's own output for the same start (pictures from its headless
// screenshots, result lines from its scripted player and replays).
//
// Usage: node browser-test.mjs --web build/web --native build/release/brawltide --out DIR
// Prints one line per check and "N passed, N failed" at the end; exits 1 on
// any failure.
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
};
const webDir = path.resolve(arg('--web', 'build/web'));
const native = path.resolve(arg('--native', 'build/release/brawltide'));
const outDir = path.resolve(arg('--out', 'build/web-test'));
fs.mkdirSync(outDir, { recursive: true });

const W = 960, H = 540; // a 16:9 window
const SAVE = '/persistent/BrawlTideChampion/UserDefault.sqlite';

function findChromium() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on the PATH (scripts/setup-web.sh installs it)');
}

// The desktop program, headless, on a save file of its own.
// Its standard output; an unfinished battle ends with status 1, which is fine here.
function runNative(args) {
  const save = path.join(outDir, 'native-' + process.pid + '-' + Math.random().toString(36).slice(2) + '.sqlite');
  try {
    return execFileSync(native, ['--headless', '--save-file', save, ...args], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (e) {
    if (e.status === 1 && typeof e.stdout === 'string') return e.stdout;
    throw e;
  }
}
const resultLine = (text) => {
  const line = text.split('\n').find((l) => l.startsWith('result='));
  return line ? line.replace(/ fps=\S+/, '') : null;
};

async function serve() {
  const server = spawn('python3', [path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'serve.py'),
    '--dir', webDir, '--port', '0', '--bind', '127.0.0.1'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error('the server stopped: ' + code)));
    server.stdout.once('data', (d) => resolve(String(d).trim().split('\n')[0]));
  });
  return { server, url };
}

const { server, url } = await serve();
const launchArgs = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--no-default-browser-check', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required'];
if (process.getuid && process.getuid() === 0) launchArgs.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: findChromium(), args: launchArgs });

// A page of its own browser profile (its own IndexedDB) unless one is given.
async function open(query, context) {
  const ctx = context || await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true });
  const page = await ctx.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('pageerror: ' + e.message));
  await page.goto(url + (query ? '?args=' + encodeURIComponent(query) : ''));
  await page.waitForFunction(() => window.btStarted || window.btExitStatus !== undefined, null, { timeout: 120000 });
  return { ctx, page, log };
}
const waitForExit = (page, timeout = 180000) =>
  page.waitForFunction(() => window.btExitStatus !== undefined, null, { timeout });
// Waits until every write of the save folder to IndexedDB asked so far is done.
const waitForStored = (page) => page.waitForFunction(() => window.Module && Module.btPersistIdle && Module.btPersistIdle(), null, { timeout: 30000 });
const readFile = (page, file) => page.evaluate((f) => {
  try { return Array.from(Module.FS.readFile(f)); } catch (e) { return null; }
}, file);

// Real touches through the browser's input pipeline: each point is {id, x, y},
// every call lists the fingers down after it (one DevTools session a page,
// which keeps the touches' sequence).
const sessions = new WeakMap();
async function touch(page, type, points) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  await sessions.get(page).send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id })) });
}
async function tap(page, x, y) {
  await touch(page, 'touchStart', [{ id: 1, x, y }]);
  await page.waitForTimeout(120);
  await touch(page, 'touchEnd', []);
}

// Pictures: each PNG is averaged into 48 x 27 cells in the page and the mean
// difference of two pictures' cells (0..255) tells how alike they look.
async function cells(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = 48; c.height = 27;
    const g = c.getContext('2d');
    g.imageSmoothingQuality = 'high';
    g.drawImage(img, 0, 0, 48, 27);
    return Array.from(g.getImageData(0, 0, 48, 27).data);
  }, png.toString('base64'));
}
const difference = (a, b) => {
  let sum = 0, n = 0;
  for (let i = 0; i < a.length; i += 4) {
    for (let k = 0; k < 3; ++k) sum += Math.abs(a[i + k] - b[i + k]);
    n += 3;
  }
  return sum / n;
};
const brightness = (a) => {
  let sum = 0;
  for (let i = 0; i < a.length; i += 4) sum += (a[i] + a[i + 1] + a[i + 2]) / 3;
  return sum / (a.length / 4);
};
function nativeShot(name, start, size = `${W}x${H}`) {
  const file = path.join(outDir, 'native-' + name + '.png');
  runNative(['--size', size, '--frames', '60', '--start', start, '--screenshot', file]);
  return fs.readFileSync(file);
}
async function shot(page, name) {
  const png = await page.screenshot({ path: path.join(outDir, 'browser-' + name + '.png') });
  return png;
}

let passed = 0, failed = 0;
// BT_WEB_TEST_ONLY=REGEX runs only the checks whose names match (while working on one).
const only = process.env.BT_WEB_TEST_ONLY ? new RegExp(process.env.BT_WEB_TEST_ONLY) : null;
async function check(name, body) {
  if (only && !only.test(name)) return;
  const started = Date.now();
  try {
    await body();
    passed++;
    console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e && e.stack || e}`);
  }
}
function expect(ok, what) {
  if (!ok) throw new Error(what);
}

// The title page as the desktop draws it, and the hero page behind START.
const nativeTitle = nativeShot('title', 'title');
const nativeHeroes = nativeShot('heroes', 'heroes');
runNative(['--size', `${W}x640`, '--frames', '100', '--start', 'battle:1,1,1', '--seed', '1', '--screenshot', path.join(outDir, 'native-battle.png')]);

await check('the title page is drawn as on the desktop, not black', async () => {
  const { ctx, page } = await open('');
  await page.waitForTimeout(2500);
  const got = await cells(page, await shot(page, 'title'));
  const want = await cells(page, nativeTitle);
  const heroes = await cells(page, nativeHeroes);
  expect(brightness(got) > 40, 'the canvas is dark: brightness ' + brightness(got).toFixed(1));
  const d = difference(got, want);
  console.log(`  title: ${d.toFixed(1)} from the desktop's title, ${difference(got, heroes).toFixed(1)} from its hero page`);
  expect(d < 12 && d < difference(got, heroes), 'the title differs from the desktop one by ' + d.toFixed(1));
  await ctx.close();
});

await check('the page follows a resize and a turn of the phone, laid out again for each shape', async () => {
  // The phone turned upright shows the "turn your phone" picture; turned back
  // (and at each window shape after it) the title is laid out for the shape,
  // as the desktop draws it at that size, not stretched from the one before.
  const ctx = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true, isMobile: true });
  const { page } = await open('', ctx);
  await page.waitForTimeout(1500);
  await page.setViewportSize({ width: H, height: W });
  await page.waitForTimeout(800);
  expect(await page.isVisible('#turn'), 'a phone held upright does not ask to be turned');
  await shot(page, 'upright');
  const stretched = await cells(page, nativeTitle);
  for (const [w, h] of [[1260, 540], [720, 540], [W, H]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(1500);
    expect(!await page.isVisible('#turn'), `at ${w}x${h} the turn picture stays`);
    const got = await cells(page, await shot(page, `resized-${w}x${h}`));
    const want = await cells(page, nativeShot(`title-${w}x${h}`, 'title', `${w}x${h}`));
    const d = difference(got, want);
    console.log(`  ${w}x${h}: ${d.toFixed(1)} from the desktop's title at that size, ${difference(got, stretched).toFixed(1)} from its ${W}x${H} one`);
    expect(d < 12 && (w === W || d < difference(got, stretched)), `at ${w}x${h} the title differs from the desktop's by ${d.toFixed(1)}`);
  }
  await ctx.close();
});

await check('a real touch on START opens the hero page', async () => {
  const { ctx, page } = await open('');
  await page.waitForTimeout(1500);
  // START: the middle of the page, a tenth of its height above the bottom.
  await tap(page, W / 2, H * 0.9);
  await page.waitForTimeout(2500);
  const got = await cells(page, await shot(page, 'after-start'));
  const heroes = await cells(page, nativeHeroes);
  const title = await cells(page, nativeTitle);
  const d = difference(got, heroes);
  console.log(`  after START: ${d.toFixed(1)} from the desktop's hero page, ${difference(got, title).toFixed(1)} from its title`);
  expect(d < 14 && d < difference(got, title), 'after START the page differs from the hero page by ' +
    d.toFixed(1) + ' (from the title by ' + difference(got, title).toFixed(1) + ')');
  await ctx.close();
});

await check('the browser\'s back is the game\'s back key: the hero page goes back to the title, the title asks before quitting, also after a reload', async () => {
  // A phone's back gesture and the browser's back button go back in the
  // page's history: the page keeps an entry of its own for the game, so the
  // address stays the game's and the game hears its back key.
  const { ctx, page } = await open('');
  const address = page.url();
  await page.waitForTimeout(1500);
  await tap(page, W / 2, H * 0.9);
  await page.waitForTimeout(2500);
  const heroes = await cells(page, nativeHeroes);
  const title = await cells(page, nativeTitle);
  const before = await cells(page, await shot(page, 'back-from-heroes'));
  expect(difference(before, heroes) < 14, 'START did not open the hero page: ' + difference(before, heroes).toFixed(1));
  await page.goBack();
  await page.waitForTimeout(2500);
  const got = await cells(page, await shot(page, 'back-to-title'));
  const d = difference(got, title);
  console.log(`  after a back: ${d.toFixed(1)} from the desktop's title, ${difference(got, heroes).toFixed(1)} from its hero page`);
  expect(page.url() === address, 'the back left the game\'s address for ' + page.url());
  expect(d < 12 && d < difference(got, heroes), 'after a back the page differs from the title by ' + d.toFixed(1));
  // A second back on the title: the question over it, the page still the game's.
  await page.goBack();
  await page.waitForTimeout(1000);
  const asking = await cells(page, await shot(page, 'back-on-title'));
  const q = difference(asking, title);
  console.log(`  after a second back: ${q.toFixed(1)} from the desktop's title`);
  expect(page.url() === address && await page.evaluate(() => window.btExitStatus) === undefined,
    'the second back left the game: ' + page.url());
  expect(q > d + 10, 'the title shows no question after a second back: ' + q.toFixed(1) + ' from the title');
  // Reloaded, the page is the title again and a back still asks.
  await page.reload();
  await page.waitForFunction(() => window.btStarted, null, { timeout: 120000 });
  await page.waitForTimeout(1500);
  const reloaded = difference(await cells(page, await shot(page, 'back-reloaded')), title);
  await page.goBack();
  await page.waitForTimeout(1000);
  const again = difference(await cells(page, await shot(page, 'back-after-reload')), title);
  console.log(`  reloaded: ${reloaded.toFixed(1)} from the desktop's title, after a back ${again.toFixed(1)}`);
  expect(reloaded < 12 && page.url() === address, 'the reload did not bring the title back: ' + reloaded.toFixed(1) + ' at ' + page.url());
  expect(page.url() === address && again > reloaded + 10, 'after a reload a back does not ask: ' + again.toFixed(1) + ' at ' + page.url());
  // The question's QUIT (its left button, under the middle of the window; the
  // title has no button there) ends the game.
  const scale = H / 640;
  await tap(page, W / 2 - 132 * scale, H / 2 + 90 * scale);
  await waitForExit(page, 15000);
  expect(await page.evaluate(() => window.btExitStatus) === 0, 'QUIT ended the game with status ' + await page.evaluate(() => window.btExitStatus));
  // The game ended, its entry is gone: a back leaves the page as it came.
  await page.waitForFunction((a) => location.href === a && !(history.state && history.state.brawltideBack), address, { timeout: 5000 });
  await page.goBack();
  expect(page.url() !== address, 'after the game ended a back stays on ' + page.url());
  await ctx.close();
});

await check('a game controller the browser offers works the pages (A on the title opens the hero page)', async () => {
  // A controller of the browser's standard layout, as the Gamepad API hands
  // it over: SDL's joystick of the page takes it, the game's controller
  // mapping reads its A button.
  const ctx = await browser.newContext({ viewport: { width: W, height: H } });
  await ctx.addInitScript(() => {
    const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
      axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0, touched: false })) };
    navigator.getGamepads = () => [pad, null, null, null];
    window.btPadButton = (b, down) => { pad.buttons[b] = { pressed: down, value: down ? 1 : 0, touched: down }; pad.timestamp++; };
    window.btPadConnect = () => { const e = new Event('gamepadconnected'); e.gamepad = pad; window.dispatchEvent(e); };
  });
  const { page, log } = await open('--verbose', ctx);
  await page.waitForTimeout(1500);
  await page.evaluate(() => window.btPadConnect());
  await page.waitForTimeout(500);
  expect(log.some((l) => /controllers: .* attached/.test(l)), 'the controller was not taken: ' + log.filter((l) => /control/.test(l)).join(' | '));
  await page.evaluate(() => window.btPadButton(0, true));
  await page.waitForTimeout(200);
  await page.evaluate(() => window.btPadButton(0, false));
  await page.waitForTimeout(2500);
  const got = await cells(page, await shot(page, 'controller-a'));
  const d = difference(got, await cells(page, nativeHeroes));
  console.log(`  after A: ${d.toFixed(1)} from the desktop's hero page`);
  expect(d < 14 && d < difference(got, await cells(page, nativeTitle)), 'after A the page is not the hero page: ' + d.toFixed(1));
  await ctx.close();
});

await check('a battle takes two fingers at once, as the desktop replays them', async () => {
  // A recorded battle: one finger holds "move right", a second one attacks
  // meanwhile; the recording replayed by the desktop program gives the same
  // line, and without the second finger another one.
  const rec = '/persistent/two-fingers.replay';
  // The desktop replays it on a screen of 960 x 640: the browser's window has that shape here.
  const ctxTall = await browser.newContext({ viewport: { width: W, height: 640 }, hasTouch: true });
  const { ctx, page, log } = await open('--start battle:1,1,1 --seed 5 --frames 240 --record ' + rec, ctxTall);
  await page.waitForTimeout(800);
  const move = { id: 1, x: 0.35 * W, y: 640 * (1 - 0.12) }; // the pad's right arrow
  const attack = { id: 2, x: W - 0.075 * W, y: 640 * (1 - 0.13) }; // the fist
  // DevTools lifts fingers only all at once: each round presses the pad, then
  // the fist beside it, and lifts both.
  for (let i = 0; i < 12; ++i) {
    await touch(page, 'touchStart', [move]);
    await page.waitForTimeout(250);
    await touch(page, 'touchStart', [move, attack]);
    await page.waitForTimeout(150);
    await touch(page, 'touchEnd', []);
  }
  await waitForExit(page);
  const browserLine = resultLine(log.join('\n'));
  const bytes = await readFile(page, rec);
  expect(bytes, 'no recording was written');
  const text = Buffer.from(bytes).toString('utf8');
  const file = path.join(outDir, 'two-fingers.replay');
  fs.writeFileSync(file, text);
  // Both fingers down at once: a second finger went down before the first came up.
  const downs = new Set();
  let together = false;
  for (const l of text.split('\n')) {
    const m = /^touch \d+ (down|up) (\d+)/.exec(l);
    if (!m) continue;
    if (m[1] === 'down') downs.add(m[2]); else downs.delete(m[2]);
    if (downs.size >= 2) together = true;
  }
  expect(together, 'the recording never holds two fingers at once:\n' + text);
  const replayed = resultLine(runNative(['--replay', file]));
  expect(browserLine && browserLine === replayed, `browser "${browserLine}" but the desktop replays "${replayed}"`);
  // The same touches of the move finger alone give another battle.
  // The recorder numbers each new finger; the first one is the move finger.
  const lines = text.split('\n');
  const moveFinger = lines.find((l) => l.startsWith('touch ')).split(' ')[3];
  const firstTouches = lines.filter((l) => !l.startsWith('touch ') || l.split(' ')[3] === moveFinger);
  const alone = path.join(outDir, 'one-finger.replay');
  fs.writeFileSync(alone, firstTouches.join('\n'));
  const aloneLine = resultLine(runNative(['--replay', alone]));
  expect(aloneLine !== replayed, 'the second finger changed nothing: ' + aloneLine);
  await ctx.close();
});

await check('the scripted player ends the battle on the line the desktop prints', async () => {
  const start = ['--no-draw', '--autoplay', '--start', 'battle:2,3,1', '--seed', '7'];
  const want = resultLine(runNative(start));
  const { ctx, page, log } = await open(['--headless', ...start].join(' '));
  await waitForExit(page);
  const got = resultLine(log.join('\n'));
  expect(want && got === want, `browser "${got}", desktop "${want}"`);
  await ctx.close();
});

await check('a save survives a reload of the page', async () => {
  const ctx = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true });
  // Everything on the console (--verbose): the "game saved" lines are what the check reads.
  const battle = '--headless --verbose --no-draw --autoplay --start battle:2,3,1 --seed 7';
  const money = (log) => log.map((l) => /game saved: money (\d+)/.exec(l)).filter(Boolean).map((m) => Number(m[1]));
  const first = await open(battle, ctx);
  await waitForExit(first.page);
  await waitForStored(first.page);
  const earned = money(first.log);
  expect(earned.length > 0, 'the battle saved nothing');
  await first.page.close();
  const again = await open(battle, ctx);
  await waitForExit(again.page);
  const after = money(again.log);
  // The second battle starts from the money the first one saved (its first
  // save comes before it earns anything).
  expect(earned[0] !== earned[earned.length - 1] && after.length > 0 && after[0] === earned[earned.length - 1],
    `money saved ${earned.join(',')} then ${after.join(',')}`);
  await ctx.close();
});

await check('the first pages come before the battle\'s files, and a battle asked for meanwhile waits for them', async () => {
  // The battle's package is held back until the player has asked for a battle.
  const ctx = await browser.newContext({ viewport: { width: W, height: 640 }, hasTouch: true });
  await ctx.addInitScript(() => {
    window.btFrames = [];
    const clear = WebGLRenderingContext.prototype.clear;
    WebGLRenderingContext.prototype.clear = function (mask) {
      if (this.canvas && this.canvas.id === 'canvas') window.btFrames.push(performance.now());
      return clear.call(this, mask);
    };
  });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await ctx.route('**/res-battle.data', async (route) => { await held; await route.continue(); });
  const { page, log } = await open('--start map --verbose', ctx);
  await page.waitForTimeout(1500);
  expect(await page.evaluate(() => Module.btLateResources) === 'loading', 'the battle\'s files came before the game started');
  // Stage 1, then PLAY in its mission dialog (the desktop's places on a 960 x 640 screen).
  await tap(page, 768, 460);
  await page.waitForTimeout(1500);
  await tap(page, 810, 572);
  const from = await page.evaluate(() => window.btFrames.length);
  await page.waitForTimeout(2500);
  const times = await page.evaluate((n) => window.btFrames.slice(n), from);
  let gap = 0;
  for (let i = 1; i < times.length; ++i) gap = Math.max(gap, times[i] - times[i - 1]);
  await shot(page, 'waiting-for-battle');
  expect(log.some((l) => /battle's files are still arriving/.test(l)), 'the game did not wait for the battle\'s files');
  expect(await page.isVisible('#late'), 'the page shows no bar while the battle\'s files arrive');
  expect(times.length > 20 && gap < 1000, `the page stalled while it waited: ${times.length} frames, longest gap ${gap.toFixed(0)} ms`);
  release();
  await page.waitForFunction(() => Module.btLateResources === 'here', null, { timeout: 60000 });
  await page.waitForTimeout(4000);
  expect(log.some((l) => /battle's files are here: the page change goes on/.test(l)), 'the battle did not start once its files came');
  expect(!await page.isVisible('#late'), 'the loading bar stays after the files came');
  const got = await cells(page, await shot(page, 'battle-after-wait'));
  const battle = await cells(page, await fs.promises.readFile(path.join(outDir, 'native-battle.png')));
  const d = difference(got, battle);
  console.log(`  battle after the wait: ${d.toFixed(1)} from the desktop's battle 1-1`);
  expect(d < 20, 'the battle after the wait differs from the desktop one by ' + d.toFixed(1));
  expect(!log.some((l) => /cannot|missing|not found/i.test(l)), 'files were missing: ' + log.filter((l) => /cannot|missing|not found/i.test(l)).join(' | '));
  await ctx.close();
});

await check('the battle\'s package lost on the way: the map says so and plays on, its dialog calls the battle off', async () => {
  const ctx = await browser.newContext({ viewport: { width: W, height: 640 }, hasTouch: true });
  await ctx.route('**/res-battle.data', (route) => route.abort());
  const { page, log } = await open('--start map --verbose', ctx);
  await page.waitForTimeout(1500);
  await tap(page, 768, 460);
  await page.waitForTimeout(1500);
  await tap(page, 810, 572);
  await page.waitForTimeout(1000);
  const said = await page.textContent('#lateStatus');
  expect(await page.isVisible('#late') && /could not be loaded/.test(said), 'the page says: ' + said);
  expect(log.some((l) => /battle's files are still arriving/.test(l)), 'the game did not wait');
  // The map is still drawn beneath the line, and answers: its dialog's
  // close button calls the waiting battle off.
  const shown = await cells(page, await shot(page, 'battle-package-lost'));
  expect(brightness(shown) > 40, 'the page went dark');
  await tap(page, 848, 88);
  await page.waitForTimeout(800);
  expect(log.some((l) => /waiting for its files is called off/.test(l)), 'closing the dialog did not call the battle off');
  await ctx.close();
});

// Two tabs on one save (one browser profile): the first holds the save, the
// second plays on the progress the first saved, says on the page and on the
// console that it keeps nothing, and never writes the store. Once the first
// tab is closed, a new tab saves again. Both ways a tab learns of the other:
// the Web Locks API, and the BroadcastChannel handshake used where a page is
// not served from a secure address (a phone on the local network).
const hideWebLocks = () => { Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined, configurable: true }); };
for (const [how, init] of [['Web Locks', null], ['a BroadcastChannel', hideWebLocks]]) {
  await check(`a second tab on the save keeps the first tab's progress (${how})`, async () => {
    const ctx = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true });
    if (init) await ctx.addInitScript(init);
    const battle = '--headless --verbose --no-draw --autoplay --start battle:2,3,1 --seed 7';
    const money = (log) => log.map((l) => /game saved: money (\d+)/.exec(l)).filter(Boolean).map((m) => Number(m[1]));
    const lock = (page) => page.evaluate(() => Module.btSaveLock);
    const first = await open(battle, ctx);
    await waitForExit(first.page);
    await waitForStored(first.page);
    const kept = money(first.log);
    expect(kept.length > 0 && await lock(first.page) === 'held', `first tab: lock ${await lock(first.page)}, saves ${kept}`);
    // The first tab stays open; the second wins the same battle on top of its progress.
    const second = await open(battle, ctx);
    await waitForExit(second.page);
    await second.page.waitForTimeout(500);
    const played = resultLine(second.log.join('\n'));
    expect(await lock(second.page) === 'taken', 'second tab: lock ' + await lock(second.page));
    expect(second.log.filter((l) => /already open in another tab/.test(l)).length === 1,
      'the second tab does not say once on the console that it keeps nothing');
    expect(await second.page.isVisible('#notice'), 'the second tab does not say so on the page');
    expect(second.log.some((l) => /another copy of the game is playing/.test(l)), 'the game does not log the other copy');
    expect(played && /result=victory/.test(played) && !/ coins=0 /.test(played), 'the second battle won nothing: ' + played);
    await second.page.screenshot({ path: path.join(outDir, 'browser-second-tab-' + (init ? 'channel' : 'locks') + '.png') });
    await second.page.close();
    await first.page.close();
    // Both closed: a new tab holds the save and starts from the first tab's progress.
    const third = await open(battle, ctx);
    await waitForExit(third.page);
    const after = money(third.log);
    expect(await lock(third.page) === 'held', 'after the first tab closed: lock ' + await lock(third.page));
    expect(after.length > 0 && after[0] === kept[kept.length - 1],
      `first tab saved ${kept}, second played "${played}", the next tab starts from ${after[0]}`);
    await ctx.close();
  });
}

await check('a damaged stored save is kept aside and a fresh game begins', async () => {
  const ctx = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true });
  const garbage = 'not a save at all, ' + 'x'.repeat(3000);
  const first = await open('--headless --frames 1', ctx);
  await waitForExit(first.page);
  await first.page.evaluate(([file, text]) => {
    Module.FS.mkdirTree(file.replace(/\/[^/]*$/, ''));
    for (const suffix of ['-wal', '-shm']) { try { Module.FS.unlink(file + suffix); } catch (e) { /* none */ } }
    Module.FS.writeFile(file, text);
    Module.btPersist();
  }, [SAVE, garbage]);
  await waitForStored(first.page);
  await first.page.close();
  const second = await open('', ctx);
  await second.page.waitForTimeout(1500);
  await waitForStored(second.page);
  const aside = await readFile(second.page, SAVE + '.corrupt-1');
  expect(aside && Buffer.from(aside).toString('utf8') === garbage, 'the damaged save was not kept aside as it was');
  expect(second.log.some((l) => /moved it aside/.test(l)), 'no log line tells the save was moved aside');
  await second.page.close();
  // Kept in the browser's storage too, beside the fresh store.
  const third = await open('', ctx);
  const kept = await readFile(third.page, SAVE + '.corrupt-1');
  const fresh = await readFile(third.page, SAVE);
  expect(kept && Buffer.from(kept).toString('utf8') === garbage, 'the kept-aside save is gone after a reload');
  expect(fresh && Buffer.from(fresh.slice(0, 15)).toString('latin1') === 'SQLite format 3', 'no fresh store');
  await ctx.close();
});

await check('without storage the game plays on and says once that progress is not kept', async () => {
  const ctx = await browser.newContext({ viewport: { width: W, height: H }, hasTouch: true });
  await ctx.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  const { page, log } = await open('', ctx);
  await page.waitForTimeout(2000);
  const said = log.filter((l) => /progress will not be kept/.test(l));
  expect(said.length === 1, 'lines about storage: ' + JSON.stringify(said));
  const got = await cells(page, await shot(page, 'no-storage'));
  expect(difference(got, await cells(page, nativeTitle)) < 12, 'the title is not drawn');
  await ctx.close();
});

await browser.close();
server.kill();
console.log(`browser tests: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
