// Cost per frame of 20 Quillon players on one page, in headless Chromium: for each kind alone,
// for all kinds mixed, and for 100 players of all kinds in view, beside a page of plain images.
// Run from the source tree, with a built quillon-gen:
//
//   node bench/player_bench.mjs [--seconds N] [--only NAME,...] [--player FILE] [--baseline FILE]
//     (NAME as in Players, or plain; --player: another build of the player to measure;
//     --baseline: a build to measure beside it, page by page, its row first, marked "base")
//
// Besides the players' own frame callback it reads a Chromium trace of each page: the main
// thread's whole frame (the frame callbacks, style, layout, paint, layers and commit), the
// compositor's work per frame (its thread, the raster workers and the display compositor), the
// processor time of the main thread's frames (cpu p95: what the frame needs when the machine
// is shared with other work, where its time on the clock also holds the waits), and
// the first frame: the longest task on the main thread from the page's start until it has run
// for a second. fps and the p95 frame are the display's, from the frame callbacks' times; speed
// is how fast the players' time ran against the clock (100%: the effects at their own pace, as
// the players slow down when the page has no time for them).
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

// Players whatever their parameters: one of each on a page, whose frames must stay short too.
const LongWords = Array.from({ length: 20_000 }, (_, i) => 'word' + (i % 10)).join(' ');
export const Heavy = [
  { name: 'swirly 100K', kind: 'swirly', settings: { width: '600', height: '200', text: LongWords, fontSize: '14' } },
  {
    name: 'typer 10K/1',
    kind: 'typewriter',
    settings: { width: '300', height: '100', text: 'x'.repeat(10_000), fontSize: '1', speed: '0', loops: '0' },
  },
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

// The bench page with `count` players, taken in turn from `entries`, in a fresh folder.
function writePage(folder, entries, count = Count, player = option('--player', path.join(root, 'player/quillon-player.js'))) {
  const codes = entries.map((entry) => entry.html || generate(entry.kind, entry.settings));
  const applets = Array.from({ length: count }, (_, i) => codes[i % codes.length]).join('\r\n');
  const shell = fs.readFileSync(path.join(here, 'player_bench.html'), 'utf8');
  fs.writeFileSync(path.join(folder, 'player_bench.html'), shell.replace('<!-- players -->', applets));
  fs.copyFileSync(player, path.join(folder, 'quillon-player.js'));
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

// From a trace's events: the main thread's frames, the compositor's work per frame, the first
// frame, between the page's marks.
function traceFigures(events) {
  const threads = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') threads.set(`${e.pid}:${e.tid}`, e.args.name);
  const mark = (name) => events.find((e) => e.name === 'TimeStamp' && e.args && e.args.data && e.args.data.message === name);
  const start = mark('quillon-bench-start');
  const stop = mark('quillon-bench-stop');
  if (!start || !stop) return null;
  const main = start.pid;
  const thread = (e) => threads.get(`${e.pid}:${e.tid}`) || '';
  const tasks = events.filter((e) => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && e.dur);
  const inRun = (e) => e.ts >= start.ts && e.ts + e.dur <= stop.ts;
  const frameEvents = events.filter((e) => e.ph === 'X' && e.name === 'ProxyMain::BeginMainFrame' && e.pid === main && inRun(e));
  const frames = frameEvents.map((e) => e.dur / 1000).sort((a, b) => a - b);
  // The processor time the main thread spent on each frame: on a machine busy with other work
  // the frame's time on the clock also holds the time the thread waited for a processor.
  const frameCpu = frameEvents.map((e) => (e.tdur === undefined ? e.dur : e.tdur) / 1000).sort((a, b) => a - b);
  const compositing = /^(Compositor|CompositorTileWorker|VizCompositorThread)/;
  let compositor = 0;
  for (const e of tasks) if (inRun(e) && compositing.test(thread(e))) compositor += e.dur / 1000;
  const firstTasks = tasks.filter((e) => e.pid === main && thread(e) === 'CrRendererMain' && e.ts < start.ts).map((e) => e.dur / 1000);
  const p95 = (list) => (list.length ? list[Math.min(list.length - 1, Math.floor(list.length * 0.95))] : 0);
  return {
    mainFrames: frames.length,
    mainMeanMs: frames.length ? frames.reduce((a, b) => a + b, 0) / frames.length : 0,
    mainP95Ms: p95(frames),
    mainCpuP95Ms: p95(frameCpu),
    compositorMs: compositor,
    firstFrameMs: firstTasks.length ? Math.max(...firstTasks) : 0,
  };
}

async function measure(browser, address, seconds, viewport) {
  // Room for the players in view: players out of view rest.
  const context = await browser.newContext({ viewport });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    const session = await context.newCDPSession(page);
    await session.send('Performance.enable');
    const traceFile = address.replace(/^file:\/\//, '').replace(/[^/]+$/, 'trace.json');
    await browser.startTracing(page, {
      path: traceFile,
      categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel', 'cc', 'viz'],
    });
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
    await browser.stopTracing();
    // All of the browser's processes (main thread, raster and compositor, GPU process) per
    // second of wall time: 1.0 is one core kept busy.
    result.cores = (processTreeSeconds() - cpuBefore) / ((performance.now() - wallBefore) / 1000);
    const frames = Math.max(1, result.frames);
    result.mainThreadMs = ((after.TaskDuration - before.TaskDuration) * 1000) / frames;
    const trace = JSON.parse(fs.readFileSync(traceFile, 'utf8'));
    result.trace = traceFigures(trace.traceEvents || trace);
    if (result.trace) result.trace.compositorMs /= frames;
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
  if (chosen.length === 0 && !Heavy.some((entry) => only.split(',').includes(entry.name))) throw new Error(`no player named ${only}; there are ${Players.map((p) => p.name).join(', ')}`);
  const small = { width: 1400, height: 1200 };
  const runs = chosen.map((entry) => ({ name: entry.name, entries: [entry], count: Count, viewport: small }));
  if (chosen.length > 1) runs.push({ name: 'mixed', entries: chosen, count: Count, viewport: small });
  // The animations, billboards and image effects together, as they would share a page of pictures.
  const pictures = chosen.filter((entry) => entry.pictures);
  if (pictures.length > 1 && pictures.length < chosen.length) runs.push({ name: 'mixed pics', entries: pictures, count: Count, viewport: small });
  // 100 players of every kind, all in view of a large window.
  if (chosen.length > 1) runs.push({ name: 'mixed 100', entries: chosen, count: 100, viewport: { width: 2560, height: 1600 } });
  for (const entry of Heavy) if (!only || only.split(',').includes(entry.name)) runs.push({ name: entry.name, entries: [entry], count: 1, viewport: small });
  if (!only || only.split(',').includes('plain')) runs.push({ name: Plain.name, entries: [Plain], count: Count, viewport: small });

  const browser = await chromium.launch({
    executablePath: process.env.QUILLON_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-bench-'));
  try {
    console.log(`${Count} players a page (mixed 100: 100 in a window of 2560 x 1600), ${seconds} s each, headless Chromium (software drawing)`);
    console.log(
      'players           frames   fps  frame p95 speed | player ms/frame: mean  p95    max | main thread frame: mean  p95  cpu p95 | compositor ms/frame | first frame ms | cores'
    );
    const fixed = (value, width, digits = 1) => value.toFixed(digits).padStart(width);
    const baseline = option('--baseline', '');
    const builds = baseline ? [{ mark: ' base', player: baseline }, { mark: '' }] : [{ mark: '' }];
    for (const run of runs) for (const build of builds) {
      const page = writePage(fs.mkdtempSync(path.join(folder, run.name.replace(/\W+/g, '-') + '-')), run.entries, run.count, build.player);
      const result = await measure(browser, page, seconds, run.viewport);
      const fps = result.seconds > 0 ? result.frames / result.seconds : 0;
      const trace = result.trace || { mainMeanMs: 0, mainP95Ms: 0, mainCpuP95Ms: 0, compositorMs: 0, firstFrameMs: 0 };
      const name = (run.name + build.mark).padEnd(16);
      if (result.frames === 0) {
        const why = run.entries[0].html ? 'no player on the page' : 'these players draw only when the pointer moves them';
        console.log(`${name}       0     0   no frames: ${why}`.padEnd(109) + `${fixed(trace.firstFrameMs, 14)}   ${fixed(result.cores, 5, 2)}`);
        continue;
      }
      console.log(
        `${name} ${String(result.frames).padStart(7)} ${fixed(fps, 5, 0)} ${fixed(result.p95GapMs, 10)} ${fixed(result.speed * 100, 4, 0)}% |` +
          `                 ${fixed(result.meanMs, 5, 2)} ${fixed(result.p95Ms, 5, 2)} ${fixed(result.maxMs, 6, 2)} |` +
          `                ${fixed(trace.mainMeanMs, 5)} ${fixed(trace.mainP95Ms, 5)} ${fixed(trace.mainCpuP95Ms, 8)} | ${fixed(trace.compositorMs, 19)} | ${fixed(trace.firstFrameMs, 14)} | ${fixed(result.cores, 5, 2)}` +
          (result.players !== run.count ? `   (only ${result.players} players started)` : '') +
          (result.errors.length ? `   errors: ${result.errors.join('; ')}` : '')
      );
    }
  } finally {
    await browser.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

await main();
