// The clock as the player draws it from generated code: the time laid out as its settings say,
// in the reader's or a fixed timezone, once a second, also under reduced motion.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  browserSession,
  generate,
  openWithClock,
  ours,
  pixelAt,
  playerShot,
  playerStates,
  putPlayerPage,
  Start,
} from './support.mjs';

const session = browserSession();

const clock = (settings) => generate('clock', { width: '180', height: '30', ...settings }).toString();

test('the clock shows the time as its settings lay it out, in the fixed or the reader\'s timezone', async () => {
  // The page opens at 12:00:10 GMT on 1 March 2026; the reader is in Tokyo (GMT+9).
  const cases = [
    [{ clockType: '24', showSeconds: true, timezoneMode: 'author', timezone: '0' }, '12:00:10  ', '12:00:12  '],
    [{ clockType: '12', showAmPm: true, trailingText: 'EST', timezoneMode: 'author', timezone: '-5' }, '7:00am  EST', '7:00am  EST'],
    [{ clockType: '12', showSeconds: true, timezoneMode: 'author', timezone: '5.5' }, '5:30:10  ', '5:30:12  '],
    [{ clockType: '24', showDate: true, timezoneMode: 'author', timezone: '-13' }, '2/28/2026    23:00  ', '2/28/2026    23:00  '],
    [{ clockType: '12', showAmPm: true, timezoneMode: 'author', timezone: '12' }, '12:00am  ', '12:00am  '],
    [{ clockType: '24', showSeconds: true, timezoneMode: 'reader' }, '21:00:10  ', '21:00:12  '],
    [{ clockType: '', showDate: true, trailingText: 'in Tokyo' }, '3/1/2026    9:00  in Tokyo', '3/1/2026    9:00  in Tokyo'],
  ];
  const code = cases.map(([settings]) => clock(settings)).join('\r\n<br>\r\n');
  const { web, file } = putPlayerPage(session.server, 'clocks', 'page.html', code);
  for (const address of [web, file]) {
    const { context, page, errors, warnings } = await openWithClock(session.browser, address, {
      pausedAt: Start,
      timezoneId: 'Asia/Tokyo',
      viewport: { width: 800, height: 900 },
    });
    try {
      await page.clock.runFor(50);
      const before = await playerStates(page);
      assert.deepEqual(
        before.map((s) => s.text),
        cases.map(([, shown]) => shown)
      );
      const labels = await page.locator('quillon-player').evaluateAll((list) => list.map((e) => [e.getAttribute('role'), e.getAttribute('aria-label')]));
      assert.deepEqual(labels[1], ['timer', '7:00am  EST']);
      const shot = await playerShot(page);
      await page.clock.runFor(2000);
      const after = await playerStates(page);
      assert.deepEqual(
        after.map((s) => s.text),
        cases.map(([, , later]) => later)
      );
      assert.notDeepEqual(await playerShot(page), shot, 'the seconds moved on');
      const box = await page.locator('quillon-player').first().boundingBox();
      assert.deepEqual([box.width, box.height], [180, 30]);
      assert.deepEqual(errors, []);
      assert.deepEqual(ours(warnings), []);
    } finally {
      await context.close();
    }
  }
});

test('a clock timezone that is not a number gives one warning and the reader\'s time', async () => {
  const code = clock({ clockType: '24', timezoneMode: 'author', timezone: 'EST', backgroundColor: 'grey' });
  const { web } = putPlayerPage(session.server, 'clock-bad', 'page.html', code);
  const { context, page, errors, warnings } = await openWithClock(session.browser, web, { pausedAt: Start, timezoneId: 'UTC' });
  try {
    await page.clock.runFor(1000);
    assert.equal((await playerStates(page))[0].text, '12:00  ');
    assert.equal(ours(warnings).filter((w) => /TIMEZONE/.test(w)).length, 1);
    assert.equal(ours(warnings).filter((w) => /BGCOLOR/.test(w)).length, 1);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('under reduced motion the clock still tells the time', async () => {
  const code = clock({ clockType: '24', showSeconds: true, timezoneMode: 'author', timezone: '1', backgroundColor: '0,0,128' });
  const { web } = putPlayerPage(session.server, 'clock-still', 'page.html', code);
  const { context, page, errors } = await openWithClock(session.browser, web, { reducedMotion: true, pausedAt: Start });
  try {
    await page.clock.runFor(50);
    assert.equal((await playerStates(page))[0].text, '13:00:10  ');
    await page.clock.runFor(3000);
    const [state] = await playerStates(page);
    assert.equal(state.reduced, true);
    assert.equal(state.text, '13:00:13  ');
    assert.deepEqual(await pixelAt(page, 1, 1), [0, 0, 128, 255]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});


test('the clock\'s text is white on black and dark blue, black on light colours', async () => {
  // Counts the canvas pixels near black and near white: the text's ink shows as one of them.
  const inks = (page, index) =>
    page.evaluate((index) => {
      const canvas = document.querySelectorAll('quillon-player')[index].shadowRoot.querySelector('canvas');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let dark = 0;
      let light = 0;
      for (let i = 0; i < data.length; i += 4) {
        const sum = data[i] + data[i + 1] + data[i + 2];
        if (sum < 60) dark++;
        if (sum > 700) light++;
      }
      return { dark, light };
    }, index);
  const cases = [
    ['Black  -               0,0,0', 'rgb(255,255,255)'],
    ['0,0,128', 'rgb(255,255,255)'],
    ['Yellow  -              255,255,0', 'rgb(0,0,0)'],
    ['White  -               255,255,255', 'rgb(0,0,0)'],
  ];
  const code = cases
    .map(([backgroundColor]) => clock({ clockType: '24', showSeconds: true, timezoneMode: 'author', timezone: '0', fontSize: '20', backgroundColor }))
    .join('\r\n<br>\r\n');
  const { web, file } = putPlayerPage(session.server, 'clock-ink', 'page.html', code);
  // No image on this page: its canvases stay readable from disk too.
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await page.clock.runFor(50);
      for (let i = 0; i < cases.length; i++) {
        const { dark, light } = await inks(page, i);
        // The text "12:00:10" at 20 px covers some hundreds of pixels.
        const ink = cases[i][1] === 'rgb(255,255,255)' ? light : dark;
        assert.ok(ink > 150, `${cases[i][0]}: ${JSON.stringify({ dark, light })}`);
      }
      const states = await playerStates(page);
      assert.deepEqual(
        states.map((s) => s.ink),
        cases.map(([, ink]) => ink)
      );
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});
