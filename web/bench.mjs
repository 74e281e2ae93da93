// Browser figures of the browser build, measured in Debian's chromium on this
// machine's loopback (not part of the tests):
//  - the time from opening the page to the first title frame drawn, and to
//    the arrival of the battle's files, which follow the first pages' files,
//    over the loopback and over a link held to a phone's speed;
//  - frames drawn per second in a desktop-sized window on the title and in a
//    battle, with the longest gap between two frames;
//  - the scripted mission undrawn in the browser against the desktop program
//    (their own frames-per-second figures, as a ratio).
// A frame is counted where the game clears the canvas to draw it.
// Usage: node web/bench.mjs --web build/web --native build/release/brawltide
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
};
const webDir = path.resolve(arg('--web', 'build/web'));
const native = path.resolve(arg('--native', 'build/release/brawltide'));
const here = path.dirname(new URL(import.meta.url).pathname);
// The window: BT_BENCH_SIZE=WxH, 1280x720 by default.
const [bw, bh] = (process.env.BT_BENCH_SIZE || '1280x720').split('x').map(Number);
const size = { width: bw, height: bh };

const server = spawn('python3', [path.join(here, 'serve.py'), '--dir', webDir, '--port', '0', '--bind', '127.0.0.1'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(String(d).trim().split('\n')[0])));
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({ executablePath: chromiumPath, args });

async function open(query) {
  const ctx = await browser.newContext({ viewport: size });
  await ctx.addInitScript(() => {
    window.btFrames = [];
    for (const kind of [WebGLRenderingContext, self.WebGL2RenderingContext].filter(Boolean)) {
      const clear = kind.prototype.clear;
      kind.prototype.clear = function (mask) {
        if (this.canvas && this.canvas.id === 'canvas') window.btFrames.push(performance.now());
        return clear.call(this, mask);
      };
    }
    // The game's own work per drawn frame: each wait of its frame loop ends
    // in a timer, and the timer's callback runs the game on to its next wait.
    window.btWork = [];
    const setTimer = window.setTimeout;
    window.setTimeout = function (fn, ms, ...rest) {
      if (typeof fn !== 'function') return setTimer.call(window, fn, ms, ...rest);
      return setTimer.call(window, function () {
        const from = performance.now(), frames = window.btFrames.length;
        try { return fn.apply(this, arguments); } finally {
          if (window.btFrames.length > frames) window.btWork.push(performance.now() - from);
        }
      }, ms, ...rest);
    };
    // The browser's own display frames, which the game's frames are shown in.
    window.btDisplay = [];
    const tick = (t) => { window.btDisplay.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const page = await ctx.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  await page.goto(url + (query ? '?args=' + encodeURIComponent(query) : ''));
  return { ctx, page, log };
}

const sorted = (a) => a.slice().sort((x, y) => x - y);
const at = (s, p) => s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
const gaps = (t) => sorted(t.slice(1).map((v, i) => v - t[i]));
async function frameRate(page, seconds) {
  const from = await page.evaluate(() => [window.btFrames.length, window.btWork.length, window.btDisplay.length]);
  await page.waitForTimeout(seconds * 1000);
  const got = await page.evaluate((n) => ({ frames: window.btFrames.slice(n[0]), work: window.btWork.slice(n[1]),
    display: window.btDisplay.slice(n[2]) }), from);
  const g = gaps(got.frames), work = sorted(got.work), shown = gaps(got.display);
  const span = (got.frames[got.frames.length - 1] - got.frames[0]) / 1000;
  return { fps: (got.frames.length - 1) / span, longest: at(g, 1), p95: at(g, 0.95), workMedian: at(work, 0.5),
    workLongest: at(work, 1), displayFps: shown.length / seconds, displayLongest: at(shown, 1) };
}
const rateLine = (what, r) => `${what}: ${r.fps.toFixed(1)} frames/s, gaps: 95 % under ${r.p95.toFixed(0)} ms, ` +
  `longest ${r.longest.toFixed(0)} ms; the game's work per frame ${r.workMedian.toFixed(1)} ms (longest ` +
  `${r.workLongest.toFixed(1)}); the browser's display frames ${r.displayFps.toFixed(1)}/s (longest gap ${r.displayLongest.toFixed(0)} ms)`;

// 1. Opening to the first title frame (the resources come over the loopback,
// then again through a link held to BT_BENCH_MBIT megabits a second, 40 by
// default, about a phone's on a home network).
async function firstFrame(mbit) {
  const { ctx, page } = await open('');
  if (mbit) {
    const cdp = await ctx.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 5,
      downloadThroughput: mbit * 1e6 / 8, uploadThroughput: mbit * 1e6 / 8 });
    await page.reload();
  }
  await page.waitForFunction(() => window.btFrames.length > 0, null, { timeout: 300000 });
  const first = await page.evaluate(() => window.btFrames[0]);
  const link = mbit ? `over ${mbit} Mbit/s` : 'over the loopback';
  console.log(`first title frame ${link}: ${(first / 1000).toFixed(2)} s after opening the page`);
  if (await page.evaluate(() => 'btLateResources' in Module)) {
    await page.waitForFunction(() => Module.btLateResources === 'here', null, { timeout: 300000, polling: 50 });
    const late = await page.evaluate(() => performance.now());
    console.log(`  the battle's files all here ${link}: ${(late / 1000).toFixed(2)} s after opening the page`);
  }
  return { ctx, page };
}
{
  const { ctx, page } = await firstFrame(0);
  await page.waitForTimeout(2000);
  const title = await frameRate(page, 10);
  console.log(rateLine(`title, ${size.width}x${size.height}`, title));
  await ctx.close();
  const slow = await firstFrame(Number(process.env.BT_BENCH_MBIT || 40));
  await slow.ctx.close();
}
// 2. A battle drawn in the window.
{
  const { ctx, page } = await open('--start battle:1,1,1 --seed 3');
  await page.waitForFunction(() => window.btFrames.length > 30, null, { timeout: 120000 });
  const battle = await frameRate(page, 10);
  console.log(rateLine(`battle, ${size.width}x${size.height}`, battle));
  await ctx.close();
}
// 3. The scripted mission, undrawn.
{
  const start = ['--headless', '--no-draw', '--autoplay', '--start', 'battle:2,3,1', '--seed', '7'];
  const save = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'bt-bench-')), 'save.sqlite');
  const nativeLine = execFileSync(native, [...start, '--save-file', save], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const { ctx, page, log } = await open(start.join(' '));
  await page.waitForFunction(() => window.btExitStatus !== undefined, null, { timeout: 300000 });
  const fps = (text) => Number((/fps=(\d+)/.exec(text) || [])[1]);
  const b = fps(log.join('\n')), n = fps(nativeLine);
  console.log(`scripted mission 2-3 undrawn: desktop ${n} frames/s, browser ${b} frames/s, desktop/browser ${(n / b).toFixed(2)}`);
  await ctx.close();
}
await browser.close();
server.kill();
