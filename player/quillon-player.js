/*
 * Quillon player: shows the effects that Quillon's editors write as applet elements (and its
 * status bar and fade pages) in browsers that no longer run applets. Add it to a page once:
 *
 *     <script src="quillon-player.js"></script>
 *
 * It finds every applet element whose CODE names one of Quillon's classes, reads its WIDTH,
 * HEIGHT and ALIGN attributes and its PARAM children, and draws the effect on a canvas of that
 * size in the applet's place. The applet element itself (with its fallback content) is hidden
 * while the player runs. An applet marked data-quillon-player="off" is left alone.
 *
 * One classic script, no modules, no dependencies, one global: window.QuillonPlayer.
 *
 * Safety: parameter texts never become HTML (they are drawn on the canvas or set as text);
 * links are followed only for http, https, mailto and relative addresses, and always with
 * rel="noopener"; no eval, no Function, no network but the page's own images and sounds. Pixels
 * are never read back from a canvas: a page opened from disk taints every canvas it draws an
 * image on.
 *
 * A renderer is one entry of the registry (see `register` below):
 *
 *   {
 *     kind: 'swirly',               short name: warnings, data-quillon-kind, QuillonPlayer.parse
 *     classes: ['huewhirl'],        CODE values it draws, lower case, without ".class"
 *     params: ['text', ...],        parameter names it reads (lower case); any other parameter on
 *                                   the applet gets one console warning and is ignored
 *     parse(params, box, warn)      -> settings: plain data from the parameters. params.get(name)
 *                                   gives a parameter's text (any letter case) or undefined;
 *                                   box is {width, height, align}; warn(name, why) reports a value
 *                                   it cannot honour (once per name). Must not touch the DOM.
 *     start(p)                      -> state: after parse; may ask for images (p.image)
 *     update(p, state, t)           -> true when the picture changed; t is the player's running
 *                                   time in ms (it stands still while the player is off screen,
 *                                   its tab is hidden, or motion is reduced and nothing asks
 *                                   for it)
 *     draw(g, p, state)             paints the whole box; g is the canvas' 2D context in CSS
 *                                   pixels (0,0 to p.width,p.height)
 *     still(p, state)               optional: puts the state into the still frame shown under
 *                                   prefers-reduced-motion (default: time 0)
 *     on: {enter, leave, move, down, up, click}
 *                                   optional pointer handlers (p, state, event); after one of
 *                                   them the box is drawn again. A renderer with on.click makes
 *                                   the box focusable, and Enter or Space click it.
 *     snapshot(p, state)            -> plain object, the state tests read as element.quillonState
 *   }
 *
 * What a renderer gets as `p` (the player): p.width, p.height, p.settings, p.kind, p.element,
 * p.reduced; p.image(name) -> an image record, p.drawImage(g, record, x, y, w, h) (or a clear
 * placeholder naming a missing image), p.sound(name), p.follow(url, target), p.warn(name, why),
 * p.setLabel(text), p.announce(text), p.setCursor(css), p.invalidate(), p.clock() (Date.now()).
 *
 * Page hooks (registerPage) serve the whole-document pages: they are installed when the script
 * runs, before the page's own script, and see what that script does.
 */
(function () {
    'use strict';

    if (typeof window === 'undefined' || window.QuillonPlayer) return;

    var VERSION = '3.2.0';
    var renderers = Object.create(null); // class name -> renderer
    var renderersByKind = Object.create(null); // kind -> renderer
    var pageHooks = [];
    var players = []; // live players, in the order they started
    var playersByApplet = new WeakMap();
    var imageCache = new Map(); // resolved address -> image record
    var soundCache = new Map(); // resolved address -> HTMLAudioElement

    // ---------------------------------------------------------------------------------------
    // Reading values

    // The number at the start of a text (after blanks): sign, digits, point and exponent as
    // usual; `fallback` when the text is missing or does not begin with a number.
    function leadingNumber(text, fallback) {
        if (text === undefined || text === null) return fallback;
        var match = /^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/.exec(String(text));
        if (!match) return fallback;
        var value = Number(match[1]);
        return isFinite(value) ? value : fallback;
    }

    // A colour as Quillon writes it, "red,green,blue" with each part 0 to 255 (blanks allowed);
    // also "#rrggbb". Returns {r, g, b} or null.
    function parseColor(text) {
        if (text === undefined || text === null) return null;
        var value = String(text).trim();
        var parts = /^(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})$/.exec(value);
        if (parts) {
            var rgb = { r: Number(parts[1]), g: Number(parts[2]), b: Number(parts[3]) };
            if (rgb.r > 255 || rgb.g > 255 || rgb.b > 255) return null;
            return rgb;
        }
        var hex = /^#?([0-9a-fA-F]{6})$/.exec(value);
        if (hex) {
            var n = parseInt(hex[1], 16);
            return { r: (n >> 16) & 255, g: (n >> 8) & 255, b: n & 255 };
        }
        return null;
    }

    function cssColor(rgb) {
        return 'rgb(' + rgb.r + ',' + rgb.g + ',' + rgb.b + ')';
    }

    // The CSS font stack for one of the applets' font names (Arial, Courier, Dialog, Helvetica,
    // TimesRoman); any other name is tried as it is, then as a sans-serif.
    function fontFamily(name) {
        var key = String(name || '').trim().toLowerCase();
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

    // A canvas font: style ("", "bold", "italic", "bold italic"), size in pixels, family.
    function canvasFont(style, size, name) {
        return (style ? style + ' ' : '') + Math.max(1, Math.round(size)) + 'px ' + fontFamily(name);
    }

    // The parameters of an applet element, by lower-case name. The first PARAM of a name wins,
    // as the applets read them.
    function readParams(applet) {
        var values = new Map();
        var order = [];
        var list = applet.getElementsByTagName('param');
        for (var i = 0; i < list.length; i++) {
            var name = (list[i].getAttribute('name') || '').trim().toLowerCase();
            if (!name || values.has(name)) continue;
            values.set(name, list[i].getAttribute('value') === null ? '' : list[i].getAttribute('value'));
            order.push(name);
        }
        return paramList(values, order);
    }

    // A parameter list from a plain object or a Map, names in any letter case.
    function paramList(source, order) {
        var values = new Map();
        if (source instanceof Map) {
            source.forEach(function (value, name) {
                values.set(String(name).toLowerCase(), String(value));
            });
        } else if (source) {
            Object.keys(source).forEach(function (name) {
                values.set(name.toLowerCase(), String(source[name]));
            });
        }
        return {
            get: function (name) {
                return values.get(String(name).toLowerCase());
            },
            has: function (name) {
                return values.has(String(name).toLowerCase());
            },
            names: function () {
                return order ? order.slice() : Array.from(values.keys());
            },
        };
    }

    // The class an applet element names, lower case, without ".class" and without any path.
    function appletClass(applet) {
        var code = applet.getAttribute('code');
        if (code === null) return '';
        var name = code.trim().replace(/^["']|["']$/g, '');
        name = name.substring(name.lastIndexOf('/') + 1);
        return name.toLowerCase().replace(/\.class$/, '');
    }

    function sizeAttribute(applet, name, warn) {
        var text = applet.getAttribute(name);
        if (text === null || text.trim() === '') return 100;
        var value = leadingNumber(text, NaN);
        if (!(value > 0)) {
            warn(name, 'the ' + name + ' "' + text + '" is not a size in pixels; 100 is used');
            return 100;
        }
        return Math.min(Math.round(value), 8192);
    }

    // ---------------------------------------------------------------------------------------
    // Links, images and sounds

    // The address to follow for a link text, or null when it must not be followed: only http,
    // https, mailto and addresses relative to the page.
    function safeLink(text) {
        if (text === undefined || text === null) return null;
        // Browsers drop tabs and line breaks anywhere in an address and blanks at its ends; so
        // does this check, or "java\nscript:" would pass it.
        var cleaned = String(text)
            .replace(/[\t\n\r]/g, '')
            .replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '');
        if (cleaned === '') return null;
        var scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(cleaned);
        if (scheme) {
            var name = scheme[1].toLowerCase();
            if (name !== 'http' && name !== 'https' && name !== 'mailto') return null;
        }
        try {
            return new URL(cleaned, document.baseURI).href;
        } catch (error) {
            return null;
        }
    }

    // Opens a link as the page's own link would, in the named target; a new window never gets a
    // handle on this page. Returns whether the link was followed.
    function followLink(text, target) {
        var address = safeLink(text);
        if (address === null) return false;
        var anchor = document.createElement('a');
        anchor.href = address;
        var frame = String(target || '').trim();
        if (frame !== '') anchor.target = frame;
        anchor.rel = 'noopener';
        anchor.style.display = 'none';
        (document.body || document.documentElement).appendChild(anchor);
        try {
            anchor.click();
        } finally {
            anchor.remove();
        }
        return true;
    }

    function resolve(name) {
        try {
            return new URL(name, document.baseURI).href;
        } catch (error) {
            return null;
        }
    }

    // An image named by a parameter, loaded relative to the page. Its record says whether it is
    // 'loading', 'ready' or 'missing'; every player that asked for it is drawn again once it is
    // known.
    function loadImage(name, player) {
        var text = String(name === undefined || name === null ? '' : name).trim();
        var address = text === '' ? null : resolve(text);
        if (address === null) return { name: text, status: 'missing', image: null, width: 0, height: 0 };
        var record = imageCache.get(address);
        if (!record) {
            record = { name: text, status: 'loading', image: new Image(), width: 0, height: 0, waiting: new Set() };
            record.image.decoding = 'async';
            record.image.onload = function () {
                record.status = 'ready';
                record.width = record.image.naturalWidth;
                record.height = record.image.naturalHeight;
                settle(record);
            };
            record.image.onerror = function () {
                record.status = 'missing';
                settle(record);
            };
            imageCache.set(address, record);
            record.image.src = address;
        }
        if (record.status === 'loading' && player) record.waiting.add(player);
        return record;
    }

    function settle(record) {
        record.waiting.forEach(function (player) {
            player.invalidate();
        });
        record.waiting.clear();
    }

    // Draws an image record into a box, or a placeholder that names a missing image. With no
    // w and h the image is drawn at its own size.
    function drawImage(g, record, x, y, w, h) {
        if (record && record.status === 'ready') {
            if (w === undefined) g.drawImage(record.image, x, y);
            else g.drawImage(record.image, x, y, w, h);
            return true;
        }
        if (w === undefined) {
            w = 64;
            h = 48;
        }
        drawPlaceholder(g, record, x, y, w, h);
        return false;
    }

    function drawPlaceholder(g, record, x, y, w, h) {
        var loading = record && record.status === 'loading';
        g.save();
        g.beginPath();
        g.rect(x, y, w, h);
        g.clip();
        g.fillStyle = loading ? '#f4f4f4' : '#eeeeee';
        g.fillRect(x, y, w, h);
        if (!loading) {
            g.strokeStyle = '#b00020';
            g.lineWidth = 1;
            g.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
            g.beginPath();
            g.moveTo(x, y);
            g.lineTo(x + w, y + h);
            g.moveTo(x + w, y);
            g.lineTo(x, y + h);
            g.strokeStyle = 'rgba(176,0,32,0.25)';
            g.stroke();
            var size = Math.max(9, Math.min(13, Math.floor(h / 4)));
            g.font = size + 'px sans-serif';
            g.textAlign = 'center';
            g.textBaseline = 'middle';
            var text = record && record.name ? 'Missing image: ' + record.name : 'No image';
            g.fillStyle = 'rgba(255,255,255,0.85)';
            var width = Math.min(w - 4, g.measureText(text).width + 8);
            g.fillRect(x + (w - width) / 2, y + h / 2 - size, width, size * 2);
            g.fillStyle = '#b00020';
            g.fillText(text, x + w / 2, y + h / 2, w - 8);
        }
        g.restore();
    }

    // Plays a sound named by a parameter, once the reader has used the page (browsers refuse
    // sound before that).
    function playSound(name) {
        var text = String(name === undefined || name === null ? '' : name).trim();
        if (text === '') return false;
        var activation = navigator.userActivation;
        if (activation && !activation.hasBeenActive) return false;
        var address = resolve(text);
        if (address === null) return false;
        var audio = soundCache.get(address);
        if (!audio) {
            audio = new Audio(address);
            audio.preload = 'auto';
            soundCache.set(address, audio);
        }
        try {
            audio.currentTime = 0;
            var playing = audio.play();
            if (playing && playing.catch) playing.catch(function () {});
        } catch (error) {
            return false;
        }
        return true;
    }

    // ---------------------------------------------------------------------------------------
    // The player element

    var reducedMotion = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;

    function defineElement() {
        if (!window.customElements || window.customElements.get('quillon-player')) return;
        window.customElements.define(
            'quillon-player',
            class extends HTMLElement {
                get quillonState() {
                    var player = this.quillonPlayer;
                    return player ? player.snapshot() : null;
                }
            }
        );
    }

    function warnOnce(player, name, why) {
        var key = String(name).toLowerCase();
        if (player.warned.has(key)) return;
        player.warned.add(key);
        console.warn('Quillon player (' + player.kind + '): ' + why);
    }

    function Player(applet, renderer) {
        var self = this;
        this.applet = applet;
        this.renderer = renderer;
        this.kind = renderer.kind;
        this.warned = new Set();
        this.t = 0;
        this.lastStamp = null;
        this.visible = !visibility; // known once the observer first reports
        this.hovered = false;
        this.playing = false; // reduced motion: set by a click
        this.dirty = true;
        this.failed = false;
        this.reduced = !!(reducedMotion && reducedMotion.matches);

        var warn = function (name, why) {
            warnOnce(self, name, why);
        };
        this.width = sizeAttribute(applet, 'width', warn);
        this.height = sizeAttribute(applet, 'height', warn);
        this.align = (applet.getAttribute('align') || '').trim().toLowerCase();

        var params = readParams(applet);
        var known = new Set(renderer.params || []);
        params.names().forEach(function (name) {
            if (!known.has(name)) warn(name, 'the parameter ' + name.toUpperCase() + ' is not used by this player');
        });
        this.settings = renderer.parse(params, { width: this.width, height: this.height, align: this.align }, warn);

        // The box in the applet's place; the applet (and its fallback content) is hidden.
        var element = document.createElement(window.customElements ? 'quillon-player' : 'span');
        element.quillonPlayer = this;
        element.setAttribute('data-quillon-kind', this.kind);
        element.setAttribute('role', 'img');
        element.style.display = 'inline-block';
        element.style.position = 'relative';
        element.style.width = this.width + 'px';
        element.style.height = this.height + 'px';
        element.style.overflow = 'hidden';
        element.style.lineHeight = '0';
        applyAlign(element, this.align);
        var root = element.attachShadow ? element.attachShadow({ mode: 'open' }) : element;
        var canvas = document.createElement('canvas');
        canvas.style.display = 'block';
        canvas.style.width = this.width + 'px';
        canvas.style.height = this.height + 'px';
        var live = document.createElement('span');
        live.setAttribute('aria-live', 'polite');
        live.style.cssText =
            'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;';
        root.appendChild(canvas);
        root.appendChild(live);
        this.element = element;
        this.canvas = canvas;
        this.live = live;
        this.sizeCanvas();

        this.hiddenDisplay = applet.style.display;
        applet.parentNode.insertBefore(element, applet);
        applet.style.display = 'none';
        applet.quillonPlayer = element;

        this.state = renderer.start ? renderer.start(this) : {};
        if (this.reduced && renderer.still) renderer.still(this, this.state);
        this.listen();
    }

    function applyAlign(element, align) {
        switch (align) {
        case 'left':
        case 'right':
            element.style.cssFloat = align;
            break;
        case 'top':
        case 'texttop':
            element.style.verticalAlign = 'top';
            break;
        case 'middle':
        case 'absmiddle':
        case 'center':
            element.style.verticalAlign = 'middle';
            break;
        case 'bottom':
        case 'absbottom':
            element.style.verticalAlign = 'bottom';
            break;
        default:
            element.style.verticalAlign = 'baseline';
        }
    }

    Player.prototype.sizeCanvas = function () {
        var ratio = Math.max(1, Math.min(3, window.devicePixelRatio || 1));
        this.ratio = ratio;
        this.canvas.width = Math.round(this.width * ratio);
        this.canvas.height = Math.round(this.height * ratio);
        this.g = this.canvas.getContext('2d');
    };

    Player.prototype.listen = function () {
        var self = this;
        var handlers = this.renderer.on || {};
        var element = this.element;
        var call = function (name, event) {
            if (handlers[name]) self.guard(function () {
                handlers[name](self, self.state, event);
            });
            self.invalidate();
        };
        element.addEventListener('pointerenter', function (event) {
            self.hovered = true;
            call('enter', event);
        });
        element.addEventListener('pointerleave', function (event) {
            self.hovered = false;
            call('leave', event);
        });
        if (handlers.move) element.addEventListener('pointermove', function (event) {
            call('move', event);
        });
        element.addEventListener('pointerdown', function (event) {
            call('down', event);
        });
        element.addEventListener('pointerup', function (event) {
            call('up', event);
        });
        element.addEventListener('click', function (event) {
            if (self.reduced) self.playing = !self.playing;
            call('click', event);
        });
        if (handlers.click) {
            element.tabIndex = 0;
            element.addEventListener('keydown', function (event) {
                if (event.key !== 'Enter' && event.key !== ' ') return;
                event.preventDefault();
                if (self.reduced) self.playing = !self.playing;
                call('click', event);
            });
        }
    };

    // Where a point of a pointer event lies in the box.
    Player.prototype.point = function (event) {
        var rect = this.element.getBoundingClientRect();
        return { x: event.clientX - rect.left, y: event.clientY - rect.top };
    };

    Player.prototype.running = function () {
        if (this.failed || !this.visible || document.hidden) return false;
        return !this.reduced || this.hovered || this.playing;
    };

    Player.prototype.guard = function (work) {
        if (this.failed) return undefined;
        try {
            return work();
        } catch (error) {
            this.fail(error);
            return undefined;
        }
    };

    // A renderer that throws is stopped, and the applet's own fallback content shows again.
    Player.prototype.fail = function (error) {
        this.failed = true;
        console.warn('Quillon player (' + this.kind + ') stopped: ' + (error && error.message ? error.message : error));
        this.applet.style.display = this.hiddenDisplay;
        this.element.remove();
    };

    Player.prototype.frame = function (stamp) {
        var changed = false;
        if (this.running()) {
            if (this.lastStamp !== null && stamp > this.lastStamp) this.t += stamp - this.lastStamp;
            this.lastStamp = stamp;
            var self = this;
            changed = this.guard(function () {
                return self.renderer.update ? self.renderer.update(self, self.state, self.t) !== false : true;
            });
        } else {
            this.lastStamp = null;
        }
        if (changed || this.dirty) this.paint();
    };

    Player.prototype.paint = function () {
        var self = this;
        this.dirty = false;
        var g = this.g;
        g.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
        this.guard(function () {
            g.save();
            self.renderer.draw(g, self, self.state);
            g.restore();
        });
    };

    Player.prototype.invalidate = function () {
        this.dirty = true;
        wake();
    };

    Player.prototype.image = function (name) {
        return loadImage(name, this);
    };
    Player.prototype.drawImage = drawImage;
    Player.prototype.drawPlaceholder = drawPlaceholder;
    Player.prototype.sound = playSound;
    Player.prototype.follow = followLink;
    Player.prototype.clock = function () {
        return Date.now();
    };
    Player.prototype.warn = function (name, why) {
        warnOnce(this, name, why);
    };
    Player.prototype.setLabel = function (text) {
        this.element.setAttribute('aria-label', String(text));
    };
    Player.prototype.setRole = function (role) {
        this.element.setAttribute('role', role);
    };
    Player.prototype.announce = function (text) {
        if (this.live.textContent !== String(text)) this.live.textContent = String(text);
    };
    Player.prototype.setCursor = function (css) {
        this.element.style.cursor = css || '';
    };

    Player.prototype.snapshot = function () {
        var self = this;
        var own = this.renderer.snapshot
            ? this.guard(function () {
                  return self.renderer.snapshot(self, self.state);
              })
            : {};
        var state = {
            kind: this.kind,
            width: this.width,
            height: this.height,
            time: this.t,
            running: this.running(),
            reduced: this.reduced,
            failed: this.failed,
        };
        if (own) Object.keys(own).forEach(function (key) {
            state[key] = own[key];
        });
        return state;
    };

    Player.prototype.destroy = function () {
        if (visibility) visibility.unobserve(this.element);
        this.element.remove();
        var index = players.indexOf(this);
        if (index >= 0) players.splice(index, 1);
    };

    // ---------------------------------------------------------------------------------------
    // One drawing loop for every player on the page

    var frameRequested = false;

    function wake() {
        if (frameRequested) return;
        frameRequested = true;
        window.requestAnimationFrame(tick);
    }

    function tick(stamp) {
        frameRequested = false;
        var again = false;
        for (var i = players.length - 1; i >= 0; i--) {
            var player = players[i];
            if (!player.applet.isConnected && !player.element.isConnected) {
                player.destroy();
                continue;
            }
            if (player.failed) continue;
            player.frame(stamp);
            if (player.running()) again = true;
        }
        if (again) wake();
    }

    var visibility =
        typeof IntersectionObserver === 'function'
            ? new IntersectionObserver(function (entries) {
                  entries.forEach(function (entry) {
                      var player = entry.target.quillonPlayer;
                      if (!player) return;
                      player.visible = entry.isIntersecting;
                      if (player.visible) player.invalidate();
                  });
              })
            : null;

    document.addEventListener('visibilitychange', function () {
        if (!document.hidden) wake();
    });
    if (reducedMotion && reducedMotion.addEventListener) {
        reducedMotion.addEventListener('change', function () {
            players.forEach(function (player) {
                player.reduced = reducedMotion.matches;
                player.invalidate();
            });
        });
    }

    // ---------------------------------------------------------------------------------------
    // Finding applets

    function start(applet) {
        if (playersByApplet.has(applet)) return null;
        if ((applet.getAttribute('data-quillon-player') || '').trim().toLowerCase() === 'off') return null;
        var renderer = renderers[appletClass(applet)];
        if (!renderer || !applet.parentNode) return null;
        playersByApplet.set(applet, true);
        var player;
        try {
            player = new Player(applet, renderer);
        } catch (error) {
            console.warn('Quillon player (' + renderer.kind + ') could not start: ' + (error && error.message ? error.message : error));
            return null;
        }
        if (player.failed) return null;
        players.push(player);
        if (visibility) visibility.observe(player.element);
        player.invalidate();
        return player.element;
    }

    // Starts a player for every Quillon applet in a part of the page (the whole page by
    // default); returns the player elements started.
    function run(root) {
        defineElement();
        var scope = root || document;
        var found = [];
        if (scope.nodeType === 1 && scope.tagName.toLowerCase() === 'applet') {
            var one = start(scope);
            if (one) found.push(one);
            return found;
        }
        var applets = scope.getElementsByTagName ? scope.getElementsByTagName('applet') : [];
        Array.prototype.slice.call(applets).forEach(function (applet) {
            var element = start(applet);
            if (element) found.push(element);
        });
        return found;
    }

    var watching = null;
    function watch() {
        if (watching || typeof MutationObserver !== 'function') return;
        watching = new MutationObserver(function (records) {
            records.forEach(function (record) {
                record.addedNodes.forEach(function (node) {
                    if (node.nodeType === 1) run(node);
                });
            });
        });
        watching.observe(document.documentElement, { childList: true, subtree: true });
    }

    function boot() {
        run(document);
        watch();
    }

    // ---------------------------------------------------------------------------------------
    // The registry

    function register(renderer) {
        renderersByKind[renderer.kind] = renderer;
        renderer.classes.forEach(function (name) {
            renderers[name.toLowerCase()] = renderer;
        });
    }

    function registerPage(hook) {
        pageHooks.push(hook);
    }

    // The settings a renderer makes of some parameters (for tests and tools): kind, parameters
    // as an object or Map, box {width, height, align}. Returns {settings, warnings}.
    function parse(kind, params, box) {
        var renderer = renderersByKind[kind];
        if (!renderer) throw new Error('no Quillon renderer of kind ' + kind);
        var warnings = [];
        var settings = renderer.parse(
            paramList(params),
            box || { width: 100, height: 100, align: '' },
            function (name, why) {
                warnings.push({ name: String(name).toLowerCase(), why: why });
            }
        );
        return { settings: settings, warnings: warnings };
    }

    var tools = {
        leadingNumber: leadingNumber,
        parseColor: parseColor,
        cssColor: cssColor,
        fontFamily: fontFamily,
        canvasFont: canvasFont,
        safeLink: safeLink,
    };

    // =======================================================================================
    // Renderers

    // Swirly text: the text's letters in colours that move round the colour wheel, each letter
    // a little further round than the one before, so that the colours swirl through the text.
    register({
        kind: 'swirly',
        classes: ['huewhirl'],
        params: ['text', 'font', 'size', 'bgcolor', 'xloc', 'yloc'],
        parse: function (params, box, warn) {
            var background = null;
            if (params.get('bgcolor') !== undefined && params.get('bgcolor') !== '') {
                background = parseColor(params.get('bgcolor'));
                if (!background) warn('bgcolor', 'the BGCOLOR "' + params.get('bgcolor') + '" is not a colour; the page shows through');
            }
            var size = leadingNumber(params.get('size'), params.get('size') ? NaN : 12);
            if (!(size > 0)) {
                warn('size', 'the SIZE "' + params.get('size') + '" is not a font size; 12 is used');
                size = 12;
            }
            return {
                lines: String(params.get('text') || '').split(/\r\n|\r|\n/),
                font: params.get('font') || '',
                size: size,
                background: background,
                x: leadingNumber(params.get('xloc'), 5),
                y: leadingNumber(params.get('yloc'), box.height / 2),
            };
        },
        start: function (p) {
            var text = p.settings.lines.join('\n');
            p.setLabel(text);
            return { phase: 0, letters: text.replace(/\s/g, '').length };
        },
        // One full turn of the colour wheel every three seconds.
        update: function (p, state, t) {
            state.phase = ((t / 3000) * 360) % 360;
            return true;
        },
        draw: function (g, p, state) {
            var s = p.settings;
            g.clearRect(0, 0, p.width, p.height);
            if (s.background) {
                g.fillStyle = cssColor(s.background);
                g.fillRect(0, 0, p.width, p.height);
            }
            g.font = canvasFont('bold', s.size, s.font);
            g.textBaseline = 'alphabetic';
            var index = 0;
            s.lines.forEach(function (line, row) {
                var x = s.x;
                var y = s.y + row * s.size * 1.2;
                for (var i = 0; i < line.length; i++) {
                    var letter = line[i];
                    g.fillStyle = 'hsl(' + ((state.phase + index * 24) % 360) + ',100%,45%)';
                    g.fillText(letter, x, y);
                    x += g.measureText(letter).width;
                    if (letter.trim() !== '') index++;
                }
            });
        },
        snapshot: function (p, state) {
            return { text: p.settings.lines.join('\n'), hue: Math.round(state.phase) };
        },
    });

    // =======================================================================================

    window.QuillonPlayer = Object.freeze({
        version: VERSION,
        run: run,
        parse: parse,
        kinds: function () {
            return Object.keys(renderersByKind);
        },
        players: function () {
            return players.map(function (player) {
                return player.element;
            });
        },
        tools: tools,
    });

    pageHooks.forEach(function (hook) {
        try {
            hook.install(tools);
        } catch (error) {
            console.warn('Quillon player (' + hook.kind + ') could not start: ' + (error && error.message ? error.message : error));
        }
    });

    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', boot);
    else boot();
})();
