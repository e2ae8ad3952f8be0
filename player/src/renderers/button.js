// Dynamic button: a button of three looks (the pointer elsewhere, over it, pressing it), each
// with its image and text; a state without an image or text of its own keeps the one before it.
// SOUND plays on the pointer coming over it and on the click; the click follows URL in TARGET.
// The applet and text properties give its font, colours, text alignment and the width of its
// raised edge (HIGHLIGHT, in pixels).
import { fillBackground } from '../drawing.js';
import { isPlaceholderLink, safeLink } from '../media.js';
import { colorParam, countParam, fontSizeParam } from '../params.js';
import { canvasFont, cssColor } from '../values.js';

/** @typedef {'normal' | 'over' | 'clicked'} Look */

/**
 * @typedef {object} ButtonSettings
 * @property {Record<Look, {text: string, image: string}>} states
 * @property {string} overSound
 * @property {string} clickSound
 * @property {string} url
 * @property {string | null} link
 * @property {string} target
 * @property {string} font
 * @property {number} size
 * @property {import('../values.js').Rgb} background
 * @property {import('../values.js').Rgb} color
 * @property {CanvasTextAlign} align
 * @property {'top' | 'center' | 'bottom'} valign
 * @property {number} highlight the raised edge, in pixels
 */

/**
 * @typedef {object} ButtonState
 * @property {Look} look
 * @property {boolean} hovered
 * @property {boolean} pressed
 * @property {Record<string, import('../media.js').ImageRecord>} images by file name
 * @property {number} followed
 * @property {number} blocked clicks on a link that is not followed
 */

/** @typedef {import('../element.js').Player<ButtonSettings, ButtonState>} ButtonPlayer */

/** @type {import('../registry.js').Renderer<ButtonSettings, ButtonState>['parse']} */
export function parseButton(params, box, warn) {
    /**
     * The "|"-separated parts of a parameter, exactly `count` of them.
     * @param {string} name
     * @param {number} count
     */
    const parts = (name, count) => {
        const list = String(params.get(name) || '').split('|');
        if (list.length > count) warn(name, 'the ' + name.toUpperCase() + ' "' + params.get(name) + '" has more than ' + count + ' parts; the rest is ignored');
        while (list.length < count) list.push('');
        return list.slice(0, count);
    };
    /**
     * One of the allowed words (lower case), or center with one warning.
     * @template {string} W
     * @param {string} name
     * @param {W[]} allowed
     * @returns {W | 'center'}
     */
    const choice = (name, allowed) => {
        const text = params.get(name);
        if (text === undefined || text === '') return 'center';
        let key = text.trim().toLowerCase();
        if (key === 'middle') key = 'center';
        const found = allowed.find((word) => word === key);
        if (found !== undefined) return found;
        warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not one of ' + allowed.join(', ') + '; center is used');
        return 'center';
    };
    const texts = parts('text', 3);
    const images = parts('image', 3);
    const sounds = parts('sound', 2);
    const normal = { text: texts[0], image: images[0].trim() };
    const over = { text: texts[1] || normal.text, image: images[1].trim() || normal.image };
    const clicked = { text: texts[2] || over.text, image: images[2].trim() || over.image };
    // The placeholder address Quillon writes for an empty link is no link.
    const url = isPlaceholderLink(params.get('url')) ? '' : params.get('url') || '';
    const link = url === '' ? null : safeLink(url);
    if (url !== '' && link === null) warn('url', 'the URL "' + url + '" is not followed: only http, https, mailto and relative addresses are');
    const highlight = countParam(params, 'highlight', 2, warn, 'a width in pixels', '2 is used');
    return {
        states: { normal, over, clicked },
        overSound: sounds[0].trim(),
        clickSound: sounds[1].trim(),
        url,
        link,
        target: params.get('target') || '',
        font: params.get('fontname') || '',
        size: fontSizeParam(params, 'fontsize', 12, warn),
        background: colorParam(params, 'bgcolor', { r: 192, g: 192, b: 192 }, warn, 'light grey is used'),
        color: colorParam(params, 'textcolor', { r: 0, g: 0, b: 0 }, warn, 'black is used'),
        align: choice('textalign', ['left', 'center', 'right']),
        valign: choice('vtextalign', ['top', 'center', 'bottom']),
        highlight: Math.min(Math.round(highlight), Math.floor(Math.min(box.width, box.height) / 4)),
    };
}

/**
 * @param {ButtonPlayer} p
 * @returns {ButtonState}
 */
function startButton(p) {
    const s = p.settings;
    /** @type {Record<string, import('../media.js').ImageRecord>} */
    const images = {};
    for (const look of /** @type {Look[]} */ (['normal', 'over', 'clicked'])) {
        const file = s.states[look].image;
        if (file && !images[file]) images[file] = p.image(file);
    }
    p.setRole(s.link ? 'link' : 'button');
    p.setLabel(s.states.normal.text || s.states.over.text || s.states.clicked.text || s.url || 'Button');
    if (s.link) p.setCursor('pointer');
    return { look: 'normal', hovered: false, pressed: false, images, followed: 0, blocked: 0 };
}

/**
 * Shows another look; a look with another text is announced.
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 * @param {Look} look
 */
function setLook(p, state, look) {
    if (state.look === look) return;
    const before = p.settings.states[state.look].text;
    state.look = look;
    const text = p.settings.states[look].text;
    if (text !== before) p.announce(text);
}

/**
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 */
function pointerEnters(p, state) {
    state.hovered = true;
    setLook(p, state, 'over');
    p.sound(p.settings.overSound);
}

/**
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 */
function pointerLeaves(p, state) {
    state.hovered = false;
    state.pressed = false;
    setLook(p, state, 'normal');
}

/**
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 * @param {Event} event
 */
function pointerDown(p, state, event) {
    if (/** @type {PointerEvent} */ (event).button !== 0) return;
    state.pressed = true;
    setLook(p, state, 'clicked');
    p.sound(p.settings.clickSound);
}

/**
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 */
function pointerUp(p, state) {
    state.pressed = false;
    setLook(p, state, state.hovered ? 'over' : 'normal');
}

/**
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 * @param {Event} event
 */
function clickButton(p, state, event) {
    const s = p.settings;
    // Enter or Space: the click sound the pointer would have played on pressing.
    if (event.type === 'keydown') p.sound(s.clickSound);
    if (s.link && p.follow(s.url, s.target)) state.followed++;
    else if (s.url !== '') state.blocked++;
}

/**
 * The raised (or, pressed, sunken) edge of a button: light above and on the left, dark below
 * and on the right, `edge` pixels wide.
 * @param {CanvasRenderingContext2D} g
 * @param {number} w
 * @param {number} h
 * @param {number} edge
 * @param {boolean} sunk
 */
function drawBevel(g, w, h, edge, sunk) {
    const light = 'rgba(255,255,255,0.75)';
    const dark = 'rgba(0,0,0,0.45)';
    g.fillStyle = sunk ? dark : light;
    g.beginPath();
    g.moveTo(0, 0);
    g.lineTo(w, 0);
    g.lineTo(w - edge, edge);
    g.lineTo(edge, edge);
    g.lineTo(edge, h - edge);
    g.lineTo(0, h);
    g.closePath();
    g.fill();
    g.fillStyle = sunk ? light : dark;
    g.beginPath();
    g.moveTo(w, h);
    g.lineTo(0, h);
    g.lineTo(edge, h - edge);
    g.lineTo(w - edge, h - edge);
    g.lineTo(w - edge, edge);
    g.lineTo(w, 0);
    g.closePath();
    g.fill();
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 */
function drawButton(g, p, state) {
    const s = p.settings;
    const look = s.states[state.look];
    const edge = s.highlight;
    const sunk = state.look === 'clicked' ? 1 : 0;
    fillBackground(g, p, s.background);
    const inner = { x: edge + sunk, y: edge + sunk, w: Math.max(0, p.width - 2 * edge), h: Math.max(0, p.height - 2 * edge) };
    if (look.image) {
        const record = state.images[look.image];
        if (record.status === 'ready') {
            // At its own size in the middle of the button; shrunk to fit when larger.
            const scale = Math.min(1, inner.w / record.width, inner.h / record.height);
            const w = record.width * scale;
            const h = record.height * scale;
            p.drawImage(g, record, inner.x + (inner.w - w) / 2, inner.y + (inner.h - h) / 2, w, h);
        } else {
            // The text goes over the placeholder: a missing image is named in the console.
            p.drawImage(g, record, inner.x, inner.y, inner.w, inner.h, !look.text);
        }
    }
    if (look.text) {
        g.font = canvasFont('', s.size, s.font);
        g.fillStyle = cssColor(s.color);
        const pad = edge + 3;
        g.textAlign = s.align;
        g.textBaseline = s.valign === 'center' ? 'middle' : s.valign;
        const x = s.align === 'left' ? pad : s.align === 'right' ? p.width - pad : p.width / 2;
        const y = s.valign === 'top' ? pad : s.valign === 'bottom' ? p.height - pad : p.height / 2;
        g.fillText(look.text, x + sunk, y + sunk);
    }
    if (edge > 0) drawBevel(g, p.width, p.height, edge, !!sunk);
}

/**
 * @param {ButtonPlayer} p
 * @param {ButtonState} state
 */
function snapshotButton(p, state) {
    const look = p.settings.states[state.look];
    return {
        state: state.look,
        text: look.text,
        image: look.image,
        url: p.settings.url,
        target: p.settings.target,
        followed: state.followed,
        blocked: state.blocked,
    };
}

/** @type {import('../registry.js').Renderer<ButtonSettings, ButtonState>} */
export const button = {
    kind: 'button',
    classes: ['hoverknob'],
    animated: false,
    params: ['text', 'url', 'target', 'image', 'sound', 'fontname', 'fontsize', 'bgcolor', 'textcolor', 'textalign', 'vtextalign', 'highlight'],
    parse: parseButton,
    start: startButton,
    on: { enter: pointerEnters, leave: pointerLeaves, down: pointerDown, up: pointerUp, click: clickButton },
    draw: drawButton,
    snapshot: snapshotButton,
};
