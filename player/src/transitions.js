// The animation's transitions as the animation editor encodes them: a name, and a direction
// code in brackets.
import { isNone } from './params.js';

export const TRANSITION_NAMES = ['expand', 'overwrite', 'scroll', 'shrink', 'shutter', 'slidein', 'slideout', 'squish'];
export const DEFAULT_TRANSITION_LIST = 'shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)';

/** @type {Record<string, [number, number]>} direction code -> the edge or corner it names, as a step from the centre */
const DIRECTIONS = {
    1: [-1, -1],
    2: [0, -1],
    3: [1, -1],
    4: [1, 0],
    5: [1, 1],
    6: [0, 1],
    7: [-1, 1],
    8: [-1, 0],
};

/**
 * A transition: its name and direction code ("1" to "8", "r" or "").
 * @typedef {{name: string, code: string}} Transition
 */

/**
 * Where a transition runs: {dx, dy} a step from the centre (each -1, 0 or 1), {px, py} that
 * point in the box (0 to 1), and the code it came from.
 * @typedef {{dx: number, dy: number, px: number, py: number, code: string}} Direction
 */

/**
 * @template I
 * @param {I[]} items
 * @returns {I} one of them, at random
 */
export function randomItem(items) {
    return items[Math.floor(Math.random() * items.length) % items.length];
}

/**
 * One encoded transition ("slidein(3)", "shutter", "Random", "null") as {name, code}, {random:
 * true} for a random pick, or null for the plain change. `bad` is called with the piece when it
 * names no transition.
 * @param {string | null | undefined} piece
 * @param {(text: string) => void} bad
 * @returns {Transition | {random: true} | null}
 */
export function parseTransition(piece, bad) {
    if (isNone(piece)) return null;
    const text = String(piece).trim();
    const match = /^([A-Za-z]+)\s*(?:\(\s*([1-8rR])\s*\))?$/.exec(text);
    if (!match) {
        bad(text);
        return null;
    }
    const name = match[1].toLowerCase();
    const code = (match[2] || '').toLowerCase();
    if (name === 'random') return { random: true };
    if (TRANSITION_NAMES.indexOf(name) < 0) {
        bad(text);
        return null;
    }
    return { name, code };
}

/**
 * The edge, corner or point a transition runs to or from; null for the two that need none. A
 * random location is drawn anew every time the transition runs.
 * @param {string} name
 * @param {string} code
 * @returns {Direction | null}
 */
export function resolveDirection(name, code) {
    if (code === '' || code === 'r') {
        // overwrite and shutter need no direction; every other name without one takes a random
        // side, as "(r)" asks.
        if (code === '' && (name === 'overwrite' || name === 'shutter')) return null;
        if (name === 'scroll') code = randomItem(['2', '4', '6', '8']);
        else if (name === 'squish') code = randomItem(['2', '6']);
        else if (name === 'expand' || name === 'shrink') {
            if (code === 'r') return { dx: 0, dy: 0, px: Math.random(), py: Math.random(), code: 'r' };
            code = randomItem(['1', '2', '3', '4', '5', '6', '7', '8']);
        } else code = randomItem(['1', '2', '3', '4', '5', '6', '7', '8']);
    }
    const step = DIRECTIONS[code];
    return { dx: step[0], dy: step[1], px: (1 + step[0]) / 2, py: (1 + step[1]) / 2, code };
}
