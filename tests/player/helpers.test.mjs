// The player's pure helpers: the clock's text, the animation's transitions, text wrapping.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import './support.mjs';
import { TextWrap, wrapText } from '../../player/src/drawing.js';
import { clockText } from '../../player/src/renderers/clock.js';
import { parseTransition, resolveDirection, TRANSITION_NAMES } from '../../player/src/transitions.js';

test('the clock text fills the pattern\'s tokens for a fixed timezone', () => {
  const at = Date.UTC(2026, 2, 1, 12, 5, 9); // 1 March 2026, 12:05:09 GMT
  const cases = [
    ['%hour;:%minute;:%second;', true, 0, '12:05:09'],
    ['%hour;:%minute; %ampm;', false, 0, '12:05 pm'],
    ['%HOUR;:%Minute;%AMPM;', false, -5, '7:05am'],
    ['%hour;:%minute;', true, 5.5, '17:35'],
    ['%month;/%date;/%year; %hour;', true, -13, '2/28/2026 23'],
    ['%hour;%ampm;', false, 12, '12am'],
    ['%hour; %bogus; %minute', true, 0, '12 %bogus; %minute'],
  ];
  for (const [pattern, hour24, offset, expected] of cases) {
    assert.equal(clockText(pattern, hour24, offset, at), expected, `${pattern} at GMT${offset}`);
  }
});

test('the clock text without a timezone is the reader\'s own time', () => {
  const at = Date.UTC(2026, 2, 1, 23, 30, 0);
  const local = new Date(at);
  const two = (n) => String(n).padStart(2, '0');
  const expected = `${two(local.getHours())}:${two(local.getMinutes())} ${local.getMonth() + 1}/${local.getDate()}/${local.getFullYear()}`;
  assert.equal(clockText('%hour;:%minute; %month;/%date;/%year;', true, null, at), expected);
});

test('an encoded transition is a name and a direction code, random, or none', () => {
  const bad = [];
  const cases = [
    ['slidein(3)', { name: 'slidein', code: '3' }],
    [' Shutter ', { name: 'shutter', code: '' }],
    ['scroll ( R )', { name: 'scroll', code: 'r' }],
    ['Random', { random: true }],
    ['random(4)', { random: true }],
    ['null', null],
    ['', null],
    [undefined, null],
    ['slidein(9)', 'bad'],
    ['wobble', 'bad'],
    ['expand(1', 'bad'],
  ];
  for (const [piece, expected] of cases) {
    const before = bad.length;
    const parsed = parseTransition(piece, (text) => bad.push(text));
    if (expected === 'bad') {
      assert.equal(parsed, null, piece);
      assert.equal(bad.length, before + 1, `${piece} is reported`);
    } else {
      assert.deepEqual(parsed, expected, JSON.stringify(piece));
      assert.equal(bad.length, before, `${piece} is not reported`);
    }
  }
});

test('a transition runs to the edge or corner its code names; without one it picks a side it can use', () => {
  const fixed = [
    ['slidein', '1', [-1, -1]],
    ['scroll', '2', [0, -1]],
    ['squish', '4', [1, 0]],
    ['expand', '5', [1, 1]],
    ['shrink', '8', [-1, 0]],
  ];
  for (const [name, code, [dx, dy]] of fixed) {
    assert.deepEqual(resolveDirection(name, code), { dx, dy, px: (1 + dx) / 2, py: (1 + dy) / 2, code }, `${name}(${code})`);
  }
  assert.equal(resolveDirection('overwrite', ''), null);
  assert.equal(resolveDirection('shutter', ''), null);
  // Random picks, many times over: scroll takes an edge, squish top or bottom, expand(r) a point.
  const allowed = { scroll: ['2', '4', '6', '8'], squish: ['2', '6'], slideout: ['1', '2', '3', '4', '5', '6', '7', '8'], overwrite: ['1', '2', '3', '4', '5', '6', '7', '8'] };
  for (let i = 0; i < 200; i++) {
    for (const [name, codes] of Object.entries(allowed)) {
      assert.ok(codes.includes(resolveDirection(name, 'r').code), `${name}(r)`);
    }
    const point = resolveDirection('expand', 'r');
    assert.ok(point.code === 'r' && point.dx === 0 && point.px >= 0 && point.px < 1 && point.py >= 0 && point.py < 1);
    assert.ok(['1', '2', '3', '4', '5', '6', '7', '8'].includes(resolveDirection('shrink', '').code));
  }
  assert.deepEqual(TRANSITION_NAMES, ['expand', 'overwrite', 'scroll', 'shrink', 'shutter', 'slidein', 'slideout', 'squish']);
});

test('text wraps after the last blank that fits, at its own line breaks, and inside a word too long', () => {
  // Every character 10 pixels wide: a line of 50 pixels holds 5 characters.
  const measure = { measureText: (text) => ({ width: 10 * text.length }) };
  const lines = (text, width = 50) =>
    wrapText(measure, Array.from(text), width).map(({ start, end }) => Array.from(text).slice(start, end).join(''));
  const cases = [
    ['', ['']],
    ['abc', ['abc']],
    ['ab cd ef', ['ab cd', 'ef']],
    ['abcdefgh', ['abcde', 'fgh']],
    ['a\nb', ['a', 'b']],
    ['a\n\nb', ['a', '', 'b']],
    ['abc defghijk', ['abc', 'defgh', 'ijk']],
    ['one two three', ['one', 'two', 'three']],
    ['\u{1F600}\u{1F600}', ['\u{1F600}\u{1F600}']],
  ];
  for (const [text, expected] of cases) assert.deepEqual(lines(text), expected, JSON.stringify(text));
  // A box narrower than one character still takes one character a line.
  assert.deepEqual(lines('abc', 1), ['a', 'b', 'c']);
});

test('a long text is wrapped in parts, each character measured once, to the same lines as at once', () => {
  let measured = 0;
  const measure = {
    font: 'bold 3px test',
    measureText: (text) => {
      measured++;
      return { width: Array.from(text).reduce((sum, c) => sum + (c === 'i' ? 1 : 3), 0) };
    },
  };
  const words = Array.from({ length: 5000 }, (_, i) => ['fine', 'wide', 'i', 'mmmmmmmmmmmmmmmmmmmmmmmmm', 'tail\n'][i % 5]).join(' ');
  const chars = Array.from(words + ' ' + 'x'.repeat(20000));
  const whole = wrapText(measure, chars, 40);
  assert.ok(measured <= new Set(chars).size, `${measured} measurements for ${new Set(chars).size} different characters`);
  const parts = new TextWrap(measure, chars, 40);
  let rounds = 0;
  while (!parts.run(Infinity, 1000)) rounds++;
  assert.ok(rounds > 10, 'taken in many parts');
  assert.deepEqual(parts.lines, whole);
  // Every line fits, and only a single character stands alone on a line too narrow for it.
  for (const { start, end } of whole) {
    const width = chars.slice(start, end).reduce((sum, c) => sum + (c === 'i' ? 1 : 3), 0);
    assert.ok(width <= 40 || end - start === 1, `${start}-${end} is ${width} wide`);
  }
  // Asked only for the line holding a character, it stops there.
  const some = new TextWrap(measure, chars, 40);
  some.run(500);
  assert.ok(!some.done && some.lines.length > 0 && some.lines[some.lines.length - 1].end >= 500 - 1);
  assert.ok(some.lines.length < whole.length / 10);
});
