// A container shown in a window of its own and run modally: a default button, a cancel
// result for Escape and the close request, and dragging by a handle child.
#pragma once
#include "ZANAPI/GUI/Button.h"
#include "ZANAPI/GUI/Container.h"

namespace ZANAPI {
class Dialog : public Container {
public:
  Dialog();
  ~Dialog() override;

  void SizeChanged() override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  bool KeyDown(int virtualKey) override;
  bool QueryClose() override;
  void HandleComponentEvent(ComponentEvent *event) override;

  void SetDefaultButton(Button *button);
  Button *GetDefaultButton() const { return defaultButton_.Get(); }
  void SetCancelResult(int32_t result);

  int32_t pressX = 0, pressY = 0;
  uint8_t dragging = 0;
  uint8_t raiseOnClick = 1;
  uint8_t keepInsideRoot = 1;
  uint8_t hasCancelResult = 0;
  int32_t cancelResult = -1;

private:
  void EndWith(int result);
  SmartPtr<Button> defaultButton_;
};
} // namespace ZANAPI
