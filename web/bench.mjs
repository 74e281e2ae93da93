// Browser figures of the browser build, measured in Debian's chromium on this
// machine's loopback (not part of the tests):
//  - the time from opening the page to the first title frame drawn;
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

const server = spawn('python3', [path.join(here, 'serve.py'), '--dir', webDir, '--port', '0', '--bind', '127.0.0.1'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(String(d).trim().split('\n')[0])));
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({ executablePath: chromiumPath, args });

async function open(query) {
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await ctx.addInitScript(() => {
    window.btFrames = [];
    for (const kind of [WebGLRenderingContext, self.WebGL2RenderingContext].filter(Boolean)) {
      const clear = kind.prototype.clear;
      kind.prototype.clear = function (mask) {
        if (this.canvas && this.canvas.id === 'canvas') window.btFrames.push(performance.now());
        return clear.call(this, mask);
      };
    }
  });
  const page = await ctx.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  await page.goto(url + (query ? '?args=' + encodeURIComponent(query) : ''));
  return { ctx, page, log };
}

async function frameRate(page, seconds) {
  const from = await page.evaluate(() => window.btFrames.length);
  await page.waitForTimeout(seconds * 1000);
  const times = await page.evaluate((n) => window.btFrames.slice(n), from);
  let gap = 0;
  for (let i = 1; i < times.length; ++i) gap = Math.max(gap, times[i] - times[i - 1]);
  const span = (times[times.length - 1] - times[0]) / 1000;
  return { fps: (times.length - 1) / span, longest: gap };
}

// 1. Opening to the first title frame (the resources come over the loopback).
{
  const { ctx, page } = await open('');
  await page.waitForFunction(() => window.btFrames.length > 0, null, { timeout: 120000 });
  const first = await page.evaluate(() => window.btFrames[0]);
  console.log(`first title frame: ${(first / 1000).toFixed(2)} s after opening the page`);
  await page.waitForTimeout(2000);
  const title = await frameRate(page, 10);
  console.log(`title, 1280x720: ${title.fps.toFixed(1)} frames/s, longest gap ${title.longest.toFixed(0)} ms`);
  await ctx.close();
}
// 2. A battle drawn in the window.
{
  const { ctx, page } = await open('--start battle:1,1,1 --seed 3');
  await page.waitForFunction(() => window.btFrames.length > 30, null, { timeout: 120000 });
  const battle = await frameRate(page, 10);
  console.log(`battle, 1280x720: ${battle.fps.toFixed(1)} frames/s, longest gap ${battle.longest.toFixed(0)} ms`);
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
