// An applet's parameters and the rules the renderers read them by.
import { isPlaceholderLink, safeLink } from './media.js';
import { leadingNumber, parseColor } from './values.js';

/**
 * An applet's parameters by name, in any letter case.
 * @typedef {object} Params
 * @property {(name: string) => string | undefined} get a parameter's text, or undefined
 * @property {(name: string) => boolean} has
 * @property {() => string[]} names the names, lower case, in the applet's order
 */

/**
 * Reports a value a renderer cannot honour: the parameter's name and why.
 * @callback Warn
 * @param {string} name
 * @param {string} why
 * @returns {void}
 */

/**
 * A parameter list from a plain object or a Map, names in any letter case.
 * @param {Map<string, unknown> | Record<string, unknown> | null | undefined} source
 * @param {string[]} [order] the names in the applet's order
 * @returns {Params}
 */
export function paramList(source, order) {
    /** @type {Map<string, string>} */
    const values = new Map();
    if (source instanceof Map) {
        for (const [name, value] of source) values.set(String(name).toLowerCase(), String(value));
    } else if (source) {
        for (const name of Object.keys(source)) values.set(name.toLowerCase(), String(source[name]));
    }
    return {
        get(name) {
            return values.get(String(name).toLowerCase());
        },
        has(name) {
            return values.has(String(name).toLowerCase());
        },
        names() {
            return order ? order.slice() : Array.from(values.keys());
        },
    };
}

/**
 * A parameter that counts something (milliseconds, runs, pixels): a number of at least 0, or
 * `fallback` with one warning saying what it should be (`what`) and what is done instead.
 * @param {Params} params
 * @param {string} name
 * @param {number} fallback
 * @param {Warn} warn
 * @param {string} what
 * @param {string} instead
 * @returns {number}
 */
export function countParam(params, name, fallback, warn, what, instead) {
    const text = params.get(name);
    if (text === undefined || text.trim() === '') return fallback;
    const value = leadingNumber(text, NaN);
    if (value >= 0) return value;
    warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not ' + what + '; ' + instead);
    return fallback;
}

/**
 * A font size parameter: a number above 0 (at most 400), or `fallback` with one warning.
 * @param {Params} params
 * @param {string} name
 * @param {number} fallback
 * @param {Warn} warn
 * @returns {number}
 */
export function fontSizeParam(params, name, fallback, warn) {
    const text = params.get(name);
    if (text === undefined || text === '') return fallback;
    const size = leadingNumber(text, NaN);
    if (!(size > 0)) {
        warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not a font size; ' + fallback + ' is used');
        return fallback;
    }
    return Math.min(size, 400);
}

/**
 * A colour parameter: the colour, or `fallback` (which may be null) with one warning when the
 * text is not a colour.
 * @template {import('./values.js').Rgb | null} F
 * @param {Params} params
 * @param {string} name
 * @param {F} fallback
 * @param {Warn} warn
 * @param {string} instead
 * @returns {import('./values.js').Rgb | F}
 */
export function colorParam(params, name, fallback, warn, instead) {
    const text = params.get(name);
    if (text === undefined || text === '') return fallback;
    const rgb = parseColor(text);
    if (!rgb) {
        warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not a colour; ' + instead);
        return fallback;
    }
    return rgb;
}

/**
 * A number parameter within a range, or `fallback` with one warning.
 * @param {Params} params
 * @param {Warn} warn
 * @param {string} name
 * @param {number} fallback
 * @param {number} low
 * @param {number} high
 * @param {string} what
 * @returns {number}
 */
export function numberParam(params, warn, name, fallback, low, high, what) {
    const text = params.get(name);
    if (text === undefined || text.trim() === '') return fallback;
    const value = leadingNumber(text, NaN);
    if (!(value >= low && value <= high)) {
        warn(name, 'the ' + name + ' "' + text + '" is not ' + what + ' from ' + low + ' to ' + high + '; ' + fallback + ' is used');
        return fallback;
    }
    return value;
}

/**
 * A link parameter: its text when it may be followed, else null (with one warning when the
 * text is there but not followed).
 * @param {Params} params
 * @param {Warn} warn
 * @param {string} name
 * @returns {string | null}
 */
export function linkParam(params, warn, name) {
    const text = params.get(name);
    if (text === undefined || text.trim() === '' || isPlaceholderLink(text)) return null;
    if (safeLink(text) === null) {
        warn(name, 'the link "' + text.trim() + '" is not followed: only http, https, mailto and relative addresses are');
        return null;
    }
    return text.trim();
}

/**
 * The pieces of a list parameter written with "|" between them ("a.gif|b.gif"); an absent or
 * empty parameter has none.
 * @param {string | null | undefined} text
 * @returns {string[]}
 */
export function splitList(text) {
    if (text === undefined || text === null || text === '') return [];
    return String(text).split('|');
}

/**
 * A list's piece for one frame: a list of one piece speaks for every frame (as the wizards
 * write their single pause, link and transition); otherwise the frame's own piece, or undefined
 * when the list is shorter.
 * @param {string[]} list
 * @param {number} index
 * @returns {string | undefined}
 */
export function pieceFor(list, index) {
    if (list.length === 1) return list[0];
    return list[index];
}

/**
 * An empty piece and the placeholder "null" both mean "none".
 * @param {string | null | undefined} piece
 * @returns {boolean}
 */
export function isNone(piece) {
    if (piece === undefined || piece === null) return true;
    const text = String(piece).trim();
    return text === '' || text.toLowerCase() === 'null';
}
