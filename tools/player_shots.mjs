// Screenshots of the player's effects and its two page hooks, for docs/: each from a page
// quillon-gen writes, with the player's script line, opened from disk in headless Chromium with
// a stopped clock. The pictures the effects show are made here.
//
//   QUILLON_GEN=build/quillon-gen node tools/player_shots.mjs [player-cube.png ...]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { generate, launchBrowser, patternPng, playerPage, playerSource } from '../tests/browser/support.mjs';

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

// A landscape by day or by night: sky, sun or moon, rolling hills.
function landscape(width, height, night) {
  return patternPng(width, height, (x, y) => {
    const u = x / width;
    const v = y / height;
    const hill = 0.62 + 0.08 * Math.sin(u * Math.PI * 3 + 0.6) + 0.04 * Math.sin(u * Math.PI * 7);
    if (v > hill) {
      const shade = 1 - (v - hill) * 1.2;
      return (night ? [20, 60, 40] : [60, 150, 60]).map((c) => Math.round(c * shade));
    }
    const dx = u - 0.74;
    const dy = (v - 0.24) * (height / width);
    if (dx * dx + dy * dy < 0.09 * 0.09) return night ? [235, 235, 215] : [255, 215, 70];
    const sky = night ? [[8, 10, 40], [40, 50, 110]] : [[60, 120, 215], [185, 215, 250]];
    return sky[0].map((c, k) => Math.round(c + (sky[1][k] - c) * (v / hill)));
  });
}

// A tile for the cube: a coloured disc with a ring, on quarters of four colours, framed.
const Tile = patternPng(256, 256, (x, y) => {
  if (x < 10 || y < 10 || x > 245 || y > 245) return [30, 40, 90];
  const r = Math.hypot(x - 128, y - 128);
  if (r > 78 && r < 92) return [255, 255, 255];
  if (r <= 78) return [235, 90 + Math.round(r), 40];
  return [[70, 160, 220], [250, 200, 60], [120, 200, 110], [200, 90, 160]][(x < 128 ? 0 : 1) + (y < 128 ? 0 : 2)];
});

// Frames for the animation: discs of different colours, each on its own ground.
const frame = (ground, disc) =>
  patternPng(120, 90, (x, y) => (Math.hypot(x - 60, y - 45) < 30 ? disc : ground));
const Frames = {
  'one.png': frame([250, 235, 200], [220, 60, 40]),
  'two.png': frame([210, 235, 250], [40, 90, 200]),
  'three.png': frame([220, 245, 210], [60, 160, 60]),
};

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
  {
    file: 'player-animation.png',
    code:
      Intro + 'An animation sliding its next frame in from the east, and a billboard scrolling in from the west:</p>' +
      generate('animation', {
        width: '120',
        height: '90',
        images: [{ imageFile: 'one.png', pause: '500', transition: 'slidein(4)' }, { imageFile: 'two.png', pause: '500', transition: 'expand(r)' }, 'three.png'],
      }) +
      '\r\n&nbsp;\r\n' +
      generate('billboard', {
        width: '120',
        height: '90',
        delaySeconds: '0.5',
        images: ['three.png', 'one.png', 'two.png'],
        imageSettings: [{ direction: 'From left to right' }, { direction: 'From top to bottom' }, { direction: 'From right to left' }],
      }),
    files: Frames,
    wait: 800,
    viewport: { width: 300, height: 140 },
  },
  {
    file: 'player-image-fade.png',
    code:
      Intro + 'Image Fade, halfway from day to night:</p>' +
      generate('image-effects', { effect: 'Image Fade', width: '240', height: '140', firstImage: 'day.png', secondText: 'night.png', numberText: '1' }),
    files: { 'day.png': landscape(240, 140, false), 'night.png': landscape(240, 140, true) },
    wait: 2000,
    viewport: { width: 280, height: 190 },
  },
  {
    file: 'player-cube.png',
    code:
      Intro + 'Image Cube:</p>' +
      generate('image-effects', { effect: 'Image Cube', width: '256', height: '256', firstImage: 'tile.png', secondText: '20,30,60', pickedColor: [20, 30, 60], rotationX: 12, rotationY: 20, rotationZ: 6 }),
    files: { 'tile.png': Tile },
    wait: 100,
    viewport: { width: 290, height: 300 },
  },
  {
    file: 'player-ripple.png',
    code:
      Intro + 'Image Ripple:</p>' +
      generate('image-effects', { effect: 'Image Ripple', width: '256', height: '160', firstImage: 'land.png', effectSlider: 12 }),
    files: { 'land.png': landscape(256, 160, false) },
    wait: 700,
    viewport: { width: 290, height: 205 },
  },
  {
    file: 'player-lake.png',
    code:
      Intro + 'Lake Reflection:</p>' +
      generate('image-effects', { effect: 'Lake Reflection', width: '256', height: '120', firstImage: 'land.png', secondText: 'lake.html' }),
    files: { 'land.png': landscape(256, 120, false) },
    wait: 700,
    viewport: { width: 290, height: 280 },
  },
  {
    // The README's picture: one page with several effects, as a reader sees it.
    file: 'player-page.png',
    code: [
      '<div style="font: 15px sans-serif; width: 620px">',
      generate('swirly', { width: '620', height: '48', text: 'Welcome to my garden', fontName: 'Helvetica', fontSize: '34', yLocation: '38', backgroundColor: '255,255,255' }),
      '<table cellpadding="6"><tr><td valign="top">',
      generate('image-effects', { effect: 'Image Cube', width: '200', height: '200', firstImage: 'tile.png', secondText: '255,255,255', pickedColor: [255, 255, 255], rotationX: 12, rotationY: 20, rotationZ: 6 }),
      '</td><td valign="top">',
      generate('typewriter', { width: '380', height: '64', text: 'New this week: the roses are out, and the pond has fish again.', fontName: 'Courier', fontSize: '14', textColor: '40,40,40', backgroundColor: '250,246,228', speed: '40' }),
      '<br><br>',
      generate('clock', { width: '380', height: '30', fontName: 'Arial', fontSize: '16', showSeconds: true, showDate: true, clockType: '24', backgroundColor: '230,240,255' }),
      '<br><br>',
      button('See the pictures', 'Come in!', 'Here we go'),
      '</td></tr></table></div>',
    ].join('\r\n'),
    files: { 'tile.png': Tile },
    wait: 1800,
    viewport: { width: 660, height: 300 },
  }
];

// Pictures load in real time, outside the page's stopped clock: wait until every player has
// its pictures (or knows they are missing).
async function picturesLoaded(page) {
  for (let i = 0; i < 100; i++) {
    const waiting = await page.evaluate(() =>
      Array.from(document.querySelectorAll('quillon-player')).some((element) => {
        const state = element.quillonState || {};
        return state.phase === 'loading' || [].concat(state.loaded).includes('loading');
      })
    );
    if (!waiting) return;
    await page.clock.runFor(16);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const only = process.argv.slice(2);
const browser = await launchBrowser();
try {
  for (const shot of Shots.filter((s) => only.length === 0 || only.includes(s.file))) {
    const name = shot.file.replace('.png', '.html');
    fs.writeFileSync(path.join(folder, name), playerPage(shot.code));
    for (const [file, content] of Object.entries(shot.files || {})) fs.writeFileSync(path.join(folder, file), content);
    const context = await browser.newContext({ viewport: shot.viewport, timezoneId: 'Europe/Paris' });
    const page = await context.newPage();
    page.on('pageerror', (error) => console.error(shot.file, String(error)));
    await page.clock.install({ time: new Date('2026-03-01T12:00:00Z') });
    await page.clock.pauseAt(new Date('2026-03-01T14:25:37Z'));
    await page.goto('file://' + path.join(folder, name));
    if (shot.act) await shot.act(page);
    await picturesLoaded(page);
    await page.clock.runFor(shot.wait);
    await page.screenshot({ path: path.join(root, 'docs', shot.file) });
    await context.close();
    console.log('docs/' + shot.file);
  }
} finally {
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
