// The extension's background: registers the player for every site the reader has not switched
// off. The player runs in the page's own world from the start of the document, so that it sees
// the status bar and fade pages' scripts as the player's script line would; a second script,
// in the extension's world, counts the effects for the popup.
/* global chrome */

// A site is its host name ("file" for pages opened from disk); the switched-off ones are stored
// as `off` in the extension's storage.
function patternsFor(sites) {
  return sites.map((site) => (site === 'file' ? 'file:///*' : `*://${site}/*`));
}

async function switchedOff() {
  const stored = await chrome.storage.local.get({ off: [] });
  return Array.isArray(stored.off) ? stored.off.filter((site) => typeof site === 'string' && /^[\w.-]+$|^\[[\w:.]+\]$/.test(site)) : [];
}

// Registers the two scripts anew with the sites switched off left out.
async function syncScripts() {
  const excludeMatches = patternsFor(await switchedOff());
  const scripts = [
    {
      id: 'quillon-player',
      js: ['quillon-player.js'],
      matches: ['<all_urls>'],
      excludeMatches,
      runAt: 'document_start',
      allFrames: true,
      world: 'MAIN',
    },
    { id: 'quillon-count', js: ['content.js'], matches: ['<all_urls>'], excludeMatches, runAt: 'document_idle', allFrames: false },
  ];
  const registered = await chrome.scripting.getRegisteredContentScripts();
  if (registered.length > 0) await chrome.scripting.unregisterContentScripts({ ids: registered.map((script) => script.id) });
  await chrome.scripting.registerContentScripts(scripts);
}

// Switches the player on or off for a site; gives whether it is on now.
async function setSite(site, on) {
  const off = new Set(await switchedOff());
  if (on) off.delete(site);
  else off.add(site);
  await chrome.storage.local.set({ off: Array.from(off) });
  await syncScripts();
  return on;
}

chrome.runtime.onMessage.addListener((message, sender, reply) => {
  if (message && message.type === 'set-site' && typeof message.site === 'string') {
    setSite(message.site, !!message.on).then(reply, (error) => reply({ error: String(error) }));
    return true;
  }
  return false;
});

self.quillonReady = syncScripts();
