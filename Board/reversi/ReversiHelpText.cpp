/*
 * Shows help for the Reversi settings as the pointer passes over them, by handing its events and a
 * table of entries to the open settings dialog.
 */
#include "reversi/ReversiHelpText.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

namespace {
const SettingsRolloverEntry kEntries[] = {
    {2, 0, 'R', "SID_REVERSI_ROLLOVER1"}, {2, 1, 'R', "SID_REVERSI_ROLLOVER2"}, {2, 2, 'R', "SID_REVERSI_ROLLOVER3"},
    {3, 0, 'R', "SID_REVERSI_ROLLOVER4"}, {3, 1, 'R', "SID_REVERSI_ROLLOVER5"}, {8, 0, 'C', "SID_REVERSI_ROLLOVER6"},
};
} // namespace

void ReversiHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  SetFont(35, -1, vokColor{1, 1, 1});
  // The 6 must match the number of rows in kEntries.
  gSettingsDialog->ShowRolloverHelp(this, event, nullptr, 6, kEntries);
}
