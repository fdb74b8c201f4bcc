/*
 * Runs the program's modal dialogs and moves values between their controls and the game's records.
 * The functions that show a dialog go through RunProgramDialog, which counts open dialogs so that
 * ProgramDialogOpen can hold back the game's idle steps. A dialog procedure gets one value with
 * WM_INITDIALOG; what must outlast that message, or does not fit in it, sits in a file-level
 * pointer that is valid for one run and cleared afterwards. Answers come back as the value given
 * to EndDialog.
 */
#include "Palmgammon/program/gammon_dialogs.h"

#include "Palmgammon/rules/gammon_host.h"

#include "handheld/kit/kit_forms.h"
#include "handheld/kit/kit_resources.h"
#include "handheld/kit/kit_system.h"
#include "wince/resources.h"
#include "wince/window.h"
#include "win32/msgbox.h"

#include <string>

namespace gammon {
namespace {

enum SettingsControl : int {
  kShowDestinations = 1001,
  kPlayBlack = 1002,
  kBeginnerButton = 1003,
  kIntermediateButton = 1004,
  kExpertButton = 1005,
  kAutoReroll = 1006,
  kEnableDoubling = 1007,
  kDoubleOnTie = 1008,
};
constexpr int kTextBox = 1013;
constexpr int kStatisticsTitle = 1017;
constexpr int kRedoubleButton = 3;

// Ties a checkbox to a settings byte, so that filling the dialog and reading it back use the same
// table. The destinations box is left out because its byte has the opposite sense.
struct ByteCheck {
  int control;
  uint8_t GammonSettings::*field;
};
const ByteCheck kByteChecks[] = {{kPlayBlack, &GammonSettings::humanPlaysBlack},
                                 {kAutoReroll, &GammonSettings::rerollTiedFirstRoll},
                                 {kEnableDoubling, &GammonSettings::doublingEnabled},
                                 {kDoubleOnTie, &GammonSettings::doubleOnTiedFirstRoll}};
// The position in the array is the skill value, 0 to 2, so the order must stay.
const int kSkillButtons[] = {kBeginnerButton, kIntermediateButton, kExpertButton};

// Labels and values of the six rows of dialog 118.
const int kRowLabels[] = {1005, 1007, 1008, 1009, 1010, 1011};
const int kRowValues[] = {1006, 1012, 1013, 1014, 1015, 1016};
enum StatisticsString : uint16_t {
  kStringTitles = 1726, // + result code
  kStringDoubling = 1734,
  kStringTotalPoints = 1735,
  kStringGamesWon = 1736,
  kStringPointsWon = 1737,
  kStringGamesLost = 1738,
  kStringPointsLost = 1739,
};

// Dialog procedures take their data with WM_INITDIALOG only; the running one keeps it here.
GammonSettings *editedSettings = nullptr;
const PreferencesRecord *shownRecord = nullptr;

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void SetNarrowText(HWND dialog, int id, const std::string &text) {
  SetDlgItemTextW(dialog, id, kit::WideText(text.c_str()).c_str());
}

void SetRow(HWND dialog, int row, uint16_t label, const std::string &value) {
  WCHAR text[64];
  SetDlgItemTextW(dialog, kRowLabels[row], kit::LoadStringIndexed(label, 0, text, 64));
  SetNarrowText(dialog, kRowValues[row], value);
}

// Code 0 uses rows 1 to 4 and leaves rows 0 and 5 blank; another code fills all six, with the
// doubling and the points of the last game on top.
void FillStatistics(HWND dialog, const PreferencesRecord &record, int code) {
  WCHAR title[64];
  SetDlgItemTextW(dialog, kStatisticsTitle, kit::LoadStringIndexed(kStringTitles, uint16_t(code), title, 64));
  for (int row = 0; row < 6; ++row) {
    SetNarrowText(dialog, kRowLabels[row], "");
    SetNarrowText(dialog, kRowValues[row], "");
  }
  int first = 1;
  if (code != 0) {
    // An exponent of 3 gives 1 << 3 and shows x8; the largest a stored board may have, 6, shows
    // x64.
    SetRow(dialog, 0, kStringDoubling, "x" + std::to_string(1u << record.board.cubeExponent));
    SetRow(dialog, 1, kStringTotalPoints, std::to_string(record.stats.lastGamePoints));
    first = 2;
  }
  const GammonStatistics &s = record.stats;
  SetRow(dialog, first, kStringGamesWon, std::to_string(s.wins));
  SetRow(dialog, first + 1, kStringPointsWon, std::to_string(s.pointsGained));
  SetRow(dialog, first + 2, kStringGamesLost, std::to_string(s.losses));
  SetRow(dialog, first + 3, kStringPointsLost, std::to_string(s.pointsLost));
}

// A count and not a flag, so that a dialog opened from within another still leaves it above zero
// when the inner one ends.
int openDialogs = 0;

// Every dialog of the program runs through here, so idle steps know that one is open.
INT_PTR RunProgramDialog(uint16_t dialogId, DLGPROC proc, LPARAM parameter) {
  ++openDialogs;
  INT_PTR answer = kit::RunDialog(dialogId, proc, parameter);
  --openDialogs;
  return answer;
}

bool IsCommand(UINT message, WPARAM wParam, int id) { return message == WM_COMMAND && LOWORD(wParam) == id; }

} // namespace

// Changing a control does not touch the settings: they are read once at WM_INITDIALOG and written
// in one go on OK. The pointer saved by the first message is what the second one writes through.
INT_PTR SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    editedSettings = reinterpret_cast<GammonSettings *>(lParam);
    // Puts the dialog's corner at 0,0; the flags make the call ignore the zero width and height.
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const GammonSettings &s = *editedSettings;
    for (int skill = 0; skill < 3; ++skill)
      Check(dialog, kSkillButtons[skill], s.skill == skill);
    Check(dialog, kShowDestinations, !s.destinationsHidden);
    for (const ByteCheck &c : kByteChecks)
      Check(dialog, c.control, s.*c.field != 0);
    return TRUE;
  }
  if (IsCommand(message, wParam, IDOK) && editedSettings) {
    GammonSettings &s = *editedSettings;
    // If no skill button is checked, the loop ends without a store and the old skill stays.
    for (int skill = 0; skill < 3; ++skill)
      if (Checked(dialog, kSkillButtons[skill])) {
        s.skill = uint8_t(skill);
        break;
      }
    s.destinationsHidden = Checked(dialog, kShowDestinations) ? 0 : 1;
    for (const ByteCheck &c : kByteChecks)
      s.*c.field = Checked(dialog, c.control) ? 1 : 0;
  }
  if (IsCommand(message, wParam, IDOK) || IsCommand(message, wParam, IDCANCEL)) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

// Here lParam holds the result code, so the record comes through shownRecord, which ShowStatistics
// sets before the dialog starts.
INT_PTR StatisticsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    kit::AlertDialogProc(dialog, message, wParam, lParam); // centred as an alert
    if (shownRecord)
      FillStatistics(dialog, *shownRecord, int(lParam));
    return TRUE;
  }
  if (IsCommand(message, wParam, IDOK)) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

INT_PTR DoubleOfferDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsCommand(message, wParam, kRedoubleButton)) {
    EndDialog(dialog, 2);
    return TRUE;
  }
  return kit::AlertDialogProc(dialog, message, wParam, lParam); // centred; OK 0, Cancel 1
}

INT_PTR TextDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const char *text = reinterpret_cast<const char *>(lParam);
    SetDlgItemTextW(dialog, kTextBox, kit::WideText(text ? text : "").c_str());
    return TRUE;
  }
  if (IsCommand(message, wParam, IDOK)) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

void EditSettings(GammonSettings &settings) {
  RunProgramDialog(kDialogSettings, SettingsDialogProc, reinterpret_cast<LPARAM>(&settings));
  // Cleared so that the pointer does not outlive the settings object the caller passed in.
  editedSettings = nullptr;
}

void ShowStatistics(const PreferencesRecord &record, int code) {
  shownRecord = &record;
  RunProgramDialog(kDialogStatistics, StatisticsDialogProc, code);
  shownRecord = nullptr;
}

int ShowDoubleOfferWithRedouble() {
  return int(RunProgramDialog(kDialogDoubleOfferRedouble, DoubleOfferDialogProc, 0));
}

// The length comes from SizeofResource, so the bytes need no closing zero. A missing resource ends
// in a null pointer from LockResource, which gives the empty string.
std::string LoadTextResource(uint16_t textId) {
  const WCHAR type[] = {'T', 'E', 'X', 'T', 0};
  HRSRC resource = FindResourceW(kit::GetKitInstance(), MAKEINTRESOURCEW(textId), type);
  const char *bytes = static_cast<const char *>(LockResource(LoadResource(kit::GetKitInstance(), resource)));
  return bytes ? std::string(bytes, SizeofResource(kit::GetKitInstance(), resource)) : std::string();
}

uint16_t ShowGameAlert(uint16_t dialogId) { return uint16_t(RunProgramDialog(dialogId, kit::AlertDialogProc, 0)); }

bool ProgramDialogOpen() { return openDialogs > 0; }

// The string must outlive the dialog because only its pointer is passed; RunProgramDialog returns
// after the dialog has ended, so a local is enough.
void ShowText(uint16_t textId) {
  std::string text = LoadTextResource(textId);
  RunProgramDialog(kDialogText, TextDialogProc, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace gammon
