// Finding applets: every applet (in any of its forms) whose class has a renderer gets a player,
// those on the page when it is read and those added later. From the moment the script runs,
// each one is given its box's size, so that the page does not move when its player starts.
import { appletCandidates, appletForm, readSize, styleBox } from './applets.js';
import { defineElement, errorText, Player } from './element.js';
import { rendererForClass } from './registry.js';

/** @type {WeakSet<Element>} applets already taken (or tried) */
const taken = new WeakSet();
/** @type {WeakSet<Element>} applets given their box's size */
const sized = new WeakSet();
/** @type {MutationObserver | null} */
let watching = null;
/** whether the page has been read and players start */
let booted = false;
/** @type {HTMLStyleElement | null} */
let boxRule = null;

/**
 * The one style rule of the sized applets: their fallback content stays out of the layout (an
 * OBJECT's picture would still set the line's baseline from inside its box).
 */
function addBoxRule() {
    if (boxRule) return;
    boxRule = document.createElement('style');
    boxRule.setAttribute('data-quillon-player', 'boxes');
    boxRule.textContent = '[data-quillon-box] > * { display: none !important; }';
    (document.head || document.documentElement).appendChild(boxRule);
}

/**
 * @param {Element} element
 * @returns {boolean} whether the page's author switched the player off for this applet
 */
function switchedOff(element) {
    return (element.getAttribute('data-quillon-player') || '').trim().toLowerCase() === 'off';
}

/**
 * Starts a player for one applet; gives its element, or null when the applet is not ours, is
 * switched off, is taken already, or its player could not start. An applet of a class the
 * player does not know is named once in the console and left as it is.
 * @param {Element} candidate
 * @returns {HTMLElement | null}
 */
function startApplet(candidate) {
    if (taken.has(candidate) || switchedOff(candidate)) return null;
    const form = appletForm(candidate);
    if (!form || !form.element.parentNode) return null;
    taken.add(candidate);
    const renderer = rendererForClass(form.className);
    if (!renderer) {
        const code = form.className || '(none)';
        console.info('Quillon player: the applet class ' + code + ' is not one it plays; the ' + candidate.tagName.toLowerCase() + ' is left as it is');
        return null;
    }
    let player;
    try {
        player = new Player(form, renderer);
    } catch (error) {
        console.warn('Quillon player (' + renderer.kind + ') could not start: ' + errorText(error));
        form.element.removeAttribute('data-quillon-box'); // its own content shows again
        return null;
    }
    if (player.failed) return null;
    player.begin();
    return player.element;
}

/**
 * Gives an applet of ours the size and place of the box its player will take, before the
 * player starts: its fallback content no longer decides the layout.
 * @param {Element} candidate
 */
function reserve(candidate) {
    if (sized.has(candidate) || taken.has(candidate) || switchedOff(candidate)) return;
    const form = appletForm(candidate);
    if (!form || !rendererForClass(form.className)) return;
    sized.add(candidate);
    addBoxRule();
    styleBox(form.element, readSize(form.width), readSize(form.height), form.align);
    form.element.setAttribute('data-quillon-box', '');
}

/**
 * Starts a player for every Quillon applet in a part of the page (the whole page by default);
 * returns the player elements started.
 * @param {Node} [root]
 * @returns {HTMLElement[]}
 */
export function run(root) {
    defineElement();
    /** @type {HTMLElement[]} */
    const found = [];
    for (const candidate of appletCandidates(root || document)) {
        const element = startApplet(candidate);
        if (element) found.push(element);
    }
    return found;
}

/** @param {MutationRecord[]} records */
function nodesAdded(records) {
    for (const record of records) {
        for (const node of Array.from(record.addedNodes)) {
            if (node.nodeType !== 1) continue;
            if (booted) {
                run(node);
                continue;
            }
            // While the page is read, an OBJECT's class comes with its PARAMs, after it.
            const name = /** @type {Element} */ (node).tagName.toLowerCase();
            const scope = name === 'param' && node.parentNode ? node.parentNode : node;
            for (const candidate of appletCandidates(scope)) reserve(candidate);
        }
    }
}

/**
 * Sizes the applets already on the page and watches for more: while the page is read they are
 * sized as they come, once it is read they get their players.
 */
export function watch() {
    for (const candidate of appletCandidates(document)) reserve(candidate);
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
        startApplet(applets[i++]);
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

/** Starts the players of the page as it is, a part at a time. */
export function boot() {
    booted = true;
    startFrom(appletCandidates(document), 0);
}
