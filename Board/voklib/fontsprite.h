// Outline fonts' glyph sprites: one loop of 256 cels rendered in a colour, cached in the
// resource manager as "FNTS" resources with their left offsets, line height and settings
// attached; and the settings records of outline fonts.
#pragma once
#include "platform/restype.h"
#include "platform/tsprite.h"

constexpr uint32_t kResFONT = MakeResType("FONT");
constexpr uint32_t kResFNTF = MakeResType("FNTF");
constexpr uint32_t kResFNTS = MakeResType("FNTS");

// 16 bytes: id (-1 ends the table), point size, colour, 1 for grey levels, 4 bytes kept 0.
struct FTFontInfo {
  int32_t iFTInfoID = -1;
  int32_t iPointSize = 0;
  uint8_t r = 0, g = 0, b = 0, antiAlias = 0;
  uint8_t reserved[4] = {};
};
static_assert(sizeof(FTFontInfo) == 16);

// The record with that id, or (with an assertion) the end record.
FTFontInfo FindFontRecord(FTFontInfo &record, int id);

// The cache key of a font, size and colour; colours share a key below 4 steps a channel.
uint32_t FontSpriteNumber(int font, int pointSize, uint8_t r, uint8_t g, uint8_t b);

class FontSprite : public TSprite {
public:
  FontSprite(uint32_t type, uint32_t number, const void *data, uint32_t size, ResourceManager *manager);
  ~FontSprite() override;
};
