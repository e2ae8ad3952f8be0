// The browser extension's own files: the classes its counting script looks for are the
// renderers' classes, and its manifest names only files that are there.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { renderers } from '../../player/src/renderers/index.js';

const extension = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../player/extension');

test('the counting script knows every class the player draws, and no other', () => {
  const source = fs.readFileSync(path.join(extension, 'content.js'), 'utf8');
  const list = /const QuillonClasses = \[([^\]]*)\]/.exec(source);
  assert.ok(list, 'content.js lists QuillonClasses');
  const named = list[1].split(',').map((item) => item.trim().replace(/^'|'$/g, ''));
  assert.deepEqual(named.sort(), renderers.flatMap((renderer) => renderer.classes).sort());
});

test('the manifest is Manifest V3 and names files that are there (the player script comes from the build)', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(extension, 'manifest.json'), 'utf8'));
  assert.equal(manifest.manifest_version, 3);
  const named = [
    ...Object.values(manifest.icons),
    ...Object.values(manifest.action.default_icon),
    manifest.action.default_popup,
    manifest.background.service_worker,
    ...manifest.background.scripts,
  ];
  for (const file of named) assert.ok(fs.existsSync(path.join(extension, file)), file);
  const background = fs.readFileSync(path.join(extension, 'background.js'), 'utf8');
  for (const file of ['quillon-player.js', 'content.js']) assert.ok(background.includes(`'${file}'`), `background.js registers ${file}`);
});
