#include "ZANAPI/GUI/LayoutManager.h"
#include "ZANAPI/GUI/Container.h"

namespace ZANAPI {
void LayoutManager::Record(Component *component) {
  Container *parent = component->GetParent();
  if (!parent)
    return;
  baseParentWidth_ = parent->GetWidth(), baseParentHeight_ = parent->GetHeight();
  baseX_ = component->GetX(), baseY_ = component->GetY();
  baseWidth_ = component->GetWidth(), baseHeight_ = component->GetHeight();
}

void LayoutManager::Apply(Component *component) {
  Container *parent = component->GetParent();
  if (!parent)
    return;
  int dw = parent->GetWidth() - baseParentWidth_, dh = parent->GetHeight() - baseParentHeight_;
  int x = baseX_ + xPercent_ * dw / 100, y = baseY_ + yPercent_ * dh / 100;
  int width = baseWidth_ + widthPercent_ * dw / 100, height = baseHeight_ + heightPercent_ * dh / 100;
  Adjust(x, y, width, height);
  component->SetPosSize(x, y, width, height, false);
}
} // namespace ZANAPI
