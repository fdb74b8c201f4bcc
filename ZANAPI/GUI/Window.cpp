/*
 * Connects a native window with its tree of components: input events update the pointer, button
 * and modifier state and are then passed to the root container. The state goes from NotOpen
 * through IsOpen and IsClosing back to NotOpen, driven by Open, Close and Closed. A new size is
 * kept as pending and applied either at once or from Tick, which also drives hovering and the
 * root's timer.
 */
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "win32/time.h"

namespace ZANAPI {
namespace {
const uint32_t kHoverDelay = 100;
} // namespace

Window::Window() : title_("Lundar App"), root_(new RootContainer(this)) {}

Window::~Window() {
  // The root was given a pointer to this window and may be held elsewhere, so the link is cut
  // before the window goes.
  if (root_)
    root_->DetachWindow();
}

WindowManager *Window::GetWindowManager() const { return WindowManager::Get(); }
DisplayContext *Window::GetDisplayContext() const { return dc_.Get(); }
void Window::SetDisplayContext(DisplayContext *dc) { dc_ = dc; }

bool Window::Refresh() {
  if (state_ != IsOpen)
    return false;
  UpdateCursor(false);
  return true;
}

void Window::Tick(uint32_t elapsed) {
  uint32_t now = GetTickCount();
  bool anyButton = buttonsDown_[0] || buttonsDown_[1] || buttonsDown_[2];
  // Hovering needs a resting pointer with no button down, and is reported on each tick once the
  // delay has passed, with the growing rest time. The unsigned difference survives a wrap of the
  // tick count: 50 - 4294967246 gives 100.
  if (pointerInside_ && lastMoveTime_ && !anyButton && now - lastMoveTime_ >= kHoverDelay)
    root_->MouseHover(now - lastMoveTime_);
  ApplyPendingSize(now);
  if (root_->WantsTimer())
    root_->TimerEvent(elapsed);
}

void Window::Closed() {
  ShowSystemCursor(true);
  state_ = NotOpen;
  shown_ = 0;
  // owned_ holds plain pointers, so a closed window must leave its owner's set.
  if (owner_)
    owner_->owned_.erase(this);
}

void Window::Open(const Rect &rect) {
  WindowManager *manager = GetWindowManager();
  if (!icon_ && manager)
    icon_ = manager->GetDefaultIcon();
  if (owner_)
    owner_->owned_.insert(this);
  // Set before the root is sized and the manager is told, so code they call already finds the
  // window open.
  state_ = IsOpen;
  root_->SetSize(rect.width, rect.height, true);
  if (manager)
    manager->AddWindow(this);
}

void Window::Show(bool on) {
  shown_ = on ? 1 : 0;
  // Hiding ends any hover or press, which would otherwise stay recorded.
  if (!on && (pointerInside_ || buttonsDown_[0]))
    PointerLeft();
  ShowNative(on);
}

void Window::PostEvent(WindowEventBase *event) {
  // Holds the event during the call, so a newly created one is released on return if nothing else
  // has kept it.
  SmartPtr<WindowEventBase> hold(event);
  event->SetWindow(this);
  if (WindowManager *manager = GetWindowManager())
    manager->PostEvent(event);
}

void Window::SetTitle(const GUIString &title) {
  title_ = title;
  // Before opening, only the stored title changes.
  if (state_ == IsOpen)
    ApplyTitle();
}

void Window::SetIcon(NativeIcon *icon) {
  icon_ = icon;
  if (state_ == IsOpen)
    ApplyIcon();
}

void Window::AddComponent(Component *component) { root_->AddChild(component); }

void Window::CenterOnScreen() {
  WindowManager *manager = GetWindowManager();
  if (!manager)
    return;
  Rect screen, outer;
  manager->GetScreenRect(screen);
  GetNativeRect(outer, false);
  // A window of 800 by 600 on a screen of 1920 by 1080 goes to 560, 240.
  SetNativePosSize((screen.width - outer.width) / 2, (screen.height - outer.height) / 2, -1, -1);
}

// Only starts the closing: it posts a Close event, and Closed finishes the job. False means that
// an owned window or a component refused and the window stays open. A repeated call returns true
// without posting a second event.
bool Window::Close() {
  if (state_ != IsOpen)
    return true;
  if (!CanClose())
    return false;
  state_ = IsClosing;
  PostEvent(new InputEvent(WindowEventBase::Close));
  return true;
}

bool Window::CanClose() {
  bool all = true;
  auto owned = owned_; // a window may leave the set while asked
  for (Window *w : owned)
    all = w->CanClose() && all;
  return all && root_->QueryClose();
}

int Window::DoModal(Component *component) {
  WindowManager *manager = GetWindowManager();
  return manager ? manager->DoModal(this, component) : -1;
}

void Window::EndModal(int result, Component *component) {
  if (WindowManager *manager = GetWindowManager())
    manager->EndModal(result, this, component);
}

// Calls are not paired: on adds one level, while off clears the levels altogether.
void Window::SetModal(bool on) {
  if (on)
    root_->AddModalLevel();
  else
    root_->ClearModalLevels();
}

Font *Window::GetFont(const FontDescriptor &descriptor) {
  auto it = fonts_.find(descriptor);
  if (it != fonts_.end())
    return it->second.Get();
  SmartPtr<Font> font = CreateFont(descriptor);
  // A failed creation is not cached, so the next request tries again. The returned pointer is
  // borrowed from the cache.
  if (font)
    fonts_[descriptor] = font;
  return font.Get();
}

SmartPtr<NativeImage> Window::CreateImage(int width, int height) {
  return dc_ ? dc_->CreateImage(width, height) : nullptr;
}

SmartPtr<NativeImage> Window::DecodeImage(FileReader *reader) {
  WindowManager *manager = GetWindowManager();
  return manager ? manager->DecodeImage(reader, dc_.Get()) : nullptr;
}

Graphics *Window::GetBackBufferGraphics() const { return backBuffer_ ? backBuffer_->GetGraphics() : nullptr; }

void Window::UpdateCursor(bool force) {
  Cursor *current = root_->GetCurrentCursor();
  if (!force && current == lastCursor_)
    return;
  Cursor *shown = current ? current : Cursor::Arrow.Get();
  lastCursor_ = shown;
  // For a cursor that is not native the system cursor is hidden.
  if (shown && shown->IsNative()) {
    ShowSystemCursor(true);
    SetNativeCursor(shown);
  } else {
    ShowSystemCursor(false);
  }
}

// ---- input ----
void Window::HandleMouseEvent(const MouseEvent &e) {
  pointerX_ = e.x, pointerY_ = e.y, modifiers_ = e.modifiers;
  // The first event after an absence counts as entering. While the left button is held it does
  // not, so a drag that returns to the window goes on as the same drag.
  if (!pointerInside_ && !buttonsDown_[0]) {
    pointerInside_ = 1;
    root_->MouseEnter(e.x, e.y);
    // Forced because PointerLeft leaves lastCursor_ null, which would equal a root without a
    // cursor and skip setting the arrow.
    UpdateCursor(true);
  }
  // Keeps the index inside the three-element arrays; other values count as button 0. The wheel
  // case passes e.button on unchanged.
  int button = e.button >= 0 && e.button < 3 ? e.button : 0;
  switch (e.GetType()) {
  case WindowEventBase::MouseMove:
    lastMoveTime_ = GetTickCount();
    // Only the left button makes a drag; moves with another button held arrive as MouseMove.
    if (buttonsDown_[0])
      root_->MouseDrag(e.x, e.y);
    else
      root_->MouseMove(e.x, e.y);
    break;
  case WindowEventBase::MouseDown:
  case WindowEventBase::MouseDoubleClick:
    buttonsDown_[button] = 1;
    doubleClick_[button] = e.GetType() == WindowEventBase::MouseDoubleClick;
    root_->MouseDown(e.x, e.y, button);
    break;
  case WindowEventBase::MouseUp: {
    // Zero stops hovering until the pointer moves again.
    lastMoveTime_ = 0;
    buttonsDown_[button] = 0;
    bool outside = !pointerInside_ || !root_->ContainsPoint(e.x, e.y);
    // A left release outside ends the pointer's stay, so the root gets MouseExit instead of
    // MouseUp. Other buttons still report their release.
    if (button == 0 && outside)
      PointerLeft();
    else
      root_->MouseUp(e.x, e.y, button);
    break;
  }
  case WindowEventBase::MouseWheel:
    root_->MouseWheel(e.button, e.x, e.y);
    break;
  default:
    break;
  }
}

void Window::PointerLeft() {
  ShowSystemCursor(true);
  pointerInside_ = 0;
  // Parks the pointer just outside the root: for a root at 0, 0 of 200 by 100 it becomes 201, 101.
  // This and the button reset precede MouseExit, so handlers see the final state.
  pointerX_ = root_->GetX() + root_->GetWidth() + 1;
  pointerY_ = root_->GetY() + root_->GetHeight() + 1;
  buttonsDown_[0] = buttonsDown_[1] = buttonsDown_[2] = 0;
  root_->MouseExit();
  lastCursor_ = nullptr;
}

void Window::HandleKeyEvent(const KeyEvent &e) {
  // Stored before the dispatch, so key handlers can already read the modifiers.
  modifiers_ = e.modifiers;
  switch (e.GetType()) {
  case WindowEventBase::KeyDown:
    root_->KeyDown(e.key);
    break;
  case WindowEventBase::KeyUp:
    root_->KeyUp(e.key);
    break;
  case WindowEventBase::KeyChar:
    root_->KeyChar(e.key);
    break;
  default:
    break;
  }
}

void Window::HandleInputEvent(const InputEvent &e) {
  switch (e.GetType()) {
  case WindowEventBase::Size: {
    const auto &size = static_cast<const SizeEvent &>(e);
    if (size.width == -1 || size.height == -1)
      break;
    // An unchanged size would only cost a new back buffer and a repaint.
    if (size.width == root_->GetWidth() && size.height == root_->GetHeight())
      break;
    pendingResize_ = 1;
    pendingWidth_ = size.width, pendingHeight_ = size.height;
    ApplyPendingSize(GetTickCount());
    break;
  }
  case WindowEventBase::FocusGained:
    root_->GotFocus();
    break;
  case WindowEventBase::FocusLost:
    root_->LostFocus();
    break;
  case WindowEventBase::PointerLeft:
    pointerInside_ = 0;
    // During a left drag only the flag is cleared. The release then finds pointerInside_ at 0 and
    // calls PointerLeft itself.
    if (!buttonsDown_[0])
      PointerLeft();
    break;
  default:
    break;
  }
}

void Window::ApplyPendingSize(uint32_t now) {
  // At most one resize is applied per tick count. If 800 by 600 and 810 by 600 arrive at the same
  // count, the second stays pending until a later Tick, and a newer size replaces it.
  if (!pendingResize_ || now == lastResizeTime_)
    return;
  if (SmartPtr<NativeImage> image = CreateImage(pendingWidth_, pendingHeight_)) {
    // Carries the old picture over, so the new buffer has content until the repaint. If no image
    // can be made, the old buffer stays and the root is resized all the same.
    if (backBuffer_ && image->GetGraphics())
      image->GetGraphics()->DrawImage(backBuffer_.Get(), 0, 0);
    backBuffer_ = image;
  }
  root_->SetSize(pendingWidth_, pendingHeight_, true);
  root_->Invalidate();
  pendingResize_ = 0;
  lastResizeTime_ = now;
}
} // namespace ZANAPI
