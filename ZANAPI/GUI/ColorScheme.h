// The toolkit's fifteen standard colours (0xRRGGBB).
#pragma once
#include "ZANAPI/RefCount.h"

#include <cstdint>
#include <vector>

namespace ZANAPI {
class ColorScheme : public RefCount {
public:
  enum Index : int {
    DarkShadow3D = 0,
    Face3D,
    Highlight3D,
    Shadow3D,
    ScrollBar,
    ButtonText,
    GrayText,
    Selection,
    SelectedText,
    TooltipBack,
    TooltipText,
    MenuBack,
    MenuText,
    Back,
    Text,
    Count
  };

  ColorScheme() : colours_(Count, 0) {}
  uint32_t Get(int index) const { return index >= 0 && index < Count ? colours_[index] : 0; }
  void Set(int index, uint32_t colour) {
    if (index >= 0 && index < Count)
      colours_[index] = colour;
  }

private:
  std::vector<uint32_t> colours_;
};
} // namespace ZANAPI
