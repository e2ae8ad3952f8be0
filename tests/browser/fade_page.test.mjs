// The fade page runs its fade-in while it loads and its fade-out when the browser leaves it,
// colour by colour as the fade formula gives them, and ends on the end colour.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserSession, fadeSteps, generate } from './support.mjs';

const session = browserSession();

const rgb = (colour) => `rgb(${colour.join(', ')})`;

// Records every background colour a page sets, in the page itself and in the top window, so that
// colours set by a frame while it unloads are still there to read.
async function recordingContext() {
  const context = await session.browser.newContext();
  await context.addInitScript(() => {
    const original = Object.getOwnPropertyDescriptor(Document.prototype, 'bgColor');
    window.__colours = [];
    Object.defineProperty(Document.prototype, 'bgColor', {
      configurable: true,
      get() {
        return original.get.call(this);
      },
      set(colour) {
        window.__colours.push(colour);
        if (window.top !== window) window.top.__frameColours.push(colour);
        original.set.call(this, colour);
      },
    });
    if (window.top === window) window.__frameColours = [];
  });
  return context;
}

test('the fade-in runs through every step while the page loads and ends on its end colour', async () => {
  const cases = [
    { settings: { fadeInFrom: '0,0,0', fadeInTo: '255,255,255' }, from: [0, 0, 0], to: [255, 255, 255], steps: 125 },
    {
      settings: { fadeInFrom: '18,52,86', fadeInTo: '200,100,7', fadeInSpeed: 7 },
      from: [18, 52, 86],
      to: [200, 100, 7],
      steps: 7,
    },
    { settings: { fadeInFrom: '255,0,0', fadeInTo: '0,0,255', fadeInSpeed: 1 }, from: [255, 0, 0], to: [0, 0, 255], steps: 1 },
  ];
  const context = await recordingContext();
  try {
    const page = await context.newPage();
    for (const [index, c] of cases.entries()) {
      await page.goto(session.server.put(`fade-in-${index}.html`, generate('fade', c.settings)));
      const colours = await page.evaluate(() => window.__colours);
      assert.deepEqual(colours, fadeSteps(c.from, c.to, c.steps), JSON.stringify(c.settings));
      const shown = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
      assert.equal(shown, rgb(c.to), JSON.stringify(c.settings));
    }
  } finally {
    await context.close();
  }
});

test('a page with only a fade-out keeps still while loading and fades as the browser leaves it', async () => {
  const context = await recordingContext();
  try {
    const page = await context.newPage();
    session.server.put('fade-out.html', generate('fade', { fadeOutFrom: '255,255,255', fadeOutTo: '10,20,30', fadeOutSpeed: 40 }));
    session.server.put('frame.html', '<!DOCTYPE html><html><body><iframe id="shown" src="fade-out.html"></iframe></body></html>');
    session.server.putPlain('next.html');
    await page.goto(session.server.url('frame.html'));
    const frame = page.frame({ url: /fade-out\.html$/ });
    assert.ok(frame, 'the fade page did not load in its frame');
    assert.deepEqual(await frame.evaluate(() => window.__colours), []);
    assert.deepEqual(await page.evaluate(() => window.__frameColours), []);

    await page.evaluate(() => {
      document.getElementById('shown').src = 'next.html';
    });
    await page.waitForFunction(() => window.__frameColours.length > 0);
    const colours = await page.evaluate(() => window.__frameColours);
    assert.deepEqual(colours, fadeSteps([255, 255, 255], [10, 20, 30], 40));
  } finally {
    await context.close();
  }
});

test('a page with both fades runs the first on loading and the second on leaving', async () => {
  const context = await recordingContext();
  try {
    const page = await context.newPage();
    session.server.put(
      'fade-both.html',
      generate('fade', { fadeInFrom: '0,0,0', fadeInTo: '0,128,0', fadeInSpeed: 16, fadeOutFrom: '0,128,0', fadeOutTo: '255,255,0' }),
    );
    session.server.put('frame-both.html', '<!DOCTYPE html><html><body><iframe id="shown" src="fade-both.html"></iframe></body></html>');
    session.server.putPlain('away.html');
    await page.goto(session.server.url('frame-both.html'));
    const fadeIn = fadeSteps([0, 0, 0], [0, 128, 0], 16);
    assert.deepEqual(await page.evaluate(() => window.__frameColours), fadeIn);

    await page.evaluate(() => {
      document.getElementById('shown').src = 'away.html';
    });
    await page.waitForFunction((count) => window.__frameColours.length > count, fadeIn.length);
    assert.deepEqual(await page.evaluate(() => window.__frameColours), [...fadeIn, ...fadeSteps([0, 128, 0], [255, 255, 0], 125)]);
  } finally {
    await context.close();
  }
});

test('a page without colours sets no colour at all', async () => {
  const context = await recordingContext();
  try {
    const page = await context.newPage();
    await page.goto(session.server.put('fade-none.html', generate('fade', {})));
    assert.deepEqual(await page.evaluate(() => window.__colours), []);
    assert.equal(await page.evaluate(() => document.body.getAttribute('onunload')), null);
  } finally {
    await context.close();
  }
});
