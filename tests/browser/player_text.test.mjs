// The typewriter, clock and dynamic button as the player draws them from generated code: their
// boxes, how they change with time and with the pointer, their links, and their still frames.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  browserSession,
  generate,
  openWithClock,
  paintedPixels,
  playerShot,
  playerStates,
  putPlayerPage,
  solidPng,
} from './support.mjs';

const session = browserSession();

const Start = new Date('2026-03-01T12:00:10Z');

// The colour [r, g, b, a] of one pixel of a player's canvas (served pages only).
function pixelAt(page, x, y, index = 0) {
  return page.evaluate(
    ({ x, y, index }) => {
      const canvas = document.querySelectorAll('quillon-player')[index].shadowRoot.querySelector('canvas');
      return Array.from(canvas.getContext('2d').getImageData(x, y, 1, 1).data);
    },
    { x, y, index }
  );
}

// A tenth of a second of silence as a WAV file: 8 kHz, 8 bits, one channel.
function silentWav() {
  const samples = Buffer.alloc(800, 128);
  const header = Buffer.alloc(44);
  header.write('RIFF', 0);
  header.writeUInt32LE(36 + samples.length, 4);
  header.write('WAVEfmt ', 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // channels
  header.writeUInt32LE(8000, 24); // sample rate
  header.writeUInt32LE(8000, 28); // bytes a second
  header.writeUInt16LE(1, 32); // block size
  header.writeUInt16LE(8, 34); // bits a sample
  header.write('data', 36);
  header.writeUInt32LE(samples.length, 40);
  return Buffer.concat([header, samples]);
}

const ours = (warnings) => warnings.filter((w) => w.startsWith('Quillon player'));

// ---------------------------------------------------------------------------------------------
// Typewriter text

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
    await page.clock.runFor(2000);
    const [state] = await playerStates(page);
    assert.equal(state.shown, text);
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

// ---------------------------------------------------------------------------------------------
// Clock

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

// ---------------------------------------------------------------------------------------------
// Dynamic button

const button = (settings, props = {}) =>
  generate('button', {
    normalText: 'Go',
    overText: 'Go on',
    clickText: 'Gone',
    clickUrl: 'next.html',
    ...settings,
    appletProps: { width: '120', height: '40', backgroundColor: '0,0,128', textColor: '255,255,255', highlight: '3', ...props },
  }).toString();

test('the button changes with the pointer over it and pressing it, and a click follows its link', async () => {
  const files = { 'up.png': solidPng(100, 30, [0, 200, 0]), 'over.png': solidPng(100, 30, [200, 0, 0]) };
  const code = button({ normalImage: 'up.png', overImage: 'over.png' });
  const { web, file } = putPlayerPage(session.server, 'button', 'page.html', code, files);
  session.server.putPlain('button/next.html');
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address);
    try {
      const element = page.locator('quillon-player');
      const box = await element.boundingBox();
      assert.deepEqual([box.width, box.height], [120, 40]);
      assert.equal(await element.getAttribute('role'), 'link');
      assert.equal(await element.getAttribute('aria-label'), 'Go');
      const look = async () => {
        const [s] = await playerStates(page);
        return [s.state, s.text, s.image];
      };
      assert.deepEqual(await look(), ['normal', 'Go', 'up.png']);
      const normal = await playerShot(page);
      if (address === web) {
        assert.deepEqual(await pixelAt(page, 15, 8), [0, 200, 0, 255], 'the normal image in the middle');
        assert.deepEqual(await pixelAt(page, 6, 20), [0, 0, 128, 255], 'the background colour');
      }
      await element.hover();
      await page.clock.runFor(50);
      assert.deepEqual(await look(), ['over', 'Go on', 'over.png']);
      assert.notDeepEqual(await playerShot(page), normal);
      if (address === web) assert.deepEqual(await pixelAt(page, 15, 8), [200, 0, 0, 255], 'the pointer-over image');
      await page.mouse.down();
      await page.clock.runFor(50);
      // The clicked state has no image of its own: it keeps the pointer-over one.
      assert.deepEqual(await look(), ['clicked', 'Gone', 'over.png']);
      await page.mouse.move(400, 400);
      await page.clock.runFor(50);
      assert.deepEqual(await look(), ['normal', 'Go', 'up.png']);
      await page.mouse.up();
      assert.equal((await playerStates(page))[0].followed, 0, 'a press let go elsewhere is no click');

      await element.click();
      await page.waitForURL(/next\.html$/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('the button opens a new-window target without access to the page, and Enter clicks it', async () => {
  session.server.putPlain('button-target/next.html');
  const { web } = putPlayerPage(session.server, 'button-target', 'page.html', button({ clickTarget: '_blank' }));
  const { context, page, errors } = await openWithClock(session.browser, web);
  try {
    await page.locator('quillon-player').focus();
    const opened = context.waitForEvent('page');
    await page.keyboard.press('Enter');
    const popup = await opened;
    await popup.waitForLoadState();
    assert.match(popup.url(), /button-target\/next\.html$/);
    assert.equal(await popup.evaluate(() => window.opener), null);
    assert.equal(page.url(), web, 'the page itself stays');
    assert.equal((await playerStates(page))[0].followed, 1);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a javascript: link on the button is not followed, with one warning', async () => {
  const { web } = putPlayerPage(session.server, 'button-js', 'page.html', button({ clickUrl: 'javascript:document.title="hacked"' }));
  const { context, page, errors, warnings } = await openWithClock(session.browser, web);
  try {
    page.on('dialog', (dialog) => dialog.dismiss());
    const element = page.locator('quillon-player');
    assert.equal(await element.getAttribute('role'), 'button');
    await element.click();
    await element.click();
    await page.clock.runFor(200);
    assert.equal(page.url(), web);
    assert.notEqual(await page.title(), 'hacked');
    const [state] = await playerStates(page);
    assert.deepEqual([state.followed, state.blocked], [0, 2]);
    assert.equal(ours(warnings).filter((w) => /URL/.test(w)).length, 1, ours(warnings).join('\n'));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the button plays its sounds on the pointer coming over it and on pressing it', async () => {
  const files = { 'over.wav': silentWav(), 'click.wav': silentWav() };
  const { web } = putPlayerPage(session.server, 'button-sound', 'page.html', button({ overSound: 'over.wav', clickSound: 'click.wav' }), files);
  const { context, page, errors } = await openWithClock(session.browser, web);
  try {
    await page.addInitScript(() => {
      window.__played = [];
      HTMLMediaElement.prototype.play = function () {
        window.__played.push(this.src.replace(/^.*\//, ''));
        return Promise.resolve();
      };
    });
    await page.reload();
    await page.mouse.click(600, 500);
    await page.locator('quillon-player').hover();
    await page.mouse.down();
    await page.mouse.move(400, 400); // let go elsewhere: no click, so the page stays
    await page.mouse.up();
    assert.deepEqual(await page.evaluate(() => window.__played), ['over.wav', 'click.wav']);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the button settings come from its parameters and the applet properties', async () => {
  const { web } = putPlayerPage(session.server, 'button-parse', 'page.html', '');
  const { context, page } = await openWithClock(session.browser, web);
  try {
    const parsed = await page.evaluate(() =>
      [
        { TEXT: 'A||', IMAGE: '|b.gif|', SOUND: '|c.au', URL: 'x.html', TARGET: '_top', TEXTALIGN: 'right', VTEXTALIGN: 'bottom', HIGHLIGHT: '4' },
        { text: 'A|B|C', textalign: 'sideways', highlight: 'raised', bgcolor: 'teal', image: 'a|b|c|d' },
      ].map((params) => window.QuillonPlayer.parse('button', params, { width: 100, height: 40 }))
    );
    assert.deepEqual(parsed[0].settings.states, {
      normal: { text: 'A', image: '' },
      over: { text: 'A', image: 'b.gif' },
      clicked: { text: 'A', image: 'b.gif' },
    });
    const s = parsed[0].settings;
    assert.deepEqual([s.overSound, s.clickSound, s.target, s.align, s.valign, s.highlight], ['', 'c.au', '_top', 'right', 'bottom', 4]);
    assert.deepEqual(s.background, { r: 192, g: 192, b: 192 });
    assert.deepEqual(parsed[0].warnings, []);
    const t = parsed[1].settings;
    assert.deepEqual([t.states.over.text, t.states.clicked.text, t.align, t.highlight, t.states.clicked.image], ['B', 'C', 'center', 2, 'c']);
    assert.deepEqual(parsed[1].warnings.map((w) => w.name).sort(), ['bgcolor', 'highlight', 'image', 'textalign']);
  } finally {
    await context.close();
  }
});

test('under reduced motion the button stands in its normal look until the pointer comes', async () => {
  const { web } = putPlayerPage(session.server, 'button-still', 'page.html', button({}, { width: '', height: '' }));
  const { context, page, errors } = await openWithClock(session.browser, web, { reducedMotion: true });
  try {
    const box = await page.locator('quillon-player').boundingBox();
    assert.deepEqual([box.width, box.height], [100, 100], 'empty sizes in the applet properties give 100');
    await page.clock.runFor(1000);
    const shot = await playerShot(page);
    assert.equal((await playerStates(page))[0].state, 'normal');
    await page.clock.runFor(1000);
    assert.deepEqual(await playerShot(page), shot);
    await page.locator('quillon-player').hover();
    assert.equal((await playerStates(page))[0].state, 'over');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
