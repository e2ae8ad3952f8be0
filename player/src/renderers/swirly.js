// Swirly text: the text's letters in colours that move round the colour wheel, each letter a
// little further round than the one before, so that the colours swirl through the text.
import { canvasFont, cssColor, leadingNumber, parseColor } from '../values.js';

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
 * @property {{letter: string, x: number, y: number, index: number}[]} [places] where each letter stands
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
    const text = p.settings.lines.join('\n');
    p.setLabel(text);
    return { phase: 0, letters: text.replace(/\s/g, '').length };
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
 * @param {CanvasRenderingContext2D} g
 * @param {SwirlyPlayer} p
 * @param {SwirlyState} state
 */
function drawSwirly(g, p, state) {
    const s = p.settings;
    g.clearRect(0, 0, p.width, p.height);
    if (s.background) {
        g.fillStyle = cssColor(s.background);
        g.fillRect(0, 0, p.width, p.height);
    }
    g.font = canvasFont('bold', s.size, s.font);
    g.textBaseline = 'alphabetic';
    // Where each letter stands does not change: measured once, on the first frame.
    if (!state.places) {
        const places = [];
        let index = 0;
        for (let row = 0; row < s.lines.length; row++) {
            const line = s.lines[row];
            let x = s.x;
            const y = s.y + row * s.size * 1.2;
            for (let i = 0; i < line.length; i++) {
                const letter = line[i];
                if (letter.trim() !== '') places.push({ letter, x, y, index: index++ });
                x += g.measureText(letter).width;
            }
        }
        state.places = places;
    }
    for (const place of state.places) {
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
