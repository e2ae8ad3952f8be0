// The value rules every renderer reads its parameters by: numbers, colours, fonts and links.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import './support.mjs';
import { safeLink } from '../../player/src/media.js';
import { countParam, fontSizeParam, isNone, numberParam, paramList, pieceFor, splitList } from '../../player/src/params.js';
import { canvasFont, cssColor, fontFamily, inkFor, leadingNumber, luminance, parseColor } from '../../player/src/values.js';

test('a number is read from the start of a text, else the fallback', () => {
  const cases = [
    ['42', 42],
    ['  -3.5px', -3.5],
    ['+.25', 0.25],
    ['1e3', 1000],
    ['7.', 7],
    ['12 34', 12],
    ['abc', 'fallback'],
    ['', 'fallback'],
    ['-', 'fallback'],
    ['1e999', 'fallback'],
    [undefined, 'fallback'],
    [null, 'fallback'],
  ];
  for (const [text, expected] of cases) {
    assert.equal(leadingNumber(text, -99), expected === 'fallback' ? -99 : expected, JSON.stringify(text));
  }
});

test('a colour is "red,green,blue" with parts up to 255, or #rrggbb', () => {
  const cases = [
    ['255,0,128', { r: 255, g: 0, b: 128 }],
    [' 1 , 2 ,3 ', { r: 1, g: 2, b: 3 }],
    ['#FF8000', { r: 255, g: 128, b: 0 }],
    ['00ff00', { r: 0, g: 255, b: 0 }],
    ['256,0,0', null],
    ['1,2', null],
    ['1,2,3,4', null],
    ['-1,2,3', null],
    ['red', null],
    ['#fff', null],
    ['', null],
    [undefined, null],
  ];
  for (const [text, expected] of cases) assert.deepEqual(parseColor(text), expected, JSON.stringify(text));
  assert.equal(cssColor({ r: 1, g: 20, b: 255 }), 'rgb(1,20,255)');
});

test('text on a background is black or white, whichever has the higher contrast', () => {
  const white = { r: 255, g: 255, b: 255 };
  const black = { r: 0, g: 0, b: 0 };
  assert.equal(luminance(black), 0);
  assert.equal(luminance(white), 1);
  assert.ok(Math.abs(luminance({ r: 128, g: 128, b: 128 }) - 0.2159) < 0.001);
  const cases = [
    [null, black], // the page shows through
    [black, white],
    [{ r: 0, g: 0, b: 128 }, white],
    [{ r: 0, g: 0, b: 255 }, white],
    [{ r: 255, g: 0, b: 0 }, black], // 5.25 : 1 against black, 4.0 : 1 against white
    [{ r: 0, g: 255, b: 0 }, black],
    [{ r: 255, g: 0, b: 255 }, black],
    [{ r: 117, g: 117, b: 117 }, white],
    [{ r: 118, g: 118, b: 118 }, black],
    [{ r: 192, g: 192, b: 192 }, black],
    [white, black],
  ];
  for (const [background, ink] of cases) assert.deepEqual(inkFor(background), ink, JSON.stringify(background));
});

test('the applets\' font names become font stacks; others are tried as they are, safely quoted', () => {
  const cases = [
    ['', 'Arial, Helvetica, sans-serif'],
    ['Dialog', 'Arial, Helvetica, sans-serif'],
    ['helvetica', 'Helvetica, Arial, sans-serif'],
    ['Courier', '"Courier New", Courier, monospace'],
    ['TimesRoman', '"Times New Roman", Times, serif'],
    ['Comic "Sans"\\', '"Comic Sans", sans-serif'],
  ];
  for (const [name, expected] of cases) assert.equal(fontFamily(name), expected, name);
  assert.equal(canvasFont('bold', 11.6, 'Courier'), 'bold 12px "Courier New", Courier, monospace');
  assert.equal(canvasFont('', 0.2, ''), '1px Arial, Helvetica, sans-serif');
});

test('only http, https, mailto and relative links are followed, resolved against the page', () => {
  const cases = [
    ['http://example.com/', 'http://example.com/'],
    ['HTTPS://example.com/a b', 'https://example.com/a%20b'],
    ['mailto:me@example.com', 'mailto:me@example.com'],
    ['next.html', 'https://example.org/site/next.html'],
    ['/top.html', 'https://example.org/top.html'],
    ['  ../up.html  ', 'https://example.org/up.html'],
    ['javascript:alert(1)', null],
    ['  JavaScript:alert(1)', null],
    ['java\nscript:alert(1)', null],
    ['java\tscript:alert(1)', null],
    ['\u0001javascript:alert(1)', null],
    ['data:text/html,<b>x</b>', null],
    ['vbscript:x', null],
    ['file:///etc/passwd', null],
    ['http://[bad', null],
    ['', null],
    [undefined, null],
  ];
  for (const [text, expected] of cases) assert.equal(safeLink(text), expected, JSON.stringify(text));
});

test('parameters are found in any letter case, and the number rules warn once with the fallback', () => {
  const params = paramList({ Speed: '50', SIZE: '-2', pause: 'soon', Count: ' ' });
  assert.equal(params.get('SPEED'), '50');
  assert.equal(params.has('size'), true);
  assert.deepEqual(params.names(), ['speed', 'size', 'pause', 'count']);
  assert.deepEqual(paramList(new Map([['A', 1]]), ['a']).names(), ['a']);

  const warned = [];
  const warn = (name) => warned.push(name);
  assert.equal(countParam(params, 'speed', 100, warn, 'ms', 'x'), 50);
  assert.equal(countParam(params, 'size', 7, warn, 'ms', 'x'), 7);
  assert.equal(countParam(params, 'count', 3, warn, 'ms', 'x'), 3, 'blank: the fallback without a warning');
  assert.equal(fontSizeParam(params, 'size', 12, warn), 12);
  assert.equal(fontSizeParam(paramList({ s: '900' }), 's', 12, warn), 400, 'a font size is at most 400');
  assert.equal(numberParam(params, warn, 'pause', 1500, 0, 10, 'a pause'), 1500);
  assert.equal(numberParam(params, warn, 'speed', 1, 0, 49, 'a speed'), 1, 'out of range');
  assert.deepEqual(warned, ['size', 'size', 'pause', 'speed']);
});

test('list parameters split at "|"; one piece speaks for every frame; "null" and blanks are none', () => {
  assert.deepEqual(splitList('a.gif|b.gif||'), ['a.gif', 'b.gif', '', '']);
  assert.deepEqual(splitList(''), []);
  assert.deepEqual(splitList(undefined), []);
  assert.equal(pieceFor(['only'], 5), 'only');
  assert.equal(pieceFor(['a', 'b'], 1), 'b');
  assert.equal(pieceFor(['a', 'b'], 2), undefined);
  for (const none of ['', '  ', 'null', ' NULL ', undefined, null]) assert.equal(isNone(none), true, JSON.stringify(none));
  for (const some of ['0', 'nul', 'x']) assert.equal(isNone(some), false, some);
});
