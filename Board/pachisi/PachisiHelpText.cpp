/*
 * Finds the option under the pointer through the settings dialog and shows its text, with a
 * restart note where one applies. Outside an open settings dialog it acts as plain text.
 */
#include "pachisi/PachisiHelpText.h"
#include "pachisi/PachisiRoom.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
// The first two numbers are the radio group and the choice within it, matching the groups that
// PachisiRoom::AddSettingsPage builds.
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_PACHISI_ROLLOVER1"}, {1, 1, 'R', "SID_PACHISI_ROLLOVER2"}, {2, 0, 'R', "SID_PACHISI_ROLLOVER3"},
    {2, 1, 'R', "SID_PACHISI_ROLLOVER4"}, {2, 2, 'R', "SID_PACHISI_ROLLOVER5"},
};
// Must equal the number of rows in kEntries, because the row returned by the dialog indexes that
// table.
const int kCount = 5;

const char *Text(const char *key) { return GetProductShellString(key); }
} // namespace

// Group 1, the three doubles rule, gets the note during a game, while group 2, the skill, does
// not.
bool PachisiHelpText::NeedsRestartNote(int group) {
  return group != -1 && roomPachisi && !roomPachisi->IsGameOver() && group < 2;
}

void PachisiHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int row = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kCount, kEntries);
  if (row == -1)
    return;
  SettingsDialog::ShowOptionHelp(this, Text(kEntries[row].text),
                                 NeedsRestartNote(kEntries[row].group) ? Text("SID_GENERIC_OPTIONWILLRESTART") : nullptr);
}
