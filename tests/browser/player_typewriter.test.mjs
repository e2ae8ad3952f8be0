// The typewriter text as the player draws it from generated code: letters typed at its speed,
// its rounds, wrapping, background, link and still frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  browserSession,
  generate,
  openWithClock,
  ours,
  paintedPixels,
  pixelAt,
  playerShot,
  playerStates,
  putPlayerPage,
  runUntil,
  solidPng,
  Start,
} from './support.mjs';

const session = browserSession();

const typewriter = (settings) =>
  generate('typewriter', { width: '300', height: '40', text: 'Hello, typist', ...settings }).toString();

test('the typewriter types one letter every SPEED milliseconds, served and from disk', async () => {
  const code = typewriter({ speed: '50', backgroundColor: '255,255,0', textColor: '0,0,128', fontSize: '16' });
  const { web, file } = putPlayerPage(session.server, 'typer', 'page.html', code);
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      const box = await page.locator('quillon-player').boundingBox();
      assert.deepEqual([box.width, box.height], [300, 40]);
      assert.equal(await page.locator('quillon-player').getAttribute('aria-label'), 'Hello, typist');
      await page.clock.runFor(100);
      const first = await playerShot(page);
      for (const wait of [200, 300]) {
        await page.clock.runFor(wait);
        const [state] = await playerStates(page);
        assert.equal(state.kind, 'typewriter');
        assert.equal(state.typed, Math.floor(state.time / 50), `letters typed after ${state.time} ms`);
        assert.ok(state.typed > 0 && state.typed < 13, `some letters, not all (${state.typed})`);
        assert.equal(state.shown, 'Hello, typist'.slice(0, state.typed));
      }
      assert.notDeepEqual(await playerShot(page), first, 'the picture changed as letters came');
      await page.clock.runFor(1000);
      const [typed] = await playerStates(page);
      assert.equal(typed.shown, 'Hello, typist');
      if (address === web) {
        assert.deepEqual(await pixelAt(page, 298, 2), [255, 255, 0, 255], 'the background colour');
        assert.ok((await paintedPixels(page)) === 300 * 40);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('the typing repeats CYCLE times, without end for 0, and once without CYCLE', async () => {
  // "Hi" at 100 ms a letter stays typed for 2 s: one round is 2.2 s.
  const cases = [
    { loops: '2', rounds: 2 },
    { loops: '0 - Infinite', rounds: Infinity },
    { loops: '', rounds: 1 },
  ];
  const code = cases.map((c) => typewriter({ text: 'Hi', speed: '100', loops: c.loops })).join('\r\n');
  const { web } = putPlayerPage(session.server, 'cycles', 'page.html', code);
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    await page.clock.runFor(2280); // into the second round: its first letter is not typed yet
    let states = await playerStates(page);
    assert.deepEqual(
      states.map((s) => [s.cycle, s.typed, s.done]),
      [
        [2, 0, false],
        [2, 0, false],
        [1, 2, true],
      ]
    );
    await page.clock.runFor(10000);
    states = await playerStates(page);
    assert.deepEqual(states[0].done, true);
    assert.equal(states[0].cycle, 2);
    assert.equal(states[0].shown, 'Hi');
    assert.equal(states[1].done, false);
    assert.ok(states[1].cycle >= 5, `still typing, round ${states[1].cycle}`);
    assert.equal(states[2].cycle, 1);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('long typewriter text wraps to the box and keeps the line being typed in view', async () => {
  const text = 'The quick brown fox jumps over the lazy dog again and again until the box is full of words';
  const code = typewriter({ text, width: '160', height: '30', speed: '10' });
  const { web } = putPlayerPage(session.server, 'wrap', 'page.html', code);
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    // The player starts once it is seen in view, which the browser tells in real time.
    const state = await runUntil(page, (s) => s.shown === text);
    assert.ok(state.lines >= 4, `wrapped into ${state.lines} lines`);
    // The last line, being typed last, is drawn: the lower half of the box has text in it.
    const lower = await page.evaluate(() => {
      const canvas = document.querySelector('quillon-player').shadowRoot.querySelector('canvas');
      const data = canvas.getContext('2d').getImageData(0, canvas.height / 2, canvas.width, canvas.height / 2).data;
      let inked = 0;
      for (let i = 3; i < data.length; i += 4) if (data[i] > 0) inked++;
      return inked;
    });
    assert.ok(lower > 20, `ink in the lower half (${lower} pixels)`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the typewriter background image is tiled under the text; a missing one names itself', async () => {
  const code = [typewriter({ backgroundImage: 'tile.png' }), typewriter({ backgroundImage: 'gone.png' })].join('\r\n');
  const { web, file } = putPlayerPage(session.server, 'paper', 'page.html', code, { 'tile.png': solidPng(7, 5, [200, 30, 30]) });
  {
    const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
    try {
      await page.clock.runFor(200);
      assert.deepEqual(await pixelAt(page, 299, 39), [200, 30, 30, 255], 'tiles reach the far corner');
      assert.deepEqual(await pixelAt(page, 299, 1, 1), [176, 0, 32, 255], 'the placeholder frame');
      // The browser reports the missing file itself; the player adds nothing of its own.
      assert.deepEqual(errors.filter((e) => !/404|Failed to load resource/.test(e)), []);
    } finally {
      await context.close();
    }
  }
  {
    // From disk the canvas cannot be read back, but it must draw all the same.
    const { context, page } = await openWithClock(session.browser, file, { pausedAt: Start });
    try {
      await page.clock.runFor(200);
      const shot = await playerShot(page);
      assert.ok(shot.length > 200);
      assert.equal((await playerStates(page))[0].failed, false);
    } finally {
      await context.close();
    }
  }
});

test('the typewriter settings come from its parameters', async () => {
  const { web } = putPlayerPage(session.server, 'typer-parse', 'page.html', '');
  const { context, page } = await openWithClock(session.browser, web);
  try {
    const parsed = await page.evaluate(() =>
      [
        { TEXT: 'a\r\nb', FONTSTYLE: 'bold, italic', SPEED: '0', FONTSIZE: '18', TEXTCOLOR: '1,2,3', BGCOLOR: '4,5,6' },
        { text: 'x', fontstyle: 'italic', cycle: '3' },
        { text: 'x', speed: 'fast', cycle: 'often', fontstyle: 'wavy', textcolor: 'ink', fontsize: '-2', url: 'javascript:alert(1)' },
      ].map((params) => window.QuillonPlayer.parse('typewriter', params, { width: 100, height: 40 }))
    );
    const pick = ({ text, bold, italic, delay, cycles, size, color, background }) => ({ text, bold, italic, delay, cycles, size, color, background });
    assert.deepEqual(pick(parsed[0].settings), {
      text: 'a\nb',
      bold: true,
      italic: true,
      delay: 1,
      cycles: 1,
      size: 18,
      color: { r: 1, g: 2, b: 3 },
      background: { r: 4, g: 5, b: 6 },
    });
    assert.deepEqual(pick(parsed[1].settings), {
      text: 'x',
      bold: false,
      italic: true,
      delay: 100,
      cycles: 3,
      size: 12,
      color: { r: 0, g: 0, b: 0 },
      background: null,
    });
    assert.deepEqual(parsed[0].warnings, []);
    assert.deepEqual(parsed[2].warnings.map((w) => w.name).sort(), ['cycle', 'fontsize', 'fontstyle', 'speed', 'textcolor', 'url']);
    assert.equal(parsed[2].settings.link, null);
  } finally {
    await context.close();
  }
});

test('a click on the typewriter follows its URL; a javascript: URL is not followed', async () => {
  const home = session.server.putPlain('typer-links/home.html');
  // The editor always writes the home page address; an author may change it by hand.
  const link = (address) => typewriter({}).replace('VALUE="https://www.quillon.example/">', `VALUE='${address}'>`);
  const safe = link('home.html');
  const unsafe = link('javascript:document.title="hacked"');
  const { web, file } = putPlayerPage(session.server, 'typer-links', 'page.html', safe);
  const { web: bad } = putPlayerPage(session.server, 'typer-links', 'bad.html', unsafe);
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address);
    try {
      await page.locator('quillon-player').click();
      await page.waitForURL(address === web ? home : /typer-links\/home\.html$/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
  {
    const { context, page, errors, warnings } = await openWithClock(session.browser, bad);
    try {
      await page.locator('quillon-player').click();
      await page.clock.runFor(200);
      assert.equal(page.url(), bad);
      assert.notEqual(await page.title(), 'hacked');
      assert.equal(ours(warnings).filter((w) => /URL/.test(w)).length, 1, ours(warnings).join('\n'));
      assert.equal((await playerStates(page))[0].followed, 0);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('under reduced motion the typewriter shows its whole text still, and types while hovered', async () => {
  const { web } = putPlayerPage(session.server, 'typer-still', 'page.html', typewriter({ speed: '50' }));
  const { context, page, errors } = await openWithClock(session.browser, web, { reducedMotion: true, pausedAt: Start });
  try {
    await page.clock.runFor(300);
    const shot = await playerShot(page);
    await page.clock.runFor(1000);
    const [still] = await playerStates(page);
    assert.equal(still.time, 0);
    assert.equal(still.shown, 'Hello, typist');
    assert.deepEqual(await playerShot(page), shot, 'nothing moved');
    await page.locator('quillon-player').hover();
    await page.clock.runFor(300);
    const [moving] = await playerStates(page);
    assert.ok(moving.time > 0);
    assert.equal(moving.typed, Math.floor(moving.time / 50));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});


test('a missing image under text is a crossed-out box without a label; the text stays readable on top', async () => {
  // The label's red letters would show as strong red pixels inside the placeholder's frame.
  const inside = (page, index) =>
    page.evaluate((index) => {
      const canvas = document.querySelectorAll('quillon-player')[index].shadowRoot.querySelector('canvas');
      const ratio = canvas.width / document.querySelectorAll('quillon-player')[index].getBoundingClientRect().width;
      const edge = Math.ceil(6 * ratio); // the frame and the button's raised edge
      const data = canvas.getContext('2d').getImageData(edge, edge, canvas.width - 2 * edge, canvas.height - 2 * edge).data;
      let red = 0;
      let ink = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] > 140 && data[i + 1] < 60 && data[i + 2] < 80) red++;
        if (data[i] < 40 && data[i + 1] < 40 && data[i + 2] < 40) ink++;
      }
      return { red, ink };
    }, index);
  const code = [
    typewriter({ text: 'Missing paper', fontSize: '16', backgroundImage: 'gone.png', width: '240', height: '40' }),
    generate('button', {
      normalText: 'Press me',
      normalImage: 'lost.png',
      appletProps: { width: '160', height: '40', textColor: '0,0,0', fontSize: '16' },
    }).toString(),
  ].join('\r\n<br>\r\n');
  const { web, file } = putPlayerPage(session.server, 'missing-under-text', 'page.html', code);
  // Nothing but placeholders is drawn: the canvases can be read from disk too.
  for (const address of [web, file]) {
    const { context, page, errors, warnings } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await runUntil(page, (s) => s.typed === s.text.length, { step: 200 });
      await page.clock.runFor(200);
      for (const index of [0, 1]) {
        const { red, ink } = await inside(page, index);
        assert.equal(red, 0, `player ${index}: no label under the text`);
        assert.ok(ink > 40, `player ${index}: the text is drawn (${ink} dark pixels)`);
      }
      assert.deepEqual(await pixelAt(page, 239, 1), [176, 0, 32, 255], 'the placeholder frame stays');
      const named = ours(warnings).filter((w) => /missing/.test(w));
      assert.equal(named.filter((w) => /gone\.png/.test(w)).length, 1, named.join('\n'));
      assert.equal(named.filter((w) => /lost\.png/.test(w)).length, 1, named.join('\n'));
      assert.deepEqual(errors.filter((e) => !/404|Failed to load resource/.test(e)), []);
    } finally {
      await context.close();
    }
  }
});
