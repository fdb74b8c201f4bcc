#include "platform/tex.h"
#include "common/LittleEndian.h"
#include "platform/blitkernels.h"
#include "platform/sysfuncs.h"
#include "platform/vectorclones.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
enum class Blit { kOpaque, kBlended, kMarked };

struct Kind {
  int8_t perPixel = -1; // payload bytes per pixel; -1: unknown opcode
  uint8_t fixed = 0;    // payload bytes whatever the count
};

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

struct AlphaTable {
  int alpha = -1;
  int weight[256];
};
AlphaTable alphaTables[2];
int lastFilled = 1;
const int *currentTable = nullptr;

uint8_t workBuffer[4096];

inline uint8_t Low(int v) { return static_cast<uint8_t>(v & 0xFF); }
inline int Blend(int d, int s, int a) { return d - (((d - s) * a) >> 8); }

int BlendKind(uint8_t op, int d, int s, int v) {
  const bool full = v == 255;
  switch (op) {
  case kTexOverlay: {
    int k = d <= 128 ? d : 255 - d;
    return full ? d + (((s - 128) * k) >> 7) : d + (((s - 128) * ((k * v) >> 8)) >> 7);
  }
  case kTexScreen:
    return full ? d + ((s * (255 - d)) >> 8) : d + (((255 - d) * ((v * s) >> 8)) >> 8);
  case kTexAdd:
    return std::min(255, full ? d + s : d + ((s * v) >> 8));
  case kTexMultiply:
    return full ? (s * d) >> 8 : (d * (255 - ((v * (255 - s)) >> 8))) >> 8;
  default: { // multiply-add
    int m = full ? (d * s) >> 8 : (s * (255 - ((v * (255 - d)) >> 8))) >> 8;
    return std::min(255, full ? d + m : d + ((m * v) >> 8));
  }
  }
}

inline void Store(uint8_t *dest, uint32_t pixel) { std::memcpy(dest, &pixel, 4); }

// Any packet in any mode, channel by channel: the marked debug mode and the blend kinds.
uint8_t *DrawRunGeneric(Blit mode, uint8_t op, const uint8_t *payload, int m, uint8_t *dest, int n, const uint32_t *palette,
                 int v) {
  if (op == kTexTransparent)
    return dest + 4 * m * n;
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
    const uint8_t *at = payload + (kind.perPixel ? kind.perPixel * i : 0);
    uint8_t s[4];
    int a = 255;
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
    if (marker) {
      s[0] = marker->b;
      s[1] = marker->g;
      s[2] = marker->r;
    }
    const bool alphaKind = op == kTexAlpha || op == kTexAlpha24;
    const bool plain = !alphaKind && (op == kTexLiteral || op == kTexRepeat || op & 0x80);
    for (int r = 0; r < n; ++r, dest += 4) {
      if (plain && mode == Blit::kOpaque) {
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

inline uint32_t Load(const uint8_t *p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline uint32_t Pixel24(const uint8_t *p) { return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | 0xFF000000u; }

// (d * (256 - w) + s * w + 255) >> 8 for the three colour bytes of a pixel at once, blue
// and red in the 16-bit lanes of one product and green in another; it equals
// d - ((d - s) * w >> 8) byte by byte. The fourth byte keeps the destination's.
inline uint32_t MixPixel(uint32_t d, uint32_t s, uint32_t w) {
  const uint32_t keep = 256 - w;
  const uint32_t rb = (((d & 0xFF00FFu) * keep + (s & 0xFF00FFu) * w + 0xFF00FFu) >> 8) & 0xFF00FFu;
  const uint32_t g = (((d & 0xFF00u) * keep + (s & 0xFF00u) * w + 0xFF00u) >> 8) & 0xFF00u;
  return rb | g | (d & 0xFF000000u);
}

// MixPixel with the source's share worked out once for all the pixels it lands on.
struct Share {
  uint32_t keep, rb, g;
  Share(uint32_t s, uint32_t w) : keep(256 - w), rb((s & 0xFF00FFu) * w + 0xFF00FFu), g((s & 0xFF00u) * w + 0xFF00u) {}
  uint32_t Mix(uint32_t d) const {
    return ((((d & 0xFF00FFu) * keep + rb) >> 8) & 0xFF00FFu) | ((((d & 0xFF00u) * keep + g) >> 8) & 0xFF00u) |
           (d & 0xFF000000u);
  }
};

inline void MixInto(uint8_t *dest, uint32_t source, uint32_t w) { Store(dest, MixPixel(Load(dest), source, w)); }

// The same sum byte by byte over whole chunks, each byte at its own weight, so that the loop
// vectorises; a weight of 0 (the fourth byte of each pixel) keeps the destination's byte.
// Built twice, the wider version chosen at load time where the processor has it.
VOK_VECTOR_CLONES void MixBytes(uint8_t *dest, const uint8_t *source, const uint8_t *w, int bytes) {
  for (int k = 0; k < bytes; ++k)
    dest[k] = uint8_t(uint16_t(dest[k] * uint16_t(256 - w[k]) + source[k] * uint16_t(w[k]) + 255) >> 8);
}

const int kChunk = 64;

// The kernels below work on whole pixels of one row, or of two rows (`below` is the row
// under `dest`) when a scale of 2 draws one source row twice. Each is built twice, the
// wider version chosen at load time where the processor has it; the loops vectorise,
// gathers included.

// The opaque palette run, the commonest packet.
VOK_VECTOR_CLONES void StorePalettePixels(uint32_t *__restrict dest, const uint8_t *__restrict index, int m,
                                          const uint32_t *__restrict palette) {
  for (int k = 0; k < m; ++k)
    dest[k] = palette[index[k]];
}

// One pixel `count` times at one weight.
template <int Rows>
VOK_VECTOR_CLONES void MixPixelRun(uint32_t *__restrict dest, uint32_t *__restrict below, int count, uint32_t pixel,
                                   uint32_t w) {
  const Share share(pixel, w);
  for (int k = 0; k < count; ++k) {
    dest[k] = share.Mix(dest[k]);
    if constexpr (Rows == 2)
      below[k] = share.Mix(below[k]);
  }
}

// Where a pixel's weight comes from: one for the packet, the byte after the index, or
// that byte through the view alpha's table.
enum class Weight { kPacket, kOwn, kTable };

// `m` palette pixels, each `N` times; the index is every byte, or every second byte with
// the pixel's alpha after it.
template <int N, int Rows, Weight From>
VOK_VECTOR_CLONES void MixPalettePixels(uint32_t *__restrict dest, uint32_t *__restrict below,
                                        const uint8_t *__restrict payload, int m, const uint32_t *__restrict palette,
                                        const int *__restrict table, uint32_t w) {
  constexpr int kStride = From == Weight::kPacket ? 1 : 2;
  for (int k = 0; k < m; ++k) {
    const uint32_t s = palette[payload[kStride * k]];
    const uint32_t weight = From == Weight::kPacket ? w
                            : From == Weight::kOwn  ? uint32_t(payload[2 * k + 1])
                                                    : uint32_t(table[payload[2 * k + 1]]);
    const Share share(s, weight);
    for (int r = 0; r < N; ++r) {
      dest[N * k + r] = share.Mix(dest[N * k + r]);
      if constexpr (Rows == 2)
        below[N * k + r] = share.Mix(below[N * k + r]);
    }
  }
}

inline uint32_t ScaledWeight(uint32_t a, uint32_t v) {
  const uint32_t x = a * v;
  return (x + 1 + (x >> 8)) >> 8; // x / 255 for x up to 255 * 255
}

// `m` decoded pixels (colour, and the alpha byte in the fourth), each `N` times, at the
// weight `From` names (blitkernels.h); no look-ups, so the loops vectorise without gathers.
template <int N, int Rows, MixWeight From>
VOK_VECTOR_CLONES void MixDecodedPixels(uint32_t *__restrict dest, uint32_t *__restrict below,
                                        const uint32_t *__restrict source, int m, uint32_t w) {
  for (int k = 0; k < m; ++k) {
    const uint32_t s = source[k];
    const uint32_t weight = From == MixWeight::kPacket ? w
                            : From == MixWeight::kOwn  ? s >> 24
                                                           : ScaledWeight(s >> 24, w);
    const Share share(s, weight);
    for (int r = 0; r < N; ++r) {
      dest[N * k + r] = share.Mix(dest[N * k + r]);
      if constexpr (Rows == 2)
        below[N * k + r] = share.Mix(below[N * k + r]);
    }
  }
}

// Pixels gathered a chunk at a time, each `N` times, then mixed in at their weights.
template <int N, typename Source, typename Weight>
uint8_t *MixChunks(uint8_t *dest, int m, Source source, Weight weight) {
  constexpr int kSources = kChunk / N;
  uint32_t pixels[kChunk], weights[kChunk];
  for (int i = 0; i < m; i += kSources) {
    const int count = std::min(kSources, m - i);
    for (int k = 0; k < count; ++k) {
      const uint32_t pixel = source(i + k), w = weight(i + k) * 0x010101u;
      for (int r = 0; r < N; ++r) {
        pixels[N * k + r] = pixel;
        weights[N * k + r] = w;
      }
    }
    MixBytes(dest, reinterpret_cast<const uint8_t *>(pixels), reinterpret_cast<const uint8_t *>(weights),
             4 * N * count);
    dest += 4 * N * count;
  }
  return dest;
}

// `m` source pixels, each `n` times, at one weight for the whole packet (256 stores).
// Scales 1 and 2 have loops of their own, without the inner repeat.
template <typename Source> uint8_t *RunAtWeight(uint8_t *dest, int m, int n, uint32_t w, Source source) {
  if (w >= 256) {
    if (n == 1) {
      for (int i = 0; i < m; ++i, dest += 4)
        Store(dest, source(i));
      return dest;
    }
    for (int i = 0; i < m; ++i)
      for (int r = 0; r < n; ++r, dest += 4)
        Store(dest, source(i));
    return dest;
  }
  if (n == 1)
    return MixChunks<1>(dest, m, source, [w](int) { return w; });
  if (n == 2)
    return MixChunks<2>(dest, m, source, [w](int) { return w; });
  for (int i = 0; i < m; ++i) {
    const uint32_t pixel = source(i);
    for (int r = 0; r < n; ++r, dest += 4)
      MixInto(dest, pixel, w);
  }
  return dest;
}

// `m` source pixels, each `n` times, each at its own weight.
template <typename Source, typename Weight>
uint8_t *RunWeighted(uint8_t *dest, int m, int n, Source source, Weight weight) {
  if (n == 1)
    return MixChunks<1>(dest, m, source, weight);
  if (n == 2)
    return MixChunks<2>(dest, m, source, weight);
  for (int i = 0; i < m; ++i) {
    const uint32_t pixel = source(i), w = weight(i);
    for (int r = 0; r < n; ++r, dest += 4)
      MixInto(dest, pixel, w);
  }
  return dest;
}

// Draws `m` pixels of one packet's payload, each `n` times; gives the next destination.
// The packet's kind is decided once; the common kinds have loops of their own.
uint8_t *DrawRunAnyScale(Blit mode, uint8_t op, const uint8_t *payload, int m, uint8_t *dest, int n, const uint32_t *palette,
                 int v) {
  if (op == kTexTransparent)
    return dest + 4 * m * n;
  if (mode == Blit::kMarked)
    return DrawRunGeneric(mode, op, payload, m, dest, n, palette, v);
  const bool opaque = mode == Blit::kOpaque;
  const uint32_t w = opaque ? 256 : uint32_t(v);
  switch (op) {
  case kTexLiteral:
    return RunAtWeight(dest, m, n, w, [palette, payload](int i) { return palette[payload[i]]; });
  case kTexRepeat: {
    const uint32_t pixel = palette[payload[0]];
    return RunAtWeight(dest, m, n, w, [pixel](int) { return pixel; });
  }
  case kTexLiteral24:
    return RunAtWeight(dest, m, n, w, [payload](int i) { return Pixel24(payload + 3 * i); });
  case kTexRepeat24: {
    const uint32_t pixel = Pixel24(payload);
    return RunAtWeight(dest, m, n, w, [pixel](int) { return pixel; });
  }
  case kTexAlpha:
    if (opaque)
      return RunWeighted(dest, m, n, [palette, payload](int i) { return palette[payload[2 * i]]; },
                         [payload](int i) { return uint32_t(payload[2 * i + 1]); });
    return RunWeighted(dest, m, n, [palette, payload](int i) { return palette[payload[2 * i]]; },
                       [payload, table = currentTable](int i) { return uint32_t(table[payload[2 * i + 1]]); });
  case kTexAlpha24:
    if (opaque)
      return RunWeighted(dest, m, n, [payload](int i) { return Pixel24(payload + 4 * i); },
                         [payload](int i) { return uint32_t(payload[4 * i + 3]); });
    return RunWeighted(dest, m, n, [payload](int i) { return Pixel24(payload + 4 * i); },
                       [payload, table = currentTable](int i) { return uint32_t(table[payload[4 * i + 3]]); });
  default:
    return DrawRunGeneric(mode, op, payload, m, dest, n, palette, v);
  }
}

inline uint32_t *Pixels(uint8_t *p) { return reinterpret_cast<uint32_t *>(p); }

// The kinds a decoded row holds, drawn from its pixels at scale 1 or 2: an opaque run is
// one copy, blends read no palette (a blended repeat is left to its own loop). Null for what is left to the coded payload.
template <int N, int Rows>
uint8_t *DrawDecodedRun(Blit mode, uint8_t op, const uint32_t *source, int m, uint8_t *dest, ptrdiff_t gap, int v) {
  const bool opaque = mode == Blit::kOpaque;
  uint32_t *out = Pixels(dest);
  uint32_t *below = Rows == 2 ? Pixels(dest + gap) : nullptr;
  const uint32_t w = uint32_t(v);
  // The wide loop takes the first multiple of eight, the plain one the rest.
  auto mix = [&]<MixWeight From>() {
    const int done = WideMixDecoded(out, below, source, m, N, w, From);
    if (done < m)
      MixDecodedPixels<N, Rows, From>(out + N * done, below ? below + N * done : nullptr, source + done, m - done, w);
  };
  switch (op) {
  case kTexRepeat:
  case kTexRepeat24:
    if (!(opaque && N == 1 && Rows == 1))
      return nullptr;
    std::memcpy(out, source, 4 * static_cast<size_t>(m)); // the C library's copy has the wider stores
    break;
  case kTexLiteral:
  case kTexLiteral24:
    if (opaque && N == 1 && Rows == 1)
      std::memcpy(out, source, 4 * static_cast<size_t>(m));
    else if (!opaque && w <= 255)
      mix.template operator()<MixWeight::kPacket>();
    else
      return nullptr;
    break;
  case kTexAlpha:
  case kTexAlpha24:
    if (opaque)
      mix.template operator()<MixWeight::kOwn>();
    else if (w <= 255)
      mix.template operator()<MixWeight::kTable>();
    else
      return nullptr;
    break;
  default:
    return nullptr;
  }
  return dest + 4 * N * m;
}

// The palette kinds at scale 1 or 2, into one row or two (`gap` bytes apart); null for
// the kinds left to the general loops.
template <int N, int Rows>
uint8_t *DrawPaletteRun(Blit mode, uint8_t op, const uint8_t *payload, int m, uint8_t *dest, ptrdiff_t gap,
                        const uint32_t *palette, int v) {
  const bool opaque = mode == Blit::kOpaque;
  uint32_t *out = Pixels(dest);
  uint32_t *below = Rows == 2 ? Pixels(dest + gap) : nullptr;
  switch (op) {
  case kTexLiteral:
    if (opaque && N == 1 && Rows == 1)
      StorePalettePixels(out, payload, m, palette);
    else if (!opaque)
      MixPalettePixels<N, Rows, Weight::kPacket>(out, below, payload, m, palette, nullptr, uint32_t(v));
    else
      return nullptr;
    break;
  case kTexRepeat:
    if (opaque && N == 1 && Rows == 1) {
      std::fill_n(out, m, palette[payload[0]]);
    } else if (!opaque) {
      // The wide loop takes the first multiple of eight, the plain one the rest.
      const int done = WideMixPixelRun(out, below, N * m, palette[payload[0]], uint32_t(v));
      if (done < N * m)
        MixPixelRun<Rows>(out + done, below ? below + done : nullptr, N * m - done, palette[payload[0]], uint32_t(v));
    } else {
      return nullptr;
    }
    break;
  case kTexAlpha:
    if (opaque)
      MixPalettePixels<N, Rows, Weight::kOwn>(out, below, payload, m, palette, nullptr, 0);
    else
      MixPalettePixels<N, Rows, Weight::kTable>(out, below, payload, m, palette, currentTable, 0);
    break;
  default:
    return nullptr;
  }
  return dest + 4 * N * m;
}

// Draws `m` pixels of one packet's payload, each `n` times, into the row at `dest` and,
// where `gap` is not 0, the row `gap` bytes on; gives the next destination.
uint8_t *DrawRun(Blit mode, uint8_t op, const uint8_t *payload, const uint32_t *decoded, int m, uint8_t *dest,
                 ptrdiff_t gap, int n, const uint32_t *palette, int v) {
  if (op == kTexTransparent)
    return dest + 4 * m * n;
  if (mode != Blit::kMarked) {
    uint8_t *end = nullptr;
    if (decoded && n == 1)
      end = gap ? DrawDecodedRun<1, 2>(mode, op, decoded, m, dest, gap, v)
                : DrawDecodedRun<1, 1>(mode, op, decoded, m, dest, gap, v);
    else if (decoded && n == 2)
      end = gap ? DrawDecodedRun<2, 2>(mode, op, decoded, m, dest, gap, v)
                : DrawDecodedRun<2, 1>(mode, op, decoded, m, dest, gap, v);
    if (end)
      return end;
    if (n == 1)
      end = gap ? DrawPaletteRun<1, 2>(mode, op, payload, m, dest, gap, palette, v)
                : DrawPaletteRun<1, 1>(mode, op, payload, m, dest, gap, palette, v);
    else if (n == 2)
      end = gap ? DrawPaletteRun<2, 2>(mode, op, payload, m, dest, gap, palette, v)
                : DrawPaletteRun<2, 1>(mode, op, payload, m, dest, gap, palette, v);
    if (end)
      return end;
  }
  if (gap)
    DrawRunAnyScale(mode, op, payload, m, dest + gap, n, palette, v);
  return DrawRunAnyScale(mode, op, payload, m, dest, n, palette, v);
}

// The walk of one row: skip whole packets, enter the one reached, draw `count` pixels.
void WalkRow(Blit mode, uint8_t *dest, ptrdiff_t gap, const uint8_t *row, const uint32_t *decoded, int skip, int count,
             const uint32_t *palette, int v, int n) {
  const int firstColumn = skip;
  const uint8_t *p = row;
  uint8_t op = 0;
  int c = 0;
  const uint8_t *payload = nullptr;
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
  while (c <= skip) {
    skip -= c;
    if (!next())
      return;
  }
  const uint32_t *at = decoded ? decoded + firstColumn : nullptr; // the decoded pixel of the first drawn column
  c -= skip;
  payload += kKinds[op].perPixel * skip;
  while (count > 0) {
    int m = std::min(count, c);
    dest = DrawRun(mode, op, payload, at, m, dest, gap, n, palette, v);
    if (at)
      at += c;
    count -= m;
    if (count == 0 || !next())
      return;
  }
}

bool IsTransparentPixel(const uint8_t *p, const uint8_t *mask, int i, bool wide) {
  if (mask)
    return mask[i] == 0;
  return wide ? (p[4 * i] | p[4 * i + 1] | p[4 * i + 2]) == 0 : p[i] == 0;
}
bool IsOpaquePixel(const uint8_t *p, const uint8_t *mask, int i, bool wide) {
  return mask ? mask[i] == 255 : !IsTransparentPixel(p, nullptr, i, wide);
}
bool SamePixel(const uint8_t *p, int i, int j, bool wide) {
  return wide ? std::memcmp(p + 4 * i, p + 4 * j, 3) == 0 : p[i] == p[j];
}
bool IsRepeatAhead(const uint8_t *p, const uint8_t *mask, int i, int count, bool wide) {
  if (count - i < 10)
    return false;
  for (int k = i; k < i + 10; ++k)
    if (!SamePixel(p, i, k, wide) || !IsOpaquePixel(p, mask, k, wide))
      return false;
  return true;
}
} // namespace

void DecodeTexRow(const uint8_t *row, int width, const uint32_t *palette, uint32_t *out) {
  for (int x = 0; x < width;) {
    const uint8_t op = row[0];
    const int count = std::min<int>(GetLE16(row + 1), width - x);
    const uint8_t *payload = row + 3;
    for (int i = 0; i < count; ++i, ++x)
      switch (op) {
      case kTexLiteral:
        out[x] = palette[payload[i]];
        break;
      case kTexRepeat:
        out[x] = palette[payload[0]];
        break;
      case kTexAlpha:
        out[x] = (palette[payload[2 * i]] & 0xFFFFFFu) | uint32_t(payload[2 * i + 1]) << 24;
        break;
      case kTexLiteral24:
        out[x] = Pixel24(payload + 3 * i);
        break;
      case kTexRepeat24:
        out[x] = Pixel24(payload);
        break;
      case kTexAlpha24:
        out[x] = (Pixel24(payload + 4 * i) & 0xFFFFFFu) | uint32_t(payload[4 * i + 3]) << 24;
        break;
      default:
        out[x] = 0;
      }
    row = payload + TexPayloadBytes(op, GetLE16(row + 1));
  }
}

long TexPayloadBytes(uint8_t opcode, uint32_t count) {
  Kind kind = kKinds[opcode];
  return kind.perPixel < 0 ? -1 : kind.fixed + static_cast<long>(kind.perPixel) * count;
}

bool TexRowIsValid(const uint8_t *row, size_t length, int width) {
  size_t at = 0;
  long pixels = 0;
  while (pixels < width) {
    if (at + 3 > length)
      return false;
    uint32_t count = GetLE16(row + at + 1);
    long payload = TexPayloadBytes(row[at], count);
    if (payload < 0 || count == 0 || at + 3 + static_cast<size_t>(payload) > length)
      return false;
    at += 3 + static_cast<size_t>(payload);
    pixels += count;
  }
  return pixels == width;
}

void SelectAlphaTable(int alpha) {
  for (const AlphaTable &t : alphaTables)
    if (t.alpha == alpha) {
      currentTable = t.weight;
      return;
    }
  lastFilled ^= 1;
  AlphaTable &t = alphaTables[lastFilled];
  t.alpha = alpha;
  for (int i = 0; i < 256; ++i)
    t.weight[i] = i * alpha / 255;
  currentTable = t.weight;
}

void BlitRowOpaque(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette, int alpha,
                   const uint32_t *decoded) {
  WalkRow(Blit::kOpaque, dest, 0, row, decoded, firstColumn, count, palette, alpha, 1);
}

void MixDecodedAtOwnAlpha(uint32_t *dest, const uint32_t *source, int m) {
  const int done = WideMixOwnAlpha(dest, source, m);
  if (done < m)
    MixDecodedPixels<1, 1, MixWeight::kOwn>(dest + done, nullptr, source + done, m - done, 0);
}

void MixDecodedAtViewAlpha(uint32_t *dest, const uint32_t *source, int m, int v) {
  const int done = WideMixDecoded(dest, nullptr, source, m, 1, uint32_t(v), MixWeight::kPacket);
  if (done < m)
    MixDecodedPixels<1, 1, MixWeight::kPacket>(dest + done, nullptr, source + done, m - done, uint32_t(v));
}

void MixDecodedAtScaledAlpha(uint32_t *dest, const uint32_t *source, int m, int v) {
  const int done = WideMixDecoded(dest, nullptr, source, m, 1, uint32_t(v), MixWeight::kTable);
  if (done < m)
    MixDecodedPixels<1, 1, MixWeight::kTable>(dest + done, nullptr, source + done, m - done, uint32_t(v));
}

void BlitRowBlended(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette, int alpha,
                    int scale, const uint32_t *decoded) {
  if (!currentTable)
    SelectAlphaTable(alpha);
  WalkRow(Blit::kBlended, dest, 0, row, decoded, firstColumn, count, palette, alpha, std::max(1, scale));
}

void BlitRowBlendedTwice(uint8_t *dest, ptrdiff_t gap, const uint8_t *row, int firstColumn, int count,
                         const uint32_t *palette, int alpha, int scale, const uint32_t *decoded) {
  if (!currentTable)
    SelectAlphaTable(alpha);
  WalkRow(Blit::kBlended, dest, gap, row, decoded, firstColumn, count, palette, alpha, std::max(1, scale));
}

void BlitRowMarked(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette, int alpha,
                   int scale) {
  if (!currentTable)
    SelectAlphaTable(alpha);
  WalkRow(Blit::kMarked, dest, 0, row, nullptr, firstColumn, count, palette, alpha, std::max(1, scale));
}

uint8_t *EncodeRLE(const uint8_t *pixels, int count, int &size, const uint8_t *alphaMask, int mode) {
  size = 0;
  const bool wide = mode == 128;
  const bool blendMode = mode == kTexOverlay || mode == kTexScreen || mode == kTexAdd || mode == kTexMultiply ||
                         mode == kTexMultiplyAdd;
  const int stride = wide ? 3 : 1;
  size_t out = 0;
  bool overflow = count < 0 || count > 0xFFFF;
  auto emit = [&](uint8_t op, int run, int payloadBytes) -> uint8_t * {
    if (out + 3 + static_cast<size_t>(payloadBytes) > sizeof workBuffer) {
      overflow = true;
      return nullptr;
    }
    workBuffer[out] = op;
    PutLE16(workBuffer + out + 1, static_cast<uint16_t>(run));
    uint8_t *payload = workBuffer + out + 3;
    out += 3 + static_cast<size_t>(payloadBytes);
    return payload;
  };
  auto colour = [&](int i) { return pixels + (wide ? 4 * i : i); };
  for (int i = 0; i < count && !overflow;) {
    int end = i + 1;
    if (IsTransparentPixel(pixels, alphaMask, i, wide)) {
      while (end < count && IsTransparentPixel(pixels, alphaMask, end, wide))
        ++end;
      emit(kTexTransparent, end - i, 0);
    } else if (alphaMask && alphaMask[i] < 255) {
      while (end < count && alphaMask[end] > 0 && alphaMask[end] < 255)
        ++end;
      if (uint8_t *p = emit(wide ? kTexAlpha24 : kTexAlpha, end - i, (end - i) * (stride + 1)))
        for (int k = i; k < end; ++k, p += stride + 1) {
          std::memcpy(p, colour(k), static_cast<size_t>(stride));
          p[stride] = alphaMask[k];
        }
    } else if (!blendMode && IsRepeatAhead(pixels, alphaMask, i, count, wide)) {
      while (end < count && SamePixel(pixels, i, end, wide) && IsOpaquePixel(pixels, alphaMask, end, wide))
        ++end;
      if (uint8_t *p = emit(wide ? kTexRepeat24 : kTexRepeat, end - i, stride))
        std::memcpy(p, colour(i), static_cast<size_t>(stride));
    } else {
      if (blendMode)
        while (end < count && IsOpaquePixel(pixels, alphaMask, end, false))
          ++end;
      else
        while (end < count && IsOpaquePixel(pixels, alphaMask, end, wide) &&
               !IsRepeatAhead(pixels, alphaMask, end, count, wide))
          ++end;
      uint8_t op = blendMode ? static_cast<uint8_t>(mode) : static_cast<uint8_t>(wide ? kTexLiteral24 : kTexLiteral);
      if (uint8_t *p = emit(op, end - i, (end - i) * stride))
        for (int k = i; k < end; ++k, p += stride)
          std::memcpy(p, colour(k), static_cast<size_t>(stride));
    }
    i = end;
  }
  if (overflow) {
    ReportAssert("row code fits the 4096-byte work buffer", __FILE__, __LINE__);
    return nullptr;
  }
  auto *block = new uint8_t[out ? out : 1];
  std::memcpy(block, workBuffer, out);
  size = static_cast<int>(out);
  return block;
}

uint32_t MakePixel(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16 | 0xFF000000u;
}
uint32_t PixelFromRGB(const uint8_t *rgb) { return MakePixel(rgb[0], rgb[1], rgb[2]); }
uint32_t PixelFromColorRef(uint32_t c) { return MakePixel(Low(c), Low(c >> 8), Low(c >> 16)); }
void PixelToRGBA(uint32_t pixel, uint8_t *rgba) {
  rgba[0] = Low(pixel >> 16);
  rgba[1] = Low(pixel >> 8);
  rgba[2] = Low(pixel);
  rgba[3] = 255;
}
void PackRGB(uint32_t pixel, uint8_t *rgb) {
  rgb[0] = Low(pixel >> 16);
  rgb[1] = Low(pixel >> 8);
  rgb[2] = Low(pixel);
}

int FindNearestPaletteIndex(const uint8_t *palette, int r, int g, int b) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    int dr = palette[3 * i] - r, dg = palette[3 * i + 1] - g, db = palette[3 * i + 2] - b;
    if (std::abs(dr) > 100 || std::abs(dg) > 100 || std::abs(db) > 100)
      continue;
    long distance = static_cast<long>(dr) * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0)
        break;
    }
  }
  return best;
}

namespace {
uint8_t inverseCube[32 * 32 * 32];
}

void BuildInverseColorCube(const uint8_t *palette) {
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 32; ++g)
      for (int b = 0; b < 32; ++b)
        inverseCube[r * 1024 + g * 32 + b] = static_cast<uint8_t>(FindNearestPaletteIndex(palette, r * 8, g * 8, b * 8));
}

uint8_t LookupInverseColorCube(int r, int g, int b) {
  return inverseCube[((r & 0xF8) * 128 + (g & 0xF8) * 4 + ((b & 0xFF) >> 3)) & 0x7FFF];
}

bool DecodeRle8(const uint8_t *code, size_t codeSize, uint8_t *pixels, int width, int height) {
  long x = 0, y = 0;
  auto put = [&](uint8_t value) {
    if (x >= 0 && x < width && y >= 0 && y < height)
      pixels[y * width + x] = value;
    ++x;
  };
  for (size_t i = 0; i + 1 < codeSize;) {
    uint8_t count = code[i], value = code[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count; ++k)
        put(value);
      continue;
    }
    switch (value) {
    case 0: // end of line
      x = 0;
      ++y;
      break;
    case 1: // end of bitmap
      return true;
    case 2: // delta
      if (i + 2 > codeSize)
        return false;
      x += code[i];
      y += code[i + 1];
      i += 2;
      break;
    default: // absolute run, padded to an even length
      if (i + value > codeSize)
        return false;
      for (int k = 0; k < value; ++k)
        put(code[i + static_cast<size_t>(k)]);
      i += value + (value & 1u);
    }
  }
  return false;
}

void CopyPixels8(uint8_t *dest, const uint8_t *source, int width, int height) {
  if (width > 0 && height > 0)
    std::memcpy(dest, source, static_cast<size_t>(width) * static_cast<size_t>(height));
}
