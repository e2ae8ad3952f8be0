// Pages converted for the Java plug-in years ago: the applet as an OBJECT with the plug-in's
// class id and a CODE parameter, holding an EMBED of the Java applet type for other browsers,
// or an EMBED alone. Each is played once, as the applet it stands for.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserSession, openWithClock, playerStates, putPlayerPage } from './support.mjs';

const session = browserSession();

const ours = (lines) => lines.filter((line) => line.startsWith('Quillon player'));

// As Java's HTML converter wrote them: OBJECT for one browser, the EMBED inside a COMMENT for
// the others, both carrying the same applet.
const converted = (code, width, height, params) => {
  const paramLines = Object.entries(params)
    .map(([name, value]) => `<PARAM NAME = "${name}" VALUE ="${value}">`)
    .join('\r\n');
  const attributes = Object.entries(params)
    .map(([name, value]) => `${name} = "${value}"`)
    .join(' ');
  return [
    '<!--"CONVERTED_APPLET"-->',
    `<OBJECT classid="clsid:8AD9C840-044E-11D1-B3E9-00805F499D93" WIDTH = ${width} HEIGHT = ${height} codebase="http://java.sun.com/products/plugin/1.3/jinstall-13-win32.cab#Version=1,3,0,0">`,
    `<PARAM NAME = CODE VALUE = ${code} >`,
    '<PARAM NAME="type" VALUE="application/x-java-applet;version=1.3">',
    '<PARAM NAME="scriptable" VALUE="false">',
    paramLines,
    '<COMMENT>',
    `<EMBED type="application/x-java-applet;version=1.3" CODE = ${code} WIDTH = ${width} HEIGHT = ${height} ${attributes} scriptable=false pluginspage="http://java.sun.com/products/plugin/1.3/plugin-install.html"><NOEMBED>`,
    '</NOEMBED></EMBED>',
    '</COMMENT>',
    '</OBJECT>',
    '<!--"END_CONVERTED_APPLET"-->',
  ].join('\r\n');
};

test('an OBJECT for the Java plug-in and an EMBED alone play as the applets they stand for, once each', async () => {
  const code = [
    converted('Keystrike.class', 220, 30, { TEXT: 'From an object', SPEED: '10', TEXTCOLOR: '0,0,128' }),
    '<p>',
    '<EMBED type="application/x-java-applet" code="Huewhirl.class" width="200" height="40" text="From an embed" size="18" pluginspage="http://java.sun.com/">',
    '<p>',
    // The other way of naming the class on an OBJECT.
    '<OBJECT classid="java:Timepiece.class" width="120" height="30"><PARAM NAME="24HOUR" VALUE="yes"><PARAM NAME="TIMEZONE" VALUE="0"></OBJECT>',
    '<p>',
    converted('Ticker.class', 100, 20, { MESSAGE: 'Not ours' }),
  ].join('\r\n');
  const { web, file } = putPlayerPage(session.server, 'converted', 'page.html', code);
  for (const address of [web, file]) {
    const { context, page, errors, warnings } = await openWithClock(session.browser, address, {
      pausedAt: new Date('2026-03-01T12:00:10Z'),
    });
    const infos = [];
    page.on('console', (message) => {
      if (message.type() === 'info') infos.push(message.text());
    });
    try {
      await page.reload();
      await page.clock.runFor(1000);
      const states = await playerStates(page);
      assert.deepEqual(
        states.map((s) => [s.kind, s.width, s.height]),
        [
          ['typewriter', 220, 30],
          ['swirly', 200, 40],
          ['clock', 120, 30],
        ]
      );
      assert.equal(states[0].shown, 'From an object');
      assert.equal(states[1].text, 'From an embed');
      assert.equal(states[2].text, '12:00');
      const settings = await page.evaluate(() => window.QuillonPlayer.players().map((element) => element.quillonPlayer.settings));
      assert.deepEqual(settings[0].color, { r: 0, g: 0, b: 128 });
      assert.equal(settings[1].size, 18);
      // The applets' own elements give way to the players; the one the player does not know stays.
      const shown = await page.evaluate(() =>
        Array.from(document.querySelectorAll('object, embed'), (element) => [element.tagName, element.getClientRects().length > 0])
      );
      assert.deepEqual(shown.filter(([, visible]) => visible).map(([tag]) => tag), ['OBJECT', 'EMBED']);
      assert.equal(ours(infos).length, 1, infos.join('\n'));
      assert.match(ours(infos)[0], /ticker/);
      assert.deepEqual(ours(warnings), [], 'the embedding\'s own parameters are not the applet\'s');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});
