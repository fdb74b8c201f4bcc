/*
 * Passes each event to the base text class and then to the settings dialog, which looks up the
 * control in kEntries; the index it returns decides the font and whether the restart note is
 * added.
 */
#include "checkers/CheckersSettingsHelpText.h"
#include "platform/hostcalls.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_CHECKERS_ROLLOVER1"}, {1, 1, 'R', "SID_CHECKERS_ROLLOVER2"}, {1, 2, 'R', "SID_CHECKERS_ROLLOVER3"},
    {2, 0, 'R', "SID_CHECKERS_ROLLOVER4"}, {2, 1, 'R', "SID_CHECKERS_ROLLOVER5"}, {2, 2, 'R', "SID_CHECKERS_ROLLOVER6"},
    {4, 0, 'C', "SID_CHECKERS_ROLLOVER7"}, {5, 0, 'C', "SID_CHECKERS_ROLLOVER8"}, {6, 0, 'C', "SID_CHECKERS_ROLLOVER9"},
};
// This is an index into kEntries, not a control id: entry 7 is {5, 0, 'C'}. A row inserted before
// it shifts the index, and the 9 given to ShowRolloverHelp is the table's length.
const int kMustJumpEntry = 7;
} // namespace

void CheckersSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int entry = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, 9, kEntries);
  Shell *shell = GetProductShell();
  Room *room = shell ? shell->GetCurrentGameRoom() : nullptr;
  // The note that a change restarts the game is drawn in font 65, any other help in 35.
  const bool note = entry == kMustJumpEntry && room && !room->IsGameOver();
  SetFont(note ? 65 : 35, -1, vokColor{1, 1, 1});
  if (note) {
    const std::string text =
        std::string(GetShellString(kEntries[entry].text)) + " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    SetText(text.c_str());
  }
}
