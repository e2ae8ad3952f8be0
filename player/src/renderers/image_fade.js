// Image Fade: the first image fades into the second at its speed, the second stays for the
// pause, fades back, the first stays for the pause, and so on.
import { effectImage } from '../drawing.js';
import { numberParam } from '../params.js';

const FADE_STEP_MS = 1000 / 30;

/**
 * @typedef {object} FadeSettings
 * @property {string} image1
 * @property {string} image2
 * @property {number} pause milliseconds each image stays
 * @property {number} speed
 * @property {number} fade milliseconds one fade takes
 */

/**
 * @typedef {object} FadeState
 * @property {import('../media.js').ImageRecord | null} first
 * @property {import('../media.js').ImageRecord | null} second
 * @property {number} mix how much of the second image shows, 0 to 1
 * @property {'pause1' | 'fade' | 'pause2' | 'fadeback'} step
 */

/** @typedef {import('../element.js').Player<FadeSettings, FadeState>} FadePlayer */

/** @type {import('../registry.js').Renderer<FadeSettings, FadeState>['parse']} */
export function parseImageFade(params, box, warn) {
    const speed = numberParam(params, warn, 'speed', 125, 1, 255, 'a speed');
    return {
        image1: (params.get('image1') || '').trim(),
        image2: (params.get('image2') || '').trim(),
        pause: numberParam(params, warn, 'pause', 1500, 0, 86400000, 'a pause in ms'),
        speed,
        // Speed 125 (the editor's start value) fades in 2 s, 255 in about 1 s, the slowest in 30 s.
        fade: Math.min(30000, Math.max(500, 250000 / speed)),
    };
}

/**
 * @param {FadePlayer} p
 * @returns {FadeState}
 */
function startImageFade(p) {
    const s = p.settings;
    if (s.image1 === '' || s.image2 === '') p.warn('image', 'the fade needs both image1 and image2');
    p.setLabel('Image fade: ' + s.image1 + ', ' + s.image2);
    return { first: effectImage(p, s.image1), second: effectImage(p, s.image2), mix: 0, step: 'pause1' };
}

/**
 * The fade moves in steps of FADE_STEP_MS: smooth to the eye at half the drawing.
 * @param {FadePlayer} p
 * @param {FadeState} state
 * @param {number} t
 */
function updateImageFade(p, state, t) {
    const s = p.settings;
    const cycle = 2 * (s.pause + s.fade);
    const at = (Math.floor(t / FADE_STEP_MS) * FADE_STEP_MS) % cycle;
    let mix;
    /** @type {FadeState['step']} */
    let step;
    if (at < s.pause) {
        mix = 0;
        step = 'pause1';
    } else if (at < s.pause + s.fade) {
        mix = (at - s.pause) / s.fade;
        step = 'fade';
    } else if (at < 2 * s.pause + s.fade) {
        mix = 1;
        step = 'pause2';
    } else {
        mix = 1 - (at - 2 * s.pause - s.fade) / s.fade;
        step = 'fadeback';
    }
    const changed = mix !== state.mix;
    state.mix = mix;
    state.step = step;
    return changed;
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {FadePlayer} p
 * @param {FadeState} state
 */
function drawImageFade(g, p, state) {
    g.clearRect(0, 0, p.width, p.height);
    if (state.mix < 1) p.drawImage(g, state.first, 0, 0, p.width, p.height);
    if (state.mix > 0) {
        g.globalAlpha = state.mix;
        p.drawImage(g, state.second, 0, 0, p.width, p.height);
        g.globalAlpha = 1;
    }
}

/**
 * @param {FadePlayer} p
 * @param {FadeState} state
 */
function snapshotImageFade(p, state) {
    return {
        step: state.step,
        mix: Math.round(state.mix * 1000) / 1000,
        shown: state.mix === 0 ? p.settings.image1 : state.mix === 1 ? p.settings.image2 : null,
        pause: p.settings.pause,
        fade: p.settings.fade,
        loaded: [state.first, state.second].map((r) => (r ? r.status : 'missing')),
    };
}

/** @type {import('../registry.js').Renderer<FadeSettings, FadeState>} */
export const imageFade = {
    kind: 'image-fade',
    classes: ['crossdim'],
    params: ['image1', 'image2', 'res', 'pause', 'speed'],
    parse: parseImageFade,
    start: startImageFade,
    update: updateImageFade,
    draw: drawImageFade,
    snapshot: snapshotImageFade,
};
