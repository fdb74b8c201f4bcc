/*
 * Shows the help for the control under the pointer, then rewrites it when that control forces a
 * new game. ShowRolloverHelp searches kEntries and returns an index into it, which decides both
 * the font and the added note.
 */
#include "battleships/BattlingShipsSettingsHelpText.h"
#include "platform/hostcalls.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
const SettingsRolloverEntry kEntries[] = {
    {1, 0, 'R', "SID_BATTLING_ROLLOVER1"}, {1, 1, 'R', "SID_BATTLING_ROLLOVER2"},
    {1, 2, 'R', "SID_BATTLING_ROLLOVER3"}, {1, 3, 'R', "SID_BATTLING_ROLLOVER4"},
    {1, 4, 'R', "SID_BATTLING_ROLLOVER5"}, {1, 5, 'R', "SID_BATTLING_ROLLOVER6"},
    {1, 6, 'R', "SID_BATTLING_ROLLOVER7"}, {2, 0, 'R', "SID_BATTLING_ROLLOVER8"},
    {2, 1, 'R', "SID_BATTLING_ROLLOVER9"}, {2, 2, 'R', "SID_BATTLING_ROLLOVER10"},
    {4, 0, 'C', "SID_BATTLING_ROLLOVER11"},
};
const int kEntryCount = 11, kMarkSunkEntry = 10, kPlainFont = 35, kNoteFont = 65;

// These are positions in kEntries, so reordering the table changes which controls warn: 0 to 6 and
// 10 do, 7 to 9 and a negative result do not.
bool RestartsTheGame(int entry) { return (entry >= 0 && entry <= 6) || entry == kMarkSunkEntry; }
} // namespace

void BattlingShipsSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int entry = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kEntryCount, kEntries);
  if (!RestartsTheGame(entry)) {
    SetFont(kPlainFont, -1, vokColor{1, 1, 1});
    return;
  }
  const std::string text =
      std::string(GetShellString(kEntries[entry].text)) + " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
  SetFont(kNoteFont, -1, vokColor{1, 1, 1});
  SetText(text.c_str());
}
