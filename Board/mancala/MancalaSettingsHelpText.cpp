/*
 * Shows help for the option under the pointer: the shared rollover lookup gives a row of the
 * table, and that row's text is shown, with a warning if the choice could restart the game.
 */
#include "mancala/MancalaSettingsHelpText.h"
#include "mancala/MancalaRoom.h"
#include "mancala/MancalaTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
// Each row starts with the radio group and the choice in it, as the options page numbers them. The
// order matters: WarnsOfRestart takes rows 0 to 3 for the stone numbers.
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_MANCALA_ROLLOVER1"},  {1, 1, 'R', "SID_MANCALA_ROLLOVER2"},  {1, 2, 'R', "SID_MANCALA_ROLLOVER3"},
    {1, 3, 'R', "SID_MANCALA_ROLLOVER4"},  {2, 0, 'R', "SID_MANCALA_ROLLOVER5"},  {2, 1, 'R', "SID_MANCALA_ROLLOVER6"},
    {2, 2, 'R', "SID_MANCALA_ROLLOVER7"},  {3, 0, 'R', "SID_MANCALA_ROLLOVER8"},  {3, 1, 'R', "SID_MANCALA_ROLLOVER9"},
    {4, 0, 'R', "SID_MANCALA_ROLLOVER10"}, {4, 1, 'R', "SID_MANCALA_ROLLOVER11"}, {4, 2, 'R', "SID_MANCALA_ROLLOVER12"},
};
// Must equal the number of rows: 4 + 3 + 2 + 3.
const int kCount = 12;
} // namespace

bool MancalaSettingsHelpText::WarnsOfRestart(int entry) {
  return entry >= 0 && entry <= 3 && gMancalaRoom && !gMancalaRoom->IsGameOver();
}

void MancalaSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int row = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kCount, kEntries);
  // A negative row means there is no option to explain, so the text is left alone.
  if (row < 0)
    return;
  SettingsDialog::ShowOptionHelp(this, mancalatext::Text(kEntries[row].text),
                                 WarnsOfRestart(row) ? mancalatext::Text("SID_GENERIC_OPTIONWILLRESTART") : nullptr);
}
