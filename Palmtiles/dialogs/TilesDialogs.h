// The program's modal dialogs: each runs its template over the main window and answers
// what the user chose.
#pragma once
#include "wince/dialog.h"

#include <cstdint>
#include <string>

namespace tiles {
struct SettingsChoice {
  bool soundsOn = true;
  bool timerOn = false;
  uint8_t tileSet = 0;
};
// Dialog 104; false (the choice unchanged) when it was cancelled.
bool AskSettings(SettingsChoice &choice);
// Dialog 105 with the matches found and the matches of the deal; 1234 Undo, 1235 Replay,
// 1236 New Game.
int AskAfterDeadEnd(unsigned found, unsigned total);
void ShowHelp(); // dialog 107
const std::string &HelpText();

// Runs a dialog resource with a procedure; -1 when the template is missing.
INT_PTR RunTilesDialog(uint16_t dialogId, DLGPROC procedure, LPARAM parameter);
} // namespace tiles
