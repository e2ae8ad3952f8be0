// Every renderer the player has, in the order QuillonPlayer.kinds() lists them. A new renderer
// is a file of its own in this folder and one line here.
import { animation } from './animation.js';
import { button } from './button.js';
import { clock } from './clock.js';
import { imageCube } from './image_cube.js';
import { imageFade } from './image_fade.js';
import { imageRipple } from './image_ripple.js';
import { lake } from './lake.js';
import { swirly } from './swirly.js';
import { typewriter } from './typewriter.js';

/** @type {import('../registry.js').AnyRenderer[]} */
export const renderers = [
    swirly,
    typewriter,
    clock,
    button,
    animation,
    imageFade,
    imageCube,
    imageRipple,
    lake,
];
