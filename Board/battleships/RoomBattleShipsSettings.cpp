// The Battling Ships room's pages: the options page and the getting-started paragraphs.
#include "battleships/BattlePDA.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/BattlingShipsSettingsHelpText.h"
#include "battleships/RoomBattleShips.h"
#include "battleships/rules/BattleRecords.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {
// Passed to the shell as the game's number when Block asks for its settings.
const int kGameId = 2;
// AddSettingsPage gives the controls these ids, and ApplySettings and SettingsNeedRestart read
// them back by the same ids.
const int kMissilesGroup = 1, kSkillGroup = 2, kOptionsBox = 3, kMarkSunkBox = 4, kHelpGroup = 5;
// The last of the seven missile choices, stored as 0 missiles.
const int kVariesChoice = 6;

const char *Text(const char *key) { return GetProductShellString(key); }

uint8_t *Block() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

// Settings 1 to 6 become choices 0 to 5, so 3 missiles is choice 2. Any other number, 0 included,
// shows as the seventh choice.
int MissilesChoice(int missiles) { return missiles >= 1 && missiles <= 6 ? missiles - 1 : kVariesChoice; }

// Both person kinds count as one here, and an empty seat counts as not human.
bool IsHumanKind(Player *player) {
  return player && (player->GetSettings()->kind == kPerson || player->GetSettings()->kind == kPersonWithOwnFace);
}
} // namespace

void RoomBattleShips::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_BATTLING_GETTINGSTARTED1"), 0, 4);
    dialog->AddParagraph(Text("SID_BATTLING_GETTINGSTARTED2"), 1, 4);
    dialog->AddParagraph(Text("SID_BATTLING_GETTINGSTARTED3"), 2, 3);
    dialog->AddParagraph(Text("SID_BATTLING_GETTINGSTARTED4"), 3, 3);
  }
  BoardRoom::FillGettingStarted(dialog);
}

void RoomBattleShips::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const BattleSettings s = ReadBattleSettings(Block());
  static const char *const kMissiles[] = {"SID_BATTLING_1PERTURN", "SID_BATTLING_2PERTURN", "SID_BATTLING_3PERTURN",
                                          "SID_BATTLING_4PERTURN", "SID_BATTLING_5PERTURN", "SID_BATTLING_6PERTURN",
                                          "SID_BATTLING_VARIES"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  dialog->AddRadioGroupByIds(kMissilesGroup, Text("SID_BATTLING_NUMBEROFMISSILES"), 30, 80, 240, 7, kMissiles, -1);
  dialog->AddRadioGroupByIds(kSkillGroup, Text("SID_GENERIC_SKILLLEVEL"), 280, 80, 205, 3, kSkills, -1);
  dialog->AddGroupBox(kOptionsBox, Text("SID_GENERIC_GAMEOPTIONS"), 280, 202, 205, 46);
  dialog->AddCheckBox(kMarkSunkBox, Text("SID_BATTLING_MARKSUNKENSHIPS"), 300, 220);
  dialog->AddHelpBox(kHelpGroup, 30, 287, 454, 3, new BattlingShipsSettingsHelpText);
  dialog->SetRadioChoice(kMissilesGroup, MissilesChoice(s.missiles));
  // ReadBattleSettings keeps the skill within 1 to 3, so the choice is 0 to 2.
  dialog->SetRadioChoice(kSkillGroup, s.skill - 1);
  if (s.markSunk)
    dialog->SetCheckBox(kMarkSunkBox);
}

// Starts from the stored block and changes only what the page offers, so the game counts and the
// other options are carried over.
void RoomBattleShips::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = Block();
  if (!dialog || !block)
    return;
  BattleSettings s = ReadBattleSettings(block);
  const int missiles = dialog->GetRadioChoice(kMissilesGroup), skill = dialog->GetRadioChoice(kSkillGroup);
  // A choice outside 0 to 6 leaves the stored number alone. Choice 2 stores 3 missiles, choice 6
  // stores 0.
  if (missiles >= 0 && missiles <= kVariesChoice)
    s.missiles = missiles == kVariesChoice ? 0 : missiles + 1;
  if (skill >= 0 && skill <= 2)
    s.skill = skill + 1;
  s.markSunk = dialog->IsCheckBoxChecked(kMarkSunkBox) ? 1 : 0;
  WriteBattleSettings(s, block);
  // Saving comes after the block is written, or the new choices would not be in what is saved.
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
  if (table_)
    for (int i = 0; i < 2; ++i)
      if (BattlePlayer *player = table_->GetTurnPlayer(i); player && player->GetPDA())
        player->GetPDA()->RefreshKeepingPeek();
}

// Compares the dialog with the stored block, so it has to be asked before ApplySettings writes the
// same choices there. Skill is not compared, so a new skill alone asks for no restart.
bool RoomBattleShips::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  Shell *shell = GetProductShell();
  if (!dialog || !shell)
    return false;
  // Seat 1 changing between human and not human counts even after the game is over, so this test
  // comes before IsGameOver.
  if (IsHumanKind(dialog->GetSeatCopy(1)) != IsHumanKind(shell->GetSeatPlayer(1)))
    return true;
  if (IsGameOver())
    return false;
  const BattleSettings s = ReadBattleSettings(Block());
  if (dialog->IsCheckBoxChecked(kMarkSunkBox) != (s.markSunk != 0))
    return true;
  return dialog->GetRadioChoice(kMissilesGroup) != MissilesChoice(s.missiles);
}
