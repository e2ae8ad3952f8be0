// The status bar and fade pages with the player's script line before them, as the preview writes
// them: the status strip shows what the page writes to window.status, the fade's colours are
// shown one after another, and the pages' own scripts do just what they do without the player.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  browserSession,
  fadeSteps,
  generate,
  openWithClock,
  playerSource,
  putPlayerPage,
  Start,
} from './support.mjs';

const session = browserSession();

const pageStates = (page) => page.evaluate(() => window.QuillonPlayer.pages());

// The strip's text as the reader sees it.
const stripText = (page) =>
  page.evaluate(() => {
    const host = document.querySelector('[data-quillon-status]');
    return host ? host.shadowRoot.querySelector('div').textContent : null;
  });

test('what the status bar page writes to window.status scrolls through a strip at the bottom', async () => {
  const message = 'Welcome to <my> page';
  const { web, file } = putPlayerPage(session.server, 'status', 'page.html', generate('status-bar', { message }));
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start, viewport: { width: 640, height: 400 } });
    try {
      // The page reads back what it wrote, as without the player.
      await page.evaluate(() => {
        window.__echo = [];
        const write = Object.getOwnPropertyDescriptor(window, 'status').set;
        Object.defineProperty(window, 'status', {
          configurable: true,
          get: Object.getOwnPropertyDescriptor(window, 'status').get,
          set(value) {
            write.call(window, value);
            window.__echo.push(window.status === String(value));
          },
        });
      });
      await page.clock.runFor(150);
      const box = await page.locator('[data-quillon-status]').boundingBox();
      assert.deepEqual([box.x, box.y + box.height, box.width], [0, 400, 640], 'a strip along the bottom of the window');
      assert.equal(await stripText(page), ' '.repeat(99) + message);

      // One frame every 100 ms from the first at 0 ms: frame 103 is four positions past the
      // left edge.
      await page.clock.runFor(99 * 100 + 300);
      assert.equal(await stripText(page), ' ' + message.substring(4));
      const { status } = await pageStates(page);
      assert.equal(status.written, ' ' + message.substring(4));
      assert.equal(status.shown, status.written);
      assert.equal(await page.evaluate(() => window.__echo.every(Boolean)), true);
      assert.equal(await page.evaluate(() => typeof window.timerTwo), 'number');
      assert.equal(await page.locator('[data-quillon-status]').evaluate((host) => host.shadowRoot.querySelector('[role=status]').textContent), message);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('under reduced motion the strip holds the whole message still', async () => {
  const message = 'Hold still';
  const { web } = putPlayerPage(session.server, 'status-still', 'page.html', generate('status-bar', { message }));
  const { context, page, errors } = await openWithClock(session.browser, web, { reducedMotion: true, pausedAt: Start });
  try {
    for (const wait of [150, 5000, 99 * 100, 75 + 500]) {
      await page.clock.runFor(wait);
      assert.equal(await stripText(page), message, `after ${wait} ms more`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a page that never writes a status gets no strip', async () => {
  const { web } = putPlayerPage(session.server, 'status-none', 'page.html', '<p>plain</p>');
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    await page.clock.runFor(500);
    assert.equal(await page.locator('[data-quillon-status]').count(), 0);
    assert.equal(await page.evaluate(() => window.status), '');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

const rgbOf = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16)).join(', ')})`;
const shownBackground = (page) => page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);

test('the fade-in colours are shown one after another, 20 ms each, then the page\'s own colour', async () => {
  const cases = [
    { settings: { fadeInFrom: '0,0,0', fadeInTo: '255,255,255' }, colours: fadeSteps([0, 0, 0], [255, 255, 255], 125) },
    { settings: { fadeInFrom: '255,0,0', fadeInTo: '0,0,255', fadeInSpeed: 10 }, colours: fadeSteps([255, 0, 0], [0, 0, 255], 10) },
  ];
  for (const [index, c] of cases.entries()) {
    const { web, file } = putPlayerPage(session.server, `fade-${index}`, 'page.html', generate('fade', c.settings));
    for (const address of [web, file]) {
      const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
      try {
        assert.equal(await page.evaluate(() => document.bgColor), c.colours.at(-1), 'the page itself ends on its end colour');
        await page.clock.runFor(20);
        let { fade } = await pageStates(page);
        assert.deepEqual(fade.colours, c.colours);
        assert.equal(fade.playing, true);
        assert.equal(await shownBackground(page), rgbOf(c.colours[fade.step]));
        const seen = new Set([fade.step]);
        // At a visible pace: a fifth of a second shows about ten colours.
        for (let i = 0; i < 4 && fade.playing; i++) {
          await page.clock.runFor(50);
          ({ fade } = await pageStates(page));
          if (fade.playing) {
            seen.add(fade.step);
            assert.equal(await shownBackground(page), rgbOf(c.colours[fade.step]));
          }
        }
        if (c.colours.length > 20) {
          assert.ok(fade.step >= 7 && fade.step <= 12, `step ${fade.step} after 220 ms`);
          assert.equal(seen.size, 5, 'a new colour at each look');
        }
        await page.clock.runFor(c.colours.length * 20 + 100);
        ({ fade } = await pageStates(page));
        assert.equal(fade.playing, false);
        assert.equal(await page.locator('style[data-quillon-fade]').count(), 0);
        assert.equal(await shownBackground(page), rgbOf(c.colours.at(-1)));
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    }
  }
});

test('under reduced motion the fade page shows its end colour at once', async () => {
  const { web } = putPlayerPage(session.server, 'fade-still', 'page.html', generate('fade', { fadeInFrom: '0,0,0', fadeInTo: '0,128,0' }));
  const { context, page, errors } = await openWithClock(session.browser, web, { reducedMotion: true, pausedAt: Start });
  try {
    await page.clock.runFor(100);
    const { fade } = await pageStates(page);
    assert.equal(fade.playing, false);
    assert.equal(await shownBackground(page), 'rgb(0, 128, 0)');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('with the player the fade page still sets every colour of both fades, on loading and on leaving', async () => {
  const context = await session.browser.newContext();
  try {
    // Every colour the page sets, noted in the top window so that the fade-out is still there
    // to read once its frame has left the page.
    await context.addInitScript(() => {
      const original = Object.getOwnPropertyDescriptor(Document.prototype, 'bgColor');
      Object.defineProperty(Document.prototype, 'bgColor', {
        configurable: true,
        get() {
          return original.get.call(this);
        },
        set(colour) {
          window.top.__colours.push(colour);
          original.set.call(this, colour);
        },
      });
      if (window.top === window) window.__colours = [];
    });
    const page = await context.newPage();
    const settings = { fadeInFrom: '0,0,0', fadeInTo: '0,128,0', fadeInSpeed: 16, fadeOutFrom: '0,128,0', fadeOutTo: '255,255,0', fadeOutSpeed: 8 };
    putPlayerPage(session.server, 'fade-both', 'page.html', generate('fade', settings));
    session.server.put('fade-both/frame.html', '<!DOCTYPE html><html><body><iframe id="shown" src="page.html"></iframe></body></html>');
    session.server.putPlain('fade-both/away.html');
    await page.goto(session.server.url('fade-both/frame.html'));
    const fadeIn = fadeSteps([0, 0, 0], [0, 128, 0], 16);
    assert.deepEqual(await page.evaluate(() => window.__colours), fadeIn);
    const frame = page.frame({ url: /fade-both\/page\.html$/ });
    assert.ok(await frame.evaluate(() => window.QuillonPlayer.pages().fade.colours.length === 17), 'the player saw the fade-in');
    await page.evaluate(() => {
      document.getElementById('shown').src = 'away.html';
    });
    await page.waitForFunction((count) => window.__colours.length > count, fadeIn.length);
    assert.deepEqual(await page.evaluate(() => window.__colours), [...fadeIn, ...fadeSteps([0, 128, 0], [255, 255, 0], 8)]);
  } finally {
    await context.close();
  }
});

test('with the script line in the head of the page itself, both pages work as in the preview', async () => {
  const line = '<script src="quillon-player.js"></script>';
  const status = generate('status-bar', { message: 'From the head' }).toString().replace('<HEAD>\r\n', `<HEAD>\r\n${line}\r\n`);
  const fade = generate('fade', { fadeInFrom: '0,0,0', fadeInTo: '255,255,255', fadeInSpeed: 50 }).toString().replace('<head>\r\n', `<head>\r\n${line}\r\n`);
  assert.notEqual(status.indexOf(line), -1);
  assert.notEqual(fade.indexOf(line), -1);
  session.server.put('head/quillon-player.js', playerSource());
  const pages = { status: session.server.put('head/status.html', status), fade: session.server.put('head/fade.html', fade) };
  {
    const { context, page, errors } = await openWithClock(session.browser, pages.status, { pausedAt: Start });
    try {
      await page.clock.runFor(150);
      assert.equal(await stripText(page), ' '.repeat(99) + 'From the head');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
  {
    const { context, page, errors } = await openWithClock(session.browser, pages.fade, { pausedAt: Start });
    try {
      await page.clock.runFor(500);
      const { fade: state } = await pageStates(page);
      assert.equal(state.colours.length, 51);
      assert.equal(state.playing, true);
      assert.ok(state.step >= 20 && state.step <= 25, `step ${state.step} after 500 ms`);
      assert.equal(await shownBackground(page), rgbOf(state.colours[state.step]));
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});
