// The player's own behaviour, whatever the effect: which applets it takes, the box it puts in
// their place, time, visibility and reduced motion, links, and the swirly text drawn with it.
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
  runUntil,
} from './support.mjs';

const session = browserSession();

const swirly = (settings) => generate('swirly', { width: '240', height: '60', text: 'Hello', ...settings }).toString();

test('a generated applet is replaced by a box of its size that draws its effect and moves', async () => {
  const { web, file } = putPlayerPage(session.server, 'swirl', 'page.html', swirly({ backgroundColor: '0,0,128' }));
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address);
    try {
      const box = await page.locator('quillon-player').boundingBox();
      assert.equal(box.width, 240);
      assert.equal(box.height, 60);
      assert.equal(await page.locator('applet').isVisible(), false, 'the applet stays hidden');
      const [before] = await playerStates(page);
      assert.equal(before.kind, 'swirly');
      assert.equal(before.text, 'Hello');
      assert.equal(await page.locator('quillon-player').getAttribute('aria-label'), 'Hello');
      const first = await playerShot(page);
      await page.clock.runFor(1000);
      const [after] = await playerStates(page);
      assert.ok(after.time >= 900, `the player's time moved (${after.time} ms)`);
      assert.notEqual(after.hue, before.hue, 'the colours moved round the wheel');
      assert.notDeepEqual(await playerShot(page), first, 'the picture changed');
      if (address === web) assert.ok((await paintedPixels(page)) > 240 * 60 * 0.9, 'the background fills the box');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('applets of other classes and applets switched off are left alone', async () => {
  const code = [
    swirly({}),
    '<APPLET CODE=Other.class WIDTH=50 HEIGHT=50><PARAM NAME=TEXT VALUE="x">other</APPLET>',
    swirly({}).replace('<APPLET ', '<APPLET data-quillon-player="off" '),
    // Letter case and the ".class" ending as our generators or authors may write them.
    '<applet code="HUEWHIRL" width=30 height=20><param name=text value=Hi></applet>',
  ].join('\r\n');
  const { web } = putPlayerPage(session.server, 'mixed', 'page.html', code);
  const { context, page, errors } = await openWithClock(session.browser, web);
  try {
    const states = await playerStates(page);
    assert.deepEqual(
      states.map((s) => [s.kind, s.width, s.height, s.text]),
      [
        ['swirly', 240, 60, 'Hello'],
        ['swirly', 30, 20, 'Hi'],
      ]
    );
    assert.equal(await page.locator('applet[code="Other.class"]').isVisible(), true);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('applets added later are found, and QuillonPlayer.run takes a part of the page on demand', async () => {
  const { web } = putPlayerPage(session.server, 'later', 'page.html', '<div id="here"></div>');
  const { context, page, errors } = await openWithClock(session.browser, web);
  try {
    const code = swirly({ text: 'Later' });
    await page.evaluate((code) => {
      document.getElementById('here').innerHTML = code;
    }, code);
    await page.clock.runFor(50);
    assert.deepEqual((await playerStates(page)).map((s) => s.text), ['Later']);

    // An applet built outside the page, then run on demand before it is added.
    const started = await page.evaluate((code) => {
      const holder = document.createElement('div');
      holder.innerHTML = code.replace('Later', 'Again');
      document.body.appendChild(holder);
      const again = window.QuillonPlayer.run(holder);
      return { version: window.QuillonPlayer.version, again: again.length };
    }, code);
    assert.match(started.version, /^\d+\.\d+\.\d+$/);
    assert.deepEqual((await playerStates(page)).map((s) => s.text), ['Later', 'Again']);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a player stands still off screen and while motion is reduced, and moves on hover then', async () => {
  const code = '<div style="height: 3000px"></div>' + swirly({});
  const { web } = putPlayerPage(session.server, 'still', 'page.html', code);
  const pausedAt = new Date('2026-03-01T12:00:05Z');
  {
    const { context, page } = await openWithClock(session.browser, web, { pausedAt });
    try {
      await page.clock.runFor(1000);
      const [away] = await playerStates(page);
      assert.equal(away.time, 0, 'nothing runs below the fold');
      assert.equal(away.running, false);
      await page.locator('quillon-player').scrollIntoViewIfNeeded();
      // The visibility observer reports on its own time, so the clock runs until it has.
      await runUntil(page, (state) => state.time > 0);
    } finally {
      await context.close();
    }
  }
  {
    const { web: near } = putPlayerPage(session.server, 'reduced', 'page.html', swirly({}));
    const { context, page } = await openWithClock(session.browser, near, { reducedMotion: true, pausedAt });
    try {
      await page.clock.runFor(1000);
      const [still] = await playerStates(page);
      assert.equal(still.reduced, true);
      assert.equal(still.time, 0, 'a still frame under reduced motion');
      await page.locator('quillon-player').hover();
      await runUntil(page, (state) => state.time > 0);
    } finally {
      await context.close();
    }
  }
});

test('a parameter the player cannot honour gives one warning, never an error', async () => {
  const code = swirly({ backgroundColor: 'sky blue', fontSize: 'big' }).replace(
    '</APPLET>',
    '<PARAM NAME=SPARKLE VALUE="yes">\r\n<PARAM NAME=sparkle VALUE="twice">\r\n</APPLET>'
  );
  const { web } = putPlayerPage(session.server, 'warn', 'page.html', code);
  const { context, page, errors, warnings } = await openWithClock(session.browser, web);
  try {
    await page.clock.runFor(500);
    assert.deepEqual(errors, []);
    const ours = warnings.filter((w) => w.startsWith('Quillon player'));
    assert.equal(ours.filter((w) => /SPARKLE/.test(w)).length, 1, ours.join('\n'));
    assert.equal(ours.filter((w) => /BGCOLOR/.test(w)).length, 1, ours.join('\n'));
    assert.equal(ours.filter((w) => /SIZE/.test(w)).length, 1, ours.join('\n'));
    assert.equal((await playerStates(page))[0].failed, false);
  } finally {
    await context.close();
  }
});

test('links are followed only for http, https, mailto and addresses relative to the page', async () => {
  const { web } = putPlayerPage(session.server, 'links', 'page.html', swirly({}));
  const { context, page } = await openWithClock(session.browser, web);
  try {
    const cases = [
      ['http://example.com/', 'http://example.com/'],
      ['HTTPS://example.com/a b', 'https://example.com/a%20b'],
      ['mailto:me@example.com', 'mailto:me@example.com'],
      ['next.html', session.server.url('links/next.html')],
      ['/top.html', session.server.url('top.html')],
      ['javascript:alert(1)', null],
      ['  JavaScript:alert(1)', null],
      ['java\nscript:alert(1)', null],
      ['java\tscript:alert(1)', null],
      ['\u0001javascript:alert(1)', null],
      ['data:text/html,<b>x</b>', null],
      ['vbscript:x', null],
      ['file:///etc/passwd', null],
      ['', null],
    ];
    const answers = await page.evaluate(
      (texts) => texts.map((text) => window.QuillonPlayer.tools.safeLink(text)),
      cases.map(([text]) => text)
    );
    assert.deepEqual(
      answers,
      cases.map(([, expected]) => expected)
    );
  } finally {
    await context.close();
  }
});

test('the placeholder address Quillon writes where there is no link is no link, in any letter case', async () => {
  const typewriter = (address) =>
    generate('typewriter', { width: '200', height: '30', text: 'No link here' })
      .toString()
      .replace('VALUE="https://www.quillon.example/">', `VALUE="${address}">`);
  // The editor's own code, the address as an author may have retyped it, and a button whose
  // link field was left empty.
  const code = [
    generate('typewriter', { width: '200', height: '30', text: 'No link here' }).toString(),
    typewriter('HTTPS://WWW.Quillon.Example'),
    typewriter(' https://www.quillon.example/ '),
    generate('button', { normalText: 'Go', appletProps: { width: '100', height: '30' } }).toString(),
  ].join('\r\n<br>\r\n');
  assert.match(code, /https:\/\/www\.quillon\.example\//);
  const { web, file } = putPlayerPage(session.server, 'placeholder', 'page.html', code);
  for (const address of [web, file]) {
    const { context, page, errors, warnings } = await openWithClock(session.browser, address);
    try {
      await page.clock.runFor(100);
      const boxes = await page.locator('quillon-player').evaluateAll((list) =>
        list.map((element) => [element.getAttribute('role'), getComputedStyle(element).cursor])
      );
      assert.deepEqual(boxes, [
        ['img', 'auto'],
        ['img', 'auto'],
        ['img', 'auto'],
        ['button', 'auto'],
      ]);
      for (let i = 0; i < 4; i++) await page.locator('quillon-player').nth(i).click();
      await page.clock.runFor(300);
      assert.equal(page.url(), address, 'nothing was followed');
      const states = await playerStates(page);
      assert.deepEqual(states.map((s) => s.followed), [0, 0, 0, 0]);
      assert.equal(states[3].blocked, 0);
      assert.deepEqual(warnings.filter((w) => w.startsWith('Quillon player')), []);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('the swirly settings come from its parameters, with the applet defaults', async () => {
  const { web } = putPlayerPage(session.server, 'parse', 'page.html', '');
  const { context, page } = await openWithClock(session.browser, web);
  try {
    const parsed = await page.evaluate(() => [
      window.QuillonPlayer.parse('swirly', { TEXT: 'a\nb', font: 'Courier', Size: '20', BGCOLOR: '1,2,3' }, { width: 100, height: 80 }),
      window.QuillonPlayer.parse('swirly', { text: 'x', yloc: ' 37.5', XLOC: '7' }, { width: 100, height: 80 }),
      window.QuillonPlayer.parse('swirly', { text: 'x' }, { width: 100, height: 80 }),
    ]);
    assert.deepEqual(parsed[0].settings, {
      lines: ['a', 'b'],
      font: 'Courier',
      size: 20,
      background: { r: 1, g: 2, b: 3 },
      x: 5,
      y: 40,
    });
    assert.equal(parsed[1].settings.y, 37.5);
    assert.equal(parsed[1].settings.x, 7);
    assert.equal(parsed[2].settings.size, 12);
    assert.equal(parsed[2].settings.background, null);
    assert.deepEqual(parsed.map((p) => p.warnings), [[], [], []]);
  } finally {
    await context.close();
  }
});
