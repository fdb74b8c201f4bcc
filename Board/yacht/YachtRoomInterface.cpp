/*
 * Describes Yacht to the shell: it creates the room, supplies the menu tables and looks after the
 * settings block, which holds the skill and the statistics together. Block work goes through
 * shared shell helpers that take a small function saying what to write or copy. The tables are
 * constant, and each ends with a -1 entry.
 */
#include "yacht/YachtRoomInterface.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "yacht/YachtRoom.h"
#include "yacht/YachtTexts.h"
#include "yacht/rules/YachtSettings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {
const int kGameId = 18, kBase = 3010000;
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_YACHT_YACHT", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
// These ids must agree with the ones YachtRoom::HandleMenuCommand tests and
// YachtShellHost::EnableInput switches. The last numbers, 32 and 8, are the same key codes the
// room sends to the cup icon for roll and release.
const MenuItemRecord kGameMenuItems[] = {{3010002, "SID_SHELL_MENU_ROLLDICE", -1, 32},
                                         {3010003, "SID_YACHT_MENU_KEEPDICE", -1, 0},
                                         {3010004, "SID_YACHT_MENU_RELEASEDICE", -1, 8},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3010001, {3010002, 3010003, 3010004, -1}}, {-1, {-1}}};
using yachttext::Text;
} // namespace

YachtRoomInterface::YachtRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *YachtRoomInterface::CreateRoom() { return new YachtRoom; }
const char *YachtRoomInterface::GetName() { return Text("SID_YACHT_YACHT"); }

bool YachtRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {1, 4, 1, 4, 0, 3});
}

bool YachtRoomInterface::SetDefaultSettings(uint8_t *block) {
  // Skill 2 shows as choice 1, intermediate, on the options page.
  return WriteBlock(block, [](uint8_t *b) { yacht::WriteSkill(2, b); });
}

bool YachtRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, yacht::CopyOptions);
}

bool YachtRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  // Uses the same CopyOptions as ApplySavedSettings, so the check and the copy cover the same
  // options.
  return OptionsStandAsRead(block, yacht::CopyOptions);
}

bool YachtRoomInterface::ClearStatistics(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) {
    yacht::YachtSettings s = yacht::ReadSettings(b);
    // The first four bytes are kept raw and put back after WriteSettings, so clearing the
    // statistics leaves them bit for bit as they were, whatever the read and write make of them.
    const uint8_t skill[4] = {b[0], b[1], b[2], b[3]};
    s.played = s.withOpponent = s.won = s.tied = 0;
    s.average = 0;
    s.high = s.low = 0;
    yacht::WriteSettings(s, b);
    for (int i = 0; i < 4; ++i)
      b[i] = skill[i];
  });
}

bool YachtRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  // With no player or no block no row is added, and the caller learns it from the false.
  if (!dialog || !block)
    return false;
  const yacht::YachtSettings s = yacht::ReadSettings(block);
  dialog->AddNumberRow(0, Text("SID_YACHT_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, Text("SID_YACHT_GAMESWON_COLON"), s.won);
  dialog->AddNumberRow(2, Text("SID_YACHT_GAMESTIED_COLON"), s.tied);
  // A damaged block may count more games with an opponent than games: solo games stay in 0..played.
  const int64_t solo = std::clamp<int64_t>(int64_t(s.played) - s.withOpponent, 0, std::max(s.played, 0));
  // With 10 played and 7 against opponents this shows 3; with 5 and 8 the difference of -3 is
  // raised to 0. Subtracting in 64 bits keeps extreme stored values from overflowing, and the
  // clamp makes the cast back to 32 bits fit.
  dialog->AddNumberRow(3, Text("SID_YACHT_SOLOGAMES_COLON"), int32_t(solo));
  char average[64];
  // snprintf stops at the buffer's size, so an outsized stored average is cut to 63 characters.
  std::snprintf(average, sizeof average, "%.2f", s.average);
  dialog->AddRow(4, Text("SID_YACHT_AVERAGESCORE_COLON"), average);
  dialog->AddNumberRow(5, Text("SID_YACHT_HIGHSCORE_COLON"), s.high);
  dialog->AddNumberRow(6, Text("SID_YACHT_LOWSCORE_COLON"), s.low);
  return true;
}

bool YachtRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  // Seven ids, as many as the rows FillStatistics adds.
  for (int id : {2, 4, 6, 8, 10, 12, 14})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *YachtRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *YachtRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *YachtRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
