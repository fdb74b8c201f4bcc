#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/GUI/BMPDecoder.h"
#include "ZANAPI/GUI/GIFDecoder.h"
#include "ZANAPI/GUI/WIMDecoder.h"
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "win32/time.h"

#include <algorithm>
#include <vector>

namespace ZANAPI {
namespace {
WindowManager *processManager = nullptr;
const uint32_t kTickPeriod = 50, kLongestTick = 1000;

const uint32_t kDefaultColours[ColorScheme::Count] = {0x000000, 0xD0D0D0, 0xFFFFFF, 0x848484, 0xDEDEDE,
                                                      0x000000, 0x848484, 0x08246B, 0xFFFFFF, 0xFFFFDD,
                                                      0x000000, 0xD0D0D0, 0x000000, 0xFFFFFF, 0x000000};

std::vector<SmartPtr<Window>> Snapshot(const std::map<Window *, SmartPtr<Window>> &windows) {
  std::vector<SmartPtr<Window>> out;
  for (auto &[w, hold] : windows)
    out.push_back(hold);
  return out;
}

int ButtonOf(WindowEventBase *event) { return static_cast<MouseEvent *>(event)->button; }
} // namespace

WindowManager::WindowManager() : colours_(new ColorScheme) {
  processManager = this;
  SetDefaultColors();
  decoders_.AddDecoder(new BMPDecoder, "bmp");
  decoders_.AddDecoder(new GIFDecoder, "gif");
  decoders_.AddDecoder(new WIMDecoder, "wim");
}

WindowManager::~WindowManager() {
  bool any;
  {
    AutoCrit hold(lock_);
    any = !windows_.empty();
    for (auto &w : Snapshot(windows_))
      w->Close();
  }
  if (any)
    ProcessEvents();
  queue_.clear();
  windows_.clear();
  if (processManager == this)
    processManager = nullptr;
}

WindowManager *WindowManager::Get() { return processManager; }

Window *WindowManager::GetDefaultWindow() { return processManager ? processManager->defaultWindow_ : nullptr; }

NativeIcon *WindowManager::GetDefaultIcon() const { return defaultIcon_.Get(); }
void WindowManager::SetDefaultIcon(NativeIcon *icon) { defaultIcon_ = icon; }

void WindowManager::SetDefaultColors() {
  for (int i = 0; i < ColorScheme::Count; ++i)
    colours_->Set(i, kDefaultColours[i]);
}

int WindowManager::GetOpenWindowCount() {
  AutoCrit hold(lock_);
  return openWindows_;
}

size_t WindowManager::GetQueueLength() {
  AutoCrit hold(lock_);
  return queue_.size();
}

void WindowManager::WaitAndDispatch() {
  Sleep(20);
  ProcessEvents();
}

bool WindowManager::AddWindow(Window *window) {
  AutoCrit hold(lock_);
  if (windows_.empty())
    defaultWindow_ = window;
  if (windows_.emplace(window, window).second)
    ++openWindows_;
  return true;
}

bool WindowManager::RemoveWindow(Window *window) {
  SmartPtr<Window> keep(window);
  {
    AutoCrit hold(lock_);
    if (!windows_.erase(window))
      return false;
    if (--openWindows_ <= 0)
      targetDepth_ = 0;
    defaultWindow_ = windows_.empty() ? nullptr : windows_.begin()->first;
    std::erase_if(queue_, [&](const SmartPtr<WindowEventBase> &e) { return e->GetWindow() == window; });
  }
  if (window == modalWindow_)
    EndModal(-1, window, nullptr);
  return true;
}

void WindowManager::PostEvent(WindowEventBase *event) {
  SmartPtr<WindowEventBase> hold(event);
  AutoCrit guard(lock_);
  queue_.push_back(hold);
}

void WindowManager::ProcessEvents() {
  uint32_t now = GetTickCount();
  if (now - lastTick_ >= kTickPeriod) {
    uint32_t elapsed = std::min(now - lastTick_, kLongestTick);
    lastTick_ = now;
    for (auto &w : Snapshot(windows_))
      w->Tick(elapsed);
  }
  while (depth_ <= targetDepth_) {
    SmartPtr<WindowEventBase> event;
    {
      AutoCrit hold(lock_);
      if (queue_.empty())
        break;
      event = queue_.front();
      queue_.pop_front();
    }
    Dispatch(event.Get());
  }
  std::vector<SmartPtr<Window>> windows;
  {
    AutoCrit hold(lock_);
    windows = Snapshot(windows_);
  }
  for (auto &w : windows)
    w->Refresh();
}

// A size or move event followed by another of the same window gives its values to it.
bool WindowManager::MergeIntoNext(WindowEventBase *event) {
  AutoCrit hold(lock_);
  if (queue_.empty())
    return false;
  WindowEventBase *next = queue_.front().Get();
  if (next->GetType() != event->GetType() || next->GetWindow() != event->GetWindow())
    return false;
  if (event->GetType() == WindowEventBase::Size) {
    auto *from = static_cast<SizeEvent *>(event);
    auto *into = static_cast<SizeEvent *>(next);
    for (auto field : {&SizeEvent::x, &SizeEvent::y, &SizeEvent::width, &SizeEvent::height})
      if (into->*field == -1)
        into->*field = from->*field;
  }
  return true;
}

void WindowManager::Dispatch(WindowEventBase *event) {
  SmartPtr<Window> window(event->GetWindow());
  int type = event->GetType();
  if (!window || type == WindowEventBase::Other) {
    event->Deliver();
    return;
  }
  switch (type) {
  case WindowEventBase::Size:
  case WindowEventBase::MouseMove:
    if (!MergeIntoNext(event))
      event->Deliver();
    break;
  case WindowEventBase::MouseDown:
  case WindowEventBase::MouseDoubleClick:
    if (ButtonOf(event) == 0) {
      captureWindow_ = window.Get();
      window->SetCapture(true);
    }
    if (window->IsPointerInside())
      event->Deliver();
    break;
  case WindowEventBase::MouseUp:
    if (ButtonOf(event) == 0) {
      captureWindow_ = nullptr;
      window->SetCapture(false);
    }
    event->Deliver();
    break;
  case WindowEventBase::FocusGained:
    activeWindow_ = window.Get();
    event->Deliver();
    if (IsBlockedByModal(window.Get()))
      modalWindow_->Activate();
    break;
  case WindowEventBase::FocusLost:
    activeWindow_ = nullptr;
    event->Deliver();
    break;
  case WindowEventBase::Close:
    if (activeWindow_ == window.Get())
      activeWindow_ = nullptr;
    if (captureWindow_ == window.Get())
      captureWindow_ = nullptr;
    window->Closed();
    RemoveWindow(window.Get());
    break;
  default:
    event->Deliver();
    break;
  }
}

int WindowManager::RunModal() {
  {
    AutoCrit hold(lock_);
    if (windows_.empty())
      return -1;
  }
  targetDepth_ = ++depth_;
  while (depth_ <= targetDepth_)
    WaitAndDispatch();
  --depth_;
  return result_;
}

void WindowManager::EndModal(int result, Window *window, Component *component) {
  if ((window && window != modalWindow_) || (component && component != modalComponent_))
    return;
  result_ = result;
  --targetDepth_;
}

void WindowManager::SetModalChain(Component *component, bool on) {
  component->SetFlag(Component::ModalUsable, on);
  for (Container *c = component->GetParent(); c; c = c->GetParent()) {
    c->SetFlag(Component::ModalUsable, on);
    if (on)
      c->AddModalLevel();
    else
      c->ClearModalLevels();
  }
}

void WindowManager::UpdateModalState() {
  if (modalComponent_) {
    SetModalChain(modalComponent_, false);
    SetModalChain(modalComponent_, true);
  }
  for (auto &w : Snapshot(windows_)) {
    RootContainer *root = w->GetRootContainer();
    bool usable = w.Get() == modalWindow_ && modalComponent_ == root;
    if (modalComponent_ && !usable)
      root->AddModalLevel();
    else
      root->ClearModalLevels();
  }
}

int WindowManager::DoModal(Window *window, Component *component) {
  SmartPtr<Window> previousWindow(modalWindow_);
  SmartPtr<Component> previousComponent(modalComponent_);
  result_ = 0;
  if (modalComponent_)
    SetModalChain(modalComponent_, false);
  SmartPtr<Component> hold(component ? component : window->GetRootContainer());
  modalWindow_ = window;
  modalComponent_ = hold.Get();
  UpdateModalState();
  modalWindow_->Activate();
  modalComponent_->RequestFocus();
  RunModal();
  if (modalComponent_)
    SetModalChain(modalComponent_, false);
  modalWindow_ = previousWindow.Get();
  modalComponent_ = previousComponent.Get();
  UpdateModalState();
  if (modalWindow_)
    modalWindow_->Activate();
  return result_;
}

SmartPtr<NativeImage> WindowManager::DecodeImage(FileReader *reader, DisplayContext *dc) {
  return reader ? decoders_.DecodeNative(*reader, dc) : nullptr;
}

Font *WindowManager::GetNamedFont(const char *) {
  if (!defaultFont_ && defaultWindow_)
    defaultFont_ = defaultWindow_->GetFont(FontDescriptor("Tahoma", 0, 8));
  return defaultFont_.Get();
}
} // namespace ZANAPI
