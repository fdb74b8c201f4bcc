// A toolkit window over a Win32 window of its own class: the window procedure turns
// messages into queued events and runs the event processing; painting goes through the
// back buffer.
#pragma once
#include "ZANAPI/GUI/Window.h"
#include "win32/user.h"

namespace ZANAPI {
class MSWindow : public Window {
public:
  MSWindow();
  ~MSWindow() override;

  SmartPtr<Font> CreateFont(const FontDescriptor &descriptor) override;
  bool Refresh() override;
  void Tick(uint32_t elapsed) override;
  void ApplyTitle() override;
  void ApplyIcon() override;
  void SetNativeCursor(Cursor *cursor) override;
  void ShowSystemCursor(bool on) override;
  void ShowNative(bool on) override;
  void Closed() override;
  void Open(const Rect &rect) override;
  void SetNativePosSize(int x, int y, int width, int height) override;
  void GetNativeRect(Rect &out, bool client) override;
  void Activate() override;
  void SetCapture(bool on) override;

  void OnPaint();
  void OnCreate();
  // Position packed as the low (x) and high (y) 16 bits, both signed.
  void PostMouseEvent(int type, int buttonOrAmount, LPARAM position);

  // A dialog's window, open and still empty: its client area width x height, neither
  // resizable nor minimisable, centred over the parent (else over the screen).
  static SmartPtr<MSWindow> OpenDialog(Window *parent, const GUIString &title, int width, int height);

  HWND GetHandle() const { return window_; }
  static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void ReadModifiers();
  void Maximize();

  HWND window_ = nullptr;
  int presentModifiers_ = 0;
};
} // namespace ZANAPI
