// Reading values: numbers, colours and fonts as the applets' parameters write them.

/** @typedef {{r: number, g: number, b: number}} Rgb */

/**
 * The number at the start of a text (after blanks): sign, digits, point and exponent as usual;
 * `fallback` when the text is missing or does not begin with a number.
 * @param {string | null | undefined} text
 * @param {number} fallback
 * @returns {number}
 */
export function leadingNumber(text, fallback) {
    if (text === undefined || text === null) return fallback;
    const match = /^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/.exec(String(text));
    if (!match) return fallback;
    const value = Number(match[1]);
    return isFinite(value) ? value : fallback;
}

/**
 * A colour as Quillon writes it, "red,green,blue" with each part 0 to 255 (blanks allowed);
 * also "#rrggbb". Null when the text is no colour.
 * @param {string | null | undefined} text
 * @returns {Rgb | null}
 */
export function parseColor(text) {
    if (text === undefined || text === null) return null;
    const value = String(text).trim();
    const parts = /^(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})$/.exec(value);
    if (parts) {
        const rgb = { r: Number(parts[1]), g: Number(parts[2]), b: Number(parts[3]) };
        if (rgb.r > 255 || rgb.g > 255 || rgb.b > 255) return null;
        return rgb;
    }
    const hex = /^#?([0-9a-fA-F]{6})$/.exec(value);
    if (hex) {
        const n = parseInt(hex[1], 16);
        return { r: (n >> 16) & 255, g: (n >> 8) & 255, b: n & 255 };
    }
    return null;
}

/**
 * @param {Rgb} rgb
 * @returns {string}
 */
export function cssColor(rgb) {
    return 'rgb(' + rgb.r + ',' + rgb.g + ',' + rgb.b + ')';
}

/**
 * The relative luminance of a colour, 0 for black to 1 for white, as the WCAG contrast rules
 * define it.
 * @param {Rgb} rgb
 * @returns {number}
 */
export function luminance(rgb) {
    /** @param {number} part */
    const linear = (part) => {
        const c = part / 255;
        return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

/**
 * Black or white, whichever stands out more against a background (black when there is none:
 * the page shows through).
 * @param {Rgb | null} background
 * @returns {Rgb}
 */
export function inkFor(background) {
    if (!background) return { r: 0, g: 0, b: 0 };
    const l = luminance(background);
    const onBlack = (l + 0.05) / 0.05;
    const onWhite = 1.05 / (l + 0.05);
    return onWhite > onBlack ? { r: 255, g: 255, b: 255 } : { r: 0, g: 0, b: 0 };
}

/**
 * The CSS font stack for one of the applets' font names (Arial, Courier, Dialog, Helvetica,
 * TimesRoman); any other name is tried as it is, then as a sans-serif.
 * @param {string | null | undefined} name
 * @returns {string}
 */
export function fontFamily(name) {
    const key = String(name || '').trim().toLowerCase();
    switch (key) {
    case '':
    case 'dialog':
        return 'Arial, Helvetica, sans-serif';
    case 'arial':
        return 'Arial, Helvetica, sans-serif';
    case 'helvetica':
        return 'Helvetica, Arial, sans-serif';
    case 'courier':
        return '"Courier New", Courier, monospace';
    case 'timesroman':
    case 'times':
        return '"Times New Roman", Times, serif';
    default:
        return '"' + String(name).replace(/["\\]/g, '') + '", sans-serif';
    }
}

/**
 * A canvas font: style ("", "bold", "italic", "bold italic"), size in pixels, family.
 * @param {string} style
 * @param {number} size
 * @param {string} name
 * @returns {string}
 */
export function canvasFont(style, size, name) {
    return (style ? style + ' ' : '') + Math.max(1, Math.round(size)) + 'px ' + fontFamily(name);
}
