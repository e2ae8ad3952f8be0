// Drawing pieces the renderers share: the background, text wrapping, tiled and cached pictures.
import { cssColor } from './values.js';

/** @type {CanvasRenderingContext2D | null} */
let measurer = null;

/**
 * A 2D context for measuring text outside any player's canvas.
 * @returns {CanvasRenderingContext2D}
 */
export function measuringContext() {
    if (!measurer) {
        const g = document.createElement('canvas').getContext('2d');
        if (!g) throw new Error('the browser gives no 2D canvas');
        measurer = g;
    }
    return measurer;
}

/**
 * Fills the box with a colour, or clears it when there is none (the page shows through).
 * @param {CanvasRenderingContext2D} g
 * @param {{width: number, height: number}} p
 * @param {import('./values.js').Rgb | null} rgb
 */
export function fillBackground(g, p, rgb) {
    g.clearRect(0, 0, p.width, p.height);
    if (rgb) {
        g.fillStyle = cssColor(rgb);
        g.fillRect(0, 0, p.width, p.height);
    }
}

/**
 * One line of a wrapped text: indexes into its characters, end not included.
 * @typedef {{start: number, end: number}} Line
 */

/** @type {Map<string, Map<string, number>>} font -> character -> its width */
const characterWidths = new Map();

/**
 * The widths of single characters in the measurer's font, each measured once.
 * @param {{measureText(text: string): {width: number}, font?: string}} g
 * @returns {(char: string) => number}
 */
function characterWidth(g) {
    const key = typeof g.font === 'string' ? g.font : '';
    let widths = characterWidths.get(key);
    if (!widths) {
        widths = new Map();
        characterWidths.set(key, widths);
    }
    const known = widths;
    return (char) => {
        let width = known.get(char);
        if (width === undefined) {
            // The measurer is shared: it may have been set to another font meanwhile.
            if (key !== '' && g.font !== key) g.font = key;
            width = g.measureText(char).width;
            known.set(char, width);
        }
        return width;
    };
}

/**
 * Breaks a text (an array of characters) into lines no wider than `maxWidth`, a part at a time:
 * at its own line breaks, after the last blank that fits, or inside a word too long for a line.
 * The blank or line break a line ends on belongs to no line. A line's width is the sum of its
 * characters' widths, each character measured once, so that the whole text takes one pass.
 */
export class TextWrap {
    /**
     * @param {{measureText(text: string): {width: number}, font?: string}} g what measures the text, in its font
     * @param {string[]} chars
     * @param {number} maxWidth
     */
    constructor(g, chars, maxWidth) {
        this.chars = chars;
        this.maxWidth = maxWidth;
        this.widthOf = characterWidth(g);
        /** @type {Line[]} */
        this.lines = [];
        this.start = 0;
        this.lastBlank = -1;
        this.i = 0;
        this.width = 0; // of the characters from start to i, i not included
        this.done = false;
    }

    /**
     * Wraps on until the line holding character `until` is complete, or `count` characters more
     * have been looked at; gives whether the whole text is wrapped.
     * @param {number} [until]
     * @param {number} [count]
     * @returns {boolean}
     */
    run(until = Infinity, count = Infinity) {
        const chars = this.chars;
        const lines = this.lines;
        let { start, lastBlank, i, width } = this;
        const stop = Math.min(chars.length + 1, i + count);
        while (!this.done && i < stop && start <= until) {
            if (i === chars.length || chars[i] === '\n') {
                lines.push({ start, end: i });
                start = i + 1;
                lastBlank = -1;
                width = 0;
                if (i === chars.length) this.done = true;
                i++;
                continue;
            }
            if (chars[i] === ' ') lastBlank = i;
            const next = width + this.widthOf(chars[i]);
            if (i > start && next > this.maxWidth) {
                if (lastBlank > start) {
                    lines.push({ start, end: lastBlank });
                    start = lastBlank + 1;
                    width = 0;
                    for (let k = start; k < i; k++) width += this.widthOf(chars[k]);
                } else {
                    lines.push({ start, end: i });
                    start = i;
                    width = 0;
                }
                lastBlank = -1;
                continue;
            }
            width = next;
            i++;
        }
        Object.assign(this, { start, lastBlank, i, width });
        return this.done;
    }
}

/**
 * Breaks a whole text (an array of characters) into lines no wider than `maxWidth` (TextWrap).
 * @param {{measureText(text: string): {width: number}, font?: string}} g what measures the text
 * @param {string[]} chars
 * @param {number} maxWidth
 * @returns {Line[]}
 */
export function wrapText(g, chars, maxWidth) {
    const wrap = new TextWrap(g, chars, maxWidth);
    wrap.run();
    return wrap.lines;
}

/**
 * Draws an image record tiled over the whole box (a missing one as its placeholder, named in
 * the console: text goes over it). The pattern is kept in `state`.
 * @param {CanvasRenderingContext2D} g
 * @param {import('./element.js').Player<any, any>} p
 * @param {import('./media.js').ImageRecord} record
 * @param {{pattern: CanvasPattern | null}} state
 */
export function drawTiled(g, p, record, state) {
    if (record.status !== 'ready' || !record.image) {
        p.drawImage(g, record, 0, 0, p.width, p.height, false);
        return;
    }
    if (!state.pattern) state.pattern = g.createPattern(record.image, 'repeat');
    if (state.pattern) g.fillStyle = state.pattern;
    g.fillRect(0, 0, p.width, p.height);
}

/**
 * The image an effect names, or null when it names none.
 * @param {import('./element.js').Player<any, any>} p
 * @param {string | undefined} name
 * @returns {import('./media.js').ImageRecord | null}
 */
export function effectImage(p, name) {
    if (name === undefined || String(name).trim() === '') return null;
    return p.image(name);
}

/**
 * Whether an image can be drawn: loaded, and not empty.
 * @param {import('./media.js').ImageRecord | null | undefined} record
 * @returns {record is import('./media.js').ImageRecord & {image: HTMLImageElement}}
 */
export function ready(record) {
    return !!(record && record.status === 'ready' && record.image && record.width > 0 && record.height > 0);
}

// An image that a player draws many times over (the cube's faces) is drawn from a canvas that
// holds its decoded pixels, one shared by every player that shows it: the browser keeps an
// image element's pixels in a cache of decoded images that it looks up on every draw and that
// keeps (and throws away again) a scaled copy for every size the image is drawn at. The copies
// take at most SHARED_COPY_PIXELS together; an image past that is drawn as it is. The canvases
// are never read.
const SHARED_COPY_PIXELS = 8 * 1024 * 1024;
let sharedCopyPixels = 0;
/** @type {WeakMap<import('./media.js').ImageRecord, HTMLCanvasElement | null>} */
const sharedCopies = new WeakMap();

/**
 * What to draw a ready image from: its shared copy, or the image itself when there is no room
 * for one.
 * @param {import('./media.js').ImageRecord & {image: HTMLImageElement}} record
 * @returns {CanvasImageSource}
 */
export function imageSource(record) {
    let copy = sharedCopies.get(record);
    if (copy === undefined) {
        copy = null;
        const pixels = record.width * record.height;
        if (sharedCopyPixels + pixels <= SHARED_COPY_PIXELS) {
            const canvas = document.createElement('canvas');
            canvas.width = record.width;
            canvas.height = record.height;
            const g = canvas.getContext('2d');
            if (g) {
                g.drawImage(record.image, 0, 0);
                sharedCopyPixels += pixels;
                copy = canvas;
            }
        }
        sharedCopies.set(record, copy);
    }
    return copy || record.image;
}

// Pictures that come round again (the ripple's and the lake's frames) are kept on canvases of
// their own once drawn, up to FRAME_CACHE_PIXELS device pixels a player and PAGE_CACHE_PIXELS
// for the whole page: drawing one back is a single drawImage instead of one for every band. The
// canvases are never read.
const FRAME_CACHE_PIXELS = 4 * 1024 * 1024;
export const PAGE_CACHE_PIXELS = 16 * 1024 * 1024;
let pageCachePixels = 0;

/**
 * Lets go of the pictures a player keeps.
 * @param {{cachePixels: number, state?: unknown}} p
 */
export function releaseFrames(p) {
    pageCachePixels -= p.cachePixels;
    p.cachePixels = 0;
    const state = /** @type {{frames?: Map<number, HTMLCanvasElement>} | undefined} */ (p.state);
    if (state && state.frames) {
        for (const canvas of state.frames.values()) canvas.width = canvas.height = 0;
        state.frames = undefined;
    }
}

/**
 * The picture `key` of `count` that come round again, drawn by `paint` the first time; null
 * when they would take too much room.
 * @param {import('./element.js').Player<any, any>} p
 * @param {{frames?: Map<number, HTMLCanvasElement>, framesRatio?: number}} state
 * @param {number} key
 * @param {number} count
 * @param {number} width
 * @param {number} height
 * @param {(g: CanvasRenderingContext2D) => void} paint
 * @returns {HTMLCanvasElement | null}
 */
export function cachedFrame(p, state, key, count, width, height, paint) {
    const ratio = p.ratio || 1;
    const w = Math.max(1, Math.round(width * ratio));
    const h = Math.max(1, Math.round(height * ratio));
    if (count * w * h > FRAME_CACHE_PIXELS) return null;
    if (!state.frames || state.framesRatio !== ratio) {
        releaseFrames(p);
        state.frames = new Map();
        state.framesRatio = ratio;
    }
    let canvas = state.frames.get(key);
    if (!canvas) {
        if (pageCachePixels + w * h > PAGE_CACHE_PIXELS) return null;
        canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const gc = canvas.getContext('2d');
        if (!gc) return null;
        gc.scale(ratio, ratio);
        paint(gc);
        state.frames.set(key, canvas);
        p.cachePixels += w * h;
        pageCachePixels += w * h;
    }
    return canvas;
}
