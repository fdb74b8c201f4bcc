/*
 * Runs the modal dialogs from templates in the kit's module, each with its own procedure. The Ask
 * and Show functions go through RunTilesDialog, which returns only when the procedure calls
 * EndDialog and hands back the value given there. Input travels in the lParam of WM_INITDIALOG: a
 * pointer to a copy of the settings, or two packed counts.
 */
#include "Palmtiles/dialogs/TilesDialogs.h"

#include "Palmtiles/rules/TilesHost.h"
#include "handheld/kit/kit_forms.h"
#include "win32/msgbox.h"
#include "handheld/kit/kit_window.h"
#include "wince/resources.h"
#include "wince/window.h"

#include <string>

namespace tiles {
namespace {
// Control ids need to be unique only within one dialog, so the New Game button and the help text
// can both be 1007.
enum : int {
  kSettingsDialog = 104, kDeadEndDialog = 105, kHelpDialog = 107,
  kSoundsBox = 1008, kTimerBox = 1001, kChineseButton = 1002, kEasyReadButton = 1003,
  kFoundText = 1010, kTotalText = 1012, kUndoButton = 1006, kReplayButton = 1005, kNewGameButton = 1007,
  kHelpEdit = 1007,
};

// Centred on the main window's client area, as the kit's alerts are.
void Centre(HWND dialog, WPARAM wParam, LPARAM lParam) { kit::AlertDialogProc(dialog, WM_INITDIALOG, wParam, lParam); }

void SetNumber(HWND dialog, int id, unsigned value) {
  SetDlgItemTextW(dialog, id, compat::WideOf(std::to_string(value).c_str()).c_str());
}

INT_PTR SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_INITDIALOG brings the pointer, but OK needs it later, so it is kept here. This allows
  // one settings dialog at a time.
  static SettingsChoice *choice = nullptr;
  if (message == WM_INITDIALOG) {
    choice = reinterpret_cast<SettingsChoice *>(lParam);
    Centre(dialog, wParam, lParam);
    CheckDlgButton(dialog, kSoundsBox, choice->soundsOn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, kTimerBox, choice->timerOn ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(dialog, kChineseButton, kEasyReadButton, choice->tileSet ? kEasyReadButton : kChineseButton);
    return TRUE;
  }
  if (message != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL))
    return FALSE;
  if (LOWORD(wParam) == IDOK) {
    choice->soundsOn = IsDlgButtonChecked(dialog, kSoundsBox) == BST_CHECKED;
    choice->timerOn = IsDlgButtonChecked(dialog, kTimerBox) == BST_CHECKED;
    // With neither button checked, tileSet keeps the value it came with.
    if (IsDlgButtonChecked(dialog, kChineseButton) == BST_CHECKED)
      choice->tileSet = 0;
    else if (IsDlgButtonChecked(dialog, kEasyReadButton) == BST_CHECKED)
      choice->tileSet = 1;
  }
  EndDialog(dialog, LOWORD(wParam) == IDOK);
  return TRUE;
}

struct DeadEndButton {
  int id, answer;
};
// OK and Cancel count as New Game, so leaving without picking one of the three buttons still gives
// a valid answer.
constexpr DeadEndButton kDeadEndButtons[] = {{kUndoButton, kDeadEndUndo}, {kReplayButton, kDeadEndReplay},
                                             {kNewGameButton, kDeadEndNewGame}, {IDOK, kDeadEndNewGame},
                                             {IDCANCEL, kDeadEndNewGame}};

INT_PTR DeadEndProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    Centre(dialog, wParam, lParam);
    // Unpacks what AskAfterDeadEnd packed: 5 found of 72 arrives as 0x00050048, with 5 in the high
    // half and 72 in the low half.
    SetNumber(dialog, kFoundText, unsigned(lParam) >> 16);
    SetNumber(dialog, kTotalText, unsigned(lParam) & 0xFFFF);
    return TRUE;
  }
  if (message == WM_COMMAND)
    for (const DeadEndButton &b : kDeadEndButtons)
      if (LOWORD(wParam) == b.id) {
        EndDialog(dialog, b.answer);
        return TRUE;
      }
  return FALSE;
}

INT_PTR HelpProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetDlgItemTextW(dialog, kHelpEdit, compat::WideOf(HelpText().c_str()).c_str());
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}
} // namespace

INT_PTR RunTilesDialog(uint16_t dialogId, DLGPROC procedure, LPARAM parameter) {
  HRSRC resource = FindResourceW(kit::GetKitInstance(), MAKEINTRESOURCEW(dialogId), RT_DIALOG);
  auto *dialog = static_cast<const DLGTEMPLATE *>(LockResource(LoadResource(kit::GetKitInstance(), resource)));
  // A missing template ends up as null here; -1 is also what the dialog call returns on failure,
  // so callers test for one value.
  if (!dialog)
    return -1;
  return DialogBoxIndirectParamW(kit::GetKitInstance(), dialog, kit::GetKitMainWindow(), procedure, parameter);
}

bool AskSettings(SettingsChoice &choice) {
  // The procedure writes to this copy, so the caller's settings change only after OK.
  SettingsChoice edited = choice;
  if (RunTilesDialog(kSettingsDialog, SettingsProc, reinterpret_cast<LPARAM>(&edited)) != 1)
    return false;
  choice = edited;
  return true;
}

int AskAfterDeadEnd(unsigned found, unsigned total) {
  INT_PTR answer = RunTilesDialog(kDeadEndDialog, DeadEndProc, LPARAM((found & 0xFFFF) << 16 | (total & 0xFFFF)));
  // A dialog that could not run is treated as New Game.
  return answer < 0 ? kDeadEndNewGame : int(answer);
}

void ShowHelp() { RunTilesDialog(kHelpDialog, HelpProc, 0); }
} // namespace tiles
