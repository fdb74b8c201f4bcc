/*
 * Shows help on the options page for the three skill choices while the settings dialog exists.
 */
#include "yacht/YachtSettingsHelpText.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

namespace {
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_YACHT_ROLLOVER1"}, {1, 1, 'R', "SID_YACHT_ROLLOVER2"}, {1, 2, 'R', "SID_YACHT_ROLLOVER3"}};
} // namespace

void YachtSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  // The count 3 must match the rows of kEntries.
  gSettingsDialog->ShowRolloverHelp(this, event, nullptr, 3, kEntries);
  SetFont(35, -1, vokColor{1, 1, 1});
}
