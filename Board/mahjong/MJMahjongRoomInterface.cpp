/*
 * Connects the classic game to the shell: player counts, the settings block, menu commands, the
 * selection dialog and the statistics page. A menu command either opens the selection dialog or
 * starts the game with option 1, 2 or 3. PrepareStart stores that option in the main player's
 * block and the number of players in the settings, where GetPlayerCounts later finds it for the
 * value -1. The statistics rows are read from the same block.
 */
#include "mahjong/MJMahjongRoomInterface.h"
#include "mahjong/MahjongSelectionDialog.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/sysfuncs.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/voktext.h"

#include <algorithm>
#include <cstdio>

namespace {
// The streak row's two texts: the label at (260, 160), the value at (455, 160), each 170 wide.
const int kStreakTop = 160, kStreakLabelLeft = 260, kStreakValueLeft = 455, kStreakTextWidth = 170, kStreakGap = 8;
// Points into the main player's own settings, so writing through it changes them. It is null
// without a shell, a main player or settings.
uint8_t *PlayersWanted() {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!main || !main->GetSettings())
    return nullptr;
  return &main->GetSettings()->playersWanted[MJMahjongRoomInterface::kGameId];
}

// Makes the count exact and human: minimum and maximum are equal, with no computer players.
void SetAll(PlayerCounts *c, int n) {
  c->minPlayers = c->maxPlayers = c->minHumans = c->maxHumans = n;
  c->minComputers = c->maxComputers = 0;
}
} // namespace

// Zero takes the plural of wins, so the row reads as 0 wins. Only 1 and -1 use the singular words.
const char *MahjongStreakWordKey(int32_t streak) {
  if (streak == 1)
    return "SID_MAHJONG_WIN_STREAK";
  if (streak >= 0)
    return "SID_MAHJONG_WINS_STREAK";
  return streak == -1 ? "SID_MAHJONG_LOSS_STREAK" : "SID_MAHJONG_LOSSES_STREAK";
}

MJMahjongRoomInterface::~MJMahjongRoomInterface() { delete selection_; }

bool MJMahjongRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t value) {
  if (!counts)
    return false;
  Shell *shell = GetProductShell();
  if (shell && shell->IsPlayerEmpty(0))
    ReportAssert("!IsEmpty()", "Mahjongroominterface", __LINE__);
  // Options 1 and 3 are for one player and 2 is for two. For -1 the stored wish decides, and
  // anything other than 2 counts as one player. An unknown value leaves the counts untouched.
  switch (value) {
  case 1:
  case 3:
    SetAll(counts, 1);
    return true;
  case 2:
    SetAll(counts, 2);
    return true;
  case -1: {
    const uint8_t *wanted = PlayersWanted();
    SetAll(counts, !wanted || *wanted != 2 ? 1 : 2);
    return true;
  }
  default:
    ReportAssert("false", "Mahjongroominterface", __LINE__);
    return false;
  }
}

bool MJMahjongRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  Shell *shell = GetProductShell();
  WriteMahjongDefaults(block, shell ? shell->GetString("SID_MAHJONG_CLASSIC") : "Classic");
  return true;
}

bool MJMahjongRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyMahjongOptions);
}

// Uses the same copy function as ApplySavedSettings, so the check covers the options that would be
// applied.
bool MJMahjongRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyMahjongOptions);
}

bool MJMahjongRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearMahjongStatistics); }

// Opens the selection dialog and answers true, so calling it is more than a question. The dialog
// is created on first use and kept; its controls are set up at each opening. The destructor
// deletes it unless ForgetSelectionDialog has dropped the pointer.
bool MJMahjongRoomInterface::IsNotStartable() {
  if (!selection_)
    selection_ = new MahjongSelectionDialog;
  selection_->CreateControls();
  selection_->MoveTo(70, 91);
  selection_->Show();
  return true;
}

bool MJMahjongRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  if (!dialog)
    return false;
  // Old texts go first, so a player without a block gets an empty page instead of the previous
  // player's numbers.
  RemoveStatisticsTexts(dialog);
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!block)
    return true;
  const MahjongTilesSettings s = ReadMahjongSettings(block);
  const int w = kStatisticsLabelWidth;
  dialog->AddNumberRowAt(0, ShellText("SID_MAHJONG_SOLOGAMESPLAYED_COLON"), s.soloPlayed, w);
  dialog->AddNumberRowAt(1, ShellText("SID_MAHJONG_SOLOGAMESWON_COLON"), s.soloWins, w);
  dialog->AddDecimalRow(2, ShellText("SID_MAHJONG_SOLOAVERAGEMATCHES_COLON"), s.soloAverage, w);
  // The streak row is two texts of its own: a number and its word.
  vokText *label = dialog->AddText(nullptr, 7, ShellText("SID_MAHJONG_SOLOCURRENTSTREAK_COLON"), 31,
                                   kStreakTextWidth, 15, kStreakLabelLeft, kStreakTop, 1, 5, -1);
  char streak[96];
  // Widened before the sign changes, because the lowest 32-bit value has no positive counterpart:
  // -2147483648 becomes 2147483648.
  const long long magnitude = s.soloStreak < 0 ? -static_cast<long long>(s.soloStreak) : s.soloStreak;
  std::snprintf(streak, sizeof streak, "%lld %s", magnitude, ShellText(MahjongStreakWordKey(s.soloStreak)));
  vokText *value = dialog->AddText(nullptr, 8, streak, 31, kStreakTextWidth, 15, kStreakValueLeft, kStreakTop, 1, 5, -1);
  // A value too wide to end inside the dialog from x 455 moves left as far as it must, but
  // stays clear of its label's words.
  if (value && label) {
    // Suppose the page ends at 600, the value is 160 wide and the label 150. The label needs 260 +
    // 150 + 8 = 418 and the value wants min(455, 440) = 440, so it starts at 440 with width 160.
    // With a label 200 wide, 468 wins and the width shrinks to 132. The width never falls below 1.
    const int inkWidth = value->GetSingleLineWidth(), right = dialog->PageRight();
    const int clear = kStreakLabelLeft + label->GetSingleLineWidth() + kStreakGap;
    const int left = std::max(clear, std::min(kStreakValueLeft, right - inkWidth));
    value->SetPosition(left, kStreakTop);
    value->SetWidth(std::max(1, std::min(kStreakTextWidth, right - left)));
  }
  dialog->AddNumberRowAt(4, ShellText("SID_MAHJONG_CHALLENGEGAMESPLAYED_COLON"), s.challengePlayed,
                         w);
  dialog->AddNumberRowAt(5, ShellText("SID_MAHJONG_CHALLENGEGAMESWON_COLON"), s.challengeWins, w);
  dialog->AddNumberRowAt(6, ShellText("SID_MAHJONG_CHALLENGEGAMESTIED_COLON"), s.challengeTies, w);
  return true;
}

bool MJMahjongRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  // One sample per row in the order FillStatistics uses, with the decimal average third; a change
  // of rows there needs the same change here.
  SetStatisticsTexts(dialog, {"0", "0", "0.00", "0", "0", "0", "0"});
  return true;
}

bool MJMahjongRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  return ShowStatisticsPage(baseNumber, 3005011, kGameId);
}

bool MJMahjongRoomInterface::HandleMenuCommand(int32_t command, int32_t) {
  Shell *shell = GetProductShell();
  if (!shell)
    return false;
  switch (command) {
  case 3005011: // the games menu's entry: the shell's menus have no submenus, so it asks
    IsNotStartable();
    return true;
  case 3005017:
    shell->StartGame(kGameId, 1);
    return true;
  case 3005018:
    shell->StartGame(kGameId, 2);
    return true;
  case 3005012:
    shell->StartGame(kGameId, 3);
    return true;
  default:
    return false;
  }
}

// Option 2 is stored as start choice 1 with two players wanted; other options are stored as they
// are with one player. Without a block nothing is stored, and the answer is still true.
bool MJMahjongRoomInterface::PrepareStart(int32_t, int32_t option) {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block)
    return true;
  MahjongTilesSettings s = ReadMahjongSettings(block);
  s.startChoice = option == 2 ? 1u : static_cast<uint32_t>(option);
  WriteMahjongSettings(s, block);
  if (uint8_t *wanted = PlayersWanted())
    *wanted = option == 2 ? 2 : 1;
  shell->SaveMainPlayer();
  return true;
}
