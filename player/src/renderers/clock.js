// Clock: the time (and the date when the pattern asks for it) as TIME.DISPLAY lays it out, in
// the reader's timezone or in the fixed TIMEZONE, 24 hours unless 24HOUR is "no". It changes
// once a second, which is not motion: it keeps going under reduced motion. The text is black or
// white, whichever stands out more against the background.
import { fillBackground } from '../drawing.js';
import { colorParam, fontSizeParam } from '../params.js';
import { canvasFont, cssColor, inkFor, leadingNumber } from '../values.js';

/**
 * @typedef {object} ClockSettings
 * @property {string} pattern the text with %hour; %minute; ... tokens
 * @property {boolean} hour24
 * @property {number | null} offset the fixed timezone in hours from GMT, or null for the reader's
 * @property {string} font
 * @property {number} size
 * @property {import('../values.js').Rgb | null} background
 */

/**
 * @typedef {object} ClockState
 * @property {number | null} second the second last shown
 * @property {string} text
 */

/** @typedef {import('../element.js').Player<ClockSettings, ClockState>} ClockPlayer */

/**
 * The clock's text for a moment: the pattern's tokens replaced by the time of day.
 * `offsetHours` is the author's fixed timezone (hours from GMT), or null for the reader's.
 * @param {string} pattern
 * @param {boolean} hour24
 * @param {number | null} offsetHours
 * @param {number} now milliseconds since 1970
 * @returns {string}
 */
export function clockText(pattern, hour24, offsetHours, now) {
    const date = new Date(offsetHours === null ? now : now + offsetHours * 3600000);
    const utc = offsetHours !== null;
    const hours = utc ? date.getUTCHours() : date.getHours();
    /** @param {number} n */
    const two = (n) => (n < 10 ? '0' : '') + n;
    /** @type {Record<string, string>} */
    const values = {
        hour: hour24 ? two(hours) : String(hours % 12 === 0 ? 12 : hours % 12),
        minute: two(utc ? date.getUTCMinutes() : date.getMinutes()),
        second: two(utc ? date.getUTCSeconds() : date.getSeconds()),
        ampm: hours < 12 ? 'am' : 'pm',
        month: String((utc ? date.getUTCMonth() : date.getMonth()) + 1),
        date: String(utc ? date.getUTCDate() : date.getDate()),
        year: String(utc ? date.getUTCFullYear() : date.getFullYear()),
    };
    return pattern.replace(/%(hour|minute|second|ampm|month|date|year);/gi, (token, name) => values[name.toLowerCase()]);
}

/**
 * Works out the clock's text once a second; true when it changed.
 * @param {ClockPlayer} p
 * @param {ClockState} state
 */
function clockTick(p, state) {
    const now = p.clock();
    const second = Math.floor(now / 1000);
    if (second === state.second) return false;
    state.second = second;
    const s = p.settings;
    const text = clockText(s.pattern, s.hour24, s.offset, now);
    if (text === state.text) return false;
    state.text = text;
    p.setLabel(text.trim());
    return true;
}

/** @type {import('../registry.js').Renderer<ClockSettings, ClockState>['parse']} */
export function parseClock(params, box, warn) {
    let offset = null;
    const zone = params.get('timezone');
    if (zone !== undefined) {
        offset = leadingNumber(zone, NaN);
        if (!(Math.abs(offset) <= 14)) {
            warn('timezone', 'the TIMEZONE "' + zone + '" is not a number of hours from GMT (-14 to 14); the reader\'s own time is shown');
            offset = null;
        }
    }
    let hour24 = true;
    const hours = params.get('24hour');
    if (hours !== undefined) {
        const word = hours.trim().toLowerCase();
        if (word === 'no' || word === 'false' || word === '0') hour24 = false;
        else if (word !== 'yes' && word !== 'true' && word !== '1' && word !== '')
            warn('24hour', 'the 24HOUR "' + hours + '" is neither yes nor no; a 24 hour clock is shown');
    }
    const pattern = params.get('time.display');
    return {
        pattern: pattern === undefined ? '%hour;:%minute;' : pattern.replace(/[\r\n]+/g, ' '),
        hour24,
        offset,
        font: params.get('fontname') || '',
        size: fontSizeParam(params, 'fontsize', 12, warn),
        background: colorParam(params, 'bgcolor', null, warn, 'the page shows through'),
    };
}

/**
 * @param {ClockPlayer} p
 * @returns {ClockState}
 */
function startClock(p) {
    p.setRole('timer');
    /** @type {ClockState} */
    const state = { second: null, text: '' };
    clockTick(p, state);
    return state;
}

/**
 * @param {ClockPlayer} p
 * @param {ClockState} state
 */
function updateClock(p, state) {
    return clockTick(p, state);
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {ClockPlayer} p
 * @param {ClockState} state
 */
function drawClock(g, p, state) {
    const s = p.settings;
    fillBackground(g, p, s.background);
    g.font = canvasFont('', s.size, s.font);
    // The clock has no colour of its own for its text: black or white, whichever reads better.
    g.fillStyle = cssColor(inkFor(s.background));
    g.textBaseline = 'middle';
    g.textAlign = 'left';
    // Centred in the box; the blanks the pattern ends on do not push it aside.
    const shown = state.text.replace(/\s+$/, '');
    const width = g.measureText(shown).width;
    g.fillText(shown, Math.max(2, (p.width - width) / 2), p.height / 2);
}

/**
 * @param {ClockPlayer} p
 * @param {ClockState} state
 */
function snapshotClock(p, state) {
    return { text: state.text, hour24: p.settings.hour24, offset: p.settings.offset, ink: cssColor(inkFor(p.settings.background)) };
}

/** @type {import('../registry.js').Renderer<ClockSettings, ClockState>} */
export const clock = {
    kind: 'clock',
    classes: ['timepiece'],
    params: ['copyright', 'documentation', 'timezone', '24hour', 'time.display', 'fontname', 'fontsize', 'bgcolor'],
    steady: true,
    parse: parseClock,
    start: startClock,
    update: updateClock,
    draw: drawClock,
    snapshot: snapshotClock,
};
