// Names the build gives the sources, and what the player adds to page elements.

/** The player's version, "major.minor.patch", put in by the build. */
declare const QUILLON_VERSION: string;

interface HTMLElement {
    /** On a player's element: its player; on an applet: the player's element. */
    quillonPlayer?: unknown;
}

interface Navigator {
    /** Whether the reader has used the page (not yet in every browser's types). */
    readonly userActivation?: { readonly hasBeenActive: boolean };
}

interface Window {
    /** The player's public API, once its script has run. */
    QuillonPlayer?: ReturnType<typeof import('./api.js').publicApi>;
}
