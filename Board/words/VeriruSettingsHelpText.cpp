/*
 * Shows help for the options page control an event falls on. Each event goes to the base text
 * first, then ControlAt turns its position into an index from 0 to 8, and that index picks the
 * line from kHelp. The two tables are tied only by their order, so they must change together.
 */
#include "words/VeriruSettingsHelpText.h"
#include "words/VeriruSettingsEditBox.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobutton.h"

#include <string>

namespace {
// The page's groups: 1 the winning score, 3 and 4 the two rules, 5 the skill.
const int kScoreGroup = 1, kSRuleGroup = 3, kClearedGroup = 4, kSkillGroup = 5;

// Same order as the controls array in ControlAt. Entries 1 and 2 are equal because the radio
// button and its score box are separate controls with the same help.
const char *const kHelp[9] = {
    "Sets the winning score to 30 points (four players), 40 points (three players), or 50 points (two players).",
    "Sets the winning score to the value you specify (type a number between 15 and 500).",
    "Sets the winning score to the value you specify (type a number between 15 and 500).",
    "Sets the number of seconds for each player's turn.",
    "Prevents players from just adding an S onto the end of an existing word to make a new word. Exceptions: AS, "
    "ES, IS, OS, and US.",
    "Prevents a player from winning until a pink square has been played on.",
    "Choose this to have all computer players play at beginner level.",
    "Choose this to have all computer players play at intermediate level.",
    "Choose this to have all computer players play at expert level.",
};
const char kRestart[] = "Changing this option will restart the game.";

// The second argument is derived from the group: group 5 gives 551, so the three skill buttons
// share it.
const vokFeature *Radio(SettingsDialog *dialog, int group, int choice) {
  return dialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
}
} // namespace

const char *VeriruSettingsHelpText::HelpOf(int index) { return index >= 0 && index < 9 ? kHelp[index] : ""; }

int VeriruSettingsHelpText::ControlAt(SettingsDialog *dialog, const vokEvent *event) {
  if (!dialog || !event)
    return -1;
  const vokFeature *controls[9] = {
      Radio(dialog, kScoreGroup, 0),
      Radio(dialog, kScoreGroup, 1),
      dialog->GetEditBox(VeriruSettingsEditBox::kScoreBox),
      dialog->GetEditBox(VeriruSettingsEditBox::kSecondsBox),
      dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(kSRuleGroup, -1)),
      dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(kClearedGroup, -1)),
      Radio(dialog, kSkillGroup, 0),
      Radio(dialog, kSkillGroup, 1),
      Radio(dialog, kSkillGroup, 2),
  };
  // A control the dialog does not return is null and skipped; where two overlap, the lower index
  // wins.
  for (int i = 0; i < 9; ++i)
    if (controls[i] && controls[i]->OnMe(event))
      return i;
  return -1;
}

void VeriruSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!event || !gSettingsDialog || !gCurrentShellRoom)
    return;
  const int index = ControlAt(gSettingsDialog, event);
  if (index < 0) {
    // Only a mouse move off the controls clears the text; other events there leave it as it is.
    if (event->type == kEventMouseMoved)
      SetText("");
    return;
  }
  const bool inGame = !gCurrentShellRoom->IsGameOver();
  // ControlAt returned 0 to 8 here, so kHelp is indexed without the range check HelpOf makes.
  SettingsDialog::ShowOptionHelp(this, kHelp[index], inGame ? kRestart : nullptr);
}
