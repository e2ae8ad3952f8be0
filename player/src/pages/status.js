// Status bar page: browsers no longer show what a page writes to window.status, so the player
// shows it in a strip along the bottom of the window, as they once did. The page's own reading
// and writing of window.status go on as before. Under reduced motion the strip holds the whole
// message still instead of scrolling it.
import { errorText } from '../element.js';
import { findProperty } from '../hooks.js';
import { motionReduced } from '../loop.js';

/**
 * @typedef {object} Strip
 * @property {string | null} written the last text the page wrote
 * @property {string} shown
 * @property {string | null} calm the whole message, for reduced motion
 * @property {HTMLElement | null} element
 * @property {HTMLElement | null} text
 * @property {HTMLElement | null} live
 */

/** @type {Strip} */
const strip = { written: null, shown: '', calm: null, element: null, text: null, live: null };

/**
 * Shows a text the page wrote to window.status.
 * @param {string} text
 */
function showStatus(text) {
    strip.written = text;
    // Reduced motion: the longest text seen, without its leading blanks, stays while the page
    // writes the parts of it that scroll out at the left.
    const trimmed = text.replace(/^\s+/, '');
    if (strip.calm === null || strip.calm.slice(strip.calm.length - trimmed.length) !== trimmed) strip.calm = trimmed;
    if (!strip.element) {
        if (text === '') return;
        const parent = document.body || document.documentElement;
        if (!parent) return;
        const host = document.createElement('div');
        host.setAttribute('data-quillon-status', '');
        host.style.cssText = 'position:fixed;left:0;right:0;bottom:0;z-index:2147483647;margin:0;padding:0;pointer-events:none;';
        const root = host.attachShadow ? host.attachShadow({ mode: 'open' }) : host;
        const bar = document.createElement('div');
        bar.setAttribute('aria-hidden', 'true');
        bar.style.cssText =
            'box-sizing:border-box;height:20px;padding:2px 6px;overflow:hidden;white-space:pre;' +
            'font:12px Tahoma, Verdana, "Segoe UI", sans-serif;line-height:16px;color:#000;' +
            'background:#d4d0c8;border-top:1px solid #808080;box-shadow:inset 0 1px 0 #fff;';
        const live = document.createElement('span');
        live.setAttribute('role', 'status');
        live.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;';
        root.appendChild(bar);
        root.appendChild(live);
        parent.appendChild(host);
        strip.element = host;
        strip.text = bar;
        strip.live = live;
    }
    const shown = motionReduced() ? strip.calm : text;
    if (strip.text && (strip.shown !== shown || strip.text.textContent !== shown)) strip.text.textContent = shown;
    strip.shown = shown;
    if (strip.live && strip.live.textContent !== strip.calm) strip.live.textContent = strip.calm;
}

/** Puts a setter in front of window.status that also shows the text. */
function installStatus() {
    const original = findProperty(window, 'status');
    if (!original || original.configurable === false) return;
    Object.defineProperty(window, 'status', {
        configurable: true,
        enumerable: original.enumerable,
        get: function readStatus() {
            if (original.get) return original.get.call(window);
            return original.value;
        },
        set: function writeStatus(value) {
            if (original.set) original.set.call(window, value);
            else original.value = value;
            try {
                showStatus(String(value));
            } catch (error) {
                console.warn('Quillon player (status): ' + errorText(error));
            }
        },
    });
}

function snapshotStatus() {
    return { written: strip.written, shown: strip.shown, visible: !!strip.element };
}

/** @type {import('../registry.js').PageHook} */
export const statusHook = { kind: 'status', install: installStatus, snapshot: snapshotStatus };
