// Lake Reflection: the image at the top of the box and its mirror image below it, each line of
// the mirror moved a little by waves that grow towards the near shore. A click follows the link.
import { cachedFrame, effectImage, ready } from '../drawing.js';
import { safeLink } from '../media.js';
import { linkParam } from '../params.js';

const LAKE_CYCLE_MS = 2000; // one wave passes in this time
const LAKE_STEP_MS = 80;
const LAKE_BAND = 2; // the height of one line of the reflection, in CSS pixels

/**
 * @typedef {object} LakeSettings
 * @property {string} image
 * @property {string | null} link
 * @property {string} target
 * @property {number} imageHeight the image's part of the box; the water is below it
 */

/**
 * @typedef {object} LakeState
 * @property {import('../media.js').ImageRecord | null} image
 * @property {number} phase 0 to 1
 * @property {number} step
 * @property {Map<number, HTMLCanvasElement>} [frames]
 * @property {number} [framesRatio]
 * @property {{image: HTMLCanvasElement, width: number, height: number, status: string} | null} [stand]
 *     the placeholder drawn for an image that is loading or missing
 * @property {CanvasImageSource | null} [framesSource] what the cached frames reflect
 */

/** @typedef {import('../element.js').Player<LakeSettings, LakeState>} LakePlayer */

/** @type {import('../registry.js').Renderer<LakeSettings, LakeState>['parse']} */
export function parseLake(params, box, warn) {
    // The applet's box is twice the image's height less 6 pixels.
    const imageHeight = Math.min(box.height, Math.max(1, Math.round((box.height + 6) / 2)));
    return {
        image: (params.get('image') || '').trim(),
        link: linkParam(params, warn, 'href'),
        target: (params.get('target') || '').trim(),
        imageHeight,
    };
}

/**
 * @param {LakePlayer} p
 * @returns {LakeState}
 */
function startLake(p) {
    if (p.settings.image === '') p.warn('image', 'the lake has no image');
    p.setLabel('Lake reflection: ' + p.settings.image);
    if (p.settings.link !== null) {
        p.setCursor('pointer');
        p.setRole('link');
    }
    return { image: effectImage(p, p.settings.image), phase: 0, step: -1 };
}

/**
 * The water moves in steps of LAKE_STEP_MS, enough for a shimmer.
 * @param {LakePlayer} p
 * @param {LakeState} state
 * @param {number} t
 */
function updateLake(p, state, t) {
    const step = Math.floor(t / LAKE_STEP_MS);
    if (step === state.step) return false;
    state.step = step;
    state.phase = ((step * LAKE_STEP_MS) % LAKE_CYCLE_MS) / LAKE_CYCLE_MS;
    return true;
}

/**
 * The reflection under the image: each line of the mirror image moved a little by the waves,
 * darkened as by water.
 * @param {CanvasRenderingContext2D} g
 * @param {LakePlayer} p
 * @param {LakeState} state
 * @param {{image: CanvasImageSource, width: number, height: number}} image
 */
function paintReflection(g, p, state, image) {
    const W = p.width;
    const H = p.height;
    const h = p.settings.imageHeight;
    const depth = H - h;
    g.fillStyle = 'rgb(20,40,60)';
    g.fillRect(0, h, W, depth);
    const ky = image.height / h;
    const turn = Math.PI * 2;
    // Only the lines in the part of the box drawn.
    const firstLine = Math.max(0, Math.floor((p.view.y - h) / LAKE_BAND) * LAKE_BAND);
    const lastLine = Math.min(depth, p.view.y + p.view.h - h);
    for (let j = firstLine; j < lastLine; j += LAKE_BAND) {
        const band = Math.min(LAKE_BAND, depth - j);
        const far = j / depth; // 0 at the shore under the image, 1 at the bottom
        const angle = turn * (j / (6 + 10 * far) - state.phase);
        const source = Math.min(h - band, Math.max(0, Math.round(h - band - j + Math.sin(angle) * (0.5 + 2.5 * far))));
        const shift = Math.round(Math.sin(angle * 0.7 + far * 3) * (0.5 + 2 * far));
        // A little wider than the box, so that a line moved sideways leaves no gap.
        g.drawImage(image.image, 0, source * ky, image.width, band * ky, shift - 4, h + j, W + 8, band);
    }
    const water = g.createLinearGradient(0, h, 0, H);
    water.addColorStop(0, 'rgba(10,40,80,0.15)');
    water.addColorStop(1, 'rgba(10,40,80,0.45)');
    g.fillStyle = water;
    g.fillRect(0, h, W, depth);
}

/**
 * The placeholder for the image while it loads or when it is missing, drawn once on a canvas of
 * its own at the size of the image's part of the box.
 * @param {LakePlayer} p
 * @param {LakeState} state
 */
function placeholder(p, state) {
    const record = state.image;
    const status = record ? record.status : 'missing';
    const ratio = p.ratio || 1;
    const width = Math.max(1, Math.round(p.width * ratio));
    const height = Math.max(1, Math.round(p.settings.imageHeight * ratio));
    const stand = state.stand;
    if (stand && stand.status === status && stand.width === width && stand.height === height) return stand;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const gc = canvas.getContext('2d');
    if (gc) {
        gc.scale(ratio, ratio);
        p.drawPlaceholder(gc, record || { name: p.settings.image, status: 'missing' }, 0, 0, p.width, p.settings.imageHeight);
    }
    state.stand = { image: canvas, width, height, status };
    return state.stand;
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {LakePlayer} p
 * @param {LakeState} state
 */
function drawLake(g, p, state) {
    const W = p.width;
    const H = p.height;
    const h = p.settings.imageHeight;
    g.clearRect(0, 0, W, H);
    const record = state.image;
    // An image that is loading or missing is a placeholder in its place, reflected like it.
    const image = ready(record) ? record : placeholder(p, state);
    if (state.framesSource !== image.image) {
        state.frames = undefined;
        state.framesSource = image.image;
    }
    g.drawImage(image.image, 0, 0, W, h);
    const depth = H - h;
    if (depth <= 0) return;
    const steps = Math.round(LAKE_CYCLE_MS / LAKE_STEP_MS);
    const key = Math.max(0, state.step) % steps;
    const water = cachedFrame(p, state, key, steps, W, depth, (gc) => {
        gc.translate(0, -h);
        paintReflection(gc, p, state, image);
    });
    if (water) g.drawImage(water, 0, h, W, depth);
    else paintReflection(g, p, state, image);
}

/** @param {LakePlayer} p */
function clickLake(p) {
    if (p.settings.link !== null) p.follow(p.settings.link, p.settings.target);
}

/**
 * @param {LakePlayer} p
 * @param {LakeState} state
 */
function snapshotLake(p, state) {
    return {
        phase: Math.round(state.phase * 1000) / 1000,
        imageHeight: p.settings.imageHeight,
        link: p.settings.link === null ? null : safeLink(p.settings.link),
        target: p.settings.target,
        loaded: state.image ? state.image.status : 'missing',
    };
}

/** @type {import('../registry.js').Renderer<LakeSettings, LakeState>} */
export const lake = {
    kind: 'lake',
    classes: ['mirrorpond'],
    params: ['image', 'href', 'target'],
    parse: parseLake,
    start: startLake,
    update: updateLake,
    draw: drawLake,
    on: { click: clickLake },
    snapshot: snapshotLake,
};
