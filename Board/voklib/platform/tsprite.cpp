/*
 * Reads a run-length-coded image resource into loops of cels at construction and draws or samples
 * single cels afterwards. Parsing checks each row once and keeps pointers into the resource data,
 * so later packet walks need no bounds checks but do need that data to stay in place. Drawing
 * clips in scaled pixels, then either goes by the spans of the decoded pixels or takes the rows
 * one at a time through a blitter. The decoded pixels and spans are built at a cel's first draw
 * and kept with it. Pixel queries and hit tests walk the coded rows instead.
 */
#include "platform/tsprite.h"
#include "platform/FrameBuffer.h"
#include "common/LittleEndian.h"
#include "platform/cliprect.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "platform/tex.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
const uint32_t kPaletteOffset = 8;
// The palette's 256 x 3 = 768 bytes start at 8, which puts the loop count at 776.
const uint32_t kLoopsOffset = 776;

int16_t S16(const uint8_t *p) { return static_cast<int16_t>(GetLE16(p)); }

using RowBlitter = void (*)(uint8_t *dest, const uint8_t *row, int firstColumn, int count, const uint32_t *palette,
                            int alpha, int scale, const uint32_t *decoded);

// Drops the scale to fit RowBlitter, so it may be chosen at scale 1 only, as Draw does.
void Opaque(uint8_t *dest, const uint8_t *row, int first, int count, const uint32_t *palette, int alpha, int,
            const uint32_t *decoded) {
  BlitRowOpaque(dest, row, first, count, palette, alpha, decoded);
}

// Ignores the decoded pixels; Draw passes null for them when it marks.
void Marked(uint8_t *dest, const uint8_t *row, int first, int count, const uint32_t *palette, int alpha, int scale,
            const uint32_t *) {
  BlitRowMarked(dest, row, first, count, palette, alpha, scale);
}

// One frame-buffer row of a scaled cel row, or two (`gap` bytes apart) when `twice` is
// set: `left` scaled pixels into the cel's scaled row, `width` frame-buffer pixels. A
// source pixel cut by the clip at either end is drawn whole into a scratch run and only
// its visible part is copied, so nothing shifts.
void BlitScaledSpan(RowBlitter blit, uint8_t *dest, ptrdiff_t gap, const uint8_t *row, const uint32_t *decoded,
                    int left, int width, const uint32_t *palette, int alpha, int s, std::vector<uint32_t> &scratch) {
  auto *out = reinterpret_cast<uint32_t *>(dest);
  // Draws one source pixel, s wide, and keeps `take` frame-buffer pixels of it from `skip` on. The
  // destination is copied into the scratch run first because a blend reads what lies under it;
  // without that it would mix with leftovers of an earlier pixel.
  auto partial = [&](int column, int skip, int take) {
    scratch.resize(static_cast<size_t>(s));
    for (int r = 0; r < (gap ? 2 : 1); ++r) {
      auto *to = reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(out) + r * gap);
      std::copy(to, to + take, scratch.begin() + skip);
      blit(reinterpret_cast<uint8_t *>(scratch.data()), row, column, 1, palette, alpha, s, decoded);
      std::copy(scratch.begin() + skip, scratch.begin() + skip + take, to);
    }
    out += take;
    width -= take;
  };
  // With s = 3, left = 5 and width = 8: column 1 has a lead of 2 and gives 1 pixel, columns 2 and
  // 3 are drawn whole for 6, and column 4 gives the last 1.
  int column = left / s;
  if (int lead = left % s; lead != 0)
    partial(column++, lead, std::min(s - lead, width));
  if (int whole = width / s; whole > 0) {
    // Draw sets a gap only when the blitter is BlitRowBlended, so the two-row form can stand in
    // for it here.
    if (gap)
      BlitRowBlendedTwice(reinterpret_cast<uint8_t *>(out), gap, row, column, whole, palette, alpha, s, decoded);
    else
      blit(reinterpret_cast<uint8_t *>(out), row, column, whole, palette, alpha, s, decoded);
    out += whole * s;
    width -= whole * s;
    column += whole;
  }
  if (width > 0)
    partial(column, 0, width);
}
} // namespace

TSprite::TSprite(uint32_t type, uint32_t number, ResourceManager *manager) : Resource(type, number, manager) {
  Parse();
}
TSprite::TSprite(uint32_t type, const char *name, ResourceManager *manager) : Resource(type, name, manager) {
  Parse();
}
TSprite::TSprite(uint32_t type, uint32_t number, const void *data, uint32_t size, ResourceManager *manager)
    : Resource(type, number, data, size, manager) {
  Parse();
}
TSprite::~TSprite() = default;

const uint8_t *TSprite::Reader::Take(uint32_t n) {
  // Compares against size - n, not at + n, which could wrap around. With size 800 and at 790, a
  // request for 12 fails since 790 > 788. The first fault is kept, and once it is set each further
  // Take gives null, so callers may check late.
  if (fault || n > size || at > size - n) {
    fault = fault ? fault : "counts past the data";
    return nullptr;
  }
  const uint8_t *p = data + at;
  at += n;
  return p;
}

// The head and palette are skipped; the loop count follows them.
int TSprite::ParseSpriteData(Reader &reader) {
  reader.at = kLoopsOffset + 2;
  if (reader.size < reader.at) {
    reader.fault = "shorter than its head and palette";
    return 0;
  }
  // The count is signed: 0x8000 and above read as negative and are refused with zero.
  const int loops = S16(reader.data + kLoopsOffset);
  if (loops <= 0)
    reader.fault = "no loops";
  return loops;
}

bool TSprite::ParseSpriteLoop(Reader &reader, std::vector<Cel> &table) {
  const uint8_t *p = reader.Take(2);
  const int cels = p ? S16(p) : 0;
  // Tests `p` so that a failed Take keeps its own fault text.
  if (p && cels <= 0)
    reader.fault = "a loop without cels";
  for (int c = 0; c < cels && !reader.fault; ++c) {
    Cel cel;
    if (!ParseSpriteCel(reader, cel))
      break;
    table.push_back(std::move(cel));
  }
  return !reader.fault;
}

bool TSprite::ParseSpriteCel(Reader &reader, Cel &cel) {
  const uint8_t *head = reader.Take(12);
  if (!head)
    return false;
  // Bytes 4 to 7 of the head are not read. A width or height of zero passes; only negative sizes
  // are refused.
  cel = Cel{};
  cel.width = S16(head);
  cel.height = S16(head + 2);
  cel.xOffset = S16(head + 8);
  cel.yOffset = S16(head + 10);
  if (cel.width < 0 || cel.height < 0) {
    reader.fault = "a cel of negative size";
    return false;
  }
  // Each row is a 16-bit byte length and then that many bytes of packets. The check against the
  // cel's width is what lets AppendTexSpans, ReadCelPixel and the blitters step from packet to
  // packet without knowing the row's length.
  for (int r = 0; r < cel.height && !reader.fault; ++r) {
    const uint8_t *length = reader.Take(2);
    const uint8_t *row = length ? reader.Take(GetLE16(length)) : nullptr;
    if (row && !TexRowIsValid(row, GetLE16(length), cel.width))
      reader.fault = "a row that does not code its cel's width";
    // A null row is pushed only together with a fault, and Parse then drops all the loops.
    cel.rows.push_back(row);
  }
  return !reader.fault;
}

void TSprite::Parse() {
  loops_.clear();
  const uint8_t *data = GetData();
  if (!data)
    return;
  Reader reader{data, GetSize(), 0, nullptr};
  const int loops = ParseSpriteData(reader);
  for (int l = 0; l < loops && !reader.fault; ++l) {
    std::vector<Cel> table;
    ParseSpriteLoop(reader, table);
    // The table of a loop that failed is added too; the fault branch below clears it with the
    // others.
    loops_.push_back(std::move(table));
  }
  if (reader.fault) {
    loops_.clear();
    DebugPrintf("Resource %d.TEX  is damaged: %s.\r\n", static_cast<int>(GetNumber()), reader.fault);
    ReportAssert("TEX data holds together", __FILE__, __LINE__);
    return;
  }
  // Converted only after the whole resource has passed, so refused data leaves the palette at
  // zeros.
  for (int i = 0; i < 256; ++i)
    palette_[i] = PixelFromRGB(data + kPaletteOffset + 3 * i);
}

const TSprite::Cel *TSprite::CelAt(int loop, int cel) const {
  if (loop < 0 || loop >= GetNumLoops() || cel < 0 || cel >= static_cast<int>(loops_[loop].size()))
    return nullptr;
  return &loops_[loop][cel];
}

// std::as_const picks the const overload; without it this function would call itself without end.
TSprite::Cel *TSprite::CelAt(int loop, int cel) { return const_cast<Cel *>(std::as_const(*this).CelAt(loop, cel)); }

namespace {
// Cels past this many pixels (a row code can make a wide cel of a few bytes) are drawn
// from their coded rows alone.
const size_t kMostDecodedPixels = size_t(4) << 20;
} // namespace

const uint32_t *TSprite::DecodedRows(Cel &cel) const {
  const size_t width = static_cast<size_t>(cel.width);
  // The limit is 4,194,304 pixels, or 16 MB decoded: a 2048 x 2048 cel is still decoded, a 30000 x
  // 140 one is not. Callers must take null as a sign to draw from the coded rows.
  if (width * cel.rows.size() > kMostDecodedPixels)
    return nullptr;
  if (cel.decoded.empty() && width > 0 && cel.height > 0) {
    cel.decoded.resize(width * cel.rows.size());
    cel.solid = true;
    for (size_t r = 0; r < cel.rows.size(); ++r) {
      DecodeTexRow(cel.rows[r], cel.width, palette_, cel.decoded.data() + r * width);
      // Recorded before the row's spans are appended, so the spans from here to the end of the
      // vector are this row's, which is what the solid test below counts.
      cel.firstSpan.push_back(static_cast<uint32_t>(cel.spans.size()));
      AppendTexSpans(cel.rows[r], cel.width, cel.spans);
      cel.solid = cel.solid && TexSpansAreOneCopy(&cel.spans[cel.firstSpan[r]], cel.spans.size() - cel.firstSpan[r],
                                                  cel.width);
    }
    cel.firstSpan.push_back(static_cast<uint32_t>(cel.spans.size()));
  }
  return cel.decoded.data();
}

int TSprite::GetNumCels(int loop) const {
  return loop >= 0 && loop < GetNumLoops() ? static_cast<int>(loops_[loop].size()) : 0;
}
int TSprite::GetWidth(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->width : 0; }
int TSprite::GetHeight(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->height : 0; }
int TSprite::GetXOffset(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->xOffset : 0; }
int TSprite::GetYOffset(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->yOffset : 0; }
const uint8_t *TSprite::GetPaletteRGB() const {
  // Refused data has no loops, so it gives null here even when its bytes are loaded.
  return loops_.empty() ? nullptr : const_cast<TSprite *>(this)->GetData() + kPaletteOffset;
}

void TSprite::Draw(int loop, int cel, FrameBuffer *frameBuffer, RECT dest, RECT source, int alpha, int scale,
                   const RECT *clip) {
  if (!frameBuffer || !frameBuffer->GetMemory())
    return;
  if (frameBuffer->GetBytesPerPixel() != 4) {
    VOK_ASSERT_AS(false, "frameBuffer->GetBytesPerPixel() == 4");
    return;
  }
  const PixelSurface surface{frameBuffer->GetRow(0), frameBuffer->GetWidth(), frameBuffer->GetHeight(),
                             frameBuffer->GetPitch()};
  Draw(loop, cel, surface, dest, source, alpha, scale, clip);
}

// Clipping runs in scaled pixels, with the source as it lies in the scaled cel, so a
// clip edge may fall inside a source pixel.
void TSprite::Draw(int loop, int cel, const PixelSurface &surface, RECT dest, RECT source, int alpha, int scale,
                   const RECT *clip) {
  Cel *c = CelAt(loop, cel);
  if (!c || !surface.pixels)
    return;
  // A scale of zero or less counts as 1.
  const int s = std::max(1, scale);
  // The sizes are compared before scaling: a dest and a source both 40 wide at scale 2 cover 80
  // frame-buffer pixels from dest.left, and the smaller of the two sizes wins.
  const LONG width = std::min(dest.right - dest.left, source.right - source.left);
  const LONG height = std::min(dest.bottom - dest.top, source.bottom - source.top);
  RECT scaledDest{dest.left, dest.top, dest.left + width * s, dest.top + height * s};
  RECT scaledSource{source.left * s, source.top * s, (source.left + width) * s, (source.top + height) * s};
  RECT bounds{0, 0, surface.width, surface.height};
  if (clip)
    bounds = IntersectRects(bounds, *clip);
  if (IsRectEmpty(bounds) ||
      !ClipBlitRects(scaledDest, bounds, scaledSource, RECT{0, 0, c->width * s, c->height * s}))
    return;
  // The last column and row are inclusive, hence the - 1. At s = 3 a clipped span from 5 to 13
  // touches columns 1 to 4, so it counts 4 source pixels a row, not 8.
  const int firstColumn = scaledSource.left / s, lastColumn = (scaledSource.right - 1) / s;
  const int firstRow = scaledSource.top / s, lastRow = (scaledSource.bottom - 1) / s;
  PixelsDrawn += static_cast<uint32_t>((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1));
  const bool marked = gFramework.showColoredAlpha;
  // Full alpha at a larger scale is not opaque in this sense: it goes through BlitRowBlended,
  // which needs the alpha table selected below.
  const bool opaque = !marked && alpha >= 255 && s == 1;
  if (!opaque)
    SelectAlphaTable(alpha);
  const RowBlitter blit = opaque ? Opaque : marked ? Marked : BlitRowBlended;
  const uint32_t *decoded = marked ? nullptr : DecodedRows(*c);
  const int spanWidth = scaledDest.right - scaledDest.left;
  std::vector<uint32_t> scratch;
  uint8_t *line = surface.pixels + static_cast<ptrdiff_t>(scaledDest.top) * surface.pitch + 4 * scaledDest.left;
  // Spans exist only where decoding took place, so a cel over the size limit goes on to the row
  // loop even when opaque.
  if (opaque && decoded) {
    DrawOpaque(*c, line, surface.pitch, scaledSource, alpha, decoded);
    return;
  }
  // A blend at scale 1 by the rows' spans too: a colour span is one mix, whatever packets
  // of literal and repeat kinds it joins, and the coded rows are read only for the blend kinds.
  if (blit == BlitRowBlended && s == 1 && decoded && alpha >= 0) { // below 255: 255 drew opaque
    const TexSpanCel spans{c->spans.data(), c->firstSpan.data(), decoded, static_cast<size_t>(c->width), c->rows.data(),
                           palette_, alpha};
    BlitBlendedBySpans(spans, line, surface.pitch, scaledSource.top, scaledSource.bottom, scaledSource.left, spanWidth);
    return;
  }
  // Left for this loop are marked draws, scales above 1, cels without decoded pixels and negative
  // alphas. `y` counts scaled rows, so y / s is the cel's row.
  for (int y = scaledSource.top; y < scaledSource.bottom; ++y, line += surface.pitch) {
    const uint8_t *row = c->rows[static_cast<size_t>(y / s)];
    const uint32_t *pixels = decoded ? decoded + static_cast<size_t>(y / s) * static_cast<size_t>(c->width) : nullptr;
    if (s == 1) {
      blit(line, row, scaledSource.left, spanWidth, palette_, alpha, 1, pixels);
      continue;
    }
    // Two frame-buffer rows of one source row in one walk where the blend allows it.
    const bool pair = blit == BlitRowBlended && y + 1 < scaledSource.bottom && (y + 1) / s == y / s;
    // A gap of 0 asks for one row. At s = 3, starting at y = 4, rows 4 and 5 go as a pair, then 6
    // and 7, and 8 alone, because 9 belongs to the next source row.
    BlitScaledSpan(blit, line, pair ? surface.pitch : 0, row, pixels, scaledSource.left, spanWidth, palette_, alpha, s,
                   scratch);
    if (pair) {
      // Steps over the second row of the pair; the loop header steps over the first.
      ++y;
      line += surface.pitch;
    }
  }
}

// Rows by their spans; a solid cel whose rows lie in the frame buffer as they lie in the
// decoded pixels, whole rows one after the other, is one copy.
void TSprite::DrawOpaque(const Cel &cel, uint8_t *line, int pitch, const RECT &source, int alpha,
                         const uint32_t *decoded) const {
  const size_t width = static_cast<size_t>(cel.width);
  const int count = source.right - source.left;
  // The source is already clipped to the cel, so a count of the full width means it starts at
  // column 0 and the copy needs no column offset. The pitch must match exactly, or the rows would
  // drift.
  if (cel.solid && count == cel.width && static_cast<size_t>(pitch) == 4 * width) {
    std::memcpy(line, decoded + static_cast<size_t>(source.top) * width,
                4 * width * static_cast<size_t>(source.bottom - source.top));
    return;
  }
  const TexSpanCel spans{cel.spans.data(), cel.firstSpan.data(), decoded, width, cel.rows.data(), palette_, alpha};
  BlitOpaqueBySpans(spans, line, pitch, source.top, source.bottom, source.left, count);
}

void TSprite::ReadCelPixel(int loop, int cel, int x, int y, int &value, int &alpha, int &kind) const {
  value = 0;
  alpha = 0;
  kind = kTexTransparent;
  const Cel *c = CelAt(loop, cel);
  if (!c || x < 0 || y < 0 || x >= c->width || y >= c->height)
    return;
  const uint8_t *p = c->rows[static_cast<size_t>(y)];
  // `left` is the distance from the current packet's first pixel to x. For x = 7 over packets of 5
  // and 4 pixels, the first leaves left = 2 and the second holds the pixel as its third.
  for (int left = x, covered = 0; covered < c->width;) {
    uint8_t op = p[0];
    int count = GetLE16(p + 1);
    if (left < count) {
      kind = op;
      const uint8_t *payload = p + 3;
      // Alpha packets hold a value and alpha byte per pixel, repeat packets one value for the run,
      // and other byte-coded packets one value per pixel. Remaining opcodes with bit 0x80 set
      // report their kind only, with value and alpha 0.
      if (op == kTexAlpha) {
        value = payload[2 * left];
        alpha = payload[2 * left + 1];
      } else if (op == kTexRepeat) {
        value = payload[0];
      } else if (op != kTexTransparent && !(op & 0x80)) {
        value = payload[left];
      }
      return;
    }
    left -= count;
    covered += count;
    p += 3 + TexPayloadBytes(op, static_cast<uint32_t>(count));
  }
}

void TSprite::GetPixel(int loop, int cel, int x, int y, uint8_t *rgba, int &kind) const {
  int value = 0, alpha = 0;
  ReadCelPixel(loop, cel, x, y, value, alpha, kind);
  // A transparent or outside pixel has value 0 and so shows palette entry 0's colour at alpha 0.
  // The alpha byte is set after this call for each kind.
  PixelToRGBA(palette_[value], rgba);
  if (kind == kTexTransparent)
    rgba[3] = 0;
  else if (kind == kTexLiteral || kind == kTexRepeat || kind == kTexAdd || kind == kTexMultiply)
    rgba[3] = 255;
  else
    rgba[3] = static_cast<uint8_t>(alpha);
}

bool TSprite::HitTest(int loop, int cel, int x, int y, int threshold) const {
  return GetNumLoops() > 0 && CelHitTest(*this, loop, cel, x, y, threshold);
}

bool CelHitTest(const TSprite &sprite, int loop, int cel, int x, int y, int threshold) {
  int value = 0, alpha = 0, kind = 0;
  // Outside the cel the kind comes back transparent, so such points miss without a range check
  // here. With a threshold of 128 an alpha byte of 127 misses and 128 hits; the blend kinds do not
  // hit at any threshold.
  sprite.ReadCelPixel(loop, cel, x, y, value, alpha, kind);
  return kind == kTexLiteral || kind == kTexRepeat || (kind == kTexAlpha && alpha >= threshold);
}
