// A scroll area with Windows-look bars of 15 pixels, room for a header above the area and
// a 3-D or flat frame around everything.
#pragma once
#include "ZANAPI/GUI/ScrollbarScroller.h"

namespace ZANAPI {
class MSScrollContainer : public ScrollbarScroller {
public:
  explicit MSScrollContainer(ScrollArea *scrollArea);
  void SizeChanged() override;
  void Paint(Graphics &g) override;
  void SetDraw3DFrame(bool on);

  int32_t headerHeight = 0;
  uint8_t draw3DFrame = 1;
  uint8_t frameShown = 1;

protected:
  int Inset() const { return frameShown && draw3DFrame ? 2 : 0; }
};
} // namespace ZANAPI
