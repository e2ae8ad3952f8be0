// Every page hook the player has. A new one is a file of its own in this folder and one line here.
import { fadeHook } from './fade.js';
import { statusHook } from './status.js';

/** @type {import('../registry.js').PageHook[]} */
export const pageHooks = [statusHook, fadeHook];
