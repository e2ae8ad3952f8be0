// The forms an applet takes on a page and what the player reads of them: the APPLET element;
// the OBJECT that Java's HTML converter wrote in its place (the Java plug-in's class id, the
// class in a CODE parameter), usually holding an EMBED of the Java applet type for the other
// browsers; and such an EMBED alone, whose attributes are the parameters. Also the size of the
// box, in pixels or as a share of the containing block.
import { paramList } from './params.js';
import { leadingNumber } from './values.js';

/** The class id of the Java plug-in on an OBJECT element. */
const JAVA_CLASS_ID = /^\s*clsid:8AD9C840-044E-11D1-B3E9-00805F499D93\s*$/i;
/** An OBJECT that names its class directly: classid="java:Name.class". */
const JAVA_NAMED_CLASS = /^\s*java:/i;
const JAVA_APPLET_TYPE = /^\s*application\/x-java-applet\b/i;

/**
 * Names on an OBJECT's PARAMs or an EMBED's attributes that belong to the embedding, not to the
 * applet: they are never passed to a renderer as parameters.
 */
const EMBEDDING_NAMES = new Set([
    'code', 'codebase', 'archive', 'object', 'type', 'name', 'mayscript', 'scriptable', 'progressbar', 'boxbgcolor',
    'boxfgcolor', 'boxmessage', 'java_code', 'java_codebase', 'java_archive', 'java_object', 'java_type',
    'cache_option', 'cache_archive', 'cache_version', 'classloader_cache', 'separate_jvm', 'legacy_lifecycle',
    'pluginspage', 'pluginurl', 'src', 'width', 'height', 'align', 'hspace', 'vspace', 'border', 'id', 'class',
    'style', 'title', 'hidden', 'tabindex', 'lang', 'dir', 'role',
]);

/**
 * A size as an applet's WIDTH or HEIGHT gives it: pixels, or a percentage of the containing
 * block.
 * @typedef {{value: number, percent: boolean}} Size
 */

/**
 * One applet as the page holds it, in whatever form.
 * @typedef {object} AppletForm
 * @property {HTMLElement} element the element the player takes the place of
 * @property {string} className lower case, without path or ".class"
 * @property {string | null} width the WIDTH text
 * @property {string | null} height the HEIGHT text
 * @property {string} align lower case
 * @property {() => import('./params.js').Params} params its parameters
 */

/**
 * A class name as CODE gives it: lower case, without quotes, path or ".class".
 * @param {string | null | undefined} code
 * @returns {string}
 */
export function className(code) {
    if (code === null || code === undefined) return '';
    let name = String(code).trim().replace(/^["']|["']$/g, '');
    name = name.substring(name.lastIndexOf('/') + 1);
    return name.toLowerCase().replace(/\.class$/, '');
}

/**
 * Reads an applet's WIDTH or HEIGHT: a number of pixels (above 0, at most 8192), or a
 * percentage; `why` is set when the text is neither and something else is used.
 * @param {string | null | undefined} text
 * @returns {Size & {why?: string}}
 */
export function readSize(text) {
    if (text === null || text === undefined || text.trim() === '') return { value: 100, percent: false };
    const plain = /^\s*\+?(\d+(?:\.\d*)?|\.\d+)\s*(%?)\s*$/.exec(text);
    if (plain && Number(plain[1]) > 0) {
        const value = Number(plain[1]);
        if (plain[2]) return { value: Math.min(value, 100000), percent: true };
        return { value: Math.min(Math.round(value), 8192), percent: false };
    }
    const value = leadingNumber(text, NaN);
    if (value > 0) {
        const pixels = Math.min(Math.round(value), 8192);
        return { value: pixels, percent: false, why: 'is neither a number nor a percentage; ' + pixels + ' pixels are used' };
    }
    return { value: 100, percent: false, why: 'is not a size; 100 pixels are used' };
}

/**
 * The size as a CSS length.
 * @param {Size} size
 * @returns {string}
 */
export function cssSize(size) {
    return size.value + (size.percent ? '%' : 'px');
}

/**
 * Gives an element the box an applet of this size and alignment takes on the page: the same
 * for the applet while the page loads and for the player's box in its place.
 * @param {HTMLElement} element
 * @param {Size} width
 * @param {Size} height
 * @param {string} align
 */
export function styleBox(element, width, height, align) {
    const style = element.style;
    style.display = 'inline-block';
    style.width = cssSize(width);
    style.height = cssSize(height);
    style.overflow = 'hidden';
    style.boxSizing = 'content-box';
    switch (align) {
    case 'left':
    case 'right':
        style.cssFloat = align;
        break;
    case 'top':
    case 'texttop':
        style.verticalAlign = 'top';
        break;
    case 'middle':
    case 'absmiddle':
    case 'center':
        style.verticalAlign = 'middle';
        break;
    case 'bottom':
    case 'absbottom':
        style.verticalAlign = 'bottom';
        break;
    default:
        style.verticalAlign = 'baseline';
    }
}

/**
 * @param {Element} element
 * @returns {string} its tag name in lower case
 */
function tag(element) {
    return element.tagName.toLowerCase();
}

/**
 * Whether an OBJECT element stands for a Java applet.
 * @param {Element} element
 * @returns {boolean}
 */
function isJavaObject(element) {
    const id = element.getAttribute('classid') || '';
    return JAVA_CLASS_ID.test(id) || JAVA_NAMED_CLASS.test(id) || JAVA_APPLET_TYPE.test(element.getAttribute('type') || '');
}

/**
 * Whether an element lies inside an applet form that plays instead of it (an EMBED or APPLET
 * inside the OBJECT that stands for the same applet).
 * @param {Element} element
 * @returns {boolean}
 */
function nested(element) {
    for (let up = element.parentElement; up; up = up.parentElement) {
        const name = tag(up);
        if (name === 'applet' || (name === 'object' && isJavaObject(up)) || (name === 'embed' && isJavaEmbed(up))) return true;
    }
    return false;
}

/**
 * Whether an EMBED element stands for a Java applet.
 * @param {Element} element
 * @returns {boolean}
 */
function isJavaEmbed(element) {
    return JAVA_APPLET_TYPE.test(element.getAttribute('type') || element.getAttribute('java_type') || '');
}

/**
 * The PARAMs that belong to an element (not to an applet form inside it), first of a name
 * winning, as the applets read them; `skip` names left out.
 * @param {Element} element
 * @param {Set<string> | null} skip
 */
function ownParams(element, skip) {
    /** @type {Map<string, string>} */
    const values = new Map();
    /** @type {string[]} */
    const order = [];
    const list = element.getElementsByTagName('param');
    for (let i = 0; i < list.length; i++) {
        const param = list[i];
        let owner = param.parentElement;
        while (owner && owner !== element && !/^(applet|object|embed)$/.test(tag(owner))) owner = owner.parentElement;
        if (owner !== element) continue;
        const name = (param.getAttribute('name') || '').trim().toLowerCase();
        if (!name || values.has(name) || (skip && skip.has(name))) continue;
        const value = param.getAttribute('value');
        values.set(name, value === null ? '' : value);
        order.push(name);
    }
    return paramList(values, order);
}

/**
 * The parameters an EMBED gives as its attributes.
 * @param {Element} element
 */
function attributeParams(element) {
    /** @type {Map<string, string>} */
    const values = new Map();
    /** @type {string[]} */
    const order = [];
    for (const attribute of Array.from(element.attributes)) {
        const name = attribute.name.toLowerCase();
        if (EMBEDDING_NAMES.has(name) || name.startsWith('on') || name.startsWith('data-') || name.startsWith('aria-') || values.has(name)) continue;
        values.set(name, attribute.value);
        order.push(name);
    }
    return paramList(values, order);
}

/**
 * The value of an OBJECT's PARAM of this name (any letter case), if any.
 * @param {Element} element
 * @param {string} name
 * @returns {string | null}
 */
function paramValue(element, name) {
    const list = element.getElementsByTagName('param');
    for (let i = 0; i < list.length; i++) {
        if ((list[i].getAttribute('name') || '').trim().toLowerCase() === name) return list[i].getAttribute('value');
    }
    return null;
}

/**
 * The applet an element stands for, or null when it is no applet form or lies inside another
 * that plays instead of it.
 * @param {Element} element
 * @returns {AppletForm | null}
 */
export function appletForm(element) {
    const name = tag(element);
    /** @type {string | null} */
    let code;
    /** @type {() => import('./params.js').Params} */
    let params;
    if (name === 'applet') {
        if (nested(element)) return null;
        code = element.getAttribute('code');
        params = () => ownParams(element, null);
    } else if (name === 'object') {
        if (!isJavaObject(element) || nested(element)) return null;
        const id = element.getAttribute('classid') || '';
        code = JAVA_NAMED_CLASS.test(id) ? id.trim().substring(5) : paramValue(element, 'code') || paramValue(element, 'java_code');
        params = () => ownParams(element, EMBEDDING_NAMES);
    } else if (name === 'embed') {
        if (!isJavaEmbed(element) || nested(element)) return null;
        code = element.getAttribute('code') || element.getAttribute('java_code');
        params = () => attributeParams(element);
    } else {
        return null;
    }
    return {
        element: /** @type {HTMLElement} */ (element),
        className: className(code),
        width: element.getAttribute('width'),
        height: element.getAttribute('height'),
        align: (element.getAttribute('align') || '').trim().toLowerCase(),
        params,
    };
}

/**
 * Every element in a part of the page (itself included) that may be an applet form, in page
 * order.
 * @param {Node} scope
 * @returns {Element[]}
 */
export function appletCandidates(scope) {
    /** @type {Element[]} */
    const found = [];
    if (scope.nodeType === 1) {
        const element = /** @type {Element} */ (scope);
        if (/^(applet|object|embed)$/.test(tag(element))) found.push(element);
    }
    if (!('querySelectorAll' in scope)) return found;
    const inside = /** @type {Element | Document} */ (scope).querySelectorAll('applet, object, embed');
    for (let i = 0; i < inside.length; i++) found.push(inside[i]);
    return found;
}
