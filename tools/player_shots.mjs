// Screenshots of the player's text, clock and button effects and its two page hooks, for docs/:
// each from a page quillon-gen writes, with the player's script line, opened from disk in
// headless Chromium with a stopped clock.
//
//   QUILLON_GEN=build/quillon-gen node tools/player_shots.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { generate, launchBrowser, playerPage, playerSource } from '../tests/browser/support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-shots-'));
fs.writeFileSync(path.join(folder, 'quillon-player.js'), playerSource());

const Intro = '<p style="font: 14px sans-serif; margin: 0 0 10px">';
const button = (normal, over, click) =>
  generate('button', {
    normalText: normal,
    overText: over,
    clickText: click,
    clickUrl: 'next.html',
    appletProps: { width: '150', height: '44', fontName: 'Helvetica', fontSize: '16', textColor: '255,255,255', backgroundColor: '0,70,140', highlight: '3' },
  });

const Shots = [
  {
    file: 'player-typewriter.png',
    code: Intro + 'Typewriter text, half typed:</p>' + generate('typewriter', {
      width: '360',
      height: '70',
      text: 'Dear reader,\r\nthis text is typed one letter at a time.',
      fontName: 'Courier',
      fontSize: '16',
      bold: true,
      textColor: '40,40,40',
      backgroundColor: '250,246,228',
      speed: '60',
    }),
    wait: 3000,
    viewport: { width: 400, height: 120 },
  },
  {
    file: 'player-clock.png',
    code: Intro + 'Clocks in the reader\'s time and in New York time:</p>' + [
      generate('clock', { width: '300', height: '36', fontName: 'Arial', fontSize: '18', showSeconds: true, showDate: true, clockType: '24', backgroundColor: '230,240,255' }),
      generate('clock', { width: '300', height: '36', fontName: 'Arial', fontSize: '18', showAmPm: true, clockType: '12', trailingText: 'in New York', timezoneMode: 'author', timezone: '-5', backgroundColor: '255,240,220' }),
    ].join('<br>\r\n'),
    wait: 1000,
    viewport: { width: 470, height: 120 },
  },
  {
    file: 'player-button.png',
    code: Intro + 'One dynamic button, as it looks untouched, under the pointer and pressed:</p>' + [button('Next page', 'Go on!', 'Off we go'), button('Next page', 'Go on!', 'Off we go'), button('Next page', 'Go on!', 'Off we go')].join('\r\n'),
    // The second button as under the pointer, the third as pressed.
    act: async (page) => {
      await page.evaluate(() => {
        const [, over, pressed] = document.querySelectorAll('quillon-player');
        over.dispatchEvent(new PointerEvent('pointerenter'));
        pressed.dispatchEvent(new PointerEvent('pointerenter'));
        pressed.dispatchEvent(new PointerEvent('pointerdown', { button: 0 }));
      });
    },
    wait: 100,
    viewport: { width: 560, height: 100 },
  },
  {
    file: 'player-status-bar.png',
    code: generate('status-bar', { message: 'Welcome to my home page! New pictures every week.' }).toString().replace('</BODY>', '<H2>My home page</H2>\r\n</BODY>'),
    wait: 7000,
    viewport: { width: 520, height: 160 },
  },
  {
    file: 'player-fade.png',
    code: generate('fade', { fadeInFrom: '0,0,64', fadeInTo: '255,250,230', fadeInSpeed: 125 }).toString().replace('<BODY>', '<BODY>\r\n<H2 style="font-family: sans-serif">The page fades in</H2>'),
    wait: 900,
    viewport: { width: 520, height: 160 },
  },
];

const browser = await launchBrowser();
try {
  for (const shot of Shots) {
    const name = shot.file.replace('.png', '.html');
    fs.writeFileSync(path.join(folder, name), playerPage(shot.code));
    const context = await browser.newContext({ viewport: shot.viewport, timezoneId: 'Europe/Paris' });
    const page = await context.newPage();
    page.on('pageerror', (error) => console.error(shot.file, String(error)));
    await page.clock.install({ time: new Date('2026-03-01T12:00:00Z') });
    await page.clock.pauseAt(new Date('2026-03-01T14:25:37Z'));
    await page.goto('file://' + path.join(folder, name));
    if (shot.act) await shot.act(page);
    await page.clock.runFor(shot.wait);
    await page.screenshot({ path: path.join(root, 'docs', shot.file) });
    await context.close();
    console.log('docs/' + shot.file);
  }
} finally {
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
