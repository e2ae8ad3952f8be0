// Sun/NeXT audio (.au, .snd), the sounds the applets played and the editors offer: browsers do
// not play them, so the player reads them itself and plays them through Web Audio.
//
// A file is a header of six big-endian 32-bit words (".snd", where the samples start, their
// length in bytes or 0xffffffff when unknown, the encoding, the sample rate, the channels), then
// the samples, channels interleaved.

const MAGIC = 0x2e736e64; // ".snd"
const UNKNOWN_LENGTH = 0xffffffff;

/** The encodings read, by their number in the header. */
export const AU_ENCODINGS = {
    MULAW_8: 1,
    LINEAR_8: 2,
    LINEAR_16: 3,
    ALAW_8: 27,
};

/**
 * A decoded sound: its rate and one array of samples (-1 to 1) per channel.
 * @typedef {{rate: number, channels: Float32Array[]}} DecodedSound
 */

/**
 * A G.711 mu-law byte as a 16-bit sample.
 * @param {number} byte
 * @returns {number}
 */
export function mulaw(byte) {
    const u = ~byte & 0xff;
    const exponent = (u >> 4) & 7;
    const magnitude = (((u & 0x0f) << 3) + 0x84) << exponent;
    return u & 0x80 ? 0x84 - magnitude : magnitude - 0x84;
}

/**
 * A G.711 A-law byte as a 16-bit sample.
 * @param {number} byte
 * @returns {number}
 */
export function alaw(byte) {
    const a = byte ^ 0x55;
    const exponent = (a >> 4) & 7;
    let magnitude = (a & 0x0f) << 4;
    magnitude = exponent === 0 ? magnitude + 8 : (magnitude + 0x108) << (exponent - 1);
    return a & 0x80 ? magnitude : -magnitude;
}

/**
 * Whether some bytes begin as a Sun/NeXT audio file.
 * @param {Uint8Array} bytes
 * @returns {boolean}
 */
export function isAu(bytes) {
    return bytes.length >= 4 && ((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]) >>> 0 === MAGIC;
}

/**
 * Decodes a Sun/NeXT audio file: mu-law, A-law, linear 8-bit or linear 16-bit samples, at any
 * rate and with any number of channels. Throws an Error saying why a file cannot be read.
 * @param {ArrayBuffer | Uint8Array} source
 * @returns {DecodedSound}
 */
export function decodeAu(source) {
    const bytes = source instanceof Uint8Array ? source : new Uint8Array(source);
    if (bytes.length < 24 || !isAu(bytes)) throw new Error('it is not a Sun audio file');
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const offset = view.getUint32(4);
    const length = view.getUint32(8);
    const encoding = view.getUint32(12);
    const rate = view.getUint32(16);
    const channelCount = view.getUint32(20);
    if (offset < 24 || offset > bytes.length) throw new Error('its header is damaged');
    if (rate < 1 || rate > 1000000) throw new Error('its sample rate ' + rate + ' is not one a browser plays');
    if (channelCount < 1 || channelCount > 32) throw new Error('it has ' + channelCount + ' channels');
    /** @type {(at: number) => number} */
    let read;
    let size = 1;
    switch (encoding) {
    case AU_ENCODINGS.MULAW_8:
        read = (at) => mulaw(bytes[at]) / 32768;
        break;
    case AU_ENCODINGS.ALAW_8:
        read = (at) => alaw(bytes[at]) / 32768;
        break;
    case AU_ENCODINGS.LINEAR_8:
        read = (at) => view.getInt8(at) / 128;
        break;
    case AU_ENCODINGS.LINEAR_16:
        size = 2;
        read = (at) => view.getInt16(at) / 32768;
        break;
    default:
        throw new Error('its encoding ' + encoding + ' is not mu-law, A-law or linear 8 or 16-bit');
    }
    // The data runs to the end of the file when its length is unknown, or when the file is
    // shorter than the header says.
    const available = bytes.length - offset;
    const dataLength = length === UNKNOWN_LENGTH ? available : Math.min(length, available);
    const frames = Math.floor(dataLength / (size * channelCount));
    if (frames === 0) throw new Error('it holds no sound');
    /** @type {Float32Array[]} */
    const channels = [];
    for (let c = 0; c < channelCount; c++) channels.push(new Float32Array(frames));
    let at = offset;
    for (let i = 0; i < frames; i++) {
        for (let c = 0; c < channelCount; c++) {
            channels[c][i] = read(at);
            at += size;
        }
    }
    return { rate, channels };
}
