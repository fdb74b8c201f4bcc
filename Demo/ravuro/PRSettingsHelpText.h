// The help line of the Ravuro Zuziv options page: what the choice under the pointer does,
// with a note when changing it restarts the game (the match length always, the start round
// once a round has been played).
#pragma once
#include "shell/SettingsDialog.h"
#include "voklib/voktext.h"

class PRSettingsHelpText : public vokText {
public:
  static constexpr int kFont = SettingsDialog::kHelpFont, kRestartFont = SettingsDialog::kRestartNoteFont, kEntries = 9;
  static const SettingsRolloverEntry kRollover[kEntries];

  void HandleEvent(vokEvent *event) override;
  // Entry 0 to 8 of the rollover table, -1 for none; gameOver is the room's IsGameOver.
  static bool NeedsRestartNote(int entry, bool gameOver);
};
