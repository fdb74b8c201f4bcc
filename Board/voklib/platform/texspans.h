// A decoded row's packets grouped as an opaque draw takes them: adjacent packets of one
// way of drawing make one span, so the draw walks a few spans a row and reads the coded
// row only for the blend kinds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum class TexSpanKind : uint8_t {
  kSkip,     // transparent
  kCopy,     // literal and repeat kinds: the decoded pixels as they are
  kOwnAlpha, // alpha kinds: the decoded pixels at their alpha bytes
  kCoded,    // the blend kinds, drawn from the coded row
};

struct TexSpan {
  TexSpanKind kind;
  uint32_t count; // pixels
};

// Appends the spans of a validated row of `width` pixels.
void AppendTexSpans(const uint8_t *row, int width, std::vector<TexSpan> &spans);
// Whether the spans are one copy of the whole row.
bool TexSpansAreOneCopy(const TexSpan *spans, size_t count, int width);

// A decoded cel as the opaque draw reads it: row r's spans from spans[firstSpan[r]], its
// pixels (DecodeTexRow) `width` apart from `decoded`; the coded rows, palette and view
// alpha for the blend kinds.
struct TexSpanCel {
  const TexSpan *spans;
  const uint32_t *firstSpan;
  const uint32_t *decoded;
  size_t width;
  const uint8_t *const *rows;
  const uint32_t *palette;
  int alpha;
};

// Rows `top` to `bottom` (not included), `count` pixels from column `left`, into the rows
// from `line` on, `pitch` bytes apart: what BlitRowOpaque draws of each row.
void BlitOpaqueBySpans(const TexSpanCel &cel, uint8_t *line, ptrdiff_t pitch, int top, int bottom, int left,
                       int count);
// What BlitRowBlended draws of each row at scale 1, the view alpha 0 to 255 (the alpha
// table for it selected): colour spans mixed at it, alpha spans at their bytes scaled by it.
void BlitBlendedBySpans(const TexSpanCel &cel, uint8_t *line, ptrdiff_t pitch, int top, int bottom, int left,
                        int count);
