// One drawing loop for every player on the page, and what it watches: whether each box is on
// screen, whether the tab is shown, whether the reader asks for reduced motion.
import { playerOf } from './element.js';

/** @type {import('./element.js').Player<any, any>[]} live players, in the order they started */
export const players = [];

/** @type {IntersectionObserver | null} */
let visibility = null;
/** @type {MediaQueryList | null | undefined} */
let motionQuery;
let frameRequested = false;

/** @returns {MediaQueryList | null} the reader's reduced-motion setting, where there is one */
export function reducedMotion() {
    if (motionQuery === undefined) motionQuery = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
    return motionQuery;
}

/** @returns {boolean} whether reduced motion is asked for now */
export function motionReduced() {
    const query = reducedMotion();
    return !!(query && query.matches);
}

/** Asks for one frame of the loop, if none is asked for yet. */
export function wake() {
    if (frameRequested) return;
    frameRequested = true;
    window.requestAnimationFrame(tick);
}

/**
 * One frame: each player moves on and draws; players whose applet left the page go.
 * @param {number} stamp
 */
function tick(stamp) {
    frameRequested = false;
    let again = false;
    for (let i = players.length - 1; i >= 0; i--) {
        const player = players[i];
        if (!player.applet.isConnected && !player.element.isConnected) {
            player.destroy();
            continue;
        }
        if (player.failed) continue;
        player.frame(stamp);
        if (player.running()) again = true;
    }
    if (again) wake();
}

/** @returns {boolean} whether boxes are watched for being on screen (else they count as shown) */
export function visibilityKnown() {
    return visibility !== null;
}

/** @param {Element} element */
export function observeVisibility(element) {
    if (visibility) visibility.observe(element);
}

/** @param {Element} element */
export function unobserveVisibility(element) {
    if (visibility) visibility.unobserve(element);
}

/** @param {IntersectionObserverEntry[]} entries */
function visibilityChanged(entries) {
    for (const entry of entries) {
        const player = playerOf(entry.target);
        if (!player) continue;
        player.visible = entry.isIntersecting;
        if (player.visible) player.invalidate();
    }
}

function tabShown() {
    if (!document.hidden) wake();
}

function motionChanged() {
    const reduced = motionReduced();
    for (const player of players) {
        player.reduced = reduced;
        player.invalidate();
    }
}

/** Sets up what the loop watches; once, when the script runs. */
export function startLoop() {
    visibility = typeof IntersectionObserver === 'function' ? new IntersectionObserver(visibilityChanged) : null;
    document.addEventListener('visibilitychange', tabShown);
    const query = reducedMotion();
    if (query && query.addEventListener) query.addEventListener('change', motionChanged);
}
