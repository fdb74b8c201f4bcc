/*
 * Turns the pointer's position into a line of help on the options page. Each event is tested
 * against the six option controls, and the index of the one hit selects the text and decides
 * whether the restart warning is added.
 */
#include "Demo/anagrams/AnagramsSettingsHelpText.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"


namespace {
// The order must match the controls in OptionAt and the numbers in OptionRestartsGame, where 2 is
// the skulls.
const char *const kHelp[6] = {
    "Solves the puzzle automatically when the timer runs out. Turn this off to continue and try to find all the "
    "words.",
    "Sets whether obscure words are included in puzzles. Only a few obscure words are permitted in each puzzle.",
    "Sets whether the skulls on the screen talk during the game.",
    "Sets the game so you only need about one third of the words to get the bananas.",
    "Sets the game so you only need to get about half the words to get the bananas.",
    "Sets the game so you need to get almost all of the words to win (get the bananas).",
};
const char kRestart[] = "Changing this option will restart the game.";
} // namespace

const char *AnagramsSettingsHelpText::HelpOf(int option) { return option >= 0 && option < 6 ? kHelp[option] : ""; }

// Looks the controls up afresh for each event and returns the first one hit. A control that isn't
// found is skipped.
int AnagramsSettingsHelpText::OptionAt(SettingsDialog *dialog, const vokEvent *event) {
  if (!dialog || !event)
    return -1;
  const vokFeature *controls[6] = {
      dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(1, -1)),
      dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(2, -1)),
      dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(3, -1)),
      dialog->GetRadioButton(SettingsDialog::ControlIdOf(4, 0), 4 * 100 + 51),
      dialog->GetRadioButton(SettingsDialog::ControlIdOf(4, 1), 4 * 100 + 51),
      dialog->GetRadioButton(SettingsDialog::ControlIdOf(4, 2), 4 * 100 + 51),
  };
  for (int i = 0; i < 6; ++i)
    if (controls[i] && controls[i]->OnMe(event))
      return i;
  return -1;
}

void AnagramsSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  AnagramsRoom *room = AnagramsRoom::Current();
  if (!event || !gSettingsDialog || !room)
    return;
  const int option = OptionAt(gSettingsDialog, event);
  if (option < 0) {
    // Only a mouse move away from the options clears the line; other events leave the help
    // standing.
    if (event->type == kEventMouseMoved)
      SetText("");
    return;
  }
  // Without a game in progress there is nothing to restart, so the warning is left out.
  const bool restarts = !room->IsGameOver() && OptionRestartsGame(option);
  SettingsDialog::ShowOptionHelp(this, kHelp[option], restarts ? kRestart : nullptr);
}
