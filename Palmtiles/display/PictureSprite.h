// Sprites that show the program's "DIB" pictures: a single picture whose number follows
// the tile set, and an engine-animated sprite whose frame table names pictures.
#pragma once
#include "handheld/kit/sprite.h"

#include <cstdint>

namespace tiles {
inline constexpr uint16_t kTitlePicture = 1000; // the same in both tile sets

class PictureSprite : public kit::MovableSprite {
public:
  void Draw() override;
  void UpdateBounds() override;
  // The number plus tileSetBase (1000 taken as it is); shows the sprite, marks it dirty
  // and sets the flag given by the owner.
  void SetPicture(uint16_t number, uint16_t tileSetBase);
  void Place(int16_t x, int16_t y, int16_t z, uint16_t number, uint16_t tileSetBase);
  void ClearPicture() { picture = 0; }

  uint16_t picture = 0; // 0 = none
  bool *redrawPending = nullptr;
};

// Frames from a frame table of picture numbers, animated by the program's rules.
class FramePictureSprite : public kit::MovableSprite {
public:
  void Draw() override;
  void UpdateBounds() override;
  void Animate() override;
};
} // namespace tiles
