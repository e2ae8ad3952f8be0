// The player element: the box put in an applet's place, and the player behind it that runs one
// renderer there.
import { readSize, styleBox } from './applets.js';
import { releaseFrames } from './drawing.js';
import { deviceRatio, LARGE_BOX, observeVisibility, players, reducedMotion, surfacesChanged, unobserveVisibility, visibilityKnown, wake } from './loop.js';
import { drawImage, drawPlaceholder, followLink, loadImage, playSound } from './media.js';

/** @typedef {import('./registry.js').AnyRenderer} AnyRenderer */

/** @type {WeakMap<Element, Player<any, any>>} a player element -> its player */
const playerOfElement = new WeakMap();

/**
 * The player shown in an element, if any.
 * @param {Element} element
 * @returns {Player<any, any> | undefined}
 */
export function playerOf(element) {
    return playerOfElement.get(element);
}

/** Defines the <quillon-player> element once, where the browser has custom elements. */
export function defineElement() {
    if (!window.customElements || window.customElements.get('quillon-player')) return;
    window.customElements.define(
        'quillon-player',
        class QuillonPlayerElement extends HTMLElement {
            get quillonState() {
                const player = playerOfElement.get(this);
                return player ? player.snapshot() : null;
            }
        }
    );
}

/**
 * One applet's player: its box, its renderer's settings and state, its time.
 * @template S, T
 */
export class Player {
    /**
     * Reads the applet, puts the box in its place and starts the renderer.
     * @param {import('./applets.js').AppletForm} form
     * @param {import('./registry.js').Renderer<S, T>} renderer
     */
    constructor(form, renderer) {
        const applet = form.element;
        this.applet = applet;
        this.renderer = renderer;
        this.kind = renderer.kind;
        /** @type {Set<string>} the parameters already warned about */
        this.warned = new Set();
        this.t = 0;
        /** @type {number | null} */
        this.lastStamp = null;
        this.visible = !visibilityKnown(); // known once the observer first reports
        this.hovered = false;
        this.playing = false; // reduced motion: set by a click
        this.dirty = true;
        /** whether the canvas has been drawn, and so is shown */
        this.shown = false;
        this.failed = false;
        // The frame before had no time for this player: its time moves on by one frame at most.
        this.behind = false;
        /** @type {number} device pixels of the pictures it keeps (cachedFrame) */
        this.cachePixels = 0;
        const motion = reducedMotion();
        this.reduced = !!(motion && motion.matches);

        /** @type {import('./params.js').Warn} */
        const warn = (name, why) => this.warn(name, why);
        /** @type {Record<'width' | 'height', import('./applets.js').Size>} */
        this.size = { width: readSize(form.width), height: readSize(form.height) };
        for (const side of /** @type {('width' | 'height')[]} */ (['width', 'height'])) {
            const why = /** @type {{why?: string}} */ (this.size[side]).why;
            if (why) warn(side, 'the ' + side + ' "' + form[side] + '" ' + why);
        }
        // A percentage is a share of the containing block, measured once the box is on the page.
        this.width = this.size.width.percent ? 100 : this.size.width.value;
        this.height = this.size.height.percent ? 100 : this.size.height.value;
        this.align = form.align;

        this.params = form.params();
        const known = new Set(renderer.params || []);
        for (const name of this.params.names()) {
            if (!known.has(name)) warn(name, 'the parameter ' + name.toUpperCase() + ' is not used by this player');
        }
        /** @type {S} */
        this.settings = renderer.parse(this.params, { width: this.width, height: this.height, align: this.align }, warn);

        // The box in the applet's place; the applet (and its fallback content) is hidden.
        const element = document.createElement(window.customElements ? 'quillon-player' : 'span');
        playerOfElement.set(element, this);
        element.quillonPlayer = this;
        element.setAttribute('data-quillon-kind', this.kind);
        element.setAttribute('role', 'img');
        styleBox(element, this.size.width, this.size.height, this.align);
        element.style.position = 'relative';
        element.style.lineHeight = '0';
        const root = element.attachShadow ? element.attachShadow({ mode: 'open' }) : element;
        const canvas = document.createElement('canvas');
        canvas.style.display = 'block';
        // Hidden until first drawn (it shows nothing before): on a page of thousands of players,
        // a blank canvas among those drawn already (each a layer of its own) has the browser
        // test it against all those layers in every frame that changes them.
        canvas.style.visibility = 'hidden';
        canvas.style.width = this.width + 'px';
        canvas.style.height = this.height + 'px';
        // A large box gets a surface for its part in view once it is on the page.
        const large = this.width > LARGE_BOX || this.height > LARGE_BOX;
        /** @type {{x: number, y: number, w: number, h: number}} the part of the box the canvas covers */
        this.view = { x: 0, y: 0, w: large ? 0 : this.width, h: large ? 0 : this.height };
        if (large) canvas.style.position = 'absolute';
        const live = document.createElement('span');
        live.setAttribute('aria-live', 'polite');
        live.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;';
        root.appendChild(canvas);
        root.appendChild(live);
        this.element = element;
        this.canvas = canvas;
        this.live = live;
        /** the canvas' device pixels to a CSS pixel: the screen's, or fewer over the page's budget */
        this.ratio = deviceRatio();
        /** @type {CanvasRenderingContext2D} */
        this.g = this.sizeCanvas();

        this.hiddenDisplay = applet.style.display;
        if (applet.parentNode) applet.parentNode.insertBefore(element, applet);
        applet.style.display = 'none';
        applet.quillonPlayer = element;

        /** @type {ResizeObserver | null} */
        this.resizing = null;
        if (this.size.width.percent || this.size.height.percent) this.measure();

        /** @type {T} */
        this.state = renderer.start(this);
        if (this.reduced && renderer.still) renderer.still(this, this.state);
        this.listen();
        if ((this.size.width.percent || this.size.height.percent) && typeof ResizeObserver === 'function') {
            this.resizing = new ResizeObserver(() => this.guard(() => this.measure()));
            this.resizing.observe(element);
        }
    }

    /**
     * A box sized by a percentage follows its containing block: the box's size as laid out
     * becomes the player's, and the renderer starts again at that size (its time goes on).
     * Gives whether the size changed.
     */
    measure() {
        const rect = this.element.getBoundingClientRect();
        const width = this.size.width.percent ? Math.max(1, Math.min(8192, Math.round(rect.width))) : this.width;
        const height = this.size.height.percent ? Math.max(1, Math.min(8192, Math.round(rect.height))) : this.height;
        if (width === this.width && height === this.height) return false;
        this.width = width;
        this.height = height;
        this.canvas.style.width = width + 'px';
        this.canvas.style.height = height + 'px';
        // A box that is not large is covered whole; a large one gets its part in view on the
        // next frame, when the page's surfaces are sized again.
        if (width <= LARGE_BOX && height <= LARGE_BOX) this.view = { x: 0, y: 0, w: width, h: height };
        this.sizeCanvas();
        surfacesChanged();
        this.settings = this.renderer.parse(this.params, { width, height, align: this.align }, (name, why) => this.warn(name, why));
        if (this.state === undefined) return true; // still starting: the renderer starts at this size
        this.state = this.renderer.start(this);
        if (this.reduced && this.renderer.still) this.renderer.still(this, this.state);
        this.invalidate();
        return true;
    }

    /**
     * Sizes the canvas for its part of the box at the player's ratio and gives its context.
     * @returns {CanvasRenderingContext2D}
     */
    sizeCanvas() {
        const view = this.view;
        const canvas = this.canvas;
        const w = Math.max(view.w ? 1 : 0, Math.round(view.w * this.ratio));
        const h = Math.max(view.h ? 1 : 0, Math.round(view.h * this.ratio));
        if (canvas.width !== w) canvas.width = w;
        if (canvas.height !== h) canvas.height = h;
        if (canvas.style.position === 'absolute') {
            canvas.style.left = view.x + 'px';
            canvas.style.top = view.y + 'px';
            canvas.style.width = view.w + 'px';
            canvas.style.height = view.h + 'px';
        }
        const g = canvas.getContext('2d');
        if (!g) throw new Error('the browser gives no 2D canvas');
        this.g = g;
        return g;
    }

    /**
     * Gives the canvas another part of the box or another resolution, and draws it again.
     * @param {{x: number, y: number, w: number, h: number}} view
     * @param {number} ratio
     */
    resize(view, ratio) {
        const old = this.view;
        const same = view.x === old.x && view.y === old.y && view.w === old.w && view.h === old.h;
        if (same && Math.abs(ratio - this.ratio) < 0.01 * this.ratio) return;
        this.view = view;
        this.ratio = ratio;
        this.sizeCanvas();
        this.invalidate();
    }

    /** Passes the pointer and keyboard events of the box to the renderer's handlers. */
    listen() {
        const handlers = this.renderer.on || {};
        const element = this.element;
        /**
         * @param {'enter' | 'leave' | 'move' | 'down' | 'up' | 'click'} name
         * @param {Event} event
         */
        const call = (name, event) => {
            const handler = handlers[name];
            if (handler) this.guard(() => handler(this, this.state, event));
            this.invalidate();
        };
        element.addEventListener('pointerenter', (event) => {
            this.hovered = true;
            call('enter', event);
        });
        element.addEventListener('pointerleave', (event) => {
            this.hovered = false;
            call('leave', event);
        });
        if (handlers.move) element.addEventListener('pointermove', (event) => call('move', event));
        element.addEventListener('pointerdown', (event) => call('down', event));
        element.addEventListener('pointerup', (event) => call('up', event));
        element.addEventListener('click', (event) => {
            if (this.reduced) this.playing = !this.playing;
            call('click', event);
        });
        if (handlers.click) {
            element.tabIndex = 0;
            element.addEventListener('keydown', (event) => {
                if (event.key !== 'Enter' && event.key !== ' ') return;
                event.preventDefault();
                if (this.reduced) this.playing = !this.playing;
                call('click', event);
            });
        }
    }

    /**
     * Where a point of a pointer event lies in the box.
     * @param {MouseEvent} event
     */
    point(event) {
        const rect = this.element.getBoundingClientRect();
        return { x: event.clientX - rect.left, y: event.clientY - rect.top };
    }

    /** @returns {boolean} whether the player's time runs now */
    running() {
        if (this.failed || !this.visible || document.hidden) return false;
        if (this.renderer.animated === false) return false;
        return !this.reduced || !!this.renderer.steady || this.hovered || this.playing;
    }

    /**
     * Runs renderer code; a throw stops the player.
     * @template R
     * @param {() => R} work
     * @returns {R | undefined}
     */
    guard(work) {
        if (this.failed) return undefined;
        try {
            return work();
        } catch (error) {
            this.fail(error);
            return undefined;
        }
    }

    /**
     * A renderer that throws is stopped, and the applet's own fallback content shows again.
     * @param {unknown} error
     */
    fail(error) {
        this.failed = true;
        console.warn('Quillon player (' + this.kind + ') stopped: ' + errorText(error));
        this.applet.style.display = this.hiddenDisplay;
        this.applet.removeAttribute('data-quillon-box');
        this.element.remove();
    }

    /**
     * One frame of the page's loop: the time moves on while the player runs, and the box is
     * drawn when the picture changed.
     * @param {number} stamp
     */
    frame(stamp) {
        let changed = false;
        if (this.running()) {
            if (this.lastStamp !== null && stamp > this.lastStamp) this.t += this.behind ? Math.min(stamp - this.lastStamp, 34) : stamp - this.lastStamp;
            this.lastStamp = stamp;
            const update = this.renderer.update;
            changed = !!this.guard(() => (update ? update(this, this.state, this.t) !== false : true));
        } else {
            this.lastStamp = null;
        }
        if (changed || this.dirty) this.paint();
    }

    paint() {
        this.dirty = false;
        const g = this.g;
        if (this.canvas.width === 0 || this.canvas.height === 0) return;
        if (!this.shown) {
            this.shown = true;
            this.canvas.style.visibility = '';
        }
        const r = this.ratio;
        g.setTransform(r, 0, 0, r, -this.view.x * r, -this.view.y * r);
        this.guard(() => {
            g.save();
            this.renderer.draw(g, this, this.state);
            g.restore();
        });
    }

    /** Asks for the box to be drawn again on the next frame. */
    invalidate() {
        this.dirty = true;
        wake();
    }

    /**
     * @param {string | null | undefined} name
     * @returns {import('./media.js').ImageRecord}
     */
    image(name) {
        return loadImage(name, this);
    }

    /**
     * Draws an image record into a box, or a placeholder naming a missing image.
     * @param {CanvasRenderingContext2D} g
     * @param {import('./media.js').ImageRecord | null | undefined} record
     * @param {number} x
     * @param {number} y
     * @param {number} [w]
     * @param {number} [h]
     * @param {boolean} [label] false when text is drawn over the box: a missing image is then
     *     named in the console instead of on the placeholder
     */
    drawImage(g, record, x, y, w, h, label = true) {
        if (!label && record && record.status === 'missing') this.warn('missing image ' + record.name, 'the image "' + record.name + '" is missing');
        return drawImage(g, record, x, y, w, h, label);
    }

    /**
     * @param {CanvasRenderingContext2D} g
     * @param {{name: string, status: string} | null | undefined} record
     * @param {number} x
     * @param {number} y
     * @param {number} w
     * @param {number} h
     */
    drawPlaceholder(g, record, x, y, w, h) {
        drawPlaceholder(g, record, x, y, w, h);
    }

    /** @param {string | null | undefined} name a sound to play */
    sound(name) {
        return playSound(name);
    }

    /**
     * @param {string | null | undefined} url
     * @param {string} [target]
     * @returns {boolean} whether the link was followed
     */
    follow(url, target) {
        return followLink(url, target);
    }

    /** @returns {number} the time of day, Date.now() */
    clock() {
        return Date.now();
    }

    /**
     * One console warning per parameter name.
     * @param {string} name
     * @param {string} why
     */
    warn(name, why) {
        const key = String(name).toLowerCase();
        if (this.warned.has(key)) return;
        this.warned.add(key);
        console.warn('Quillon player (' + this.kind + '): ' + why);
    }

    /** @param {string} text */
    setLabel(text) {
        this.element.setAttribute('aria-label', String(text));
    }

    /** @param {string} role */
    setRole(role) {
        this.element.setAttribute('role', role);
    }

    /** @param {string} text what the live region says */
    announce(text) {
        if (this.live.textContent !== String(text)) this.live.textContent = String(text);
    }

    /** @param {string} css */
    setCursor(css) {
        this.element.style.cursor = css || '';
    }

    /** @returns {Record<string, unknown>} the player's state and its renderer's, for tests */
    snapshot() {
        const own = this.renderer.snapshot ? this.guard(() => this.renderer.snapshot(this, this.state)) : {};
        /** @type {Record<string, unknown>} */
        const state = {
            kind: this.kind,
            width: this.width,
            height: this.height,
            time: this.t,
            running: this.running(),
            reduced: this.reduced,
            failed: this.failed,
            pixels: this.canvas.width * this.canvas.height + this.cachePixels,
        };
        if (own) for (const key of Object.keys(own)) state[key] = own[key];
        return state;
    }

    /** Takes the box off the page and the player out of the loop. */
    destroy() {
        unobserveVisibility(this.element);
        if (this.resizing) this.resizing.disconnect();
        this.element.remove();
        const index = players.indexOf(this);
        if (index >= 0) players.splice(index, 1);
        releaseFrames(this);
        this.canvas.width = 0;
        this.canvas.height = 0;
        surfacesChanged();
    }

    /** Starts the player's part of the loop: watched for visibility, drawn on the next frame. */
    begin() {
        players.push(this);
        observeVisibility(this.element);
        surfacesChanged();
        this.invalidate();
    }
}

/**
 * @param {unknown} error
 * @returns {string} the message of a thrown value
 */
export function errorText(error) {
    return error && typeof error === 'object' && 'message' in error && /** @type {Error} */ (error).message
        ? /** @type {Error} */ (error).message
        : String(error);
}
