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
 *     steady: true                  optional: the picture changes with the time of day, not as
 *                                   motion (a clock), so it keeps running under reduced motion
 *     animated: false               optional: the picture changes only on pointer events (a
 *                                   button): no frames run for it in between
 *   }
 *
 * What a renderer gets as `p` (the player): p.width, p.height, p.settings, p.kind, p.element,
 * p.reduced; p.image(name) -> an image record, p.drawImage(g, record, x, y, w, h) (or a clear
 * placeholder naming a missing image), p.sound(name), p.follow(url, target), p.warn(name, why),
 * p.setLabel(text), p.setRole(role) (default "img"), p.announce(text) (the live region),
 * p.setCursor(css), p.invalidate(), p.clock() (Date.now()).
 *
 * Page hooks (registerPage({kind, install(tools), snapshot()})) serve the whole-document pages:
 * they are installed when the script runs, before the page's own script, and see what that
 * script does; QuillonPlayer.pages() gives each hook's snapshot by kind.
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
        if (this.renderer.animated === false) return false;
        return !this.reduced || !!this.renderer.steady || this.hovered || this.playing;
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
            // Where each letter stands does not change: measured once, on the first frame.
            if (!state.places) {
                state.places = [];
                var index = 0;
                s.lines.forEach(function (line, row) {
                    var x = s.x;
                    var y = s.y + row * s.size * 1.2;
                    for (var i = 0; i < line.length; i++) {
                        var letter = line[i];
                        if (letter.trim() !== '') state.places.push({ letter: letter, x: x, y: y, index: index++ });
                        x += g.measureText(letter).width;
                    }
                });
            }
            for (var k = 0; k < state.places.length; k++) {
                var place = state.places[k];
                g.fillStyle = 'hsl(' + Math.round((state.phase + place.index * 24) % 360) + ',100%,45%)';
                g.fillText(place.letter, place.x, place.y);
            }
        },
        snapshot: function (p, state) {
            return { text: p.settings.lines.join('\n'), hue: Math.round(state.phase) };
        },
    });

    // ---------------------------------------------------------------------------------------
    // Shared pieces of the text and button renderers

    var measurer = null;

    // A 2D context for measuring text outside any player's canvas.
    function measuringContext() {
        if (!measurer) measurer = document.createElement('canvas').getContext('2d');
        return measurer;
    }

    // A parameter that counts something (milliseconds, runs, pixels): a number of at least 0, or
    // `fallback` with one warning saying what it should be (`what`) and what is done instead.
    function countParam(params, name, fallback, warn, what, instead) {
        var text = params.get(name);
        if (text === undefined || text.trim() === '') return fallback;
        var value = leadingNumber(text, NaN);
        if (value >= 0) return value;
        warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not ' + what + '; ' + instead);
        return fallback;
    }

    // A font size parameter: a number above 0, or `fallback` with one warning.
    function fontSizeParam(params, name, fallback, warn) {
        var text = params.get(name);
        if (text === undefined || text === '') return fallback;
        var size = leadingNumber(text, NaN);
        if (!(size > 0)) {
            warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not a font size; ' + fallback + ' is used');
            return fallback;
        }
        return Math.min(size, 400);
    }

    // A colour parameter: the colour, or `fallback` (which may be null) with one warning when
    // the text is not a colour.
    function colorParam(params, name, fallback, warn, instead) {
        var text = params.get(name);
        if (text === undefined || text === '') return fallback;
        var rgb = parseColor(text);
        if (!rgb) {
            warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not a colour; ' + instead);
            return fallback;
        }
        return rgb;
    }

    // Fills the box with a colour, or clears it when there is none (the page shows through).
    function fillBackground(g, p, rgb) {
        g.clearRect(0, 0, p.width, p.height);
        if (rgb) {
            g.fillStyle = cssColor(rgb);
            g.fillRect(0, 0, p.width, p.height);
        }
    }

    // Breaks a text (an array of characters) into lines no wider than `maxWidth`: at its own
    // line breaks, after the last blank that fits, or inside a word too long for a line. Each
    // line is {start, end}, indexes into the characters; the blank or line break a line ends
    // on belongs to no line.
    function wrapText(g, chars, maxWidth) {
        var lines = [];
        var start = 0;
        var lastBlank = -1;
        var i = 0;
        while (i <= chars.length) {
            if (i === chars.length || chars[i] === '\n') {
                lines.push({ start: start, end: i });
                start = i + 1;
                lastBlank = -1;
                i++;
                continue;
            }
            if (chars[i] === ' ') lastBlank = i;
            if (i > start && g.measureText(chars.slice(start, i + 1).join('')).width > maxWidth) {
                if (lastBlank > start) {
                    lines.push({ start: start, end: lastBlank });
                    start = lastBlank + 1;
                } else {
                    lines.push({ start: start, end: i });
                    start = i;
                }
                lastBlank = -1;
                continue;
            }
            i++;
        }
        return lines;
    }

    // Draws an image record tiled over the whole box (a missing one as its placeholder).
    function drawTiled(g, p, record, state) {
        if (record.status !== 'ready') {
            p.drawImage(g, record, 0, 0, p.width, p.height);
            return;
        }
        if (!state.pattern) state.pattern = g.createPattern(record.image, 'repeat');
        g.fillStyle = state.pattern;
        g.fillRect(0, 0, p.width, p.height);
    }

    // Typewriter text: the text appears letter by letter, one letter every SPEED milliseconds,
    // over the background colour and image; once typed it stays a while, then the typing starts
    // again, CYCLE times (0: without end). A click follows URL.
    register({
        kind: 'typewriter',
        classes: ['keystrike'],
        params: [
            'copyright',
            'documentation',
            'text',
            'fontname',
            'fontsize',
            'fontstyle',
            'url',
            'speed',
            'cycle',
            'bgcolor',
            'textcolor',
            'background',
        ],
        parse: function (params, box, warn) {
            var style = { bold: false, italic: false };
            String(params.get('fontstyle') || '')
                .split(/[\s,]+/)
                .forEach(function (word) {
                    var key = word.toLowerCase();
                    if (key === 'bold' || key === 'italic') style[key] = true;
                    else if (key === 'plain' || key === '') return;
                    else warn('fontstyle', 'the FONTSTYLE "' + params.get('fontstyle') + '" names no style but bold and italic; the rest is ignored');
                });
            var speed = countParam(params, 'speed', 100, warn, 'a number of milliseconds', '100 is used');
            // Without CYCLE the text is typed once; CYCLE 0 types it without end.
            var cycles = Math.floor(countParam(params, 'cycle', 1, warn, 'a number of times', 'the text is typed once'));
            var url = params.get('url') || '';
            if (url !== '' && safeLink(url) === null) warn('url', 'the URL "' + url + '" is not followed: only http, https, mailto and relative addresses are');
            return {
                text: String(params.get('text') || '').replace(/\r\n|\r/g, '\n'),
                font: params.get('fontname') || '',
                size: fontSizeParam(params, 'fontsize', 12, warn),
                bold: style.bold,
                italic: style.italic,
                // SPEED 0 types a letter every millisecond: the whole text within a few frames.
                delay: Math.min(Math.max(speed, 1), 60000),
                cycles: cycles,
                url: url,
                link: url === '' ? null : safeLink(url),
                background: colorParam(params, 'bgcolor', null, warn, 'the page shows through'),
                color: colorParam(params, 'textcolor', { r: 0, g: 0, b: 0 }, warn, 'black is used'),
                image: params.get('background') || '',
            };
        },
        start: function (p) {
            var s = p.settings;
            var g = measuringContext();
            var style = (s.italic ? 'italic ' : '') + (s.bold ? 'bold' : '');
            var font = canvasFont(style.trim(), s.size, s.font);
            g.font = font;
            var chars = Array.from(s.text);
            p.setLabel(s.text);
            if (s.link) {
                p.setRole('link');
                p.setCursor('pointer');
            }
            return {
                chars: chars,
                font: font,
                lines: wrapText(g, chars, Math.max(1, p.width - 10)),
                lineHeight: Math.ceil(s.size * 1.25),
                image: s.image ? p.image(s.image) : null,
                pattern: null,
                typed: 0,
                cycle: 1,
                done: false,
                caret: true,
            };
        },
        update: function (p, state, t) {
            var s = p.settings;
            var count = state.chars.length;
            // The full text stays at least two seconds before the typing starts over.
            var hold = Math.max(2000, 2 * s.delay);
            var period = count * s.delay + hold;
            var round = Math.floor(t / period);
            var typed;
            var done = false;
            if (s.cycles > 0 && round >= s.cycles) {
                typed = count;
                round = s.cycles - 1;
                done = true;
            } else {
                typed = Math.min(count, Math.floor((t - round * period) / s.delay));
            }
            var caret = !done && typed < count;
            var changed = typed !== state.typed || caret !== state.caret || done !== state.done;
            state.typed = typed;
            state.cycle = round + 1;
            state.done = done;
            state.caret = caret;
            if (typed === count) p.announce(s.text);
            return changed;
        },
        still: function (p, state) {
            state.typed = state.chars.length;
            state.caret = false;
        },
        draw: function (g, p, state) {
            var s = p.settings;
            fillBackground(g, p, s.background);
            if (state.image) drawTiled(g, p, state.image, state);
            g.font = state.font;
            g.fillStyle = cssColor(s.color);
            g.textBaseline = 'middle';
            g.textAlign = 'left';
            var lh = state.lineHeight;
            var lines = state.lines;
            // The line the typing has reached (the caret's).
            var current = 0;
            for (var k = 0; k < lines.length; k++) if (lines[k].start <= state.typed) current = k;
            var total = lines.length * lh;
            // The lines stand in the middle when they fit; otherwise the paper moves up so that
            // the line being typed is always in view.
            var top = total <= p.height ? (p.height - total) / 2 : Math.min(0, p.height - (current + 1) * lh);
            for (var i = 0; i <= current; i++) {
                var line = lines[i];
                var y = top + i * lh + lh / 2;
                if (y + lh / 2 < 0) continue;
                var shown = state.chars.slice(line.start, Math.min(line.end, state.typed)).join('');
                g.fillText(shown, 5, y);
                if (i === current && state.caret) {
                    var x = 5 + g.measureText(shown).width + 1;
                    g.fillRect(x, y - s.size / 2, Math.max(1, Math.round(s.size / 10)), s.size);
                }
            }
        },
        on: {
            click: function (p, state) {
                if (p.settings.link && p.follow(p.settings.url, '')) state.followed = (state.followed || 0) + 1;
            },
        },
        snapshot: function (p, state) {
            return {
                text: p.settings.text,
                typed: state.typed,
                shown: state.chars.slice(0, state.typed).join(''),
                cycle: state.cycle,
                done: state.done,
                lines: state.lines.length,
                followed: state.followed || 0,
            };
        },
    });

    // The clock's text for a moment: the pattern's tokens replaced by the time of day.
    // `offsetHours` is the author's fixed timezone (hours from GMT), or null for the reader's.
    function clockText(pattern, hour24, offsetHours, now) {
        var date = new Date(offsetHours === null ? now : now + offsetHours * 3600000);
        var utc = offsetHours !== null;
        var hours = utc ? date.getUTCHours() : date.getHours();
        var two = function (n) {
            return (n < 10 ? '0' : '') + n;
        };
        var values = {
            hour: hour24 ? two(hours) : String(hours % 12 === 0 ? 12 : hours % 12),
            minute: two(utc ? date.getUTCMinutes() : date.getMinutes()),
            second: two(utc ? date.getUTCSeconds() : date.getSeconds()),
            ampm: hours < 12 ? 'am' : 'pm',
            month: String((utc ? date.getUTCMonth() : date.getMonth()) + 1),
            date: String(utc ? date.getUTCDate() : date.getDate()),
            year: String(utc ? date.getUTCFullYear() : date.getFullYear()),
        };
        return pattern.replace(/%(hour|minute|second|ampm|month|date|year);/gi, function (token, name) {
            return values[name.toLowerCase()];
        });
    }

    // Works out the clock's text once a second; true when it changed.
    function clockTick(p, state) {
        var now = p.clock();
        var second = Math.floor(now / 1000);
        if (second === state.second) return false;
        state.second = second;
        var s = p.settings;
        var text = clockText(s.pattern, s.hour24, s.offset, now);
        if (text === state.text) return false;
        state.text = text;
        p.setLabel(text.trim());
        return true;
    }

    // Clock: the time (and the date when the pattern asks for it) as TIME.DISPLAY lays it out,
    // in the reader's timezone or in the fixed TIMEZONE, 24 hours unless 24HOUR is "no". It
    // changes once a second, which is not motion: it keeps going under reduced motion.
    register({
        kind: 'clock',
        classes: ['timepiece'],
        params: ['copyright', 'documentation', 'timezone', '24hour', 'time.display', 'fontname', 'fontsize', 'bgcolor'],
        steady: true,
        parse: function (params, box, warn) {
            var offset = null;
            var zone = params.get('timezone');
            if (zone !== undefined) {
                offset = leadingNumber(zone, NaN);
                if (!(Math.abs(offset) <= 14)) {
                    warn('timezone', 'the TIMEZONE "' + zone + '" is not a number of hours from GMT (-14 to 14); the reader\'s own time is shown');
                    offset = null;
                }
            }
            var hour24 = true;
            var hours = params.get('24hour');
            if (hours !== undefined) {
                var word = hours.trim().toLowerCase();
                if (word === 'no' || word === 'false' || word === '0') hour24 = false;
                else if (word !== 'yes' && word !== 'true' && word !== '1' && word !== '')
                    warn('24hour', 'the 24HOUR "' + hours + '" is neither yes nor no; a 24 hour clock is shown');
            }
            var pattern = params.get('time.display');
            return {
                pattern: pattern === undefined ? '%hour;:%minute;' : pattern.replace(/[\r\n]+/g, ' '),
                hour24: hour24,
                offset: offset,
                font: params.get('fontname') || '',
                size: fontSizeParam(params, 'fontsize', 12, warn),
                background: colorParam(params, 'bgcolor', null, warn, 'the page shows through'),
            };
        },
        start: function (p) {
            p.setRole('timer');
            var state = { second: null, text: '' };
            clockTick(p, state);
            return state;
        },
        update: function (p, state) {
            return clockTick(p, state);
        },
        draw: function (g, p, state) {
            var s = p.settings;
            fillBackground(g, p, s.background);
            g.font = canvasFont('', s.size, s.font);
            g.fillStyle = '#000000';
            g.textBaseline = 'middle';
            g.textAlign = 'left';
            // Centred in the box; the blanks the pattern ends on do not push it aside.
            var shown = state.text.replace(/\s+$/, '');
            var width = g.measureText(shown).width;
            g.fillText(shown, Math.max(2, (p.width - width) / 2), p.height / 2);
        },
        snapshot: function (p, state) {
            return { text: state.text, hour24: p.settings.hour24, offset: p.settings.offset };
        },
    });

    // Dynamic button: a button of three looks (the pointer elsewhere, over it, pressing it),
    // each with its image and text; a state without an image or text of its own keeps the one
    // before it. SOUND plays on the pointer coming over it and on the click; the click follows
    // URL in TARGET. The applet and text properties give its font, colours, text alignment and
    // the width of its raised edge (HIGHLIGHT, in pixels).
    register({
        kind: 'button',
        classes: ['hoverknob'],
        animated: false,
        params: [
            'text',
            'url',
            'target',
            'image',
            'sound',
            'fontname',
            'fontsize',
            'bgcolor',
            'textcolor',
            'textalign',
            'vtextalign',
            'highlight',
        ],
        parse: function (params, box, warn) {
            var parts = function (name, count) {
                var list = String(params.get(name) || '').split('|');
                if (list.length > count) warn(name, 'the ' + name.toUpperCase() + ' "' + params.get(name) + '" has more than ' + count + ' parts; the rest is ignored');
                while (list.length < count) list.push('');
                return list.slice(0, count);
            };
            var choice = function (name, allowed) {
                var text = params.get(name);
                if (text === undefined || text === '') return 'center';
                var key = text.trim().toLowerCase();
                if (key === 'middle') key = 'center';
                if (allowed.indexOf(key) >= 0) return key;
                warn(name, 'the ' + name.toUpperCase() + ' "' + text + '" is not one of ' + allowed.join(', ') + '; center is used');
                return 'center';
            };
            var texts = parts('text', 3);
            var images = parts('image', 3);
            var sounds = parts('sound', 2);
            var states = { normal: { text: texts[0], image: images[0].trim() } };
            states.over = { text: texts[1] || states.normal.text, image: images[1].trim() || states.normal.image };
            states.clicked = { text: texts[2] || states.over.text, image: images[2].trim() || states.over.image };
            var url = params.get('url') || '';
            var link = url === '' ? null : safeLink(url);
            if (url !== '' && link === null) warn('url', 'the URL "' + url + '" is not followed: only http, https, mailto and relative addresses are');
            var highlight = countParam(params, 'highlight', 2, warn, 'a width in pixels', '2 is used');
            return {
                states: states,
                overSound: sounds[0].trim(),
                clickSound: sounds[1].trim(),
                url: url,
                link: link,
                target: params.get('target') || '',
                font: params.get('fontname') || '',
                size: fontSizeParam(params, 'fontsize', 12, warn),
                background: colorParam(params, 'bgcolor', { r: 192, g: 192, b: 192 }, warn, 'light grey is used'),
                color: colorParam(params, 'textcolor', { r: 0, g: 0, b: 0 }, warn, 'black is used'),
                align: choice('textalign', ['left', 'center', 'right']),
                valign: choice('vtextalign', ['top', 'center', 'bottom']),
                highlight: Math.min(Math.round(highlight), Math.floor(Math.min(box.width, box.height) / 4)),
            };
        },
        start: function (p) {
            var s = p.settings;
            var images = {};
            ['normal', 'over', 'clicked'].forEach(function (name) {
                var file = s.states[name].image;
                if (file && !images[file]) images[file] = p.image(file);
            });
            p.setRole(s.link ? 'link' : 'button');
            p.setLabel(s.states.normal.text || s.states.over.text || s.states.clicked.text || s.url || 'Button');
            if (s.link) p.setCursor('pointer');
            return { look: 'normal', hovered: false, pressed: false, images: images, followed: 0, blocked: 0 };
        },
        on: {
            enter: function (p, state) {
                state.hovered = true;
                setLook(p, state, 'over');
                p.sound(p.settings.overSound);
            },
            leave: function (p, state) {
                state.hovered = false;
                state.pressed = false;
                setLook(p, state, 'normal');
            },
            down: function (p, state, event) {
                if (event.button !== 0) return;
                state.pressed = true;
                setLook(p, state, 'clicked');
                p.sound(p.settings.clickSound);
            },
            up: function (p, state) {
                state.pressed = false;
                setLook(p, state, state.hovered ? 'over' : 'normal');
            },
            click: function (p, state, event) {
                var s = p.settings;
                // Enter or Space: the click sound the pointer would have played on pressing.
                if (event.type === 'keydown') p.sound(s.clickSound);
                if (s.link && p.follow(s.url, s.target)) state.followed++;
                else if (s.url !== '') state.blocked++;
            },
        },
        draw: function (g, p, state) {
            var s = p.settings;
            var look = s.states[state.look];
            var edge = s.highlight;
            var sunk = state.look === 'clicked' ? 1 : 0;
            fillBackground(g, p, s.background);
            var inner = { x: edge + sunk, y: edge + sunk, w: Math.max(0, p.width - 2 * edge), h: Math.max(0, p.height - 2 * edge) };
            if (look.image) {
                var record = state.images[look.image];
                if (record.status === 'ready') {
                    // At its own size in the middle of the button; shrunk to fit when larger.
                    var scale = Math.min(1, inner.w / record.width, inner.h / record.height);
                    var w = record.width * scale;
                    var h = record.height * scale;
                    p.drawImage(g, record, inner.x + (inner.w - w) / 2, inner.y + (inner.h - h) / 2, w, h);
                } else {
                    p.drawImage(g, record, inner.x, inner.y, inner.w, inner.h);
                }
            }
            if (look.text) {
                g.font = canvasFont('', s.size, s.font);
                g.fillStyle = cssColor(s.color);
                var pad = edge + 3;
                g.textAlign = s.align;
                g.textBaseline = s.valign === 'center' ? 'middle' : s.valign;
                var x = s.align === 'left' ? pad : s.align === 'right' ? p.width - pad : p.width / 2;
                var y = s.valign === 'top' ? pad : s.valign === 'bottom' ? p.height - pad : p.height / 2;
                g.fillText(look.text, x + sunk, y + sunk);
            }
            if (edge > 0) drawBevel(g, p.width, p.height, edge, !!sunk);
        },
        snapshot: function (p, state) {
            var look = p.settings.states[state.look];
            return {
                state: state.look,
                text: look.text,
                image: look.image,
                url: p.settings.url,
                target: p.settings.target,
                followed: state.followed,
                blocked: state.blocked,
            };
        },
    });

    function setLook(p, state, look) {
        if (state.look === look) return;
        var before = p.settings.states[state.look].text;
        state.look = look;
        var text = p.settings.states[look].text;
        if (text !== before) p.announce(text);
    }

    // The raised (or, pressed, sunken) edge of a button: light above and on the left, dark
    // below and on the right, `edge` pixels wide.
    function drawBevel(g, w, h, edge, sunk) {
        var light = 'rgba(255,255,255,0.75)';
        var dark = 'rgba(0,0,0,0.45)';
        g.fillStyle = sunk ? dark : light;
        g.beginPath();
        g.moveTo(0, 0);
        g.lineTo(w, 0);
        g.lineTo(w - edge, edge);
        g.lineTo(edge, edge);
        g.lineTo(edge, h - edge);
        g.lineTo(0, h);
        g.closePath();
        g.fill();
        g.fillStyle = sunk ? light : dark;
        g.beginPath();
        g.moveTo(w, h);
        g.lineTo(0, h);
        g.lineTo(edge, h - edge);
        g.lineTo(w - edge, h - edge);
        g.lineTo(w - edge, edge);
        g.lineTo(w, 0);
        g.closePath();
        g.fill();
    }

    // =======================================================================================
    // Page hooks: the whole-document pages

    // The own or inherited property descriptor of `name` on an object.
    function findProperty(object, name) {
        for (var owner = object; owner; owner = Object.getPrototypeOf(owner)) {
            var found = Object.getOwnPropertyDescriptor(owner, name);
            if (found) return found;
        }
        return null;
    }

    // Status bar page: browsers no longer show what a page writes to window.status, so the
    // player shows it in a strip along the bottom of the window, as they once did. The page's
    // own reading and writing of window.status go on as before. Under reduced motion the strip
    // holds the whole message still instead of scrolling it.
    var statusStrip = { written: null, shown: '', calm: null, element: null, text: null, live: null };

    function showStatus(text) {
        var strip = statusStrip;
        strip.written = text;
        // Reduced motion: the longest text seen, without its leading blanks, stays while the
        // page writes the parts of it that scroll out at the left.
        var trimmed = text.replace(/^\s+/, '');
        if (strip.calm === null || strip.calm.slice(strip.calm.length - trimmed.length) !== trimmed) strip.calm = trimmed;
        if (!strip.element) {
            if (text === '') return;
            var parent = document.body || document.documentElement;
            if (!parent) return;
            var host = document.createElement('div');
            host.setAttribute('data-quillon-status', '');
            host.style.cssText =
                'position:fixed;left:0;right:0;bottom:0;z-index:2147483647;margin:0;padding:0;pointer-events:none;';
            var root = host.attachShadow ? host.attachShadow({ mode: 'open' }) : host;
            var bar = document.createElement('div');
            bar.setAttribute('aria-hidden', 'true');
            bar.style.cssText =
                'box-sizing:border-box;height:20px;padding:2px 6px;overflow:hidden;white-space:pre;' +
                'font:12px Tahoma, Verdana, "Segoe UI", sans-serif;line-height:16px;color:#000;' +
                'background:#d4d0c8;border-top:1px solid #808080;box-shadow:inset 0 1px 0 #fff;';
            var live = document.createElement('span');
            live.setAttribute('role', 'status');
            live.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;';
            root.appendChild(bar);
            root.appendChild(live);
            parent.appendChild(host);
            strip.element = host;
            strip.text = bar;
            strip.live = live;
        }
        var shown = reducedMotion && reducedMotion.matches ? strip.calm : text;
        if (strip.shown !== shown || strip.text.textContent !== shown) strip.text.textContent = shown;
        strip.shown = shown;
        if (strip.live.textContent !== strip.calm) strip.live.textContent = strip.calm;
    }

    registerPage({
        kind: 'status',
        install: function () {
            var original = findProperty(window, 'status');
            if (!original || original.configurable === false) return;
            Object.defineProperty(window, 'status', {
                configurable: true,
                enumerable: original.enumerable,
                get: function () {
                    if (original.get) return original.get.call(window);
                    return original.value;
                },
                set: function (value) {
                    if (original.set) original.set.call(window, value);
                    else original.value = value;
                    try {
                        showStatus(String(value));
                    } catch (error) {
                        console.warn('Quillon player (status): ' + (error && error.message ? error.message : error));
                    }
                },
            });
        },
        snapshot: function () {
            return { written: statusStrip.written, shown: statusStrip.shown, visible: !!statusStrip.element };
        },
    });

    // Fade page: its script sets every colour of a fade at once, so that browsers show only the
    // last. The player notes a run of background colours set within one task and shows them one
    // after another, FadeStepMs each (so the fade's number of steps gives its pace), by laying
    // them over the page's own colour; then the page's own colour shows again. A fade run while
    // the page is being left is only noted: nothing is drawn after a page starts to unload.
    var FadeStepMs = 20;
    var fade = { pending: [], colours: [], leaving: false, outColours: 0, step: -1, playing: false, style: null, runs: 0 };

    function noteColour(colour) {
        if (fade.pending.length === 0) Promise.resolve().then(fadeRun);
        fade.pending.push(colour);
    }

    function fadeRun() {
        var colours = fade.pending;
        fade.pending = [];
        if (fade.leaving) {
            fade.outColours = colours.length;
            return;
        }
        if (colours.length < 2 || (reducedMotion && reducedMotion.matches)) return;
        fade.colours = colours;
        fade.runs++;
        fade.step = -1;
        var begun = null;
        if (!fade.style) {
            fade.style = document.createElement('style');
            fade.style.setAttribute('data-quillon-fade', '');
        }
        (document.head || document.documentElement).appendChild(fade.style);
        fade.playing = true;
        var run = fade.runs;
        var frame = function (stamp) {
            if (run !== fade.runs) return;
            if (begun === null) begun = stamp;
            var step = Math.floor((stamp - begun) / FadeStepMs);
            if (step >= colours.length) {
                fade.playing = false;
                fade.step = colours.length - 1;
                fade.style.remove();
                return;
            }
            if (step !== fade.step) {
                fade.step = step;
                var css = String(colours[step]).replace(/[^#\w(),.% ]/g, '');
                fade.style.textContent = 'html, body { background-color: ' + css + ' !important; }';
            }
            window.requestAnimationFrame(frame);
        };
        window.requestAnimationFrame(frame);
    }

    registerPage({
        kind: 'fade',
        install: function () {
            if (!findProperty(document, 'bgColor')) return;
            window.addEventListener('pagehide', function () {
                fade.leaving = true;
            });
            // Back again from the browser's page cache: the page is shown once more.
            window.addEventListener('pageshow', function () {
                fade.leaving = false;
            });
            Object.defineProperty(document, 'bgColor', {
                configurable: true,
                enumerable: true,
                get: function () {
                    return findProperty(Object.getPrototypeOf(document), 'bgColor').get.call(document);
                },
                set: function (value) {
                    findProperty(Object.getPrototypeOf(document), 'bgColor').set.call(document, value);
                    noteColour(String(value));
                },
            });
        },
        snapshot: function () {
            return {
                colours: fade.colours.slice(),
                step: fade.step,
                shown: fade.playing && fade.step >= 0 ? fade.colours[fade.step] : null,
                playing: fade.playing,
                fadeOutColours: fade.outColours,
            };
        },
    });

    // =======================================================================================
    // Animations and image effects

    // The pieces of a list parameter written with "|" between them ("a.gif|b.gif"); an absent
    // or empty parameter has none.
    function splitList(text) {
        if (text === undefined || text === null || text === '') return [];
        return String(text).split('|');
    }

    // A list's piece for one frame: a list of one piece speaks for every frame (as the wizards
    // write their single pause, link and transition); otherwise the frame's own piece, or
    // undefined when the list is shorter.
    function pieceFor(list, index) {
        if (list.length === 1) return list[0];
        return list[index];
    }

    // An empty piece and the placeholder "null" both mean "none".
    function isNone(piece) {
        if (piece === undefined || piece === null) return true;
        var text = String(piece).trim();
        return text === '' || text.toLowerCase() === 'null';
    }

    function randomItem(items) {
        return items[Math.floor(Math.random() * items.length) % items.length];
    }

    // ---------------------------------------------------------------------------------------
    // Reelmotion: the animation editor's slide show and the two wizards' animations and
    // billboards.

    var TRANSITION_MS = 600; // how long one transition from a frame to the next takes
    var DEFAULT_PAUSE_MS = 100;
    var TRANSITION_NAMES = ['expand', 'overwrite', 'scroll', 'shrink', 'shutter', 'slidein', 'slideout', 'squish'];
    var DEFAULT_TRANSITION_LIST = 'shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)';
    // Direction codes: the edge or corner each names, as a step from the centre of the box.
    var DIRECTIONS = {
        1: [-1, -1],
        2: [0, -1],
        3: [1, -1],
        4: [1, 0],
        5: [1, 1],
        6: [0, 1],
        7: [-1, 1],
        8: [-1, 0],
    };

    // One encoded transition ("slidein(3)", "shutter", "Random", "null") as
    // {name, code} (code "1" to "8", "r" or ""), {random: true} for a random pick, or null for
    // the plain change. `bad` is called with the piece when it names no transition.
    function parseTransition(piece, bad) {
        if (isNone(piece)) return null;
        var text = String(piece).trim();
        var match = /^([A-Za-z]+)\s*(?:\(\s*([1-8rR])\s*\))?$/.exec(text);
        if (!match) {
            bad(text);
            return null;
        }
        var name = match[1].toLowerCase();
        var code = (match[2] || '').toLowerCase();
        if (name === 'random') return { random: true };
        if (TRANSITION_NAMES.indexOf(name) < 0) {
            bad(text);
            return null;
        }
        return { name: name, code: code };
    }

    // The edge, corner or point a transition runs to or from, as {dx, dy} (a step from the
    // centre, each -1, 0 or 1) and {px, py} (that point in the box, 0 to 1). A random location
    // is drawn anew every time the transition runs.
    function resolveDirection(name, code) {
        if (code === '' || code === 'r') {
            // overwrite and shutter need no direction; every other name without one takes a
            // random side, as "(r)" asks.
            if (code === '' && (name === 'overwrite' || name === 'shutter')) return null;
            if (name === 'scroll') code = randomItem(['2', '4', '6', '8']);
            else if (name === 'squish') code = randomItem(['2', '6']);
            else if (name === 'expand' || name === 'shrink') {
                if (code === 'r') return { dx: 0, dy: 0, px: Math.random(), py: Math.random(), code: 'r' };
                code = randomItem(['1', '2', '3', '4', '5', '6', '7', '8']);
            } else code = randomItem(['1', '2', '3', '4', '5', '6', '7', '8']);
        }
        var step = DIRECTIONS[code];
        return { dx: step[0], dy: step[1], px: (1 + step[0]) / 2, py: (1 + step[1]) / 2, code: code };
    }

    register({
        kind: 'animation',
        classes: ['reelmotion'],
        params: [
            'copyright',
            'documentation',
            'soundactivations',
            'frames',
            'pauses',
            'sounds',
            'transitionlist',
            'transitions',
            'urls',
            'targets',
            'cycles',
            'bgcolors',
        ],
        parse: function (params, box, warn) {
            var frames = splitList(params.get('frames')).map(function (name) {
                return isNone(name) && String(name).trim() !== '' ? null : String(name).trim();
            });
            if (frames.length === 0) warn('frames', 'the applet has no FRAMES: there is nothing to show');
            var pauses = splitList(params.get('pauses'));
            var transitions = splitList(params.get('transitions'));
            var urls = splitList(params.get('urls'));
            var targets = splitList(params.get('targets'));
            var sounds = splitList(params.get('sounds'));
            var colours = splitList(params.get('bgcolors'));

            var list = [];
            splitList(params.get('transitionlist') || DEFAULT_TRANSITION_LIST).forEach(function (piece) {
                var one = parseTransition(piece, function (text) {
                    warn('transitionlist', 'the TRANSITIONLIST entry "' + text + '" is no transition; it is left out');
                });
                if (one && !one.random) list.push(one);
            });
            if (list.length === 0) list.push({ name: 'overwrite', code: '' });

            // "auto", the only value Quillon writes: a frame's sound plays when the frame comes.
            var activation = params.get('soundactivations');
            if (activation !== undefined && activation.trim().toLowerCase() !== 'auto') {
                warn('soundactivations', 'the SOUNDACTIVATIONS "' + activation + '" is not known; sounds play when their frame shows');
            }

            var cycles = Math.floor(
                countParam(params, 'cycles', 0, warn, 'a number of runs', 'the animation runs for ever'));

            var rows = frames.map(function (image, index) {
                var pauseText = pieceFor(pauses, index);
                var pause = DEFAULT_PAUSE_MS;
                if (!isNone(pauseText)) {
                    var value = leadingNumber(pauseText, NaN);
                    if (value === -1) pause = 'click';
                    else if (value === -2) pause = 'pointer';
                    else if (value >= 0) pause = value;
                    else warn('pauses', 'the pause "' + pauseText + '" is not a time in ms, -1 or -2; 100 ms is used');
                }
                var transition = parseTransition(pieceFor(transitions, index), function (text) {
                    warn('transitions', 'the transition "' + text + '" is not known; the frame changes without one');
                });
                var url = pieceFor(urls, index);
                var link = null;
                if (!isNone(url)) {
                    link = safeLink(url);
                    if (link === null) warn('urls', 'the link "' + String(url).trim() + '" is not followed: only http, https, mailto and relative addresses are');
                }
                var target = pieceFor(targets, index);
                var sound = pieceFor(sounds, index);
                var colourText = pieceFor(colours, index);
                var colour = null;
                if (!isNone(colourText)) {
                    colour = parseColor(colourText);
                    if (!colour) warn('bgcolors', 'the BGCOLORS "' + colourText + '" is not a colour; the page shows through');
                }
                return {
                    image: image,
                    pause: pause,
                    transition: transition,
                    url: link === null ? null : String(url).trim(),
                    target: isNone(target) ? '' : String(target).trim(),
                    sound: isNone(sound) ? null : String(sound).trim(),
                    background: colour,
                };
            });
            return { rows: rows, transitionList: list, cycles: cycles };
        },
        start: function (p) {
            var rows = p.settings.rows;
            var images = rows.map(function (row) {
                return row.image === null ? null : p.image(row.image);
            });
            p.setLabel(rows.length === 1 ? 'Animation of 1 image' : 'Animation of ' + rows.length + ' images');
            var state = {
                images: images,
                index: 0, // the frame shown
                cycle: 1, // the run the animation is in, from 1
                phase: rows.length ? 'loading' : 'done',
                since: 0, // when the phase began, in player time
                next: -1, // the frame a transition leads to
                transition: null, // {name, dir} while one runs
                progress: 0,
                shutterColour: '#000000',
            };
            linkCursor(p, state);
            return state;
        },
        update: function (p, state, t) {
            return stepAnimation(p, state, t);
        },
        draw: function (g, p, state) {
            drawAnimation(g, p, state);
        },
        on: {
            // A click follows the link of the frame shown, and moves on a frame that waits for it.
            click: function (p, state) {
                var row = p.settings.rows[state.index];
                if (!row) return;
                if (state.phase === 'wait' && row.pause === 'click') moveOn(p, state, p.t);
                if (row.url !== null) p.follow(row.url, row.target);
            },
            enter: pointerOver,
            move: pointerOver,
        },
        snapshot: function (p, state) {
            var row = p.settings.rows[state.index];
            return {
                frames: p.settings.rows.length,
                frame: state.index,
                image: row ? row.image : null,
                cycle: state.cycle,
                phase: state.phase,
                waiting: state.phase === 'wait' ? row.pause : null,
                transition: state.transition ? state.transition.name : null,
                direction: state.transition && state.transition.dir ? state.transition.dir.code : null,
                next: state.phase === 'transition' ? state.next : null,
                progress: state.progress,
                link: row && row.url !== null ? safeLink(row.url) : null,
                finished: state.phase === 'done',
                loading: state.images.filter(function (image) {
                    return image && image.status === 'loading';
                }).length,
            };
        },
    });

    function pointerOver(p, state) {
        if (state.phase === 'wait' && p.settings.rows[state.index].pause === 'pointer') moveOn(p, state, p.t);
    }

    // The frame shown with a link is a link: for the pointer and for screen readers.
    function linkCursor(p, state) {
        var row = p.settings.rows[state.index];
        var linked = !!(row && row.url !== null);
        p.setCursor(linked ? 'pointer' : '');
        p.setRole(linked ? 'link' : 'img');
    }

    // The frame now shown starts its pause: right away for a time, or a wait for a click or the
    // pointer. Its sound plays.
    function showFrame(p, state, index, t) {
        state.index = index;
        state.transition = null;
        state.progress = 0;
        state.since = t;
        state.phase = state.images[index] && state.images[index].status === 'loading' ? 'loading' : 'wait';
        linkCursor(p, state);
        if (state.phase === 'wait') frameLoaded(p, state);
    }

    function frameLoaded(p, state) {
        var row = p.settings.rows[state.index];
        if (row.sound) p.sound(row.sound);
    }

    // The pause of the frame shown is over: on to the next frame, through the frame's
    // transition, or the animation ends on its last frame after its last run.
    function moveOn(p, state, t) {
        var rows = p.settings.rows;
        var last = state.index === rows.length - 1;
        if (last && p.settings.cycles > 0 && state.cycle >= p.settings.cycles) {
            state.phase = 'done';
            return;
        }
        // A single frame has nowhere to go: it stays (and its sound is not played over and over).
        if (rows.length < 2) {
            state.phase = 'done';
            return;
        }
        var next = last ? 0 : state.index + 1;
        if (last) state.cycle++;
        var chosen = rows[state.index].transition;
        if (chosen && chosen.random) chosen = randomItem(p.settings.transitionList);
        var dir = chosen ? resolveDirection(chosen.name, chosen.code) : null;
        // A plain change, and an overwrite without a direction, show the next frame at once.
        if (!chosen || (chosen.name === 'overwrite' && dir === null)) {
            showFrame(p, state, next, t);
            return;
        }
        state.phase = 'transition';
        state.transition = { name: chosen.name, dir: dir };
        state.next = next;
        state.since = t;
        state.progress = 0;
        var colour = rows[state.index].background;
        state.shutterColour = colour ? cssColor(colour) : '#000000';
    }

    function stepAnimation(p, state, t) {
        var rows = p.settings.rows;
        var changed = false;
        for (var guard = 0; guard < 4 * rows.length + 4; guard++) {
            if (state.phase === 'loading') {
                var image = state.images[state.index];
                if (image && image.status === 'loading') return changed;
                state.phase = 'wait';
                state.since = t;
                frameLoaded(p, state);
                changed = true;
                continue;
            }
            if (state.phase === 'wait') {
                var pause = rows[state.index].pause;
                if (typeof pause !== 'number' || t < state.since + pause) return changed;
                var ends = state.since + pause;
                moveOn(p, state, ends);
                changed = true;
                continue;
            }
            if (state.phase === 'transition') {
                var end = state.since + TRANSITION_MS;
                if (t < end) {
                    state.progress = Math.max(0, (t - state.since) / TRANSITION_MS);
                    return true;
                }
                showFrame(p, state, state.next, end);
                changed = true;
                continue;
            }
            return changed;
        }
        return changed;
    }

    // One frame's picture (its background and its image, centred) in the box, moved by
    // (ox, oy), and squeezed into the rectangle `into` when one is given. The box behind it is
    // cleared first, so that a frame coming in covers the one before.
    function paintFrame(g, p, state, index, ox, oy, into) {
        var W = p.width;
        var H = p.height;
        var row = p.settings.rows[index];
        g.save();
        if (into) {
            if (into.w < 0.5 || into.h < 0.5) {
                g.restore();
                return;
            }
            g.translate(into.x, into.y);
            g.scale(into.w / W, into.h / H);
        } else g.translate(ox, oy);
        g.beginPath();
        g.rect(0, 0, W, H);
        g.clip();
        g.clearRect(0, 0, W, H);
        if (row.background) {
            g.fillStyle = cssColor(row.background);
            g.fillRect(0, 0, W, H);
        }
        var image = state.images[index];
        if (row.image === null) {
            // a "null" frame: its background only
        } else if (image && image.status === 'ready') {
            g.drawImage(image.image, Math.round((W - image.width) / 2), Math.round((H - image.height) / 2));
        } else {
            p.drawImage(g, image, 0, 0, W, H);
        }
        g.restore();
    }

    function drawAnimation(g, p, state) {
        var W = p.width;
        var H = p.height;
        g.clearRect(0, 0, W, H);
        if (p.settings.rows.length === 0) {
            p.drawImage(g, null, 0, 0, W, H);
            return;
        }
        if (state.phase !== 'transition') {
            paintFrame(g, p, state, state.index, 0, 0);
            return;
        }
        var from = state.index;
        var to = state.next;
        var u = state.progress;
        // Eased so that the move starts and ends gently.
        var e = u * u * (3 - 2 * u);
        var dir = state.transition.dir || { dx: 0, dy: 0, px: 0.5, py: 0.5 };
        switch (state.transition.name) {
        case 'slidein':
            paintFrame(g, p, state, from, 0, 0);
            paintFrame(g, p, state, to, dir.dx * W * (1 - e), dir.dy * H * (1 - e));
            break;
        case 'slideout':
            paintFrame(g, p, state, to, 0, 0);
            paintFrame(g, p, state, from, dir.dx * W * e, dir.dy * H * e);
            break;
        case 'scroll':
            paintFrame(g, p, state, from, -dir.dx * W * e, -dir.dy * H * e);
            paintFrame(g, p, state, to, dir.dx * W * (1 - e), dir.dy * H * (1 - e));
            break;
        case 'expand':
            paintFrame(g, p, state, from, 0, 0);
            paintFrame(g, p, state, to, 0, 0, {
                x: dir.px * W * (1 - e),
                y: dir.py * H * (1 - e),
                w: W * e,
                h: H * e,
            });
            break;
        case 'shrink':
            paintFrame(g, p, state, to, 0, 0);
            paintFrame(g, p, state, from, 0, 0, {
                x: dir.px * W * e,
                y: dir.py * H * e,
                w: W * (1 - e),
                h: H * (1 - e),
            });
            break;
        case 'squish':
            // The old frame is pressed towards the named edge while the new one fills the room
            // it leaves.
            var keepW = dir.dx ? W * (1 - e) : W;
            var keepH = dir.dy ? H * (1 - e) : H;
            var oldX = dir.dx > 0 ? W - keepW : 0;
            var oldY = dir.dy > 0 ? H - keepH : 0;
            var newW = dir.dx ? W - keepW : W;
            var newH = dir.dy ? H - keepH : H;
            var newX = dir.dx > 0 ? 0 : dir.dx < 0 ? keepW : 0;
            var newY = dir.dy > 0 ? 0 : dir.dy < 0 ? keepH : 0;
            paintFrame(g, p, state, from, 0, 0, { x: oldX, y: oldY, w: keepW, h: keepH });
            paintFrame(g, p, state, to, 0, 0, { x: newX, y: newY, w: newW, h: newH });
            break;
        case 'overwrite':
            // With a direction: the new frame is written over the old one from that side.
            paintFrame(g, p, state, from, 0, 0);
            g.save();
            g.beginPath();
            var wipeW = dir.dx ? W * e : W;
            var wipeH = dir.dy ? H * e : H;
            g.rect(dir.dx > 0 ? W - wipeW : 0, dir.dy > 0 ? H - wipeH : 0, wipeW, wipeH);
            g.clip();
            paintFrame(g, p, state, to, 0, 0);
            g.restore();
            break;
        case 'shutter':
            // The border closes over the old frame, then opens on the new one.
            var closing = u < 0.5;
            var v = closing ? u * 2 : 2 - u * 2;
            paintFrame(g, p, state, closing ? from : to, 0, 0);
            var bw = (W / 2) * v;
            var bh = (H / 2) * v;
            g.fillStyle = state.shutterColour;
            g.fillRect(0, 0, W, Math.ceil(bh));
            g.fillRect(0, Math.floor(H - bh), W, Math.ceil(bh));
            g.fillRect(0, 0, Math.ceil(bw), H);
            g.fillRect(Math.floor(W - bw), 0, Math.ceil(bw), H);
            break;
        default:
            paintFrame(g, p, state, to, 0, 0);
        }
    }

    // ---------------------------------------------------------------------------------------
    // The image effects draw their image stretched to the box, or a placeholder naming it.

    function effectImage(p, name) {
        if (name === undefined || String(name).trim() === '') return null;
        return p.image(name);
    }

    function ready(record) {
        return !!(record && record.status === 'ready' && record.width > 0 && record.height > 0);
    }

    // Pictures that come round again (the ripple's and the lake's frames) are kept on canvases
    // of their own once drawn, up to FRAME_CACHE_PIXELS pixels a player: drawing one back is a
    // single drawImage instead of one for every band. The canvases are never read.
    var FRAME_CACHE_PIXELS = 4 * 1024 * 1024;

    function cachedFrame(p, state, key, count, width, height, paint) {
        var ratio = p.ratio || 1;
        var w = Math.max(1, Math.round(width * ratio));
        var h = Math.max(1, Math.round(height * ratio));
        if (count * w * h > FRAME_CACHE_PIXELS) return null;
        if (!state.frames || state.framesRatio !== ratio) {
            state.frames = new Map();
            state.framesRatio = ratio;
        }
        var canvas = state.frames.get(key);
        if (!canvas) {
            canvas = document.createElement('canvas');
            canvas.width = w;
            canvas.height = h;
            var gc = canvas.getContext('2d');
            gc.scale(ratio, ratio);
            paint(gc);
            state.frames.set(key, canvas);
        }
        return canvas;
    }

    function linkParams(params, warn, name) {
        var text = params.get(name);
        if (text === undefined || text.trim() === '') return null;
        if (safeLink(text) === null) {
            warn(name, 'the link "' + text.trim() + '" is not followed: only http, https, mailto and relative addresses are');
            return null;
        }
        return text.trim();
    }

    function numberParam(params, warn, name, fallback, low, high, what) {
        var text = params.get(name);
        if (text === undefined || text.trim() === '') return fallback;
        var value = leadingNumber(text, NaN);
        if (!(value >= low && value <= high)) {
            warn(name, 'the ' + name + ' "' + text + '" is not ' + what + ' from ' + low + ' to ' + high + '; ' + fallback + ' is used');
            return fallback;
        }
        return value;
    }

    // Image Fade: the first image fades into the second at its speed, the second stays for the
    // pause, fades back, the first stays for the pause, and so on.
    var FADE_STEP_MS = 1000 / 30;
    register({
        kind: 'image-fade',
        classes: ['crossdim'],
        params: ['image1', 'image2', 'res', 'pause', 'speed'],
        parse: function (params, box, warn) {
            var speed = numberParam(params, warn, 'speed', 125, 1, 255, 'a speed');
            return {
                image1: (params.get('image1') || '').trim(),
                image2: (params.get('image2') || '').trim(),
                pause: numberParam(params, warn, 'pause', 1500, 0, 86400000, 'a pause in ms'),
                speed: speed,
                // Speed 125 (the editor's start value) fades in 2 s, 255 in about 1 s, the
                // slowest in 30 s.
                fade: Math.min(30000, Math.max(500, 250000 / speed)),
            };
        },
        start: function (p) {
            var s = p.settings;
            if (s.image1 === '' || s.image2 === '') p.warn('image', 'the fade needs both image1 and image2');
            p.setLabel('Image fade: ' + s.image1 + ', ' + s.image2);
            return { first: effectImage(p, s.image1), second: effectImage(p, s.image2), mix: 0, step: 'pause1' };
        },
        // The fade moves in steps of FADE_STEP_MS: smooth to the eye at half the drawing.
        update: function (p, state, t) {
            var s = p.settings;
            var cycle = 2 * (s.pause + s.fade);
            var at = (Math.floor(t / FADE_STEP_MS) * FADE_STEP_MS) % cycle;
            var mix;
            var step;
            if (at < s.pause) {
                mix = 0;
                step = 'pause1';
            } else if (at < s.pause + s.fade) {
                mix = (at - s.pause) / s.fade;
                step = 'fade';
            } else if (at < 2 * s.pause + s.fade) {
                mix = 1;
                step = 'pause2';
            } else {
                mix = 1 - (at - 2 * s.pause - s.fade) / s.fade;
                step = 'fadeback';
            }
            var changed = mix !== state.mix;
            state.mix = mix;
            state.step = step;
            return changed;
        },
        draw: function (g, p, state) {
            g.clearRect(0, 0, p.width, p.height);
            if (state.mix < 1) p.drawImage(g, state.first, 0, 0, p.width, p.height);
            if (state.mix > 0) {
                g.globalAlpha = state.mix;
                p.drawImage(g, state.second, 0, 0, p.width, p.height);
                g.globalAlpha = 1;
            }
        },
        snapshot: function (p, state) {
            return {
                step: state.step,
                mix: Math.round(state.mix * 1000) / 1000,
                shown: state.mix === 0 ? p.settings.image1 : state.mix === 1 ? p.settings.image2 : null,
                pause: p.settings.pause,
                fade: p.settings.fade,
                loaded: [state.first, state.second].map(function (r) {
                    return r ? r.status : 'missing';
                }),
            };
        },
    });

    // Image Cube: the image on every face of a cube that turns about the three axes, seen in
    // perspective. Each face is clipped to its outline and cut into a few cells; each cell is a
    // transformed copy of its part of the image, stretched over the cell's corners. Nothing is
    // read back from the canvas.
    var CUBE_FACES = [
        // centre (the face's normal) and the directions of the image's x and y on the face
        { n: [0, 0, 1], u: [1, 0, 0], v: [0, -1, 0] },
        { n: [0, 0, -1], u: [-1, 0, 0], v: [0, -1, 0] },
        { n: [1, 0, 0], u: [0, 0, -1], v: [0, -1, 0] },
        { n: [-1, 0, 0], u: [0, 0, 1], v: [0, -1, 0] },
        { n: [0, 1, 0], u: [1, 0, 0], v: [0, 0, 1] },
        { n: [0, -1, 0], u: [1, 0, 0], v: [0, 0, -1] },
    ];
    var CUBE_CELLS = 3; // cells along each side of a face
    var DEGREES_PER_SECOND_PER_STEP = 3; // a rotation speed of 10 turns 30 degrees a second
    var CUBE_FRAME_MS = 1000 / 30;
    // The cube starts turned a little, three faces in sight: also the still picture under
    // reduced motion.
    var CUBE_START = [(-25 * Math.PI) / 180, (35 * Math.PI) / 180, 0];

    register({
        kind: 'image-cube',
        classes: ['boxspin'],
        params: ['image', 'res', 'backr', 'backg', 'backb', 'distance', 'rotx', 'roty', 'rotz', 'clearback'],
        parse: function (params, box, warn) {
            var part = function (name) {
                return Math.round(numberParam(params, warn, name, 192, 0, 255, 'a colour part'));
            };
            var clear = params.get('clearback');
            var clearBack = true;
            if (clear !== undefined && clear.trim() !== '') {
                var word = clear.trim().toLowerCase();
                if (word === 'no' || word === 'false' || word === '0') clearBack = false;
                else if (word !== 'yes' && word !== 'true' && word !== '1') warn('clearback', 'the clearback "' + clear + '" is neither YES nor NO; YES is used');
            }
            return {
                image: (params.get('image') || '').trim(),
                background: { r: part('backr'), g: part('backg'), b: part('backb') },
                distance: numberParam(params, warn, 'distance', 70, 70, 250, 'a distance'),
                speeds: [
                    numberParam(params, warn, 'rotx', 10, 0, 75, 'a rotation speed'),
                    numberParam(params, warn, 'roty', 10, 0, 75, 'a rotation speed'),
                    numberParam(params, warn, 'rotz', 10, 0, 75, 'a rotation speed'),
                ],
                clearBack: clearBack,
            };
        },
        start: function (p) {
            if (p.settings.image === '') p.warn('image', 'the cube has no image');
            p.setLabel('Image cube: ' + p.settings.image);
            return { image: effectImage(p, p.settings.image), angles: CUBE_START.slice(), step: -1, painted: false, texture: null };
        },
        // The cube turns in steps of CUBE_FRAME_MS: smooth to the eye at half the drawing.
        update: function (p, state, t) {
            var step = Math.floor(t / CUBE_FRAME_MS);
            if (step === state.step) return false;
            state.step = step;
            var k = ((step * CUBE_FRAME_MS) / 1000) * ((DEGREES_PER_SECOND_PER_STEP * Math.PI) / 180);
            var speeds = p.settings.speeds;
            state.angles = [CUBE_START[0] + speeds[0] * k, CUBE_START[1] + speeds[1] * k, CUBE_START[2] + speeds[2] * k];
            return true;
        },
        draw: function (g, p, state) {
            drawCube(g, p, state);
        },
        snapshot: function (p, state) {
            return {
                angles: state.angles.map(function (a) {
                    return Math.round(((a * 180) / Math.PI) * 10) / 10;
                }),
                distance: p.settings.distance,
                background: cssColor(p.settings.background),
                loaded: state.image ? state.image.status : 'missing',
            };
        },
    });

    // What the cube's faces show: the image, or a placeholder naming it drawn once on a canvas
    // of its own.
    function cubeTexture(p, state) {
        if (ready(state.image)) return { source: state.image.image, width: state.image.width, height: state.image.height };
        var status = state.image ? state.image.status : 'missing';
        if (!state.texture || state.texture.status !== status) {
            var canvas = document.createElement('canvas');
            canvas.width = 256;
            canvas.height = 256;
            p.drawPlaceholder(canvas.getContext('2d'), state.image || { name: p.settings.image, status: 'missing' }, 0, 0, 256, 256);
            state.texture = { source: canvas, width: 256, height: 256, status: status };
        }
        return state.texture;
    }

    function rotate(point, angles) {
        var x = point[0];
        var y = point[1];
        var z = point[2];
        var c = Math.cos(angles[0]);
        var s = Math.sin(angles[0]);
        var y1 = y * c - z * s;
        var z1 = y * s + z * c;
        c = Math.cos(angles[1]);
        s = Math.sin(angles[1]);
        var x2 = x * c + z1 * s;
        var z2 = -x * s + z1 * c;
        c = Math.cos(angles[2]);
        s = Math.sin(angles[2]);
        return [x2 * c - y1 * s, x2 * s + y1 * c, z2];
    }

    function drawCube(g, p, state) {
        var W = p.width;
        var H = p.height;
        var s = p.settings;
        if (s.clearBack || !state.painted) {
            g.fillStyle = cssColor(s.background);
            g.fillRect(0, 0, W, H);
            state.painted = true;
        }
        var texture = cubeTexture(p, state);
        var camera = 3 + s.distance / 25; // the eye's distance from the cube's centre
        var scale = (Math.min(W, H) / 2 / 1.9) * Math.sqrt(70 / s.distance);
        var project = function (q) {
            var f = (scale * camera) / (camera - q[2]);
            return [W / 2 + q[0] * f, H / 2 - q[1] * f];
        };
        var n = CUBE_CELLS;
        CUBE_FACES.forEach(function (face) {
            var normal = rotate(face.n, state.angles);
            if (normal[2] * camera - 1 <= 0) return; // turned away from the eye
            var u = rotate(face.u, state.angles);
            var v = rotate(face.v, state.angles);
            var grid = [];
            for (var j = 0; j <= n; j++) {
                for (var i = 0; i <= n; i++) {
                    var a = (2 * i) / n - 1;
                    var b = (2 * j) / n - 1;
                    grid.push(project([normal[0] + u[0] * a + v[0] * b, normal[1] + u[1] * a + v[1] * b, normal[2] + u[2] * a + v[2] * b]));
                }
            }
            var c0 = grid[0];
            var c1 = grid[n];
            var c2 = grid[(n + 1) * (n + 1) - 1];
            var c3 = grid[n * (n + 1)];
            g.save();
            g.beginPath();
            g.moveTo(c0[0], c0[1]);
            g.lineTo(c1[0], c1[1]);
            g.lineTo(c2[0], c2[1]);
            g.lineTo(c3[0], c3[1]);
            g.closePath();
            g.clip();
            var cw = texture.width / n;
            var ch = texture.height / n;
            for (j = 0; j < n; j++) {
                for (i = 0; i < n; i++) {
                    texturedCell(
                        g,
                        texture,
                        i * cw,
                        j * ch,
                        cw,
                        ch,
                        grid[j * (n + 1) + i],
                        grid[j * (n + 1) + i + 1],
                        grid[(j + 1) * (n + 1) + i],
                        grid[(j + 1) * (n + 1) + i + 1]
                    );
                }
            }
            g.restore();
            // Faces turned away from the light are a little darker.
            var shade = (1 - normal[2]) * 0.35;
            if (shade > 0.01) {
                g.beginPath();
                g.moveTo(c0[0], c0[1]);
                g.lineTo(c1[0], c1[1]);
                g.lineTo(c2[0], c2[1]);
                g.lineTo(c3[0], c3[1]);
                g.closePath();
                g.fillStyle = 'rgba(0,0,0,' + shade.toFixed(3) + ')';
                g.fill();
            }
        });
    }

    // Draws one cell of the texture (x, y, w, h) over the quadrilateral p00, p10, p01, p11 (its
    // corners in the box): the affine map that fits the four corners best (it matches the
    // midpoints of the cell's sides). The cell is drawn two pixels larger all round, so that
    // neighbouring cells meet without seams; the face's clip keeps the cube's edges clean.
    function texturedCell(g, texture, x, y, w, h, p00, p10, p01, p11) {
        // Image x axis: the mean of the top and bottom edges; y axis: of the left and right.
        var ax = (p10[0] - p00[0] + p11[0] - p01[0]) / 2 / w;
        var ay = (p10[1] - p00[1] + p11[1] - p01[1]) / 2 / w;
        var bx = (p01[0] - p00[0] + p11[0] - p10[0]) / 2 / h;
        var by = (p01[1] - p00[1] + p11[1] - p10[1]) / 2 / h;
        // The cell's centre goes to the mean of its corners.
        var mx = (p00[0] + p10[0] + p01[0] + p11[0]) / 4;
        var my = (p00[1] + p10[1] + p01[1] + p11[1]) / 4;
        var cx = x + w / 2;
        var cy = y + h / 2;
        g.save();
        g.transform(ax, ay, bx, by, mx - ax * cx - bx * cy, my - ay * cx - by * cy);
        var sx = Math.max(0, Math.floor(x - 2));
        var sy = Math.max(0, Math.floor(y - 2));
        var sw = Math.min(texture.width, Math.ceil(x + w + 2)) - sx;
        var sh = Math.min(texture.height, Math.ceil(y + h + 2)) - sy;
        g.drawImage(texture.source, sx, sy, sw, sh, sx, sy, sw, sh);
        g.restore();
    }

    // Image Ripple: waves run down over the image. Each band of the box shows the image's band
    // a little above or below it, as a wave bends it, and is lit or shaded by the wave's slope.
    var RIPPLE_BAND = 2; // the height of one band, in CSS pixels
    var RIPPLE_FRAME_MS = 80; // one of the applet's frames lasts this long

    register({
        kind: 'image-ripple',
        classes: ['wavelet'],
        params: ['image', 'period', 'frames'],
        parse: function (params, box, warn) {
            var period = numberParam(params, warn, 'period', 20, 1, 50, 'a ripple size');
            var frames = numberParam(params, warn, 'frames', 15, 1, 1000, 'a number of frames');
            return {
                image: (params.get('image') || '').trim(),
                period: period,
                frames: Math.round(frames),
                wavelength: 2 * period + 10, // from crest to crest, in pixels
                amplitude: Math.max(1, period / 4), // how far a band is bent, in pixels
                cycleMs: Math.round(frames) * RIPPLE_FRAME_MS, // one wave passes in this time
            };
        },
        start: function (p) {
            if (p.settings.image === '') p.warn('image', 'the ripple has no image');
            p.setLabel('Image ripple: ' + p.settings.image);
            return { image: effectImage(p, p.settings.image), phase: 0, step: -1, light: null };
        },
        // The waves move on one of the applet's frames at a time, as the applet drew them.
        update: function (p, state, t) {
            var step = Math.floor(t / RIPPLE_FRAME_MS);
            if (step === state.step) return false;
            state.step = step;
            state.phase = (step % p.settings.frames) / p.settings.frames;
            return true;
        },
        draw: function (g, p, state) {
            var W = p.width;
            var H = p.height;
            var s = p.settings;
            g.clearRect(0, 0, W, H);
            if (!ready(state.image)) {
                p.drawImage(g, state.image, 0, 0, W, H);
                return;
            }
            var key = Math.max(0, state.step) % s.frames;
            var frame = cachedFrame(p, state, key, s.frames, W, H, function (gc) {
                paintRipple(gc, p, state);
            });
            if (frame) g.drawImage(frame, 0, 0, W, H);
            else paintRipple(g, p, state);
        },
        snapshot: function (p, state) {
            return {
                phase: Math.round(state.phase * 1000) / 1000,
                wavelength: p.settings.wavelength,
                amplitude: p.settings.amplitude,
                cycleMs: p.settings.cycleMs,
                loaded: state.image ? state.image.status : 'missing',
            };
        },
    });

    // One frame of the ripple: each band of the box shows the image's band a little above or
    // below it, as the wave bends it.
    function paintRipple(g, p, state) {
        var W = p.width;
        var H = p.height;
        var s = p.settings;
        var image = state.image;
        var ky = image.height / H;
        var turn = Math.PI * 2;
        for (var y = 0; y < H; y += RIPPLE_BAND) {
            var band = Math.min(RIPPLE_BAND, H - y);
            var angle = turn * (y / s.wavelength - state.phase);
            var from = Math.min(H - band, Math.max(0, Math.round(y + s.amplitude * Math.sin(angle))));
            g.drawImage(image.image, 0, from * ky, image.width, band * ky, 0, y, W, band);
        }
        // The light on the waves' slopes: one column of light and shade, a wave longer than the
        // box, drawn once and laid over the image at the waves' phase.
        if (!state.light) state.light = rippleLight(H, s.wavelength);
        g.drawImage(state.light, 0, s.wavelength * (1 - state.phase), 1, H, 0, 0, W, H);
    }

    function rippleLight(height, wavelength) {
        var canvas = document.createElement('canvas');
        canvas.width = 1;
        canvas.height = Math.ceil(height + wavelength) + 1;
        var g = canvas.getContext('2d');
        for (var r = 0; r < canvas.height; r++) {
            var light = Math.cos((Math.PI * 2 * r) / wavelength) * 0.12;
            g.fillStyle = light >= 0 ? 'rgba(255,255,255,' + light.toFixed(3) + ')' : 'rgba(0,0,0,' + (-light).toFixed(3) + ')';
            g.fillRect(0, r, 1, 1);
        }
        return canvas;
    }

    // Lake Reflection: the image at the top of the box and its mirror image below it, each line
    // of the mirror moved a little by waves that grow towards the near shore. A click follows
    // the link.
    // The reflection under the image: each line of the mirror image moved a little by the
    // waves, darkened as by water.
    function paintReflection(g, p, state) {
        var W = p.width;
        var H = p.height;
        var h = p.settings.imageHeight;
        var depth = H - h;
        var image = state.image;
        g.fillStyle = 'rgb(20,40,60)';
        g.fillRect(0, h, W, depth);
        var ky = image.height / h;
        var turn = Math.PI * 2;
        for (var j = 0; j < depth; j += LAKE_BAND) {
            var band = Math.min(LAKE_BAND, depth - j);
            var far = j / depth; // 0 at the shore under the image, 1 at the bottom
            var angle = turn * (j / (6 + 10 * far) - state.phase);
            var source = Math.min(h - band, Math.max(0, Math.round(h - band - j + Math.sin(angle) * (0.5 + 2.5 * far))));
            var shift = Math.round(Math.sin(angle * 0.7 + far * 3) * (0.5 + 2 * far));
            // A little wider than the box, so that a line moved sideways leaves no gap.
            g.drawImage(image.image, 0, source * ky, image.width, band * ky, shift - 4, h + j, W + 8, band);
        }
        var water = g.createLinearGradient(0, h, 0, H);
        water.addColorStop(0, 'rgba(10,40,80,0.15)');
        water.addColorStop(1, 'rgba(10,40,80,0.45)');
        g.fillStyle = water;
        g.fillRect(0, h, W, depth);
    }

    var LAKE_CYCLE_MS = 2000; // one wave passes in this time
    var LAKE_STEP_MS = 80;
    var LAKE_BAND = 2; // the height of one line of the reflection, in CSS pixels

    register({
        kind: 'lake',
        classes: ['mirrorpond'],
        params: ['image', 'href', 'target'],
        parse: function (params, box, warn) {
            // The applet's box is twice the image's height less 6 pixels.
            var imageHeight = Math.min(box.height, Math.max(1, Math.round((box.height + 6) / 2)));
            return {
                image: (params.get('image') || '').trim(),
                link: linkParams(params, warn, 'href'),
                target: (params.get('target') || '').trim(),
                imageHeight: imageHeight,
            };
        },
        start: function (p) {
            if (p.settings.image === '') p.warn('image', 'the lake has no image');
            p.setLabel('Lake reflection: ' + p.settings.image);
            if (p.settings.link !== null) {
                p.setCursor('pointer');
                p.setRole('link');
            }
            return { image: effectImage(p, p.settings.image), phase: 0, step: -1 };
        },
        // The water moves in steps of LAKE_STEP_MS, enough for a shimmer.
        update: function (p, state, t) {
            var step = Math.floor(t / LAKE_STEP_MS);
            if (step === state.step) return false;
            state.step = step;
            state.phase = ((step * LAKE_STEP_MS) % LAKE_CYCLE_MS) / LAKE_CYCLE_MS;
            return true;
        },
        draw: function (g, p, state) {
            var W = p.width;
            var H = p.height;
            var h = p.settings.imageHeight;
            g.clearRect(0, 0, W, H);
            if (!ready(state.image)) {
                p.drawImage(g, state.image, 0, 0, W, h);
                return;
            }
            g.drawImage(state.image.image, 0, 0, W, h);
            var depth = H - h;
            if (depth <= 0) return;
            var steps = Math.round(LAKE_CYCLE_MS / LAKE_STEP_MS);
            var key = Math.max(0, state.step) % steps;
            var water = cachedFrame(p, state, key, steps, W, depth, function (gc) {
                gc.translate(0, -h);
                paintReflection(gc, p, state);
            });
            if (water) g.drawImage(water, 0, h, W, depth);
            else paintReflection(g, p, state);
        },
        on: {
            click: function (p) {
                if (p.settings.link !== null) p.follow(p.settings.link, p.settings.target);
            },
        },
        snapshot: function (p, state) {
            return {
                phase: Math.round(state.phase * 1000) / 1000,
                imageHeight: p.settings.imageHeight,
                link: p.settings.link === null ? null : safeLink(p.settings.link),
                target: p.settings.target,
                loaded: state.image ? state.image.status : 'missing',
            };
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
        // What each whole-document page hook has seen and shows, by kind.
        pages: function () {
            var states = {};
            pageHooks.forEach(function (hook) {
                if (hook.snapshot) states[hook.kind] = hook.snapshot();
            });
            return states;
        },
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
