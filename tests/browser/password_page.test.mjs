// The password page asks for the password in a prompt and then opens the target page, or goes
// back one page for a wrong, empty or cancelled answer.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserSession, generate } from './support.mjs';

let page;
const session = browserSession(async ({ browser, server }) => {
  page = await (await browser.newContext()).newPage();
  server.putPlain('start.html');
  server.putPlain('before.html');
});

// Opens start.html, then before.html, then the password page, answering its prompt with
// `answer` (null cancels), and waits for the browser to reach the expected address. Returns the
// prompt seen and where the browser stands.
async function visit(pageName, answer, expectedUrl) {
  await page.goto(session.server.url('start.html'));
  await page.goto(session.server.url('before.html'));
  const prompted = new Promise((resolve) => {
    page.once('dialog', async (dialog) => {
      const seen = { type: dialog.type(), message: dialog.message(), defaultValue: dialog.defaultValue() };
      if (answer === null) await dialog.dismiss();
      else await dialog.accept(answer);
      resolve(seen);
    });
  });
  await page.goto(session.server.url(pageName), { waitUntil: 'commit' });
  const dialog = await prompted;
  await page.waitForURL(expectedUrl);
  // Nothing moves on afterwards (a second step back would leave before.html too).
  await page.waitForTimeout(200);
  return { dialog, url: page.url(), title: await page.title() };
}

test('one password: the right answer opens the target page, any other goes back one page', async () => {
  session.server.putPlain('inside/welcome.html');
  session.server.put('gate.html', generate('password', { scheme: 'SinglePassword', password: 'open sesame', targetUrl: 'inside/welcome.html' }));
  const welcome = session.server.url('inside/welcome.html');
  const back = session.server.url('before.html');

  const right = await visit('gate.html', 'open sesame', welcome);
  assert.deepEqual(right.dialog, { type: 'prompt', message: 'Please enter password', defaultValue: '' });
  assert.equal(right.url, welcome);

  for (const answer of ['open', 'Open Sesame', 'open sesame ', '', null]) {
    const wrong = await visit('gate.html', answer, back);
    assert.equal(wrong.url, back, `answer ${JSON.stringify(answer)}`);
    assert.equal(wrong.title, 'before.html');
  }
});

test('a page per password: the typed word opens its .html page in the target directory', async () => {
  session.server.putPlain('members/red.html');
  session.server.putPlain('members/blue.html');
  // Typed with the directory's "/": the page still puts exactly one between it and the word.
  session.server.put('club.html', generate('password', { scheme: 'PagePerPassword', targetUrl: session.server.url('members/') }));

  for (const word of ['red', 'blue']) {
    const opened = await visit('club.html', word, session.server.url(`members/${word}.html`));
    assert.equal(opened.dialog.message, 'Please enter password');
    assert.equal(opened.title, `members/${word}.html`);
  }
  for (const answer of ['', null]) {
    const back = await visit('club.html', answer, session.server.url('before.html'));
    assert.equal(back.url, session.server.url('before.html'), `answer ${JSON.stringify(answer)}`);
  }
});

test('neither scheme chosen gives the one-password page with an empty password', async () => {
  session.server.putPlain('never.html');
  session.server.put('plain-gate.html', generate('password', { targetUrl: 'never.html' }));
  const back = await visit('plain-gate.html', 'anything', session.server.url('before.html'));
  assert.equal(back.url, session.server.url('before.html'));
});
