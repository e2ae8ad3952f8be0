// Typewriter text: the text appears letter by letter, one letter every SPEED milliseconds, over
// the background colour and image; once typed it stays a while, then the typing starts again,
// CYCLE times (0: without end). A click follows URL.
import { drawTiled, fillBackground, measuringContext, TextWrap } from '../drawing.js';
import { isPlaceholderLink, safeLink } from '../media.js';
import { colorParam, countParam, fontSizeParam } from '../params.js';
import { canvasFont, cssColor } from '../values.js';

/**
 * @typedef {object} TypewriterSettings
 * @property {string} text
 * @property {string} font
 * @property {number} size
 * @property {boolean} bold
 * @property {boolean} italic
 * @property {number} delay milliseconds between two letters
 * @property {number} cycles how many times the text is typed (0: without end)
 * @property {string} url
 * @property {string | null} link the address a click follows
 * @property {import('../values.js').Rgb | null} background
 * @property {import('../values.js').Rgb} color
 * @property {string} image
 */

/**
 * @typedef {object} TypewriterState
 * @property {string[]} chars
 * @property {string} font
 * @property {TextWrap} wrap the text's lines, wrapped a part a frame
 * @property {Map<number, string>} shown the text of lines drawn lately, by line
 * @property {number} lineHeight
 * @property {import('../media.js').ImageRecord | null} image
 * @property {CanvasPattern | null} pattern
 * @property {number} typed letters shown
 * @property {number} cycle the round, from 1
 * @property {boolean} done
 * @property {boolean} caret
 * @property {number} [followed]
 */

/** @typedef {import('../element.js').Player<TypewriterSettings, TypewriterState>} TypewriterPlayer */

// How many characters one frame wraps: a long text is wrapped over several frames.
const WRAP_STEP = 40000;

/** @type {import('../registry.js').Renderer<TypewriterSettings, TypewriterState>['parse']} */
export function parseTypewriter(params, box, warn) {
    const style = { bold: false, italic: false };
    for (const word of String(params.get('fontstyle') || '').split(/[\s,]+/)) {
        const key = word.toLowerCase();
        if (key === 'bold' || key === 'italic') style[key] = true;
        else if (key === 'plain' || key === '') continue;
        else warn('fontstyle', 'the FONTSTYLE "' + params.get('fontstyle') + '" names no style but bold and italic; the rest is ignored');
    }
    const speed = countParam(params, 'speed', 100, warn, 'a number of milliseconds', '100 is used');
    // Without CYCLE the text is typed once; CYCLE 0 types it without end.
    const cycles = Math.floor(countParam(params, 'cycle', 1, warn, 'a number of times', 'the text is typed once'));
    // The placeholder address Quillon writes when there is no link is no link.
    const url = isPlaceholderLink(params.get('url')) ? '' : params.get('url') || '';
    if (url !== '' && safeLink(url) === null) warn('url', 'the URL "' + url + '" is not followed: only http, https, mailto and relative addresses are');
    return {
        text: String(params.get('text') || '').replace(/\r\n|\r/g, '\n'),
        font: params.get('fontname') || '',
        size: fontSizeParam(params, 'fontsize', 12, warn),
        bold: style.bold,
        italic: style.italic,
        // SPEED 0 types a letter every millisecond: the whole text within a few frames.
        delay: Math.min(Math.max(speed, 1), 60000),
        cycles,
        url,
        link: url === '' ? null : safeLink(url),
        background: colorParam(params, 'bgcolor', null, warn, 'the page shows through'),
        color: colorParam(params, 'textcolor', { r: 0, g: 0, b: 0 }, warn, 'black is used'),
        image: params.get('background') || '',
    };
}

/**
 * @param {TypewriterPlayer} p
 * @returns {TypewriterState}
 */
function startTypewriter(p) {
    const s = p.settings;
    const g = measuringContext();
    const style = (s.italic ? 'italic ' : '') + (s.bold ? 'bold' : '');
    const font = canvasFont(style.trim(), s.size, s.font);
    g.font = font;
    const chars = Array.from(s.text);
    p.setLabel(s.text);
    if (s.link) {
        p.setRole('link');
        p.setCursor('pointer');
    }
    return {
        chars,
        font,
        wrap: wrapStep(new TextWrap(g, chars, Math.max(1, p.width - 10)), font),
        shown: new Map(),
        lineHeight: Math.ceil(s.size * 1.25),
        image: s.image ? p.image(s.image) : null,
        pattern: null,
        typed: 0,
        cycle: 1,
        done: false,
        caret: true,
    };
}

/**
 * Wraps the next part of the text.
 * @param {TextWrap} wrap
 * @param {string} font
 */
function wrapStep(wrap, font) {
    if (!wrap.done) {
        measuringContext().font = font;
        wrap.run(Infinity, WRAP_STEP);
    }
    return wrap;
}

/**
 * How far the typing is at time t.
 * @param {TypewriterPlayer} p
 * @param {TypewriterState} state
 * @param {number} t
 */
function updateTypewriter(p, state, t) {
    const s = p.settings;
    const count = state.chars.length;
    // The full text stays at least two seconds before the typing starts over.
    const hold = Math.max(2000, 2 * s.delay);
    const period = count * s.delay + hold;
    let round = Math.floor(t / period);
    let typed;
    let done = false;
    if (s.cycles > 0 && round >= s.cycles) {
        typed = count;
        round = s.cycles - 1;
        done = true;
    } else {
        typed = Math.min(count, Math.floor((t - round * period) / s.delay));
    }
    const caret = !done && typed < count;
    const changed = typed !== state.typed || caret !== state.caret || done !== state.done;
    state.typed = typed;
    state.cycle = round + 1;
    state.done = done;
    state.caret = caret;
    if (typed === count) p.announce(s.text);
    return changed;
}

/**
 * The still frame: the whole text, no caret.
 * @param {TypewriterPlayer} p
 * @param {TypewriterState} state
 */
function stillTypewriter(p, state) {
    state.typed = state.chars.length;
    state.caret = false;
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {TypewriterPlayer} p
 * @param {TypewriterState} state
 */
function drawTypewriter(g, p, state) {
    const s = p.settings;
    fillBackground(g, p, s.background);
    if (state.image) drawTiled(g, p, state.image, state);
    g.font = state.font;
    g.fillStyle = cssColor(s.color);
    g.textBaseline = 'middle';
    g.textAlign = 'left';
    const lh = state.lineHeight;
    if (!state.wrap.done) {
        wrapStep(state.wrap, state.font);
        p.invalidate();
    }
    const lines = state.wrap.lines;
    // The line the typing has reached (the caret's): the last that starts at or before it.
    let low = 0;
    let high = lines.length;
    while (low < high) {
        const mid = (low + high) >> 1;
        if (lines[mid].start <= state.typed) low = mid + 1;
        else high = mid;
    }
    const current = Math.max(0, low - 1);
    const total = lines.length * lh;
    // The lines stand in the middle when they fit; otherwise the paper moves up so that the line
    // being typed is always in view.
    const top = total <= p.height && state.wrap.done ? (p.height - total) / 2 : Math.min(0, p.height - (current + 1) * lh);
    // Only the lines in view are drawn; their texts are kept while they are.
    const first = Math.max(0, Math.floor((p.view.y - top) / lh));
    const last = Math.min(current, Math.floor((p.view.y + p.view.h - top) / lh));
    /** @type {Map<number, string>} */
    const shownNow = new Map();
    for (let i = first; i <= last; i++) {
        const line = lines[i];
        const y = top + i * lh + lh / 2;
        const end = Math.min(line.end, state.typed);
        let shown = i < current ? state.shown.get(i) : undefined;
        if (shown === undefined) shown = state.chars.slice(line.start, end).join('');
        if (end === line.end) shownNow.set(i, shown);
        g.fillText(shown, 5, y);
        if (i === current && state.caret) {
            const x = 5 + g.measureText(shown).width + 1;
            g.fillRect(x, y - s.size / 2, Math.max(1, Math.round(s.size / 10)), s.size);
        }
    }
    state.shown = shownNow;
}

/**
 * @param {TypewriterPlayer} p
 * @param {TypewriterState} state
 */
function clickTypewriter(p, state) {
    if (p.settings.link && p.follow(p.settings.url, '')) state.followed = (state.followed || 0) + 1;
}

/**
 * @param {TypewriterPlayer} p
 * @param {TypewriterState} state
 */
function snapshotTypewriter(p, state) {
    return {
        text: p.settings.text,
        typed: state.typed,
        shown: state.chars.slice(0, state.typed).join(''),
        cycle: state.cycle,
        done: state.done,
        lines: state.wrap.lines.length,
        followed: state.followed || 0,
    };
}

/** @type {import('../registry.js').Renderer<TypewriterSettings, TypewriterState>} */
export const typewriter = {
    kind: 'typewriter',
    classes: ['keystrike'],
    params: ['copyright', 'documentation', 'text', 'fontname', 'fontsize', 'fontstyle', 'url', 'speed', 'cycle', 'bgcolor', 'textcolor', 'background'],
    parse: parseTypewriter,
    start: startTypewriter,
    update: updateTypewriter,
    still: stillTypewriter,
    draw: drawTypewriter,
    on: { click: clickTypewriter },
    snapshot: snapshotTypewriter,
};
