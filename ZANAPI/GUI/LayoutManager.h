// A percentage rule that moves and stretches one component with its parent's size change
// since the base was last recorded; and LayoutPoint, an invisible anchor for rules.
#pragma once
#include "ZANAPI/GUI/Component.h"

namespace ZANAPI {
class LayoutManager : public RefCount {
public:
  LayoutManager(int xPercent, int yPercent, int widthPercent, int heightPercent)
      : xPercent_(xPercent), yPercent_(yPercent), widthPercent_(widthPercent), heightPercent_(heightPercent) {}

  virtual void Record(Component *component);
  virtual void Adjust(int & /*x*/, int & /*y*/, int & /*width*/, int & /*height*/) {}
  virtual void Apply(Component *component);

private:
  int32_t baseParentWidth_ = 0, baseParentHeight_ = 0;
  int32_t baseX_ = 0, baseY_ = 0, baseWidth_ = 0, baseHeight_ = 0;
  int32_t xPercent_, yPercent_, widthPercent_, heightPercent_;
};

class LayoutPoint : public Component {};
} // namespace ZANAPI
