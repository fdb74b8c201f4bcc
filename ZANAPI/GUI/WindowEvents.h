// The events that travel through the window manager's queue: input from the platform,
// ComponentEvents that components report, and UserEvents other threads post.
#pragma once
#include "ZANAPI/SmartPtr.h"

#include <cstdint>

namespace ZANAPI {
class Component;
class Window;

class WindowEventBase : public RefCount {
public:
  enum Type : int32_t {
    Other = 0,
    Size = 1,
    MouseMove = 2,
    MouseDown = 3,
    MouseDoubleClick = 4,
    MouseUp = 6,
    MouseWheel = 7,
    KeyDown = 8,
    KeyUp = 9,
    KeyChar = 10,
    FocusGained = 11,
    FocusLost = 12,
    PointerLeft = 13,
    Close = 14,
  };
  enum Modifiers : int { Shift = 0x1, Alt = 0x2, Ctrl = 0x4 };

  explicit WindowEventBase(int32_t type) : type_(type) {}
  // Runs on the window's thread when the event leaves the queue.
  virtual void Deliver() {}

  int32_t GetType() const { return type_; }
  Window *GetWindow() const { return window_; }
  void SetWindow(Window *window) { window_ = window; }

private:
  int32_t type_;
  Window *window_ = nullptr;
};

class InputEvent : public WindowEventBase {
public:
  explicit InputEvent(int32_t type) : WindowEventBase(type) {}
  void Deliver() override;
};

// -1 leaves a value unchanged.
class SizeEvent : public InputEvent {
public:
  SizeEvent(int32_t x, int32_t y, int32_t width, int32_t height)
      : InputEvent(Size), x(x), y(y), width(width), height(height) {}
  int32_t x, y, width, height;
};

class MouseEvent : public InputEvent {
public:
  // button: 0 left, 1 middle, 2 right; for the wheel, the amount.
  MouseEvent(int32_t type, int32_t x, int32_t y, int32_t modifiers, int32_t button)
      : InputEvent(type), x(x), y(y), modifiers(modifiers), button(button) {}
  void Deliver() override;
  int32_t x, y, modifiers, button;
};

class KeyEvent : public InputEvent {
public:
  KeyEvent(int32_t type, int32_t key, int32_t modifiers) : InputEvent(type), key(key), modifiers(modifiers) {}
  void Deliver() override;
  int32_t key, modifiers;
};

class ComponentEvent : public WindowEventBase {
public:
  // Kinds raised by the toolkit's own classes.
  enum Kind : int32_t { ButtonActivated = 15, ScrollPositionChanged = 16, InputConfirmed = 20, TextChanged = 21 };

  ComponentEvent(Component *source, int32_t kind);
  ~ComponentEvent() override;
  void Deliver() override;

  Component *GetSource() const { return source_.Get(); }
  int32_t GetKind() const { return kind_; }
  Component *GetTarget() const { return target_; }

private:
  SmartPtr<Component> source_;
  int32_t kind_;
  Component *target_;
};

// Runs a function on the window's thread.
class UserEvent : public WindowEventBase {
public:
  using Function = void (*)(void *);
  UserEvent(Function function, void *argument) : WindowEventBase(Other), function_(function), argument_(argument) {}
  void Deliver() override {
    if (function_)
      function_(argument_);
  }

private:
  Function function_;
  void *argument_;
};
} // namespace ZANAPI
