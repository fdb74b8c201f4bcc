// A button drawn from up to five images: normal, pointer over, pressed, disabled, checked.
#pragma once
#include "ZANAPI/GUI/Button.h"
#include "ZANAPI/GUI/NativeImage.h"

namespace ZANAPI {
class ImageButton : public Button {
public:
  enum ImageIndex : int { Normal = 0, Over = 1, Pressed = 2, DisabledImage = 3, CheckedImage = 4 };
  ImageButton();
  void Paint(Graphics &g) override;

  SmartPtr<NativeImage> images[5];
};
} // namespace ZANAPI
