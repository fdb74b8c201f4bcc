/*
 * Turns pointer, key and timer input into presses. Handlers first update mouseState_ or keyHeld_
 * and then call Press or Unpress, so Unpress can see whether something still holds the button
 * down. ShownPressed marks a press in progress and keeps a second one from starting. Activate is
 * the common end, reached on press, on release or from the timer, depending on the flags.
 */
#include "ZANAPI/GUI/Button.h"
#include "ZANAPI/GUI/Container.h"

namespace ZANAPI {
namespace {
enum Keys : int { kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };
const int32_t kFirstRepeat = 500, kRepeatPeriod = 100;

Button *AsRadio(Component *c) {
  auto *button = dynamic_cast<Button *>(c);
  return button && button->HasButtonFlag(Button::Radio) ? button : nullptr;
}
} // namespace

void Button::SetButtonFlag(uint32_t mask, bool on) {
  buttonFlags_ = on ? buttonFlags_ | mask : buttonFlags_ & ~mask;
  if (HasButtonFlag(Radio))
    SetFlag(TabStop, IsChecked());
}

// A group is an unbroken run of neighbouring radio siblings; any other sibling, or none, ends it.
Button *Button::FirstInGroup() {
  Button *first = this;
  while (Button *before = AsRadio(first->GetSibling(false, false)))
    first = before;
  return first;
}

Button *Button::NextInGroup(bool forward) { return AsRadio(GetSibling(forward, false)); }

void Button::SetChecked(bool checked) {
  if (HasButtonFlag(Radio)) {
    // TabStop follows the checked radio; when this one is checked, the rest of the group loses it
    // below.
    SetFlag(TabStop, checked);
    if (checked)
      for (Button *b = FirstInGroup(); b; b = b->NextInGroup(true)) {
        if (b == this)
          continue;
        b->SetFlag(TabStop, false);
        if (b->IsChecked()) {
          b->buttonFlags_ &= ~Checked;
          b->Invalidate();
        }
      }
    RequestFocus();
  }
  if (checked == IsChecked())
    return;
  buttonFlags_ = checked ? buttonFlags_ | Checked : buttonFlags_ & ~Checked;
  Invalidate();
}

void Button::Activate() {
  if (!IsEnabled() || HasButtonFlag(NeverActivates))
    return;
  if (HasButtonFlag(Radio))
    SetChecked(true);
  else
    buttonFlags_ ^= Checked;
  FireEvent(15, false);
}

void Button::Press() {
  if (HasButtonFlag(ShownPressed))
    return;
  buttonFlags_ |= ShownPressed;
  Invalidate();
  if (HasButtonFlag(AutoRepeat)) {
    repeatTime_ = 0;
    SetWantTimer(true);
    Activate();
  }
  if (HasButtonFlag(ActivateOnPress))
    Activate();
  RequestFocus();
}

void Button::Unpress(bool activate) {
  // A button held by both the mouse and Space stays down until both let go.
  if (!HasButtonFlag(ShownPressed) || mouseState_ == PressedInside || keyHeld_)
    return;
  buttonFlags_ &= ~ShownPressed;
  Invalidate();
  if (HasButtonFlag(AutoRepeat)) {
    SetWantTimer(false);
    return;
  }
  // Buttons that activate on press have already fired.
  if (activate && mouseState_ != PressedOutside && !HasButtonFlag(ActivateOnPress))
    Activate();
}

void Button::AddedToParent() {
  Component::AddedToParent();
  if (!HasButtonFlag(Radio))
    return;
  // Running this with the current state clears the other radios when a checked one joins the
  // group.
  SetChecked(IsChecked());
  bool anyCanFocus = false;
  for (Button *b = FirstInGroup(); b && !anyCanFocus; b = b->NextInGroup(true))
    anyCanFocus = b->CanFocus();
  if (!anyCanFocus)
    SetFlag(TabStop, true);
}

void Button::MouseEnter(int x, int y) {
  Component::MouseEnter(x, y);
  buttonFlags_ |= PointerOver;
  if (HasButtonFlag(RepaintOnHover))
    Invalidate();
}

void Button::MouseExit() {
  mouseState_ = NoPress;
  Unpress(false);
  if (HasButtonFlag(PointerOver) && HasButtonFlag(RepaintOnHover))
    Invalidate();
  buttonFlags_ &= ~PointerOver;
}

void Button::MouseDown(int, int, int button) {
  if (button != LeftButton)
    return;
  mouseState_ = PressedInside;
  Press();
}

void Button::MouseUp(int, int, int button) {
  if (button != LeftButton)
    return;
  mouseState_ = NoPress;
  Unpress(true);
}

void Button::MouseDrag(int x, int y) {
  if (mouseState_ == NoPress)
    return;
  if (x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight()) {
    mouseState_ = PressedInside;
    if (!HasButtonFlag(ShownPressed)) {
      Press();
      // Coming back inside skips the first delay: the next tick takes the time past 500, while a
      // fresh press starts from 0.
      repeatTime_ = kFirstRepeat;
    }
  } else {
    mouseState_ = PressedOutside;
    Unpress(false);
  }
}

void Button::GotFocus() {
  Component::GotFocus();
  Invalidate();
}

void Button::LostFocus() {
  Component::LostFocus();
  if (keyHeld_) {
    // Must be cleared first, or Unpress would return early.
    keyHeld_ = 0;
    Unpress(false);
  }
  Invalidate();
}

bool Button::KeyDown(int key) {
  switch (key) {
  case kEnter:
    Activate();
    return true;
  case kSpace:
    // Further key-downs while Space is held are swallowed without a new press.
    if (!keyHeld_) {
      keyHeld_ = 1;
      Press();
    }
    return true;
  case kLeft:
  case kUp:
  case kRight:
  case kDown: {
    if (!HasButtonFlag(Radio))
      return false;
    if (GetParent())
      GetParent()->SetKeyboardUsed(true);
    if (Button *next = NextInGroup(key == kRight || key == kDown)) {
      next->Activate();
      next->RequestFocus();
    }
    return true;
  }
  default:
    return false;
  }
}

bool Button::KeyUp(int key) {
  if (key != kSpace)
    return false;
  keyHeld_ = 0;
  Unpress(true);
  return true;
}

bool Button::TimerEvent(uint32_t elapsed) {
  repeatTime_ += static_cast<int32_t>(elapsed);
  // With ticks of 50, the time reaches 550 on the 11th, fires and drops to 450; two ticks later it
  // fires again, hence every 100 after the first wait.
  if (repeatTime_ > kFirstRepeat) {
    repeatTime_ -= kRepeatPeriod;
    Activate();
  }
  return true;
}
} // namespace ZANAPI
