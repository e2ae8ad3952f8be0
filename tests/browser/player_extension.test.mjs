// The browser extension, unpacked as the build lays it out and loaded into Chromium: it plays
// Quillon applets on pages without the player's script line, leaves one player per applet on
// pages with it, shows the status bar page's strip from the start of the document, counts the
// effects for its popup and plays nothing on a site switched off.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { ChromiumPath, generate, PageServer, playerPage, playerSource } from './support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const Extension = process.env.QUILLON_PLAYER_EXTENSION || path.resolve(here, '../../build/player/extension');
const present = fs.existsSync(path.join(Extension, 'manifest.json'));

let context;
let worker;
let server;
let profile;

before(async () => {
  if (!present) return;
  server = new PageServer();
  await server.start();
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-extension-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: ChromiumPath,
    headless: false,
    timeout: 60_000,
    args: [
      '--headless=new',
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      `--disable-extensions-except=${Extension}`,
      `--load-extension=${Extension}`,
    ],
  });
  worker = context.serviceWorkers()[0] || (await context.waitForEvent('serviceworker'));
  await worker.evaluate(() => self.quillonReady);
});

after(async () => {
  await context?.close();
  await server?.stop();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

const swirly = (text) => generate('swirly', { width: '200', height: '40', text }).toString();
const bare = (code) => `<HTML><BODY>\r\n${code}\r\n</BODY></HTML>\r\n`;

// Opens an address in a new tab; gives the tab and what the page says about its players.
async function visit(address) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(address);
  await page.waitForLoadState('load');
  // The player draws on the next frame; the counting script runs once the page is idle.
  await page.waitForTimeout(300);
  const seen = await page.evaluate(() => ({
    players: Array.from(document.querySelectorAll('quillon-player'), (element) => element.getAttribute('data-quillon-kind')),
    hiddenApplets: Array.from(document.querySelectorAll('applet')).filter((applet) => applet.style.display === 'none').length,
    api: typeof window.QuillonPlayer,
  }));
  return { page, seen, errors };
}

// What the extension's counting script says of a page, as its popup asks it.
function count(address) {
  return worker.evaluate(async (url) => {
    const [tab] = await chrome.tabs.query({ url });
    return chrome.tabs.sendMessage(tab.id, { type: 'count' });
  }, address);
}

test('a page without the script line shows its effect; the popup counts it and the old forms', { skip: !present && 'the build lays the extension out only with esbuild' }, async () => {
  // The EMBED of the Java applet type is played; the OBJECT naming its class only by a CODE
  // attribute is not.
  const oldForms = '<OBJECT CODE="Huewhirl.class" WIDTH=10 HEIGHT=10></OBJECT><EMBED TYPE="application/x-java-applet" CODE="Boxspin.class">';
  const address = server.put('plain/page.html', bare(swirly('Hello') + oldForms));
  const { page, seen, errors } = await visit(address);
  try {
    assert.deepEqual(seen.players, ['swirly', 'image-cube']);
    assert.equal(seen.hiddenApplets, 1);
    assert.equal(seen.api, 'object', 'the player runs in the page\'s own world');
    const state = await page.evaluate(() => document.querySelector('quillon-player').quillonState);
    assert.equal(state.text, 'Hello');
    assert.deepEqual(await count(address), { playing: 2, kinds: ['swirly', 'image-cube'], oldForms: 1, site: '127.0.0.1' });
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a page with its own script line has one player per applet', { skip: !present && 'no extension' }, async () => {
  server.put('own/quillon-player.js', playerSource());
  const address = server.put('own/page.html', playerPage(swirly('One') + '\r\n<br>\r\n' + swirly('Two')));
  const { page, seen, errors } = await visit(address);
  try {
    assert.deepEqual(seen.players, ['swirly', 'swirly']);
    assert.equal(seen.hiddenApplets, 2);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the status bar page without the script line gets its strip: the player is there before the page\'s script', { skip: !present && 'no extension' }, async () => {
  const address = server.put('status/page.html', generate('status-bar', { message: 'Welcome' }));
  const { page } = await visit(address);
  try {
    await page.waitForFunction(() => window.QuillonPlayer.pages().status.visible, null, { timeout: 5000 });
    const written = await page.evaluate(() => window.QuillonPlayer.pages().status.written);
    assert.ok(written.includes('Welcome'), `the strip follows window.status (${JSON.stringify(written)})`);
    assert.equal((await count(address)).kinds.includes('status'), true);
  } finally {
    await page.close();
  }
});

test('a site switched off plays nothing, and plays again once switched on', { skip: !present && 'no extension' }, async () => {
  const address = server.put('switch/page.html', bare(swirly('Off')));
  try {
    assert.equal(await worker.evaluate(() => setSite('127.0.0.1', false)), false);
    const off = await visit(address);
    assert.deepEqual(off.seen.players, []);
    assert.equal(off.seen.hiddenApplets, 0, 'the applet is left as it is');
    assert.equal(off.seen.api, 'undefined');
    await off.page.close();
    assert.deepEqual(await worker.evaluate(() => chrome.storage.local.get('off')), { off: ['127.0.0.1'] });
  } finally {
    await worker.evaluate(() => setSite('127.0.0.1', true));
  }
  const on = await visit(address);
  assert.deepEqual(on.seen.players, ['swirly']);
  await on.page.close();
});
