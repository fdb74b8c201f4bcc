/*
 * Finds which option control lies under the pointer and shows its help. HandleEvent asks ControlAt
 * for an entry number, LineFor turns it into text through HelpOf, and the restart note joins in
 * while a game is under way. The entry number ties these together, so the order of kHelp must
 * match the order in which ControlAt fills its table.
 */
#include "doublecross/DblCrossSettingsHelpText.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobutton.h"

#include <string>

namespace {
const char *const kHelp[DblCrossSettingsHelpText::kEntries] = {
    "Places colored bombs on the game board. Colored bombs destroy all unstable tiles of the same color as the bomb, "
    "unless played on by the player of that color.",
    "Places directional bombs on the game board. Players can pick these up and play them to destroy all unstable "
    "tiles in the path of the bomb (indicated by the arrows).",
    "Places bonus point spaces on the game board. Bonus point spaces give you points; these points increase in value "
    "throughout the game.",
    "Places blocking spaces on the game board. Tiles cannot be placed on these spaces.",
    "Places numerous blocking spaces on the board.  A more challenging way to play!",
    "Places mystery spaces on the game board. You never know what might happen when you play on a mystery space!",
    "Describes every play in the game in the DiziraVirir status area. Turn this off to display only critical "
    "messages.",
    "Sets a 30 second time limit for each player's turn.",
    "Sets a 45 second time limit for each player's turn.",
    "Sets a 60 second time limit for each player's turn.",
    "Allows unlimited time for each player's turn.",
    "Requires a word to be at least three letters long for it to be considered a complete word (and for its tiles "
    "to be made stable).",
    "Requires a word to be at least four letters long for it to be considered a complete word (and for its tiles to "
    "be made stable).",
    "Choose this to make all your opponents play at beginner level.",
    "Choose this to make all your opponents play at intermediate level.",
    "Choose this to make all your opponents play at expert level.",
};
// The leading space parts it from the help sentence it is appended to.
const char kRestart[] = " Changing this option will restart the game.";

const vokFeature *Radio(SettingsDialog *dialog, int group, int choice) {
  return dialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
}
} // namespace

// An entry outside 0 to 15 gives an empty string, which LineFor then leaves without the restart
// note.
const char *DblCrossSettingsHelpText::HelpOf(int entry) { return entry >= 0 && entry < kEntries ? kHelp[entry] : ""; }

std::string DblCrossSettingsHelpText::LineFor(int entry, bool inGame) {
  std::string line = HelpOf(entry);
  // Check box groups 2 to 8 are entries 0 to 6, so the verbose option is 8 - 2 = 6.
  if (inGame && entry != kVerboseGroup - kFirstCheck && !line.empty())
    line += kRestart;
  return line;
}

int DblCrossSettingsHelpText::ControlAt(SettingsDialog *dialog, const vokEvent *event) {
  if (!dialog || !event)
    return -1;
  // Entries that stay null are passed over in the hit test below.
  const vokFeature *controls[kEntries] = {};
  for (int i = 0; i < 7; ++i)
    controls[i] = dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(kFirstCheck + i, -1));
  // Each radio group starts where the one before it ended: 7 + 4 = 11, then 11 + 2 = 13, and 13 +
  // 3 = 16 fills kEntries.
  for (int i = 0; i < 4; ++i)
    controls[7 + i] = Radio(dialog, kTimeGroup, i);
  for (int i = 0; i < 2; ++i)
    controls[11 + i] = Radio(dialog, kSizeGroup, i);
  for (int i = 0; i < 3; ++i)
    controls[13 + i] = Radio(dialog, kSkillGroup, i);
  for (int i = 0; i < kEntries; ++i)
    if (controls[i] && controls[i]->OnMe(event))
      return i;
  return -1;
}

void DblCrossSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!event || !gSettingsDialog || !gCurrentShellRoom)
    return;
  const int entry = ControlAt(gSettingsDialog, event);
  if (entry < 0) {
    // Only a pointer move off the controls blanks the line; another kind of event there leaves the
    // text standing.
    if (event->type == kEventMouseMoved)
      SetText("");
    return;
  }
  const bool inGame = !gCurrentShellRoom->IsGameOver();
  // The same test as in LineFor, so that the restart font goes with the longer text; the two must
  // change together.
  const bool note = inGame && entry != kVerboseGroup - kFirstCheck;
  SetFont(note ? kRestartFont : kFont, -1, vokColor{1, 1, 1});
  SetText(LineFor(entry, inGame).c_str());
}
