// The help book's chapter on the player says what the player does with the values an author
// leaves empty; these are the values the renderers use.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { parseWith } from './support.mjs';
import { animation } from '../../player/src/renderers/animation.js';
import { swirly } from '../../player/src/renderers/swirly.js';

const book = fs.readFileSync(path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../help/quillon.html'), 'utf8');

// The text of the player chapter's part under a heading, without markup.
function part(heading) {
  const start = book.indexOf(`<h3>${heading}</h3>`);
  assert.ok(start >= 0, `the player chapter has "${heading}"`);
  const next = book.indexOf('<h', start + 4);
  return book.substring(start, next < 0 ? book.length : next).replace(/<[^>]+>/g, '').replace(/\s+/g, ' ');
}

test('the help book names the defaults the player draws with, and how to change them', () => {
  const defaults = part('What the defaults give');
  const size = parseWith(swirly, { text: 'x' }).settings.size;
  assert.match(defaults, new RegExp(`Swirly text without a font size is drawn ${size} pixels high`));
  assert.match(defaults, /enter a Font Size in the swirly text editor/);
  const pause = parseWith(animation, { frames: 'a.gif|b.gif', pauses: '|' }).settings.rows.map((row) => row.pause);
  assert.deepEqual(pause, [100, 100]);
  assert.match(defaults, /empty pause stays for 100 thousandths of a second/);
  assert.match(defaults, /give each image its pause in the animation editor/);
});

test('the help book says the fade page changes the background only, the text keeping the author\'s colours', () => {
  const effects = part('The effects');
  const fade = effects.substring(effects.indexOf('Fade-in/Fade-out:'), effects.indexOf('Animations/Billboards/Slideshows'));
  assert.match(fade, /changes only the background: the page's text keeps the colours you gave it/);
  assert.doesNotMatch(fade, /readable/);
});
