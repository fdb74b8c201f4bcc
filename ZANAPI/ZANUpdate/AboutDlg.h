// The About box of the system menu: the skin's logo, the updater's name with its version,
// the legal notice and a Close button.
#pragma once
#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/MSLabel.h"

namespace ZANAPI {
class Window;

class AboutDlg : public MSDialog {
public:
  explicit AboutDlg(const GUIString &version);
  void HandleComponentEvent(ComponentEvent *event) override;
  virtual void BuildDialog();
  // -1 after Close, 1 after Escape or the close box.
  int32_t DoDialog(Window *parent);
  // Opens the box's window without running its loop (DoDialog's first half).
  SmartPtr<Window> OpenWindow(Window *parent);

  GUIString versionText;
  SmartPtr<MSLabel> versionLabel, noticeLabel;
  SmartPtr<MSButton> closeButton;
};
} // namespace ZANAPI
