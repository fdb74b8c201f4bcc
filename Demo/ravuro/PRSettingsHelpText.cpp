/*
 * Keeps the options page's help line in step with the pointer. Each event goes to the base class
 * first; ShowRolloverHelp then finds the table entry and sets its text, and that text is shown
 * again with the restart note where NeedsRestartNote asks for it.
 */
#include "Demo/ravuro/PRSettingsHelpText.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/shell/util.h"
#include "shell/roomdialogs.h"

#include <string>

// Groups 1 pieces, 2 board, 3 start round, 4 match length.
const SettingsRolloverEntry PRSettingsHelpText::kRollover[kEntries] = {
    {1, 0, 'R', "3014036"}, {1, 1, 'R', "3014037"}, {2, 0, 'R', "3014038"},
    {2, 1, 'R', "3014039"}, {3, 0, 'R', "3014040"}, {3, 1, 'R', "3014041"},
    {3, 2, 'R', "3014042"}, {4, 0, 'R', "3014043"}, {4, 1, 'R', "3014044"},
};

// Goes by position in kRollover, so reordering the table breaks it: entries 4 to 6 are the start
// rounds, 7 and 8 the match lengths. Without a room the caller passes gameOver as true.
bool PRSettingsHelpText::NeedsRestartNote(int entry, bool gameOver) {
  if (entry == 7 || entry == 8)
    return true;
  return entry >= 4 && entry <= 6 && !gameOver;
}

void PRSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog || !event)
    return;
  const int entry = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kEntries, kRollover);
  PRRoom *room = PRRoom::Current();
  if (entry >= 0) {
    const std::string text = GetText(); // the entry's help, set just now
    SettingsDialog::ShowOptionHelp(this, text.c_str(),
                                   NeedsRestartNote(entry, !room || room->IsGameOver()) ? GetStringById(83) : nullptr);
  }
}
