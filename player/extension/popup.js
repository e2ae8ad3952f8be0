// The popup: how many effects the player plays on the page, and the switch for the page's site.
/* global chrome */

function plural(count, one, many) {
  return count === 1 ? `1 ${one}` : `${count} ${many}`;
}

async function show() {
  const [tab] = await chrome.tabs.query({ active: true, currentWindow: true });
  const count = document.getElementById('count');
  let answer = null;
  try {
    answer = await chrome.tabs.sendMessage(tab.id, { type: 'count' });
  } catch (error) {
    answer = null;
  }
  // Only web pages and pages from disk have a site the switch applies to.
  const url = tab && tab.url ? new URL(tab.url) : null;
  const web = url && (url.protocol === 'http:' || url.protocol === 'https:');
  const site = answer ? answer.site : url && url.protocol === 'file:' ? 'file' : web ? url.hostname : '';
  const { off } = await chrome.storage.local.get({ off: [] });
  const on = !off.includes(site);
  if (answer) count.textContent = `Playing ${plural(answer.playing, 'effect', 'effects')} on this page.`;
  else count.textContent = on ? 'The player does not run on this page.' : 'The player is switched off for this site.';
  if (answer && answer.oldForms > 0) {
    const old = document.getElementById('old');
    old.textContent = `${plural(answer.oldForms, 'applet', 'applets')} in the old OBJECT or EMBED form, not played.`;
    old.hidden = false;
  }
  if (!site) return;
  document.getElementById('site').textContent = site === 'file' ? 'pages from disk' : site;
  const box = document.getElementById('switch');
  box.checked = on;
  document.getElementById('switch-row').hidden = false;
  box.addEventListener('change', async () => {
    await chrome.runtime.sendMessage({ type: 'set-site', site, on: box.checked });
    document.getElementById('reload').hidden = false;
  });
}

show();
