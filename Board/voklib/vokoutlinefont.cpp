// Outline fonts of vokText: a font file opened with FreeType from its "FNTF" resource,
// all 256 codes rendered at a size and in a colour into a FontSprite, cached as "FNTS".
#include "platform/VApplication.h"
#include "platform/codepage.h"
#include "platform/globals.h"
#include "platform/glyphimage.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/sysfuncs.h"
#include "platform/texbuilder.h"
#include "voklib/voktext.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int kStandardFont = 31, kDefaultPointSize = 11;

ResourceManager *Manager() { return gApplication ? gApplication->GetResourceManager() : nullptr; }

long Nearest(long v) { return v >= 0 ? (v + 32) / 64 : (v - 32) / 64; }

// The cel width of the glyph in the slot: its advance or its ink, widened by the overhang.
int CelWidth(FT_GlyphSlot slot, int leftOffset) {
  const int bitmapWidth = static_cast<int>(slot->bitmap.width);
  int w = std::max(static_cast<int>(Nearest(slot->advance.x)) - leftOffset,
                   bitmapWidth - leftOffset + std::max(slot->bitmap_left, 0));
  if (bitmapWidth != 0)
    w = std::min(w, bitmapWidth - leftOffset + 2);
  return w;
}

GlyphBitmap BitmapOf(FT_GlyphSlot slot) {
  GlyphBitmap b;
  b.rows = static_cast<int>(slot->bitmap.rows);
  b.width = static_cast<int>(slot->bitmap.width);
  b.pitch = slot->bitmap.pitch;
  b.buffer = slot->bitmap.buffer;
  b.oneBit = slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  return b;
}
} // namespace

// The sampler hands FreeType the raw code.
uint32_t vokText::CharToUnicode(int c) {
  return gFramework.fontTable == FrameworkGlobals::kSamplerFonts ? static_cast<uint32_t>(c & 0xFF)
                                                                 : Windows1252ToUnicode(c);
}

void vokText::ReleaseOutlineFont() {
  if (m_hFTFace)
    FT_Done_Face(m_hFTFace);
  m_hFTFace = nullptr;
  if (m_poFTFontResource && Manager())
    Manager()->ReleaseResource(m_poFTFontResource);
  m_poFTFontResource = nullptr;
  if (m_hFTLibrary)
    FT_Done_FreeType(m_hFTLibrary);
  m_hFTLibrary = nullptr;
}

bool vokText::RestartWithStandardFont() {
  SetFont(kStandardFont, -1, kDefaultTextColor);
  return false;
}

void vokText::SetUpOutlineFont(int font, int pointSize, vokColor color) {
  const int settingsId = extraWidth_, extraSize = extraSpacing_;
  if (FT_Init_FreeType(&m_hFTLibrary) != 0 || !m_hFTLibrary) {
    m_hFTLibrary = nullptr;
    VOK_ASSERT_AS(false, "m_hFTLibrary");
    RestartWithStandardFont();
    return;
  }
  fontKind_ = kFontOutline;
  ResourceManager *manager = Manager();
  m_poFTFontResource = manager ? manager->GetResource(kResFNTF, sheet_) : nullptr;
  if (!m_poFTFontResource || !m_poFTFontResource->GetData()) {
    VOK_ASSERT_AS(false, "m_poFTFontResource && m_poFTFontResource->GetData()");
    RestartWithStandardFont();
    return;
  }
  if (FT_New_Memory_Face(m_hFTLibrary, m_poFTFontResource->GetData(),
                         static_cast<FT_Long>(m_poFTFontResource->GetSize()), 0, &m_hFTFace) != 0) {
    m_hFTFace = nullptr;
    VOK_ASSERT_AS(false, "m_hFTFace");
    RestartWithStandardFont();
    return;
  }
  VOK_ASSERT_AS(FT_IS_SCALABLE(m_hFTFace), "FT_IS_SCALABLE(m_hFTFace)");
  m_rFTFontInfo = FTFontInfo{};
  FTFontInfo record;
  if (settingsId != 0) {
    FindFontRecord(record, settingsId);
    VOK_ASSERT_AS(record.iFTInfoID != 0, "rFTFontInfo.iFTInfoID");
  }
  // The launcher takes 11 points whenever no size is given, and keeps the table's extra
  // spacing; the others take the settings' size, else the table's.
  const bool launcher = gFramework.fontTable == FrameworkGlobals::kLauncherFonts;
  m_rFTFontInfo.iPointSize = pointSize >= 1 ? pointSize
                             : launcher     ? kDefaultPointSize
                             : settingsId   ? record.iPointSize
                             : extraSize >= 1 ? extraSize
                                              : kDefaultPointSize;
  if (!launcher)
    extraSpacing_ = 0;
  FT_Set_Char_Size(m_hFTFace, m_rFTFontInfo.iPointSize * 64, 0, 0, 0);
  if (color == kDefaultTextColor && settingsId)
    color = {record.r, record.g, record.b};
  color_ = color;
  m_rFTFontInfo.r = color.r;
  m_rFTFontInfo.g = color.g;
  m_rFTFontInfo.b = color.b;
  m_rFTFontInfo.antiAlias = settingsId ? record.antiAlias : 1;
  VOK_ASSERT_AS(font < 256, "fontNumber < 256");
  VOK_ASSERT_AS(m_rFTFontInfo.iPointSize < 64, "m_rFTFontInfo.iPointSize < 64");
  const uint32_t number = FontSpriteNumber(font, m_rFTFontInfo.iPointSize, color.r, color.g, color.b);

  // A cached sprite counts only with everything this code attached to it; anything else
  // under that number (a lookup miss, or one from a package) is dropped from the cache
  // when nothing else holds it.
  // A sprite that its first use is about to build is no failure: the probe is not traced.
  const bool quiet = gFramework.quietMissingResources;
  gFramework.quietMissingResources = true;
  Resource *found = manager->GetResource(kResFNTS, number);
  gFramework.quietMissingResources = quiet;
  auto *cached = dynamic_cast<FontSprite *>(found);
  if (cached && cached->GetData() && cached->GetAttachment(0) && cached->GetAttachment(1) &&
      cached->GetAttachment(2)) {
    std::memcpy(leftOffsets_, cached->GetAttachment(0), sizeof leftOffsets_);
    std::memcpy(&lineHeight_, cached->GetAttachment(1), sizeof lineHeight_);
    std::memcpy(&m_rFTFontInfo, cached->GetAttachment(2), sizeof m_rFTFontInfo);
    sprite_ = cached;
    return;
  }
  if (found) {
    if (manager->GetReferenceCount(found) <= 1)
      manager->FreeResource(found);
    else
      manager->ReleaseResource(found);
  }
  BuildGlyphSprite(number);
}

void vokText::BuildGlyphSprite(uint32_t number) {
  TEX *tex = new TEX;
  std::memset(leftOffsets_, 0, sizeof leftOffsets_);
  const FT_Int32 flags = FT_LOAD_RENDER | (m_rFTFontInfo.antiAlias ? 0 : FT_LOAD_MONOCHROME);
  const FT_GlyphSlot slot = m_hFTFace->glyph;
  int above = 0, below = 0, widest = 0;
  for (int c = 0; c < 256; ++c) {
    FT_Load_Char(m_hFTFace, CharToUnicode(c), flags);
    above = std::max(above, slot->bitmap_top);
    below = std::max(below, static_cast<int>(Nearest(slot->metrics.height)) - slot->bitmap_top - 1);
    leftOffsets_[c] = static_cast<int8_t>(slot->bitmap_left < 0 ? slot->bitmap_left : 0);
    widest = std::max(widest, CelWidth(slot, leftOffsets_[c]));
  }
  const int height = above + 1 + below;
  VOK_ASSERT_AS(height, "iHeight");
  widest = std::max(widest, 1);
  std::vector<uint8_t> image(4 * static_cast<size_t>(height) * static_cast<size_t>(widest));
  lineHeight_ = static_cast<int16_t>(height + 1);
  const uint8_t rgb[3] = {m_rFTFontInfo.r, m_rFTFontInfo.g, m_rFTFontInfo.b};
  for (int c = 0; c < 256; ++c) {
    FT_Load_Char(m_hFTFace, CharToUnicode(c), flags);
    int w = CelWidth(slot, leftOffsets_[c]);
    if (w < 1) {
      VOK_ASSERT_AS(false, "iWidth > 0");
      w = 1;
    }
    std::fill(image.begin(), image.end(), uint8_t{0});
    VOK_ASSERT_AS(slot->bitmap_top <= above, "m_hFTFace->glyph->bitmap_top <= iHeightAboveBase");
    const int x = std::max(slot->bitmap_left, 0);
    VOK_ASSERT_AS(x >= 0, "iXDest >= 0");
    // Ink past the cel's right or bottom edge is clipped: the cel keeps its width.
    PutGlyphBitmap(BitmapOf(slot), image.data(), w, height, x, above - slot->bitmap_top, rgb);
    tex->AddImage(image.data(), w, height, 4, false, true);
  }
  tex->Build(4, 1);
  std::vector<uint8_t> bytes(tex->GetSerializedSize());
  const uint32_t size = tex->Serialize(bytes.data());
  delete tex;
  ResourceManager *manager = Manager();
  auto *sprite = new FontSprite(kResFNTS, number, bytes.data(), size, manager);
  manager->AddResource(sprite);
  sprite->SetAttachment(0, leftOffsets_, true, sizeof leftOffsets_, true, true);
  sprite->SetAttachment(1, &lineHeight_, true, sizeof lineHeight_, true, true);
  sprite->SetAttachment(2, &m_rFTFontInfo, true, sizeof m_rFTFontInfo, true, true);
  sprite_ = sprite;
}
