/*
 * Quillon player 3.2.0: shows the effects that Quillon's editors write as applet elements
 * (and its status bar and fade pages) in browsers that no longer run applets. Add it to a page
 * once:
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
 * MIT licence. Built by esbuild from the modules in Quillon's player/src; change those, not
 * this file.
 */
"use strict";
(() => {
  // sound.js
  var MAGIC = 779316836;
  var UNKNOWN_LENGTH = 4294967295;
  var AU_ENCODINGS = {
    MULAW_8: 1,
    LINEAR_8: 2,
    LINEAR_16: 3,
    ALAW_8: 27
  };
  function mulaw(byte) {
    const u = ~byte & 255;
    const exponent = u >> 4 & 7;
    const magnitude = ((u & 15) << 3) + 132 << exponent;
    return u & 128 ? 132 - magnitude : magnitude - 132;
  }
  function alaw(byte) {
    const a = byte ^ 85;
    const exponent = a >> 4 & 7;
    let magnitude = (a & 15) << 4;
    magnitude = exponent === 0 ? magnitude + 8 : magnitude + 264 << exponent - 1;
    return a & 128 ? magnitude : -magnitude;
  }
  function isAu(bytes) {
    return bytes.length >= 4 && (bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]) >>> 0 === MAGIC;
  }
  function decodeAu(source) {
    const bytes = source instanceof Uint8Array ? source : new Uint8Array(source);
    if (bytes.length < 24 || !isAu(bytes))
      throw new Error("it is not a Sun audio file");
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const offset = view.getUint32(4);
    const length = view.getUint32(8);
    const encoding = view.getUint32(12);
    const rate = view.getUint32(16);
    const channelCount = view.getUint32(20);
    if (offset < 24 || offset > bytes.length)
      throw new Error("its header is damaged");
    if (rate < 1 || rate > 1e6)
      throw new Error("its sample rate " + rate + " is not one a browser plays");
    if (channelCount < 1 || channelCount > 32)
      throw new Error("it has " + channelCount + " channels");
    let read;
    let size = 1;
    switch (encoding) {
      case AU_ENCODINGS.MULAW_8:
        read = (at2) => mulaw(bytes[at2]) / 32768;
        break;
      case AU_ENCODINGS.ALAW_8:
        read = (at2) => alaw(bytes[at2]) / 32768;
        break;
      case AU_ENCODINGS.LINEAR_8:
        read = (at2) => view.getInt8(at2) / 128;
        break;
      case AU_ENCODINGS.LINEAR_16:
        size = 2;
        read = (at2) => view.getInt16(at2) / 32768;
        break;
      default:
        throw new Error("its encoding " + encoding + " is not mu-law, A-law or linear 8 or 16-bit");
    }
    const available = bytes.length - offset;
    const dataLength = length === UNKNOWN_LENGTH ? available : Math.min(length, available);
    const frames = Math.floor(dataLength / (size * channelCount));
    if (frames === 0)
      throw new Error("it holds no sound");
    const channels = [];
    for (let c = 0; c < channelCount; c++)
      channels.push(new Float32Array(frames));
    let at = offset;
    for (let i = 0; i < frames; i++) {
      for (let c = 0; c < channelCount; c++) {
        channels[c][i] = read(at);
        at += size;
      }
    }
    return { rate, channels };
  }

  // media.js
  var imageCache = /* @__PURE__ */ new Map();
  var LOADS_AT_ONCE = 4;
  var imageQueue = [];
  var loadingFrom = /* @__PURE__ */ new Map();
  var pageLoaded = false;
  function siteOf(address) {
    try {
      return new URL(address).origin;
    } catch (error) {
      return "";
    }
  }
  function startImages() {
    if (!pageLoaded && document.readyState === "complete")
      pageLoaded = true;
    if (!pageLoaded) {
      waitForPage();
      return;
    }
    if (imageQueue.length === 0)
      return;
    const left = [];
    for (const next of imageQueue) {
      const busy = loadingFrom.get(next.site) || 0;
      if (busy < LOADS_AT_ONCE) {
        loadingFrom.set(next.site, busy + 1);
        fetchImage(next.record, next.address, next.site);
      } else
        left.push(next);
    }
    imageQueue = left;
  }
  var waitingForPage = false;
  function waitForPage() {
    if (waitingForPage)
      return;
    waitingForPage = true;
    const go = () => {
      pageLoaded = true;
      startImages();
    };
    window.addEventListener("load", go, { once: true });
    document.addEventListener("DOMContentLoaded", () => setTimeout(go, 3e3), { once: true });
    if (document.readyState !== "loading")
      setTimeout(go, 3e3);
  }
  function fetchImage(record, address, site) {
    const image = new Image();
    image.decoding = "async";
    const finish = () => {
      loadingFrom.set(site, (loadingFrom.get(site) || 1) - 1);
      image.onload = image.onerror = null;
      settle(record);
      startImages();
    };
    image.onload = function imageLoaded() {
      record.status = "ready";
      record.image = image;
      record.width = image.naturalWidth;
      record.height = image.naturalHeight;
      finish();
    };
    image.onerror = function imageMissing() {
      record.status = "missing";
      finish();
    };
    image.src = address;
  }
  var soundCache = /* @__PURE__ */ new Map();
  var decodedSounds = /* @__PURE__ */ new Map();
  var soundWarned = /* @__PURE__ */ new Set();
  var audioOutput = null;
  function safeLink(text) {
    if (text === void 0 || text === null)
      return null;
    const cleaned = String(text).replace(/[\t\n\r]/g, "").replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, "");
    if (cleaned === "")
      return null;
    const scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(cleaned);
    if (scheme) {
      const name = scheme[1].toLowerCase();
      if (name !== "http" && name !== "https" && name !== "mailto")
        return null;
    }
    try {
      return new URL(cleaned, document.baseURI).href;
    } catch (error) {
      return null;
    }
  }
  function isPlaceholderLink(text) {
    if (text === void 0 || text === null)
      return false;
    return /^https:\/\/www\.quillon\.example\/?$/i.test(String(text).trim());
  }
  function followLink(text, target) {
    const address = safeLink(text);
    if (address === null)
      return false;
    const anchor = document.createElement("a");
    anchor.href = address;
    const frame = String(target || "").trim();
    if (frame !== "")
      anchor.target = frame;
    anchor.rel = "noopener";
    anchor.style.display = "none";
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
  function loadImage(name, player) {
    const text = String(name === void 0 || name === null ? "" : name).trim();
    const address = text === "" ? null : resolve(text);
    if (address === null)
      return { name: text, status: "missing", image: null, width: 0, height: 0 };
    let record = imageCache.get(address);
    if (!record) {
      const fresh = { name: text, status: "loading", image: null, width: 0, height: 0, waiting: /* @__PURE__ */ new Set() };
      imageCache.set(address, fresh);
      imageQueue.push({ record: fresh, address, site: siteOf(address) });
      startImages();
      record = fresh;
    }
    if (record.status === "loading" && player && record.waiting)
      record.waiting.add(player);
    return record;
  }
  function settle(record) {
    if (!record.waiting)
      return;
    for (const player of record.waiting)
      player.invalidate();
    record.waiting.clear();
  }
  function drawImage(g, record, x, y, w, h, label = true) {
    if (record && record.status === "ready" && record.image) {
      if (w === void 0 || h === void 0)
        g.drawImage(record.image, x, y);
      else
        g.drawImage(record.image, x, y, w, h);
      return true;
    }
    if (w === void 0 || h === void 0) {
      w = 64;
      h = 48;
    }
    drawPlaceholder(g, record, x, y, w, h, label);
    return false;
  }
  function drawPlaceholder(g, record, x, y, w, h, label = true) {
    const loading = record && record.status === "loading";
    g.save();
    g.beginPath();
    g.rect(x, y, w, h);
    g.clip();
    g.fillStyle = loading ? "#f4f4f4" : "#eeeeee";
    g.fillRect(x, y, w, h);
    if (!loading) {
      g.strokeStyle = "#b00020";
      g.lineWidth = 1;
      g.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
      g.beginPath();
      g.moveTo(x, y);
      g.lineTo(x + w, y + h);
      g.moveTo(x + w, y);
      g.lineTo(x, y + h);
      g.strokeStyle = "rgba(176,0,32,0.25)";
      g.stroke();
    }
    if (!loading && label) {
      const size = Math.max(9, Math.min(13, Math.floor(h / 4)));
      g.font = size + "px sans-serif";
      g.textAlign = "center";
      g.textBaseline = "middle";
      const text = record && record.name ? "Missing image: " + record.name : "No image";
      g.fillStyle = "rgba(255,255,255,0.85)";
      const width = Math.min(w - 4, g.measureText(text).width + 8);
      g.fillRect(x + (w - width) / 2, y + h / 2 - size, width, size * 2);
      g.fillStyle = "#b00020";
      g.fillText(text, x + w / 2, y + h / 2, w - 8);
    }
    g.restore();
  }
  function soundFailed(name, address, why) {
    if (soundWarned.has(address))
      return;
    soundWarned.add(address);
    console.warn('Quillon player: the sound "' + name + '" cannot be played: ' + why);
  }
  function audioContext() {
    if (audioOutput)
      return audioOutput;
    const Context = window.AudioContext || /** @type {{webkitAudioContext?: typeof AudioContext}} */
    /** @type {unknown} */
    window.webkitAudioContext;
    if (!Context)
      return null;
    audioOutput = new Context();
    return audioOutput;
  }
  function playBuffer(output, buffer) {
    if (output.state === "suspended")
      output.resume().catch(function resumeRefused() {
      });
    const source = output.createBufferSource();
    source.buffer = buffer;
    source.connect(output.destination);
    source.start();
  }
  function auBuffer(output, sound) {
    const buffer = output.createBuffer(sound.channels.length, sound.channels[0].length, sound.rate);
    sound.channels.forEach((samples, channel2) => buffer.getChannelData(channel2).set(samples));
    return buffer;
  }
  function playDecoded(name, address) {
    const output = audioContext();
    if (!output) {
      soundFailed(name, address, "the browser has no Web Audio");
      return false;
    }
    let record = decodedSounds.get(address);
    if (!record) {
      const fresh = { status: "loading", buffer: null, wanted: 0 };
      record = fresh;
      decodedSounds.set(address, fresh);
      const failed = (why) => {
        fresh.status = "failed";
        soundFailed(name, address, why);
      };
      const decoded = (buffer) => {
        fresh.status = "ready";
        fresh.buffer = buffer;
        if (performance.now() - fresh.wanted < 1500)
          playBuffer(output, buffer);
      };
      const request = new XMLHttpRequest();
      request.open("GET", address);
      request.responseType = "arraybuffer";
      request.onload = function soundRead() {
        if (request.status !== 0 && (request.status < 200 || request.status > 299) || !request.response) {
          failed("it could not be read (" + request.status + ")");
          return;
        }
        const bytes = new Uint8Array(request.response);
        if (!isAu(bytes)) {
          output.decodeAudioData(request.response).then(decoded, () => failed("it is neither Sun audio nor a kind the browser plays"));
          return;
        }
        try {
          decoded(auBuffer(output, decodeAu(bytes)));
        } catch (error) {
          failed(error && typeof error === "object" && "message" in error ? String(
            /** @type {Error} */
            error.message
          ) : String(error));
        }
      };
      request.onerror = function soundUnread() {
        failed("it could not be read" + (location.protocol === "file:" ? " (the browser keeps pages opened from disk from reading files)" : ""));
      };
      try {
        request.send();
      } catch (error) {
        failed("it could not be read");
      }
    }
    record.wanted = performance.now();
    if (record.status === "ready" && record.buffer)
      playBuffer(output, record.buffer);
    return record.status !== "failed";
  }
  function playSound(name) {
    const text = String(name === void 0 || name === null ? "" : name).trim();
    if (text === "")
      return false;
    const activation = navigator.userActivation;
    if (activation && !activation.hasBeenActive)
      return false;
    const address = resolve(text);
    if (address === null)
      return false;
    if (/\.(au|snd)$/i.test(new URL(address).pathname))
      return playDecoded(text, address);
    let audio = soundCache.get(address);
    if (!audio) {
      const fresh = new Audio(address);
      fresh.preload = "auto";
      fresh.addEventListener("error", function soundMissing() {
        soundFailed(text, address, "the browser could not load or play it");
      });
      soundCache.set(address, fresh);
      audio = fresh;
    }
    try {
      audio.currentTime = 0;
      const playing = audio.play();
      if (playing && playing.catch) {
        playing.catch(function soundRefused(error) {
          if (error && error.name === "NotAllowedError")
            return;
          soundFailed(text, address, "the browser could not play it");
        });
      }
    } catch (error) {
      return false;
    }
    return true;
  }

  // values.js
  function leadingNumber(text, fallback) {
    if (text === void 0 || text === null)
      return fallback;
    const match = /^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/.exec(String(text));
    if (!match)
      return fallback;
    const value = Number(match[1]);
    return isFinite(value) ? value : fallback;
  }
  function parseColor(text) {
    if (text === void 0 || text === null)
      return null;
    const value = String(text).trim();
    const parts = /^(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})$/.exec(value);
    if (parts) {
      const rgb = { r: Number(parts[1]), g: Number(parts[2]), b: Number(parts[3]) };
      if (rgb.r > 255 || rgb.g > 255 || rgb.b > 255)
        return null;
      return rgb;
    }
    const hex = /^#?([0-9a-fA-F]{6})$/.exec(value);
    if (hex) {
      const n = parseInt(hex[1], 16);
      return { r: n >> 16 & 255, g: n >> 8 & 255, b: n & 255 };
    }
    return null;
  }
  function cssColor(rgb) {
    return "rgb(" + rgb.r + "," + rgb.g + "," + rgb.b + ")";
  }
  function luminance(rgb) {
    const linear = (part) => {
      const c = part / 255;
      return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
  }
  function inkFor(background) {
    if (!background)
      return { r: 0, g: 0, b: 0 };
    const l = luminance(background);
    const onBlack = (l + 0.05) / 0.05;
    const onWhite = 1.05 / (l + 0.05);
    return onWhite > onBlack ? { r: 255, g: 255, b: 255 } : { r: 0, g: 0, b: 0 };
  }
  function fontFamily(name) {
    const key = String(name || "").trim().toLowerCase();
    switch (key) {
      case "":
      case "dialog":
        return "Arial, Helvetica, sans-serif";
      case "arial":
        return "Arial, Helvetica, sans-serif";
      case "helvetica":
        return "Helvetica, Arial, sans-serif";
      case "courier":
        return '"Courier New", Courier, monospace';
      case "timesroman":
      case "times":
        return '"Times New Roman", Times, serif';
      default:
        return '"' + String(name).replace(/["\\]/g, "") + '", sans-serif';
    }
  }
  function canvasFont(style, size, name) {
    return (style ? style + " " : "") + Math.max(1, Math.round(size)) + "px " + fontFamily(name);
  }

  // params.js
  function paramList(source, order) {
    const values = /* @__PURE__ */ new Map();
    if (source instanceof Map) {
      for (const [name, value] of source)
        values.set(String(name).toLowerCase(), String(value));
    } else if (source) {
      for (const name of Object.keys(source))
        values.set(name.toLowerCase(), String(source[name]));
    }
    return {
      get(name) {
        return values.get(String(name).toLowerCase());
      },
      has(name) {
        return values.has(String(name).toLowerCase());
      },
      names() {
        return order ? order.slice() : Array.from(values.keys());
      }
    };
  }
  function countParam(params, name, fallback, warn, what, instead) {
    const text = params.get(name);
    if (text === void 0 || text.trim() === "")
      return fallback;
    const value = leadingNumber(text, NaN);
    if (value >= 0)
      return value;
    warn(name, "the " + name.toUpperCase() + ' "' + text + '" is not ' + what + "; " + instead);
    return fallback;
  }
  function fontSizeParam(params, name, fallback, warn) {
    const text = params.get(name);
    if (text === void 0 || text === "")
      return fallback;
    const size = leadingNumber(text, NaN);
    if (!(size > 0)) {
      warn(name, "the " + name.toUpperCase() + ' "' + text + '" is not a font size; ' + fallback + " is used");
      return fallback;
    }
    return Math.min(size, 400);
  }
  function colorParam(params, name, fallback, warn, instead) {
    const text = params.get(name);
    if (text === void 0 || text === "")
      return fallback;
    const rgb = parseColor(text);
    if (!rgb) {
      warn(name, "the " + name.toUpperCase() + ' "' + text + '" is not a colour; ' + instead);
      return fallback;
    }
    return rgb;
  }
  function numberParam(params, warn, name, fallback, low, high, what) {
    const text = params.get(name);
    if (text === void 0 || text.trim() === "")
      return fallback;
    const value = leadingNumber(text, NaN);
    if (!(value >= low && value <= high)) {
      warn(name, "the " + name + ' "' + text + '" is not ' + what + " from " + low + " to " + high + "; " + fallback + " is used");
      return fallback;
    }
    return value;
  }
  function linkParam(params, warn, name) {
    const text = params.get(name);
    if (text === void 0 || text.trim() === "" || isPlaceholderLink(text))
      return null;
    if (safeLink(text) === null) {
      warn(name, 'the link "' + text.trim() + '" is not followed: only http, https, mailto and relative addresses are');
      return null;
    }
    return text.trim();
  }
  function splitList(text) {
    if (text === void 0 || text === null || text === "")
      return [];
    return String(text).split("|");
  }
  function pieceFor(list, index) {
    if (list.length === 1)
      return list[0];
    return list[index];
  }
  function isNone(piece) {
    if (piece === void 0 || piece === null)
      return true;
    const text = String(piece).trim();
    return text === "" || text.toLowerCase() === "null";
  }

  // applets.js
  var JAVA_CLASS_ID = /^\s*clsid:8AD9C840-044E-11D1-B3E9-00805F499D93\s*$/i;
  var JAVA_NAMED_CLASS = /^\s*java:/i;
  var JAVA_APPLET_TYPE = /^\s*application\/x-java-applet\b/i;
  var EMBEDDING_NAMES = /* @__PURE__ */ new Set([
    "code",
    "codebase",
    "archive",
    "object",
    "type",
    "name",
    "mayscript",
    "scriptable",
    "progressbar",
    "boxbgcolor",
    "boxfgcolor",
    "boxmessage",
    "java_code",
    "java_codebase",
    "java_archive",
    "java_object",
    "java_type",
    "cache_option",
    "cache_archive",
    "cache_version",
    "classloader_cache",
    "separate_jvm",
    "legacy_lifecycle",
    "pluginspage",
    "pluginurl",
    "src",
    "width",
    "height",
    "align",
    "hspace",
    "vspace",
    "border",
    "id",
    "class",
    "style",
    "title",
    "hidden",
    "tabindex",
    "lang",
    "dir",
    "role"
  ]);
  function className(code) {
    if (code === null || code === void 0)
      return "";
    let name = String(code).trim().replace(/^["']|["']$/g, "");
    name = name.substring(name.lastIndexOf("/") + 1);
    return name.toLowerCase().replace(/\.class$/, "");
  }
  function readSize(text) {
    if (text === null || text === void 0 || text.trim() === "")
      return { value: 100, percent: false };
    const plain = /^\s*\+?(\d+(?:\.\d*)?|\.\d+)\s*(%?)\s*$/.exec(text);
    if (plain && Number(plain[1]) > 0) {
      const value2 = Number(plain[1]);
      if (plain[2])
        return { value: Math.min(value2, 1e5), percent: true };
      return { value: Math.min(Math.round(value2), 8192), percent: false };
    }
    const value = leadingNumber(text, NaN);
    if (value > 0) {
      const pixels = Math.min(Math.round(value), 8192);
      return { value: pixels, percent: false, why: "is neither a number nor a percentage; " + pixels + " pixels are used" };
    }
    return { value: 100, percent: false, why: "is not a size; 100 pixels are used" };
  }
  function cssSize(size) {
    return size.value + (size.percent ? "%" : "px");
  }
  function styleBox(element, width, height, align) {
    const style = element.style;
    style.display = "inline-block";
    style.width = cssSize(width);
    style.height = cssSize(height);
    style.overflow = "hidden";
    style.boxSizing = "content-box";
    switch (align) {
      case "left":
      case "right":
        style.cssFloat = align;
        break;
      case "top":
      case "texttop":
        style.verticalAlign = "top";
        break;
      case "middle":
      case "absmiddle":
      case "center":
        style.verticalAlign = "middle";
        break;
      case "bottom":
      case "absbottom":
        style.verticalAlign = "bottom";
        break;
      default:
        style.verticalAlign = "baseline";
    }
  }
  function tag(element) {
    return element.tagName.toLowerCase();
  }
  function isJavaObject(element) {
    const id = element.getAttribute("classid") || "";
    return JAVA_CLASS_ID.test(id) || JAVA_NAMED_CLASS.test(id) || JAVA_APPLET_TYPE.test(element.getAttribute("type") || "");
  }
  function nested(element) {
    for (let up = element.parentElement; up; up = up.parentElement) {
      const name = tag(up);
      if (name === "applet" || name === "object" && isJavaObject(up) || name === "embed" && isJavaEmbed(up))
        return true;
    }
    return false;
  }
  function isJavaEmbed(element) {
    return JAVA_APPLET_TYPE.test(element.getAttribute("type") || element.getAttribute("java_type") || "");
  }
  function ownParams(element, skip) {
    const values = /* @__PURE__ */ new Map();
    const order = [];
    const list = element.getElementsByTagName("param");
    for (let i = 0; i < list.length; i++) {
      const param = list[i];
      let owner = param.parentElement;
      while (owner && owner !== element && !/^(applet|object|embed)$/.test(tag(owner)))
        owner = owner.parentElement;
      if (owner !== element)
        continue;
      const name = (param.getAttribute("name") || "").trim().toLowerCase();
      if (!name || values.has(name) || skip && skip.has(name))
        continue;
      const value = param.getAttribute("value");
      values.set(name, value === null ? "" : value);
      order.push(name);
    }
    return paramList(values, order);
  }
  function attributeParams(element) {
    const values = /* @__PURE__ */ new Map();
    const order = [];
    for (const attribute of Array.from(element.attributes)) {
      const name = attribute.name.toLowerCase();
      if (EMBEDDING_NAMES.has(name) || name.startsWith("on") || name.startsWith("data-") || name.startsWith("aria-") || values.has(name))
        continue;
      values.set(name, attribute.value);
      order.push(name);
    }
    return paramList(values, order);
  }
  function paramValue(element, name) {
    const list = element.getElementsByTagName("param");
    for (let i = 0; i < list.length; i++) {
      if ((list[i].getAttribute("name") || "").trim().toLowerCase() === name)
        return list[i].getAttribute("value");
    }
    return null;
  }
  function appletForm(element) {
    const name = tag(element);
    let code;
    let params;
    if (name === "applet") {
      if (nested(element))
        return null;
      code = element.getAttribute("code");
      params = () => ownParams(element, null);
    } else if (name === "object") {
      if (!isJavaObject(element) || nested(element))
        return null;
      const id = element.getAttribute("classid") || "";
      code = JAVA_NAMED_CLASS.test(id) ? id.trim().substring(5) : paramValue(element, "code") || paramValue(element, "java_code");
      params = () => ownParams(element, EMBEDDING_NAMES);
    } else if (name === "embed") {
      if (!isJavaEmbed(element) || nested(element))
        return null;
      code = element.getAttribute("code") || element.getAttribute("java_code");
      params = () => attributeParams(element);
    } else {
      return null;
    }
    return {
      element: (
        /** @type {HTMLElement} */
        element
      ),
      className: className(code),
      width: element.getAttribute("width"),
      height: element.getAttribute("height"),
      align: (element.getAttribute("align") || "").trim().toLowerCase(),
      params
    };
  }
  function appletCandidates(scope) {
    const found = [];
    if (scope.nodeType === 1) {
      const element = (
        /** @type {Element} */
        scope
      );
      if (/^(applet|object|embed)$/.test(tag(element)))
        found.push(element);
    }
    if (!("querySelectorAll" in scope))
      return found;
    const inside = (
      /** @type {Element | Document} */
      scope.querySelectorAll("applet, object, embed")
    );
    for (let i = 0; i < inside.length; i++)
      found.push(inside[i]);
    return found;
  }

  // drawing.js
  var measurer = null;
  function measuringContext() {
    if (!measurer) {
      const g = document.createElement("canvas").getContext("2d");
      if (!g)
        throw new Error("the browser gives no 2D canvas");
      measurer = g;
    }
    return measurer;
  }
  function fillBackground(g, p, rgb) {
    g.clearRect(0, 0, p.width, p.height);
    if (rgb) {
      g.fillStyle = cssColor(rgb);
      g.fillRect(0, 0, p.width, p.height);
    }
  }
  var characterWidths = /* @__PURE__ */ new Map();
  function characterWidth(g) {
    const key = typeof g.font === "string" ? g.font : "";
    let widths = characterWidths.get(key);
    if (!widths) {
      widths = /* @__PURE__ */ new Map();
      characterWidths.set(key, widths);
    }
    const known = widths;
    return (char) => {
      let width = known.get(char);
      if (width === void 0) {
        if (key !== "" && g.font !== key)
          g.font = key;
        width = g.measureText(char).width;
        known.set(char, width);
      }
      return width;
    };
  }
  var TextWrap = class {
    /**
     * @param {{measureText(text: string): {width: number}, font?: string}} g what measures the text, in its font
     * @param {string[]} chars
     * @param {number} maxWidth
     */
    constructor(g, chars, maxWidth) {
      this.chars = chars;
      this.maxWidth = maxWidth;
      this.widthOf = characterWidth(g);
      this.lines = [];
      this.start = 0;
      this.lastBlank = -1;
      this.i = 0;
      this.width = 0;
      this.done = false;
    }
    /**
     * Wraps on until the line holding character `until` is complete, or `count` characters more
     * have been looked at; gives whether the whole text is wrapped.
     * @param {number} [until]
     * @param {number} [count]
     * @returns {boolean}
     */
    run(until = Infinity, count = Infinity) {
      const chars = this.chars;
      const lines = this.lines;
      let { start, lastBlank, i, width } = this;
      const stop = Math.min(chars.length + 1, i + count);
      while (!this.done && i < stop && start <= until) {
        if (i === chars.length || chars[i] === "\n") {
          lines.push({ start, end: i });
          start = i + 1;
          lastBlank = -1;
          width = 0;
          if (i === chars.length)
            this.done = true;
          i++;
          continue;
        }
        if (chars[i] === " ")
          lastBlank = i;
        const next = width + this.widthOf(chars[i]);
        if (i > start && next > this.maxWidth) {
          if (lastBlank > start) {
            lines.push({ start, end: lastBlank });
            start = lastBlank + 1;
            width = 0;
            for (let k = start; k < i; k++)
              width += this.widthOf(chars[k]);
          } else {
            lines.push({ start, end: i });
            start = i;
            width = 0;
          }
          lastBlank = -1;
          continue;
        }
        width = next;
        i++;
      }
      Object.assign(this, { start, lastBlank, i, width });
      return this.done;
    }
  };
  function drawTiled(g, p, record, state) {
    if (record.status !== "ready" || !record.image) {
      p.drawImage(g, record, 0, 0, p.width, p.height, false);
      return;
    }
    if (!state.pattern)
      state.pattern = g.createPattern(record.image, "repeat");
    if (state.pattern)
      g.fillStyle = state.pattern;
    g.fillRect(0, 0, p.width, p.height);
  }
  function effectImage(p, name) {
    if (name === void 0 || String(name).trim() === "")
      return null;
    return p.image(name);
  }
  function ready(record) {
    return !!(record && record.status === "ready" && record.image && record.width > 0 && record.height > 0);
  }
  var SHARED_COPY_PIXELS = 8 * 1024 * 1024;
  var sharedCopyPixels = 0;
  var sharedCopies = /* @__PURE__ */ new WeakMap();
  function imageSource(record) {
    let copy = sharedCopies.get(record);
    if (copy === void 0) {
      copy = null;
      const pixels = record.width * record.height;
      if (sharedCopyPixels + pixels <= SHARED_COPY_PIXELS) {
        const canvas = document.createElement("canvas");
        canvas.width = record.width;
        canvas.height = record.height;
        const g = canvas.getContext("2d");
        if (g) {
          g.drawImage(record.image, 0, 0);
          sharedCopyPixels += pixels;
          copy = canvas;
        }
      }
      sharedCopies.set(record, copy);
    }
    return copy || record.image;
  }
  var FRAME_CACHE_PIXELS = 4 * 1024 * 1024;
  var PAGE_CACHE_PIXELS = 16 * 1024 * 1024;
  var pageCachePixels = 0;
  function releaseFrames(p) {
    pageCachePixels -= p.cachePixels;
    p.cachePixels = 0;
    const state = (
      /** @type {{frames?: Map<number, HTMLCanvasElement>} | undefined} */
      p.state
    );
    if (state && state.frames) {
      for (const canvas of state.frames.values())
        canvas.width = canvas.height = 0;
      state.frames = void 0;
    }
  }
  function cachedFrame(p, state, key, count, width, height, paint) {
    const ratio = p.ratio || 1;
    const w = Math.max(1, Math.round(width * ratio));
    const h = Math.max(1, Math.round(height * ratio));
    if (count * w * h > FRAME_CACHE_PIXELS)
      return null;
    if (!state.frames || state.framesRatio !== ratio) {
      releaseFrames(p);
      state.frames = /* @__PURE__ */ new Map();
      state.framesRatio = ratio;
    }
    let canvas = state.frames.get(key);
    if (!canvas) {
      if (pageCachePixels + w * h > PAGE_CACHE_PIXELS)
        return null;
      canvas = document.createElement("canvas");
      canvas.width = w;
      canvas.height = h;
      const gc = canvas.getContext("2d");
      if (!gc)
        return null;
      gc.scale(ratio, ratio);
      paint(gc);
      state.frames.set(key, canvas);
      p.cachePixels += w * h;
      pageCachePixels += w * h;
    }
    return canvas;
  }

  // loop.js
  var players = [];
  var visibility = null;
  var motionQuery;
  var frameRequested = false;
  var surfacesStale = true;
  var cursor = 0;
  var FRAME_BUDGET_MS = 6;
  var AFTER_REST_BUDGET_MS = 16;
  var previousStamp = null;
  var restUntil = 0;
  var PAGE_PIXEL_BUDGET = 32 * 1024 * 1024;
  var LARGE_BOX = 2048;
  var VIEW_MARGIN = 256;
  function reducedMotion() {
    if (motionQuery === void 0)
      motionQuery = window.matchMedia ? window.matchMedia("(prefers-reduced-motion: reduce)") : null;
    return motionQuery;
  }
  function motionReduced() {
    const query = reducedMotion();
    return !!(query && query.matches);
  }
  function wake() {
    if (frameRequested)
      return;
    frameRequested = true;
    window.requestAnimationFrame(tick);
  }
  function surfacesChanged() {
    surfacesStale = true;
    wake();
  }
  function deviceRatio() {
    return Math.max(1, Math.min(3, window.devicePixelRatio || 1));
  }
  function viewOf(player) {
    const W = player.width;
    const H = player.height;
    if (W <= LARGE_BOX && H <= LARGE_BOX)
      return { x: 0, y: 0, w: W, h: H };
    const rect = player.element.getBoundingClientRect();
    const across = window.innerWidth || document.documentElement.clientWidth || 1024;
    const down = window.innerHeight || document.documentElement.clientHeight || 768;
    const grid = VIEW_MARGIN;
    const left = Math.max(0, Math.floor((-rect.left - grid) / grid) * grid);
    const top = Math.max(0, Math.floor((-rect.top - grid) / grid) * grid);
    const right = Math.min(W, Math.ceil((across - rect.left + grid) / grid) * grid);
    const bottom = Math.min(H, Math.ceil((down - rect.top + grid) / grid) * grid);
    if (right <= left || bottom <= top)
      return { x: 0, y: 0, w: 0, h: 0 };
    return { x: left, y: top, w: right - left, h: bottom - top };
  }
  function sizeSurfaces() {
    surfacesStale = false;
    const device = deviceRatio();
    const views = players.map(viewOf);
    const wants = views.map((view) => view.w * view.h * device * device);
    let cap = Infinity;
    let total = 0;
    for (const want of wants)
      total += want;
    if (total > PAGE_PIXEL_BUDGET) {
      const sorted = wants.slice().sort((a, b) => a - b);
      let below = 0;
      for (let i = 0; i < sorted.length; i++) {
        const left = sorted.length - i;
        const share = (PAGE_PIXEL_BUDGET - below) / left;
        if (sorted[i] >= share) {
          cap = share;
          break;
        }
        below += sorted[i];
      }
    }
    for (let i = 0; i < players.length; i++) {
      const want = wants[i];
      const ratio = want > cap ? device * Math.sqrt(cap / want) : device;
      players[i].resize(views[i], ratio);
    }
  }
  function tick(stamp) {
    frameRequested = false;
    for (let i = players.length - 1; i >= 0; i--) {
      const player = players[i];
      if (!player.applet.isConnected && !player.element.isConnected)
        player.destroy();
    }
    if (surfacesStale)
      sizeSurfaces();
    if (previousStamp !== null) {
      const gap = stamp - previousStamp;
      if (gap > 50)
        restUntil = stamp + Math.min(gap, 1e3);
    }
    if (stamp < restUntil) {
      previousStamp = null;
      wake();
      return;
    }
    const budget = restUntil > 0 ? AFTER_REST_BUDGET_MS : FRAME_BUDGET_MS;
    restUntil = 0;
    const count = players.length;
    const begin = performance.now();
    let done = 0;
    for (; done < count; done++) {
      const player = players[(cursor + done) % count];
      if (player.failed)
        continue;
      if (done > 0 && performance.now() - begin > budget)
        break;
      player.frame(stamp);
      player.behind = false;
    }
    let again = done < count;
    for (let k = done; k < count; k++)
      players[(cursor + k) % count].behind = true;
    cursor = count ? (cursor + done) % count : 0;
    if (!again) {
      for (const player of players)
        if (player.running())
          again = true;
    }
    previousStamp = again ? stamp : null;
    if (again)
      wake();
  }
  function visibilityKnown() {
    return visibility !== null;
  }
  function observeVisibility(element) {
    if (visibility)
      visibility.observe(element);
  }
  function unobserveVisibility(element) {
    if (visibility)
      visibility.unobserve(element);
  }
  function visibilityChanged(entries) {
    for (const entry of entries) {
      const player = playerOf(entry.target);
      if (!player)
        continue;
      player.visible = entry.isIntersecting;
      if (player.visible)
        player.invalidate();
    }
  }
  function tabShown() {
    if (!document.hidden)
      wake();
  }
  function moved() {
    for (const player of players) {
      if (player.width > LARGE_BOX || player.height > LARGE_BOX) {
        surfacesChanged();
        return;
      }
    }
  }
  function motionChanged() {
    const reduced = motionReduced();
    for (const player of players) {
      player.reduced = reduced;
      player.invalidate();
    }
  }
  function startLoop() {
    visibility = typeof IntersectionObserver === "function" ? new IntersectionObserver(visibilityChanged) : null;
    document.addEventListener("visibilitychange", tabShown);
    document.addEventListener("scroll", moved, { capture: true, passive: true });
    window.addEventListener("resize", surfacesChanged);
    const query = reducedMotion();
    if (query && query.addEventListener)
      query.addEventListener("change", motionChanged);
  }

  // element.js
  var playerOfElement = /* @__PURE__ */ new WeakMap();
  function playerOf(element) {
    return playerOfElement.get(element);
  }
  function defineElement() {
    if (!window.customElements || window.customElements.get("quillon-player"))
      return;
    window.customElements.define(
      "quillon-player",
      class QuillonPlayerElement extends HTMLElement {
        get quillonState() {
          const player = playerOfElement.get(this);
          return player ? player.snapshot() : null;
        }
      }
    );
  }
  var Player = class {
    /**
     * Reads the applet, puts the box in its place and starts the renderer.
     * @param {import('./applets.js').AppletForm} form
     * @param {import('./registry.js').Renderer<S, T>} renderer
     */
    constructor(form, renderer) {
      const applet = form.element;
      this.applet = applet;
      this.renderer = renderer;
      this.kind = renderer.kind;
      this.warned = /* @__PURE__ */ new Set();
      this.t = 0;
      this.lastStamp = null;
      this.visible = !visibilityKnown();
      this.hovered = false;
      this.playing = false;
      this.dirty = true;
      this.shown = false;
      this.failed = false;
      this.behind = false;
      this.cachePixels = 0;
      const motion = reducedMotion();
      this.reduced = !!(motion && motion.matches);
      const warn = (name, why) => this.warn(name, why);
      this.size = { width: readSize(form.width), height: readSize(form.height) };
      for (
        const side of
        /** @type {('width' | 'height')[]} */
        ["width", "height"]
      ) {
        const why = (
          /** @type {{why?: string}} */
          this.size[side].why
        );
        if (why)
          warn(side, "the " + side + ' "' + form[side] + '" ' + why);
      }
      this.width = this.size.width.percent ? 100 : this.size.width.value;
      this.height = this.size.height.percent ? 100 : this.size.height.value;
      this.align = form.align;
      this.params = form.params();
      const known = new Set(renderer.params || []);
      for (const name of this.params.names()) {
        if (!known.has(name))
          warn(name, "the parameter " + name.toUpperCase() + " is not used by this player");
      }
      this.settings = renderer.parse(this.params, { width: this.width, height: this.height, align: this.align }, warn);
      const element = document.createElement(window.customElements ? "quillon-player" : "span");
      playerOfElement.set(element, this);
      element.quillonPlayer = this;
      element.setAttribute("data-quillon-kind", this.kind);
      element.setAttribute("role", "img");
      styleBox(element, this.size.width, this.size.height, this.align);
      element.style.position = "relative";
      element.style.lineHeight = "0";
      const root = element.attachShadow ? element.attachShadow({ mode: "open" }) : element;
      const canvas = document.createElement("canvas");
      canvas.style.display = "block";
      canvas.style.visibility = "hidden";
      canvas.style.width = this.width + "px";
      canvas.style.height = this.height + "px";
      const large = this.width > LARGE_BOX || this.height > LARGE_BOX;
      this.view = { x: 0, y: 0, w: large ? 0 : this.width, h: large ? 0 : this.height };
      if (large)
        canvas.style.position = "absolute";
      const live = document.createElement("span");
      live.setAttribute("aria-live", "polite");
      live.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;";
      root.appendChild(canvas);
      root.appendChild(live);
      this.element = element;
      this.canvas = canvas;
      this.live = live;
      this.ratio = deviceRatio();
      this.g = this.sizeCanvas();
      this.hiddenDisplay = applet.style.display;
      if (applet.parentNode)
        applet.parentNode.insertBefore(element, applet);
      applet.style.display = "none";
      applet.quillonPlayer = element;
      this.resizing = null;
      if (this.size.width.percent || this.size.height.percent)
        this.measure();
      this.state = renderer.start(this);
      if (this.reduced && renderer.still)
        renderer.still(this, this.state);
      this.listen();
      if ((this.size.width.percent || this.size.height.percent) && typeof ResizeObserver === "function") {
        this.resizing = new ResizeObserver(() => this.guard(() => this.measure()));
        this.resizing.observe(element);
      }
    }
    /**
     * A box sized by a percentage follows its containing block: the box's size as laid out
     * becomes the player's, and the renderer starts again at that size (its time goes on).
     * Gives whether the size changed.
     */
    measure() {
      const rect = this.element.getBoundingClientRect();
      const width = this.size.width.percent ? Math.max(1, Math.min(8192, Math.round(rect.width))) : this.width;
      const height = this.size.height.percent ? Math.max(1, Math.min(8192, Math.round(rect.height))) : this.height;
      if (width === this.width && height === this.height)
        return false;
      this.width = width;
      this.height = height;
      this.canvas.style.width = width + "px";
      this.canvas.style.height = height + "px";
      if (width <= LARGE_BOX && height <= LARGE_BOX)
        this.view = { x: 0, y: 0, w: width, h: height };
      this.sizeCanvas();
      surfacesChanged();
      this.settings = this.renderer.parse(this.params, { width, height, align: this.align }, (name, why) => this.warn(name, why));
      if (this.state === void 0)
        return true;
      this.state = this.renderer.start(this);
      if (this.reduced && this.renderer.still)
        this.renderer.still(this, this.state);
      this.invalidate();
      return true;
    }
    /**
     * Sizes the canvas for its part of the box at the player's ratio and gives its context.
     * @returns {CanvasRenderingContext2D}
     */
    sizeCanvas() {
      const view = this.view;
      const canvas = this.canvas;
      const w = Math.max(view.w ? 1 : 0, Math.round(view.w * this.ratio));
      const h = Math.max(view.h ? 1 : 0, Math.round(view.h * this.ratio));
      if (canvas.width !== w)
        canvas.width = w;
      if (canvas.height !== h)
        canvas.height = h;
      if (canvas.style.position === "absolute") {
        canvas.style.left = view.x + "px";
        canvas.style.top = view.y + "px";
        canvas.style.width = view.w + "px";
        canvas.style.height = view.h + "px";
      }
      const g = canvas.getContext("2d");
      if (!g)
        throw new Error("the browser gives no 2D canvas");
      this.g = g;
      return g;
    }
    /**
     * Gives the canvas another part of the box or another resolution, and draws it again.
     * @param {{x: number, y: number, w: number, h: number}} view
     * @param {number} ratio
     */
    resize(view, ratio) {
      const old = this.view;
      const same = view.x === old.x && view.y === old.y && view.w === old.w && view.h === old.h;
      if (same && Math.abs(ratio - this.ratio) < 0.01 * this.ratio)
        return;
      this.view = view;
      this.ratio = ratio;
      this.sizeCanvas();
      this.invalidate();
    }
    /** Passes the pointer and keyboard events of the box to the renderer's handlers. */
    listen() {
      const handlers = this.renderer.on || {};
      const element = this.element;
      const call = (name, event) => {
        const handler = handlers[name];
        if (handler)
          this.guard(() => handler(this, this.state, event));
        this.invalidate();
      };
      element.addEventListener("pointerenter", (event) => {
        this.hovered = true;
        call("enter", event);
      });
      element.addEventListener("pointerleave", (event) => {
        this.hovered = false;
        call("leave", event);
      });
      if (handlers.move)
        element.addEventListener("pointermove", (event) => call("move", event));
      element.addEventListener("pointerdown", (event) => call("down", event));
      element.addEventListener("pointerup", (event) => call("up", event));
      element.addEventListener("click", (event) => {
        if (this.reduced)
          this.playing = !this.playing;
        call("click", event);
      });
      if (handlers.click) {
        element.tabIndex = 0;
        element.addEventListener("keydown", (event) => {
          if (event.key !== "Enter" && event.key !== " ")
            return;
          event.preventDefault();
          if (this.reduced)
            this.playing = !this.playing;
          call("click", event);
        });
      }
    }
    /**
     * Where a point of a pointer event lies in the box.
     * @param {MouseEvent} event
     */
    point(event) {
      const rect = this.element.getBoundingClientRect();
      return { x: event.clientX - rect.left, y: event.clientY - rect.top };
    }
    /** @returns {boolean} whether the player's time runs now */
    running() {
      if (this.failed || !this.visible || document.hidden)
        return false;
      if (this.renderer.animated === false)
        return false;
      return !this.reduced || !!this.renderer.steady || this.hovered || this.playing;
    }
    /**
     * Runs renderer code; a throw stops the player.
     * @template R
     * @param {() => R} work
     * @returns {R | undefined}
     */
    guard(work) {
      if (this.failed)
        return void 0;
      try {
        return work();
      } catch (error) {
        this.fail(error);
        return void 0;
      }
    }
    /**
     * A renderer that throws is stopped, and the applet's own fallback content shows again.
     * @param {unknown} error
     */
    fail(error) {
      this.failed = true;
      console.warn("Quillon player (" + this.kind + ") stopped: " + errorText(error));
      this.applet.style.display = this.hiddenDisplay;
      this.applet.removeAttribute("data-quillon-box");
      this.element.remove();
    }
    /**
     * One frame of the page's loop: the time moves on while the player runs, and the box is
     * drawn when the picture changed.
     * @param {number} stamp
     */
    frame(stamp) {
      let changed = false;
      if (this.running()) {
        if (this.lastStamp !== null && stamp > this.lastStamp)
          this.t += this.behind ? Math.min(stamp - this.lastStamp, 34) : stamp - this.lastStamp;
        this.lastStamp = stamp;
        const update = this.renderer.update;
        changed = !!this.guard(() => update ? update(this, this.state, this.t) !== false : true);
      } else {
        this.lastStamp = null;
      }
      if (changed || this.dirty)
        this.paint();
    }
    paint() {
      this.dirty = false;
      const g = this.g;
      if (this.canvas.width === 0 || this.canvas.height === 0)
        return;
      if (!this.shown) {
        this.shown = true;
        this.canvas.style.visibility = "";
      }
      const r = this.ratio;
      g.setTransform(r, 0, 0, r, -this.view.x * r, -this.view.y * r);
      this.guard(() => {
        g.save();
        this.renderer.draw(g, this, this.state);
        g.restore();
      });
    }
    /** Asks for the box to be drawn again on the next frame. */
    invalidate() {
      this.dirty = true;
      wake();
    }
    /**
     * @param {string | null | undefined} name
     * @returns {import('./media.js').ImageRecord}
     */
    image(name) {
      return loadImage(name, this);
    }
    /**
     * Draws an image record into a box, or a placeholder naming a missing image.
     * @param {CanvasRenderingContext2D} g
     * @param {import('./media.js').ImageRecord | null | undefined} record
     * @param {number} x
     * @param {number} y
     * @param {number} [w]
     * @param {number} [h]
     * @param {boolean} [label] false when text is drawn over the box: a missing image is then
     *     named in the console instead of on the placeholder
     */
    drawImage(g, record, x, y, w, h, label = true) {
      if (!label && record && record.status === "missing")
        this.warn("missing image " + record.name, 'the image "' + record.name + '" is missing');
      return drawImage(g, record, x, y, w, h, label);
    }
    /**
     * @param {CanvasRenderingContext2D} g
     * @param {{name: string, status: string} | null | undefined} record
     * @param {number} x
     * @param {number} y
     * @param {number} w
     * @param {number} h
     */
    drawPlaceholder(g, record, x, y, w, h) {
      drawPlaceholder(g, record, x, y, w, h);
    }
    /** @param {string | null | undefined} name a sound to play */
    sound(name) {
      return playSound(name);
    }
    /**
     * @param {string | null | undefined} url
     * @param {string} [target]
     * @returns {boolean} whether the link was followed
     */
    follow(url, target) {
      return followLink(url, target);
    }
    /** @returns {number} the time of day, Date.now() */
    clock() {
      return Date.now();
    }
    /**
     * One console warning per parameter name.
     * @param {string} name
     * @param {string} why
     */
    warn(name, why) {
      const key = String(name).toLowerCase();
      if (this.warned.has(key))
        return;
      this.warned.add(key);
      console.warn("Quillon player (" + this.kind + "): " + why);
    }
    /** @param {string} text */
    setLabel(text) {
      this.element.setAttribute("aria-label", String(text));
    }
    /** @param {string} role */
    setRole(role) {
      this.element.setAttribute("role", role);
    }
    /** @param {string} text what the live region says */
    announce(text) {
      if (this.live.textContent !== String(text))
        this.live.textContent = String(text);
    }
    /** @param {string} css */
    setCursor(css) {
      this.element.style.cursor = css || "";
    }
    /** @returns {Record<string, unknown>} the player's state and its renderer's, for tests */
    snapshot() {
      const own = this.renderer.snapshot ? this.guard(() => this.renderer.snapshot(this, this.state)) : {};
      const state = {
        kind: this.kind,
        width: this.width,
        height: this.height,
        time: this.t,
        running: this.running(),
        reduced: this.reduced,
        failed: this.failed,
        pixels: this.canvas.width * this.canvas.height + this.cachePixels
      };
      if (own)
        for (const key of Object.keys(own))
          state[key] = own[key];
      return state;
    }
    /** Takes the box off the page and the player out of the loop. */
    destroy() {
      unobserveVisibility(this.element);
      if (this.resizing)
        this.resizing.disconnect();
      this.element.remove();
      const index = players.indexOf(this);
      if (index >= 0)
        players.splice(index, 1);
      releaseFrames(this);
      this.canvas.width = 0;
      this.canvas.height = 0;
      surfacesChanged();
    }
    /** Starts the player's part of the loop: watched for visibility, drawn on the next frame. */
    begin() {
      players.push(this);
      observeVisibility(this.element);
      surfacesChanged();
      this.invalidate();
    }
  };
  function errorText(error) {
    return error && typeof error === "object" && "message" in error && /** @type {Error} */
    error.message ? (
      /** @type {Error} */
      error.message
    ) : String(error);
  }

  // registry.js
  var byClass = /* @__PURE__ */ new Map();
  var byKind = /* @__PURE__ */ new Map();
  var hooks = [];
  function register(renderer) {
    byKind.set(renderer.kind, renderer);
    for (const name of renderer.classes)
      byClass.set(name.toLowerCase(), renderer);
  }
  function registerPage(hook) {
    hooks.push(hook);
  }
  function rendererForClass(name) {
    return byClass.get(name);
  }
  function kinds() {
    return Array.from(byKind.keys());
  }
  function pages() {
    return hooks.slice();
  }
  function parse(kind, params, box) {
    const renderer = byKind.get(kind);
    if (!renderer)
      throw new Error("no Quillon renderer of kind " + kind);
    const warnings = [];
    const settings = renderer.parse(paramList(params), box || { width: 100, height: 100, align: "" }, function noteWarning(name, why) {
      warnings.push({ name: String(name).toLowerCase(), why });
    });
    return { settings, warnings };
  }

  // find.js
  var taken = /* @__PURE__ */ new WeakSet();
  var sized = /* @__PURE__ */ new WeakSet();
  var watching = null;
  var booted = false;
  var boxRule = null;
  function addBoxRule() {
    if (boxRule)
      return;
    boxRule = document.createElement("style");
    boxRule.setAttribute("data-quillon-player", "boxes");
    boxRule.textContent = "[data-quillon-box] > * { display: none !important; }";
    (document.head || document.documentElement).appendChild(boxRule);
  }
  function switchedOff(element) {
    return (element.getAttribute("data-quillon-player") || "").trim().toLowerCase() === "off";
  }
  function startApplet(candidate) {
    if (taken.has(candidate) || switchedOff(candidate))
      return null;
    const form = appletForm(candidate);
    if (!form || !form.element.parentNode)
      return null;
    taken.add(candidate);
    const renderer = rendererForClass(form.className);
    if (!renderer) {
      const code = form.className || "(none)";
      console.info("Quillon player: the applet class " + code + " is not one it plays; the " + candidate.tagName.toLowerCase() + " is left as it is");
      return null;
    }
    let player;
    try {
      player = new Player(form, renderer);
    } catch (error) {
      console.warn("Quillon player (" + renderer.kind + ") could not start: " + errorText(error));
      form.element.removeAttribute("data-quillon-box");
      return null;
    }
    if (player.failed)
      return null;
    player.begin();
    return player.element;
  }
  function reserve(candidate) {
    if (sized.has(candidate) || taken.has(candidate) || switchedOff(candidate))
      return;
    const form = appletForm(candidate);
    if (!form || !rendererForClass(form.className))
      return;
    sized.add(candidate);
    addBoxRule();
    styleBox(form.element, readSize(form.width), readSize(form.height), form.align);
    form.element.setAttribute("data-quillon-box", "");
  }
  function run(root) {
    defineElement();
    const found = [];
    for (const candidate of appletCandidates(root || document)) {
      const element = startApplet(candidate);
      if (element)
        found.push(element);
    }
    return found;
  }
  function nodesAdded(records) {
    for (const record of records) {
      for (const node of Array.from(record.addedNodes)) {
        if (node.nodeType !== 1)
          continue;
        if (booted) {
          run(node);
          continue;
        }
        const name = (
          /** @type {Element} */
          node.tagName.toLowerCase()
        );
        const scope = name === "param" && node.parentNode ? node.parentNode : node;
        for (const candidate of appletCandidates(scope))
          reserve(candidate);
      }
    }
  }
  function watch() {
    for (const candidate of appletCandidates(document))
      reserve(candidate);
    if (watching || typeof MutationObserver !== "function")
      return;
    watching = new MutationObserver(nodesAdded);
    watching.observe(document.documentElement, { childList: true, subtree: true });
  }
  var START_STEP_MS = 20;
  function startFrom(applets, from) {
    defineElement();
    const begin = performance.now();
    let i = from;
    while (i < applets.length) {
      startApplet(applets[i++]);
      if (performance.now() - begin > START_STEP_MS)
        break;
    }
    if (i < applets.length)
      soon(() => startFrom(applets, i));
  }
  var channel = null;
  var soonQueue = [];
  function soon(work) {
    if (typeof MessageChannel !== "function") {
      setTimeout(work, 0);
      return;
    }
    if (!channel) {
      channel = new MessageChannel();
      channel.port1.onmessage = () => {
        const next = soonQueue.shift();
        if (next)
          next();
      };
    }
    soonQueue.push(work);
    channel.port2.postMessage(null);
  }
  function boot() {
    booted = true;
    startFrom(appletCandidates(document), 0);
  }

  // hooks.js
  function findProperty(object, name) {
    for (let owner = object; owner; owner = Object.getPrototypeOf(owner)) {
      const found = Object.getOwnPropertyDescriptor(owner, name);
      if (found)
        return found;
    }
    return null;
  }
  function installPageHooks() {
    for (const hook of pages()) {
      try {
        hook.install();
      } catch (error) {
        console.warn("Quillon player (" + hook.kind + ") could not start: " + errorText(error));
      }
    }
  }
  function pageStates() {
    const states = {};
    for (const hook of pages()) {
      if (hook.snapshot)
        states[hook.kind] = hook.snapshot();
    }
    return states;
  }

  // api.js
  var VERSION = "3.2.0";
  var tools = { leadingNumber, parseColor, cssColor, fontFamily, canvasFont, safeLink };
  function playerElements() {
    return players.map((player) => player.element);
  }
  function publicApi() {
    return Object.freeze({
      version: VERSION,
      run,
      parse,
      kinds,
      players: playerElements,
      tools,
      // What each whole-document page hook has seen and shows, by kind.
      pages: pageStates
    });
  }

  // pages/fade.js
  var FadeStepMs = 20;
  var fade = { pending: [], colours: [], leaving: false, outColours: 0, step: -1, playing: false, style: null, runs: 0 };
  function noteColour(colour) {
    if (fade.pending.length === 0)
      Promise.resolve().then(fadeRun);
    fade.pending.push(colour);
  }
  function fadeRun() {
    const colours = fade.pending;
    fade.pending = [];
    if (fade.leaving) {
      fade.outColours = colours.length;
      return;
    }
    if (colours.length < 2 || motionReduced())
      return;
    fade.colours = colours;
    fade.runs++;
    fade.step = -1;
    let begun = null;
    if (!fade.style) {
      fade.style = document.createElement("style");
      fade.style.setAttribute("data-quillon-fade", "");
    }
    const style = fade.style;
    (document.head || document.documentElement).appendChild(style);
    fade.playing = true;
    const round = fade.runs;
    const frame = (stamp) => {
      if (round !== fade.runs)
        return;
      if (begun === null)
        begun = stamp;
      const step = Math.floor((stamp - begun) / FadeStepMs);
      if (step >= colours.length) {
        fade.playing = false;
        fade.step = colours.length - 1;
        style.remove();
        return;
      }
      if (step !== fade.step) {
        fade.step = step;
        const css = String(colours[step]).replace(/[^#\w(),.% ]/g, "");
        style.textContent = "html, body { background-color: " + css + " !important; }";
      }
      window.requestAnimationFrame(frame);
    };
    window.requestAnimationFrame(frame);
  }
  function leaving() {
    fade.leaving = true;
  }
  function shownAgain() {
    fade.leaving = false;
  }
  function ownColour() {
    const found = findProperty(Object.getPrototypeOf(document), "bgColor");
    if (!found)
      throw new Error("the document has no bgColor");
    return found;
  }
  function installFade() {
    if (!findProperty(document, "bgColor"))
      return;
    window.addEventListener("pagehide", leaving);
    window.addEventListener("pageshow", shownAgain);
    Object.defineProperty(document, "bgColor", {
      configurable: true,
      enumerable: true,
      get: function readColour() {
        const read = ownColour().get;
        return read ? read.call(document) : void 0;
      },
      set: function writeColour(value) {
        const write = ownColour().set;
        if (write)
          write.call(document, value);
        noteColour(String(value));
      }
    });
  }
  function snapshotFade() {
    return {
      colours: fade.colours.slice(),
      step: fade.step,
      shown: fade.playing && fade.step >= 0 ? fade.colours[fade.step] : null,
      playing: fade.playing,
      fadeOutColours: fade.outColours
    };
  }
  var fadeHook = { kind: "fade", install: installFade, snapshot: snapshotFade };

  // pages/status.js
  var strip = { written: null, shown: "", calm: null, element: null, text: null, live: null };
  function showStatus(text) {
    strip.written = text;
    const trimmed = text.replace(/^\s+/, "");
    if (strip.calm === null || strip.calm.slice(strip.calm.length - trimmed.length) !== trimmed)
      strip.calm = trimmed;
    if (!strip.element) {
      if (text === "")
        return;
      const parent = document.body || document.documentElement;
      if (!parent)
        return;
      const host = document.createElement("div");
      host.setAttribute("data-quillon-status", "");
      host.style.cssText = "position:fixed;left:0;right:0;bottom:0;z-index:2147483647;margin:0;padding:0;pointer-events:none;";
      const root = host.attachShadow ? host.attachShadow({ mode: "open" }) : host;
      const bar = document.createElement("div");
      bar.setAttribute("aria-hidden", "true");
      bar.style.cssText = 'box-sizing:border-box;height:20px;padding:2px 6px;overflow:hidden;white-space:pre;font:12px Tahoma, Verdana, "Segoe UI", sans-serif;line-height:16px;color:#000;background:#d4d0c8;border-top:1px solid #808080;box-shadow:inset 0 1px 0 #fff;';
      const live = document.createElement("span");
      live.setAttribute("role", "status");
      live.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;";
      root.appendChild(bar);
      root.appendChild(live);
      parent.appendChild(host);
      strip.element = host;
      strip.text = bar;
      strip.live = live;
    }
    const shown = motionReduced() ? strip.calm : text;
    if (strip.text && (strip.shown !== shown || strip.text.textContent !== shown))
      strip.text.textContent = shown;
    strip.shown = shown;
    if (strip.live && strip.live.textContent !== strip.calm)
      strip.live.textContent = strip.calm;
  }
  function installStatus() {
    const original = findProperty(window, "status");
    if (!original || original.configurable === false)
      return;
    Object.defineProperty(window, "status", {
      configurable: true,
      enumerable: original.enumerable,
      get: function readStatus() {
        if (original.get)
          return original.get.call(window);
        return original.value;
      },
      set: function writeStatus(value) {
        if (original.set)
          original.set.call(window, value);
        else
          original.value = value;
        try {
          showStatus(String(value));
        } catch (error) {
          console.warn("Quillon player (status): " + errorText(error));
        }
      }
    });
  }
  function snapshotStatus() {
    return { written: strip.written, shown: strip.shown, visible: !!strip.element };
  }
  var statusHook = { kind: "status", install: installStatus, snapshot: snapshotStatus };

  // pages/index.js
  var pageHooks = [statusHook, fadeHook];

  // transitions.js
  var TRANSITION_NAMES = ["expand", "overwrite", "scroll", "shrink", "shutter", "slidein", "slideout", "squish"];
  var DEFAULT_TRANSITION_LIST = "shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)";
  var DIRECTIONS = {
    1: [-1, -1],
    2: [0, -1],
    3: [1, -1],
    4: [1, 0],
    5: [1, 1],
    6: [0, 1],
    7: [-1, 1],
    8: [-1, 0]
  };
  function randomItem(items) {
    return items[Math.floor(Math.random() * items.length) % items.length];
  }
  function parseTransition(piece, bad) {
    if (isNone(piece))
      return null;
    const text = String(piece).trim();
    const match = /^([A-Za-z]+)\s*(?:\(\s*([1-8rR])\s*\))?$/.exec(text);
    if (!match) {
      bad(text);
      return null;
    }
    const name = match[1].toLowerCase();
    const code = (match[2] || "").toLowerCase();
    if (name === "random")
      return { random: true };
    if (TRANSITION_NAMES.indexOf(name) < 0) {
      bad(text);
      return null;
    }
    return { name, code };
  }
  function resolveDirection(name, code) {
    if (code === "" || code === "r") {
      if (code === "" && (name === "overwrite" || name === "shutter"))
        return null;
      if (name === "scroll")
        code = randomItem(["2", "4", "6", "8"]);
      else if (name === "squish")
        code = randomItem(["2", "6"]);
      else if (name === "expand" || name === "shrink") {
        if (code === "r")
          return { dx: 0, dy: 0, px: Math.random(), py: Math.random(), code: "r" };
        code = randomItem(["1", "2", "3", "4", "5", "6", "7", "8"]);
      } else
        code = randomItem(["1", "2", "3", "4", "5", "6", "7", "8"]);
    }
    const step = DIRECTIONS[code];
    return { dx: step[0], dy: step[1], px: (1 + step[0]) / 2, py: (1 + step[1]) / 2, code };
  }

  // renderers/animation.js
  var TRANSITION_MS = 600;
  var DEFAULT_PAUSE_MS = 100;
  var FRAMES_AHEAD = 3;
  var CATCH_UP_MS = 100;
  function parseAnimation(params, box, warn) {
    const frames = splitList(params.get("frames")).map((name) => isNone(name) && String(name).trim() !== "" ? null : String(name).trim());
    if (frames.length === 0)
      warn("frames", "the applet has no FRAMES: there is nothing to show");
    const pauses = splitList(params.get("pauses"));
    const transitions = splitList(params.get("transitions"));
    const urls = splitList(params.get("urls"));
    const targets = splitList(params.get("targets"));
    const sounds = splitList(params.get("sounds"));
    const colours = splitList(params.get("bgcolors"));
    const list = [];
    for (const piece of splitList(params.get("transitionlist") || DEFAULT_TRANSITION_LIST)) {
      const one = parseTransition(piece, (text) => {
        warn("transitionlist", 'the TRANSITIONLIST entry "' + text + '" is no transition; it is left out');
      });
      if (one && !("random" in one))
        list.push(one);
    }
    if (list.length === 0)
      list.push({ name: "overwrite", code: "" });
    const activation = params.get("soundactivations");
    if (activation !== void 0 && activation.trim().toLowerCase() !== "auto") {
      warn("soundactivations", 'the SOUNDACTIVATIONS "' + activation + '" is not known; sounds play when their frame shows');
    }
    const cycles = Math.floor(countParam(params, "cycles", 0, warn, "a number of runs", "the animation runs for ever"));
    const rows = frames.map((image, index) => {
      const pauseText = pieceFor(pauses, index);
      let pause = DEFAULT_PAUSE_MS;
      if (!isNone(pauseText)) {
        const value = leadingNumber(pauseText, NaN);
        if (value === -1)
          pause = "click";
        else if (value === -2)
          pause = "pointer";
        else if (value >= 0)
          pause = value;
        else
          warn("pauses", 'the pause "' + pauseText + '" is not a time in ms, -1 or -2; 100 ms is used');
      }
      const transition = parseTransition(pieceFor(transitions, index), (text) => {
        warn("transitions", 'the transition "' + text + '" is not known; the frame changes without one');
      });
      const url = pieceFor(urls, index);
      let link = null;
      if (!isNone(url)) {
        link = safeLink(url);
        if (link === null)
          warn("urls", 'the link "' + String(url).trim() + '" is not followed: only http, https, mailto and relative addresses are');
      }
      const target = pieceFor(targets, index);
      const sound = pieceFor(sounds, index);
      const colourText = pieceFor(colours, index);
      let colour = null;
      if (!isNone(colourText)) {
        colour = parseColor(colourText);
        if (!colour)
          warn("bgcolors", 'the BGCOLORS "' + colourText + '" is not a colour; the page shows through');
      }
      return {
        image,
        pause,
        transition,
        url: link === null ? null : String(url).trim(),
        target: isNone(target) ? "" : String(target).trim(),
        sound: isNone(sound) ? null : String(sound).trim(),
        background: colour
      };
    });
    return { rows, transitionList: list, cycles };
  }
  function startAnimation(p) {
    const rows = p.settings.rows;
    const images = new Array(rows.length);
    p.setLabel(rows.length === 1 ? "Animation of 1 image" : "Animation of " + rows.length + " images");
    const state = {
      images,
      index: 0,
      cycle: 1,
      phase: rows.length ? "loading" : "done",
      since: 0,
      next: -1,
      transition: null,
      progress: 0,
      shutterColour: "#000000"
    };
    askAhead(p, state, 0);
    linkCursor(p, state);
    return state;
  }
  function askAhead(p, state, index) {
    const rows = p.settings.rows;
    for (let k = 0; k <= FRAMES_AHEAD && k < rows.length; k++) {
      const at = (index + k) % rows.length;
      if (state.images[at] !== void 0)
        continue;
      const name = rows[at].image;
      state.images[at] = name === null ? null : p.image(name);
    }
  }
  function clickAnimation(p, state) {
    const row = p.settings.rows[state.index];
    if (!row)
      return;
    if (state.phase === "wait" && row.pause === "click")
      moveOn(p, state, p.t);
    if (row.url !== null)
      p.follow(row.url, row.target);
  }
  function pointerOver(p, state) {
    if (state.phase === "wait" && p.settings.rows[state.index].pause === "pointer")
      moveOn(p, state, p.t);
  }
  function snapshotAnimation(p, state) {
    const row = p.settings.rows[state.index];
    return {
      frames: p.settings.rows.length,
      frame: state.index,
      image: row ? row.image : null,
      cycle: state.cycle,
      phase: state.phase,
      waiting: state.phase === "wait" ? row.pause : null,
      transition: state.transition ? state.transition.name : null,
      direction: state.transition && state.transition.dir ? state.transition.dir.code : null,
      next: state.phase === "transition" ? state.next : null,
      progress: state.progress,
      link: row && row.url !== null ? safeLink(row.url) : null,
      finished: state.phase === "done",
      loading: state.images.filter((image) => image && image.status === "loading").length
    };
  }
  function linkCursor(p, state) {
    const row = p.settings.rows[state.index];
    const linked = !!(row && row.url !== null);
    p.setCursor(linked ? "pointer" : "");
    p.setRole(linked ? "link" : "img");
  }
  function showFrame(p, state, index, t) {
    state.index = index;
    state.transition = null;
    state.progress = 0;
    state.since = t;
    askAhead(p, state, index);
    const image = state.images[index];
    state.phase = image && image.status === "loading" ? "loading" : "wait";
    linkCursor(p, state);
    if (state.phase === "wait")
      frameLoaded(p, state);
  }
  function frameLoaded(p, state) {
    const row = p.settings.rows[state.index];
    if (row.sound)
      p.sound(row.sound);
  }
  function moveOn(p, state, t) {
    const rows = p.settings.rows;
    const last = state.index === rows.length - 1;
    if (last && p.settings.cycles > 0 && state.cycle >= p.settings.cycles) {
      state.phase = "done";
      return;
    }
    if (rows.length < 2) {
      state.phase = "done";
      return;
    }
    const next = last ? 0 : state.index + 1;
    if (last)
      state.cycle++;
    askAhead(p, state, next);
    const given = rows[state.index].transition;
    const chosen = given && "random" in given ? randomItem(p.settings.transitionList) : given;
    const dir = chosen ? resolveDirection(chosen.name, chosen.code) : null;
    if (!chosen || chosen.name === "overwrite" && dir === null) {
      showFrame(p, state, next, t);
      return;
    }
    state.phase = "transition";
    state.transition = { name: chosen.name, dir };
    state.next = next;
    state.since = t;
    state.progress = 0;
    const colour = rows[state.index].background;
    state.shutterColour = colour ? cssColor(colour) : "#000000";
  }
  function updateAnimation(p, state, t) {
    const rows = p.settings.rows;
    let changed = false;
    for (let guard = 0; guard < 4 * rows.length + 4; guard++) {
      if (state.phase === "loading") {
        const image = state.images[state.index];
        if (image && image.status === "loading")
          return changed;
        state.phase = "wait";
        state.since = t;
        frameLoaded(p, state);
        changed = true;
        continue;
      }
      if (state.phase === "wait") {
        const pause = rows[state.index].pause;
        if (typeof pause !== "number" || t < state.since + pause)
          return changed;
        const ends = Math.max(state.since + pause, t - CATCH_UP_MS);
        const shown = state.index;
        moveOn(p, state, ends);
        if (state.index !== shown)
          return true;
        changed = true;
        continue;
      }
      if (state.phase === "transition") {
        const end = state.since + TRANSITION_MS;
        if (t < end) {
          state.progress = Math.max(0, (t - state.since) / TRANSITION_MS);
          return true;
        }
        showFrame(p, state, state.next, Math.max(end, t - CATCH_UP_MS));
        return true;
      }
      return changed;
    }
    return changed;
  }
  function paintFrame(g, p, state, index, ox, oy, into) {
    const W = p.width;
    const H = p.height;
    const row = p.settings.rows[index];
    g.save();
    if (into) {
      if (into.w < 0.5 || into.h < 0.5) {
        g.restore();
        return;
      }
      g.translate(into.x, into.y);
      g.scale(into.w / W, into.h / H);
    } else
      g.translate(ox, oy);
    g.beginPath();
    g.rect(0, 0, W, H);
    g.clip();
    g.clearRect(0, 0, W, H);
    if (row.background) {
      g.fillStyle = cssColor(row.background);
      g.fillRect(0, 0, W, H);
    }
    const image = state.images[index];
    if (row.image === null) {
    } else if (image && image.status === "ready" && image.image) {
      g.drawImage(image.image, Math.round((W - image.width) / 2), Math.round((H - image.height) / 2));
    } else {
      p.drawImage(g, image, 0, 0, W, H);
    }
    g.restore();
  }
  function drawAnimation(g, p, state) {
    const W = p.width;
    const H = p.height;
    g.clearRect(0, 0, W, H);
    if (p.settings.rows.length === 0) {
      p.drawImage(g, null, 0, 0, W, H);
      return;
    }
    if (state.phase !== "transition" || !state.transition) {
      paintFrame(g, p, state, state.index, 0, 0);
      return;
    }
    const from = state.index;
    const to = state.next;
    const u = state.progress;
    const e = u * u * (3 - 2 * u);
    const dir = state.transition.dir || { dx: 0, dy: 0, px: 0.5, py: 0.5 };
    switch (state.transition.name) {
      case "slidein":
        paintFrame(g, p, state, from, 0, 0);
        paintFrame(g, p, state, to, dir.dx * W * (1 - e), dir.dy * H * (1 - e));
        break;
      case "slideout":
        paintFrame(g, p, state, to, 0, 0);
        paintFrame(g, p, state, from, dir.dx * W * e, dir.dy * H * e);
        break;
      case "scroll":
        paintFrame(g, p, state, from, -dir.dx * W * e, -dir.dy * H * e);
        paintFrame(g, p, state, to, dir.dx * W * (1 - e), dir.dy * H * (1 - e));
        break;
      case "expand":
        paintFrame(g, p, state, from, 0, 0);
        paintFrame(g, p, state, to, 0, 0, { x: dir.px * W * (1 - e), y: dir.py * H * (1 - e), w: W * e, h: H * e });
        break;
      case "shrink":
        paintFrame(g, p, state, to, 0, 0);
        paintFrame(g, p, state, from, 0, 0, { x: dir.px * W * e, y: dir.py * H * e, w: W * (1 - e), h: H * (1 - e) });
        break;
      case "squish": {
        const keepW = dir.dx ? W * (1 - e) : W;
        const keepH = dir.dy ? H * (1 - e) : H;
        const oldX = dir.dx > 0 ? W - keepW : 0;
        const oldY = dir.dy > 0 ? H - keepH : 0;
        const newW = dir.dx ? W - keepW : W;
        const newH = dir.dy ? H - keepH : H;
        const newX = dir.dx > 0 ? 0 : dir.dx < 0 ? keepW : 0;
        const newY = dir.dy > 0 ? 0 : dir.dy < 0 ? keepH : 0;
        paintFrame(g, p, state, from, 0, 0, { x: oldX, y: oldY, w: keepW, h: keepH });
        paintFrame(g, p, state, to, 0, 0, { x: newX, y: newY, w: newW, h: newH });
        break;
      }
      case "overwrite": {
        paintFrame(g, p, state, from, 0, 0);
        g.save();
        g.beginPath();
        const wipeW = dir.dx ? W * e : W;
        const wipeH = dir.dy ? H * e : H;
        g.rect(dir.dx > 0 ? W - wipeW : 0, dir.dy > 0 ? H - wipeH : 0, wipeW, wipeH);
        g.clip();
        paintFrame(g, p, state, to, 0, 0);
        g.restore();
        break;
      }
      case "shutter": {
        const closing = u < 0.5;
        const v = closing ? u * 2 : 2 - u * 2;
        paintFrame(g, p, state, closing ? from : to, 0, 0);
        const bw = W / 2 * v;
        const bh = H / 2 * v;
        g.fillStyle = state.shutterColour;
        g.fillRect(0, 0, W, Math.ceil(bh));
        g.fillRect(0, Math.floor(H - bh), W, Math.ceil(bh));
        g.fillRect(0, 0, Math.ceil(bw), H);
        g.fillRect(Math.floor(W - bw), 0, Math.ceil(bw), H);
        break;
      }
      default:
        paintFrame(g, p, state, to, 0, 0);
    }
  }
  var animation = {
    kind: "animation",
    classes: ["reelmotion"],
    params: ["copyright", "documentation", "soundactivations", "frames", "pauses", "sounds", "transitionlist", "transitions", "urls", "targets", "cycles", "bgcolors"],
    parse: parseAnimation,
    start: startAnimation,
    update: updateAnimation,
    draw: drawAnimation,
    on: { click: clickAnimation, enter: pointerOver, move: pointerOver },
    snapshot: snapshotAnimation
  };

  // renderers/button.js
  function parseButton(params, box, warn) {
    const parts = (name, count) => {
      const list = String(params.get(name) || "").split("|");
      if (list.length > count)
        warn(name, "the " + name.toUpperCase() + ' "' + params.get(name) + '" has more than ' + count + " parts; the rest is ignored");
      while (list.length < count)
        list.push("");
      return list.slice(0, count);
    };
    const choice = (name, allowed) => {
      const text = params.get(name);
      if (text === void 0 || text === "")
        return "center";
      let key = text.trim().toLowerCase();
      if (key === "middle")
        key = "center";
      const found = allowed.find((word) => word === key);
      if (found !== void 0)
        return found;
      warn(name, "the " + name.toUpperCase() + ' "' + text + '" is not one of ' + allowed.join(", ") + "; center is used");
      return "center";
    };
    const texts = parts("text", 3);
    const images = parts("image", 3);
    const sounds = parts("sound", 2);
    const normal = { text: texts[0], image: images[0].trim() };
    const over = { text: texts[1] || normal.text, image: images[1].trim() || normal.image };
    const clicked = { text: texts[2] || over.text, image: images[2].trim() || over.image };
    const url = isPlaceholderLink(params.get("url")) ? "" : params.get("url") || "";
    const link = url === "" ? null : safeLink(url);
    if (url !== "" && link === null)
      warn("url", 'the URL "' + url + '" is not followed: only http, https, mailto and relative addresses are');
    const highlight = countParam(params, "highlight", 2, warn, "a width in pixels", "2 is used");
    return {
      states: { normal, over, clicked },
      overSound: sounds[0].trim(),
      clickSound: sounds[1].trim(),
      url,
      link,
      target: params.get("target") || "",
      font: params.get("fontname") || "",
      size: fontSizeParam(params, "fontsize", 12, warn),
      background: colorParam(params, "bgcolor", { r: 192, g: 192, b: 192 }, warn, "light grey is used"),
      color: colorParam(params, "textcolor", { r: 0, g: 0, b: 0 }, warn, "black is used"),
      align: choice("textalign", ["left", "center", "right"]),
      valign: choice("vtextalign", ["top", "center", "bottom"]),
      highlight: Math.min(Math.round(highlight), Math.floor(Math.min(box.width, box.height) / 4))
    };
  }
  function startButton(p) {
    const s = p.settings;
    const images = {};
    for (
      const look of
      /** @type {Look[]} */
      ["normal", "over", "clicked"]
    ) {
      const file = s.states[look].image;
      if (file && !images[file])
        images[file] = p.image(file);
    }
    p.setRole(s.link ? "link" : "button");
    p.setLabel(s.states.normal.text || s.states.over.text || s.states.clicked.text || s.url || "Button");
    if (s.link)
      p.setCursor("pointer");
    return { look: "normal", hovered: false, pressed: false, images, followed: 0, blocked: 0 };
  }
  function setLook(p, state, look) {
    if (state.look === look)
      return;
    const before = p.settings.states[state.look].text;
    state.look = look;
    const text = p.settings.states[look].text;
    if (text !== before)
      p.announce(text);
  }
  function pointerEnters(p, state) {
    state.hovered = true;
    setLook(p, state, "over");
    p.sound(p.settings.overSound);
  }
  function pointerLeaves(p, state) {
    state.hovered = false;
    state.pressed = false;
    setLook(p, state, "normal");
  }
  function pointerDown(p, state, event) {
    if (
      /** @type {PointerEvent} */
      event.button !== 0
    )
      return;
    state.pressed = true;
    setLook(p, state, "clicked");
    p.sound(p.settings.clickSound);
  }
  function pointerUp(p, state) {
    state.pressed = false;
    setLook(p, state, state.hovered ? "over" : "normal");
  }
  function clickButton(p, state, event) {
    const s = p.settings;
    if (event.type === "keydown")
      p.sound(s.clickSound);
    if (s.link && p.follow(s.url, s.target))
      state.followed++;
    else if (s.url !== "")
      state.blocked++;
  }
  function drawBevel(g, w, h, edge, sunk) {
    const light = "rgba(255,255,255,0.75)";
    const dark = "rgba(0,0,0,0.45)";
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
  function drawButton(g, p, state) {
    const s = p.settings;
    const look = s.states[state.look];
    const edge = s.highlight;
    const sunk = state.look === "clicked" ? 1 : 0;
    fillBackground(g, p, s.background);
    const inner = { x: edge + sunk, y: edge + sunk, w: Math.max(0, p.width - 2 * edge), h: Math.max(0, p.height - 2 * edge) };
    if (look.image) {
      const record = state.images[look.image];
      if (record.status === "ready") {
        const scale = Math.min(1, inner.w / record.width, inner.h / record.height);
        const w = record.width * scale;
        const h = record.height * scale;
        p.drawImage(g, record, inner.x + (inner.w - w) / 2, inner.y + (inner.h - h) / 2, w, h);
      } else {
        p.drawImage(g, record, inner.x, inner.y, inner.w, inner.h, !look.text);
      }
    }
    if (look.text) {
      g.font = canvasFont("", s.size, s.font);
      g.fillStyle = cssColor(s.color);
      const pad = edge + 3;
      g.textAlign = s.align;
      g.textBaseline = s.valign === "center" ? "middle" : s.valign;
      const x = s.align === "left" ? pad : s.align === "right" ? p.width - pad : p.width / 2;
      const y = s.valign === "top" ? pad : s.valign === "bottom" ? p.height - pad : p.height / 2;
      g.fillText(look.text, x + sunk, y + sunk);
    }
    if (edge > 0)
      drawBevel(g, p.width, p.height, edge, !!sunk);
  }
  function snapshotButton(p, state) {
    const look = p.settings.states[state.look];
    return {
      state: state.look,
      text: look.text,
      image: look.image,
      url: p.settings.url,
      target: p.settings.target,
      followed: state.followed,
      blocked: state.blocked
    };
  }
  var button = {
    kind: "button",
    classes: ["hoverknob"],
    animated: false,
    params: ["text", "url", "target", "image", "sound", "fontname", "fontsize", "bgcolor", "textcolor", "textalign", "vtextalign", "highlight"],
    parse: parseButton,
    start: startButton,
    on: { enter: pointerEnters, leave: pointerLeaves, down: pointerDown, up: pointerUp, click: clickButton },
    draw: drawButton,
    snapshot: snapshotButton
  };

  // renderers/clock.js
  function clockText(pattern, hour24, offsetHours, now) {
    const date = new Date(offsetHours === null ? now : now + offsetHours * 36e5);
    const utc = offsetHours !== null;
    const hours = utc ? date.getUTCHours() : date.getHours();
    const two = (n) => (n < 10 ? "0" : "") + n;
    const values = {
      hour: hour24 ? two(hours) : String(hours % 12 === 0 ? 12 : hours % 12),
      minute: two(utc ? date.getUTCMinutes() : date.getMinutes()),
      second: two(utc ? date.getUTCSeconds() : date.getSeconds()),
      ampm: hours < 12 ? "am" : "pm",
      month: String((utc ? date.getUTCMonth() : date.getMonth()) + 1),
      date: String(utc ? date.getUTCDate() : date.getDate()),
      year: String(utc ? date.getUTCFullYear() : date.getFullYear())
    };
    return pattern.replace(/%(hour|minute|second|ampm|month|date|year);/gi, (token, name) => values[name.toLowerCase()]);
  }
  function clockTick(p, state) {
    const now = p.clock();
    const second = Math.floor(now / 1e3);
    if (second === state.second)
      return false;
    state.second = second;
    const s = p.settings;
    const text = clockText(s.pattern, s.hour24, s.offset, now);
    if (text === state.text)
      return false;
    state.text = text;
    p.setLabel(text.trim());
    return true;
  }
  function parseClock(params, box, warn) {
    let offset = null;
    const zone = params.get("timezone");
    if (zone !== void 0) {
      offset = leadingNumber(zone, NaN);
      if (!(Math.abs(offset) <= 14)) {
        warn("timezone", 'the TIMEZONE "' + zone + `" is not a number of hours from GMT (-14 to 14); the reader's own time is shown`);
        offset = null;
      }
    }
    let hour24 = true;
    const hours = params.get("24hour");
    if (hours !== void 0) {
      const word = hours.trim().toLowerCase();
      if (word === "no" || word === "false" || word === "0")
        hour24 = false;
      else if (word !== "yes" && word !== "true" && word !== "1" && word !== "")
        warn("24hour", 'the 24HOUR "' + hours + '" is neither yes nor no; a 24 hour clock is shown');
    }
    const pattern = params.get("time.display");
    return {
      pattern: pattern === void 0 ? "%hour;:%minute;" : pattern.replace(/[\r\n]+/g, " "),
      hour24,
      offset,
      font: params.get("fontname") || "",
      size: fontSizeParam(params, "fontsize", 12, warn),
      background: colorParam(params, "bgcolor", null, warn, "the page shows through")
    };
  }
  function startClock(p) {
    p.setRole("timer");
    const state = { second: null, text: "" };
    clockTick(p, state);
    return state;
  }
  function updateClock(p, state) {
    return clockTick(p, state);
  }
  function drawClock(g, p, state) {
    const s = p.settings;
    fillBackground(g, p, s.background);
    g.font = canvasFont("", s.size, s.font);
    g.fillStyle = cssColor(inkFor(s.background));
    g.textBaseline = "middle";
    g.textAlign = "left";
    const shown = state.text.replace(/\s+$/, "");
    const width = g.measureText(shown).width;
    g.fillText(shown, Math.max(2, (p.width - width) / 2), p.height / 2);
  }
  function snapshotClock(p, state) {
    return { text: state.text, hour24: p.settings.hour24, offset: p.settings.offset, ink: cssColor(inkFor(p.settings.background)) };
  }
  var clock = {
    kind: "clock",
    classes: ["timepiece"],
    params: ["copyright", "documentation", "timezone", "24hour", "time.display", "fontname", "fontsize", "bgcolor"],
    steady: true,
    parse: parseClock,
    start: startClock,
    update: updateClock,
    draw: drawClock,
    snapshot: snapshotClock
  };

  // renderers/image_cube.js
  var CUBE_FACES = [
    { n: [0, 0, 1], u: [1, 0, 0], v: [0, -1, 0] },
    { n: [0, 0, -1], u: [-1, 0, 0], v: [0, -1, 0] },
    { n: [1, 0, 0], u: [0, 0, -1], v: [0, -1, 0] },
    { n: [-1, 0, 0], u: [0, 0, 1], v: [0, -1, 0] },
    { n: [0, 1, 0], u: [1, 0, 0], v: [0, 0, 1] },
    { n: [0, -1, 0], u: [1, 0, 0], v: [0, 0, -1] }
  ];
  var CUBE_CELLS = 3;
  var DEGREES_PER_SECOND_PER_STEP = 3;
  var CUBE_FRAME_MS = 1e3 / 30;
  var CUBE_START = [-25 * Math.PI / 180, 35 * Math.PI / 180, 0];
  function parseImageCube(params, box, warn) {
    const part = (name) => Math.round(numberParam(params, warn, name, 192, 0, 255, "a colour part"));
    const clear = params.get("clearback");
    let clearBack = true;
    if (clear !== void 0 && clear.trim() !== "") {
      const word = clear.trim().toLowerCase();
      if (word === "no" || word === "false" || word === "0")
        clearBack = false;
      else if (word !== "yes" && word !== "true" && word !== "1")
        warn("clearback", 'the clearback "' + clear + '" is neither YES nor NO; YES is used');
    }
    return {
      image: (params.get("image") || "").trim(),
      background: { r: part("backr"), g: part("backg"), b: part("backb") },
      distance: numberParam(params, warn, "distance", 70, 70, 250, "a distance"),
      speeds: [
        numberParam(params, warn, "rotx", 10, 0, 75, "a rotation speed"),
        numberParam(params, warn, "roty", 10, 0, 75, "a rotation speed"),
        numberParam(params, warn, "rotz", 10, 0, 75, "a rotation speed")
      ],
      clearBack
    };
  }
  function startImageCube(p) {
    if (p.settings.image === "")
      p.warn("image", "the cube has no image");
    p.setLabel("Image cube: " + p.settings.image);
    return { image: effectImage(p, p.settings.image), angles: (
      /** @type {Vector} */
      CUBE_START.slice()
    ), step: -1, painted: false, texture: null };
  }
  var cubeTurns = { stamp: -1, ran: 0, ranBefore: 0, drawn: 0 };
  function updateImageCube(p, state, t) {
    const turns = cubeTurns;
    if (p.lastStamp !== turns.stamp) {
      turns.stamp = p.lastStamp === null ? -1 : p.lastStamp;
      turns.ranBefore = turns.ran;
      turns.ran = 0;
      turns.drawn = 0;
    }
    turns.ran++;
    const step = Math.floor(t / CUBE_FRAME_MS);
    if (step === state.step)
      return false;
    if (turns.ranBefore >= 4 && turns.drawn >= Math.ceil(turns.ranBefore / 2))
      return false;
    turns.drawn++;
    state.step = step;
    const k = step * CUBE_FRAME_MS / 1e3 * (DEGREES_PER_SECOND_PER_STEP * Math.PI / 180);
    const speeds = p.settings.speeds;
    state.angles = [CUBE_START[0] + speeds[0] * k, CUBE_START[1] + speeds[1] * k, CUBE_START[2] + speeds[2] * k];
    return true;
  }
  function snapshotImageCube(p, state) {
    return {
      angles: state.angles.map((a) => Math.round(a * 180 / Math.PI * 10) / 10),
      distance: p.settings.distance,
      background: cssColor(p.settings.background),
      loaded: state.image ? state.image.status : "missing"
    };
  }
  function cubeTexture(p, state) {
    const image = state.image;
    if (ready(image))
      return { source: imageSource(image), width: image.width, height: image.height };
    const status = image ? image.status : "missing";
    if (!state.texture || state.texture.status !== status) {
      const canvas = document.createElement("canvas");
      canvas.width = 256;
      canvas.height = 256;
      const g = canvas.getContext("2d");
      if (g)
        p.drawPlaceholder(g, image || { name: p.settings.image, status: "missing" }, 0, 0, 256, 256);
      state.texture = { source: canvas, width: 256, height: 256, status };
    }
    return state.texture;
  }
  function rotate(point, angles) {
    const x = point[0];
    const y = point[1];
    const z = point[2];
    let c = Math.cos(angles[0]);
    let s = Math.sin(angles[0]);
    const y1 = y * c - z * s;
    const z1 = y * s + z * c;
    c = Math.cos(angles[1]);
    s = Math.sin(angles[1]);
    const x2 = x * c + z1 * s;
    const z2 = -x * s + z1 * c;
    c = Math.cos(angles[2]);
    s = Math.sin(angles[2]);
    return [x2 * c - y1 * s, x2 * s + y1 * c, z2];
  }
  function drawImageCube(g, p, state) {
    const W = p.width;
    const H = p.height;
    const s = p.settings;
    if (s.clearBack || !state.painted) {
      g.fillStyle = cssColor(s.background);
      g.fillRect(0, 0, W, H);
      state.painted = true;
    }
    const texture = cubeTexture(p, state);
    const camera = 3 + s.distance / 25;
    const scale = Math.min(W, H) / 2 / 1.9 * Math.sqrt(70 / s.distance);
    const project = (q) => {
      const f = scale * camera / (camera - q[2]);
      return [W / 2 + q[0] * f, H / 2 - q[1] * f];
    };
    const n = CUBE_CELLS;
    for (const face of CUBE_FACES) {
      const normal = rotate(face.n, state.angles);
      if (normal[2] * camera - 1 <= 0)
        continue;
      const u = rotate(face.u, state.angles);
      const v = rotate(face.v, state.angles);
      const at = (a, b) => project([normal[0] + u[0] * a + v[0] * b, normal[1] + u[1] * a + v[1] * b, normal[2] + u[2] * a + v[2] * b]);
      const [growU, growV] = faceGrowth(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1));
      const grid = [];
      for (let j = 0; j <= n; j++) {
        for (let i = 0; i <= n; i++)
          grid.push(at((2 * i / n - 1) * (1 + growU), (2 * j / n - 1) * (1 + growV)));
      }
      const c0 = at(-1 - growU / 2, -1 - growV / 2);
      const c1 = at(1 + growU / 2, -1 - growV / 2);
      const c2 = at(1 + growU / 2, 1 + growV / 2);
      const c3 = at(-1 - growU / 2, 1 + growV / 2);
      g.save();
      g.beginPath();
      g.moveTo(c0[0], c0[1]);
      g.lineTo(c1[0], c1[1]);
      g.lineTo(c2[0], c2[1]);
      g.lineTo(c3[0], c3[1]);
      g.closePath();
      g.clip();
      const cw = texture.width / n;
      const ch = texture.height / n;
      for (let j = 0; j < n; j++) {
        for (let i = 0; i < n; i++) {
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
      const shade = (1 - normal[2]) * 0.35;
      if (shade > 0.01) {
        g.beginPath();
        g.moveTo(c0[0], c0[1]);
        g.lineTo(c1[0], c1[1]);
        g.lineTo(c2[0], c2[1]);
        g.lineTo(c3[0], c3[1]);
        g.closePath();
        g.fillStyle = "rgba(0,0,0," + shade.toFixed(3) + ")";
        g.fill();
      }
    }
  }
  function faceGrowth(c0, c1, c2, c3) {
    const length = (p, q) => Math.hypot(q[0] - p[0], q[1] - p[1]);
    const across = Math.min(length(c0, c1), length(c3, c2)) / 2;
    const down = Math.min(length(c0, c3), length(c1, c2)) / 2;
    return [Math.min(0.25, 1 / Math.max(across, 1e-3)), Math.min(0.25, 1 / Math.max(down, 1e-3))];
  }
  function texturedCell(g, texture, x, y, w, h, p00, p10, p01, p11) {
    const ax = (p10[0] - p00[0] + p11[0] - p01[0]) / 2 / w;
    const ay = (p10[1] - p00[1] + p11[1] - p01[1]) / 2 / w;
    const bx = (p01[0] - p00[0] + p11[0] - p10[0]) / 2 / h;
    const by = (p01[1] - p00[1] + p11[1] - p10[1]) / 2 / h;
    const mx = (p00[0] + p10[0] + p01[0] + p11[0]) / 4;
    const my = (p00[1] + p10[1] + p01[1] + p11[1]) / 4;
    const cx = x + w / 2;
    const cy = y + h / 2;
    g.save();
    g.transform(ax, ay, bx, by, mx - ax * cx - bx * cy, my - ay * cx - by * cy);
    const sx = Math.max(0, Math.floor(x - 2));
    const sy = Math.max(0, Math.floor(y - 2));
    const sw = Math.min(texture.width, Math.ceil(x + w + 2)) - sx;
    const sh = Math.min(texture.height, Math.ceil(y + h + 2)) - sy;
    g.drawImage(texture.source, sx, sy, sw, sh, sx, sy, sw, sh);
    g.restore();
  }
  var imageCube = {
    kind: "image-cube",
    classes: ["boxspin"],
    params: ["image", "res", "backr", "backg", "backb", "distance", "rotx", "roty", "rotz", "clearback"],
    parse: parseImageCube,
    start: startImageCube,
    update: updateImageCube,
    draw: drawImageCube,
    snapshot: snapshotImageCube
  };

  // renderers/image_fade.js
  var FADE_STEP_MS = 1e3 / 30;
  function parseImageFade(params, box, warn) {
    const speed = numberParam(params, warn, "speed", 125, 1, 255, "a speed");
    return {
      image1: (params.get("image1") || "").trim(),
      image2: (params.get("image2") || "").trim(),
      pause: numberParam(params, warn, "pause", 1500, 0, 864e5, "a pause in ms"),
      speed,
      // Speed 125 (the editor's start value) fades in 2 s, 255 in about 1 s, the slowest in 30 s.
      fade: Math.min(3e4, Math.max(500, 25e4 / speed))
    };
  }
  function startImageFade(p) {
    const s = p.settings;
    if (s.image1 === "" || s.image2 === "")
      p.warn("image", "the fade needs both image1 and image2");
    p.setLabel("Image fade: " + s.image1 + ", " + s.image2);
    return { first: effectImage(p, s.image1), second: effectImage(p, s.image2), mix: 0, step: "pause1" };
  }
  function updateImageFade(p, state, t) {
    const s = p.settings;
    const cycle = 2 * (s.pause + s.fade);
    const at = Math.floor(t / FADE_STEP_MS) * FADE_STEP_MS % cycle;
    let mix;
    let step;
    if (at < s.pause) {
      mix = 0;
      step = "pause1";
    } else if (at < s.pause + s.fade) {
      mix = (at - s.pause) / s.fade;
      step = "fade";
    } else if (at < 2 * s.pause + s.fade) {
      mix = 1;
      step = "pause2";
    } else {
      mix = 1 - (at - 2 * s.pause - s.fade) / s.fade;
      step = "fadeback";
    }
    const changed = mix !== state.mix;
    state.mix = mix;
    state.step = step;
    return changed;
  }
  function drawImageFade(g, p, state) {
    g.clearRect(0, 0, p.width, p.height);
    if (state.mix < 1)
      p.drawImage(g, state.first, 0, 0, p.width, p.height);
    if (state.mix > 0) {
      g.globalAlpha = state.mix;
      p.drawImage(g, state.second, 0, 0, p.width, p.height);
      g.globalAlpha = 1;
    }
  }
  function snapshotImageFade(p, state) {
    return {
      step: state.step,
      mix: Math.round(state.mix * 1e3) / 1e3,
      shown: state.mix === 0 ? p.settings.image1 : state.mix === 1 ? p.settings.image2 : null,
      pause: p.settings.pause,
      fade: p.settings.fade,
      loaded: [state.first, state.second].map((r) => r ? r.status : "missing")
    };
  }
  var imageFade = {
    kind: "image-fade",
    classes: ["crossdim"],
    params: ["image1", "image2", "res", "pause", "speed"],
    parse: parseImageFade,
    start: startImageFade,
    update: updateImageFade,
    draw: drawImageFade,
    snapshot: snapshotImageFade
  };

  // renderers/image_ripple.js
  var RIPPLE_BAND = 2;
  var RIPPLE_FRAME_MS = 80;
  function parseImageRipple(params, box, warn) {
    const period = numberParam(params, warn, "period", 20, 1, 50, "a ripple size");
    const frames = numberParam(params, warn, "frames", 15, 1, 1e3, "a number of frames");
    return {
      image: (params.get("image") || "").trim(),
      period,
      frames: Math.round(frames),
      wavelength: 2 * period + 10,
      amplitude: Math.max(1, period / 4),
      cycleMs: Math.round(frames) * RIPPLE_FRAME_MS
    };
  }
  function startImageRipple(p) {
    if (p.settings.image === "")
      p.warn("image", "the ripple has no image");
    p.setLabel("Image ripple: " + p.settings.image);
    return { image: effectImage(p, p.settings.image), phase: 0, step: -1, light: null };
  }
  function updateImageRipple(p, state, t) {
    const step = Math.floor(t / RIPPLE_FRAME_MS);
    if (step === state.step)
      return false;
    state.step = step;
    state.phase = step % p.settings.frames / p.settings.frames;
    return true;
  }
  function drawImageRipple(g, p, state) {
    const W = p.width;
    const H = p.height;
    const s = p.settings;
    g.clearRect(0, 0, W, H);
    const image = state.image;
    if (!ready(image)) {
      p.drawImage(g, image, 0, 0, W, H);
      return;
    }
    const key = Math.max(0, state.step) % s.frames;
    const frame = cachedFrame(p, state, key, s.frames, W, H, (gc) => paintRipple(gc, p, state, image));
    if (frame)
      g.drawImage(frame, 0, 0, W, H);
    else
      paintRipple(g, p, state, image);
  }
  function paintRipple(g, p, state, image) {
    const W = p.width;
    const H = p.height;
    const s = p.settings;
    const ky = image.height / H;
    const turn = Math.PI * 2;
    const lastBand = Math.min(H, p.view.y + p.view.h);
    for (let y = Math.max(0, Math.floor(p.view.y / RIPPLE_BAND) * RIPPLE_BAND); y < lastBand; y += RIPPLE_BAND) {
      const band = Math.min(RIPPLE_BAND, H - y);
      const angle = turn * (y / s.wavelength - state.phase);
      const from = Math.min(H - band, Math.max(0, Math.round(y + s.amplitude * Math.sin(angle))));
      g.drawImage(image.image, 0, from * ky, image.width, band * ky, 0, y, W, band);
    }
    if (!state.light)
      state.light = rippleLight(H, s.wavelength);
    g.drawImage(state.light, 0, s.wavelength * (1 - state.phase), 1, H, 0, 0, W, H);
  }
  function rippleLight(height, wavelength) {
    const canvas = document.createElement("canvas");
    canvas.width = 1;
    canvas.height = Math.ceil(height + wavelength) + 1;
    const g = canvas.getContext("2d");
    if (!g)
      return canvas;
    for (let r = 0; r < canvas.height; r++) {
      const light = Math.cos(Math.PI * 2 * r / wavelength) * 0.12;
      g.fillStyle = light >= 0 ? "rgba(255,255,255," + light.toFixed(3) + ")" : "rgba(0,0,0," + (-light).toFixed(3) + ")";
      g.fillRect(0, r, 1, 1);
    }
    return canvas;
  }
  function snapshotImageRipple(p, state) {
    return {
      phase: Math.round(state.phase * 1e3) / 1e3,
      wavelength: p.settings.wavelength,
      amplitude: p.settings.amplitude,
      cycleMs: p.settings.cycleMs,
      loaded: state.image ? state.image.status : "missing"
    };
  }
  var imageRipple = {
    kind: "image-ripple",
    classes: ["wavelet"],
    params: ["image", "period", "frames"],
    parse: parseImageRipple,
    start: startImageRipple,
    update: updateImageRipple,
    draw: drawImageRipple,
    snapshot: snapshotImageRipple
  };

  // renderers/lake.js
  var LAKE_CYCLE_MS = 2e3;
  var LAKE_STEP_MS = 80;
  var LAKE_BAND = 2;
  function parseLake(params, box, warn) {
    const imageHeight = Math.min(box.height, Math.max(1, Math.round((box.height + 6) / 2)));
    return {
      image: (params.get("image") || "").trim(),
      link: linkParam(params, warn, "href"),
      target: (params.get("target") || "").trim(),
      imageHeight
    };
  }
  function startLake(p) {
    if (p.settings.image === "")
      p.warn("image", "the lake has no image");
    p.setLabel("Lake reflection: " + p.settings.image);
    if (p.settings.link !== null) {
      p.setCursor("pointer");
      p.setRole("link");
    }
    return { image: effectImage(p, p.settings.image), phase: 0, step: -1 };
  }
  function updateLake(p, state, t) {
    const step = Math.floor(t / LAKE_STEP_MS);
    if (step === state.step)
      return false;
    state.step = step;
    state.phase = step * LAKE_STEP_MS % LAKE_CYCLE_MS / LAKE_CYCLE_MS;
    return true;
  }
  function paintReflection(g, p, state, image) {
    const W = p.width;
    const H = p.height;
    const h = p.settings.imageHeight;
    const depth = H - h;
    g.fillStyle = "rgb(20,40,60)";
    g.fillRect(0, h, W, depth);
    const ky = image.height / h;
    const turn = Math.PI * 2;
    const firstLine = Math.max(0, Math.floor((p.view.y - h) / LAKE_BAND) * LAKE_BAND);
    const lastLine = Math.min(depth, p.view.y + p.view.h - h);
    for (let j = firstLine; j < lastLine; j += LAKE_BAND) {
      const band = Math.min(LAKE_BAND, depth - j);
      const far = j / depth;
      const angle = turn * (j / (6 + 10 * far) - state.phase);
      const source = Math.min(h - band, Math.max(0, Math.round(h - band - j + Math.sin(angle) * (0.5 + 2.5 * far))));
      const shift = Math.round(Math.sin(angle * 0.7 + far * 3) * (0.5 + 2 * far));
      g.drawImage(image.image, 0, source * ky, image.width, band * ky, shift - 4, h + j, W + 8, band);
    }
    const water = g.createLinearGradient(0, h, 0, H);
    water.addColorStop(0, "rgba(10,40,80,0.15)");
    water.addColorStop(1, "rgba(10,40,80,0.45)");
    g.fillStyle = water;
    g.fillRect(0, h, W, depth);
  }
  function placeholder(p, state) {
    const record = state.image;
    const status = record ? record.status : "missing";
    const ratio = p.ratio || 1;
    const width = Math.max(1, Math.round(p.width * ratio));
    const height = Math.max(1, Math.round(p.settings.imageHeight * ratio));
    const stand = state.stand;
    if (stand && stand.status === status && stand.width === width && stand.height === height)
      return stand;
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const gc = canvas.getContext("2d");
    if (gc) {
      gc.scale(ratio, ratio);
      p.drawPlaceholder(gc, record || { name: p.settings.image, status: "missing" }, 0, 0, p.width, p.settings.imageHeight);
    }
    state.stand = { image: canvas, width, height, status };
    return state.stand;
  }
  function drawLake(g, p, state) {
    const W = p.width;
    const H = p.height;
    const h = p.settings.imageHeight;
    g.clearRect(0, 0, W, H);
    const record = state.image;
    const image = ready(record) ? record : placeholder(p, state);
    if (state.framesSource !== image.image) {
      state.frames = void 0;
      state.framesSource = image.image;
    }
    g.drawImage(image.image, 0, 0, W, h);
    const depth = H - h;
    if (depth <= 0)
      return;
    const steps = Math.round(LAKE_CYCLE_MS / LAKE_STEP_MS);
    const key = Math.max(0, state.step) % steps;
    const water = cachedFrame(p, state, key, steps, W, depth, (gc) => {
      gc.translate(0, -h);
      paintReflection(gc, p, state, image);
    });
    if (water)
      g.drawImage(water, 0, h, W, depth);
    else
      paintReflection(g, p, state, image);
  }
  function clickLake(p) {
    if (p.settings.link !== null)
      p.follow(p.settings.link, p.settings.target);
  }
  function snapshotLake(p, state) {
    return {
      phase: Math.round(state.phase * 1e3) / 1e3,
      imageHeight: p.settings.imageHeight,
      link: p.settings.link === null ? null : safeLink(p.settings.link),
      target: p.settings.target,
      loaded: state.image ? state.image.status : "missing"
    };
  }
  var lake = {
    kind: "lake",
    classes: ["mirrorpond"],
    params: ["image", "href", "target"],
    parse: parseLake,
    start: startLake,
    update: updateLake,
    draw: drawLake,
    on: { click: clickLake },
    snapshot: snapshotLake
  };

  // renderers/swirly.js
  var LAYOUT_STEP = 2e4;
  var LETTERS_PER_FRAME = 2500;
  function parseSwirly(params, box, warn) {
    let background = null;
    const colour = params.get("bgcolor");
    if (colour !== void 0 && colour !== "") {
      background = parseColor(colour);
      if (!background)
        warn("bgcolor", 'the BGCOLOR "' + colour + '" is not a colour; the page shows through');
    }
    let size = leadingNumber(params.get("size"), params.get("size") ? NaN : 12);
    if (!(size > 0)) {
      warn("size", 'the SIZE "' + params.get("size") + '" is not a font size; 12 is used');
      size = 12;
    }
    return {
      lines: String(params.get("text") || "").split(/\r\n|\r|\n/),
      font: params.get("font") || "",
      size,
      background,
      x: leadingNumber(params.get("xloc"), 5),
      y: leadingNumber(params.get("yloc"), box.height / 2)
    };
  }
  function startSwirly(p) {
    const s = p.settings;
    const text = s.lines.join("\n");
    p.setLabel(text);
    const state = {
      phase: 0,
      letters: text.replace(/\s/g, "").length,
      places: [],
      font: canvasFont("bold", s.size, s.font),
      layout: { row: 0, at: 0, x: s.x, index: 0 },
      band: 0
    };
    layOut(p, state);
    return state;
  }
  function layOut(p, state) {
    const at = state.layout;
    if (!at)
      return;
    const s = p.settings;
    const g = measuringContext();
    g.font = state.font;
    const widths = /* @__PURE__ */ new Map();
    const rowHeight = s.size * 1.2;
    let budget = LAYOUT_STEP;
    while (at.row < s.lines.length && budget > 0) {
      const line = s.lines[at.row];
      const y = s.y + at.row * rowHeight;
      const below = y - s.size > p.height;
      const above = y + s.size < 0;
      if (below) {
        at.row = s.lines.length;
        break;
      }
      while (at.at < line.length && budget > 0) {
        budget--;
        const letter = line[at.at++];
        const blank = letter.trim() === "";
        if (above || at.x > p.width) {
          if (!blank)
            at.index++;
          continue;
        }
        if (!blank)
          state.places.push({ letter, x: at.x, y, index: at.index++ });
        let width = widths.get(letter);
        if (width === void 0) {
          width = g.measureText(letter).width;
          widths.set(letter, width);
        }
        at.x += width;
      }
      if (at.at >= line.length) {
        at.row++;
        at.at = 0;
        at.x = s.x;
      }
    }
    if (at.row >= s.lines.length)
      state.layout = null;
  }
  function updateSwirly(p, state, t) {
    state.phase = t / 3e3 * 360 % 360;
    return true;
  }
  function firstAtOrBelow(places, y) {
    let low = 0;
    let high = places.length;
    while (low < high) {
      const mid = low + high >> 1;
      if (places[mid].y < y)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }
  function drawSwirly(g, p, state) {
    const s = p.settings;
    if (state.layout) {
      layOut(p, state);
      p.invalidate();
    }
    const view = p.view;
    const places = state.places;
    const from = firstAtOrBelow(places, view.y - s.size);
    const to = firstAtOrBelow(places, view.y + view.h + s.size * 2);
    const bands = Math.max(1, Math.ceil((to - from) / LETTERS_PER_FRAME));
    let top = view.y;
    let bottom = view.y + view.h;
    if (bands > 1) {
      const band = state.band % bands;
      state.band = band + 1;
      top = view.y + view.h * band / bands;
      bottom = view.y + view.h * (band + 1) / bands;
      g.beginPath();
      g.rect(view.x, top, view.w, bottom - top);
      g.clip();
      if (state.band < bands)
        p.invalidate();
    }
    g.clearRect(view.x, top, view.w, bottom - top);
    if (s.background) {
      g.fillStyle = cssColor(s.background);
      g.fillRect(view.x, top, view.w, bottom - top);
    }
    g.font = state.font;
    g.textBaseline = "alphabetic";
    const left = view.x - s.size * 2;
    const right = view.x + view.w;
    const end = firstAtOrBelow(places, bottom + s.size * 2);
    for (let i = firstAtOrBelow(places, top - s.size); i < end; i++) {
      const place = places[i];
      if (place.x < left || place.x > right)
        continue;
      g.fillStyle = "hsl(" + Math.round((state.phase + place.index * 24) % 360) + ",100%,45%)";
      g.fillText(place.letter, place.x, place.y);
    }
  }
  function snapshotSwirly(p, state) {
    return { text: p.settings.lines.join("\n"), hue: Math.round(state.phase) };
  }
  var swirly = {
    kind: "swirly",
    classes: ["huewhirl"],
    params: ["text", "font", "size", "bgcolor", "xloc", "yloc"],
    parse: parseSwirly,
    start: startSwirly,
    update: updateSwirly,
    draw: drawSwirly,
    snapshot: snapshotSwirly
  };

  // renderers/typewriter.js
  var WRAP_STEP = 4e4;
  function parseTypewriter(params, box, warn) {
    const style = { bold: false, italic: false };
    for (const word of String(params.get("fontstyle") || "").split(/[\s,]+/)) {
      const key = word.toLowerCase();
      if (key === "bold" || key === "italic")
        style[key] = true;
      else if (key === "plain" || key === "")
        continue;
      else
        warn("fontstyle", 'the FONTSTYLE "' + params.get("fontstyle") + '" names no style but bold and italic; the rest is ignored');
    }
    const speed = countParam(params, "speed", 100, warn, "a number of milliseconds", "100 is used");
    const cycles = Math.floor(countParam(params, "cycle", 1, warn, "a number of times", "the text is typed once"));
    const url = isPlaceholderLink(params.get("url")) ? "" : params.get("url") || "";
    if (url !== "" && safeLink(url) === null)
      warn("url", 'the URL "' + url + '" is not followed: only http, https, mailto and relative addresses are');
    return {
      text: String(params.get("text") || "").replace(/\r\n|\r/g, "\n"),
      font: params.get("fontname") || "",
      size: fontSizeParam(params, "fontsize", 12, warn),
      bold: style.bold,
      italic: style.italic,
      // SPEED 0 types a letter every millisecond: the whole text within a few frames.
      delay: Math.min(Math.max(speed, 1), 6e4),
      cycles,
      url,
      link: url === "" ? null : safeLink(url),
      background: colorParam(params, "bgcolor", null, warn, "the page shows through"),
      color: colorParam(params, "textcolor", { r: 0, g: 0, b: 0 }, warn, "black is used"),
      image: params.get("background") || ""
    };
  }
  function startTypewriter(p) {
    const s = p.settings;
    const g = measuringContext();
    const style = (s.italic ? "italic " : "") + (s.bold ? "bold" : "");
    const font = canvasFont(style.trim(), s.size, s.font);
    g.font = font;
    const chars = Array.from(s.text);
    p.setLabel(s.text);
    if (s.link) {
      p.setRole("link");
      p.setCursor("pointer");
    }
    return {
      chars,
      font,
      wrap: wrapStep(new TextWrap(g, chars, Math.max(1, p.width - 10)), font),
      shown: /* @__PURE__ */ new Map(),
      lineHeight: Math.ceil(s.size * 1.25),
      image: s.image ? p.image(s.image) : null,
      pattern: null,
      typed: 0,
      cycle: 1,
      done: false,
      caret: true
    };
  }
  function wrapStep(wrap, font) {
    if (!wrap.done) {
      measuringContext().font = font;
      wrap.run(Infinity, WRAP_STEP);
    }
    return wrap;
  }
  function updateTypewriter(p, state, t) {
    const s = p.settings;
    const count = state.chars.length;
    const hold = Math.max(2e3, 2 * s.delay);
    const period = count * s.delay + hold;
    let round = Math.floor(t / period);
    let typed;
    let done = false;
    if (s.cycles > 0 && round >= s.cycles) {
      typed = count;
      round = s.cycles - 1;
      done = true;
    } else {
      typed = Math.min(count, Math.floor((t - round * period) / s.delay));
    }
    const caret = !done && typed < count;
    const changed = typed !== state.typed || caret !== state.caret || done !== state.done;
    state.typed = typed;
    state.cycle = round + 1;
    state.done = done;
    state.caret = caret;
    if (typed === count)
      p.announce(s.text);
    return changed;
  }
  function stillTypewriter(p, state) {
    state.typed = state.chars.length;
    state.caret = false;
  }
  function drawTypewriter(g, p, state) {
    const s = p.settings;
    fillBackground(g, p, s.background);
    if (state.image)
      drawTiled(g, p, state.image, state);
    g.font = state.font;
    g.fillStyle = cssColor(s.color);
    g.textBaseline = "middle";
    g.textAlign = "left";
    const lh = state.lineHeight;
    if (!state.wrap.done) {
      wrapStep(state.wrap, state.font);
      p.invalidate();
    }
    const lines = state.wrap.lines;
    let low = 0;
    let high = lines.length;
    while (low < high) {
      const mid = low + high >> 1;
      if (lines[mid].start <= state.typed)
        low = mid + 1;
      else
        high = mid;
    }
    const current = Math.max(0, low - 1);
    const total = lines.length * lh;
    const top = total <= p.height && state.wrap.done ? (p.height - total) / 2 : Math.min(0, p.height - (current + 1) * lh);
    const first = Math.max(0, Math.floor((p.view.y - top) / lh));
    const last = Math.min(current, Math.floor((p.view.y + p.view.h - top) / lh));
    const shownNow = /* @__PURE__ */ new Map();
    for (let i = first; i <= last; i++) {
      const line = lines[i];
      const y = top + i * lh + lh / 2;
      const end = Math.min(line.end, state.typed);
      let shown = i < current ? state.shown.get(i) : void 0;
      if (shown === void 0)
        shown = state.chars.slice(line.start, end).join("");
      if (end === line.end)
        shownNow.set(i, shown);
      g.fillText(shown, 5, y);
      if (i === current && state.caret) {
        const x = 5 + g.measureText(shown).width + 1;
        g.fillRect(x, y - s.size / 2, Math.max(1, Math.round(s.size / 10)), s.size);
      }
    }
    state.shown = shownNow;
  }
  function clickTypewriter(p, state) {
    if (p.settings.link && p.follow(p.settings.url, ""))
      state.followed = (state.followed || 0) + 1;
  }
  function snapshotTypewriter(p, state) {
    return {
      text: p.settings.text,
      typed: state.typed,
      shown: state.chars.slice(0, state.typed).join(""),
      cycle: state.cycle,
      done: state.done,
      lines: state.wrap.lines.length,
      followed: state.followed || 0
    };
  }
  var typewriter = {
    kind: "typewriter",
    classes: ["keystrike"],
    params: ["copyright", "documentation", "text", "fontname", "fontsize", "fontstyle", "url", "speed", "cycle", "bgcolor", "textcolor", "background"],
    parse: parseTypewriter,
    start: startTypewriter,
    update: updateTypewriter,
    still: stillTypewriter,
    draw: drawTypewriter,
    on: { click: clickTypewriter },
    snapshot: snapshotTypewriter
  };

  // renderers/index.js
  var renderers = [
    swirly,
    typewriter,
    clock,
    button,
    animation,
    imageFade,
    imageCube,
    imageRipple,
    lake
  ];

  // main.js
  function main() {
    for (const renderer of renderers)
      register(renderer);
    for (const hook of pageHooks)
      registerPage(hook);
    startLoop();
    window.QuillonPlayer = publicApi();
    installPageHooks();
    watch();
    if (document.readyState === "loading")
      document.addEventListener("DOMContentLoaded", boot);
    else
      boot();
  }
  if (typeof window !== "undefined" && !window.QuillonPlayer)
    main();
})();
