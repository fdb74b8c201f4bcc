/*
 * Shows the help text of the option under the pointer, adding a restart warning where the room
 * asks for one.
 */
#include "bumper/BumperHelpText.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperRoom.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
// Order matters: the row found here also goes to NeedsRestartWarning, which takes rows 3 to 6 for
// the piece counts and the turbo box.
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_BUMPER_ROLLOVER1"}, {1, 1, 'R', "SID_BUMPER_ROLLOVER2"}, {1, 2, 'R', "SID_BUMPER_ROLLOVER3"},
    {2, 0, 'R', "SID_BUMPER_ROLLOVER4"}, {2, 1, 'R', "SID_BUMPER_ROLLOVER5"}, {2, 2, 'R', "SID_BUMPER_ROLLOVER6"},
    {3, 0, 'C', "SID_BUMPER_ROLLOVER7"},
};
// Must match the number of rows above.
const int kCount = 7;
} // namespace

void BumperHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int row = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kCount, kEntries);
  if (row == -1)
    return;
  const bool restarts = gBumperRoom && gBumperRoom->NeedsRestartWarning(row);
  SettingsDialog::ShowOptionHelp(this, BumperText(kEntries[row].text),
                                 restarts ? BumperText("SID_GENERIC_OPTIONWILLRESTART") : nullptr);
}
