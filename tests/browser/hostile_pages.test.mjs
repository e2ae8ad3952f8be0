// Pages that a careless or hostile snippet makes: boxes of 99999 pixels, texts of 100 KB,
// animations of 10,000 frames with no pause and images that never come, thousands of players in
// view. Whatever the page says, the reader's tab keeps answering: a click on the page runs its
// handler within 200 ms (measured in the page, from the input event's time stamp to the
// handler: the middle of five clicks, and none over a second, as the machine running the tests
// may be busy with more than this page), the page's load event is not held up, and the players'
// canvases stay within the page's budget of pixels.
import assert from 'node:assert/strict';
import http from 'node:http';
import { test } from 'node:test';
import { browserSession, playerSource, solidPng } from './support.mjs';

const session = browserSession();

// The players' canvases together, in device pixels (their drawing surfaces and the pictures they
// keep): at most the page's budget of 32 million and the frame caches' 16 million.
const PixelBound = 48 * 1024 * 1024;
// The page's own script heap.
const HeapBound = 256 * 1024 * 1024;
// How long a click may wait for its handler: the middle of five, and the slowest.
const ClickBound = 200;
const SlowestClickBound = 1000;

const probe =
  '<button id="probe" style="position:fixed;left:0;top:0;z-index:9;width:60px;height:30px">probe</button>' +
  '<script>window.clicks = []; document.getElementById("probe").addEventListener("click", function (e) {' +
  ' window.clicks.push(performance.now() - e.timeStamp); });</script>';

function hostilePage(body) {
  return `<!DOCTYPE html><html><head><script src="quillon-player.js"></script></head><body>${probe}${body}</body></html>`;
}

function put(dir, body, files = {}) {
  session.server.put(`${dir}/quillon-player.js`, playerSource());
  for (const [name, content] of Object.entries(files)) session.server.put(`${dir}/${name}`, content);
  return session.server.put(`${dir}/page.html`, hostilePage(body));
}

// Opens a page (the load event within `loadMs`), lets it run, and clicks the probe a few times
// while the players work. Gives the click delays, the players' pixels and the script heap.
async function visit(address, { viewport = { width: 1280, height: 900 }, deviceScaleFactor = 1, loadMs = 10_000, settle = 1500, players = 0 } = {}) {
  const context = await session.browser.newContext({ viewport, deviceScaleFactor });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  try {
    const started = Date.now();
    await page.goto(address, { waitUntil: 'load', timeout: loadMs });
    const loadedAfter = Date.now() - started;
    // Players start a part at a time: the clicks come once all of them run.
    await page.waitForFunction((count) => document.querySelectorAll('quillon-player').length >= count, players, { timeout: 60_000 });
    await page.waitForTimeout(settle);
    for (let i = 0; i < 5; i++) {
      await page.mouse.click(30, 15);
      await page.waitForTimeout(150);
    }
    await page.waitForFunction(() => window.clicks.length >= 5, null, { timeout: 20_000 });
    const figures = await page.evaluate(() => {
      let pixels = 0;
      let kept = 0;
      for (const element of document.querySelectorAll('quillon-player')) {
        const state = element.quillonState;
        if (state && typeof state.pixels === 'number') kept += state.pixels;
        for (const canvas of element.shadowRoot ? element.shadowRoot.querySelectorAll('canvas') : []) pixels += canvas.width * canvas.height;
      }
      return {
        clicks: window.clicks,
        players: document.querySelectorAll('quillon-player').length,
        pixels: Math.max(pixels, kept),
        heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
      };
    });
    return { ...figures, loadedAfter, errors, page, context };
  } catch (error) {
    await context.close();
    throw error;
  }
}

const middleOf = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// `allowed`: a page that the browser itself cannot show faster on this machine gets as long as
// that page's clicks take, twice over.
function checkBounds(name, figures, allowed = 0) {
  const slowest = Math.max(...figures.clicks);
  const middle = middleOf(figures.clicks);
  console.log(
    `${name}: ${figures.players} players, load event after ${figures.loadedAfter} ms, clicks ${figures.clicks.map(Math.round)} ms, ` +
      `${(figures.pixels / 1e6).toFixed(1)} M canvas pixels, heap ${(figures.heap / 1048576).toFixed(0)} MB`
  );
  assert.ok(middle <= Math.max(ClickBound, 2 * allowed), `${name}: clicks waited ${figures.clicks.map(Math.round)} ms for their handler`);
  assert.ok(slowest <= Math.max(SlowestClickBound, 4 * allowed), `${name}: a click waited ${slowest.toFixed(0)} ms for its handler`);
  assert.ok(figures.pixels <= PixelBound, `${name}: ${figures.pixels} canvas pixels`);
  assert.ok(figures.heap <= HeapBound, `${name}: ${figures.heap} bytes of script heap`);
  assert.deepEqual(figures.errors, []);
}

test('boxes of 99999 pixels share the page budget of canvas pixels, on a high-density screen too', async () => {
  const box = (code, params = '') => `<applet code="${code}" width="99999" height="99999">${params}</applet>`;
  const body =
    box('Timepiece.class') +
    box('Huewhirl.class', '<param name="text" value="Huge">') +
    box('Keystrike.class', '<param name="text" value="Typed into a huge box">') +
    box('Mirrorpond.class', '<param name="image" value="photo.png">') +
    box('Wavelet.class', '<param name="image" value="photo.png">') +
    Array.from({ length: 11 }, () => box('Timepiece.class')).join('');
  const address = put('huge', body, { 'photo.png': solidPng(64, 64, [40, 120, 200]) });
  for (const deviceScaleFactor of [1, 2]) {
    const figures = await visit(address, { deviceScaleFactor });
    try {
      checkBounds(`16 boxes of 99999 pixels at ${deviceScaleFactor}x`, figures);
      assert.equal(figures.players, 16);
      // The box keeps its size on the page; only its drawing surface is bounded.
      const size = await figures.page.evaluate(() => document.querySelector('quillon-player').getBoundingClientRect().width);
      assert.equal(size, 8192);
      // Scrolled far into a box, the part in view is drawn there.
      await figures.page.evaluate(() => window.scrollTo(0, 8192 * 3 + 4000));
      await figures.page.waitForTimeout(500);
      const shown = await figures.page.evaluate(() => {
        const element = document.querySelectorAll('quillon-player')[3];
        const canvas = element.shadowRoot.querySelector('canvas');
        const box = element.getBoundingClientRect();
        const rect = canvas.getBoundingClientRect();
        return { top: rect.top, bottom: rect.bottom, boxTop: box.top };
      });
      assert.ok(shown.top <= 0 && shown.bottom >= 900, `the canvas covers the part of the box in view (${JSON.stringify(shown)})`);
    } finally {
      await figures.context.close();
    }
  }
});

test('texts of 100 KB: swirly text and a typewriter with an unbroken text in font size 1', async () => {
  const words = Array.from({ length: 20_000 }, (_, i) => 'word' + (i % 10)).join(' ');
  const unbroken = 'x'.repeat(100_000);
  const body =
    `<applet code="Huewhirl.class" width="600" height="200"><param name="text" value="${words}"><param name="size" value="14"></applet>` +
    `<applet code="Huewhirl.class" width="600" height="200"><param name="text" value="${words.replace(/ /g, '\n')}"><param name="size" value="1"></applet>` +
    `<applet code="Keystrike.class" width="300" height="100"><param name="text" value="${unbroken.slice(0, 10_000)}"><param name="fontsize" value="1"><param name="speed" value="0"></applet>` +
    `<applet code="Keystrike.class" width="300" height="100"><param name="text" value="${unbroken}"><param name="fontsize" value="1"><param name="speed" value="1"></applet>` +
    `<applet code="Keystrike.class" width="300" height="100"><param name="text" value="${words}"><param name="fontsize" value="1"><param name="speed" value="0"></applet>`;
  const figures = await visit(put('texts', body), { settle: 2500 });
  try {
    checkBounds('texts of 100 KB', figures);
    const states = await figures.page.evaluate(() => Array.from(document.querySelectorAll('quillon-player'), (e) => e.quillonState));
    assert.equal(states.length, 5);
    assert.ok(states[2].typed > 1000 && states[2].lines > 10, `the unbroken text is typed and wrapped (${states[2].typed}, ${states[2].lines} lines)`);
    assert.ok(states[3].typed > 0, 'the long one is being typed');
  } finally {
    await figures.context.close();
  }
});

test('an animation of 10,000 frames with no pauses, whose images never come, holds nothing up', async () => {
  // Images from another site that answers only after a long wait; it counts what it is asked.
  let asked = 0;
  let open = 0;
  let mostOpen = 0;
  const slow = http.createServer((request, response) => {
    asked++;
    open++;
    mostOpen = Math.max(mostOpen, open);
    const timer = setTimeout(() => {
      response.writeHead(200, { 'Content-Type': 'image/png', 'Cache-Control': 'no-store' });
      response.end(solidPng(8, 8, [200, 0, 0]));
    }, 4000);
    response.on('close', () => {
      open--;
      clearTimeout(timer);
    });
  });
  await new Promise((resolve) => slow.listen(0, '127.0.0.1', resolve));
  const other = `http://127.0.0.1:${slow.address().port}`;
  try {
    const frames = Array.from({ length: 10_000 }, (_, i) => `${other}/frame${i}.png`).join('|');
    const pauses = Array(10_000).fill('0').join('|');
    const local = Array.from({ length: 10_000 }, (_, i) => `nowhere${i}.png`).join('|');
    const body =
      `<applet code="Reelmotion.class" width="100" height="100"><param name="frames" value="${frames}"><param name="pauses" value="${pauses}"></applet>` +
      `<applet code="Reelmotion.class" width="100" height="100"><param name="frames" value="${local}"><param name="pauses" value="${pauses}"></applet>`;
    const figures = await visit(put('endless', body), { loadMs: 3000, settle: 1000 });
    try {
      checkBounds('10,000 frames with no pauses', figures);
      assert.ok(mostOpen <= 8, `${mostOpen} images asked for at once`);
      assert.ok(asked <= 16, `${asked} images asked for`);
      // The missing frames go by, each shown for at least one frame of the display.
      const moved = await figures.page.evaluate(
        () =>
          new Promise((resolve) => {
            const element = document.querySelectorAll('quillon-player')[1];
            const seen = [element.quillonState.frame];
            let frames = 0;
            // Until it has moved on a few frames (the players may rest a while on a busy machine).
            const look = () => {
              seen.push(element.quillonState.frame);
              if (++frames < 600 && new Set(seen).size < 4) requestAnimationFrame(look);
              else resolve(seen);
            };
            requestAnimationFrame(look);
          })
      );
      const steps = moved.slice(1).map((frame, i) => (frame - moved[i] + 10_000) % 10_000);
      assert.ok(Math.max(...steps) <= 1, `at most one frame a display frame (${moved.join(',').slice(0, 300)})`);
      assert.ok(moved[moved.length - 1] !== moved[0], `the frames go by (${moved.join(",").slice(0, 300)})`);
    } finally {
      await figures.context.close();
    }
  } finally {
    slow.closeAllConnections();
    await new Promise((resolve) => slow.close(resolve));
  }
});

// Small players of four kinds, taken in turn.
const smallKinds = [
  '<applet code="Timepiece.class" width="40" height="16"></applet>',
  '<applet code="Huewhirl.class" width="40" height="16"><param name="text" value="Hi there"><param name="size" value="9"></applet>',
  '<applet code="Keystrike.class" width="40" height="16"><param name="text" value="Typed"><param name="speed" value="20"><param name="cycle" value="0"></applet>',
  '<applet code="Wavelet.class" width="40" height="16"><param name="image" value="photo.png"></applet>',
];
const smallPlayers = (count) => Array.from({ length: count }, (_, i) => smallKinds[i % smallKinds.length]).join('');

test('thousands of small players in view share the frame: the page answers and they slow down', async () => {
  const body = smallPlayers(1000);
  // The same number of canvases with no player, 20 of them drawn again in every frame: what the
  // browser takes for them alone on this machine.
  const plain =
    Array.from({ length: 1000 }, () => '<canvas width="40" height="16" style="margin:0 4px 4px 0"></canvas>').join('') +
    '<script>const all = document.querySelectorAll("canvas"); let k = 0;' +
    'function draw() { for (let j = 0; j < 20; j++) { const g = all[k++ % all.length].getContext("2d");' +
    ' g.fillStyle = "hsl(" + k + ",100%,50%)"; g.fillRect(0, 0, 40, 16); } requestAnimationFrame(draw); }' +
    'requestAnimationFrame(draw);</script>';
  const baseline = await visit(put('plain-canvases', plain), { viewport: { width: 1600, height: 1000 }, settle: 2000 });
  await baseline.context.close();
  console.log(`1,000 plain canvases: clicks ${baseline.clicks.map(Math.round)} ms`);
  const figures = await visit(put('thousands', body, { 'photo.png': solidPng(40, 16, [0, 90, 160]) }), {
    viewport: { width: 1600, height: 1000 },
    settle: 2000,
    players: 1000,
  });
  try {
    checkBounds('1,000 small players in view', figures, middleOf(baseline.clicks));
    assert.equal(figures.players, 1000);
    // They take turns: more of them have run a while later.
    const ran = () => figures.page.evaluate(() => Array.from(document.querySelectorAll('quillon-player'), (e) => e.quillonState.time > 0).filter(Boolean).length);
    const before = await ran();
    await figures.page.waitForFunction((before) => Array.from(document.querySelectorAll('quillon-player'), (e) => e.quillonState.time > 0).filter(Boolean).length > before, before, { timeout: 60_000 });
    console.log(`players that ran: ${before}, then ${await ran()}`);
  } finally {
    await figures.context.close();
  }
});

test('5,000 small players start within a minute, and the page answers clicks while they run', async () => {
  // A player's canvas becomes a layer of its own once drawn; the page must not have the browser
  // sort thousands of canvases that are drawn and not yet drawn against each other in every frame.
  const figures = await visit(put('five-thousand', smallPlayers(5000), { 'photo.png': solidPng(40, 16, [0, 90, 160]) }), {
    viewport: { width: 1600, height: 1000 },
    settle: 2000,
    players: 5000,
  });
  try {
    checkBounds('5,000 small players in view', figures);
    assert.equal(figures.players, 5000);
  } finally {
    await figures.context.close();
  }
});
