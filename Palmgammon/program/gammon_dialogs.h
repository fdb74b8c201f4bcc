// The program's own dialogs: settings, statistics and results, the double offer with a
// redouble, and the help and credits texts.
#pragma once
#include "Palmgammon/rules/preferences_record.h"
#include "wince/dialog.h"

#include <cstdint>
#include <string>

namespace gammon {

enum ProgramDialog : uint16_t {
  kDialogResign = 104,          // OK 0, Cancel 1
  kDialogSettings = 105,
  kDialogText = 107,
  kDialogNewGame = 115,         // OK 0, Cancel 1
  kDialogStatistics = 118,
  kDialogResetStatistics = 119, // OK 0, Cancel 1
};

// TEXT resources shown in dialog 107.
enum ProgramText : uint16_t { kHelpText = 1, kCreditsText = 2 };

INT_PTR SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR StatisticsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR DoubleOfferDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR TextDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog 105 over the settings; only OK stores them.
void EditSettings(GammonSettings &settings);
// Dialog 118: the statistics (code 0) or the result of the game just finished (1-7).
void ShowStatistics(const PreferencesRecord &record, int code);
// Dialog 110: Accept 0, Decline 1, Redouble 2.
int ShowDoubleOfferWithRedouble();
// Dialog 107 with a TEXT resource; empty when the resource is missing.
void ShowText(uint16_t textId);
std::string LoadTextResource(uint16_t textId);
// An alert dialog (104, 109, 111-117, 119): its answer.
uint16_t ShowGameAlert(uint16_t dialogId);
// True while one of the program's dialogs runs: its message loop still brings idle events.
bool ProgramDialogOpen();

} // namespace gammon
