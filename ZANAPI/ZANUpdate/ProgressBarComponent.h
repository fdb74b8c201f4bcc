// The download page's horizontal bar: a part proportional to a position within a range.
#pragma once
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/Image.h"

namespace ZANUpdate {
class ProgressBarComponent : public ZANAPI::Component {
public:
  ProgressBarComponent();
  void Paint(ZANAPI::Graphics &g) override;
  void ClampPosition();
  int FillWidth() const;

  int32_t minimum = 0, maximum = 0, position = 0;
  uint32_t foregroundColor = 0, backgroundColor = 0;
  ZANAPI::SmartPtr<ZANAPI::Image> foregroundImage, backgroundImage;
};
} // namespace ZANUpdate
