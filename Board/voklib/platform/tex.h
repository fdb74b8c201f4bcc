// The "TEX " pixel codec: row blitters for the twelve packet kinds, the row encoder, pixel
// conversions and the bitmap RLE8 decoder. A coded row is a sequence of packets
// {opcode, 16-bit count, payload}; destination pixels are 32 bits, bytes B, G, R, x.
#pragma once
#include <cstddef>
#include <cstdint>

enum TexPacket : uint8_t {
  kTexTransparent = 1,
  kTexLiteral = 2,
  kTexAlpha = 4,
  kTexRepeat = 8,
  kTexOverlay = 14,
  kTexScreen = 15,
  kTexAdd = 16,
  kTexMultiply = 32,
  kTexMultiplyAdd = 64,
  kTexLiteral24 = 130,
  kTexAlpha24 = 132,
  kTexRepeat24 = 136,
};

// Bytes of one packet's payload for `count` pixels; -1 for an unknown opcode.
long TexPayloadBytes(uint8_t opcode, uint32_t count);
// Whether `row` (length bytes) is a well-formed row of exactly `width` pixels.
bool TexRowIsValid(const uint8_t *row, size_t length, int width);

// The pixels of a validated row of `width` pixels, from its first column: colour kinds as
// the palette (or the payload) gives them, alpha kinds with their alpha byte in the fourth
// byte, others 0. The blitters draw the colour and alpha kinds from it when given.
void DecodeTexRow(const uint8_t *row, int width, const uint32_t *palette, uint32_t *out);

// Row blitters: `count` source pixels from `firstColumn` of a validated row into `dest`.
// `palette` holds 256 frame-buffer pixels; `alpha` is the view alpha V, `scale` n >= 1;
// `decoded`, when given, the row through DecodeTexRow with the same palette.
void BlitRowOpaque(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette,
                   int alpha, const uint32_t *decoded = nullptr);
void BlitRowBlended(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette,
                    int alpha, int scale, const uint32_t *decoded = nullptr);
// `m` decoded pixels of the alpha kinds mixed into `dest` at their alpha bytes, as the
// opaque blitter draws them.
void MixDecodedAtOwnAlpha(uint32_t *dest, const uint32_t *source, int m);
// `m` decoded pixels mixed into `dest` as the blended blitter draws them at view alpha `v`
// (0 to 255): the colour kinds at `v`, the alpha kinds at their alpha bytes scaled by it.
void MixDecodedAtViewAlpha(uint32_t *dest, const uint32_t *source, int m, int v);
void MixDecodedAtScaledAlpha(uint32_t *dest, const uint32_t *source, int m, int v);
// The blended blitter into two rows at once, the second `gap` bytes after the first: one
// walk of the source row for the two frame-buffer rows a scale of 2 or more makes of it.
void BlitRowBlendedTwice(uint8_t *dest, ptrdiff_t gap, const uint8_t *row, int firstColumn, int count,
                         const uint32_t *palette, int alpha, int scale, const uint32_t *decoded = nullptr);
void BlitRowMarked(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette,
                   int alpha, int scale);
// Makes the table for this view alpha current; the two tables alternate.
void SelectAlphaTable(int alpha);

// Codes one row: count bytes (count B, G, R, x pixels in mode 128), an optional alpha
// mask, mode 4, 128 or a blend kind. A new[] block the caller frees, with its length in
// `size`; null (and an assertion report) when the code would not fit the 4096-byte buffer.
uint8_t *EncodeRLE(const uint8_t *pixels, int count, int &size, const uint8_t *alphaMask, int mode);

// Pixel conversions; a pixel's value has blue in the low byte, then green, red and 255.
uint32_t MakePixel(uint8_t r, uint8_t g, uint8_t b);
uint32_t PixelFromRGB(const uint8_t *rgb);
uint32_t PixelFromColorRef(uint32_t colorRef); // red in the low byte, blue in bits 16-23
void PixelToRGBA(uint32_t pixel, uint8_t *rgba);
void PackRGB(uint32_t pixel, uint8_t *rgb);

int FindNearestPaletteIndex(const uint8_t *palette, int r, int g, int b);
void BuildInverseColorCube(const uint8_t *palette);
uint8_t LookupInverseColorCube(int r, int g, int b);

// Bitmap RLE8 into width x height bytes, rows in coded order. Pixels that fall outside
// the picture are dropped; false when the code ends before its end-of-bitmap escape.
bool DecodeRle8(const uint8_t *code, size_t codeSize, uint8_t *pixels, int width, int height);
void CopyPixels8(uint8_t *dest, const uint8_t *source, int width, int height);
// No stream readers and writers of 8-, 16- and 32-bit arrays: nothing reads or writes
// these formats through a stream; GetLE16/GetLE32 serve the in-memory readers.
