// The dynamic button as the player draws it from generated code: its three looks with the
// pointer, its sounds, its link and target, and its settings from the applet properties.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  browserSession,
  generate,
  openWithClock,
  ours,
  pixelAt,
  playedSounds,
  playerShot,
  playerStates,
  putPlayerPage,
  recordSounds,
  solidPng,
} from './support.mjs';

const session = browserSession();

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
    await recordSounds(page);
    await page.mouse.click(600, 500);
    await page.locator('quillon-player').hover();
    await page.mouse.down();
    await page.mouse.move(400, 400); // let go elsewhere: no click, so the page stays
    await page.mouse.up();
    assert.deepEqual(await playedSounds(page), ['over.wav', 'click.wav']);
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

// A Sun audio file: header, then `frames` frames of `channels` samples, every byte `byte`.
function auFile(encoding, rate, channels, frames, byte) {
  const header = Buffer.alloc(24);
  header.write('.snd', 0, 'ascii');
  header.writeUInt32BE(24, 4);
  header.writeUInt32BE(frames * channels, 8);
  header.writeUInt32BE(encoding, 12);
  header.writeUInt32BE(rate, 16);
  header.writeUInt32BE(channels, 20);
  return Buffer.concat([header, Buffer.alloc(frames * channels, byte)]);
}

test('Sun audio sounds play through Web Audio; a sound that cannot be played is named once', async () => {
  const files = {
    'over.au': auFile(1, 8000, 1, 800, 0xff), // mu-law, a tenth of a second
    'click.au': auFile(27, 11025, 2, 2205, 0xd5), // A-law, two channels, a fifth of a second
    'noise.au': Buffer.from('not a sound at all'),
  };
  const code = [
    button({ overSound: 'over.au', clickSound: 'click.au' }),
    button({ overSound: 'noise.au', clickSound: 'gone.au' }),
  ].join('\r\n<br>\r\n');
  const { web, file } = putPlayerPage(session.server, 'button-au', 'page.html', code, files);
  const recordStarts = () => {
    window.__started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.__started.push([this.buffer.sampleRate, this.buffer.numberOfChannels, this.buffer.length, this.buffer.getChannelData(0)[0]]);
      return start.apply(this, args);
    };
  };
  const played = (page) => page.evaluate(() => window.__started);
  {
    const { context, page, errors, warnings } = await openWithClock(session.browser, web);
    try {
      await page.addInitScript(recordStarts);
      await page.reload();
      await page.mouse.click(600, 500); // the reader's first gesture
      await page.locator('quillon-player').first().hover();
      await page.waitForFunction(() => window.__started.length === 1);
      await page.mouse.down();
      await page.waitForFunction(() => window.__started.length === 2);
      await page.mouse.move(600, 500);
      await page.mouse.up();
      // Once read, a sound plays again at once.
      await page.locator('quillon-player').first().hover();
      await page.waitForFunction(() => window.__started.length === 3);
      assert.deepEqual(await played(page), [
        [8000, 1, 800, 0],
        [11025, 2, 2205, 8 / 32768],
        [8000, 1, 800, 0],
      ]);
      // The second button's sounds: one is no sound, the other is not there.
      for (let i = 0; i < 2; i++) {
        await page.locator('quillon-player').nth(1).hover();
        await page.mouse.down();
        await page.mouse.move(600, 500);
        await page.mouse.up();
        await page.waitForFunction(() => true);
      }
      await page.waitForTimeout(300);
      const said = warnings.filter((w) => /sound/.test(w));
      assert.equal(said.filter((w) => /noise\.au/.test(w)).length, 1, said.join('\n'));
      assert.equal(said.filter((w) => /gone\.au/.test(w)).length, 1, said.join('\n'));
      assert.equal((await played(page)).length, 3);
      assert.deepEqual(errors.filter((e) => !/404|Failed to load resource/.test(e)), []);
    } finally {
      await context.close();
    }
  }
  {
    // From disk the browser keeps the page from reading the file: said once, nothing breaks.
    const { context, page, warnings } = await openWithClock(session.browser, file);
    try {
      await page.mouse.click(600, 500);
      for (let i = 0; i < 2; i++) {
        await page.locator('quillon-player').first().hover();
        await page.mouse.move(600, 500);
      }
      await page.waitForTimeout(300);
      assert.equal(warnings.filter((w) => /sound "over\.au"/.test(w)).length, 1, warnings.join('\n'));
      assert.equal((await playerStates(page))[0].failed, false);
    } finally {
      await context.close();
    }
  }
});
