// What every clickable widget shares: presses by pointer, Space and Enter, radio groups
// moved by arrow keys, auto-repeat while held, all ending in Activate and a type 15 event.
// It draws nothing; subclasses read the state bits.
#pragma once
#include "ZANAPI/GUI/Component.h"

namespace ZANAPI {
class Button : public Component {
public:
  enum ButtonFlags : uint32_t {
    RepaintOnHover = 0x1,
    AutoRepeat = 0x2,
    Checked = 0x4,
    Radio = 0x8,
    PointerOver = 0x10,
    ShownPressed = 0x20,
    ActivateOnPress = 0x40,
    DefaultLook = 0x80,
    EndsDialog = 0x100,
    NeverActivates = 0x200,
  };

  void MouseEnter(int x, int y) override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  bool TimerEvent(uint32_t elapsed) override;
  void GotFocus() override;
  void LostFocus() override;
  bool KeyDown(int virtualKey) override;
  bool KeyUp(int virtualKey) override;
  void AddedToParent() override;
  virtual void Activate();

  void SetButtonFlag(uint32_t mask, bool on);
  bool HasButtonFlag(uint32_t mask) const { return (buttonFlags_ & mask) != 0; }
  uint32_t GetButtonFlags() const { return buttonFlags_; }
  bool IsChecked() const { return HasButtonFlag(Checked); }
  void SetChecked(bool checked);
  Button *FirstInGroup();
  Button *NextInGroup(bool forward);

private:
  enum MouseState : uint8_t { NoPress = 0, PressedOutside = 1, PressedInside = 2 };
  void Press();
  void Unpress(bool activate);

  uint32_t buttonFlags_ = 0;
  uint8_t keyHeld_ = 0;
  int32_t repeatTime_ = 0;
  uint8_t mouseState_ = NoPress;
};
} // namespace ZANAPI
