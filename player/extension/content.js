// Counts what the player plays on the page, for the popup: the player elements, the status
// strip and a fade shown, and the old OBJECT and EMBED forms of Quillon applets that it does not
// play (those it plays are hidden behind their players). Runs in the extension's own world; it
// only reads the page.
/* global chrome */

// The classes of Quillon's applets, as the player's renderers name them.
const QuillonClasses = ['huewhirl', 'keystrike', 'timepiece', 'hoverknob', 'reelmotion', 'crossdim', 'boxspin', 'wavelet', 'mirrorpond'];

// The class an OBJECT or EMBED element names (code, classid "java:..." or a CODE param).
function oldFormClass(element) {
  const param = element.querySelector(':scope > param[name="code" i]');
  const text = element.getAttribute('code') || element.getAttribute('classid') || (param && param.getAttribute('value')) || '';
  const name = text.trim().replace(/^java:/i, '').replace(/^["']|["']$/g, '');
  return name.substring(name.lastIndexOf('/') + 1).toLowerCase().replace(/\.class$/, '');
}

function countEffects() {
  const kinds = Array.from(document.querySelectorAll('quillon-player'), (element) => element.getAttribute('data-quillon-kind'));
  if (document.querySelector('[data-quillon-status]')) kinds.push('status');
  if (document.querySelector('style[data-quillon-fade]')) kinds.push('fade');
  const oldForms = Array.from(document.querySelectorAll('object, embed')).filter(
    (element) => QuillonClasses.includes(oldFormClass(element)) && element.getClientRects().length > 0
  ).length;
  return { playing: kinds.length, kinds, oldForms, site: location.protocol === 'file:' ? 'file' : location.hostname };
}

chrome.runtime.onMessage.addListener((message, sender, reply) => {
  if (message && message.type === 'count') reply(countEffects());
  return false;
});
