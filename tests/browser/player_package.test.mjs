// The npm package: packed with npm pack, installed from its tarball into a fresh folder without
// the network, and the installed scripts (readable and minified) run a page's applet in Chromium.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { browserSession, generate, openWithClock, playerPage, playerStates } from './support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
// The package as the build lays it out (cmake/player.cmake).
const Package = process.env.QUILLON_PLAYER_PACKAGE || path.resolve(here, '../../build/player/package');
const session = browserSession();

function npm(args, cwd) {
  return execFileSync('npm', [...args, '--no-audit', '--no-fund', '--offline', '--loglevel=error'], { cwd, encoding: 'utf8' });
}

test('the packed package installs offline and its scripts play a page', { skip: !fs.existsSync(path.join(Package, 'package.json')) && 'the build lays the package out only with esbuild' }, async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-package-'));
  try {
    const manifest = JSON.parse(fs.readFileSync(path.join(Package, 'package.json'), 'utf8'));
    const tarball = npm(['pack', '--pack-destination', work], Package).trim().split('\n').pop();
    assert.equal(tarball, `quillon-player-${manifest.version}.tgz`);

    const site = path.join(work, 'site');
    fs.mkdirSync(site);
    fs.writeFileSync(path.join(site, 'package.json'), JSON.stringify({ name: 'site', private: true }));
    npm(['install', path.join(work, tarball)], site);
    const installed = path.join(site, 'node_modules', 'quillon-player');
    assert.deepEqual(fs.readdirSync(installed).sort(), ['LICENSE', 'README.md', 'package.json', 'quillon-player.js', 'quillon-player.min.js']);
    const readme = fs.readFileSync(path.join(installed, 'README.md'), 'utf8');
    assert.ok(readme.includes('<script src="quillon-player.js"></script>'), 'the README gives the script line');

    const code = generate('swirly', { width: '200', height: '40', text: 'Packed' });
    for (const script of ['quillon-player.js', 'quillon-player.min.js']) {
      const page = path.join(site, `page-${script}.html`);
      fs.writeFileSync(page, playerPage(code).toString().replace('quillon-player.js', `node_modules/quillon-player/${script}`));
      const opened = await openWithClock(session.browser, 'file://' + page);
      try {
        const [state] = await playerStates(opened.page);
        assert.equal(state?.kind, 'swirly', script);
        assert.equal(state.text, 'Packed');
        await opened.page.clock.runFor(500);
        assert.ok((await playerStates(opened.page))[0].time > 0, `${script}: the effect moves`);
        assert.equal(await opened.page.evaluate(() => window.QuillonPlayer.version), manifest.version);
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.context.close();
      }
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
