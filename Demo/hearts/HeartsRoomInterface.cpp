/*
 * Answers the shell's questions about Hearts: which room to create, how many may play, which menus
 * to add, and what its part of the player file holds. The option and statistics methods work on a
 * raw settings block; they hand it to a shared helper together with the Hearts function that fills
 * or copies it, and pass on the helper's yes or no. The statistics rows are filled by reading the
 * player's block into a HeartsBlock first.
 */
#include "Demo/hearts/HeartsRoomInterface.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsBlock.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "voklib/voktext.h"

#include <algorithm>

namespace {
const int kRowHeight = 15;
constexpr int kGameId = HeartsRoom::kGameId, kBase = 3103000;
// A record with id -1 ends a table, so new entries go before it; kNoItems is just that end mark
// and gives an empty menu.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "3103000", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kNoItems[] = {{-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {MakeMenu(HeartsRoom::kGameMenu, {100032}), MakeMenu(-1, {})};
} // namespace

HeartsRoomInterface::HeartsRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *HeartsRoomInterface::CreateRoom() { return new HeartsRoom; }

const char *HeartsRoomInterface::GetName() { return heartstext::Text(3103000); }

bool HeartsRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  // One human and three computer players make up the fixed four, so these three lines must keep
  // adding up.
  counts->minPlayers = counts->maxPlayers = 4;
  counts->minHumans = counts->maxHumans = 1;
  counts->minComputers = counts->maxComputers = 3;
  return true;
}

bool HeartsRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteHeartsOptionDefaults); }

bool HeartsRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyHeartsOptions);
}

bool HeartsRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyHeartsOptions);
}

bool HeartsRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearHeartsStatistics); }

bool HeartsRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A missing player gives a null block, so the test below covers both cases before anything is
  // read.
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const HeartsBlock b = ReadHeartsBlock(block, kHeartsBlockSize);
  dialog->AddNumberRow(0, heartstext::Text(95), b.gamesPlayed);
  dialog->AddRow(1, heartstext::Text(96), HeartsWinsText(b.wins, b.gamesPlayed).c_str());
  // The wins are one line of 120 x 15; only a value that would run past the box or the
  // dialog's right edge (counts near their top) wraps its share onto a second line there.
  if (vokText *wins = dialog->GetText(4)) {
    // The usable width is the smaller of the box and the space left in the dialog. With a dialog
    // 300 wide and the text starting at 200, a 120 box has room for 100, so a line of 110 wraps
    // into a box of 100 x 30.
    const int room = std::min(wins->GetWidth(), dialog->GetWidth() - wins->GetLeft());
    if (room > 0 && wins->GetSingleLineWidth() > room) {
      wins->SetWidth(room);
      wins->SetHeight(2 * kRowHeight);
    }
  }
  return true;
}

bool HeartsRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  dialog->SetText(2, "0");
  dialog->SetText(4, "0");
  return true;
}

const MenuItemRecord *HeartsRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *HeartsRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *HeartsRoomInterface::GetGameMenuItems() { return kNoItems; }
