// Links, images and sounds: what a renderer reaches outside its canvas.
import { decodeAu, isAu } from './sound.js';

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
 * A sound the player decodes itself: whether it is 'loading', 'ready' or 'failed', its samples
 * once ready, and when it was last asked for.
 * @typedef {{status: 'loading' | 'ready' | 'failed', buffer: AudioBuffer | null, wanted: number}} DecodedRecord
 */

/** @type {Map<string, DecodedRecord>} resolved address -> sound */
const decodedSounds = new Map();
/** @type {Set<string>} sounds already said to be unplayable */
const soundWarned = new Set();
/** @type {AudioContext | null} */
let audioOutput = null;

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
 * Whether a link text is the product's own placeholder address, which Quillon writes where the
 * author gave no link (every typewriter, a dynamic button without one): it never answers, so it
 * is no link at all. Any letter case, with or without the slash after the host.
 * @param {string | null | undefined} text
 * @returns {boolean}
 */
export function isPlaceholderLink(text) {
    if (text === undefined || text === null) return false;
    return /^https:\/\/www\.quillon\.example\/?$/i.test(String(text).trim());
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
 * Draws an image record into a box, or a placeholder that names a missing image (unless `label`
 * is false: text will be drawn over it). With no w and h the image is drawn at its own size.
 * Returns whether the image itself was drawn.
 * @param {CanvasRenderingContext2D} g
 * @param {ImageRecord | null | undefined} record
 * @param {number} x
 * @param {number} y
 * @param {number} [w]
 * @param {number} [h]
 * @param {boolean} [label]
 * @returns {boolean}
 */
export function drawImage(g, record, x, y, w, h, label = true) {
    if (record && record.status === 'ready' && record.image) {
        if (w === undefined || h === undefined) g.drawImage(record.image, x, y);
        else g.drawImage(record.image, x, y, w, h);
        return true;
    }
    if (w === undefined || h === undefined) {
        w = 64;
        h = 48;
    }
    drawPlaceholder(g, record, x, y, w, h, label);
    return false;
}

/**
 * A placeholder for an image: light while it loads, crossed out when missing, and naming it
 * unless `label` is false.
 * @param {CanvasRenderingContext2D} g
 * @param {{name: string, status: string} | null | undefined} record
 * @param {number} x
 * @param {number} y
 * @param {number} w
 * @param {number} h
 * @param {boolean} [label]
 */
export function drawPlaceholder(g, record, x, y, w, h, label = true) {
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
    }
    if (!loading && label) {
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
 * Says once, in the console, that a sound cannot be played and why.
 * @param {string} name the sound as the parameter names it
 * @param {string} address
 * @param {string} why
 */
function soundFailed(name, address, why) {
    if (soundWarned.has(address)) return;
    soundWarned.add(address);
    console.warn('Quillon player: the sound "' + name + '" cannot be played: ' + why);
}

/** @returns {AudioContext | null} the page's one audio context, made once the reader has used the page */
function audioContext() {
    if (audioOutput) return audioOutput;
    const Context = window.AudioContext || /** @type {{webkitAudioContext?: typeof AudioContext}} */ (/** @type {unknown} */ (window)).webkitAudioContext;
    if (!Context) return null;
    audioOutput = new Context();
    return audioOutput;
}

/**
 * Plays a decoded sound from its start.
 * @param {AudioContext} output
 * @param {AudioBuffer} buffer
 */
function playBuffer(output, buffer) {
    if (output.state === 'suspended') output.resume().catch(function resumeRefused() {});
    const source = output.createBufferSource();
    source.buffer = buffer;
    source.connect(output.destination);
    source.start();
}

/**
 * A Sun/NeXT audio file's samples as an AudioBuffer.
 * @param {AudioContext} output
 * @param {import('./sound.js').DecodedSound} sound
 * @returns {AudioBuffer}
 */
function auBuffer(output, sound) {
    const buffer = output.createBuffer(sound.channels.length, sound.channels[0].length, sound.rate);
    sound.channels.forEach((samples, channel) => buffer.getChannelData(channel).set(samples));
    return buffer;
}

/**
 * Plays a Sun/NeXT audio file (.au, .snd) through Web Audio: it is read once, decoded by the
 * player (or by the browser, when it turns out to be another kind of file) and played as soon
 * as it is ready, if it is still wanted then.
 * @param {string} name
 * @param {string} address
 * @returns {boolean} whether it was started or will start once read
 */
function playDecoded(name, address) {
    const output = audioContext();
    if (!output) {
        soundFailed(name, address, 'the browser has no Web Audio');
        return false;
    }
    let record = decodedSounds.get(address);
    if (!record) {
        /** @type {DecodedRecord} */
        const fresh = { status: 'loading', buffer: null, wanted: 0 };
        record = fresh;
        decodedSounds.set(address, fresh);
        /** @param {string} why */
        const failed = (why) => {
            fresh.status = 'failed';
            soundFailed(name, address, why);
        };
        /** @param {AudioBuffer} buffer */
        const decoded = (buffer) => {
            fresh.status = 'ready';
            fresh.buffer = buffer;
            // Played late only while the pointer's reason for it is recent.
            if (performance.now() - fresh.wanted < 1500) playBuffer(output, buffer);
        };
        const request = new XMLHttpRequest();
        request.open('GET', address);
        request.responseType = 'arraybuffer';
        request.onload = function soundRead() {
            if ((request.status !== 0 && (request.status < 200 || request.status > 299)) || !request.response) {
                failed('it could not be read (' + request.status + ')');
                return;
            }
            const bytes = new Uint8Array(request.response);
            if (!isAu(bytes)) {
                output.decodeAudioData(request.response).then(decoded, () => failed('it is neither Sun audio nor a kind the browser plays'));
                return;
            }
            try {
                decoded(auBuffer(output, decodeAu(bytes)));
            } catch (error) {
                failed(error && typeof error === 'object' && 'message' in error ? String(/** @type {Error} */ (error).message) : String(error));
            }
        };
        request.onerror = function soundUnread() {
            failed('it could not be read' + (location.protocol === 'file:' ? ' (the browser keeps pages opened from disk from reading files)' : ''));
        };
        try {
            request.send();
        } catch (error) {
            failed('it could not be read');
        }
    }
    record.wanted = performance.now();
    if (record.status === 'ready' && record.buffer) playBuffer(output, record.buffer);
    return record.status !== 'failed';
}

/**
 * Plays a sound named by a parameter, once the reader has used the page (browsers refuse sound
 * before that). Sun audio goes through the player's own decoding; other sounds go to the
 * browser. Returns whether it was started. A sound that cannot be played is named once in the
 * console.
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
    if (/\.(au|snd)$/i.test(new URL(address).pathname)) return playDecoded(text, address);
    let audio = soundCache.get(address);
    if (!audio) {
        const fresh = new Audio(address);
        fresh.preload = 'auto';
        fresh.addEventListener('error', function soundMissing() {
            soundFailed(text, address, 'the browser could not load or play it');
        });
        soundCache.set(address, fresh);
        audio = fresh;
    }
    try {
        audio.currentTime = 0;
        const playing = audio.play();
        if (playing && playing.catch) {
            playing.catch(function soundRefused(error) {
                // Refused for want of the reader's gesture: not the sound's fault.
                if (error && error.name === 'NotAllowedError') return;
                soundFailed(text, address, 'the browser could not play it');
            });
        }
    } catch (error) {
        return false;
    }
    return true;
}
