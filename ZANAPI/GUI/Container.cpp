#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/SavedBackground.h"

#include <deque>
#include <vector>

namespace ZANAPI {
namespace {
const int kTabKey = 9;
const int kShift = 0x1;
} // namespace

bool Container::defaultWheelToFocus = true;

Container::Container() : wheelToFocus_(defaultWheelToFocus ? 1 : 0) { SetFlag(TabStop, true); }

Container::~Container() {
  for (auto &child : children_)
    child->parent_ = nullptr, child->listed_ = false;
}

// ---- children ----
Component::ChildList::iterator Container::StayOnTopRun() {
  auto it = children_.end();
  while (it != children_.begin() && std::prev(it)->Get()->HasFlag(StayOnTop))
    --it;
  return it;
}

void Container::Link(Component *child, ChildList::iterator before) {
  child->parent_ = this;
  child->listPosition_ = children_.insert(before, child);
  child->listed_ = true;
}

void Container::Unlink(Component *child) {
  child->parent_ = nullptr;
  if (child->listed_)
    children_.erase(child->listPosition_);
  child->listed_ = false;
}

void Container::AddChild(Component *child) {
  if (!child || child == this)
    return;
  SmartPtr<Component> hold(child);
  if (child->parent_)
    child->parent_->RemoveChild(child);
  Link(child, StayOnTopRun());
  child->AddedToParent();
}

void Container::InsertChild(Component *child, int index) {
  if (!child || child == this)
    return;
  SmartPtr<Component> hold(child);
  if (child->parent_)
    child->parent_->RemoveChild(child);
  auto run = StayOnTopRun();
  auto place = run;
  if (index >= 0 && static_cast<size_t>(index) < children_.size()) {
    place = std::next(children_.begin(), index + 1);
    // Below any stay-on-top children there.
    for (auto it = run; it != children_.end(); ++it)
      if (it == place)
        place = run;
  }
  Link(child, place);
  child->AddedToParent();
}

void Container::QueueChildRestore(Component *child) {
  SavedBackground *saved = child->GetSavedBackground();
  if (!saved || !saved->captured)
    return;
  saved->marked = 1;
  if (RootContainer *root = GetRootContainer())
    root->QueueRestore(*saved);
}

void Container::RemoveChild(Component *child) {
  if (!child || child->parent_ != this || !child->listed_)
    return;
  SmartPtr<Component> hold(child);
  if (!removingAll_ && child->HasFlag(SeeThrough | SeeThroughDark)) {
    child->Invalidate();
    QueueChildRestore(child);
  } else {
    Invalidate();
  }
  Unlink(child);
  if (!removingAll_)
    layout_.RemoveInvolving(child);
  if (focusChild_ == child)
    focusChild_ = nullptr;
  if (pointerChild_ == child) {
    pointerChild_ = nullptr;
    RecomputePointerChild();
  }
}

void Container::RemoveAllChildren() {
  removingAll_ = 1;
  while (!children_.empty())
    RemoveChild(children_.front().Get());
  layout_.Clear();
  removingAll_ = 0;
  RequestCursor(nullptr);
}

void Container::BringChildToFront(Component *child) {
  if (!child || child->parent_ != this || !child->listed_)
    return;
  children_.splice(StayOnTopRun(), children_, child->listPosition_);
  if (child->HasFlag(SeeThrough | SeeThroughDark)) {
    child->Invalidate();
    QueueChildRestore(child);
  } else {
    Invalidate();
  }
}

Component *Container::FindChildAt(int x, int y) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Component *c = it->Get();
    if (!c->ContainsPoint(x, y) || !c->HitTest(x - c->GetX(), y - c->GetY()))
      continue;
    if (!c->IsEnabled() || (modalCount_ >= 1 && !c->HasFlag(ModalUsable)))
      return nullptr;
    return c;
  }
  return nullptr;
}

Component *Container::FindChildById(int32_t id) {
  std::deque<Component *> pending{this};
  while (!pending.empty()) {
    Component *c = pending.front();
    pending.pop_front();
    if (c->GetId() == id)
      return c;
    if (auto *container = dynamic_cast<Container *>(c))
      for (auto &child : container->children_)
        pending.push_back(child.Get());
  }
  return nullptr;
}

// ---- layout ----
void Container::AddChildLayout(Component *target, uint32_t flags, Component *reference, int dx, int dy, int dw,
                               int dh) {
  AddLayoutRule(new ChildLayoutInstruction(target, flags, reference, dx, dy, dw, dh));
}

void Container::AddLayoutRule(ChildLayoutInstructionBase *rule) {
  SmartPtr<ChildLayoutInstructionBase> hold(rule);
  rule->Execute(this);
  layout_.AddRule(rule);
}

void Container::AddLayoutComponent(Component *component) {
  component->parent_ = this;
  layout_.AddComponent(component);
}

void Container::SizeChanged() {
  Component::SizeChanged();
  for (auto &child : children_)
    child->ApplyLayout();
  layout_.ExecuteAll(this);
}

// ---- focus ----
void Container::SetFocusChild(Component *child) {
  if (!IsVisible() || !IsEnabled())
    return;
  if (child == focusChild_ && HasFlag(HasFocus))
    return;
  if (focusChild_ && HasFlag(HasFocus))
    focusChild_->LostFocus();
  focusChild_ = child;
  if (!child)
    return;
  if (!HasFlag(HasFocus) && GetParent()) {
    GetParent()->SetFocusChild(this);
  } else {
    SetFlag(HasFocus, true);
    child->GotFocus();
  }
}

bool Container::TabFocus(bool forward, bool wrap) {
  if (!tabCycles_ || children_.empty() || !CanFocus())
    return false;
  keyboardUsed_ = 1;
  Component *found;
  if (focusChild_) {
    if (auto *inner = dynamic_cast<Container *>(focusChild_); inner && inner->TabFocus(forward, false))
      return true;
    found = focusChild_->GetSibling(forward, wrap);
  } else {
    found = forward ? children_.front().Get() : children_.back().Get();
  }
  size_t steps = 0;
  while (found && !found->CanFocus()) {
    found = found->GetSibling(forward, wrap);
    if (!found)
      return false;
    if (++steps >= children_.size()) {
      found->RequestFocus();
      return true;
    }
  }
  if (!found)
    return false;
  if (auto *inner = dynamic_cast<Container *>(found); inner && inner->tabCycles_) {
    inner->SetFocusChild(nullptr);
    if (inner->TabFocus(forward, false))
      return true;
  }
  found->RequestFocus();
  return true;
}

void Container::GotFocus() {
  Component::GotFocus();
  if (focusChild_)
    focusChild_->GotFocus();
}

void Container::LostFocus() {
  Component::LostFocus();
  if (focusChild_)
    focusChild_->LostFocus();
}

// ---- keys ----
bool Container::KeyDown(int virtualKey) {
  if (virtualKey == kTabKey && TabFocus((GetModifiers() & kShift) == 0, true))
    return true;
  return focusChild_ && focusChild_->KeyDown(virtualKey);
}

bool Container::KeyUp(int virtualKey) {
  if (!focusChild_)
    return false;
  focusChild_->KeyUp(virtualKey);
  return true;
}

bool Container::KeyChar(int character) { return focusChild_ && focusChild_->KeyChar(character); }

// ---- pointer ----
void Container::UpdatePointerChild(int x, int y) {
  Component *now = FindChildAt(x, y);
  if (now == pointerChild_)
    return;
  Component *old = pointerChild_;
  if (old)
    old->MouseExit();
  pointerChild_ = now;
  if (old)
    RequestCursor(GetCursor());
  if (now)
    now->MouseEnter(x - now->GetX(), y - now->GetY());
}

void Container::RecomputePointerChild() {
  int x, y;
  GetWindowMousePos(x, y);
  UpdatePointerChild(x, y);
}

void Container::MouseEnter(int x, int y) {
  Component::MouseEnter(x, y);
  UpdatePointerChild(x, y);
}

void Container::MouseExit() {
  if (Component *old = pointerChild_) {
    pointerChild_ = nullptr;
    old->MouseExit();
  }
  currentCursor_ = nullptr;
}

void Container::MouseDown(int x, int y, int button) {
  UpdatePointerChild(x, y);
  if (Component *c = pointerChild_)
    c->MouseDown(x - c->GetX(), y - c->GetY(), button);
}

void Container::MouseUp(int x, int y, int button) {
  Component *pressed = pointerChild_;
  UpdatePointerChild(x, y);
  if (Component *c = pointerChild_; c && c == pressed)
    c->MouseUp(x - c->GetX(), y - c->GetY(), button);
}

void Container::MouseMove(int x, int y) {
  UpdatePointerChild(x, y);
  if (Component *c = pointerChild_)
    c->MouseMove(x - c->GetX(), y - c->GetY());
}

void Container::MouseDrag(int x, int y) {
  if (Component *c = pointerChild_)
    c->MouseDrag(x - c->GetX(), y - c->GetY());
}

bool Container::MouseWheel(int amount, int x, int y) {
  Component *c = wheelToFocus_ ? focusChild_ : pointerChild_;
  return c && c->MouseWheel(amount, x - c->GetX(), y - c->GetY());
}

void Container::MouseHover(uint32_t milliseconds) {
  if (pointerChild_)
    pointerChild_->MouseHover(milliseconds);
}

bool Container::HitTest(int x, int y) {
  if (hitChildrenOnly_ && !FindChildAt(x, y))
    return false;
  return Component::HitTest(x, y);
}

void Container::RequestCursor(Cursor *cursor) {
  Cursor *wanted = pointerChild_ && pointerChild_->HasFlag(KeepParentCursor) ? GetCursor()
                   : cursor                                                 ? cursor
                                                                            : GetCursor();
  if (wanted == currentCursor_.Get())
    return;
  currentCursor_ = wanted;
  if (GetParent())
    GetParent()->RequestCursor(wanted);
}

// ---- timers ----
void Container::ChildWantsTimer(Component *child) {
  if (!child || !child->WantsTimer())
    return;
  timerChildren_[child] = child;
  bool had = (GetTimerWishes() & 1) != 0;
  SetTimerWishBits(GetTimerWishes() | 1);
  if (!had && GetParent())
    GetParent()->ChildWantsTimer(this);
}

bool Container::TimerEvent(uint32_t elapsed) {
  bool anyStayed = false;
  auto children = timerChildren_; // handlers may change the set
  for (auto &[child, hold] : children) {
    if (child->WantsTimer() && child->GetParent() == this && child->TimerEvent(elapsed)) {
      anyStayed = true;
      continue;
    }
    timerChildren_.erase(child);
    child->SetWantTimer(false);
  }
  if (!anyStayed)
    SetTimerWishBits(GetTimerWishes() & ~1);
  return WantsTimer();
}

// ---- visibility and repaint ----
void Container::ChildVisibilityChanged(Component *child) {
  bool gone = !child->IsVisible() || !child->IsEnabled();
  if (child == focusChild_ && gone) {
    child->LostFocus();
    focusChild_ = nullptr;
  }
  int x, y;
  GetWindowMousePos(x, y);
  if (child->ContainsPoint(x, y) || (child == pointerChild_ && gone))
    UpdatePointerChild(x, y);
}

bool Container::ChildInvalidated(Component *child) {
  if (GetPaintState() == WhollyInvalid)
    return false;
  SetPaintState(ChildInvalid);
  bool any = false;
  for (auto it = children_.rbegin(); it != children_.rend() && it->Get() != child; ++it) {
    Component *above = it->Get();
    if (above->IsVisible() && above->Overlaps(*child)) {
      above->Invalidate();
      any = true;
    }
  }
  if (GetParent())
    GetParent()->ChildInvalidated(this);
  return any;
}

void Container::MarkInvalid() {
  if (GetPaintState() == WhollyInvalid)
    return;
  Component::MarkInvalid();
  for (auto &child : children_)
    child->MarkInvalid();
}

void Container::Paint(Graphics &g) {
  Component::Paint(g);
  PaintChildren(g);
}

void Container::PaintChildren(Graphics &g) {
  for (auto &child : children_) {
    Component *c = child.Get();
    if (c->GetPaintState() == Painted || !c->IsVisible())
      continue;
    g.Translate(c->GetX(), c->GetY());
    bool clip = c->HasFlag(ClipToBounds);
    if (clip)
      g.PushClipRect(0, 0, c->GetWidth(), c->GetHeight());
    c->Paint(g);
    if (clip)
      g.PopClipRect();
    g.Translate(-c->GetX(), -c->GetY());
  }
}

void Container::RestoreBackground(Graphics &g) {
  std::vector<SmartPtr<Component>> topDown(children_.rbegin(), children_.rend());
  for (auto &child : topDown) {
    Component *c = child.Get();
    if (c->parent_ != this || !c->NeedsRestore())
      continue;
    g.Translate(c->GetX(), c->GetY());
    c->RestoreBackground(g);
    g.Translate(-c->GetX(), -c->GetY());
    if (c->HasFlag(OneShot)) {
      if (focusChild_ == c)
        focusChild_ = nullptr;
      if (pointerChild_ == c)
        pointerChild_ = nullptr;
      Unlink(c);
    }
  }
  Component::RestoreBackground(g);
}

void Container::ForgetBackground() {
  Component::ForgetBackground();
  for (auto &child : children_)
    child->ForgetBackground();
}

void Container::AddedToParent() {
  Component::AddedToParent();
  keyboardUsed_ = 0;
}

bool Container::QueryClose() {
  bool all = true;
  for (auto &child : children_)
    all = child->QueryClose() && all;
  return all;
}

// ---- modal levels ----
void Container::AddModalLevel() {
  ++modalCount_;
  if (pointerChild_ && !pointerChild_->HasFlag(ModalUsable))
    RecomputePointerChild();
  if (focusChild_ && !focusChild_->HasFlag(ModalUsable)) {
    focusChild_->LostFocus();
    focusBeforeModal_ = focusChild_;
    focusChild_ = nullptr;
  }
}

// The child that had the focus before the levels were set has it again, so that keys reach
// the component the person left once a box over the window is gone.
void Container::ClearModalLevels() {
  if (modalCount_ < 1)
    return;
  modalCount_ = 0;
  RecomputePointerChild();
  SmartPtr<Component> back = std::move(focusBeforeModal_);
  focusBeforeModal_ = nullptr;
  if (focusChild_ || !back || back->GetParent() != this || !back->CanFocus())
    return;
  focusChild_ = back.Get();
  if (HasFlag(HasFocus))
    back->GotFocus();
}
} // namespace ZANAPI
