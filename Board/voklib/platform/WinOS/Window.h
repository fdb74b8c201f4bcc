// The Win32 half of the window: its class and window procedure, opening windowed or full
// screen (the display taken through DirectDraw), and copies of frame-buffer rectangles
// to the screen as device-independent bitmaps.
#pragma once
#include "platform/VWindow.h"
#include "win32/gdi.h"
#include "win32/window.h"

class Window : public VWindow {
public:
  Window();
  ~Window() override;

  bool Create(int width, int height) override;
  bool Resize(int width, int height) override; // opened again at the new size
  void Show() override;
  void Hide() override;
  void EraseRect(const RECT &rect) override;
  void BlitRect(const RECT &rect) override;
  void SetTitle(const char *text) override;
  bool EnterFullScreen() override;
  bool LeaveFullScreen(bool permanent) override;
  bool ToggleFullScreen() override;
  bool CanOpenWindowed() const override { return !forcedFullScreen_; }
  bool IsFullScreen() const override { return fullScreen_; }
  void Destroy() override;
  int GetOuterWidth() const override;
  int GetOuterHeight() const override;
  virtual void UpdatePlacement();

  void MoveTo(int x, int y);
  HWND GetHandle() const { return handle_; }
  static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleDeviceChange(WPARAM event, LPARAM data); // WindowDiscRemoval.cpp
  void OpenWindowed(bool permanent);
  void OpenFullScreen();
  bool CreateHandle(DWORD style, int x, int y, int width, int height);
  void PaintBorder();
  void DrawInPlace();
  void LeaveScreen() override;
  void PaintBlack(const RECT &client);
  POINT GameAreaPoint(LPARAM lParam) const;

  HWND handle_ = nullptr;
  HDC dc_ = nullptr;
  bool fullScreen_ = false;
  bool forcedFullScreen_ = false, forcing_ = false;
  WNDCLASSA windowClass_{};
  char *className_ = nullptr;
};

// Where the window's menu commands go (-100: Alt+Enter); the framework core names its
// room's dispatcher when it makes its shell.
using MenuCommandHandler = void (*)(int itemId);
void SetMenuCommandHandler(MenuCommandHandler handler);

// Opens the help file at a topic, leaving full screen for the time being.
void ShowHelpTopic(unsigned long contextId);
