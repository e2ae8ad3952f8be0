// Every kind of the editor registry that writes an applet gets a player for it: quillon-gen
// writes each kind's code, and the built player must draw every applet class in it. A new kind
// needs its case here; an applet class without a renderer fails.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { browserSession, generate, openWithClock, playerStates, putPlayerPage, quillonGen } from './support.mjs';

const session = browserSession();

// Settings for each kind, by quillon-gen name; each image effect writes its own class. The
// whole-document pages write no applet.
const Cases = {
  animation: [{ width: '60', height: '40', images: ['a.png'] }],
  'animation-wizard': [{ images: ['a.png'], width: '60', height: '40' }],
  billboard: [{ images: ['a.png'], width: '60', height: '40' }],
  clock: [{ width: '100', height: '30' }],
  button: [{ normalText: 'Go', appletProps: { width: '80', height: '30' } }],
  'image-effects': ['Image Fade', 'Image Cube', 'Image Ripple', 'Lake Reflection'].map((effect) => ({
    effect,
    width: '60',
    height: '40',
    firstImage: 'a.png',
    secondText: 'b.png',
  })),
  swirly: [{ width: '60', height: '40', text: 'x' }],
  typewriter: [{ width: '60', height: '40', text: 'x' }],
  fade: [],
  password: [],
  'status-bar': [],
};

// The kinds quillon-gen knows: one "name - description" line each in --list.
function registeredKinds() {
  const list = execFileSync(quillonGen(), ['--list']).toString();
  return list
    .split('\n')
    .map((line) => /^(\S+) - /.exec(line))
    .filter(Boolean)
    .map((match) => match[1]);
}

test('every applet class the editors write has a renderer in the built player', async () => {
  const kinds = registeredKinds();
  assert.deepEqual([...kinds].sort(), Object.keys(Cases).sort(), 'a case for every registered kind');
  const codes = [];
  for (const kind of kinds) {
    for (const settings of Cases[kind]) {
      const code = generate(kind, settings).toString();
      const applet = /<APPLET CODE=([^ >]+)/i.exec(code);
      assert.ok(applet, `${kind} writes an applet`);
      codes.push({ kind, className: applet[1], code });
    }
  }
  const { web } = putPlayerPage(session.server, 'kinds', 'page.html', codes.map((c) => c.code).join('\r\n<br>\r\n'));
  const { context, page, warnings } = await openWithClock(session.browser, web);
  try {
    const applets = await page.evaluate(() =>
      Array.from(document.querySelectorAll('applet'), (applet) => !!applet.quillonPlayer && applet.style.display === 'none')
    );
    assert.equal(applets.length, codes.length);
    applets.forEach((played, index) => assert.ok(played, `${codes[index].kind}: ${codes[index].className} is played`));
    const states = await playerStates(page);
    assert.equal(states.length, codes.length);
    assert.deepEqual(warnings.filter((w) => w.includes('could not start')), []);
  } finally {
    await context.close();
  }
});
