// The public API: window.QuillonPlayer, the player's one global.
import { run } from './find.js';
import { pageStates } from './hooks.js';
import { players } from './loop.js';
import { safeLink } from './media.js';
import { kinds, parse } from './registry.js';
import { canvasFont, cssColor, fontFamily, leadingNumber, parseColor } from './values.js';

export const VERSION = QUILLON_VERSION;

/** The rules a page's own script may use as the player does. */
export const tools = { leadingNumber, parseColor, cssColor, fontFamily, canvasFont, safeLink };

/** @returns {HTMLElement[]} the live players' elements, in the order they started */
function playerElements() {
    return players.map((player) => player.element);
}

/** The object the page sees as window.QuillonPlayer, frozen. */
export function publicApi() {
    return Object.freeze({
        version: VERSION,
        run,
        parse,
        kinds,
        players: playerElements,
        tools,
        // What each whole-document page hook has seen and shows, by kind.
        pages: pageStates,
    });
}
