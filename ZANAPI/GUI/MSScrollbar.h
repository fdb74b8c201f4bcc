// The Windows-look scroll bar: 15-pixel arrow buttons, a raised thumb and a track in the
// scroll-bar colour.
#pragma once
#include "ZANAPI/GUI/Scrollbar.h"

namespace ZANAPI {
class MSScrollThumb : public Component {
public:
  void Paint(Graphics &g) override;
};

class MSScrollbar : public Scrollbar {
public:
  explicit MSScrollbar(bool vertical);
  void Paint(Graphics &g) override;
};
} // namespace ZANAPI
