// The room an applet takes on the page: a size in pixels or a share of its containing block
// that follows that block, and the box given from the moment the script runs, so that nothing
// moves when the players start.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserSession, generate, openWithClock, playerStates, putPlayerPage, solidPng } from './support.mjs';

const session = browserSession();

const ours = (warnings) => warnings.filter((w) => w.startsWith('Quillon player'));

const typewriter = (width, height) => generate('typewriter', { width, height, text: 'A share of the page' }).toString();

test('a percentage WIDTH or HEIGHT is a share of the containing block and follows it as it changes', async () => {
  const code = [
    '<div id="holder" style="width: 400px; height: 120px">',
    typewriter('50%', '25%'),
    '</div>',
    '<div style="width: 300px">',
    typewriter('100%', '30'),
    typewriter('wide', '30'),
    '</div>',
  ].join('\r\n');
  const { web, file } = putPlayerPage(session.server, 'shares', 'page.html', code);
  for (const address of [web, file]) {
    const { context, page, errors, warnings } = await openWithClock(session.browser, address);
    try {
      await page.clock.runFor(100);
      const sizes = async () => {
        const boxes = await page.locator('quillon-player').evaluateAll((list) =>
          list.map((element) => {
            const rect = element.getBoundingClientRect();
            const canvas = element.shadowRoot.querySelector('canvas');
            return [Math.round(rect.width), Math.round(rect.height), canvas.width, canvas.height];
          })
        );
        const states = await playerStates(page);
        return boxes.map((box, i) => [...box, states[i].width, states[i].height]);
      };
      assert.deepEqual(await sizes(), [
        [200, 30, 200, 30, 200, 30],
        [300, 30, 300, 30, 300, 30],
        [100, 30, 100, 30, 100, 30],
      ]);
      await page.evaluate(() => {
        const holder = document.getElementById('holder');
        holder.style.width = '300px';
        holder.style.height = '200px';
      });
      await page.clock.runFor(100);
      await page.waitForFunction(() => document.querySelector('quillon-player').quillonState.width === 150);
      assert.deepEqual((await sizes())[0], [150, 50, 150, 50, 150, 50]);
      // The text is wrapped anew to the narrower box, and typing goes on.
      assert.equal((await playerStates(page))[0].failed, false);
      const said = ours(warnings).filter((w) => /width|height/i.test(w));
      assert.equal(said.length, 1, said.join('\n'));
      assert.match(said[0], /"wide"/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('the page keeps its layout while it loads: applets take their boxes before their players start', async () => {
  // The applet's own fallback picture is far larger than its box; a slow script further down
  // holds the page's reading, and with it the players' start.
  const applet = (code) => code.replace('</APPLET>', '<IMG SRC="big.png" WIDTH=400 HEIGHT=200 ALT="fallback">\r\n</APPLET>');
  const body = [
    '<p>Before the applets</p>',
    applet(typewriter('300', '40')),
    applet(generate('clock', { width: '150', height: '30' }).toString()),
    // A converted page's OBJECT: its class comes with a PARAM after it.
    '<OBJECT classid="clsid:8AD9C840-044E-11D1-B3E9-00805F499D93" WIDTH=120 HEIGHT=24>',
    '<PARAM NAME="code" VALUE="Huewhirl.class"><PARAM NAME="text" VALUE="Old">',
    '<IMG SRC="big.png" WIDTH=400 HEIGHT=200 ALT="fallback"></OBJECT>',
    '<span id="after">After the applets</span>',
  ].join('\r\n');
  const files = { 'big.png': solidPng(40, 20, [200, 100, 0]), 'slow.js': 'window.slowScriptRan = true;\n' };
  const first = putPlayerPage(session.server, 'steady', 'page.html', `${body}\r\n<script src="slow.js"></script>`, files);
  session.server.delay('steady/slow.js', 1500);
  // The script line last, after the applets, as an author may paste it.
  const lastPage = `<HTML> <BODY>\r\n${body}\r\n<script src="quillon-player.js"></script>\r\n</BODY></HTML>\r\n`;
  session.server.put('steady/last.html', lastPage);
  const last = { web: session.server.url('steady/last.html'), file: first.file.replace(/page\.html$/, 'last.html') };

  const browser = session.browser;
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  try {
    const page = await context.newPage();
    const where = () => page.evaluate(() => {
      const rect = document.getElementById('after').getBoundingClientRect();
      return [Math.round(rect.left), Math.round(rect.top)];
    });
    await page.goto(first.web, { waitUntil: 'commit' });
    await page.waitForFunction(() => document.getElementById('after') && Array.from(document.images).every((image) => image.complete));
    assert.equal(await page.evaluate(() => document.querySelectorAll('quillon-player').length), 0, 'the players wait for the page');
    const loading = await where();
    await page.waitForFunction(() => document.querySelectorAll('quillon-player').length === 3);
    assert.deepEqual(await where(), loading, 'nothing moved when the players started');
    assert.equal(await page.evaluate(() => window.slowScriptRan), true);

    for (const address of [last.web, last.file]) {
      await page.goto(address);
      await page.waitForFunction(() => document.querySelectorAll('quillon-player').length === 3);
      const states = await page.evaluate(() => Array.from(document.querySelectorAll('quillon-player'), (e) => [e.quillonState.kind, e.quillonState.width]));
      assert.deepEqual(states, [['typewriter', 300], ['clock', 150], ['swirly', 120]], address);
    }
  } finally {
    await context.close();
  }
});
