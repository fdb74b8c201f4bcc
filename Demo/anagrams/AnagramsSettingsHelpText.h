// The help line of the Anagrams options page: what the option under the pointer does, and
// while a game is in progress that changing it restarts the game (not so for the skulls).
#pragma once
#include "voklib/voktext.h"

class SettingsDialog;

class AnagramsSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
  // 0 to 2 the check boxes, 3 to 5 Easy, Medium, Difficult; -1 for none.
  static int OptionAt(SettingsDialog *dialog, const vokEvent *event);
  static const char *HelpOf(int option);
  static bool OptionRestartsGame(int option) { return option != 2; }
  // The page's difficulty of a stored fraction: Easy up to 0.34, Medium up to 0.56.
  static int PageDifficulty(float fraction) { return fraction <= 0.34f ? 0 : fraction <= 0.56f ? 1 : 2; }
};
