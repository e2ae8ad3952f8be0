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
// The players' drawing surfaces are sized again on the next frame: players came or went, the
// page scrolled past a large box, the window changed.
let surfacesStale = true;
// The player whose turn comes first on the next frame: players that the last frame had no time
// for go first.
let cursor = 0;

// The time the players share in one frame of the display, in ms: the rest of the frame is the
// page's, so that it answers input at once however many players are in view. Players that get
// no turn in a frame get one in the next; their effects slow down meanwhile.
const FRAME_BUDGET_MS = 6;
// A frame after a rest (below) has more: the browser's cost of showing a frame hardly grows with
// the number of players drawn in it.
const AFTER_REST_BUDGET_MS = 16;
/** @type {number | null} the stamp of the frame before, while frames follow one another */
let previousStamp = null;
// After a frame that took the browser long to show (its layers and pictures for thousands of
// canvases), the players draw nothing for as long again: the page has the time in between.
let restUntil = 0;
// The device pixels all the players' drawing surfaces together may take: over it, the largest
// boxes are drawn at a lower resolution first.
export const PAGE_PIXEL_BUDGET = 32 * 1024 * 1024;
// A box wider or higher than this (in CSS pixels) has a drawing surface for the part of it in
// view (and around it) only.
export const LARGE_BOX = 2048;
// How far around the window the surface of a large box reaches, and the grid its edges keep to
// (so that a little scrolling does not size it again).
const VIEW_MARGIN = 256;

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

/** The drawing surfaces are sized again on the next frame. */
export function surfacesChanged() {
    surfacesStale = true;
    wake();
}

/** @returns {number} the screen's device pixels to a CSS pixel, 1 to 3 */
export function deviceRatio() {
    return Math.max(1, Math.min(3, window.devicePixelRatio || 1));
}

/**
 * The part of a box its drawing surface covers, in CSS pixels of the box: the whole box, or for
 * a large box the part in the window and a margin round it, on a grid of VIEW_MARGIN.
 * @param {import('./element.js').Player<any, any>} player
 * @returns {{x: number, y: number, w: number, h: number}}
 */
function viewOf(player) {
    const W = player.width;
    const H = player.height;
    if (W <= LARGE_BOX && H <= LARGE_BOX) return { x: 0, y: 0, w: W, h: H };
    const rect = player.element.getBoundingClientRect();
    const across = window.innerWidth || document.documentElement.clientWidth || 1024;
    const down = window.innerHeight || document.documentElement.clientHeight || 768;
    const grid = VIEW_MARGIN;
    const left = Math.max(0, Math.floor((-rect.left - grid) / grid) * grid);
    const top = Math.max(0, Math.floor((-rect.top - grid) / grid) * grid);
    const right = Math.min(W, Math.ceil((across - rect.left + grid) / grid) * grid);
    const bottom = Math.min(H, Math.ceil((down - rect.top + grid) / grid) * grid);
    if (right <= left || bottom <= top) return { x: 0, y: 0, w: 0, h: 0 };
    return { x: left, y: top, w: right - left, h: bottom - top };
}

/**
 * Sizes every player's drawing surface: the part of its box it covers, at the screen's
 * resolution while the page's pixel budget allows; over the budget, the surfaces that want
 * most are cut to a common size, largest first, and drawn at the resolution that fits it.
 */
function sizeSurfaces() {
    surfacesStale = false;
    const device = deviceRatio();
    const views = players.map(viewOf);
    const wants = views.map((view) => view.w * view.h * device * device);
    let cap = Infinity;
    let total = 0;
    for (const want of wants) total += want;
    if (total > PAGE_PIXEL_BUDGET) {
        // The one cap that the budget allows: the small surfaces whole, the rest cut to it.
        const sorted = wants.slice().sort((a, b) => a - b);
        let below = 0;
        for (let i = 0; i < sorted.length; i++) {
            const left = sorted.length - i;
            const share = (PAGE_PIXEL_BUDGET - below) / left;
            if (sorted[i] >= share) {
                cap = share;
                break;
            }
            below += sorted[i];
        }
    }
    for (let i = 0; i < players.length; i++) {
        const want = wants[i];
        const ratio = want > cap ? device * Math.sqrt(cap / want) : device;
        players[i].resize(views[i], ratio);
    }
}

/**
 * One frame: the players move on and draw, each in turn, until the frame's time is used;
 * players whose applet left the page go.
 * @param {number} stamp
 */
function tick(stamp) {
    frameRequested = false;
    for (let i = players.length - 1; i >= 0; i--) {
        const player = players[i];
        if (!player.applet.isConnected && !player.element.isConnected) player.destroy();
    }
    if (surfacesStale) sizeSurfaces();
    if (previousStamp !== null) {
        const gap = stamp - previousStamp;
        if (gap > 50) restUntil = stamp + Math.min(gap, 1000);
    }
    if (stamp < restUntil) {
        previousStamp = null;
        wake();
        return;
    }
    const budget = restUntil > 0 ? AFTER_REST_BUDGET_MS : FRAME_BUDGET_MS;
    restUntil = 0;
    const count = players.length;
    const begin = performance.now();
    let done = 0;
    for (; done < count; done++) {
        const player = players[(cursor + done) % count];
        if (player.failed) continue;
        if (done > 0 && performance.now() - begin > budget) break;
        player.frame(stamp);
        player.behind = false;
    }
    let again = done < count;
    for (let k = done; k < count; k++) players[(cursor + k) % count].behind = true;
    cursor = count ? (cursor + done) % count : 0;
    if (!again) for (const player of players) if (player.running()) again = true;
    previousStamp = again ? stamp : null;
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

// Scrolling and resizing move the part of a large box that is in view.
function moved() {
    for (const player of players) {
        if (player.width > LARGE_BOX || player.height > LARGE_BOX) {
            surfacesChanged();
            return;
        }
    }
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
    document.addEventListener('scroll', moved, { capture: true, passive: true });
    window.addEventListener('resize', surfacesChanged);
    const query = reducedMotion();
    if (query && query.addEventListener) query.addEventListener('change', motionChanged);
}
