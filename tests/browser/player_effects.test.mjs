// The four image effects in the player, as the image effects editor writes them: the fade
// between two images, the turning cube, the ripple and the lake reflection.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  Blue,
  browserSession,
  generate,
  near,
  openWithClock,
  patternPng,
  pixelAt,
  playerShot,
  playerStates,
  putPlayerPage,
  Red,
  runUntil,
  solidPng,
  Start,
} from './support.mjs';

const session = browserSession();
// Stripes of four colours across, and a band every 8 rows down: waves show in it.
const stripes = (size) =>
  patternPng(size, size, (x, y) => {
    const colours = [
      [230, 40, 40],
      [40, 200, 40],
      [40, 40, 230],
      [240, 220, 30],
    ];
    const [r, g, b] = colours[Math.floor((x * 4) / size)];
    return Math.floor(y / 8) % 2 ? [r, g, b] : [r / 2, g / 2, b / 2];
  });

const effect = (settings) => generate('image-effects', settings).toString();


const loaded = (page, index = 0) => runUntil(page, (s) => [].concat(s.loaded).every((l) => l !== 'loading'), { index });

// Runs the page's clock until the player's own time reaches `t` ms.
async function runTo(page, t, index = 0) {
  const now = (await playerStates(page))[index].time;
  if (t > now) await page.clock.runFor(Math.ceil(t - now));
}

test('Image Fade shows the first image for the pause, fades to the second, pauses, and fades back', async () => {
  const code = effect({
    effect: 'Image Fade',
    width: '40',
    height: '30',
    firstImage: 'red.png',
    secondText: 'blue.png',
    numberText: '1',
  });
  const files = { 'red.png': solidPng(40, 30, Red), 'blue.png': solidPng(40, 30, Blue) };
  const { web, file } = putPlayerPage(session.server, 'fade', 'page.html', code, files);
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await loaded(page);
      const start = (await playerStates(page))[0];
      assert.deepEqual([start.pause, start.fade], [1000, 2000], 'pause 1 s; speed 125 fades in 2 s');
      // One round: 1 s red, 2 s fade, 1 s blue, 2 s fade back.
      const moments = [
        [500, 'pause1', 0, Red],
        [2000, 'fade', 0.5, null],
        [3500, 'pause2', 1, Blue],
        [5000, 'fadeback', 0.5, null],
        [6500, 'pause1', 0, Red],
      ];
      const shots = [];
      for (const [t, step, mix, colour] of moments) {
        await runTo(page, t);
        const state = (await playerStates(page))[0];
        assert.equal(state.step, step, `at ${t} ms`);
        assert.ok(Math.abs(state.mix - mix) < 0.05, `at ${t} ms the mix is ${state.mix}`);
        if (colour) assert.equal(state.shown, colour === Red ? 'red.png' : 'blue.png');
        if (address === web) {
          const pixel = await pixelAt(page, 20, 15);
          if (colour) assert.ok(near(pixel, colour), `at ${t} ms: ${pixel}`);
          else assert.ok(pixel[0] > 60 && pixel[2] > 60, `halfway, both images show: ${pixel}`);
        }
        shots.push(await playerShot(page));
      }
      assert.notDeepEqual(shots[0], shots[2], 'the picture changed');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('Image Cube turns the image on a cube over its background colour', async () => {
  const code = effect({
    effect: 'Image Cube',
    width: '128',
    height: '128',
    firstImage: 'face.png',
    secondText: '10,20,30',
    pickedColor: [10, 20, 30],
    rotationX: 20,
    rotationY: 30,
    rotationZ: 5,
  });
  const { web, file } = putPlayerPage(session.server, 'cube', 'page.html', code, { 'face.png': stripes(64) });
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await loaded(page);
      await runTo(page, 300);
      const first = await playerShot(page);
      const before = (await playerStates(page))[0];
      await runTo(page, 800);
      const after = (await playerStates(page))[0];
      assert.ok(after.angles[1] > before.angles[1], `the cube turns: ${before.angles} then ${after.angles}`);
      const turned = after.angles[1] - before.angles[1];
      assert.ok(Math.abs(turned - ((after.time - before.time) / 1000) * 90) < 5, `a speed of 30 turns 90 degrees a second (${turned})`);
      assert.notDeepEqual(await playerShot(page), first, 'the picture changed');
      if (address === web) {
        assert.ok(near(await pixelAt(page, 1, 1), [10, 20, 30], 3), 'the background colour in the corner');
        const centre = await pixelAt(page, 64, 64);
        assert.ok(!near(centre, [10, 20, 30], 3), `the cube in the middle: ${centre}`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('Image Ripple runs waves over the image at the pace its frames give', async () => {
  const code = effect({ effect: 'Image Ripple', width: '64', height: '64', firstImage: 'pond.png', numberText: '10', effectSlider: 8 });
  const { web, file } = putPlayerPage(session.server, 'ripple', 'page.html', code, { 'pond.png': stripes(64) });
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await loaded(page);
      const state = (await playerStates(page))[0];
      assert.deepEqual([state.wavelength, state.amplitude, state.cycleMs], [26, 2, 800]);
      await runTo(page, 100);
      const first = await playerShot(page);
      await runTo(page, 300);
      const second = await playerShot(page);
      assert.notDeepEqual(second, first, 'the waves moved');
      const { time, phase } = (await playerStates(page))[0];
      await page.clock.runFor(800);
      const later = (await playerStates(page))[0];
      assert.equal(later.time - time, 800);
      assert.equal(later.phase, phase, 'the waves come round again after 10 frames of 80 ms');
      assert.deepEqual(await playerShot(page), second);
      if (address === web) {
        // The colours of the image's four stripes are still where they were.
        assert.ok((await pixelAt(page, 4, 30))[0] > (await pixelAt(page, 4, 30))[2]);
        assert.ok((await pixelAt(page, 40, 30))[2] > (await pixelAt(page, 40, 30))[0]);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('Lake Reflection: the image above its shimmering reflection, and its link on a click', async () => {
  const code = effect({
    effect: 'Lake Reflection',
    width: '64',
    height: '40',
    firstImage: 'hill.png',
    secondText: 'shore.html',
    frameTarget: '_self',
  });
  assert.match(code, /HEIGHT="74"/);
  const files = { 'hill.png': stripes(64) };
  const { web, file } = putPlayerPage(session.server, 'lake', 'page.html', code, files);
  session.server.putPlain('lake/shore.html');
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await loaded(page);
      const box = await page.locator('quillon-player').boundingBox();
      assert.deepEqual([box.width, box.height], [64, 74]);
      const state = (await playerStates(page))[0];
      assert.equal(state.imageHeight, 40);
      assert.equal(state.link, new URL('shore.html', address).href);
      assert.equal(await page.locator('quillon-player').getAttribute('role'), 'link');
      assert.equal(await page.locator('quillon-player').getAttribute('aria-label'), 'Lake reflection: hill.png');
      await runTo(page, 100);
      const top = (shot) => shot; // whole shots are compared; the reflection is what moves
      const first = top(await playerShot(page));
      await runTo(page, 600);
      assert.notDeepEqual(await playerShot(page), first, 'the reflection shimmers');
      if (address === web) {
        // The image stands at the top as it is; below it its mirror image, darkened by the water.
        const image = await pixelAt(page, 4, 2);
        const mirror = await pixelAt(page, 4, 77 - 2 - 3);
        assert.ok(image[0] > 100 && image[0] > image[2], `the image's red stripe: ${image}`);
        assert.ok(mirror[0] > mirror[2], `its reflection is reddish too: ${mirror}`);
        assert.ok(mirror[0] < image[0] + 20, 'and no brighter');
      }
      await page.locator('quillon-player').click();
      await page.waitForURL(/shore\.html$/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('an effect whose image is missing shows a placeholder naming it; a javascript: link is refused', async () => {
  const code = [
    effect({ effect: 'Image Cube', width: '64', height: '64', firstImage: 'gone.png' }),
    effect({ effect: 'Lake Reflection', width: '64', height: '30', firstImage: 'hill.png', secondText: 'javascript:alert(1)' }),
    effect({ effect: 'Image Ripple', width: '64', height: '30', firstImage: '' }),
  ].join('\r\n');
  const { web } = putPlayerPage(session.server, 'gone', 'page.html', code, { 'hill.png': stripes(64) });
  const { context, page, errors, warnings } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    for (let i = 0; i < 3; i++) await loaded(page, i);
    await page.clock.runFor(200);
    const states = await playerStates(page);
    assert.deepEqual(
      states.map((s) => [s.kind, s.loaded, s.failed]),
      [
        ['image-cube', 'missing', false],
        ['lake', 'ready', false],
        ['image-ripple', 'missing', false],
      ]
    );
    assert.equal(states[1].link, null);
    await page.locator('quillon-player').nth(1).click();
    await page.clock.runFor(100);
    assert.equal(page.url(), web, 'the javascript: link is not followed');
    const ours = warnings.filter((w) => w.startsWith('Quillon player'));
    assert.equal(ours.filter((w) => /javascript:alert/.test(w)).length, 1, ours.join('\n'));
    assert.equal(ours.filter((w) => /ripple has no image/.test(w)).length, 1, ours.join('\n'));
    assert.deepEqual(errors.filter((e) => !/404/.test(e)), []);
  } finally {
    await context.close();
  }
});

test('under reduced motion the effects stand still until the pointer is over them', async () => {
  const code = effect({ effect: 'Image Ripple', width: '64', height: '64', firstImage: 'pond.png' });
  const { web } = putPlayerPage(session.server, 'still', 'page.html', code, { 'pond.png': stripes(64) });
  const { context, page } = await openWithClock(session.browser, web, { pausedAt: Start, reducedMotion: true });
  try {
    await loaded(page);
    await page.clock.runFor(1000);
    assert.equal((await playerStates(page))[0].time, 0);
    await page.locator('quillon-player').hover();
    await page.clock.runFor(500);
    assert.ok((await playerStates(page))[0].phase > 0);
  } finally {
    await context.close();
  }
});

test('a lake whose image is missing shows the placeholder in the image\'s half and its reflection below', async () => {
  const code = effect({ effect: 'Lake Reflection', width: '200', height: '100', firstImage: 'gone.png' });
  const { web, file } = putPlayerPage(session.server, 'lake-gone', 'page.html', code);
  // Only the player's own canvases are drawn: readable from disk too.
  for (const address of [web, file]) {
    const { context, page, errors } = await openWithClock(session.browser, address, { pausedAt: Start });
    try {
      await loaded(page);
      await page.clock.runFor(200);
      const [state] = await playerStates(page);
      // The image is 100 pixels high; the applet's box is twice that less 6.
      assert.deepEqual([state.loaded, state.height, state.imageHeight, state.failed], ['missing', 194, 100, false]);
      assert.deepEqual(await pixelAt(page, 50, 20), [238, 238, 238, 255], 'the placeholder above');
      // Below, the light placeholder under the water's tint, nowhere the bare page.
      for (const [x, y] of [[50, 120], [150, 150], [100, 190]]) {
        const [r, g, b, a] = await pixelAt(page, x, y);
        assert.equal(a, 255, `water at ${x},${y}`);
        assert.ok(r > 90 && g + b > 180, `the reflected placeholder at ${x},${y}: ${[r, g, b]}`);
      }
      assert.deepEqual(errors.filter((e) => !/404|Failed to load resource/.test(e)), []);
    } finally {
      await context.close();
    }
  }
});

test('the cube\'s faces meet without a seam of the background between them', async () => {
  // A blue image on a red background: a pixel with red in it whose neighbours three pixels to
  // either side (across or down) are both on the cube is the background showing between faces.
  const seams = (page) =>
    page.evaluate(() => {
      const canvas = document.querySelector('quillon-player').shadowRoot.querySelector('canvas');
      const { width, height } = canvas;
      const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
      const onCube = (x, y) => x >= 0 && y >= 0 && x < width && y < height && data[(y * width + x) * 4] < 8;
      let count = 0;
      for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
          if (data[(y * width + x) * 4] < 24) continue;
          if ((onCube(x - 3, y) && onCube(x + 3, y)) || (onCube(x, y - 3) && onCube(x, y + 3))) count++;
        }
      }
      return count;
    });
  const code = effect({
    effect: 'Image Cube',
    width: '200',
    height: '200',
    firstImage: 'blue.png',
    secondText: '255,0,0',
    pickedColor: [255, 0, 0],
    rotationX: 20,
    rotationY: 30,
    rotationZ: 5,
  });
  const { web } = putPlayerPage(session.server, 'cube-seams', 'page.html', code, { 'blue.png': solidPng(64, 64, [0, 0, 255]) });
  const { context, page, errors } = await openWithClock(session.browser, web, { pausedAt: Start });
  try {
    await loaded(page);
    const found = [];
    for (const at of [0, 350, 700, 1100, 1600]) {
      await runTo(page, at);
      found.push(await seams(page));
    }
    assert.deepEqual(found, [0, 0, 0, 0, 0], 'seam pixels at each moment');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
