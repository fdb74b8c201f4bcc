#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/LayoutManager.h"
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/SavedBackground.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/WindowManager.h"

#include <atomic>

namespace ZANAPI {
namespace {
std::atomic<uint64_t> captureCounter{0};

void Darken(RawImage32 &image) {
  for (int y = 0; y < image.GetHeight(); ++y)
    for (uint32_t *p = image.StartRow(y); p != image.RowEnd(); ++p)
      *p = (*p >> 1) & 0x7F7F7F7Fu;
}
} // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SizeChanged() {
  if (HasFlag(SeeThrough | SeeThroughDark))
    EnsureSavedBackground();
}

void Component::ApplyLayout() {
  if (layoutManager_)
    layoutManager_->Apply(this);
}

bool Component::NeedsRestore() {
  if (paintState_ == Painted)
    return false;
  if (IsVisible())
    return true;
  return saved_ && saved_->IsPending();
}

void Component::RestoreBackground(Graphics &g) {
  if (!saved_ || !saved_->IsPending())
    return;
  int rx = 0, ry = 0;
  LocalToRoot(rx, ry);
  g.DrawImage(saved_->picture.Get(), saved_->rootX - rx, saved_->rootY - ry);
  saved_->ClearMarks();
}

void Component::Paint(Graphics &g) {
  paintState_ = Painted;
  if (HasFlag(SeeThrough | SeeThroughDark))
    CaptureBackground(g);
}

void Component::EnsureSavedBackground() {
  if (!saved_)
    saved_ = std::make_unique<SavedBackground>();
}

void Component::CaptureBackground(Graphics &g) {
  EnsureSavedBackground();
  SavedBackground &s = *saved_;
  Window *window = GetWindow();
  if (s.captured || !window)
    return;
  s.sequence = ++captureCounter;
  if (!s.picture || s.picture->GetWidth() != GetWidth() || s.picture->GetHeight() != GetHeight())
    s.picture = window->CreateImage(GetWidth(), GetHeight());
  Graphics *into = s.picture ? s.picture->GetGraphics() : nullptr;
  if (!into)
    return;
  int rx = 0, ry = 0;
  LocalToRoot(rx, ry);
  into->DrawImage(window->GetBackBuffer(), -rx, -ry);
  s.rootX = rx, s.rootY = ry;
  s.captured = 1;
  if (!HasFlag(SeeThroughDark))
    return;
  if (SmartPtr<RawImage32> raw = s.picture->GetRawImage()) {
    Darken(*raw);
    g.DrawImage(raw->GetNative(g.GetDisplayContext()).Get(), 0, 0);
  }
}

bool Component::HitTest(int, int) { return IsVisible() && !HasFlag(NoHit); }

void Component::MouseEnter(int, int) { RequestCursor(cursor_.Get()); }

void Component::GotFocus() { SetFlag(HasFocus, true); }
void Component::LostFocus() { SetFlag(HasFocus, false); }

void Component::InvalidateRect(const Rect &r) {
  if (parent_)
    parent_->InvalidateRect(Rect(r.x + bounds_.x, r.y + bounds_.y, r.width, r.height));
}

void Component::Invalidate() {
  if (paintState_ == WhollyInvalid)
    return;
  InvalidateRect(Rect(0, 0, bounds_.width, bounds_.height));
  if (parent_)
    parent_->ChildInvalidated(this);
  MarkInvalid();
}

void Component::MarkInvalid() {
  paintState_ = WhollyInvalid;
  if (saved_ && saved_->captured) {
    saved_->marked = 1;
    if (RootContainer *root = GetRootContainer())
      root->QueueRestore(*saved_);
  }
}

void Component::AddedToParent() {
  if (layoutManager_)
    layoutManager_->Record(this);
  if (HasFlag(HasFocus) && parent_)
    parent_->SetFocusChild(this);
  if (timerWishes_ && parent_)
    parent_->ChildWantsTimer(this);
  paintState_ = Painted;
  Invalidate();
}

void Component::ForgetBackground() {
  if (saved_)
    saved_->ClearMarks();
}

void Component::RequestCursor(Cursor *cursor) {
  if (parent_)
    parent_->RequestCursor(cursor);
}

void Component::HandleComponentEvent(ComponentEvent *event) { DeliverEvent(event); }

// ---- geometry ----
void Component::SetPos(int x, int y, bool notify) {
  bounds_.x = x, bounds_.y = y;
  if (notify && layoutManager_)
    layoutManager_->Record(this);
  Moved();
}

void Component::SetSize(int width, int height, bool notify) {
  width = width < 0 ? 0 : width;
  height = height < 0 ? 0 : height;
  if (width == bounds_.width && height == bounds_.height)
    return;
  bounds_.width = width, bounds_.height = height;
  if (notify && layoutManager_)
    layoutManager_->Record(this);
  SizeChanged();
}

void Component::SetPosSize(int x, int y, int width, int height, bool notify) {
  SetPos(x, y, false);
  SetSize(width, height, false);
  if (notify && layoutManager_)
    layoutManager_->Record(this);
}

bool Component::ContainsPoint(int x, int y) const {
  return x >= bounds_.x && x < bounds_.Right() && y >= bounds_.y && y < bounds_.Bottom();
}

void Component::LocalToRoot(int &x, int &y) const {
  for (const Component *c = this; c; c = c->parent_)
    x += c->bounds_.x, y += c->bounds_.y;
}

void Component::RootToLocal(int &x, int &y) const {
  for (const Component *c = this; c; c = c->parent_)
    x -= c->bounds_.x, y -= c->bounds_.y;
}

void Component::GetWindowMousePos(int &x, int &y) const {
  x = y = 0;
  if (Window *window = const_cast<Component *>(this)->GetWindow())
    x = window->GetPointerX(), y = window->GetPointerY();
  RootToLocal(x, y);
}

void Component::SetLayoutManager(LayoutManager *manager) {
  layoutManager_ = manager;
  if (manager)
    manager->Record(this);
}

// ---- state ----
void Component::SetVisible(bool visible) {
  if (visible == IsVisible())
    return;
  SetFlag(Hidden, !visible);
  paintState_ = Painted;
  if (parent_)
    parent_->ChildVisibilityChanged(this);
  Invalidate();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == IsEnabled())
    return;
  SetFlag(Disabled, !enabled);
  EnabledChanged(enabled);
  if (parent_)
    parent_->ChildVisibilityChanged(this);
  Invalidate();
}

void Component::SetWantTimer(bool on) {
  if (on == (timerWishes_ != 0))
    return;
  timerWishes_ = on ? timerWishes_ | 2 : timerWishes_ & ~2;
  if (parent_)
    parent_->ChildWantsTimer(this);
}

void Component::SetCursor(Cursor *cursor) { cursor_ = cursor; }

bool Component::CanFocus() const {
  if (!HasFlag(TabStop) || !IsVisible() || !IsEnabled())
    return false;
  return !parent_ || parent_->GetModalCount() < 1 || HasFlag(ModalUsable);
}

bool Component::RequestFocus() {
  if (HasFlag(HasFocus))
    return true;
  if (!CanFocus())
    return false;
  if (!parent_)
    GotFocus();
  else
    parent_->SetFocusChild(this);
  return true;
}

// ---- tree and window ----
Component *Component::GetSibling(bool forward, bool wrap) const {
  if (!parent_ || !listed_)
    return nullptr;
  ChildList &list = parent_->children_;
  auto it = listPosition_;
  if (forward) {
    ++it;
    if (it == list.end())
      return wrap ? list.front().Get() : nullptr;
    return it->Get();
  }
  if (it == list.begin())
    return wrap ? list.back().Get() : nullptr;
  return (--it)->Get();
}

RootContainer *Component::GetRootContainer() {
  Component *top = this;
  while (top->parent_)
    top = top->parent_;
  return dynamic_cast<RootContainer *>(top);
}

Window *Component::GetWindow() {
  if (RootContainer *root = GetRootContainer(); root && root->GetWindow())
    return root->GetWindow();
  return WindowManager::GetDefaultWindow();
}

ColorScheme *Component::GetColorScheme() {
  WindowManager *manager = WindowManager::Get();
  return manager ? manager->GetColorScheme() : nullptr;
}

Font *Component::GetNamedFont(const char *name) {
  WindowManager *manager = WindowManager::Get();
  return manager ? manager->GetNamedFont(name) : nullptr;
}

Font *Component::GetWindowFont(const FontDescriptor &descriptor) {
  Window *window = GetWindow();
  return window ? window->GetFont(descriptor) : nullptr;
}

int Component::GetModifiers() {
  Window *window = GetWindow();
  return window ? window->GetModifiers() : 0;
}

bool Component::IsDoubleClick(int button) {
  Window *window = GetWindow();
  return window && window->IsDoubleClick(button);
}

// ---- events ----
void Component::FireEvent(int kind, bool now) { SendEvent(new ComponentEvent(this, kind), now); }

void Component::SendEvent(ComponentEvent *event, bool now) {
  SmartPtr<ComponentEvent> hold(event);
  if (now) {
    DeliverEvent(event);
    return;
  }
  if (Window *window = GetWindow())
    window->PostEvent(event);
}

void Component::DeliverEvent(ComponentEvent *event) {
  if (parent_)
    parent_->HandleComponentEvent(event);
}
} // namespace ZANAPI
