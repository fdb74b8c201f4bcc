// A small modal box in a window of its own, centred over its parent: a centred, wrapped
// text above one to three buttons of one size.
#pragma once
#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/MSLabel.h"

namespace ZANAPI {
class Window;

class MSMessageBox : public MSDialog {
public:
  MSMessageBox(const GUIString &title, const GUIString &text, const GUIString &firstButton,
               const GUIString &secondButton, const GUIString &thirdButton);
  ~MSMessageBox() override;

  SmartPtr<Window> OpenWindow(Window *parent);
  // The id of the button activated (1 to 3), or the number of buttons for Escape and close.
  int DoModal(Window *parent);
  int ShownButtons() const { return shown_; }

  SmartPtr<MSButton> firstButton, secondButton, thirdButton;
  SmartPtr<MSLabel> label;
  GUIString title;

private:
  int shown_ = 1;
};
} // namespace ZANAPI
