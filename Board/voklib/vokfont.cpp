// The font half of vokText: the font table, SetFont, FONT resources, character mapping
// and the per-character measurements.
#include "common/LittleEndian.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "voklib/voktext.h"

#include <algorithm>
#include <cstring>

namespace {
// {resource, a, b, c, d}: d >= 0 a sheet font (extra width, extra height, extra spacing,
// line height), d < 0 an outline font (settings id, extra height, default point size).
struct FontRecord {
  uint32_t resource;
  uint16_t a, b;
  int16_t c, d;
};
constexpr int kFontTableSize = 138;
constexpr struct {
  int font;
  FontRecord record;
} kTableFonts[] = {
    {23, {2100023, 0, 0, -3, 17}}, {24, {2100024, 0, 0, -4, 17}}, {25, {2100025, 0, 0, -3, 17}},
    {26, {2100026, 0, 0, 1, 12}},  {27, {2100027, 0, 0, 1, 12}},  {28, {2100028, 1, 1, 1, 14}},
    {29, {2100029, 1, 1, 1, 14}},  {31, {2100031, 0, 0, 0, 14}},  {35, {2100035, 1, 1, 1, 14}},
    {47, {2100047, 1, 1, 0, 14}},  {65, {2100065, 1, 1, 1, 14}},  {66, {2100066, 0, 0, 0, 14}},
    {67, {2100067, 1, 1, 0, 14}},  {68, {2100068, 1, 1, 0, 14}},  {69, {2100069, 0, 0, 0, 14}},
    {70, {2100070, 0, 0, -3, 17}}, {71, {2100071, 0, 0, -3, 17}}, {72, {2100072, 0, 0, 0, 20}},
    {73, {2100073, 0, 0, 0, 20}},  {74, {2100074, 0, 0, 0, 20}},  {75, {2100075, 0, 0, 0, 23}},
    {76, {2100076, 0, 0, 0, 14}},  {80, {2100080, 0, 0, 11, -1}}, {103, {2100103, 0, 0, 1, 12}},
    {106, {2100106, 0, 0, -3, 17}},
};

// The launcher's outline fonts: 80 without a default size, 81 to 86 on one font file with
// settings ids 1 to 6, 84 to 86 with an extra spacing of 2.
constexpr struct {
  int font;
  FontRecord record;
} kLauncherOutlineFonts[] = {
    {80, {2100080, 0, 0, 0, -1}}, {81, {2100081, 1, 0, 0, -1}}, {82, {2100081, 2, 0, 0, -1}},
    {83, {2100081, 3, 0, 0, -1}}, {84, {2100081, 4, 0, 2, -1}}, {85, {2100081, 5, 0, 2, -1}},
    {86, {2100081, 6, 0, 2, -1}},
};

struct FontTable {
  FontRecord records[kFontTableSize] = {};
  constexpr explicit FontTable(FrameworkGlobals::FontTable kind) {
    for (const auto &entry : kTableFonts)
      records[entry.font] = entry.record;
    if (kind == FrameworkGlobals::kSamplerFonts)
      for (FontRecord &r : records)
        if (r.d < 0)
          r = FontRecord{}; // no outline font: its number is a FONT font
    if (kind == FrameworkGlobals::kLauncherFonts)
      for (const auto &entry : kLauncherOutlineFonts)
        records[entry.font] = entry.record;
  }
};
constexpr FontTable kProgramTable(FrameworkGlobals::kProgramFonts), kSamplerTable(FrameworkGlobals::kSamplerFonts),
    kLauncherTable(FrameworkGlobals::kLauncherFonts);

// Numbers past the table are FONT fonts of their own number, like the table's empty rows.
FontRecord RecordOf(int font) {
  const FontTable &table = gFramework.fontTable == FrameworkGlobals::kSamplerFonts    ? kSamplerTable
                           : gFramework.fontTable == FrameworkGlobals::kLauncherFonts ? kLauncherTable
                                                                                      : kProgramTable;
  return font >= 0 && font < kFontTableSize ? table.records[font] : FontRecord{};
}

// FONT fonts: these codes from 0x80 up have glyphs 0x7F onward.
constexpr uint8_t kRectFontExtras[] = {0x8E, 0xA1, 0xA5, 0xA8, 0xA9, 0xAA, 0xD2, 0xD3, 0xD4, 0xD5};

constexpr uint32_t kFontHeadSize = 12, kFontRectSize = 8, kFallbackFont = 2;

ResourceManager *Manager() { return gApplication ? gApplication->GetResourceManager() : nullptr; }

// The resource when it has data, else given back and null.
Resource *Held(ResourceManager *manager, uint32_t type, uint32_t number) {
  Resource *r = manager ? manager->GetResource(type, number) : nullptr;
  if (r && !r->GetData()) {
    manager->ReleaseResource(r);
    r = nullptr;
  }
  return r;
}

TSprite *HeldSprite(ResourceManager *manager, uint32_t number) {
  Resource *r = Held(manager, kResTEX, number);
  auto *sprite = dynamic_cast<TSprite *>(r);
  if (r && !sprite)
    manager->ReleaseResource(r);
  return sprite;
}
} // namespace

void vokText::ReleaseFont() {
  if (sprite_ && Manager())
    Manager()->ReleaseResource(sprite_);
  sprite_ = nullptr;
  ReleaseOutlineFont();
}

void vokText::SetFont(int font, int pointSize, vokColor color) {
  if (font == -1)
    return;
  if ((fontKind_ == kFontSheetRects || fontKind_ == kFontSheet) && font == fontNumber_)
    return;
  if (fontKind_ == kFontOutline && font == fontNumber_ && pointSize == m_rFTFontInfo.iPointSize && color == color_)
    return;
  fontNumber_ = font;
  const FontRecord record = RecordOf(font);
  sheet_ = record.resource;
  extraWidth_ = record.a;
  extraHeight_ = record.b;
  extraSpacing_ = record.c;
  lineHeight_ = record.d;
  ReleaseFont();
  m_rFTFontInfo.iPointSize = -1;
  color_ = kDefaultTextColor;
  fontKind_ = kFontNone;
  if (record.resource == 0) {
    LoadRectFont(font);
  } else if (record.d >= 0) {
    fontKind_ = kFontSheet;
    sprite_ = HeldSprite(Manager(), record.resource);
  } else {
    SetUpOutlineFont(font, pointSize, color);
    if (fontKind_ != kFontOutline)
      return; // restarted with the standard font, which has done the rest
  }
  if (lineHeightOverride_ != -1)
    lineHeight_ = static_cast<int16_t>(lineHeightOverride_);
  Invalidate();
}

// A FONT resource: its head, then at most 256 rectangles, and never more than its data
// holds, so a damaged resource cannot write past the glyph table or read past itself.
void vokText::LoadRectFont(int font) {
  ResourceManager *manager = Manager();
  Resource *r = Held(manager, kResFONT, static_cast<uint32_t>(font));
  if (r && r->GetSize() < kFontHeadSize) {
    manager->ReleaseResource(r);
    r = nullptr;
  }
  if (!r) {
    fontNumber_ = kFallbackFont;
    r = Held(manager, kResFONT, kFallbackFont);
    if (r && r->GetSize() < kFontHeadSize) {
      manager->ReleaseResource(r);
      r = nullptr;
    }
  }
  if (!r) {
    delete glyphs_;
    glyphs_ = nullptr;
    sheet_ = 0;
    extraWidth_ = extraHeight_ = 0;
    extraSpacing_ = lineHeight_ = 0;
    return;
  }
  fontKind_ = kFontSheetRects;
  const uint8_t *data = r->GetData();
  sheet_ = GetLE16(data);
  extraWidth_ = GetLE16(data + 2);
  extraHeight_ = GetLE16(data + 4);
  extraSpacing_ = static_cast<int16_t>(GetLE16(data + 6));
  lineHeight_ = static_cast<int16_t>(GetLE16(data + 8));
  if (!glyphs_)
    glyphs_ = new GlyphTable;
  const uint32_t fits = (r->GetSize() - kFontHeadSize) / kFontRectSize;
  glyphs_->count = static_cast<uint16_t>(std::min<uint32_t>({GetLE16(data + 10), 256u, fits}));
  for (int i = 0; i < glyphs_->count; ++i) {
    const uint8_t *p = data + kFontHeadSize + kFontRectSize * static_cast<uint32_t>(i);
    glyphs_->rects[i] = {GetLE16(p), GetLE16(p + 2), GetLE16(p + 4), GetLE16(p + 6)};
  }
  manager->ReleaseResource(r);
  sprite_ = HeldSprite(manager, sheet_);
}

uint8_t vokText::MapChar(int c) const {
  c &= 0xFF;
  if (c < 0x80)
    return static_cast<uint8_t>(c);
  switch (fontKind_) {
  case kFontSheetRects:
    for (size_t i = 0; i < sizeof kRectFontExtras; ++i)
      if (kRectFontExtras[i] == c)
        return static_cast<uint8_t>(0x7F + i);
    return 0;
  case kFontSheet:
    return c <= 0xA0 ? 0 : static_cast<uint8_t>(c - 0x21);
  case kFontOutline:
    return static_cast<uint8_t>(c);
  default:
    return 0;
  }
}

const vokText::GlyphRect *vokText::GlyphAt(int c) const {
  const int index = MapChar(c);
  return glyphs_ && index < glyphs_->count ? &glyphs_->rects[index] : nullptr;
}

namespace {
int SheetCel(int glyph) { return std::max(glyph - 32, 0); }
} // namespace

int vokText::GetCharWidth(int c, int /*next*/) const {
  switch (fontKind_) {
  case kFontSheetRects: {
    const GlyphRect *g = GlyphAt(c);
    return (g ? g->right - g->left + 1 : 0) + extraWidth_;
  }
  case kFontSheet:
    return (sprite_ ? sprite_->GetWidth(0, SheetCel(MapChar(c))) : 0) + extraWidth_;
  case kFontOutline:
    return (sprite_ ? sprite_->GetWidth(0, c & 0xFF) : 0) + extraWidth_;
  default:
    return 0;
  }
}

int vokText::GetCharHeight(int c) const {
  switch (fontKind_) {
  case kFontSheetRects: {
    const GlyphRect *g = GlyphAt(c);
    return (g ? g->bottom - g->top + 1 : 0) + extraHeight_;
  }
  case kFontSheet:
    return (sprite_ ? sprite_->GetHeight(0, SheetCel(MapChar(c))) : 0) + extraHeight_;
  case kFontOutline:
    return (sprite_ ? sprite_->GetHeight(0, c & 0xFF) : 0) + extraHeight_;
  default:
    return 0;
  }
}
