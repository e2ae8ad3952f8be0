/*
 * Quillon player: shows the effects that Quillon's editors write as applet elements (and its
 * status bar and fade pages) in browsers that no longer run applets. This is the entry of the
 * one classic script the build makes of these modules: it registers every renderer and page
 * hook, sets up the drawing loop, installs the page hooks, gives every applet its box's size at
 * once and starts a player for each once the page is read. A second copy of the script on the
 * same page does nothing.
 */
import { publicApi } from './api.js';
import { boot, watch } from './find.js';
import { installPageHooks } from './hooks.js';
import { startLoop } from './loop.js';
import { pageHooks } from './pages/index.js';
import { register, registerPage } from './registry.js';
import { renderers } from './renderers/index.js';

function main() {
    for (const renderer of renderers) register(renderer);
    for (const hook of pageHooks) registerPage(hook);
    startLoop();
    window.QuillonPlayer = publicApi();
    installPageHooks();
    watch();
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', boot);
    else boot();
}

if (typeof window !== 'undefined' && !window.QuillonPlayer) main();
