// The one object that ties the toolkit's windows to the window's thread: registered
// windows, the event queue any thread may post to, the loop and its nested modal loops,
// the standard colours and the default font. One per process.
#pragma once
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/CriticalSection.h"
#include "ZANAPI/GUI/MultiImageDecoder.h"
#include "ZANAPI/Rect.h"
#include "ZANAPI/SmartPtr.h"

#include <deque>
#include <map>

namespace ZANAPI {
class Component;
class DisplayContext;
class FileReader;
class Font;
class NativeIcon;
class Window;
class WindowEventBase;

class WindowManager : public RefCount {
public:
  WindowManager();
  ~WindowManager() override;

  // One wait for the platform; here a 20 ms sleep followed by one pass of event processing.
  virtual void WaitAndDispatch();
  virtual bool AddWindow(Window *window);
  virtual bool RemoveWindow(Window *window);
  virtual void GetScreenRect(Rect &) {}
  virtual void LoadSystemColors() {}

  // Any thread.
  void PostEvent(WindowEventBase *event);
  void ProcessEvents();
  int RunModal();
  void EndModal(int result, Window *window, Component *component);
  int DoModal(Window *window, Component *component);
  bool IsBlockedByModal(Window *window) const { return modalWindow_ && modalWindow_ != window; }
  Font *GetNamedFont(const char *name);
  // Null for a null reader; the decoder is the one of the last file name given.
  SmartPtr<NativeImage> DecodeImage(FileReader *reader, DisplayContext *dc);
  MultiImageDecoder &GetImageDecoder() { return decoders_; }
  void SetDefaultColors();

  ColorScheme *GetColorScheme() const { return colours_.Get(); }
  NativeIcon *GetDefaultIcon() const;
  void SetDefaultIcon(NativeIcon *icon);
  Window *GetModalWindow() const { return modalWindow_; }
  Component *GetModalComponent() const { return modalComponent_; }
  Window *GetActiveWindow() const { return activeWindow_; }
  int GetOpenWindowCount();
  size_t GetQueueLength();

  static WindowManager *Get();
  static Window *GetDefaultWindow();

protected:
  void EndAllLoops() { targetDepth_ = 0; }
  // Every loop ends as its window's closing ends it: without a choice.
  void CancelAllLoops() {
    result_ = -1;
    targetDepth_ = 0;
  }

private:
  void Dispatch(WindowEventBase *event);
  bool MergeIntoNext(WindowEventBase *event);
  void SetModalChain(Component *component, bool on);
  void UpdateModalState();

  CriticalSection lock_;
  SmartPtr<ColorScheme> colours_;
  SmartPtr<Font> defaultFont_;
  SmartPtr<NativeIcon> defaultIcon_;
  uint32_t lastTick_ = 0;
  int32_t depth_ = 0, targetDepth_ = 0, result_ = 0;
  Window *modalWindow_ = nullptr;
  Component *modalComponent_ = nullptr;
  Window *activeWindow_ = nullptr;
  Window *captureWindow_ = nullptr;
  Window *defaultWindow_ = nullptr;
  int32_t openWindows_ = 0;
  std::map<Window *, SmartPtr<Window>> windows_;
  std::deque<SmartPtr<WindowEventBase>> queue_;
  MultiImageDecoder decoders_;
};
} // namespace ZANAPI
