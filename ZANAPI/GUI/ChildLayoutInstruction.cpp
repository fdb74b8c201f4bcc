#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/Container.h"

#include <algorithm>

namespace ZANAPI {
namespace {
struct Geometry {
  int rx, ry, rw, rh, x, y, w, h, dx, dy, dw, dh;
  int Right() const { return rx + rw; }
  int Bottom() const { return ry + rh; }
};

// In increasing bit order: sizes set by lower bits are in force when higher bits place.
const struct {
  uint32_t bit;
  void (*apply)(Geometry &);
} kRuleBits[] = {
    {0x1, [](Geometry &g) { g.w = g.rw + g.dw; }},
    {0x2, [](Geometry &g) { g.h = g.rh + g.dh; }},
    {0x100, [](Geometry &g) { g.y = g.ry + g.dy - g.h; }},
    {0x200, [](Geometry &g) { g.y = g.Bottom() + g.dy; }},
    {0x400, [](Geometry &g) { g.x = g.Right() + g.dx; }},
    {0x800, [](Geometry &g) { g.x = g.rx + g.dx - g.w; }},
    {0x1000, [](Geometry &g) { g.x = g.rx + g.dx; }},
    {0x2000, [](Geometry &g) { g.x = g.Right() + g.dx - g.w; }},
    {0x4000, [](Geometry &g) { g.y = g.ry + g.dy; }},
    {0x8000, [](Geometry &g) { g.y = g.Bottom() + g.dy - g.h; }},
    {0x10000, [](Geometry &g) { g.w = g.Right() + g.dw - g.x; }},
    {0x20000, [](Geometry &g) { g.w = g.rx + g.dw - g.x; }},
    {0x40000, [](Geometry &g) { g.h = g.ry + g.dh - g.y; }},
    {0x80000, [](Geometry &g) { g.h = g.Bottom() + g.dh - g.y; }},
};
} // namespace

void ChildLayoutInstruction::Execute(Container *) {
  if (!target_ || !reference_)
    return;
  bool parent = reference_ == target_->GetParent();
  Geometry g{parent ? 0 : reference_->GetX(), parent ? 0 : reference_->GetY(), reference_->GetWidth(),
             reference_->GetHeight(), target_->GetX(), target_->GetY(), target_->GetWidth(), target_->GetHeight(),
             dx_, dy_, dw_, dh_};
  for (const auto &rule : kRuleBits)
    if (flags_ & rule.bit)
      rule.apply(g);
  target_->SetPosSize(g.x, g.y, g.w, g.h, false);
}

void CenterLayout::Execute(Container *container) {
  if (components_.empty())
    return;
  Rect bounds;
  for (Component *c : components_)
    bounds.Union(c->GetBounds());
  Component *reference = reference_ && reference_ != container ? reference_ : container;
  int offsetX = 0, offsetY = 0;
  if (reference != container) {
    offsetX = horizontal_ ? reference->GetX() : 0;
    offsetY = vertical_ ? reference->GetY() : 0;
  }
  if (horizontal_)
    offsetX += (reference->GetWidth() - bounds.width) / 2 - bounds.x;
  if (vertical_)
    offsetY += (reference->GetHeight() - bounds.height) / 2 - bounds.y;
  if (offsetX == 0 && offsetY == 0)
    return;
  for (Component *c : components_)
    c->SetPos(c->GetX() + offsetX, c->GetY() + offsetY, true);
}

void SameSizeLayout::Execute(Container *) {
  int width = 0, height = 0;
  for (Component *c : components_) {
    width = std::max(width, c->GetWidth());
    height = std::max(height, c->GetHeight());
  }
  for (Component *c : components_)
    c->SetSize(sameWidth_ ? width : c->GetWidth(), sameHeight_ ? height : c->GetHeight(), true);
}

void ClearRightLayout::Execute(Container *) {
  if (!target_)
    return;
  int right = 0;
  for (Component *c : components_)
    right = std::max(right, c->GetX() + c->GetWidth());
  target_->SetPos(gap_ + right, target_->GetY(), true);
}

ChildLayoutManager::ChildLayoutManager() = default;
ChildLayoutManager::~ChildLayoutManager() = default;

void ChildLayoutManager::AddComponent(Component *component) { components_.push_back(component); }

void ChildLayoutManager::ExecuteAll(Container *container) {
  // A rule may add rules; run what was there when the pass began.
  auto rules = rules_;
  for (auto &rule : rules)
    rule->Execute(container);
}

void ChildLayoutManager::RemoveInvolving(Component *component) {
  std::erase_if(rules_, [&](const SmartPtr<ChildLayoutInstructionBase> &r) { return r->Involves(component); });
}

void ChildLayoutManager::Clear() {
  rules_.clear();
  components_.clear();
}
} // namespace ZANAPI
