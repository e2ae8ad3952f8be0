// Image Cube: the image on every face of a cube that turns about the three axes, seen in
// perspective. Each face is clipped to its outline and cut into a few cells; each cell is a
// transformed copy of its part of the image, stretched over the cell's corners. Neighbouring
// faces overlap by half a pixel so that no seam shows between them. Nothing is read back from
// the canvas.
import { effectImage, imageSource, ready } from '../drawing.js';
import { numberParam } from '../params.js';
import { cssColor } from '../values.js';

/** @typedef {[number, number, number]} Vector */

/** @type {{n: Vector, u: Vector, v: Vector}[]} the centre of each face (its normal) and the directions of the image's x and y on it */
const CUBE_FACES = [
    { n: [0, 0, 1], u: [1, 0, 0], v: [0, -1, 0] },
    { n: [0, 0, -1], u: [-1, 0, 0], v: [0, -1, 0] },
    { n: [1, 0, 0], u: [0, 0, -1], v: [0, -1, 0] },
    { n: [-1, 0, 0], u: [0, 0, 1], v: [0, -1, 0] },
    { n: [0, 1, 0], u: [1, 0, 0], v: [0, 0, 1] },
    { n: [0, -1, 0], u: [1, 0, 0], v: [0, 0, -1] },
];
const CUBE_CELLS = 3; // cells along each side of a face
const DEGREES_PER_SECOND_PER_STEP = 3; // a rotation speed of 10 turns 30 degrees a second
const CUBE_FRAME_MS = 1000 / 30;
/** @type {Vector} The cube starts turned a little, three faces in sight: also the still picture under reduced motion. */
const CUBE_START = [(-25 * Math.PI) / 180, (35 * Math.PI) / 180, 0];

/**
 * @typedef {object} CubeSettings
 * @property {string} image
 * @property {import('../values.js').Rgb} background
 * @property {number} distance
 * @property {Vector} speeds about x, y and z
 * @property {boolean} clearBack whether the background is painted anew every frame
 */

/**
 * What the faces show: an image or a canvas, and its size.
 * @typedef {{source: CanvasImageSource, width: number, height: number, status?: string}} Texture
 */

/**
 * @typedef {object} CubeState
 * @property {import('../media.js').ImageRecord | null} image
 * @property {Vector} angles
 * @property {number} step
 * @property {boolean} painted
 * @property {Texture | null} texture the placeholder drawn for a missing image
 */

/** @typedef {import('../element.js').Player<CubeSettings, CubeState>} CubePlayer */

/** @type {import('../registry.js').Renderer<CubeSettings, CubeState>['parse']} */
export function parseImageCube(params, box, warn) {
    /** @param {string} name */
    const part = (name) => Math.round(numberParam(params, warn, name, 192, 0, 255, 'a colour part'));
    const clear = params.get('clearback');
    let clearBack = true;
    if (clear !== undefined && clear.trim() !== '') {
        const word = clear.trim().toLowerCase();
        if (word === 'no' || word === 'false' || word === '0') clearBack = false;
        else if (word !== 'yes' && word !== 'true' && word !== '1') warn('clearback', 'the clearback "' + clear + '" is neither YES nor NO; YES is used');
    }
    return {
        image: (params.get('image') || '').trim(),
        background: { r: part('backr'), g: part('backg'), b: part('backb') },
        distance: numberParam(params, warn, 'distance', 70, 70, 250, 'a distance'),
        speeds: [
            numberParam(params, warn, 'rotx', 10, 0, 75, 'a rotation speed'),
            numberParam(params, warn, 'roty', 10, 0, 75, 'a rotation speed'),
            numberParam(params, warn, 'rotz', 10, 0, 75, 'a rotation speed'),
        ],
        clearBack,
    };
}

/**
 * @param {CubePlayer} p
 * @returns {CubeState}
 */
function startImageCube(p) {
    if (p.settings.image === '') p.warn('image', 'the cube has no image');
    p.setLabel('Image cube: ' + p.settings.image);
    return { image: effectImage(p, p.settings.image), angles: /** @type {Vector} */ (CUBE_START.slice()), step: -1, painted: false, texture: null };
}

// Cubes take turns: in one frame of the display at most half of the cubes that ran in the frame
// before turn on a step (all of them when there are fewer than four); a cube whose step is due
// waits for the next frame. The browser draws a cube's faces in software when it shows the
// frame, after the players' own time, so the page's budget of time per frame does not see it;
// the cubes step at half the display's rate anyway, and so each one still takes every step.
const cubeTurns = { stamp: -1, ran: 0, ranBefore: 0, drawn: 0 };

/**
 * The cube turns in steps of CUBE_FRAME_MS: smooth to the eye at half the drawing.
 * @param {CubePlayer} p
 * @param {CubeState} state
 * @param {number} t
 */
function updateImageCube(p, state, t) {
    const turns = cubeTurns;
    if (p.lastStamp !== turns.stamp) {
        turns.stamp = p.lastStamp === null ? -1 : p.lastStamp;
        turns.ranBefore = turns.ran;
        turns.ran = 0;
        turns.drawn = 0;
    }
    turns.ran++;
    const step = Math.floor(t / CUBE_FRAME_MS);
    if (step === state.step) return false;
    if (turns.ranBefore >= 4 && turns.drawn >= Math.ceil(turns.ranBefore / 2)) return false;
    turns.drawn++;
    state.step = step;
    const k = ((step * CUBE_FRAME_MS) / 1000) * ((DEGREES_PER_SECOND_PER_STEP * Math.PI) / 180);
    const speeds = p.settings.speeds;
    state.angles = [CUBE_START[0] + speeds[0] * k, CUBE_START[1] + speeds[1] * k, CUBE_START[2] + speeds[2] * k];
    return true;
}

/**
 * @param {CubePlayer} p
 * @param {CubeState} state
 */
function snapshotImageCube(p, state) {
    return {
        angles: state.angles.map((a) => Math.round(((a * 180) / Math.PI) * 10) / 10),
        distance: p.settings.distance,
        background: cssColor(p.settings.background),
        loaded: state.image ? state.image.status : 'missing',
    };
}

/**
 * What the cube's faces show: the image, or a placeholder naming it drawn once on a canvas of
 * its own.
 * @param {CubePlayer} p
 * @param {CubeState} state
 * @returns {Texture}
 */
function cubeTexture(p, state) {
    const image = state.image;
    if (ready(image)) return { source: imageSource(image), width: image.width, height: image.height };
    const status = image ? image.status : 'missing';
    if (!state.texture || state.texture.status !== status) {
        const canvas = document.createElement('canvas');
        canvas.width = 256;
        canvas.height = 256;
        const g = canvas.getContext('2d');
        if (g) p.drawPlaceholder(g, image || { name: p.settings.image, status: 'missing' }, 0, 0, 256, 256);
        state.texture = { source: canvas, width: 256, height: 256, status };
    }
    return state.texture;
}

/**
 * A point turned by the three angles, about x, then y, then z.
 * @param {Vector} point
 * @param {Vector} angles
 * @returns {Vector}
 */
function rotate(point, angles) {
    const x = point[0];
    const y = point[1];
    const z = point[2];
    let c = Math.cos(angles[0]);
    let s = Math.sin(angles[0]);
    const y1 = y * c - z * s;
    const z1 = y * s + z * c;
    c = Math.cos(angles[1]);
    s = Math.sin(angles[1]);
    const x2 = x * c + z1 * s;
    const z2 = -x * s + z1 * c;
    c = Math.cos(angles[2]);
    s = Math.sin(angles[2]);
    return [x2 * c - y1 * s, x2 * s + y1 * c, z2];
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {CubePlayer} p
 * @param {CubeState} state
 */
function drawImageCube(g, p, state) {
    const W = p.width;
    const H = p.height;
    const s = p.settings;
    if (s.clearBack || !state.painted) {
        g.fillStyle = cssColor(s.background);
        g.fillRect(0, 0, W, H);
        state.painted = true;
    }
    const texture = cubeTexture(p, state);
    const camera = 3 + s.distance / 25; // the eye's distance from the cube's centre
    const scale = (Math.min(W, H) / 2 / 1.9) * Math.sqrt(70 / s.distance);
    /**
     * @param {Vector} q
     * @returns {[number, number]}
     */
    const project = (q) => {
        const f = (scale * camera) / (camera - q[2]);
        return [W / 2 + q[0] * f, H / 2 - q[1] * f];
    };
    const n = CUBE_CELLS;
    for (const face of CUBE_FACES) {
        const normal = rotate(face.n, state.angles);
        if (normal[2] * camera - 1 <= 0) continue; // turned away from the eye
        const u = rotate(face.u, state.angles);
        const v = rotate(face.v, state.angles);
        /**
         * A point of the face, a and b from -1 to 1 along its image's x and y.
         * @param {number} a
         * @param {number} b
         */
        const at = (a, b) => project([normal[0] + u[0] * a + v[0] * b, normal[1] + u[1] * a + v[1] * b, normal[2] + u[2] * a + v[2] * b]);
        // Neighbouring faces overlap a little, or the background would show through the
        // smoothed edges of their clips: the image is spread over the face grown by one pixel
        // all round, and clipped to the face grown by half a pixel.
        const [growU, growV] = faceGrowth(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1));
        const grid = [];
        for (let j = 0; j <= n; j++) {
            for (let i = 0; i <= n; i++) grid.push(at(((2 * i) / n - 1) * (1 + growU), ((2 * j) / n - 1) * (1 + growV)));
        }
        const c0 = at(-1 - growU / 2, -1 - growV / 2);
        const c1 = at(1 + growU / 2, -1 - growV / 2);
        const c2 = at(1 + growU / 2, 1 + growV / 2);
        const c3 = at(-1 - growU / 2, 1 + growV / 2);
        g.save();
        g.beginPath();
        g.moveTo(c0[0], c0[1]);
        g.lineTo(c1[0], c1[1]);
        g.lineTo(c2[0], c2[1]);
        g.lineTo(c3[0], c3[1]);
        g.closePath();
        g.clip();
        const cw = texture.width / n;
        const ch = texture.height / n;
        for (let j = 0; j < n; j++) {
            for (let i = 0; i < n; i++) {
                texturedCell(
                    g,
                    texture,
                    i * cw,
                    j * ch,
                    cw,
                    ch,
                    grid[j * (n + 1) + i],
                    grid[j * (n + 1) + i + 1],
                    grid[(j + 1) * (n + 1) + i],
                    grid[(j + 1) * (n + 1) + i + 1]
                );
            }
        }
        g.restore();
        // Faces turned away from the light are a little darker.
        const shade = (1 - normal[2]) * 0.35;
        if (shade > 0.01) {
            g.beginPath();
            g.moveTo(c0[0], c0[1]);
            g.lineTo(c1[0], c1[1]);
            g.lineTo(c2[0], c2[1]);
            g.lineTo(c3[0], c3[1]);
            g.closePath();
            g.fillStyle = 'rgba(0,0,0,' + shade.toFixed(3) + ')';
            g.fill();
        }
    }
}

/**
 * How much a face grows along its image's x and y (a share of its half width and height) to
 * reach one pixel further on the screen; at most a quarter, for a face seen nearly edge on.
 * @param {[number, number]} c0 the face's corners on the screen, in order round it
 * @param {[number, number]} c1
 * @param {[number, number]} c2
 * @param {[number, number]} c3
 * @returns {[number, number]}
 */
function faceGrowth(c0, c1, c2, c3) {
    /**
     * @param {[number, number]} p
     * @param {[number, number]} q
     */
    const length = (p, q) => Math.hypot(q[0] - p[0], q[1] - p[1]);
    const across = Math.min(length(c0, c1), length(c3, c2)) / 2;
    const down = Math.min(length(c0, c3), length(c1, c2)) / 2;
    return [Math.min(0.25, 1 / Math.max(across, 1e-3)), Math.min(0.25, 1 / Math.max(down, 1e-3))];
}

/**
 * Draws one cell of the texture (x, y, w, h) over the quadrilateral p00, p10, p01, p11 (its
 * corners in the box): the affine map that fits the four corners best (it matches the midpoints
 * of the cell's sides). The cell is drawn two pixels larger all round, so that neighbouring
 * cells meet without seams; the face's clip keeps the cube's edges clean.
 * @param {CanvasRenderingContext2D} g
 * @param {Texture} texture
 * @param {number} x
 * @param {number} y
 * @param {number} w
 * @param {number} h
 * @param {[number, number]} p00
 * @param {[number, number]} p10
 * @param {[number, number]} p01
 * @param {[number, number]} p11
 */
function texturedCell(g, texture, x, y, w, h, p00, p10, p01, p11) {
    // Image x axis: the mean of the top and bottom edges; y axis: of the left and right.
    const ax = (p10[0] - p00[0] + p11[0] - p01[0]) / 2 / w;
    const ay = (p10[1] - p00[1] + p11[1] - p01[1]) / 2 / w;
    const bx = (p01[0] - p00[0] + p11[0] - p10[0]) / 2 / h;
    const by = (p01[1] - p00[1] + p11[1] - p10[1]) / 2 / h;
    // The cell's centre goes to the mean of its corners.
    const mx = (p00[0] + p10[0] + p01[0] + p11[0]) / 4;
    const my = (p00[1] + p10[1] + p01[1] + p11[1]) / 4;
    const cx = x + w / 2;
    const cy = y + h / 2;
    g.save();
    g.transform(ax, ay, bx, by, mx - ax * cx - bx * cy, my - ay * cx - by * cy);
    const sx = Math.max(0, Math.floor(x - 2));
    const sy = Math.max(0, Math.floor(y - 2));
    const sw = Math.min(texture.width, Math.ceil(x + w + 2)) - sx;
    const sh = Math.min(texture.height, Math.ceil(y + h + 2)) - sy;
    g.drawImage(texture.source, sx, sy, sw, sh, sx, sy, sw, sh);
    g.restore();
}

/** @type {import('../registry.js').Renderer<CubeSettings, CubeState>} */
export const imageCube = {
    kind: 'image-cube',
    classes: ['boxspin'],
    params: ['image', 'res', 'backr', 'backg', 'backb', 'distance', 'rotx', 'roty', 'rotz', 'clearback'],
    parse: parseImageCube,
    start: startImageCube,
    update: updateImageCube,
    draw: drawImageCube,
    snapshot: snapshotImageCube,
};
