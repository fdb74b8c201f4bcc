// The Master Match room's pages: the options page with its spin boxes, the scoring controls
// kept consistent, the restart check and the getting-started paragraphs.
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/MasterSettingsHelpText.h"
#include "mastermatch/rules/MasterState.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "voklib/vokspinbox.h"
#include "voklib/voktab.h"

#include <cstdio>

namespace {
// Ids 1 to 4 are used again in the control table of MasterSettingsHelpText.cpp, so the two have to
// change together.
const int kBoardsGroup = 1, kSkillGroup = 2, kScoringGroup = 3, kNoDuplicatesBox = 4, kHelpGroup = 100;
const int kDuplicatesBox = 9, kRowsBox = 10, kColoursBox = 11, kPegsBox = 12;
const int kRowsSpin = 550, kPointsSpin = 650, kColoursSpin = 750, kPegsSpin = 850;
const int kPointsLow = 20;

const char *Text(const char *key) { return GetProductShellString(key); }

// The value goes in twice, as the text the box is created with and through SetValue. If no box is
// made, nothing is put on the settings tab and null is returned.
vokSpinBox *AddSpin(SettingsDialog *dialog, int id, int x, int y, int low, int high, int step, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  vokSpinBox *box = dialog->AddSpinBox(nullptr, id, 3300231, x, y, 2, 3300204, 44, 20, 3300203, 44, 4, text, 31, 33,
                                       40, 28, 2, 4, low, high, step, kAlignCenter | kAlignMiddle);
  if (box) {
    box->SetValue(value);
    if (vokTab *tab = dialog->GetTab(SettingsDialog::kSettingsTab))
      tab->AddToPage(box);
  }
  return box;
}

// Callers mostly pass the stored setting as the fallback, so a missing box reads as unchanged; for
// the points in ApplySettings it reads as the minimum.
int SpinValue(SettingsDialog *dialog, int id, int fallback) {
  vokSpinBox *box = dialog->GetSpinBox(id);
  return box ? box->GetValue() : fallback;
}

void EnableSpin(SettingsDialog *dialog, int id, bool enabled) {
  if (vokSpinBox *box = dialog->GetSpinBox(id)) {
    if (enabled)
      box->Enable();
    else
      box->Disable();
  }
}
} // namespace

void MasterRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_MASTER_GETTINGSTARTED1"), 0, 4);
    dialog->AddParagraph(Text("SID_MASTER_GETTINGSTARTED2"), 1, 7);
    dialog->AddParagraph(Text("SID_MASTER_GETTINGSTARTED3"), 2, 2);
    dialog->AddParagraph(Text("SID_MASTER_GETTINGSTARTED4"), 3, 3);
  }
  BoardRoom::FillGettingStarted(dialog);
}

void MasterRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  static const char *const kBoards[] = {"SID_MASTER_ONEBOARD", "SID_MASTER_TWOBOARDS"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  static const char *const kScoring[] = {"SID_MASTER_NOSCORING", "SID_MASTER_POINTSTOWIN_COLON"};
  dialog->AddRadioGroupByIds(kBoardsGroup, Text("SID_MASTER_VARIATION"), 12, 78, 180, 2, kBoards, -1);
  dialog->AddRadioGroupByIds(kSkillGroup, Text("SID_GENERIC_SKILLLEVEL"), 12, 180, 180, 3, kSkills, -1);
  dialog->AddGroupBox(kDuplicatesBox, Text("SID_MASTER_DUPLICATES"), 12, 306, 180, 48);
  dialog->AddCheckBox(kNoDuplicatesBox, Text("SID_MASTER_NODUPLICATES"), 18, 321);
  dialog->AddRadioGroupByIds(kScoringGroup, Text("SID_MASTER_SCORING"), 266, 160, 243, 2, kScoring, -1);
  dialog->AddGroupBox(kRowsBox, Text("SID_MASTER_ROWS"), 213, 78, 86, 65);
  dialog->AddGroupBox(kColoursBox, Text("SID_MASTER_COLORS"), 318, 78, 86, 65);
  dialog->AddGroupBox(kPegsBox, Text("SID_MASTER_PEGS"), 423, 78, 86, 65);
  const int points = MasterState::GetPointsToWin();
  // Fewer than 1 point means no scoring, yet the box still needs a value inside its range of 20 to
  // 50. Stored points of 0 therefore show as 20 in a box that is disabled further down, while 35
  // shows as 35.
  AddSpin(dialog, kPointsSpin, 405, 185, kPointsLow, 50, 5, points < 1 ? kPointsLow : points);
  AddSpin(dialog, kRowsSpin, 222, 90, 5, 15, 1, MasterState::GetRowCount());
  AddSpin(dialog, kColoursSpin, 327, 90, 4, 8, 1, MasterState::GetColorCount());
  AddSpin(dialog, kPegsSpin, 432, 90, 3, 5, 1, MasterState::GetPegCount());
  dialog->AddHelpBox(kHelpGroup, 266, 246, 243, 6, new MasterSettingsHelpText);
  // Radio choices count from 0 and the settings from 1, so two boards is choice 1 and skill 3 is
  // choice 2.
  dialog->SetRadioChoice(kBoardsGroup, MasterState::GetBoardCount() - 1);
  dialog->SetRadioChoice(kSkillGroup, MasterState::GetSkill() - 1);
  dialog->SetRadioChoice(kScoringGroup, points < 1 ? 0 : 1);
  if (points < 1)
    EnableSpin(dialog, kPointsSpin, false);
  if (MasterState::GetNoDuplicates())
    dialog->SetCheckBox(kNoDuplicatesBox);
  // One board against the computer offers no scoring, so the group is locked;
  // SettingsButtonPressed keeps this rule when the choice of boards changes.
  if (MasterState::GetBoardCount() == 1 && MasterState::IsOpponentComputer())
    dialog->DisableRadioGroup(kScoringGroup);
}

void MasterRoom::SettingsButtonPressed(SettingsDialog *dialog, int32_t, int32_t buttonId) {
  if (!dialog)
    return;
  const int group = SettingsDialog::GroupOfButton(buttonId);
  if (group == kScoringGroup)
    EnableSpin(dialog, kPointsSpin, dialog->GetRadioChoice(kScoringGroup) == 1);
  if (group != kBoardsGroup)
    return;
  // Going to two boards only unlocks the group. The points box is enabled later, when points
  // scoring itself is chosen.
  if (dialog->GetRadioChoice(kBoardsGroup) != 0) {
    dialog->EnableRadioGroup(kScoringGroup);
  } else if (MasterState::IsOpponentComputer()) {
    // The choice goes back to no scoring before the group is locked, so points scoring cannot stay
    // selected where the player could not undo it.
    dialog->SetRadioChoice(kScoringGroup, 0);
    dialog->DisableRadioGroup(kScoringGroup);
    EnableSpin(dialog, kPointsSpin, false);
  }
}

void MasterRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const int boards = dialog->GetRadioChoice(kBoardsGroup) == 1 ? 2 : 1;
  MasterState::SetBoardCount(boards);
  const int skill = dialog->GetRadioChoice(kSkillGroup);
  // A choice outside 0 to 2 leaves the stored skill alone.
  if (skill >= 0 && skill <= 2)
    MasterState::SetSkill(skill + 1);
  MasterState::SetNoDuplicates(dialog->IsCheckBoxChecked(kNoDuplicatesBox));
  int points = 0;
  // Points are kept only for points scoring with two boards; any other mix stores 0, which is read
  // back as no scoring.
  if (dialog->GetRadioChoice(kScoringGroup) == 1 && boards == 2) {
    points = SpinValue(dialog, kPointsSpin, kPointsLow);
    // A value under 20 is raised and written back to the box, so 12 becomes 20 in both places.
    if (points < kPointsLow) {
      points = kPointsLow;
      if (vokSpinBox *box = dialog->GetSpinBox(kPointsSpin))
        box->SetValue(points);
    }
  }
  MasterState::SetPointsToWin(points);
  MasterState::SetRowCount(SpinValue(dialog, kRowsSpin, MasterState::GetRowCount()));
  MasterState::SetPegCount(SpinValue(dialog, kPegsSpin, MasterState::GetPegCount()));
  MasterState::SetColorCount(SpinValue(dialog, kColoursSpin, MasterState::GetColorCount()));
  // Tested after the counts and the rule are stored, so a change to any of them is caught. Five
  // pegs from four colours must repeat one, so the rule is switched off and the player told; five
  // from five may keep it.
  if (MasterState::GetPegCount() > MasterState::GetColorCount() && MasterState::GetNoDuplicates()) {
    MasterState::SetNoDuplicates(false);
    ShowMessage("SID_MASTER_NODUPLICATES_MESSAGE");
  }
  // While a script is running, Resume is left out and the step under way carries on, but the
  // display is still redrawn below with the new settings.
  if (!IsScriptBusy())
    Resume(false, -1);
  if (Display())
    Refresh();
}

// Skill is left out of the comparison, so changing it alone needs no restart; the help text
// likewise adds no restart note to the skill choices.
bool MasterRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return false;
  const int boards = dialog->GetRadioChoice(kBoardsGroup) == 1 ? 2 : 1;
  if (boards != MasterState::GetBoardCount() ||
      dialog->IsCheckBoxChecked(kNoDuplicatesBox) != MasterState::GetNoDuplicates() ||
      SpinValue(dialog, kRowsSpin, MasterState::GetRowCount()) != MasterState::GetRowCount() ||
      SpinValue(dialog, kPegsSpin, MasterState::GetPegCount()) != MasterState::GetPegCount() ||
      SpinValue(dialog, kColoursSpin, MasterState::GetColorCount()) != MasterState::GetColorCount())
    return true;
  const int points = MasterState::GetPointsToWin();
  if ((points >= 1) != (dialog->GetRadioChoice(kScoringGroup) == 1))
    return true;
  // With scoring off before and after, the number in the points box does not matter.
  if (points < 1)
    return false;
  return points != SpinValue(dialog, kPointsSpin, points);
}
