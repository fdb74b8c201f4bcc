/*
 * Shows the help text of the option check box under the pointer and stops at the first box hit.
 */
#include "words/WYachtSettingsHelpText.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "words/WYachtRoom.h"

void WYachtSettingsHelpText::HandleEvent(vokEvent *event) {
  SettingsDialog *dialog = gSettingsDialog;
  if (!wYachtRoom || !dialog || !event)
    return;
  static const char *const kHelp[3] = {
      "Clears the word area after you enter a word. Turn this off to leave the last word you typed in the word "
      "area, so you can add letters to it and make other words.",
      "After you enter a word, returns the dice to the same positions they were in previously.",
      "Shows a description of items on the scorecard when you place your cursor over those items."};
  for (int i = 0; i < 3; ++i) {
    vokCheckBox *box = dialog->GetCheckBox(SettingsDialog::ControlIdOf(i, -1));
    if (box && box->OnMe(event)) {
      SetText(kHelp[i]);
      return;
    }
  }
  // Only a mouse move outside the boxes clears the help, so other events leave it standing. The
  // test for text already present avoids setting an empty string again on each further move.
  if (event->type == kEventMouseMoved && *GetText())
    SetText("");
}
