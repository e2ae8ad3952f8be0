// Animation: the animation editor's slide show and the two wizards' animations and billboards.
// Each frame shows its image over its background for its pause (or until a click or the
// pointer), then gives way to the next through its transition; links and sounds go with the
// frame shown.
import { safeLink } from '../media.js';
import { countParam, isNone, pieceFor, splitList } from '../params.js';
import { DEFAULT_TRANSITION_LIST, parseTransition, randomItem, resolveDirection } from '../transitions.js';
import { cssColor, leadingNumber, parseColor } from '../values.js';

const TRANSITION_MS = 600; // how long one transition from a frame to the next takes
const DEFAULT_PAUSE_MS = 100;
const FRAMES_AHEAD = 3; // the images of the frames to come that are asked for in advance
// An animation that fell further behind the time than this (a frame of the display shows one
// frame of it at most) takes up its next phase from now.
const CATCH_UP_MS = 100;

/**
 * One frame of the animation.
 * @typedef {object} FrameRow
 * @property {string | null} image null: a frame of its background only
 * @property {number | 'click' | 'pointer'} pause milliseconds, or a wait for a click or the pointer
 * @property {import('../transitions.js').Transition | {random: true} | null} transition
 * @property {string | null} url
 * @property {string} target
 * @property {string | null} sound
 * @property {import('../values.js').Rgb | null} background
 */

/**
 * @typedef {object} AnimationSettings
 * @property {FrameRow[]} rows
 * @property {import('../transitions.js').Transition[]} transitionList what a random transition picks from
 * @property {number} cycles runs before the animation stops on its last frame (0: without end)
 */

/**
 * @typedef {object} AnimationState
 * @property {(import('../media.js').ImageRecord | null | undefined)[]} images a frame's image once asked for
 * @property {number} index the frame shown
 * @property {number} cycle the run the animation is in, from 1
 * @property {'loading' | 'wait' | 'transition' | 'done'} phase
 * @property {number} since when the phase began, in player time
 * @property {number} next the frame a transition leads to
 * @property {{name: string, dir: import('../transitions.js').Direction | null} | null} transition while one runs
 * @property {number} progress of the transition, 0 to 1
 * @property {string} shutterColour
 */

/** @typedef {import('../element.js').Player<AnimationSettings, AnimationState>} AnimationPlayer */

/** @type {import('../registry.js').Renderer<AnimationSettings, AnimationState>['parse']} */
export function parseAnimation(params, box, warn) {
    const frames = splitList(params.get('frames')).map((name) => (isNone(name) && String(name).trim() !== '' ? null : String(name).trim()));
    if (frames.length === 0) warn('frames', 'the applet has no FRAMES: there is nothing to show');
    const pauses = splitList(params.get('pauses'));
    const transitions = splitList(params.get('transitions'));
    const urls = splitList(params.get('urls'));
    const targets = splitList(params.get('targets'));
    const sounds = splitList(params.get('sounds'));
    const colours = splitList(params.get('bgcolors'));

    /** @type {import('../transitions.js').Transition[]} */
    const list = [];
    for (const piece of splitList(params.get('transitionlist') || DEFAULT_TRANSITION_LIST)) {
        const one = parseTransition(piece, (text) => {
            warn('transitionlist', 'the TRANSITIONLIST entry "' + text + '" is no transition; it is left out');
        });
        if (one && !('random' in one)) list.push(one);
    }
    if (list.length === 0) list.push({ name: 'overwrite', code: '' });

    // "auto", the only value Quillon writes: a frame's sound plays when the frame comes.
    const activation = params.get('soundactivations');
    if (activation !== undefined && activation.trim().toLowerCase() !== 'auto') {
        warn('soundactivations', 'the SOUNDACTIVATIONS "' + activation + '" is not known; sounds play when their frame shows');
    }

    const cycles = Math.floor(countParam(params, 'cycles', 0, warn, 'a number of runs', 'the animation runs for ever'));

    /** @type {FrameRow[]} */
    const rows = frames.map((image, index) => {
        const pauseText = pieceFor(pauses, index);
        /** @type {FrameRow['pause']} */
        let pause = DEFAULT_PAUSE_MS;
        if (!isNone(pauseText)) {
            const value = leadingNumber(pauseText, NaN);
            if (value === -1) pause = 'click';
            else if (value === -2) pause = 'pointer';
            else if (value >= 0) pause = value;
            else warn('pauses', 'the pause "' + pauseText + '" is not a time in ms, -1 or -2; 100 ms is used');
        }
        const transition = parseTransition(pieceFor(transitions, index), (text) => {
            warn('transitions', 'the transition "' + text + '" is not known; the frame changes without one');
        });
        const url = pieceFor(urls, index);
        let link = null;
        if (!isNone(url)) {
            link = safeLink(url);
            if (link === null) warn('urls', 'the link "' + String(url).trim() + '" is not followed: only http, https, mailto and relative addresses are');
        }
        const target = pieceFor(targets, index);
        const sound = pieceFor(sounds, index);
        const colourText = pieceFor(colours, index);
        let colour = null;
        if (!isNone(colourText)) {
            colour = parseColor(colourText);
            if (!colour) warn('bgcolors', 'the BGCOLORS "' + colourText + '" is not a colour; the page shows through');
        }
        return {
            image,
            pause,
            transition,
            url: link === null ? null : String(url).trim(),
            target: isNone(target) ? '' : String(target).trim(),
            sound: isNone(sound) ? null : String(sound).trim(),
            background: colour,
        };
    });
    return { rows, transitionList: list, cycles };
}

/**
 * @param {AnimationPlayer} p
 * @returns {AnimationState}
 */
function startAnimation(p) {
    const rows = p.settings.rows;
    /** @type {AnimationState['images']} */
    const images = new Array(rows.length);
    p.setLabel(rows.length === 1 ? 'Animation of 1 image' : 'Animation of ' + rows.length + ' images');
    /** @type {AnimationState} */
    const state = {
        images,
        index: 0,
        cycle: 1,
        phase: rows.length ? 'loading' : 'done',
        since: 0,
        next: -1,
        transition: null,
        progress: 0,
        shutterColour: '#000000',
    };
    askAhead(p, state, 0);
    linkCursor(p, state);
    return state;
}

/**
 * Asks for the images of a frame and of the few after it.
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 * @param {number} index
 */
function askAhead(p, state, index) {
    const rows = p.settings.rows;
    for (let k = 0; k <= FRAMES_AHEAD && k < rows.length; k++) {
        const at = (index + k) % rows.length;
        if (state.images[at] !== undefined) continue;
        const name = rows[at].image;
        state.images[at] = name === null ? null : p.image(name);
    }
}

/**
 * A click follows the link of the frame shown, and moves on a frame that waits for it.
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 */
function clickAnimation(p, state) {
    const row = p.settings.rows[state.index];
    if (!row) return;
    if (state.phase === 'wait' && row.pause === 'click') moveOn(p, state, p.t);
    if (row.url !== null) p.follow(row.url, row.target);
}

/**
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 */
function pointerOver(p, state) {
    if (state.phase === 'wait' && p.settings.rows[state.index].pause === 'pointer') moveOn(p, state, p.t);
}

/**
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 */
function snapshotAnimation(p, state) {
    const row = p.settings.rows[state.index];
    return {
        frames: p.settings.rows.length,
        frame: state.index,
        image: row ? row.image : null,
        cycle: state.cycle,
        phase: state.phase,
        waiting: state.phase === 'wait' ? row.pause : null,
        transition: state.transition ? state.transition.name : null,
        direction: state.transition && state.transition.dir ? state.transition.dir.code : null,
        next: state.phase === 'transition' ? state.next : null,
        progress: state.progress,
        link: row && row.url !== null ? safeLink(row.url) : null,
        finished: state.phase === 'done',
        loading: state.images.filter((image) => image && image.status === 'loading').length,
    };
}

/**
 * The frame shown with a link is a link: for the pointer and for screen readers.
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 */
function linkCursor(p, state) {
    const row = p.settings.rows[state.index];
    const linked = !!(row && row.url !== null);
    p.setCursor(linked ? 'pointer' : '');
    p.setRole(linked ? 'link' : 'img');
}

/**
 * The frame now shown starts its pause: right away for a time, or a wait for a click or the
 * pointer. Its sound plays.
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 * @param {number} index
 * @param {number} t
 */
function showFrame(p, state, index, t) {
    state.index = index;
    state.transition = null;
    state.progress = 0;
    state.since = t;
    askAhead(p, state, index);
    const image = state.images[index];
    state.phase = image && image.status === 'loading' ? 'loading' : 'wait';
    linkCursor(p, state);
    if (state.phase === 'wait') frameLoaded(p, state);
}

/**
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 */
function frameLoaded(p, state) {
    const row = p.settings.rows[state.index];
    if (row.sound) p.sound(row.sound);
}

/**
 * The pause of the frame shown is over: on to the next frame, through the frame's transition,
 * or the animation ends on its last frame after its last run.
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 * @param {number} t
 */
function moveOn(p, state, t) {
    const rows = p.settings.rows;
    const last = state.index === rows.length - 1;
    if (last && p.settings.cycles > 0 && state.cycle >= p.settings.cycles) {
        state.phase = 'done';
        return;
    }
    // A single frame has nowhere to go: it stays (and its sound is not played over and over).
    if (rows.length < 2) {
        state.phase = 'done';
        return;
    }
    const next = last ? 0 : state.index + 1;
    if (last) state.cycle++;
    askAhead(p, state, next);
    const given = rows[state.index].transition;
    const chosen = given && 'random' in given ? randomItem(p.settings.transitionList) : given;
    const dir = chosen ? resolveDirection(chosen.name, chosen.code) : null;
    // A plain change, and an overwrite without a direction, show the next frame at once.
    if (!chosen || (chosen.name === 'overwrite' && dir === null)) {
        showFrame(p, state, next, t);
        return;
    }
    state.phase = 'transition';
    state.transition = { name: chosen.name, dir };
    state.next = next;
    state.since = t;
    state.progress = 0;
    const colour = rows[state.index].background;
    state.shutterColour = colour ? cssColor(colour) : '#000000';
}

/**
 * Moves the animation on to time t, through as many phases as have ended by then.
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 * @param {number} t
 */
function updateAnimation(p, state, t) {
    const rows = p.settings.rows;
    let changed = false;
    for (let guard = 0; guard < 4 * rows.length + 4; guard++) {
        if (state.phase === 'loading') {
            const image = state.images[state.index];
            if (image && image.status === 'loading') return changed;
            state.phase = 'wait';
            state.since = t;
            frameLoaded(p, state);
            changed = true;
            continue;
        }
        if (state.phase === 'wait') {
            const pause = rows[state.index].pause;
            if (typeof pause !== 'number' || t < state.since + pause) return changed;
            const ends = Math.max(state.since + pause, t - CATCH_UP_MS);
            const shown = state.index;
            moveOn(p, state, ends);
            // A frame shown now stays for this frame of the display at least.
            if (state.index !== shown) return true;
            changed = true;
            continue;
        }
        if (state.phase === 'transition') {
            const end = state.since + TRANSITION_MS;
            if (t < end) {
                state.progress = Math.max(0, (t - state.since) / TRANSITION_MS);
                return true;
            }
            showFrame(p, state, state.next, Math.max(end, t - CATCH_UP_MS));
            return true;
        }
        return changed;
    }
    return changed;
}

/**
 * One frame's picture (its background and its image, centred) in the box, moved by (ox, oy),
 * and squeezed into the rectangle `into` when one is given. The box behind it is cleared first,
 * so that a frame coming in covers the one before.
 * @param {CanvasRenderingContext2D} g
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 * @param {number} index
 * @param {number} ox
 * @param {number} oy
 * @param {{x: number, y: number, w: number, h: number}} [into]
 */
function paintFrame(g, p, state, index, ox, oy, into) {
    const W = p.width;
    const H = p.height;
    const row = p.settings.rows[index];
    g.save();
    if (into) {
        if (into.w < 0.5 || into.h < 0.5) {
            g.restore();
            return;
        }
        g.translate(into.x, into.y);
        g.scale(into.w / W, into.h / H);
    } else g.translate(ox, oy);
    g.beginPath();
    g.rect(0, 0, W, H);
    g.clip();
    g.clearRect(0, 0, W, H);
    if (row.background) {
        g.fillStyle = cssColor(row.background);
        g.fillRect(0, 0, W, H);
    }
    const image = state.images[index];
    if (row.image === null) {
        // a "null" frame: its background only
    } else if (image && image.status === 'ready' && image.image) {
        g.drawImage(image.image, Math.round((W - image.width) / 2), Math.round((H - image.height) / 2));
    } else {
        p.drawImage(g, image, 0, 0, W, H);
    }
    g.restore();
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {AnimationPlayer} p
 * @param {AnimationState} state
 */
function drawAnimation(g, p, state) {
    const W = p.width;
    const H = p.height;
    g.clearRect(0, 0, W, H);
    if (p.settings.rows.length === 0) {
        p.drawImage(g, null, 0, 0, W, H);
        return;
    }
    if (state.phase !== 'transition' || !state.transition) {
        paintFrame(g, p, state, state.index, 0, 0);
        return;
    }
    const from = state.index;
    const to = state.next;
    const u = state.progress;
    // Eased so that the move starts and ends gently.
    const e = u * u * (3 - 2 * u);
    const dir = state.transition.dir || { dx: 0, dy: 0, px: 0.5, py: 0.5 };
    switch (state.transition.name) {
    case 'slidein':
        paintFrame(g, p, state, from, 0, 0);
        paintFrame(g, p, state, to, dir.dx * W * (1 - e), dir.dy * H * (1 - e));
        break;
    case 'slideout':
        paintFrame(g, p, state, to, 0, 0);
        paintFrame(g, p, state, from, dir.dx * W * e, dir.dy * H * e);
        break;
    case 'scroll':
        paintFrame(g, p, state, from, -dir.dx * W * e, -dir.dy * H * e);
        paintFrame(g, p, state, to, dir.dx * W * (1 - e), dir.dy * H * (1 - e));
        break;
    case 'expand':
        paintFrame(g, p, state, from, 0, 0);
        paintFrame(g, p, state, to, 0, 0, { x: dir.px * W * (1 - e), y: dir.py * H * (1 - e), w: W * e, h: H * e });
        break;
    case 'shrink':
        paintFrame(g, p, state, to, 0, 0);
        paintFrame(g, p, state, from, 0, 0, { x: dir.px * W * e, y: dir.py * H * e, w: W * (1 - e), h: H * (1 - e) });
        break;
    case 'squish': {
        // The old frame is pressed towards the named edge while the new one fills the room it
        // leaves.
        const keepW = dir.dx ? W * (1 - e) : W;
        const keepH = dir.dy ? H * (1 - e) : H;
        const oldX = dir.dx > 0 ? W - keepW : 0;
        const oldY = dir.dy > 0 ? H - keepH : 0;
        const newW = dir.dx ? W - keepW : W;
        const newH = dir.dy ? H - keepH : H;
        const newX = dir.dx > 0 ? 0 : dir.dx < 0 ? keepW : 0;
        const newY = dir.dy > 0 ? 0 : dir.dy < 0 ? keepH : 0;
        paintFrame(g, p, state, from, 0, 0, { x: oldX, y: oldY, w: keepW, h: keepH });
        paintFrame(g, p, state, to, 0, 0, { x: newX, y: newY, w: newW, h: newH });
        break;
    }
    case 'overwrite': {
        // With a direction: the new frame is written over the old one from that side.
        paintFrame(g, p, state, from, 0, 0);
        g.save();
        g.beginPath();
        const wipeW = dir.dx ? W * e : W;
        const wipeH = dir.dy ? H * e : H;
        g.rect(dir.dx > 0 ? W - wipeW : 0, dir.dy > 0 ? H - wipeH : 0, wipeW, wipeH);
        g.clip();
        paintFrame(g, p, state, to, 0, 0);
        g.restore();
        break;
    }
    case 'shutter': {
        // The border closes over the old frame, then opens on the new one.
        const closing = u < 0.5;
        const v = closing ? u * 2 : 2 - u * 2;
        paintFrame(g, p, state, closing ? from : to, 0, 0);
        const bw = (W / 2) * v;
        const bh = (H / 2) * v;
        g.fillStyle = state.shutterColour;
        g.fillRect(0, 0, W, Math.ceil(bh));
        g.fillRect(0, Math.floor(H - bh), W, Math.ceil(bh));
        g.fillRect(0, 0, Math.ceil(bw), H);
        g.fillRect(Math.floor(W - bw), 0, Math.ceil(bw), H);
        break;
    }
    default:
        paintFrame(g, p, state, to, 0, 0);
    }
}

/** @type {import('../registry.js').Renderer<AnimationSettings, AnimationState>} */
export const animation = {
    kind: 'animation',
    classes: ['reelmotion'],
    params: ['copyright', 'documentation', 'soundactivations', 'frames', 'pauses', 'sounds', 'transitionlist', 'transitions', 'urls', 'targets', 'cycles', 'bgcolors'],
    parse: parseAnimation,
    start: startAnimation,
    update: updateAnimation,
    draw: drawAnimation,
    on: { click: clickAnimation, enter: pointerOver, move: pointerOver },
    snapshot: snapshotAnimation,
};
