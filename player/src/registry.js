// The registry: every renderer and page hook the player knows, by class name and by kind.
//
// A renderer is one object of the `Renderer` type below, in a file of its own under renderers/
// and named once in renderers/index.js:
//
//   kind        short name: warnings, data-quillon-kind, QuillonPlayer.parse
//   classes     CODE values it draws, lower case, without ".class"
//   params      parameter names it reads (lower case); any other parameter on the applet gets
//               one console warning and is ignored
//   parse(params, box, warn) -> settings: plain data from the parameters. params.get(name)
//               gives a parameter's text (any letter case) or undefined; box is {width, height,
//               align}; warn(name, why) reports a value it cannot honour (once per name). Must
//               not touch the page: it runs in node too.
//   start(p)    -> state: after parse; may ask for images (p.image)
//   update(p, state, t) -> true when the picture changed; t is the player's running time in ms
//               (it stands still while the player is off screen, its tab is hidden, or motion
//               is reduced and nothing asks for it)
//   draw(g, p, state) paints the whole box; g is the canvas' 2D context in CSS pixels (0,0 to
//               p.width,p.height)
//   still(p, state) optional: puts the state into the still frame shown under
//               prefers-reduced-motion (default: time 0)
//   on          {enter, leave, move, down, up, click}, optional pointer handlers (p, state,
//               event); after one of them the box is drawn again. A renderer with on.click makes
//               the box focusable, and Enter or Space click it.
//   snapshot(p, state) -> plain object, the state tests read as element.quillonState
//   steady      optional true: the picture changes with the time of day, not as motion (a
//               clock), so it keeps running under reduced motion
//   animated    optional false: the picture changes only on pointer events (a button): no frames
//               run for it in between
//
// What a renderer gets as `p` is its `Player` (element.js): p.width, p.height, p.settings,
// p.kind, p.element, p.reduced; p.image(name) -> an image record, p.drawImage(g, record, x, y,
// w, h, label) (or a clear placeholder naming a missing image; label false when text goes over
// it: the console names the image instead), p.sound(name), p.follow(url, target),
// p.warn(name, why), p.setLabel(text), p.setRole(role) (default "img"), p.announce(text) (the
// live region), p.setCursor(css), p.invalidate(), p.clock() (Date.now()).
//
// Page hooks (the `PageHook` type: {kind, install(tools), snapshot()}, one file each under
// pages/, named in pages/index.js) serve the whole-document pages: they are installed when the
// script runs, before the page's own script, and see what that script does;
// QuillonPlayer.pages() gives each hook's snapshot by kind.
import { paramList } from './params.js';

/** @typedef {import('./params.js').Params} Params */
/** @typedef {import('./params.js').Warn} Warn */

/**
 * The applet's box: its WIDTH, HEIGHT and ALIGN.
 * @typedef {{width: number, height: number, align: string}} Box
 */

/**
 * @template S, T
 * @typedef {import('./element.js').Player<S, T>} Player
 */

/**
 * @template S, T
 * @callback PointerHandler
 * @param {Player<S, T>} p
 * @param {T} state
 * @param {Event} event
 * @returns {void}
 */

/**
 * One renderer: settings of type S made of the parameters, state of type T that it draws.
 * @template S, T
 * @typedef {object} Renderer
 * @property {string} kind
 * @property {string[]} classes
 * @property {string[]} params
 * @property {(params: Params, box: Box, warn: Warn) => S} parse
 * @property {(p: Player<S, T>) => T} start
 * @property {(p: Player<S, T>, state: T, t: number) => boolean} [update]
 * @property {(g: CanvasRenderingContext2D, p: Player<S, T>, state: T) => void} draw
 * @property {(p: Player<S, T>, state: T) => void} [still]
 * @property {{enter?: PointerHandler<S, T>, leave?: PointerHandler<S, T>, move?: PointerHandler<S, T>,
 *             down?: PointerHandler<S, T>, up?: PointerHandler<S, T>, click?: PointerHandler<S, T>}} [on]
 * @property {(p: Player<S, T>, state: T) => Record<string, unknown>} snapshot
 * @property {boolean} [steady]
 * @property {boolean} [animated]
 */

/** @typedef {Renderer<any, any>} AnyRenderer */

/**
 * A hook for a whole-document page.
 * @typedef {object} PageHook
 * @property {string} kind
 * @property {() => void} install
 * @property {() => Record<string, unknown>} snapshot
 */

/** @type {Map<string, AnyRenderer>} class name -> renderer */
const byClass = new Map();
/** @type {Map<string, AnyRenderer>} kind -> renderer */
const byKind = new Map();
/** @type {PageHook[]} */
const hooks = [];

/** @param {AnyRenderer} renderer */
export function register(renderer) {
    byKind.set(renderer.kind, renderer);
    for (const name of renderer.classes) byClass.set(name.toLowerCase(), renderer);
}

/** @param {PageHook} hook */
export function registerPage(hook) {
    hooks.push(hook);
}

/**
 * The renderer of an applet class (lower case), if any.
 * @param {string} name
 * @returns {AnyRenderer | undefined}
 */
export function rendererForClass(name) {
    return byClass.get(name);
}

/** @returns {string[]} the kinds, in the order they were registered */
export function kinds() {
    return Array.from(byKind.keys());
}

/** @returns {string[]} every class name a renderer draws */
export function classNames() {
    return Array.from(byClass.keys());
}

/** @returns {PageHook[]} */
export function pages() {
    return hooks.slice();
}

/**
 * The settings a renderer makes of some parameters (for tests and tools): kind, parameters as
 * an object or Map, box {width, height, align}. Returns {settings, warnings}.
 * @param {string} kind
 * @param {Map<string, unknown> | Record<string, unknown>} params
 * @param {Box} [box]
 * @returns {{settings: unknown, warnings: {name: string, why: string}[]}}
 */
export function parse(kind, params, box) {
    const renderer = byKind.get(kind);
    if (!renderer) throw new Error('no Quillon renderer of kind ' + kind);
    /** @type {{name: string, why: string}[]} */
    const warnings = [];
    const settings = renderer.parse(paramList(params), box || { width: 100, height: 100, align: '' }, function noteWarning(name, why) {
        warnings.push({ name: String(name).toLowerCase(), why });
    });
    return { settings, warnings };
}
