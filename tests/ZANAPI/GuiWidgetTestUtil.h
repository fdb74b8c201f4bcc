// Helpers of the widget tests: a font of fixed widths and a window on a fake clock that
// takes keys and pointer events as the platform would send them.
#pragma once
#include "ZANAPI/GUI/Font.h"
#include "GuiTestDevice.h"
#include "win32/time.h"

#include <gtest/gtest.h>

namespace gui_test {
// Every unit is 6 pixels wide, "M" 10; 12 high. Drawn text is logged.
class FixedFont : public Font {
public:
  FixedFont() : Font(FontDescriptor("Fixed", 0, 8)) {}
  int GetCharWidth(char16_t c) override { return c == u'M' ? 10 : 6; }
  int GetStringWidth(const GUIString &text, uint16_t start, uint16_t count) override {
    int w = 0;
    for (uint32_t i = start; i < uint32_t(start) + count && i < text.Length(); ++i)
      w += GetCharWidth(text[i]);
    return w;
  }
  int GetHeight() override { return 12; }
  void DrawString(DisplayContext *, const GUIString &text, uint16_t start, uint16_t count, int x, int y) override {
    drawn.push_back(GUIString(text, start, count).ToStdString() + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string> drawn;
};

// Collects the kinds of the events that reach it.
class EventSink : public Container {
public:
  void HandleComponentEvent(ComponentEvent *event) override {
    kinds.push_back(event->GetKind());
    sources.push_back(event->GetSource());
  }
  int Count(int kind) const { return int(std::count(kinds.begin(), kinds.end(), kind)); }
  std::vector<int> kinds;
  std::vector<Component *> sources;
};

// A window of the given kind on a fake clock, with a focusable sink covering it.
template <class WindowKind> struct WindowFixture : ::testing::Test {
  compat::FakeClock clock{1000};
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<WindowKind> window = new WindowKind;
  SmartPtr<EventSink> sink = new EventSink;

  WindowFixture() {
    window->Open(Rect(0, 0, 300, 200));
    sink->SetPosSize(0, 0, 300, 200);
    sink->SetFlag(Component::TabStop, true);
    window->AddComponent(sink.Get());
  }
  void Send(WindowEventBase *e) { Post(*manager, *window, e); }
  void Key(int key, int modifiers = 0) {
    Send(new KeyEvent(WindowEventBase::KeyDown, key, modifiers));
    Send(new KeyEvent(WindowEventBase::KeyUp, key, modifiers));
  }
  void KeyDown(int key, int modifiers = 0) { Send(new KeyEvent(WindowEventBase::KeyDown, key, modifiers)); }
  void KeyUp(int key, int modifiers = 0) { Send(new KeyEvent(WindowEventBase::KeyUp, key, modifiers)); }
  void Char(int code) { Send(new KeyEvent(WindowEventBase::KeyChar, code, 0)); }
  void Type(const std::string &text) {
    for (char c : text)
      Char(static_cast<unsigned char>(c));
  }
  void Move(int x, int y) { Send(Mouse(WindowEventBase::MouseMove, x, y)); }
  void Press(int x, int y, int modifiers = 0) {
    Move(x, y);
    Send(Mouse(WindowEventBase::MouseDown, x, y, 0, modifiers));
  }
  void Release(int x, int y) { Send(Mouse(WindowEventBase::MouseUp, x, y)); }
  // Time passes in window-timer steps of 50 ms.
  void Wait(int milliseconds) {
    for (int t = 0; t < milliseconds; t += 50) {
      clock.Advance(50);
      manager->ProcessEvents();
    }
  }
};
using WidgetFixture = WindowFixture<MemoryWindow>;
} // namespace gui_test
