#include "platform/texspans.h"
#include "common/LittleEndian.h"
#include "platform/tex.h"

#include <algorithm>
#include <cstring>

namespace {
TexSpanKind KindOf(uint8_t op) {
  switch (op) {
  case kTexTransparent:
    return TexSpanKind::kSkip;
  case kTexLiteral:
  case kTexRepeat:
  case kTexLiteral24:
  case kTexRepeat24:
    return TexSpanKind::kCopy;
  case kTexAlpha:
  case kTexAlpha24:
    return TexSpanKind::kOwnAlpha;
  default:
    return TexSpanKind::kCoded;
  }
}

// The blend kinds of row `y` from the coded row, `m` pixels from `column`.
template <bool Blended>
[[gnu::noinline]] void DrawCoded(const TexSpanCel &cel, int y, uint32_t *out, int column, int m) {
  const uint32_t *decoded = cel.decoded + static_cast<size_t>(y) * cel.width;
  if constexpr (Blended)
    BlitRowBlended(reinterpret_cast<uint8_t *>(out), cel.rows[y], column, m, cel.palette, cel.alpha, 1, decoded);
  else
    BlitRowOpaque(reinterpret_cast<uint8_t *>(out), cel.rows[y], column, m, cel.palette, cel.alpha, decoded);
}
} // namespace

void AppendTexSpans(const uint8_t *row, int width, std::vector<TexSpan> &spans) {
  const size_t first = spans.size();
  for (int x = 0; x < width;) {
    const uint8_t op = row[0];
    const int count = GetLE16(row + 1);
    const uint32_t taken = static_cast<uint32_t>(std::min(count, width - x));
    const TexSpanKind kind = KindOf(op);
    if (spans.size() > first && spans.back().kind == kind)
      spans.back().count += taken;
    else
      spans.push_back({kind, taken});
    x += static_cast<int>(taken);
    row += 3 + TexPayloadBytes(op, static_cast<uint32_t>(count));
  }
}

bool TexSpansAreOneCopy(const TexSpan *spans, size_t count, int width) {
  return count == 1 && spans[0].kind == TexSpanKind::kCopy && spans[0].count == static_cast<uint32_t>(width);
}

// One loop for all the rows, with no call of its own per row: with a function per row the
// draw of a cel of copies took a seventh longer, likely its registers reloaded from the
// stack right after each copy waiting behind the copy's stores (low 12 address bits alike).
namespace {
template <bool Blended>
void BlitBySpans(const TexSpanCel &cel, uint8_t *line, ptrdiff_t pitch, int top, int bottom, int left, int count) {
  const uint32_t *pixels = cel.decoded + static_cast<size_t>(top) * cel.width + left;
  for (int y = top; y < bottom; ++y, line += pitch, pixels += cel.width) {
    const TexSpan *span = cel.spans + cel.firstSpan[y];
    int column = 0; // of the span's first pixel
    while (column + static_cast<int>(span->count) <= left)
      column += static_cast<int>(span++->count);
    auto *out = reinterpret_cast<uint32_t *>(line);
    const uint32_t *from = pixels;
    int rest = column + static_cast<int>(span->count) - left; // of the span from `from` on
    for (int n = count;;) {
      const int m = std::min(n, rest);
      if (span->kind == TexSpanKind::kCopy) {
        if constexpr (Blended)
          MixDecodedAtViewAlpha(out, from, m, cel.alpha);
        else
          std::memcpy(out, from, 4 * static_cast<size_t>(m));
      } else if (span->kind == TexSpanKind::kOwnAlpha) {
        if constexpr (Blended)
          MixDecodedAtScaledAlpha(out, from, m, cel.alpha);
        else
          MixDecodedAtOwnAlpha(out, from, m);
      } else if (span->kind == TexSpanKind::kCoded) {
        DrawCoded<Blended>(cel, y, out, left + count - n, m);
      }
      n -= m;
      if (n == 0)
        break;
      out += m;
      from += m;
      rest = static_cast<int>((++span)->count);
    }
  }
}
} // namespace

void BlitOpaqueBySpans(const TexSpanCel &cel, uint8_t *line, ptrdiff_t pitch, int top, int bottom, int left,
                       int count) {
  BlitBySpans<false>(cel, line, pitch, top, bottom, left, count);
}

void BlitBlendedBySpans(const TexSpanCel &cel, uint8_t *line, ptrdiff_t pitch, int top, int bottom, int left,
                        int count) {
  BlitBySpans<true>(cel, line, pitch, top, bottom, left, count);
}
