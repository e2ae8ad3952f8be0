// The animation applet in the player, as the animation editor, the animation wizard and the
// billboard wizard write it: frames and pauses, waits for a click or the pointer, transitions
// with their directions, links, sounds and runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  Blue,
  browserSession,
  generate,
  Green,
  near,
  openWithClock,
  pixelAt,
  playedSounds,
  playerShot,
  playerStates,
  putPlayerPage,
  recordSounds,
  Red,
  runUntil,
  solidPng,
  Start,
} from './support.mjs';

const session = browserSession();
const images = {
  'red.png': solidPng(60, 40, Red),
  'green.png': solidPng(60, 40, Green),
  'blue.png': solidPng(60, 40, Blue),
};

const animation = (settings) => generate('animation', { width: '60', height: '40', ...settings }).toString();


// Waits (in real time: images load outside the page's clock) until the animation has all its
// images, then runs the clock until its first pause has begun.
async function loaded(page, index = 0) {
  for (let i = 0; i < 500 && (await playerStates(page))[index].loading > 0; i++) await new Promise((resolve) => setTimeout(resolve, 20));
  return runUntil(page, (s) => s.phase !== 'loading', { index });
}

test('frames show for their pauses, wait for a click or the pointer, and go on through their transitions', async () => {
  const code = animation({
    loops: '0 - Infinite',
    images: [
      { imageFile: 'red.png', pause: '300', url: 'next.html' },
      { imageFile: 'green.png', pause: '-1', transition: 'slidein(4)', url: 'javascript:alert(1)' },
      { imageFile: 'blue.png', pause: '-2', transition: 'Random' },
    ],
  });
  assert.match(code, /TRANSITIONLIST/);
  const { web, file } = putPlayerPage(session.server, 'anim', 'page.html', code, images);
  session.server.putPlain('anim/next.html');
  for (const address of [web, file]) {
    const { context, page, errors, warnings } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      let state = await loaded(page);
      assert.equal(state.frames, 3);
      assert.equal(state.frame, 0);
      assert.equal(state.image, 'red.png');
      assert.equal(await page.locator('quillon-player').getAttribute('role'), 'link', 'a frame with a link is a link');
      const red = await playerShot(page);
      await page.clock.runFor(200);
      assert.equal((await playerStates(page))[0].frame, 0, 'the first frame stays for its 300 ms');
      await page.clock.runFor(150);
      state = (await playerStates(page))[0];
      assert.equal(state.frame, 1, 'then the second frame shows ("null": no transition)');
      assert.equal(state.waiting, 'click');
      assert.equal(state.link, null);
      assert.equal(await page.locator('quillon-player').getAttribute('role'), 'img', 'a refused link makes no link');
      assert.notDeepEqual(await playerShot(page), red, 'the picture changed');

      await page.clock.runFor(5000);
      assert.equal((await playerStates(page))[0].frame, 1, 'a -1 frame waits for a click');
      await page.locator('quillon-player').click();
      state = (await playerStates(page))[0];
      assert.equal(state.frame, 1, 'the click starts the transition from the frame shown');
      assert.equal(state.transition, 'slidein');
      assert.equal(state.direction, '4');
      assert.equal(page.url(), address, 'the javascript: link of the frame is not followed');
      await page.clock.runFor(800);
      state = (await playerStates(page))[0];
      assert.equal(state.frame, 2);
      assert.equal(state.transition, null, 'the transition took a short time');
      assert.equal(state.waiting, 'pointer');

      await page.clock.runFor(3000);
      assert.equal((await playerStates(page))[0].frame, 2, 'a -2 frame waits for the pointer');
      await page.mouse.move(5, 5);
      await page.locator('quillon-player').hover({ position: { x: 30, y: 20 } });
      await page.mouse.move(32, 22);
      state = (await playerStates(page))[0];
      assert.ok(
        ['shutter', 'slidein', 'slideout', 'scroll', 'expand', 'shrink', 'overwrite'].includes(state.transition) ||
          state.frame === 0,
        `"Random" picks from TRANSITIONLIST (${JSON.stringify(state)})`
      );
      // An overwrite is over at once; the others take a moment.
      state = await runUntil(page, (s) => s.frame === 0);
      assert.equal(state.cycle, 2, 'after the last frame the first comes again');

      // The first frame's link is followed on a click.
      await page.locator('quillon-player').click();
      await page.waitForURL(/next\.html$/);
      assert.deepEqual(errors, []);
      assert.equal(warnings.filter((w) => /javascript:alert/.test(w)).length, 1, warnings.join('\n'));
    } finally {
      await context.close();
    }
  }
});

test('CYCLES runs the animation that many times and stops on the last frame', async () => {
  const code = animation({ loops: '2 times', images: ['red.png', { imageFile: 'green.png', pause: '200' }] });
  const { web } = putPlayerPage(session.server, 'cycles', 'page.html', code, images);
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    await loaded(page);
    await page.clock.runFor(250);
    assert.deepEqual(
      (({ frame, cycle }) => ({ frame, cycle }))((await playerStates(page))[0]),
      { frame: 1, cycle: 1 }
    );
    await page.clock.runFor(300);
    assert.deepEqual(
      (({ frame, cycle }) => ({ frame, cycle }))((await playerStates(page))[0]),
      { frame: 1, cycle: 2 },
      'the second run'
    );
    await page.clock.runFor(5000);
    const state = (await playerStates(page))[0];
    assert.equal(state.finished, true);
    assert.equal(state.frame, 1, 'the last frame stays');
    assert.ok(near(await pixelAt(page, 30, 20), Green));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('each transition moves the next frame in as its name and direction say', async () => {
  // Halfway through a transition from red to green, what stands at the left and right (and
  // top and bottom) of the box.
  const cases = [
    ['slidein(8)', { left: Green, right: Red }],
    ['slidein(4)', { left: Red, right: Green }],
    ['slideout(4)', { left: Green, right: Red }],
    ['slideout(8)', { left: Red, right: Green }],
    ['scroll(2)', { top: Green, bottom: Red }],
    ['scroll(6)', { top: Red, bottom: Green }],
    ['squish(2)', { top: Red, bottom: Green }],
    ['squish(6)', { top: Green, bottom: Red }],
    ['expand(1)', { topLeft: Green, bottomRight: Red }],
    ['shrink(1)', { topLeft: Red, bottomRight: Green }],
    ['overwrite(8)', { left: Green, right: Red }],
    ['shutter', { middle: Red, left: [0, 0, 0] }],
  ];
  const points = { left: [3, 20], right: [57, 20], top: [30, 3], bottom: [30, 37], topLeft: [3, 3], bottomRight: [57, 37], middle: [30, 20] };
  const code = cases
    .map(([transition]) =>
      animation({
        images: [
          { imageFile: 'red.png', pause: '100', transition },
          { imageFile: 'green.png', pause: '-1' },
        ],
      })
    )
    .join('<BR>\r\n');
  const { web } = putPlayerPage(session.server, 'moves', 'page.html', code, images);
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start, viewport: { width: 400, height: 1200 } });
  try {
    for (let i = 0; i < cases.length; i++) await loaded(page, i);
    // All started together: 100 ms of pause, then halfway (shutter: a little before its middle)
    // through the transition.
    await page.clock.runFor(100 + 250);
    const states = await playerStates(page);
    for (let i = 0; i < cases.length; i++) {
      const [transition, expected] = cases[i];
      assert.equal(states[i].transition, transition.replace(/\(.*/, ''), transition);
      for (const [where, colour] of Object.entries(expected)) {
        const pixel = await pixelAt(page, ...points[where], i);
        assert.ok(near(pixel, colour), `${transition}: ${where} is ${pixel}, expected ${colour}`);
      }
    }
    await page.clock.runFor(1000);
    for (const state of await playerStates(page)) assert.equal(state.frame, 1);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the animation wizard: one pause, one link with its target, one sound, the alignment', async () => {
  const code = generate('animation-wizard', {
    images: ['red.png', 'green.png', 'blue.png'],
    frameDelay: '200',
    linkUrl: 'next.html',
    linkTarget: '_self',
    soundFile: 'ding.wav',
    width: '60',
    height: '40',
    alignment: 'Middle',
    loops: '1 time',
  }).toString();
  const { web } = putPlayerPage(session.server, 'wizard', 'page.html', 'Text beside ' + code, {
    ...images,
    'ding.wav': Buffer.alloc(0),
  });
  session.server.putPlain('wizard/next.html');
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    // Sounds are heard only once the reader has used the page: a key press first.
    await page.keyboard.press('Shift');
    await recordSounds(page);
    await loaded(page);
    assert.equal(await page.locator('quillon-player').evaluate((e) => getComputedStyle(e).verticalAlign), 'middle');
    await page.clock.runFor(250);
    assert.equal((await playerStates(page))[0].frame, 1);
    await page.clock.runFor(200);
    assert.equal((await playerStates(page))[0].frame, 2);
    await page.clock.runFor(2000);
    const state = (await playerStates(page))[0];
    assert.equal(state.finished, true, 'one run, then the last frame stays');
    assert.equal(state.frame, 2);
    assert.deepEqual(await playedSounds(page), ['ding.wav'], 'the sound plays with the first frame only');
    assert.equal(state.link, session.server.url('wizard/next.html'), 'the one link is every frame\'s');
    await page.locator('quillon-player').click();
    await page.waitForURL(/next\.html$/);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a billboard scrolls each next image in from the edge its code names, after its delay', async () => {
  const code = generate('billboard', {
    images: ['red.png', 'green.png', 'blue.png'],
    imageSettings: [
      { url: 'next.html', direction: 'From left to right' },
      { direction: 'From bottom to top' },
      { direction: 'From right to left' },
    ],
    width: '60',
    height: '40',
    delaySeconds: '1',
  }).toString();
  const { web, file } = putPlayerPage(session.server, 'billboard', 'page.html', code, images);
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await loaded(page);
      await page.clock.runFor(900);
      let state = (await playerStates(page))[0];
      assert.deepEqual([state.frame, state.transition], [0, null], 'the first image stays for its second');
      await page.clock.runFor(400);
      state = (await playerStates(page))[0];
      assert.deepEqual([state.frame, state.transition, state.direction, state.next], [0, 'scroll', '8', 1]);
      if (address === web) {
        // From the west edge: the green image comes in on the left, pushing the red out right.
        assert.ok(near(await pixelAt(page, 3, 20), Green));
        assert.ok(near(await pixelAt(page, 57, 20), Red));
      }
      await page.clock.runFor(1600);
      state = (await playerStates(page))[0];
      assert.deepEqual([state.frame, state.transition, state.direction], [1, 'scroll', '6']);
      if (address === web) {
        // From the south edge: blue comes up from the bottom, pushing green out at the top.
        assert.ok(near(await pixelAt(page, 30, 37), Blue));
        assert.ok(near(await pixelAt(page, 30, 3), Green));
      }
      await page.clock.runFor(1600);
      state = (await playerStates(page))[0];
      assert.deepEqual([state.frame, state.transition, state.direction], [2, 'scroll', '4']);
      await page.clock.runFor(400);
      state = (await playerStates(page))[0];
      assert.deepEqual([state.frame, state.cycle, state.link], [0, 2, new URL('next.html', address).href]);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('missing images, bad pauses and unknown transitions: a placeholder and one warning each', async () => {
  const code = animation({
    backgroundColor: '0,0,128',
    images: [
      { imageFile: 'red.png', pause: '-7', transition: 'wobble(3)' },
      { imageFile: 'gone.png', pause: 'soon', transition: 'spin' },
      { imageFile: 'null', pause: '50' },
    ],
  });
  const { web } = putPlayerPage(session.server, 'broken', 'page.html', code, images);
  const { context, page, errors, warnings } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    await loaded(page);
    await page.clock.runFor(120);
    let state = (await playerStates(page))[0];
    assert.equal(state.frame, 1, `a pause below -2 is taken as 100 ms: ${JSON.stringify(state)}`);
    state = await runUntil(page, (s) => s.phase !== 'loading');
    assert.equal(state.frame, 1, JSON.stringify(state));
    assert.ok(near(await pixelAt(page, 8, 30), [238, 238, 238]), 'a missing image is a grey placeholder');
    // A pause that is no number is taken as 100 ms: frame 2 comes, and is caught while it shows.
    state = await runUntil(page, (s) => s.frame === 2, { step: 10, limit: 30 });
    assert.ok(near(await pixelAt(page, 30, 20), [0, 0, 128]), 'a "null" frame shows the background colour');
    const ours = warnings.filter((w) => w.startsWith('Quillon player (animation)'));
    assert.equal(ours.filter((w) => /pause/.test(w)).length, 1, ours.join('\n'));
    assert.equal(ours.filter((w) => /transition/.test(w)).length, 1, ours.join('\n'));
    assert.deepEqual(errors.filter((e) => !/gone\.png|404/.test(e)), []);
    assert.equal(state.failed, false);
  } finally {
    await context.close();
  }
});

test('under reduced motion the first frame stands still until the pointer is over it', async () => {
  const code = animation({ images: ['red.png', 'green.png'] });
  const { web } = putPlayerPage(session.server, 'calm', 'page.html', code, images);
  const { context, page } = await openWithClock(session.browser, web, { pausedAt: Start, reducedMotion: true });
  try {
    await page.clock.runFor(2000);
    assert.equal((await playerStates(page))[0].frame, 0);
    await page.locator('quillon-player').hover();
    await runUntil(page, (s) => s.frame === 1);
  } finally {
    await context.close();
  }
});

test('an animation of one image shows it and plays its sound once', async () => {
  const code = generate('animation-wizard', { images: ['red.png'], soundFile: 'ding.wav', width: '60', height: '40' }).toString();
  const { web } = putPlayerPage(session.server, 'single', 'page.html', code, { ...images, 'ding.wav': Buffer.alloc(0) });
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    await page.keyboard.press('Shift');
    await recordSounds(page);
    await loaded(page);
    await page.clock.runFor(2000);
    const state = (await playerStates(page))[0];
    assert.deepEqual([state.frame, state.finished], [0, true]);
    assert.deepEqual(await playedSounds(page), ['ding.wav']);
    assert.ok(near(await pixelAt(page, 30, 20), Red));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
