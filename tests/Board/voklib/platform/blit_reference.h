// The blitter as it was first written, pixel by pixel and channel by channel: the
// reference the faster row blitters must match byte for byte.
#pragma once
#include "platform/tex.h"
#include "common/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace blit_reference {
enum class Blit { kOpaque, kBlended, kMarked };

// A packet's payload is fixed + perPixel * count bytes: nine kTexAlpha pixels take 18 bytes, while
// kTexRepeat24 takes 3 for any count.
struct Kind {
  int8_t perPixel = -1; // payload bytes per pixel; -1: unknown opcode
  uint8_t fixed = 0;    // payload bytes whatever the count
};

// Opcodes absent from the table keep perPixel -1, which ends the walk of a row.
const std::array<Kind, 256> kKinds = [] {
  std::array<Kind, 256> k{};
  const struct {
    uint8_t op;
    int8_t perPixel;
    uint8_t fixed;
  } table[] = {{kTexTransparent, 0, 0}, {kTexLiteral, 1, 0}, {kTexAlpha, 2, 0},      {kTexRepeat, 0, 1},
               {kTexOverlay, 1, 0},     {kTexScreen, 1, 0},  {kTexAdd, 1, 0},        {kTexMultiply, 1, 0},
               {kTexMultiplyAdd, 1, 0}, {kTexLiteral24, 3, 0}, {kTexAlpha24, 4, 0}, {kTexRepeat24, 0, 3}};
  for (const auto &t : table)
    k[t.op] = {t.perPixel, t.fixed};
  return k;
}();

// Marker colours (B, G, R) of the debug mode "ShowColoredAlpha".
struct Marker {
  uint8_t op, b, g, r;
};
const Marker kMarkers[] = {{kTexAlpha, 242, 39, 248},    {kTexAlpha24, 242, 39, 248},    {kTexOverlay, 44, 243, 138},
                           {kTexScreen, 242, 242, 45},   {kTexAdd, 40, 66, 247},         {kTexMultiply, 44, 243, 238},
                           {kTexMultiplyAdd, 244, 43, 48}};

// Maps a pixel's own alpha to that alpha scaled by the row's. SetAlpha has to fill it before a
// blended or marked row is drawn.
inline int referenceTable[256];
inline const int *currentTable = referenceTable;

inline uint8_t Low(int v) { return static_cast<uint8_t>(v & 0xFF); }
// The shift rounds down, so full weight isn't exact: black over white at 255 gives 255 - (65025 >>
// 8) = 1, not 0. Faster versions have to keep this result.
inline int Blend(int d, int s, int a) { return d - (((d - s) * a) >> 8); }

// Strength 255 has its own formulas because scaling by 255 and shifting by 8 would lose a little:
// adding 50 at full strength adds 50, but (50 * 255) >> 8 is 49.
inline int BlendKind(uint8_t op, int d, int s, int v) {
  const bool full = v == 255;
  switch (op) {
  // A source of 128 leaves the destination alone. k is the room towards the nearer end, so the sum
  // stays within a byte: d 200 and s 192 give 200 + ((64 * 55) >> 7) = 227.
  case kTexOverlay: {
    int k = d <= 128 ? d : 255 - d;
    return full ? d + (((s - 128) * k) >> 7) : d + (((s - 128) * ((k * v) >> 8)) >> 7);
  }
  case kTexScreen:
    return full ? d + ((s * (255 - d)) >> 8) : d + (((255 - d) * ((v * s) >> 8)) >> 8);
  case kTexAdd:
    // The cap is needed because Low keeps just the low byte, and 300 would wrap to 44.
    return std::min(255, full ? d + s : d + ((s * v) >> 8));
  case kTexMultiply:
    // Lower strength moves the factor towards 255, not 256, so even strength 0 takes one off a
    // channel: (200 * 255) >> 8 = 199.
    return full ? (s * d) >> 8 : (d * (255 - ((v * (255 - s)) >> 8))) >> 8;
  default: { // multiply-add
    int m = full ? (d * s) >> 8 : (s * (255 - ((v * (255 - d)) >> 8))) >> 8;
    return std::min(255, full ? d + m : d + ((m * v) >> 8));
  }
  }
}

inline void Store(uint8_t *dest, uint32_t pixel) { std::memcpy(dest, &pixel, 4); }

// Draws `m` pixels of one packet's payload, each `n` times; gives the next destination.
inline uint8_t *DrawRun(Blit mode, uint8_t op, const uint8_t *payload, int m, uint8_t *dest, int n, const uint32_t *palette,
                 int v) {
  if (op == kTexTransparent)
    return dest + 4 * m * n;
  // This shortcut and the next write each pixel once and ignore n, so opaque rows must be drawn at
  // scale 1.
  if (mode == Blit::kOpaque && op == kTexLiteral) { // the common case: palette pixels, no arithmetic
    for (int i = 0; i < m; ++i, dest += 4)
      Store(dest, palette[payload[i]]);
    return dest;
  }
  if (mode == Blit::kOpaque && op == kTexRepeat) {
    for (int i = 0; i < m; ++i, dest += 4)
      Store(dest, palette[payload[0]]);
    return dest;
  }
  const Kind kind = kKinds[op];
  const Marker *marker = nullptr;
  if (mode == Blit::kMarked)
    for (const Marker &k : kMarkers)
      if (k.op == op)
        marker = &k;
  for (int i = 0; i < m; ++i) {
    // Repeat kinds have perPixel 0, so every pixel reads the same payload bytes.
    const uint8_t *at = payload + (kind.perPixel ? kind.perPixel * i : 0);
    uint8_t s[4];
    int a = 255;
    // Opcodes with the high bit set carry their colour in the payload; the others carry a palette
    // index.
    if (op & 0x80) {
      std::memcpy(s, at, 3);
      s[3] = 255;
      if (op == kTexAlpha24)
        a = at[3];
    } else {
      std::memcpy(s, &palette[at[0]], 4);
      if (op == kTexAlpha)
        a = at[1];
    }
    // Only the colour is replaced; the packet's own alpha still sets the weight.
    if (marker) {
      s[0] = marker->b;
      s[1] = marker->g;
      s[2] = marker->r;
    }
    const bool alphaKind = op == kTexAlpha || op == kTexAlpha24;
    const bool plain = !alphaKind && (op == kTexLiteral || op == kTexRepeat || op & 0x80);
    for (int r = 0; r < n; ++r, dest += 4) {
      if (plain && mode == Blit::kOpaque) {
        // The plain opaque copy writes all four bytes; the blends below leave the fourth as it
        // was.
        std::memcpy(dest, s, 4);
      } else if (plain || alphaKind) {
        int w = plain ? v : (mode == Blit::kOpaque ? a : currentTable[a]);
        for (int c = 0; c < 3; ++c)
          dest[c] = Low(Blend(dest[c], s[c], w));
      } else {
        for (int c = 0; c < 3; ++c)
          dest[c] = Low(BlendKind(op, dest[c], s[c], mode == Blit::kOpaque ? 255 : v));
      }
    }
  }
  return dest;
}

// The walk of one row: skip whole packets, enter the one reached, draw `count` pixels.
inline void WalkRow(Blit mode, uint8_t *dest, const uint8_t *row, int skip, int count, const uint32_t *palette, int v, int n) {
  const uint8_t *p = row;
  uint8_t op = 0;
  int c = 0;
  const uint8_t *payload = nullptr;
  // Reads one header, an opcode and a 16-bit little-endian count, and sets p to the following
  // packet. An unknown opcode or a zero count ends the row.
  auto next = [&] {
    op = p[0];
    c = GetLE16(p + 1);
    payload = p + 3;
    Kind kind = kKinds[op];
    if (kind.perPixel < 0)
      return false;
    p = payload + kind.fixed + kind.perPixel * c;
    return c != 0;
  };
  if (!next())
    return;
  // A packet ending exactly at the skip is passed over too: with packets of 9 and 14 pixels, skip
  // 9 starts at the second, while skip 4 leaves 5 pixels of the first.
  while (c <= skip) {
    skip -= c;
    if (!next())
      return;
  }
  c -= skip;
  payload += kKinds[op].perPixel * skip;
  while (count > 0) {
    int m = std::min(count, c);
    dest = DrawRun(mode, op, payload, m, dest, n, palette, v);
    count -= m;
    // The count is tested first, so no header is read beyond the last packet needed.
    if (count == 0 || !next())
      return;
  }
}


inline void SetAlpha(int alpha) {
  // At alpha 128 an entry of 200 becomes 100; at 255 the table changes nothing.
  for (int i = 0; i < 256; ++i)
    referenceTable[i] = i * alpha / 255;
}
// mode 0 opaque, 1 blended, 2 marked
inline void BlitRow(int mode, uint8_t *dest, const uint8_t *row, int first, int count, const uint32_t *palette,
                    int alpha, int scale) {
  SetAlpha(alpha);
  WalkRow(mode == 0 ? Blit::kOpaque : mode == 1 ? Blit::kBlended : Blit::kMarked, dest, row, first, count, palette,
          alpha, std::max(1, scale));
}
} // namespace blit_reference
