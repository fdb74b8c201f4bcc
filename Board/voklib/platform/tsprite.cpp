#include "tsprite.h"
#include "globals.h"
#include "shellfuncs.h"
#include "sysfuncs.h"
#include "tex.h"

#include <algorithm>

namespace {
const uint32_t kPaletteOffset = 8;
const uint32_t kLoopsOffset = 776;

int16_t S16(const uint8_t *p) { return static_cast<int16_t>(p[0] | p[1] << 8); }
uint16_t U16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Cuts `a` to `limitA` and `b` to `limitB`; every cut moves the other rect by as much.
bool ClipInStep(RECT &a, const RECT &limitA, RECT &b, const RECT &limitB) {
  LONG left = std::max({0, limitA.left - a.left, limitB.left - b.left});
  LONG top = std::max({0, limitA.top - a.top, limitB.top - b.top});
  LONG right = std::max({0, a.right - limitA.right, b.right - limitB.right});
  LONG bottom = std::max({0, a.bottom - limitA.bottom, b.bottom - limitB.bottom});
  a = {a.left + left, a.top + top, a.right - right, a.bottom - bottom};
  b = {b.left + left, b.top + top, b.right - right, b.bottom - bottom};
  return a.right > a.left && a.bottom > a.top;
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

void TSprite::Parse() {
  loops_.clear();
  const uint8_t *data = GetData();
  if (!data)
    return;
  const uint32_t size = GetSize();
  const char *fault = nullptr;
  uint32_t at = kLoopsOffset + 2;
  auto take = [&](uint32_t n) -> const uint8_t * {
    if (fault || n > size || at > size - n) {
      fault = fault ? fault : "counts past the data";
      return nullptr;
    }
    const uint8_t *p = data + at;
    at += n;
    return p;
  };
  int loops = size >= at ? S16(data + kLoopsOffset) : 0;
  if (size < at)
    fault = "shorter than its head and palette";
  else if (loops <= 0)
    fault = "no loops";
  for (int l = 0; l < loops && !fault; ++l) {
    const uint8_t *p = take(2);
    int cels = p ? S16(p) : 0;
    if (p && cels <= 0)
      fault = "a loop without cels";
    std::vector<Cel> table;
    for (int c = 0; c < cels && !fault; ++c) {
      const uint8_t *head = take(12);
      if (!head)
        break;
      Cel cel{S16(head), S16(head + 2), S16(head + 8), S16(head + 10), {}};
      if (cel.width < 0 || cel.height < 0) {
        fault = "a cel of negative size";
        break;
      }
      for (int r = 0; r < cel.height && !fault; ++r) {
        const uint8_t *length = take(2);
        const uint8_t *row = length ? take(U16(length)) : nullptr;
        if (row && !TexRowIsValid(row, U16(length), cel.width))
          fault = "a row that does not code its cel's width";
        cel.rows.push_back(row);
      }
      table.push_back(std::move(cel));
    }
    loops_.push_back(std::move(table));
  }
  if (fault) {
    loops_.clear();
    DebugPrintf("Resource %d.TEX  is damaged: %s.\r\n", static_cast<int>(GetNumber()), fault);
    ReportAssert("TEX data holds together", __FILE__, __LINE__);
    return;
  }
  for (int i = 0; i < 256; ++i)
    palette_[i] = PixelFromRGB(data + kPaletteOffset + 3 * i);
}

const TSprite::Cel *TSprite::CelAt(int loop, int cel) const {
  if (loop < 0 || loop >= GetNumLoops() || cel < 0 || cel >= static_cast<int>(loops_[loop].size()))
    return nullptr;
  return &loops_[loop][cel];
}

int TSprite::GetNumCels(int loop) const {
  return loop >= 0 && loop < GetNumLoops() ? static_cast<int>(loops_[loop].size()) : 0;
}
int TSprite::GetWidth(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->width : 0; }
int TSprite::GetHeight(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->height : 0; }
int TSprite::GetXOffset(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->xOffset : 0; }
int TSprite::GetYOffset(int loop, int cel) const { return CelAt(loop, cel) ? CelAt(loop, cel)->yOffset : 0; }
const uint8_t *TSprite::GetPaletteRGB() const {
  return loops_.empty() ? nullptr : const_cast<TSprite *>(this)->GetData() + kPaletteOffset;
}

void TSprite::Draw(int loop, int cel, const PixelSurface &surface, RECT dest, RECT source, int alpha, int scale) {
  const Cel *c = CelAt(loop, cel);
  if (!c || !surface.pixels)
    return;
  const int s = std::max(1, scale);
  const RECT celRect{0, 0, c->width * s, c->height * s};
  const RECT frame{0, 0, surface.width, surface.height};
  const LONG width = std::min(dest.right - dest.left, source.right - source.left);
  const LONG height = std::min(dest.bottom - dest.top, source.bottom - source.top);
  dest.right = dest.left + width;
  dest.bottom = dest.top + height;
  source.right = source.left + width;
  source.bottom = source.top + height;
  // Clipping runs in scaled pixels: the source as it lies in the scaled cel.
  dest.right = dest.left + (dest.right - dest.left) * s;
  dest.bottom = dest.top + (dest.bottom - dest.top) * s;
  source = {source.left * s, source.top * s, source.left * s + (source.right - source.left) * s,
            source.top * s + (source.bottom - source.top) * s};
  if (!ClipInStep(source, celRect, dest, frame))
    return;
  const int firstColumn = source.left / s, firstRow = source.top / s;
  int columns = CeilDiv(source.right - source.left, s), rows = CeilDiv(source.bottom - source.top, s);
  if (dest.left + columns * s > surface.width)
    --columns; // a last source column that would only partly fit is left out
  if (columns <= 0 || rows <= 0)
    return;
  PixelsDrawn += static_cast<uint32_t>(columns * rows);
  const bool marked = gFramework.showColoredAlpha;
  const bool opaque = !marked && alpha >= 255 && s == 1;
  if (!opaque)
    SelectAlphaTable(alpha);
  uint8_t *line = surface.pixels + static_cast<ptrdiff_t>(dest.top) * surface.pitch + 4 * dest.left;
  int fbRow = dest.top;
  for (int r = 0; r < rows; ++r) {
    const uint8_t *row = c->rows[static_cast<size_t>(firstRow + r)];
    for (int repeat = 0; repeat < s && fbRow < surface.height; ++repeat, ++fbRow, line += surface.pitch) {
      if (opaque)
        BlitRowOpaque(line, row, firstColumn, columns, palette_, alpha);
      else if (marked)
        BlitRowMarked(line, row, firstColumn, columns, palette_, alpha, s);
      else
        BlitRowBlended(line, row, firstColumn, columns, palette_, alpha, s);
    }
  }
}

void TSprite::ReadCelPixel(int loop, int cel, int x, int y, int &value, int &alpha, int &kind) const {
  value = 0;
  alpha = 0;
  kind = kTexTransparent;
  const Cel *c = CelAt(loop, cel);
  if (!c || x < 0 || y < 0 || x >= c->width || y >= c->height)
    return;
  const uint8_t *p = c->rows[static_cast<size_t>(y)];
  for (int left = x, covered = 0; covered < c->width;) {
    uint8_t op = p[0];
    int count = p[1] | p[2] << 8;
    if (left < count) {
      kind = op;
      const uint8_t *payload = p + 3;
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
  sprite.ReadCelPixel(loop, cel, x, y, value, alpha, kind);
  return kind == kTexLiteral || kind == kTexRepeat || (kind == kTexAlpha && alpha >= threshold);
}
