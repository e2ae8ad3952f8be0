// What the player reads of an applet's box: WIDTH and HEIGHT in pixels or as a percentage, and
// the class an applet's CODE names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import './support.mjs';
import { className, cssSize, readSize } from '../../player/src/applets.js';

test('a size is a number of pixels or a percentage; anything else is said and replaced', () => {
  const cases = [
    [null, 100, false, false],
    ['', 100, false, false],
    ['300', 300, false, false],
    [' 40 ', 40, false, false],
    ['12.6', 13, false, false],
    ['100%', 100, true, false],
    [' 50 % ', 50, true, false],
    ['33.5%', 33.5, true, false],
    ['99999', 8192, false, false],
    ['120px', 120, false, true],
    ['80%%', 80, false, true],
    ['wide', 100, false, true],
    ['0', 100, false, true],
    ['-5', 100, false, true],
    ['0%', 100, false, true],
  ];
  for (const [text, value, percent, said] of cases) {
    const size = readSize(text);
    assert.deepEqual([size.value, size.percent, Boolean(size.why)], [value, percent, said], JSON.stringify(text));
  }
  assert.equal(cssSize(readSize('50%')), '50%');
  assert.equal(cssSize(readSize('64')), '64px');
});

test('the class an applet names: any letter case, quotes, path and ".class" left out', () => {
  const cases = [
    ['Keystrike.class', 'keystrike'],
    [' "Boxspin.class" ', 'boxspin'],
    ['classes/MirrorPond', 'mirrorpond'],
    ['HUEWHIRL.CLASS', 'huewhirl'],
    [null, ''],
  ];
  for (const [code, name] of cases) assert.equal(className(code), name, String(code));
});
