// Page hooks: what the player adds to the whole-document pages, installed when the script runs.
import { errorText } from './element.js';
import { pages } from './registry.js';

/**
 * The own or inherited property descriptor of `name` on an object.
 * @param {object | null} object
 * @param {string} name
 * @returns {PropertyDescriptor | null}
 */
export function findProperty(object, name) {
    for (let owner = object; owner; owner = Object.getPrototypeOf(owner)) {
        const found = Object.getOwnPropertyDescriptor(owner, name);
        if (found) return found;
    }
    return null;
}

/** Installs every registered page hook; one that fails says so and leaves the page as it is. */
export function installPageHooks() {
    for (const hook of pages()) {
        try {
            hook.install();
        } catch (error) {
            console.warn('Quillon player (' + hook.kind + ') could not start: ' + errorText(error));
        }
    }
}

/** @returns {Record<string, Record<string, unknown>>} what each page hook has seen and shows, by kind */
export function pageStates() {
    /** @type {Record<string, Record<string, unknown>>} */
    const states = {};
    for (const hook of pages()) {
        if (hook.snapshot) states[hook.kind] = hook.snapshot();
    }
    return states;
}
