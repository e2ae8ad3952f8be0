// Swirly text: the text's letters in colours that move round the colour wheel, each letter a
// little further round than the one before, so that the colours swirl through the text.
import { measuringContext } from '../drawing.js';
import { canvasFont, cssColor, leadingNumber, parseColor } from '../values.js';

// How many characters the layout looks at in one frame, and how many letters one frame draws:
// a longer text is laid out over several frames, and a box with more letters in view is drawn
// a band at a time, each band in the colours of its frame.
const LAYOUT_STEP = 20000;
const LETTERS_PER_FRAME = 2500;

/**
 * @typedef {object} SwirlySettings
 * @property {string[]} lines
 * @property {string} font
 * @property {number} size
 * @property {import('../values.js').Rgb | null} background
 * @property {number} x
 * @property {number} y
 */

/**
 * @typedef {object} SwirlyState
 * @property {number} phase the wheel's turn, 0 to 360 degrees
 * @property {number} letters
 * @property {{letter: string, x: number, y: number, index: number}[]} places where each letter in the box stands, row by row
 * @property {string} font
 * @property {{row: number, at: number, x: number, index: number} | null} layout how far the layout is, null once done
 * @property {number} band the band of the view drawn next, when the view holds too many letters for one frame
 */

/** @typedef {import('../element.js').Player<SwirlySettings, SwirlyState>} SwirlyPlayer */

/** @type {import('../registry.js').Renderer<SwirlySettings, SwirlyState>['parse']} */
export function parseSwirly(params, box, warn) {
    let background = null;
    const colour = params.get('bgcolor');
    if (colour !== undefined && colour !== '') {
        background = parseColor(colour);
        if (!background) warn('bgcolor', 'the BGCOLOR "' + colour + '" is not a colour; the page shows through');
    }
    let size = leadingNumber(params.get('size'), params.get('size') ? NaN : 12);
    if (!(size > 0)) {
        warn('size', 'the SIZE "' + params.get('size') + '" is not a font size; 12 is used');
        size = 12;
    }
    return {
        lines: String(params.get('text') || '').split(/\r\n|\r|\n/),
        font: params.get('font') || '',
        size,
        background,
        x: leadingNumber(params.get('xloc'), 5),
        y: leadingNumber(params.get('yloc'), box.height / 2),
    };
}

/**
 * @param {SwirlyPlayer} p
 * @returns {SwirlyState}
 */
function startSwirly(p) {
    const s = p.settings;
    const text = s.lines.join('\n');
    p.setLabel(text);
    /** @type {SwirlyState} */
    const state = {
        phase: 0,
        letters: text.replace(/\s/g, '').length,
        places: [],
        font: canvasFont('bold', s.size, s.font),
        layout: { row: 0, at: 0, x: s.x, index: 0 },
        band: 0,
    };
    layOut(p, state);
    return state;
}

/**
 * Places the next letters of the text, up to LAYOUT_STEP characters: only the letters that fall
 * in the box are kept (a letter is counted all the same, for its colour).
 * @param {SwirlyPlayer} p
 * @param {SwirlyState} state
 */
function layOut(p, state) {
    const at = state.layout;
    if (!at) return;
    const s = p.settings;
    const g = measuringContext();
    g.font = state.font;
    /** @type {Map<string, number>} */
    const widths = new Map();
    const rowHeight = s.size * 1.2;
    let budget = LAYOUT_STEP;
    while (at.row < s.lines.length && budget > 0) {
        const line = s.lines[at.row];
        const y = s.y + at.row * rowHeight;
        const below = y - s.size > p.height;
        const above = y + s.size < 0;
        if (below) {
            at.row = s.lines.length;
            break;
        }
        while (at.at < line.length && budget > 0) {
            budget--;
            const letter = line[at.at++];
            const blank = letter.trim() === '';
            if (above || at.x > p.width) {
                // Out of the box: only counted.
                if (!blank) at.index++;
                continue;
            }
            if (!blank) state.places.push({ letter, x: at.x, y, index: at.index++ });
            let width = widths.get(letter);
            if (width === undefined) {
                width = g.measureText(letter).width;
                widths.set(letter, width);
            }
            at.x += width;
        }
        if (at.at >= line.length) {
            at.row++;
            at.at = 0;
            at.x = s.x;
        }
    }
    if (at.row >= s.lines.length) state.layout = null;
}

/**
 * One full turn of the colour wheel every three seconds.
 * @param {SwirlyPlayer} p
 * @param {SwirlyState} state
 * @param {number} t
 */
function updateSwirly(p, state, t) {
    state.phase = ((t / 3000) * 360) % 360;
    return true;
}

/**
 * The first of the places (sorted by y) at or below y.
 * @param {{y: number}[]} places
 * @param {number} y
 */
function firstAtOrBelow(places, y) {
    let low = 0;
    let high = places.length;
    while (low < high) {
        const mid = (low + high) >> 1;
        if (places[mid].y < y) low = mid + 1;
        else high = mid;
    }
    return low;
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {SwirlyPlayer} p
 * @param {SwirlyState} state
 */
function drawSwirly(g, p, state) {
    const s = p.settings;
    if (state.layout) {
        layOut(p, state);
        p.invalidate();
    }
    const view = p.view;
    const places = state.places;
    // The letters that reach into the view, as far as they are placed.
    const from = firstAtOrBelow(places, view.y - s.size);
    const to = firstAtOrBelow(places, view.y + view.h + s.size * 2);
    // Too many for one frame: one band of the view a frame, in turn.
    const bands = Math.max(1, Math.ceil((to - from) / LETTERS_PER_FRAME));
    let top = view.y;
    let bottom = view.y + view.h;
    if (bands > 1) {
        const band = state.band % bands;
        state.band = band + 1;
        top = view.y + (view.h * band) / bands;
        bottom = view.y + (view.h * (band + 1)) / bands;
        g.beginPath();
        g.rect(view.x, top, view.w, bottom - top);
        g.clip();
        // A still picture is drawn round once.
        if (state.band < bands) p.invalidate();
    }
    g.clearRect(view.x, top, view.w, bottom - top);
    if (s.background) {
        g.fillStyle = cssColor(s.background);
        g.fillRect(view.x, top, view.w, bottom - top);
    }
    g.font = state.font;
    g.textBaseline = 'alphabetic';
    const left = view.x - s.size * 2;
    const right = view.x + view.w;
    const end = firstAtOrBelow(places, bottom + s.size * 2);
    for (let i = firstAtOrBelow(places, top - s.size); i < end; i++) {
        const place = places[i];
        if (place.x < left || place.x > right) continue;
        g.fillStyle = 'hsl(' + Math.round((state.phase + place.index * 24) % 360) + ',100%,45%)';
        g.fillText(place.letter, place.x, place.y);
    }
}

/**
 * @param {SwirlyPlayer} p
 * @param {SwirlyState} state
 */
function snapshotSwirly(p, state) {
    return { text: p.settings.lines.join('\n'), hue: Math.round(state.phase) };
}

/** @type {import('../registry.js').Renderer<SwirlySettings, SwirlyState>} */
export const swirly = {
    kind: 'swirly',
    classes: ['huewhirl'],
    params: ['text', 'font', 'size', 'bgcolor', 'xloc', 'yloc'],
    parse: parseSwirly,
    start: startSwirly,
    update: updateSwirly,
    draw: drawSwirly,
    snapshot: snapshotSwirly,
};
