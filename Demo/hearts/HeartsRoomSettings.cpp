// The Hearts page of the settings dialog and its rollover help.
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "platform/sysfuncs.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"

#include <string>

namespace {
constexpr const char *kUnit = "Demo/heartsroom";
// These ids also stand in the first column of kHelpTable, so a changed id must be changed there as
// well.
enum Group { kFirstLead = 4, kHandOrder = 1, kPassing = 2, kClaimBox = 10, kClaim = 11, kRulesBox = 12, kQueen = 13,
             kFirstTrickPoints = 14, kSkill = 3, kHelp = 100 };

// A row holds the control's id, the choice within a radio group, the kind of control and the
// number of its help text. The row's position matters too: kNeedsRestart is indexed by it and
// kHelpCount must equal the number of rows.
const SettingsRolloverEntry kHelpTable[] = {
    {4, 0, 'R', "3103036"},  {4, 1, 'R', "3103037"}, {1, 0, 'R', "3103038"},  {1, 1, 'R', "3103039"},
    {2, 0, 'R', "3103040"},  {2, 1, 'R', "3103041"}, {2, 2, 'R', "3103042"},  {11, 0, 'C', "3100300"},
    {13, 0, 'C', "3103043"}, {14, 0, 'C', "3103044"}, {3, 0, 'R', "3103045"}, {3, 1, 'R', "3103046"},
    {3, 2, 'R', "3103047"},
};
constexpr int kHelpCount = 13;

// Radio choices of the passing group for pass modes 0, 1, 2 and back.
int PassChoice(int mode, int line) {
  // The first button stands for mode 1 and the second for mode 0, so mode and choice can't be used
  // for one another; only 2 is the same in both.
  switch (mode) {
  case 0: return 1;
  case 1: return 0;
  case 2: return 2;
  default:
    ReportAssert("false", kUnit, line);
    return 0;
  }
}

// Must stay the inverse of PassChoice. A choice outside 0 to 2 gives -1, which ApplySettings takes
// as a reason to keep the stored mode.
int PassModeOf(int choice) { return choice == 0 ? 1 : choice == 1 ? 0 : choice == 2 ? 2 : -1; }
} // namespace

// Builds the controls first and then sets them from the live state, because a choice can be set
// only on a group that exists. The ids are the fixed ones above, not counted from the id passed
// in.
void HeartsRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog || !heartsState)
    return;
  using heartstext::Text;
  const char *firstLead[] = {"3103023", "3103024"};
  const char *handOrder[] = {"89", "90"};
  const char *passing[] = {"3103025", "3103026", "3103027"};
  const char *skills[] = {"79", "80", "81"};
  dialog->AddRadioGroupByIds(kFirstLead, Text(3103030), 12, 78, 243, 2, firstLead, 136);
  dialog->AddRadioGroupByIds(kHandOrder, Text(3103031), 12, 134, 243, 2, handOrder, 136);
  dialog->AddRadioGroupByIds(kPassing, Text(3103032), 12, 190, 243, 3, passing, -1);
  dialog->AddGroupBox(kClaimBox, Text(3103033), 266, 78, 243, 43);
  dialog->AddCheckBox(kClaim, Text(3103034), 272, 92);
  dialog->AddGroupBox(kRulesBox, Text(3103035), 12, 297, 243, 68);
  dialog->AddCheckBox(kQueen, Text(3103028), 18, 312);
  dialog->AddCheckBox(kFirstTrickPoints, Text(3103029), 18, 337);
  dialog->AddRadioGroupByIds(kSkill, Text(78), 266, 135, 243, 3, skills, -1);
  dialog->AddHelpBox(kHelp, 266, 244, 243, 6, new HeartsSettingsHelpText);
  const HeartsState &s = *heartsState;
  if (s.GetAutoFinish())
    dialog->SetCheckBox(kClaim);
  if (s.GetQueenBreaksHearts())
    dialog->SetCheckBox(kQueen);
  if (s.GetPointsOnFirstTrick())
    dialog->SetCheckBox(kFirstTrickPoints);
  // Choice 0 means true for this group and the next. ApplySettings reads them back with the same
  // test, so swapping the labels would reverse the setting.
  dialog->SetRadioChoice(kFirstLead, s.GetTwoOfClubsLeads() ? 0 : 1);
  dialog->SetRadioChoice(kHandOrder, s.GetHandOrderAscending() ? 0 : 1);
  dialog->SetRadioChoice(kPassing, PassChoice(s.GetPassMode(), 307));
  const int skill = s.GetSkillLevel();
  // Levels 1 to 3 become choices 0 to 2, so level 3 selects choice 2. A level outside that range,
  // such as 0, selects the middle choice.
  dialog->SetRadioChoice(kSkill, skill >= 1 && skill <= 3 ? skill - 1 : 1);
}

void HeartsRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  if (!dialog || !heartsState)
    return;
  HeartsState &s = *heartsState;
  s.SetAutoFinish(dialog->IsCheckBoxChecked(kClaim));
  s.SetQueenBreaksHearts(dialog->IsCheckBoxChecked(kQueen));
  s.SetPointsOnFirstTrick(dialog->IsCheckBoxChecked(kFirstTrickPoints));
  s.SetTwoOfClubsLeads(dialog->GetRadioChoice(kFirstLead) == 0);
  s.SetHandOrderAscending(dialog->GetRadioChoice(kHandOrder) == 0);
  const int mode = PassModeOf(dialog->GetRadioChoice(kPassing));
  if (mode == -1)
    ReportAssert("false", kUnit, 335);
  else
    s.SetPassMode(mode);
  const int skill = dialog->GetRadioChoice(kSkill);
  // A choice outside 0 to 2 leaves the stored level as it was.
  if (skill >= 0 && skill <= 2)
    s.SetSkillLevel(skill + 1);
  // While a script is busy the redraw is left out; the settings above are stored either way.
  if (!IsScriptBusy())
    RefreshDisplay();
}

// Compares the dialog with the live state, so it has to run before ApplySettings makes the two
// equal. Skill, hand order and the claim box are not compared and can change in the middle of a
// game.
bool HeartsRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || !heartsState || IsGameOver() || heartsState->IsGameOver())
    return false;
  const HeartsState &s = *heartsState;
  const int stored = s.GetPassMode();
  if (stored < 0 || stored > 2)
    ReportAssert("false", kUnit, 370);
  // A stored mode outside 0 to 2, such as 5, matches no choice, so after the report the answer is
  // still that a restart is needed.
  return dialog->IsCheckBoxChecked(kQueen) != s.GetQueenBreaksHearts() ||
         dialog->IsCheckBoxChecked(kFirstTrickPoints) != s.GetPointsOnFirstTrick() ||
         (dialog->GetRadioChoice(kFirstLead) == 0) != s.GetTwoOfClubsLeads() ||
         PassModeOf(dialog->GetRadioChoice(kPassing)) != stored;
}

void HeartsSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  const int entry = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kHelpCount, kHelpTable);
  if (entry < 0)
    return;
  // Runs parallel to kHelpTable: true for the first lead, passing and the two rule boxes, the same
  // options that SettingsNeedRestart compares. Change both together.
  static const bool kNeedsRestart[kHelpCount] = {true, true, false, false, true, true, true,
                                                 false, true, true, false, false, false};
  const bool restarts = kNeedsRestart[entry] && heartsRoom && !heartsRoom->IsGameOver();
  // The table's text must be a decimal number, since std::stoi throws on text that doesn't start
  // with one.
  SettingsDialog::ShowOptionHelp(this, heartstext::Text(std::stoi(kHelpTable[entry].text)),
                                 restarts ? heartstext::Text(83) : nullptr);
}
