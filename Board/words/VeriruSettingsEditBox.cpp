/*
 * Keeps typing in one of two number boxes: a press on a shown box moves the focus to it before the
 * base class handles the click.
 */
#include "words/VeriruSettingsEditBox.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"

void VeriruSettingsEditBox::FocusBox(SettingsDialog *dialog, int id) {
  if (!dialog)
    return;
  vokEditBox *box = dialog->GetEditBox(id);
  // An id other than kScoreBox counts as the seconds box, so its partner is the score box.
  vokEditBox *other = dialog->GetEditBox(id == kScoreBox ? kSecondsBox : kScoreBox);
  if (other) {
    other->DisableCaret();
    other->Disable();
  }
  if (box) {
    box->Enable();
    dialog->SetFocusFeature(box);
    box->EnableCaret();
    box->SetCaretVisible(true);
  }
}

void VeriruSettingsEditBox::HandleEvent(vokEvent *event) {
  if (event && event->type == kEventMousePressed && !event->claimed && IsShown() && OnMe(event)) {
    FocusBox(gSettingsDialog, GetID() == kScoreBox ? kScoreBox : kSecondsBox);
    vokEditBox::HandleEvent(event); // the caret goes where the box was clicked
    // Claimed only after the base class has seen the press unclaimed.
    event->claimed = true;
    return;
  }
  vokEditBox::HandleEvent(event);
}
