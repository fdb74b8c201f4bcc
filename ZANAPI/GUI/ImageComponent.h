// One image, drawn once at the top-left corner or tiled over the component.
#pragma once
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/NativeImage.h"

namespace ZANAPI {
class ImageComponent : public Component {
public:
  explicit ImageComponent(NativeImage *image = nullptr, bool tile = false) { SetImage(image, tile); }
  void SetImage(NativeImage *image, bool tile);
  void Paint(Graphics &g) override;

  SmartPtr<NativeImage> image;
  uint8_t tile = 0;
};
} // namespace ZANAPI
