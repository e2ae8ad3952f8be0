// Image Ripple: waves run down over the image. Each band of the box shows the image's band a
// little above or below it, as a wave bends it, and is lit or shaded by the wave's slope.
import { cachedFrame, effectImage, ready } from '../drawing.js';
import { numberParam } from '../params.js';

const RIPPLE_BAND = 2; // the height of one band, in CSS pixels
const RIPPLE_FRAME_MS = 80; // one of the applet's frames lasts this long

/**
 * @typedef {object} RippleSettings
 * @property {string} image
 * @property {number} period
 * @property {number} frames
 * @property {number} wavelength from crest to crest, in pixels
 * @property {number} amplitude how far a band is bent, in pixels
 * @property {number} cycleMs one wave passes in this time
 */

/**
 * @typedef {object} RippleState
 * @property {import('../media.js').ImageRecord | null} image
 * @property {number} phase 0 to 1
 * @property {number} step the applet's frame
 * @property {HTMLCanvasElement | null} light the light and shade of one wave, drawn once
 * @property {Map<number, HTMLCanvasElement>} [frames]
 * @property {number} [framesRatio]
 */

/** @typedef {import('../element.js').Player<RippleSettings, RippleState>} RipplePlayer */

/** @type {import('../registry.js').Renderer<RippleSettings, RippleState>['parse']} */
export function parseImageRipple(params, box, warn) {
    const period = numberParam(params, warn, 'period', 20, 1, 50, 'a ripple size');
    const frames = numberParam(params, warn, 'frames', 15, 1, 1000, 'a number of frames');
    return {
        image: (params.get('image') || '').trim(),
        period,
        frames: Math.round(frames),
        wavelength: 2 * period + 10,
        amplitude: Math.max(1, period / 4),
        cycleMs: Math.round(frames) * RIPPLE_FRAME_MS,
    };
}

/**
 * @param {RipplePlayer} p
 * @returns {RippleState}
 */
function startImageRipple(p) {
    if (p.settings.image === '') p.warn('image', 'the ripple has no image');
    p.setLabel('Image ripple: ' + p.settings.image);
    return { image: effectImage(p, p.settings.image), phase: 0, step: -1, light: null };
}

/**
 * The waves move on one of the applet's frames at a time, as the applet drew them.
 * @param {RipplePlayer} p
 * @param {RippleState} state
 * @param {number} t
 */
function updateImageRipple(p, state, t) {
    const step = Math.floor(t / RIPPLE_FRAME_MS);
    if (step === state.step) return false;
    state.step = step;
    state.phase = (step % p.settings.frames) / p.settings.frames;
    return true;
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {RipplePlayer} p
 * @param {RippleState} state
 */
function drawImageRipple(g, p, state) {
    const W = p.width;
    const H = p.height;
    const s = p.settings;
    g.clearRect(0, 0, W, H);
    const image = state.image;
    if (!ready(image)) {
        p.drawImage(g, image, 0, 0, W, H);
        return;
    }
    const key = Math.max(0, state.step) % s.frames;
    const frame = cachedFrame(p, state, key, s.frames, W, H, (gc) => paintRipple(gc, p, state, image));
    if (frame) g.drawImage(frame, 0, 0, W, H);
    else paintRipple(g, p, state, image);
}

/**
 * One frame of the ripple: each band of the box shows the image's band a little above or below
 * it, as the wave bends it.
 * @param {CanvasRenderingContext2D} g
 * @param {RipplePlayer} p
 * @param {RippleState} state
 * @param {{image: HTMLImageElement, width: number, height: number}} image
 */
function paintRipple(g, p, state, image) {
    const W = p.width;
    const H = p.height;
    const s = p.settings;
    const ky = image.height / H;
    const turn = Math.PI * 2;
    // Only the bands in the part of the box drawn.
    const lastBand = Math.min(H, p.view.y + p.view.h);
    for (let y = Math.max(0, Math.floor(p.view.y / RIPPLE_BAND) * RIPPLE_BAND); y < lastBand; y += RIPPLE_BAND) {
        const band = Math.min(RIPPLE_BAND, H - y);
        const angle = turn * (y / s.wavelength - state.phase);
        const from = Math.min(H - band, Math.max(0, Math.round(y + s.amplitude * Math.sin(angle))));
        g.drawImage(image.image, 0, from * ky, image.width, band * ky, 0, y, W, band);
    }
    // The light on the waves' slopes: one column of light and shade, a wave longer than the box,
    // drawn once and laid over the image at the waves' phase.
    if (!state.light) state.light = rippleLight(H, s.wavelength);
    g.drawImage(state.light, 0, s.wavelength * (1 - state.phase), 1, H, 0, 0, W, H);
}

/**
 * @param {number} height
 * @param {number} wavelength
 * @returns {HTMLCanvasElement} one column of light and shade, a wave longer than the box
 */
function rippleLight(height, wavelength) {
    const canvas = document.createElement('canvas');
    canvas.width = 1;
    canvas.height = Math.ceil(height + wavelength) + 1;
    const g = canvas.getContext('2d');
    if (!g) return canvas;
    for (let r = 0; r < canvas.height; r++) {
        const light = Math.cos((Math.PI * 2 * r) / wavelength) * 0.12;
        g.fillStyle = light >= 0 ? 'rgba(255,255,255,' + light.toFixed(3) + ')' : 'rgba(0,0,0,' + (-light).toFixed(3) + ')';
        g.fillRect(0, r, 1, 1);
    }
    return canvas;
}

/**
 * @param {RipplePlayer} p
 * @param {RippleState} state
 */
function snapshotImageRipple(p, state) {
    return {
        phase: Math.round(state.phase * 1000) / 1000,
        wavelength: p.settings.wavelength,
        amplitude: p.settings.amplitude,
        cycleMs: p.settings.cycleMs,
        loaded: state.image ? state.image.status : 'missing',
    };
}

/** @type {import('../registry.js').Renderer<RippleSettings, RippleState>} */
export const imageRipple = {
    kind: 'image-ripple',
    classes: ['wavelet'],
    params: ['image', 'period', 'frames'],
    parse: parseImageRipple,
    start: startImageRipple,
    update: updateImageRipple,
    draw: drawImageRipple,
    snapshot: snapshotImageRipple,
};
