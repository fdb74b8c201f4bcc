/*
 * Supplies the shell with Veriru's room, menu tables and handling of its settings block. The block
 * functions pass a Veriru reader or writer to shared helpers, so the layout of the block is left
 * to those functions. FillStatistics reads a player's block and builds the dialog's rows, and
 * LayoutStatistics later addresses the value texts by the ids given there.
 */
#include "words/VeriRuRoomInterface.h"
#include "words/VeriruRoom.h"
#include "words/rules/VeriruSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kBase = 3309000, kGameId = VeriruRoom::kGameId, kStatisticsFont = 31;
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_VERIRU_VERIRU", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3309002, "SID_VERIRU_MENU_SUBMIT", -1, 13},
                                         {3309003, "SID_SHELL_MENU_PASS", -1, 32},
                                         {3309004, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
                                         {3309005, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The ids in the list are those of kGameMenuItems, and 3309001 is the menu id that GetMenuItem
// passes to its button, so they must change together.
const MenuDefinition kMenus[] = {{3309001, {3309002, 3309003, -2, 3309004, -1}}, {-1, {-1}}};
} // namespace

VeriRuRoomInterface::VeriRuRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *VeriRuRoomInterface::CreateRoom() { return new VeriruRoom; }

const char *VeriRuRoomInterface::GetName() { return ShellText("SID_VERIRU_VERIRU"); }

bool VeriRuRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {2, 4, 1, 4, 0, 3});
}

bool VeriRuRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteVeriruDefaults); }

bool VeriRuRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyVeriruOptions);
}

bool VeriRuRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  // Uses the same CopyVeriruOptions as ApplySavedSettings, so checking and applying go by one
  // reading of the options.
  return OptionsStandAsRead(block, CopyVeriruOptions);
}

bool VeriRuRoomInterface::ClearStatistics(uint8_t *block) {
  // The values come from a default-constructed VeriruSettings; unlike SetDefaultSettings, this
  // does not run WriteVeriruDefaults.
  return WriteBlock(block, [](uint8_t *b) { WriteVeriruStatistics(VeriruSettings{}, b); });
}

bool VeriRuRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // A null player gives a null block, so the function returns false before anything is added to
  // the dialog.
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const VeriruSettings s = ReadVeriruSettings(block);
  // A frame without a title and three rows of label and value inside it.
  dialog->AddGroupBox(nullptr, 0, "", kStatisticsFont, 191, 102, 34, 252, 2, 134, 147, 162, 255, 255, 255, false);
  const struct {
    const char *label;
    int32_t value;
  } rows[3] = {{"Games Played:", s.gamesPlayed}, {"Games Won:", s.gamesWon}, {"Games Tied:", s.gamesTied}};
  for (int r = 0; r < 3; ++r) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", int(rows[r].value));
    // Rows land at y 261, 291 and 321. Labels take the odd ids 1, 3, 5 and values the even ids 2,
    // 4, 6.
    const int y = 261 + 30 * r;
    dialog->AddText(nullptr, 1 + 2 * r, rows[r].label, kStatisticsFont, 120, 15, 48, y, 1, kAlignLeft | kAlignTop, -1);
    dialog->AddText(nullptr, 2 + 2 * r, number, kStatisticsFont, 120, 15, 158, y, 1, kAlignLeft | kAlignTop, -1);
  }
  return true;
}

bool VeriRuRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  // These are the value ids from FillStatistics; the labels keep their text.
  for (int id : {2, 4, 6})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *VeriRuRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *VeriRuRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *VeriRuRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
