// Shared pieces of the player's node tests: the page address links resolve against, and a
// renderer's parse run as the player runs it, with the warnings it gives.
import { paramList } from '../../player/src/params.js';

// The one thing of the page the parameter rules read: the address relative links start from.
globalThis.document = { baseURI: 'https://example.org/site/page.html' };

export const Box = { width: 200, height: 100, align: '' };

// The settings a renderer makes of `params` (names in any case) in `box`, and the names of the
// parameters it warned about, in order.
export function parseWith(renderer, params, box = Box) {
  const warnings = [];
  const settings = renderer.parse(paramList(params), box, (name, why) => {
    assert(typeof why === 'string' && why.length > 0, `the warning about ${name} says why`);
    warnings.push(name);
  });
  return { settings, warnings };
}

function assert(condition, message) {
  if (!condition) throw new Error(message);
}

// Checks each case of a table: `settings` holds the values expected (a part of them), and
// `warnings` the parameters warned about (none when left out).
export function checkCases(assertModule, renderer, cases) {
  for (const { params, box, settings, warnings = [] } of cases) {
    const label = `${renderer.kind} ${JSON.stringify(params)}`;
    const parsed = parseWith(renderer, params, box);
    for (const [key, value] of Object.entries(settings || {})) {
      assertModule.deepEqual(parsed.settings[key], value, `${label}: ${key}`);
    }
    assertModule.deepEqual(parsed.warnings, warnings, `${label}: warnings`);
  }
}
