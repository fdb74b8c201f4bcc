#include "shell/AboutDialog.h"
#include "shell/shellform.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

namespace {
const int kPicture = 3000243, kOkButtonView = 3300229;
const int kTitleFont = 73, kTextFont = 31;
const int kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const char kEnter = 13;
const int kVersionWidth = 180;
} // namespace

AboutDialog::AboutDialog() : vokDialogBox(true, nullptr) {}

void AboutDialog::CreateControls() {
  Shell *shell = GetProductShell();
  // Without a shell no control is made, not even the OK button.
  if (!shell)
    return;
  const Shell::Position offset = shell->GetAboutOffset();
  const int x = offset.x + 92;
  const bool sampler = CurrentShellForm() == ShellForm::kSampler; // texts by number
  SetPicture(DialogPicture(kPicture), 0);
  AddView(nullptr, 0, shell->GetAboutView(), 0, 0, 1, 0, 255, false);
  AddText(nullptr, 0, shell->GetString(sampler ? "4" : "SID_GENERIC_ABOUT_PRODUCT"), kTitleFont, 244, 25, 5, 3, 2,
          kAlignRight | kAlignMiddle, -1);
  vokText *version = AddText(nullptr, 1, shell->GetAboutVersion(), kTextFont, kVersionWidth, 1, x, offset.y + 50, 2,
                             kAlignLeft | kAlignTop, -1);
  int lines = 1, lineHeight = 0;
  if (version) {
    // The text starts one pixel high and is stretched once its wrapped height at the fixed width
    // is known.
    version->SetHeight(version->GetWrappedHeight());
    lines = version->CountLines() > 0 ? version->CountLines() : 1;
    lineHeight = version->GetLineHeight();
  }
  const int y = offset.y + (lines - 1) * lineHeight + 70;
  AddText(nullptr, 2, shell->GetString(sampler ? "2" : "SID_GENERIC_COPYRIGHTYEAR"), kTextFont, 160, 18, x, y, 2,
          kAlignLeft | kAlignTop, -1);
  AddText(nullptr, 3, shell->GetString(sampler ? "3" : "SID_GENERIC_LUNDARONLINE"), kTextFont, 180, 18, x, y + 20, 2,
          kAlignLeft | kAlignTop, -1);
  AddButton(nullptr, 0, kOkButtonView, 86, 131, 2, shell->GetString(sampler ? "5" : "SID_GENERIC_OK"), kLabelFont, kPressedFont,
            kDisabledFont, -1, kEnter);
  AddHorizontalLine(2, 124, 252); // the dialogs' etched line
}

void AboutDialog::ButtonPressed(int) {
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseAbout();
}
