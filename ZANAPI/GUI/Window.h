// One top-level window, independent of the platform: its root container, the back buffer
// everything is painted into, the pointer, button and modifier state, resizes, hover and
// timer calls, owned windows, the close protocol and the font cache.
#pragma once
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUIString.h"
#include "ZANAPI/GUI/NativeImage.h"
#include "ZANAPI/Rect.h"
#include "ZANAPI/GUI/WindowEvents.h"

#include <map>
#include <set>

namespace ZANAPI {
class Component;
class Cursor;
class DisplayContext;
class FileReader;
class Font;
class Graphics;
class RootContainer;
class WindowManager;

class Window : public RefCount {
public:
  enum State : int32_t { IsOpen = 0, IsClosing = 1, NotOpen = 2 };
  enum Style : uint32_t {
    CenterOnScreenStyle = 0x1,
    HiddenAtCreation = 0x2,
    NoSystemMenu = 0x4,
    NoMinimizeBox = 0x8,
    NotResizable = 0x10,
    BarePopup = 0x20,
    ClientSize = 0x40,
    PlatformPosition = 0x80,
  };

  Window();
  ~Window() override;

  virtual SmartPtr<Font> CreateFont(const FontDescriptor &) { return nullptr; }
  virtual bool Refresh();
  virtual void Tick(uint32_t elapsed);
  virtual void ApplyTitle() {}
  virtual void ApplyIcon() {}
  virtual void SetNativeCursor(Cursor *) {}
  virtual void ShowSystemCursor(bool) {}
  virtual void ShowNative(bool) {}
  virtual void Closed();
  virtual void Open(const Rect &rect);
  virtual void SetNativePosSize(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  virtual void GetNativeRect(Rect & /*out*/, bool /*client*/) {}
  virtual void Activate() {}
  virtual void Show(bool on);
  virtual void SetCapture(bool) {}
  virtual void PostEvent(WindowEventBase *event);

  void SetTitle(const GUIString &title);
  const GUIString &GetTitle() const { return title_; }
  void SetIcon(NativeIcon *icon);
  NativeIcon *GetIcon() const { return icon_.Get(); }
  void SetParentWindow(Window *owner) { owner_ = owner; }
  Window *GetParentWindow() const { return owner_; }
  void AddComponent(Component *component);
  void CenterOnScreen();
  bool Close();
  bool CanClose();
  int DoModal(Component *component);
  void EndModal(int result, Component *component);
  void SetModal(bool on);
  bool IsDoubleClick(int button) const { return button >= 0 && button < 3 && doubleClick_[button]; }
  Font *GetFont(const FontDescriptor &descriptor);
  SmartPtr<NativeImage> CreateImage(int width, int height);
  // The window manager's decoders applied for this window's display.
  SmartPtr<NativeImage> DecodeImage(FileReader *reader);
  NativeImage *GetBackBuffer() const { return backBuffer_.Get(); }
  Graphics *GetBackBufferGraphics() const;
  void UpdateCursor(bool force);

  void HandleMouseEvent(const MouseEvent &event);
  void HandleKeyEvent(const KeyEvent &event);
  void HandleInputEvent(const InputEvent &event);
  void ApplyPendingSize(uint32_t now);

  int32_t GetState() const { return state_; }
  RootContainer *GetRootContainer() const { return root_.Get(); }
  int GetPointerX() const { return pointerX_; }
  int GetPointerY() const { return pointerY_; }
  int GetModifiers() const { return modifiers_; }
  bool IsPointerInside() const { return pointerInside_ != 0; }
  bool IsButtonDown(int button) const { return button >= 0 && button < 3 && buttonsDown_[button]; }
  bool IsShown() const { return shown_ != 0; }
  DisplayContext *GetDisplayContext() const;
  void SetDisplayContext(DisplayContext *dc);
  void SetBackBuffer(NativeImage *image) { backBuffer_ = image; }
  uint32_t GetStyle() const { return style_; }
  void SetStyle(uint32_t style) { style_ = style; }
  void SetMinSize(int width, int height) { minWidth_ = width, minHeight_ = height; }
  void SetMaxSize(int width, int height) { maxWidth_ = width, maxHeight_ = height; }
  int GetMinWidth() const { return minWidth_; }
  int GetMinHeight() const { return minHeight_; }
  int GetMaxWidth() const { return maxWidth_; }
  int GetMaxHeight() const { return maxHeight_; }
  const std::set<Window *> &GetOwnedWindows() const { return owned_; }

protected:
  void SetModifiers(int modifiers) { modifiers_ = modifiers; }
  WindowManager *GetWindowManager() const;

private:
  void PointerLeft();

  int32_t state_ = NotOpen;
  SmartPtr<NativeImage> backBuffer_;
  int pointerX_ = 0, pointerY_ = 0, modifiers_ = 0;
  uint8_t buttonsDown_[3] = {0, 0, 0};
  uint8_t pointerInside_ = 0;
  Cursor *lastCursor_ = nullptr;
  SmartPtr<DisplayContext> dc_;
  uint8_t doubleClick_[3] = {0, 0, 0};
  uint32_t lastMoveTime_ = 0;
  int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 64000, maxHeight_ = 64000;
  uint8_t pendingResize_ = 0;
  int pendingWidth_ = 0, pendingHeight_ = 0;
  uint32_t lastResizeTime_ = 0;
  uint32_t style_ = 0;
  Window *owner_ = nullptr;
  std::set<Window *> owned_;
  SmartPtr<NativeIcon> icon_;
  GUIString title_;
  uint8_t shown_ = 0;
  SmartPtr<RootContainer> root_;
  std::map<FontDescriptor, SmartPtr<Font>> fonts_;
};
} // namespace ZANAPI
