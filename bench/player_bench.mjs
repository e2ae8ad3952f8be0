// Cost per frame of 20 Quillon players on one page, in headless Chromium: for each kind alone
// and for all kinds mixed. Run from the source tree, with a built quillon-gen:
//
//   node bench/player_bench.mjs [--seconds N] [--only NAME,...]   (NAME as in Players, or plain)
//
// QUILLON_GEN names quillon-gen (default build/quillon-gen), QUILLON_CHROMIUM the browser
// (default /usr/bin/chromium); playwright-core comes from tests/browser/node_modules.
// Each page is bench/player_bench.html with the players' generated code in it, opened from a
// temporary folder that also holds the player and the players' files.
//
// To measure another effect, add it to Players: its generator kind and settings (as
// quillon-gen takes them), and the files its page needs beside it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const require = createRequire(path.join(root, 'tests/browser/package.json'));
const { chromium } = require('playwright-core');
const { patternPng } = await import(path.join(root, 'tests/browser/support.mjs'));

// Pictures made here: 50 frames of 128 x 128 pixels, each a different hue, and two photos of
// 256 x 256 pixels.
function hue(i, x, y) {
  const a = (i / 50) * Math.PI * 2 + (x + y) / 40;
  return [128 + 120 * Math.sin(a), 128 + 120 * Math.sin(a + 2.1), 128 + 120 * Math.sin(a + 4.2)].map(Math.round);
}
const Frames = Array.from({ length: 50 }, (_, i) => `frame${i}.png`);
const FrameFiles = Object.fromEntries(Frames.map((file, i) => [file, patternPng(128, 128, (x, y) => hue(i, x, y))]));
const PhotoFiles = {
  'photo.png': patternPng(256, 256, (x, y) => (Math.floor(x / 32) + Math.floor(y / 32)) % 2 ? hue(5, x, y) : hue(30, y, x)),
  'photo2.png': patternPng(256, 256, (x, y) => hue(17, x * 2, y)),
};

export const Players = [
  { name: 'swirly', kind: 'swirly', settings: { width: '240', height: '60', text: 'Swirling colours', fontSize: '22' } },
  {
    name: 'typewriter',
    kind: 'typewriter',
    settings: { width: '240', height: '60', text: 'Typed one letter at a time, over and over', speed: '30', loops: '0', backgroundColor: '255,255,224' },
  },
  {
    name: 'clock',
    kind: 'clock',
    settings: { width: '240', height: '60', showSeconds: true, showDate: true, clockType: '12', showAmPm: true, fontSize: '16' },
  },
  {
    name: 'button',
    kind: 'button',
    settings: { normalText: 'Press me', overText: 'Go on', clickText: 'Off we go', appletProps: { width: '240', height: '60', fontSize: '16' } },
  },
  // An animation of 50 frames, a new frame every 100 ms through a transition.
  {
    name: 'animation',
    pictures: true,
    kind: 'animation',
    settings: {
      width: '128',
      height: '128',
      backgroundColor: '0,0,64',
      images: Frames.map((file, i) => ({ imageFile: file, transition: ['slidein(4)', 'expand(r)', 'shutter', 'squish(2)', 'Random'][i % 5] })),
    },
    files: FrameFiles,
  },
  {
    name: 'billboard',
    pictures: true,
    kind: 'billboard',
    settings: {
      width: '240',
      height: '60',
      delaySeconds: '0.5',
      images: Frames.slice(0, 4),
      imageSettings: ['From left to right', 'From bottom to top', 'From right to left', 'From top to bottom'].map((direction) => ({ direction })),
    },
    files: FrameFiles,
  },
  {
    name: 'image-fade',
    pictures: true,
    kind: 'image-effects',
    settings: { effect: 'Image Fade', width: '256', height: '256', firstImage: 'photo.png', secondText: 'photo2.png', numberText: '0', effectSlider: 255 },
    files: PhotoFiles,
  },
  { name: 'cube', pictures: true, kind: 'image-effects', settings: { effect: 'Image Cube', width: '256', height: '256', firstImage: 'photo.png' }, files: PhotoFiles },
  { name: 'ripple', pictures: true, kind: 'image-effects', settings: { effect: 'Image Ripple', width: '256', height: '256', firstImage: 'photo.png' }, files: PhotoFiles },
  { name: 'lake', pictures: true, kind: 'image-effects', settings: { effect: 'Lake Reflection', width: '256', height: '256', firstImage: 'photo.png' }, files: PhotoFiles },
];

// What the players are measured against: 20 plain images of 256 x 256 pixels, no player at work.
export const Plain = { name: 'plain <img>', html: '<IMG SRC="photo.png" WIDTH=256 HEIGHT=256>', files: PhotoFiles };

const Count = 20;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && process.argv[at + 1] ? process.argv[at + 1] : fallback;
}

function generate(kind, settings) {
  const gen = process.env.QUILLON_GEN || path.join(root, 'build/quillon-gen');
  return execFileSync(gen, [kind, '-', '--quiet'], { input: JSON.stringify(settings) }).toString();
}

// The bench page with `Count` players, taken in turn from `entries`, in a fresh folder.
function writePage(folder, entries) {
  const codes = entries.map((entry) => entry.html || generate(entry.kind, entry.settings));
  const applets = Array.from({ length: Count }, (_, i) => codes[i % codes.length]).join('\r\n');
  const shell = fs.readFileSync(path.join(here, 'player_bench.html'), 'utf8');
  fs.writeFileSync(path.join(folder, 'player_bench.html'), shell.replace('<!-- players -->', applets));
  fs.copyFileSync(path.join(root, 'player/quillon-player.js'), path.join(folder, 'quillon-player.js'));
  for (const entry of entries) for (const [file, content] of Object.entries(entry.files || {})) fs.writeFileSync(path.join(folder, file), content);
  return 'file://' + path.join(folder, 'player_bench.html');
}

// The processor time, in seconds, used so far by every process this script started (the
// browser's processes), from /proc.
function processTreeSeconds() {
  const stats = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.push({ pid: Number(entry), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // the process ended meanwhile
    }
  }
  const ours = new Set([process.pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const s of stats) if (!ours.has(s.pid) && ours.has(s.ppid)) ours.add(s.pid), (grew = true);
  }
  ours.delete(process.pid);
  const tick = 100; // USER_HZ on Linux
  return stats.filter((s) => ours.has(s.pid)).reduce((sum, s) => sum + s.ticks, 0) / tick;
}

async function measure(browser, address, seconds) {
  // Room for 20 players of 256 x 256 pixels in view: players out of view rest.
  const context = await browser.newContext({ viewport: { width: 1400, height: 1200 } });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    const session = await context.newCDPSession(page);
    await session.send('Performance.enable');
    await page.goto(address);
    await page.waitForTimeout(1000); // images decoded, first frames drawn
    const metric = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const before = await metric();
    const cpuBefore = processTreeSeconds();
    const wallBefore = performance.now();
    await page.evaluate(() => window.benchStart());
    await page.waitForTimeout(seconds * 1000);
    const result = await page.evaluate(() => window.benchStop());
    const after = await metric();
    // All of the browser's processes (main thread, raster and compositor, GPU process) per
    // second of wall time: 1.0 is one core kept busy.
    result.cores = (processTreeSeconds() - cpuBefore) / ((performance.now() - wallBefore) / 1000);
    const frames = Math.max(1, result.frames);
    result.mainThreadMs = ((after.TaskDuration - before.TaskDuration) * 1000) / frames;
    result.errors = errors;
    return result;
  } finally {
    await context.close();
  }
}

async function main() {
  const seconds = Number(option('--seconds', '5'));
  const only = option('--only', '');
  const chosen = only ? Players.filter((p) => only.split(',').includes(p.name)) : Players;
  if (chosen.length === 0) throw new Error(`no player named ${only}; there are ${Players.map((p) => p.name).join(', ')}`);
  const runs = chosen.map((entry) => ({ name: entry.name, entries: [entry] }));
  if (chosen.length > 1) runs.push({ name: 'mixed', entries: chosen });
  // The animations, billboards and image effects together, as they would share a page of pictures.
  const pictures = chosen.filter((entry) => entry.pictures);
  if (pictures.length > 1 && pictures.length < chosen.length) runs.push({ name: 'mixed pics', entries: pictures });
  if (!only || only.split(',').includes('plain')) runs.push({ name: Plain.name, entries: [Plain] });

  const browser = await chromium.launch({
    executablePath: process.env.QUILLON_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-bench-'));
  try {
    console.log(`${Count} players a page, ${seconds} s each, headless Chromium (software drawing)`);
    console.log('players      frames   fps   player ms/frame (mean, p95, max)   main thread ms/frame   browser CPU: cores, ms/frame');
    for (const run of runs) {
      const result = await measure(browser, writePage(fs.mkdtempSync(path.join(folder, run.name + '-')), run.entries), seconds);
      const fps = result.seconds > 0 ? result.frames / result.seconds : 0;
      if (result.frames === 0) {
        const why = run.entries[0].html ? 'no player on the page' : 'these players draw only when the pointer moves them';
        console.log(`${run.name.padEnd(12)}      0     0   no frames: ${why}`.padEnd(85) + result.cores.toFixed(2).padStart(8));
        continue;
      }
      console.log(
        `${run.name.padEnd(12)} ${String(result.frames).padStart(6)} ${fps.toFixed(0).padStart(5)}   ` +
          `${result.meanMs.toFixed(3).padStart(8)} ${result.p95Ms.toFixed(3).padStart(8)} ${result.maxMs.toFixed(3).padStart(8)}` +
          `        ${result.mainThreadMs.toFixed(3).padStart(8)}` +
          `          ${result.cores.toFixed(2).padStart(8)} ${((result.cores * 1000) / fps).toFixed(1).padStart(8)}` +
          (result.players !== Count ? `   (only ${result.players} players started)` : '') +
          (result.errors.length ? `   errors: ${result.errors.join('; ')}` : '')
      );
    }
  } finally {
    await browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

await main();
