/*
 * Looks up outline font settings in a table closed by an end record, and packs font, size and
 * colour into one cache key.
 */
#include "voklib/fontsprite.h"
#include "platform/sysfuncs.h"

namespace {
// Only the end record: no outline font of this program has settings of its own.
const FTFontInfo FTFontInfoTable[] = {FTFontInfo{}};
} // namespace

FTFontInfo FindFontRecord(FTFontInfo &record, int id) {
  for (const FTFontInfo *r = FTFontInfoTable;; ++r) {
    // Asking for -1 never counts as a match; it ends in the assertion below.
    if (r->iFTInfoID == id && id != -1) {
      record = *r;
      return record;
    }
    if (r->iFTInfoID == -1) {
      VOK_ASSERT_AS(false, "false");
      record = *r;
      return record;
    }
  }
}

uint32_t FontSpriteNumber(int font, int pointSize, uint8_t r, uint8_t g, uint8_t b) {
  // Six bits each for size and channels, so size 64 would wrap to 0. Font 1, size 12, white gives
  // 0x0133FFFF.
  return static_cast<uint32_t>(font) << 24 | (static_cast<uint32_t>(pointSize) & 63) << 18 |
         static_cast<uint32_t>(r >> 2) << 12 | static_cast<uint32_t>(g >> 2) << 6 | static_cast<uint32_t>(b >> 2);
}

FontSprite::FontSprite(uint32_t type, uint32_t number, const void *data, uint32_t size, ResourceManager *manager)
    : TSprite(type, number, data, size, manager) {}

FontSprite::~FontSprite() = default;
