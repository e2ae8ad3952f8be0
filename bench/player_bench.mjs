// Cost per frame of 20 Quillon players on one page, in headless Chromium: for each kind alone
// and for all kinds mixed. Run from the source tree, with a built quillon-gen:
//
//   node bench/player_bench.mjs [--seconds N] [--only KIND,...]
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
];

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
  const codes = entries.map((entry) => generate(entry.kind, entry.settings));
  const applets = Array.from({ length: Count }, (_, i) => codes[i % codes.length]).join('\r\n');
  const shell = fs.readFileSync(path.join(here, 'player_bench.html'), 'utf8');
  fs.writeFileSync(path.join(folder, 'player_bench.html'), shell.replace('<!-- players -->', applets));
  fs.copyFileSync(path.join(root, 'player/quillon-player.js'), path.join(folder, 'quillon-player.js'));
  for (const entry of entries) for (const [file, content] of Object.entries(entry.files || {})) fs.writeFileSync(path.join(folder, file), content);
  return 'file://' + path.join(folder, 'player_bench.html');
}

async function measure(browser, address, seconds) {
  const context = await browser.newContext({ viewport: { width: 1300, height: 900 } });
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
    await page.evaluate(() => window.benchStart());
    await page.waitForTimeout(seconds * 1000);
    const result = await page.evaluate(() => window.benchStop());
    const after = await metric();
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

  const browser = await chromium.launch({
    executablePath: process.env.QUILLON_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-bench-'));
  try {
    console.log(`${Count} players a page, ${seconds} s each, headless Chromium (software drawing)`);
    console.log('players      frames   fps   player ms/frame (mean, p95, max)   main thread ms/frame');
    for (const run of runs) {
      const result = await measure(browser, writePage(fs.mkdtempSync(path.join(folder, run.name + '-')), run.entries), seconds);
      const fps = result.seconds > 0 ? result.frames / result.seconds : 0;
      if (result.frames === 0) {
        console.log(`${run.name.padEnd(12)}      0     0   no frames: these players draw only when the pointer moves them`);
        continue;
      }
      console.log(
        `${run.name.padEnd(12)} ${String(result.frames).padStart(6)} ${fps.toFixed(0).padStart(5)}   ` +
          `${result.meanMs.toFixed(3).padStart(8)} ${result.p95Ms.toFixed(3).padStart(8)} ${result.maxMs.toFixed(3).padStart(8)}` +
          `        ${result.mainThreadMs.toFixed(3).padStart(8)}` +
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
