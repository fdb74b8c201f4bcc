/*
 * Shows the help for the option under the pointer, looked up by row in a table of groups and
 * choices, and adds a restart warning while a game is in progress.
 */
#include "dominoes/DominoesSettingsHelpText.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/DominoesTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
// The row order matters: rows 8 to 10 are the skill levels, which HandleEvent singles out by
// index.
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_DOMINOES_ROLLOVER1"},  {1, 1, 'R', "SID_DOMINOES_ROLLOVER2"},  {1, 2, 'R', "SID_DOMINOES_ROLLOVER3"},
    {1, 3, 'R', "SID_DOMINOES_ROLLOVER16"}, {2, 0, 'C', "SID_DOMINOES_ROLLOVER4"},  {4, 0, 'C', "SID_DOMINOES_ROLLOVER5"},
    {5, 0, 'C', "SID_DOMINOES_ROLLOVER6"},  {6, 0, 'C', "SID_DOMINOES_ROLLOVER7"},  {7, 0, 'R', "SID_DOMINOES_ROLLOVER8"},
    {7, 1, 'R', "SID_DOMINOES_ROLLOVER9"},  {7, 2, 'R', "SID_DOMINOES_ROLLOVER10"}, {8, 0, 'R', "SID_DOMINOES_ROLLOVER11"},
    {8, 1, 'R', "SID_DOMINOES_ROLLOVER12"}, {9, 0, 'R', "SID_DOMINOES_ROLLOVER13"}, {9, 1, 'R', "SID_DOMINOES_ROLLOVER14"},
    {9, 2, 'R', "SID_DOMINOES_ROLLOVER15"},
};
// Must equal the number of rows above.
const int kCount = 16;
} // namespace

void DominoesSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int row = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kCount, kEntries);
  // Changing the skill does not end a game, as in DominoesRoom::SettingsNeedRestart, so its rows
  // get no warning.
  const bool inProgress = roomDom && !roomDom->IsGameOver();
  if (row != -1)
    SettingsDialog::ShowOptionHelp(this, domtext::Text(kEntries[row].text),
                                   inProgress && (row < 8 || row > 10) ? domtext::Text("SID_GENERIC_OPTIONWILLRESTART")
                                                                       : nullptr);
}
