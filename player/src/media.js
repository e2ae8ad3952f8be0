// Links, images and sounds: what a renderer reaches outside its canvas.

/**
 * An image named by a parameter: whether it is 'loading', 'ready' or 'missing', and its size
 * once ready.
 * @typedef {object} ImageRecord
 * @property {string} name the name as the parameter gives it
 * @property {'loading' | 'ready' | 'missing'} status
 * @property {HTMLImageElement | null} image
 * @property {number} width
 * @property {number} height
 * @property {Set<{invalidate(): void}>} [waiting] the players drawn again once it is known
 */

/** @type {Map<string, ImageRecord>} resolved address -> image record */
const imageCache = new Map();
// Images load a few at a time from each site, and only once the page has loaded: the players'
// pictures never hold up the page's load event, nor crowd out its own.
const LOADS_AT_ONCE = 4;
/** @type {{record: ImageRecord, address: string, site: string}[]} images waiting for their turn */
let imageQueue = [];
/** @type {Map<string, number>} site -> images loading from it */
const loadingFrom = new Map();
let pageLoaded = false;

/**
 * @param {string} address
 * @returns {string} the site an address is on (a file address's folder for file:)
 */
function siteOf(address) {
    try {
        return new URL(address).origin;
    } catch (error) {
        return '';
    }
}

/** Starts the images waiting, as many as may load at once. */
function startImages() {
    if (!pageLoaded && document.readyState === 'complete') pageLoaded = true;
    if (!pageLoaded) {
        waitForPage();
        return;
    }
    if (imageQueue.length === 0) return;
    /** @type {typeof imageQueue} */
    const left = [];
    for (const next of imageQueue) {
        const busy = loadingFrom.get(next.site) || 0;
        if (busy < LOADS_AT_ONCE) {
            loadingFrom.set(next.site, busy + 1);
            fetchImage(next.record, next.address, next.site);
        } else left.push(next);
    }
    imageQueue = left;
}

let waitingForPage = false;
function waitForPage() {
    if (waitingForPage) return;
    waitingForPage = true;
    const go = () => {
        pageLoaded = true;
        startImages();
    };
    window.addEventListener('load', go, { once: true });
    // A page whose own load never ends does not keep the players' pictures away for good.
    document.addEventListener('DOMContentLoaded', () => setTimeout(go, 3000), { once: true });
    if (document.readyState !== 'loading') setTimeout(go, 3000);
}

/**
 * @param {ImageRecord} record
 * @param {string} address
 * @param {string} site
 */
function fetchImage(record, address, site) {
    const image = new Image();
    image.decoding = 'async';
    const finish = () => {
        loadingFrom.set(site, (loadingFrom.get(site) || 1) - 1);
        image.onload = image.onerror = null;
        settle(record);
        startImages();
    };
    image.onload = function imageLoaded() {
        record.status = 'ready';
        record.image = image;
        record.width = image.naturalWidth;
        record.height = image.naturalHeight;
        finish();
    };
    image.onerror = function imageMissing() {
        record.status = 'missing';
        finish();
    };
    image.src = address;
}
/** @type {Map<string, HTMLAudioElement>} resolved address -> sound */
const soundCache = new Map();

/**
 * The address to follow for a link text, or null when it must not be followed: only http,
 * https, mailto and addresses relative to the page.
 * @param {string | null | undefined} text
 * @returns {string | null}
 */
export function safeLink(text) {
    if (text === undefined || text === null) return null;
    // Browsers drop tabs and line breaks anywhere in an address and blanks at its ends; so does
    // this check, or "java\nscript:" would pass it.
    const cleaned = String(text)
        .replace(/[\t\n\r]/g, '')
        .replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '');
    if (cleaned === '') return null;
    const scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(cleaned);
    if (scheme) {
        const name = scheme[1].toLowerCase();
        if (name !== 'http' && name !== 'https' && name !== 'mailto') return null;
    }
    try {
        return new URL(cleaned, document.baseURI).href;
    } catch (error) {
        return null;
    }
}

/**
 * Opens a link as the page's own link would, in the named target; a new window never gets a
 * handle on this page. Returns whether the link was followed.
 * @param {string | null | undefined} text
 * @param {string} [target]
 * @returns {boolean}
 */
export function followLink(text, target) {
    const address = safeLink(text);
    if (address === null) return false;
    const anchor = document.createElement('a');
    anchor.href = address;
    const frame = String(target || '').trim();
    if (frame !== '') anchor.target = frame;
    anchor.rel = 'noopener';
    anchor.style.display = 'none';
    (document.body || document.documentElement).appendChild(anchor);
    try {
        anchor.click();
    } finally {
        anchor.remove();
    }
    return true;
}

/**
 * @param {string} name
 * @returns {string | null} the address of a name relative to the page
 */
function resolve(name) {
    try {
        return new URL(name, document.baseURI).href;
    } catch (error) {
        return null;
    }
}

/**
 * An image named by a parameter, loaded relative to the page (once the page has loaded, a few
 * at a time). Its record says whether it is 'loading', 'ready' or 'missing'; every player that
 * asked for it is drawn again once it is known.
 * @param {string | null | undefined} name
 * @param {{invalidate(): void}} [player]
 * @returns {ImageRecord}
 */
export function loadImage(name, player) {
    const text = String(name === undefined || name === null ? '' : name).trim();
    const address = text === '' ? null : resolve(text);
    if (address === null) return { name: text, status: 'missing', image: null, width: 0, height: 0 };
    let record = imageCache.get(address);
    if (!record) {
        /** @type {ImageRecord} */
        const fresh = { name: text, status: 'loading', image: null, width: 0, height: 0, waiting: new Set() };
        imageCache.set(address, fresh);
        imageQueue.push({ record: fresh, address, site: siteOf(address) });
        startImages();
        record = fresh;
    }
    if (record.status === 'loading' && player && record.waiting) record.waiting.add(player);
    return record;
}

/** @param {ImageRecord} record */
function settle(record) {
    if (!record.waiting) return;
    for (const player of record.waiting) player.invalidate();
    record.waiting.clear();
}

/**
 * Draws an image record into a box, or a placeholder that names a missing image. With no w and
 * h the image is drawn at its own size. Returns whether the image itself was drawn.
 * @param {CanvasRenderingContext2D} g
 * @param {ImageRecord | null | undefined} record
 * @param {number} x
 * @param {number} y
 * @param {number} [w]
 * @param {number} [h]
 * @returns {boolean}
 */
export function drawImage(g, record, x, y, w, h) {
    if (record && record.status === 'ready' && record.image) {
        if (w === undefined || h === undefined) g.drawImage(record.image, x, y);
        else g.drawImage(record.image, x, y, w, h);
        return true;
    }
    if (w === undefined || h === undefined) {
        w = 64;
        h = 48;
    }
    drawPlaceholder(g, record, x, y, w, h);
    return false;
}

/**
 * A placeholder for an image: light while it loads, crossed out and naming it when missing.
 * @param {CanvasRenderingContext2D} g
 * @param {{name: string, status: string} | null | undefined} record
 * @param {number} x
 * @param {number} y
 * @param {number} w
 * @param {number} h
 */
export function drawPlaceholder(g, record, x, y, w, h) {
    const loading = record && record.status === 'loading';
    g.save();
    g.beginPath();
    g.rect(x, y, w, h);
    g.clip();
    g.fillStyle = loading ? '#f4f4f4' : '#eeeeee';
    g.fillRect(x, y, w, h);
    if (!loading) {
        g.strokeStyle = '#b00020';
        g.lineWidth = 1;
        g.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
        g.beginPath();
        g.moveTo(x, y);
        g.lineTo(x + w, y + h);
        g.moveTo(x + w, y);
        g.lineTo(x, y + h);
        g.strokeStyle = 'rgba(176,0,32,0.25)';
        g.stroke();
        const size = Math.max(9, Math.min(13, Math.floor(h / 4)));
        g.font = size + 'px sans-serif';
        g.textAlign = 'center';
        g.textBaseline = 'middle';
        const text = record && record.name ? 'Missing image: ' + record.name : 'No image';
        g.fillStyle = 'rgba(255,255,255,0.85)';
        const width = Math.min(w - 4, g.measureText(text).width + 8);
        g.fillRect(x + (w - width) / 2, y + h / 2 - size, width, size * 2);
        g.fillStyle = '#b00020';
        g.fillText(text, x + w / 2, y + h / 2, w - 8);
    }
    g.restore();
}

/**
 * Plays a sound named by a parameter, once the reader has used the page (browsers refuse sound
 * before that). Returns whether it was started.
 * @param {string | null | undefined} name
 * @returns {boolean}
 */
export function playSound(name) {
    const text = String(name === undefined || name === null ? '' : name).trim();
    if (text === '') return false;
    const activation = navigator.userActivation;
    if (activation && !activation.hasBeenActive) return false;
    const address = resolve(text);
    if (address === null) return false;
    let audio = soundCache.get(address);
    if (!audio) {
        audio = new Audio(address);
        audio.preload = 'auto';
        soundCache.set(address, audio);
    }
    try {
        audio.currentTime = 0;
        const playing = audio.play();
        if (playing && playing.catch) playing.catch(function soundRefused() {});
    } catch (error) {
        return false;
    }
    return true;
}
