/*
 * Gives the game's dialogs a common look by adding buttons and check boxes in one set of fonts,
 * and passes OK and Cancel clicks on to the dialog's virtual handlers. A derived dialog overrides
 * OnOK and OnCancel, which do nothing here.
 */
#include "doublecross/DblCrossDialog.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokshell.h"

namespace {
const int kNormalFont = 72, kPressedFont = 75, kDisabledFont = 74;
} // namespace

DblCrossDialog::DblCrossDialog(DblCrossDisplay *owner, bool modal)
    : vokDialogBox(modal, gShell ? gShell->GetMainPlane() : nullptr), owner_(owner) {}

DblCrossDialog::~DblCrossDialog() = default;

vokButton *DblCrossDialog::AddLabelledButton(vokButton *button, int view, int x, int y, int priority,
                                             const char *label, char hotkey) {
  vokButton *b = AddButton(button, -1, view, x, y, priority, label, kNormalFont, kPressedFont, kDisabledFont,
                           kNormalFont, hotkey);
  // AddButton may give null, which is passed on to the caller.
  if (b)
    b->Show();
  return b;
}

vokCheckBox *DblCrossDialog::AddLabelledCheckBox(vokCheckBox *box, const char *label, int view, int x, int y,
                                                 int priority, bool on, bool enabled) {
  vokCheckBox *b = AddCheckBox(box, -1, view, x, y, priority, label, kNormalFont, kPressedFont, kDisabledFont,
                               kNormalFont, 20, 0);
  if (!b)
    return nullptr;
  // The check and enabled states are set before the box is shown.
  on ? b->Check() : b->Uncheck();
  enabled ? b->Enable() : b->Disable();
  b->Show();
  return b;
}

void DblCrossOKBtn::DoClick() {
  // A button made without a dialog ignores the click.
  if (dialog_)
    dialog_->OnOK();
}

void DblCrossCancelBtn::DoClick() {
  if (dialog_)
    dialog_->OnCancel();
}
