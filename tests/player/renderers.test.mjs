// Each renderer's parse: the settings it makes of an applet's parameters and the parameters it
// warns about, case by case; and the contract every renderer keeps.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Box, checkCases, parseWith } from './support.mjs';
import { animation } from '../../player/src/renderers/animation.js';
import { button } from '../../player/src/renderers/button.js';
import { clock } from '../../player/src/renderers/clock.js';
import { imageCube } from '../../player/src/renderers/image_cube.js';
import { imageFade } from '../../player/src/renderers/image_fade.js';
import { imageRipple } from '../../player/src/renderers/image_ripple.js';
import { renderers } from '../../player/src/renderers/index.js';
import { lake } from '../../player/src/renderers/lake.js';
import { swirly } from '../../player/src/renderers/swirly.js';
import { typewriter } from '../../player/src/renderers/typewriter.js';

test('every renderer has its own kind and classes, lower-case parameter names, and the whole contract', () => {
  const kinds = new Set();
  const classes = new Set();
  for (const renderer of renderers) {
    assert.equal(kinds.has(renderer.kind), false, `${renderer.kind} is listed once`);
    kinds.add(renderer.kind);
    assert.ok(renderer.classes.length > 0, `${renderer.kind} draws some class`);
    for (const name of renderer.classes) {
      assert.equal(name, name.toLowerCase(), `${renderer.kind}: class ${name} is lower case`);
      assert.equal(classes.has(name), false, `class ${name} has one renderer`);
      classes.add(name);
    }
    for (const name of renderer.params) assert.equal(name, name.toLowerCase(), `${renderer.kind}: ${name}`);
    for (const part of ['parse', 'start', 'draw', 'snapshot']) assert.equal(typeof renderer[part], 'function', `${renderer.kind}.${part}`);
    // An applet without parameters still gets settings.
    assert.equal(typeof parseWith(renderer, {}).settings, 'object', `${renderer.kind} parses no parameters`);
  }
  assert.equal(renderers.length, 9);
});

test('swirly text: text lines, font, size, background and place', () => {
  checkCases(assert, swirly, [
    { params: { TEXT: 'a\r\nb\nc', font: 'Courier', Size: '20', BGCOLOR: '1,2,3' }, settings: { lines: ['a', 'b', 'c'], font: 'Courier', size: 20, background: { r: 1, g: 2, b: 3 }, x: 5, y: 50 } },
    { params: { text: 'x', yloc: ' 37.5', XLOC: '7' }, settings: { x: 7, y: 37.5, size: 12, background: null } },
    { params: { size: 'big', bgcolor: 'blue' }, settings: { size: 12, background: null }, warnings: ['bgcolor', 'size'] },
    { params: { size: '0' }, settings: { size: 12 }, warnings: ['size'] },
  ]);
});

test('typewriter: styles, speed, rounds, link and colours', () => {
  checkCases(assert, typewriter, [
    { params: { text: 'a\r\nb\rc' }, settings: { text: 'a\nb\nc', delay: 100, cycles: 1, bold: false, italic: false, link: null, background: null, color: { r: 0, g: 0, b: 0 } } },
    { params: { fontstyle: 'Bold, Italic', speed: '0', cycle: '0' }, settings: { bold: true, italic: true, delay: 1, cycles: 0 } },
    { params: { fontstyle: 'plain' }, settings: { bold: false } },
    { params: { fontstyle: 'bold underline', speed: '999999', cycle: '2.7' }, settings: { bold: true, delay: 60000, cycles: 2 }, warnings: ['fontstyle'] },
    { params: { speed: 'fast', cycle: '-1' }, settings: { delay: 100, cycles: 1 }, warnings: ['speed', 'cycle'] },
    { params: { url: 'next.html', bgcolor: '255,255,0', textcolor: '0,0,128' }, settings: { link: 'https://example.org/site/next.html', background: { r: 255, g: 255, b: 0 }, color: { r: 0, g: 0, b: 128 } } },
    { params: { url: 'https://www.quillon.example/' }, settings: { link: null, url: '' } },
    { params: { url: 'HTTPS://WWW.QUILLON.EXAMPLE' }, settings: { link: null, url: '' } },
    { params: { url: 'https://www.quillon.example/index.html' }, settings: { link: 'https://www.quillon.example/index.html' } },
    { params: { url: 'http://www.quillon.example/' }, settings: { link: 'http://www.quillon.example/' } },
    { params: { url: 'javascript:x', textcolor: 'ink', fontsize: '-4' }, settings: { link: null, url: 'javascript:x', color: { r: 0, g: 0, b: 0 }, size: 12 }, warnings: ['url', 'fontsize', 'textcolor'] },
  ]);
});

test('clock: timezone, 24 hours, pattern, font and background', () => {
  checkCases(assert, clock, [
    { params: {}, settings: { pattern: '%hour;:%minute;', hour24: true, offset: null, size: 12, background: null } },
    { params: { timezone: '-5', '24hour': 'no', 'time.display': '%hour;\r\n%ampm;' }, settings: { offset: -5, hour24: false, pattern: '%hour; %ampm;' } },
    { params: { timezone: '5.5', '24HOUR': 'YES' }, settings: { offset: 5.5, hour24: true } },
    { params: { timezone: '15' }, settings: { offset: null }, warnings: ['timezone'] },
    { params: { timezone: 'GMT', '24hour': 'sometimes' }, settings: { offset: null, hour24: true }, warnings: ['timezone', '24hour'] },
    { params: { '24hour': '0', bgcolor: '0,0,0' }, settings: { hour24: false, background: { r: 0, g: 0, b: 0 } } },
  ]);
});

test('dynamic button: three looks that inherit, sounds, link, colours, alignment and edge', () => {
  checkCases(assert, button, [
    {
      params: { text: 'Go||Gone', image: 'a.gif|b.gif', sound: 'over.wav|click.wav' },
      settings: {
        states: { normal: { text: 'Go', image: 'a.gif' }, over: { text: 'Go', image: 'b.gif' }, clicked: { text: 'Gone', image: 'b.gif' } },
        overSound: 'over.wav',
        clickSound: 'click.wav',
        background: { r: 192, g: 192, b: 192 },
        align: 'center',
        valign: 'center',
        highlight: 2,
      },
    },
    { params: { text: 'a|b|c|d', sound: 'x|y|z' }, settings: { states: { normal: { text: 'a', image: '' }, over: { text: 'b', image: '' }, clicked: { text: 'c', image: '' } } }, warnings: ['text', 'sound'] },
    { params: { textalign: 'RIGHT', vtextalign: 'middle', highlight: '100' }, box: { width: 80, height: 40, align: '' }, settings: { align: 'right', valign: 'center', highlight: 10 } },
    { params: { textalign: 'justify', vtextalign: 'up', highlight: 'wide' }, settings: { align: 'center', valign: 'center', highlight: 2 }, warnings: ['highlight', 'textalign', 'vtextalign'] },
    { params: { url: 'https://example.com/', target: '_blank' }, settings: { link: 'https://example.com/', target: '_blank' } },
    { params: { url: 'javascript:void(0)' }, settings: { link: null, url: 'javascript:void(0)' }, warnings: ['url'] },
    { params: { url: 'https://www.Quillon.example/' }, settings: { link: null, url: '' } },
    { params: { url: 'https://www.quillon.example//' }, settings: { link: 'https://www.quillon.example//' } },
  ]);
});

test('animation: frames with their pauses, transitions, links, targets, sounds and colours', () => {
  const { settings, warnings } = parseWith(animation, {
    frames: 'a.gif|null|c.gif',
    pauses: '500|-1|-2',
    transitions: 'slidein(3)|Random|null',
    urls: 'one.html|null|javascript:x',
    targets: '_top',
    sounds: 'a.wav||null',
    bgcolors: '255,0,0|bad|',
    cycles: '2',
  });
  assert.deepEqual(
    settings.rows.map((row) => [row.image, row.pause, row.transition, row.url, row.target, row.sound, row.background]),
    [
      ['a.gif', 500, { name: 'slidein', code: '3' }, 'one.html', '_top', 'a.wav', { r: 255, g: 0, b: 0 }],
      [null, 'click', { random: true }, null, '_top', null, null],
      ['c.gif', 'pointer', null, null, '_top', null, null],
    ]
  );
  assert.equal(settings.cycles, 2);
  assert.deepEqual(warnings, ['bgcolors', 'urls']);
  assert.equal(settings.transitionList.length, 7, 'the default list of random transitions');

  checkCases(assert, animation, [
    { params: {}, settings: { rows: [], cycles: 0 }, warnings: ['frames'] },
    { params: { frames: 'a|b', pauses: 'soon|', transitions: 'wobble(2)', cycles: 'often' }, settings: { cycles: 0 }, warnings: ['cycles', 'pauses', 'transitions', 'transitions'] },
    { params: { frames: 'a', transitionlist: 'bogus|random', soundactivations: 'click' }, settings: { transitionList: [{ name: 'overwrite', code: '' }] }, warnings: ['transitionlist', 'soundactivations'] },
    { params: { frames: 'a', transitionlist: 'scroll(R)|squish(6)', soundactivations: 'AUTO' }, settings: { transitionList: [{ name: 'scroll', code: 'r' }, { name: 'squish', code: '6' }] } },
  ]);
});

test('image effects: fade, cube, ripple and lake settings with their ranges', () => {
  checkCases(assert, imageFade, [
    { params: { image1: ' a.gif ', image2: 'b.gif' }, settings: { image1: 'a.gif', image2: 'b.gif', pause: 1500, speed: 125, fade: 2000 } },
    { params: { speed: '255', pause: '0' }, settings: { speed: 255, pause: 0, fade: 250000 / 255 } },
    { params: { speed: '1' }, settings: { fade: 30000 } },
    { params: { speed: '0', pause: '-1' }, settings: { speed: 125, pause: 1500 }, warnings: ['speed', 'pause'] },
  ]);
  checkCases(assert, imageCube, [
    { params: {}, settings: { background: { r: 192, g: 192, b: 192 }, distance: 70, speeds: [10, 10, 10], clearBack: true } },
    { params: { backr: '1', backg: '2', backb: '3', distance: '250', rotx: '0', roty: '75', rotz: '5', clearback: 'NO' }, settings: { background: { r: 1, g: 2, b: 3 }, distance: 250, speeds: [0, 75, 5], clearBack: false } },
    { params: { backr: '300', distance: '69', rotx: '76', clearback: 'maybe' }, settings: { background: { r: 192, g: 192, b: 192 }, distance: 70, speeds: [10, 10, 10], clearBack: true }, warnings: ['clearback', 'backr', 'distance', 'rotx'] },
  ]);
  checkCases(assert, imageRipple, [
    { params: { image: 'w.gif' }, settings: { image: 'w.gif', period: 20, frames: 15, wavelength: 50, amplitude: 5, cycleMs: 1200 } },
    { params: { period: '2', frames: '2.4' }, settings: { wavelength: 14, amplitude: 1, frames: 2, cycleMs: 160 } },
    { params: { period: '51', frames: '0' }, settings: { period: 20, frames: 15 }, warnings: ['period', 'frames'] },
  ]);
  checkCases(assert, lake, [
    { params: { image: 'pond.gif', href: 'home.html', target: ' _top ' }, box: { width: 100, height: 194, align: '' }, settings: { image: 'pond.gif', link: 'home.html', target: '_top', imageHeight: 100 } },
    { params: { href: 'javascript:x' }, box: { width: 10, height: 1, align: '' }, settings: { link: null, imageHeight: 1 }, warnings: ['href'] },
  ]);
  assert.equal(Box.height, 100);
});
