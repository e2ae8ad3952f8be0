// The status bar page scrolls its text through the status line as the table of frames says.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserSession, generate } from './support.mjs';

const session = browserSession();

// What the status line should show, frame by frame, from the page's first call on: each frame's
// text and the time (ms after the first frame) at which it is shown.
function expectedFrames(message, count) {
  const frames = [];
  let seed = 99;
  let time = 0;
  while (frames.length < count) {
    let pause = 100;
    let next = seed - 1;
    let shown;
    if (seed > 100) shown = undefined;
    else if (seed >= 1) shown = ' ' + ' '.repeat(seed) + message;
    else if (-seed < message.length) shown = ' ' + message.substring(-seed);
    else {
      shown = ' ';
      next = 100;
      pause = 75;
    }
    if (shown !== undefined) frames.push({ time, shown });
    seed = next;
    time += pause;
  }
  return frames;
}

// Opens the page with a stopped clock and records every text written to window.status.
async function runStatusBar(message, milliseconds) {
  const context = await session.browser.newContext();
  try {
    await context.addInitScript(() => {
      window.__statusFrames = [];
      Object.defineProperty(window, 'status', {
        configurable: true,
        get() {
          const frames = window.__statusFrames;
          return frames.length ? frames[frames.length - 1].shown : '';
        },
        set(shown) {
          window.__statusFrames.push({ time: Date.now(), shown });
        },
      });
    });
    const page = await context.newPage();
    await page.clock.install({ time: new Date('2026-01-01T00:00:00Z') });
    await page.clock.pauseAt(new Date('2026-01-01T00:00:10Z'));
    await page.goto(session.server.put('status.html', generate('status-bar', { message })));
    await page.clock.runFor(milliseconds);
    const frames = await page.evaluate(() => window.__statusFrames);
    const timer = await page.evaluate(() => typeof window.timerTwo);
    assert.ok(frames.length > 0, 'the page wrote nothing to the status line');
    const start = frames[0].time;
    return { frames: frames.map((frame) => ({ time: frame.time - start, shown: frame.shown })), timer };
  } finally {
    await context.close();
  }
}

test('the text enters at the right, runs out at the left and starts again', async () => {
  const message = 'Quillon scrolls by';
  // A whole pass (99 frames in, one per character out, the blank frame) and a few of the next.
  const count = 99 + message.length + 1 + 4;
  const expected = expectedFrames(message, count);
  const { frames, timer } = await runStatusBar(message, expected[count - 1].time + 50);
  assert.deepEqual(frames, expected);
  assert.equal(frames[0].shown, ' '.repeat(100) + message);
  assert.equal(frames[99].shown, ' ' + message);
  assert.equal(frames[100].shown, ' ' + message.substring(1));
  assert.equal(frames[99 + message.length].shown, ' ');
  // The restart at 100 comes 75 ms after the blank frame.
  assert.equal(frames[100 + message.length].shown, ' '.repeat(101) + message);
  assert.equal(frames[100 + message.length].time - frames[99 + message.length].time, 75);
  assert.equal(timer, 'number');
});

test('an empty text shows only spaces and restarts at once at the left edge', async () => {
  const expected = expectedFrames('', 99 + 1 + 3);
  const { frames } = await runStatusBar('', expected[expected.length - 1].time + 50);
  assert.deepEqual(frames, expected);
  assert.equal(frames[99].shown, ' ');
  assert.equal(frames[100].time - frames[99].time, 75);
});

test('markup in the text reaches the status line as typed', async () => {
  const message = 'Sale <b>today</b> & tomorrow: 50% off!';
  const expected = expectedFrames(message, 99 + message.length + 2);
  const { frames } = await runStatusBar(message, expected[expected.length - 1].time + 50);
  assert.deepEqual(frames, expected);
});
