// Finding applets: every applet element whose class has a renderer gets a player, those on the
// page when it is read and those added later.
import { appletClass, defineElement, errorText, Player } from './element.js';
import { rendererForClass } from './registry.js';

/** @type {WeakSet<Element>} applets already taken (or tried) */
const taken = new WeakSet();
/** @type {MutationObserver | null} */
let watching = null;

/**
 * Starts a player for one applet; gives its element, or null when the applet is not ours, is
 * switched off, is taken already, or its player could not start.
 * @param {HTMLElement} applet
 * @returns {HTMLElement | null}
 */
function start(applet) {
    if (taken.has(applet)) return null;
    if ((applet.getAttribute('data-quillon-player') || '').trim().toLowerCase() === 'off') return null;
    const renderer = rendererForClass(appletClass(applet));
    if (!renderer || !applet.parentNode) return null;
    taken.add(applet);
    let player;
    try {
        player = new Player(applet, renderer);
    } catch (error) {
        console.warn('Quillon player (' + renderer.kind + ') could not start: ' + errorText(error));
        return null;
    }
    if (player.failed) return null;
    player.begin();
    return player.element;
}

/**
 * Starts a player for every Quillon applet in a part of the page (the whole page by default);
 * returns the player elements started.
 * @param {Node} [root]
 * @returns {HTMLElement[]}
 */
export function run(root) {
    defineElement();
    const scope = root || document;
    /** @type {HTMLElement[]} */
    const found = [];
    if (scope.nodeType === 1 && /** @type {Element} */ (scope).tagName.toLowerCase() === 'applet') {
        const one = start(/** @type {HTMLElement} */ (scope));
        if (one) found.push(one);
        return found;
    }
    const applets = 'getElementsByTagName' in scope ? /** @type {Element | Document} */ (scope).getElementsByTagName('applet') : [];
    for (const applet of Array.from(applets)) {
        const element = start(/** @type {HTMLElement} */ (applet));
        if (element) found.push(element);
    }
    return found;
}

/** @param {MutationRecord[]} records */
function nodesAdded(records) {
    for (const record of records) {
        for (const node of Array.from(record.addedNodes)) {
            if (node.nodeType === 1) run(node);
        }
    }
}

/** Starts players for applets added to the page later. */
function watch() {
    if (watching || typeof MutationObserver !== 'function') return;
    watching = new MutationObserver(nodesAdded);
    watching.observe(document.documentElement, { childList: true, subtree: true });
}

// Starting players takes at most this long at a time (ms): a page of thousands of applets gets
// them a part at a time, and answers input in between.
const START_STEP_MS = 20;

/**
 * Starts players for the applets of a list from `from` on, a part at a time.
 * @param {Element[]} applets
 * @param {number} from
 */
function startFrom(applets, from) {
    defineElement();
    const begin = performance.now();
    let i = from;
    while (i < applets.length) {
        start(/** @type {HTMLElement} */ (applets[i++]));
        if (performance.now() - begin > START_STEP_MS) break;
    }
    if (i < applets.length) soon(() => startFrom(applets, i));
}

/** @type {MessageChannel | null} */
let channel = null;
/** @type {(() => void)[]} */
const soonQueue = [];

/**
 * Runs work in a task of its own, after the input and drawing waiting now.
 * @param {() => void} work
 */
function soon(work) {
    if (typeof MessageChannel !== 'function') {
        setTimeout(work, 0);
        return;
    }
    if (!channel) {
        channel = new MessageChannel();
        channel.port1.onmessage = () => {
            const next = soonQueue.shift();
            if (next) next();
        };
    }
    soonQueue.push(work);
    channel.port2.postMessage(null);
}

/** Starts the players of the page as it is, a part at a time, and watches it for more. */
export function boot() {
    startFrom(Array.from(document.getElementsByTagName('applet')), 0);
    watch();
}
