// Fade page: its script sets every colour of a fade at once, so that browsers show only the
// last. The player notes a run of background colours set within one task and shows them one
// after another, FadeStepMs each (so the fade's number of steps gives its pace), by laying them
// over the page's own colour; then the page's own colour shows again. A fade run while the page
// is being left is only noted: nothing is drawn after a page starts to unload.
import { findProperty } from '../hooks.js';
import { motionReduced } from '../loop.js';

const FadeStepMs = 20;

/**
 * @typedef {object} Fade
 * @property {string[]} pending colours set in the task now running
 * @property {string[]} colours the last fade shown
 * @property {boolean} leaving
 * @property {number} outColours colours set while the page was being left
 * @property {number} step
 * @property {boolean} playing
 * @property {HTMLStyleElement | null} style
 * @property {number} runs
 */

/** @type {Fade} */
const fade = { pending: [], colours: [], leaving: false, outColours: 0, step: -1, playing: false, style: null, runs: 0 };

/** @param {string} colour a colour the page set */
function noteColour(colour) {
    if (fade.pending.length === 0) Promise.resolve().then(fadeRun);
    fade.pending.push(colour);
}

/** The task that set colours is over: shows them one after another. */
function fadeRun() {
    const colours = fade.pending;
    fade.pending = [];
    if (fade.leaving) {
        fade.outColours = colours.length;
        return;
    }
    if (colours.length < 2 || motionReduced()) return;
    fade.colours = colours;
    fade.runs++;
    fade.step = -1;
    /** @type {number | null} */
    let begun = null;
    if (!fade.style) {
        fade.style = document.createElement('style');
        fade.style.setAttribute('data-quillon-fade', '');
    }
    const style = fade.style;
    (document.head || document.documentElement).appendChild(style);
    fade.playing = true;
    const round = fade.runs;
    /** @param {number} stamp */
    const frame = (stamp) => {
        if (round !== fade.runs) return;
        if (begun === null) begun = stamp;
        const step = Math.floor((stamp - begun) / FadeStepMs);
        if (step >= colours.length) {
            fade.playing = false;
            fade.step = colours.length - 1;
            style.remove();
            return;
        }
        if (step !== fade.step) {
            fade.step = step;
            const css = String(colours[step]).replace(/[^#\w(),.% ]/g, '');
            style.textContent = 'html, body { background-color: ' + css + ' !important; }';
        }
        window.requestAnimationFrame(frame);
    };
    window.requestAnimationFrame(frame);
}

function leaving() {
    fade.leaving = true;
}

// Back again from the browser's page cache: the page is shown once more.
function shownAgain() {
    fade.leaving = false;
}

/**
 * The page's own bgColor property, as the document's prototypes give it now.
 * @returns {PropertyDescriptor}
 */
function ownColour() {
    const found = findProperty(Object.getPrototypeOf(document), 'bgColor');
    if (!found) throw new Error('the document has no bgColor');
    return found;
}

/** Puts a setter in front of document.bgColor that notes each colour. */
function installFade() {
    if (!findProperty(document, 'bgColor')) return;
    window.addEventListener('pagehide', leaving);
    window.addEventListener('pageshow', shownAgain);
    Object.defineProperty(document, 'bgColor', {
        configurable: true,
        enumerable: true,
        get: function readColour() {
            const read = ownColour().get;
            return read ? read.call(document) : undefined;
        },
        set: function writeColour(value) {
            const write = ownColour().set;
            if (write) write.call(document, value);
            noteColour(String(value));
        },
    });
}

function snapshotFade() {
    return {
        colours: fade.colours.slice(),
        step: fade.step,
        shown: fade.playing && fade.step >= 0 ? fade.colours[fade.step] : null,
        playing: fade.playing,
        fadeOutColours: fade.outColours,
    };
}

/** @type {import('../registry.js').PageHook} */
export const fadeHook = { kind: 'fade', install: installFade, snapshot: snapshotFade };
