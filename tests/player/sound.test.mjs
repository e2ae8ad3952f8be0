// Sun/NeXT audio as the player decodes it: small files made here, in each encoding it reads,
// decode to the samples they hold.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { alaw, AU_ENCODINGS, decodeAu, mulaw } from '../../player/src/sound.js';

// A .au file: the header (where the data starts, its length, encoding, rate, channels) and the
// sample bytes; `length` may say 0xffffffff (unknown) or more than there is.
function auFile(encoding, rate, channels, data, { length = data.length, extra = 0 } = {}) {
  const header = Buffer.alloc(24 + extra);
  header.write('.snd', 0, 'ascii');
  header.writeUInt32BE(24 + extra, 4);
  header.writeUInt32BE(length >>> 0, 8);
  header.writeUInt32BE(encoding, 12);
  header.writeUInt32BE(rate, 16);
  header.writeUInt32BE(channels, 20);
  return new Uint8Array(Buffer.concat([header, Buffer.from(data)]));
}

const int16 = (values) => {
  const bytes = Buffer.alloc(values.length * 2);
  values.forEach((value, i) => bytes.writeInt16BE(value, i * 2));
  return bytes;
};

test('the G.711 bytes give their textbook samples', () => {
  const mu = [
    [0xff, 0],
    [0x7f, 0],
    [0x80, 32124],
    [0x00, -32124],
    [0xf0, 120],
    [0x70, -120],
    [0xc0, 1884],
  ];
  for (const [byte, sample] of mu) assert.equal(mulaw(byte), sample, `mu-law ${byte.toString(16)}`);
  const a = [
    [0xd5, 8],
    [0x55, -8],
    [0xaa, 32256],
    [0x2a, -32256],
    [0xd4, 24],
    [0xc5, 264],
  ];
  for (const [byte, sample] of a) assert.equal(alaw(byte), sample, `A-law ${byte.toString(16)}`);
});

test('each encoding decodes to its samples, channels apart, at the file\'s rate', () => {
  const cases = [
    ['mu-law', auFile(AU_ENCODINGS.MULAW_8, 8000, 1, [0xff, 0x80, 0x00]), 8000, [[0, 32124 / 32768, -32124 / 32768]]],
    ['A-law', auFile(AU_ENCODINGS.ALAW_8, 11025, 1, [0xd5, 0xaa, 0x2a]), 11025, [[8 / 32768, 32256 / 32768, -32256 / 32768]]],
    ['linear 8-bit', auFile(AU_ENCODINGS.LINEAR_8, 22050, 1, [0, 64, 0x80, 0x7f]), 22050, [[0, 0.5, -1, 127 / 128]]],
    ['linear 16-bit, two channels', auFile(AU_ENCODINGS.LINEAR_16, 44100, 2, int16([0, 16384, -32768, 32767, -16384, 8192])), 44100, [[0, -1, -0.5], [0.5, 32767 / 32768, 0.25]]],
    ['three channels, length unknown', auFile(AU_ENCODINGS.LINEAR_8, 8012, 3, [1, 2, 3, 4, 5, 6], { length: 0xffffffff }), 8012, [[1 / 128, 4 / 128], [2 / 128, 5 / 128], [3 / 128, 6 / 128]]],
    ['a longer header, a length past the end, half a frame left over', auFile(AU_ENCODINGS.LINEAR_16, 8000, 1, [0, 1, 0xff], { length: 1000, extra: 8 }), 8000, [[1 / 32768]]],
  ];
  for (const [label, file, rate, channels] of cases) {
    const sound = decodeAu(file);
    assert.equal(sound.rate, rate, label);
    assert.deepEqual(sound.channels.map((samples) => Array.from(samples)), channels.map((samples) => Array.from(Float32Array.from(samples))), label);
  }
  // From an ArrayBuffer as a request gives it, too.
  const file = auFile(AU_ENCODINGS.MULAW_8, 8000, 1, [0x80]);
  assert.equal(decodeAu(file.buffer.slice(file.byteOffset, file.byteOffset + file.byteLength)).channels[0].length, 1);
});

test('a file the player cannot decode says why', () => {
  const cases = [
    [new Uint8Array([1, 2, 3]), /not a Sun audio file/],
    [new Uint8Array(Buffer.from('RIFF....WAVEfmt ................')), /not a Sun audio file/],
    [auFile(23, 8000, 1, [1, 2]), /encoding 23/],
    [auFile(AU_ENCODINGS.MULAW_8, 0, 1, [1]), /sample rate 0/],
    [auFile(AU_ENCODINGS.MULAW_8, 8000, 0, [1]), /0 channels/],
    [auFile(AU_ENCODINGS.LINEAR_16, 8000, 1, [7]), /no sound/],
  ];
  for (const [file, why] of cases) assert.throws(() => decodeAu(file), why);
  const damaged = auFile(AU_ENCODINGS.MULAW_8, 8000, 1, [1]);
  damaged[7] = 200; // the data would start past the end
  assert.throws(() => decodeAu(damaged), /damaged/);
});
