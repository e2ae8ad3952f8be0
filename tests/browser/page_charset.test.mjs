// Whole pages beyond ASCII read right when the server names no character set: the page itself says
// it is UTF-8.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { generate, launchBrowser } from './support.mjs';

// Serves the files put into it as "text/html" with no character set, as many plain servers do.
const pages = new Map();
const server = http.createServer((request, response) => {
  const page = pages.get(new URL(request.url, 'http://localhost').pathname);
  if (!page) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end();
    return;
  }
  response.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-store' });
  response.end(page);
});
let browser;
let base;
let folder;

before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-charset-'));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => server.close(resolve));
  fs.rmSync(folder, { recursive: true, force: true });
});

function put(name, bytes) {
  pages.set(`/${name}`, bytes);
  return `${base}/${name}`;
}

test('a status bar text beyond ASCII reaches the status line as typed, served and from disk', async () => {
  const message = 'Grüße aus Köln';
  const bytes = generate('status-bar', { message });
  const file = path.join(folder, 'status.html');
  fs.writeFileSync(file, bytes);
  for (const address of [put('status.html', bytes), `file://${file}`]) {
    const page = await browser.newPage();
    try {
      await page.addInitScript(() => {
        window.__shown = [];
        Object.defineProperty(window, 'status', {
          configurable: true,
          get: () => '',
          set: (text) => window.__shown.push(text),
        });
      });
      await page.goto(address);
      await page.waitForFunction(() => window.__shown.length > 0);
      assert.equal(await page.evaluate(() => document.characterSet), 'UTF-8', address);
      assert.equal(await page.evaluate(() => window.__shown[0].trim()), message, address);
    } finally {
      await page.close();
    }
  }
});

test('a password beyond ASCII matches what the reader types', async () => {
  put('members.html', '<!DOCTYPE html><title>members</title><p>in');
  const settings = { scheme: 'SinglePassword', password: 'Kennwört', targetUrl: 'members.html' };
  const address = put('entry.html', generate('password', settings));
  const page = await browser.newPage();
  try {
    page.on('dialog', (dialog) => dialog.accept('Kennwört'));
    await page.goto(address);
    await page.waitForURL(`${base}/members.html`, { timeout: 5000 });
    assert.equal(await page.title(), 'members');
  } finally {
    await page.close();
  }
});
