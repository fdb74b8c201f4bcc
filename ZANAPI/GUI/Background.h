// What a widget paints behind itself: a fill, a frame, an image (tiled or once) and an overlay.
#pragma once
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/NativeImage.h"

namespace ZANAPI {
struct Background {
  SmartPtr<NativeImage> image;
  int32_t fillColor = 0xFFFFFF; // -1: none
  int32_t frameColor = -1;      // -1: none
  uint8_t tile = 1;
  SmartPtr<Component> overlay;

  Background() = default;
  explicit Background(NativeImage *picture) : image(picture), fillColor(-1) {}
  Background(int32_t fill, int32_t frame) : fillColor(fill), frameColor(frame) {}

  void Paint(Graphics &g, int x, int y, int width, int height, int scrollX = 0, int scrollY = 0) const;
};
} // namespace ZANAPI
