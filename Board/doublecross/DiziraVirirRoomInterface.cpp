/*
 * Describes game id 8 to the shell through fixed menu tables and a few methods over the raw
 * settings block. Those methods go through DblCrossSettings rather than touching bytes themselves,
 * and keep the options apart from the statistics. FillStatistics builds the statistics page from
 * numbered texts, and LayoutStatistics sets the number texts among them to zero by the same ids.
 */
#include "doublecross/DiziraVirirRoomInterface.h"

#include "doublecross/DblCrossRoom.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

const int kGameId = 8, kBase = 3301000;
// An entry with id -1 closes this table and the menu tables below, so new entries belong before
// it.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_DIZIRAVIRIR_DIZIRAVIRIR", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const int kFont = 31, kPriority = 1, kAlignment = 5;

const MenuItemRecord kGameMenuItems[] = {
    {3301002, "SID_SHELL_MENU_PASS", -1, 80},   {3301003, "SID_DIZIRAVIRIR_MENU_GETNEWLETTERS", -1, 71},
    {3301004, "SID_SHELL_MENU_UNDO", -1, 26},   {3301005, "SID_SHELL_MENU_PAUSE", -1, 0},
    {3301006, "SID_SHELL_MENU_RESUME", -1, 0},  {3301007, "SID_SHELL_COLOR_BLUE", -1, 0},
    {3301008, "SID_SHELL_COLOR_GREEN", -1, 0},  {3301009, "SID_SHELL_COLOR_RED", -1, 0},
    {3301010, "SID_SHELL_COLOR_YELLOW", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Menus refer to items by the ids in kGameMenuItems, so a changed id must be changed in both
// tables. The last four menus offer the same four colours.
const MenuDefinition kMenus[] = {{3301001, {3301002, 3301003, 3301004, -2, 3301005, -1}},
                                 {3301011, {3301007, 3301008, 3301009, 3301010, -1}},
                                 {3301012, {3301007, 3301008, 3301009, 3301010, -1}},
                                 {3301013, {3301007, 3301008, 3301009, 3301010, -1}},
                                 {3301014, {3301007, 3301008, 3301009, 3301010, -1}},
                                 {-1, {-1}}};

struct Row {
  int id;
  const char *label;
  int labelWidth, x, y;
};
// Label ids are odd because each count takes the even id after its label: 1 and 2, 3 and 4, 5 and
// 6. Label 7 heads the high scores and has no number of its own. The first three rows must keep
// the order of values[] in FillStatistics, which also borrows their y.
const Row kLabels[] = {{1, "Games Played:", 130, 47, 187},
                       {3, "Games Won:", 130, 47, 212},
                       {5, "Games Tied:", 130, 47, 237},
                       {7, "High Scores:", 130, 47, 267}};
// The count boxes run to the frame's right edge (64 wide, not 50), so that the widest count a
// block can hold, "-2147483648", stands on one line in its box.
const int kFrameX = 38, kFrameWidth = 183, kValueX = 157, kValueWidth = 64, kPlayersLabelWidth = 200,
          kHighScoreWidth = 200;
// The ids FillStatistics gives its numbers: 2, 4 and 6 for the counts, 11 to 13 for the high
// scores. A new number there needs its id here, or LayoutStatistics will pass it by.
const int kValueTexts[] = {2, 4, 6, 11, 12, 13};

} // namespace

DiziraVirirRoomInterface::DiziraVirirRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *DiziraVirirRoomInterface::CreateRoom() { return new DblCrossRoom; }
const char *DiziraVirirRoomInterface::GetName() { return ShellText("SID_DIZIRAVIRIR_DIZIRAVIRIR"); }
int32_t DiziraVirirRoomInterface::GetSettingsSize() { return DBLCROSS_SETTINGS_SIZE; }
const MenuItemRecord *DiziraVirirRoomInterface::GetMenuItems() { return kGamesMenuEntry; }

bool DiziraVirirRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {2, 4, 1, 4, 0, 3});
}

bool DiziraVirirRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  DblCrossSettings s;
  // The block is read before the defaults are set, so whatever SetDefaults leaves alone is written
  // back with the value it had.
  s.Read(block);
  s.SetDefaults();
  s.Write(block);
  return true;
}

// The options come from the saved game, the statistics stay the player's own.
bool DiziraVirirRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, DblCrossSettings::CopyOptions);
}

bool DiziraVirirRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  // Uses the same CopyOptions as ApplySavedSettings, so both agree on which fields are options.
  return OptionsStandAsRead(block, DblCrossSettings::CopyOptions);
}

bool DiziraVirirRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  DblCrossSettings s;
  s.ClearStatistics();
  // This record was never read from the block, so its options are not the player's;
  // WriteStatistics is used here instead of the full Write.
  DblCrossSettings::WriteStatistics(s, block);
  return true;
}

bool DiziraVirirRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog)
    return false;
  DblCrossSettings s;
  // Without a player or a block the page is still built, from the values a new DblCrossSettings
  // starts with.
  if (block)
    s.Read(block);
  dialog->AddGroupBox(nullptr, 0, "", -1, kFrameWidth, 192, kFrameX, 179, 2, 134, 147, 162, 255, 255, 255, false);
  for (const Row &r : kLabels)
    dialog->AddText(nullptr, r.id, r.label, kFont, r.labelWidth, 15, r.x, r.y, kPriority, kAlignment, -1);
  const int values[] = {s.gamesPlayed, s.winCount, s.gamesTied};
  for (int i = 0; i < 3; ++i) {
    // Sixteen characters hold the longest 32-bit number, "-2147483648", with its closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", values[i]);
    dialog->AddText(nullptr, 2 + 2 * i, text, kFont, kValueWidth, 15, kValueX, kLabels[i].y, kPriority, kAlignment, -1);
  }
  // Entry k of highScore belongs to a game of k + 2 players: k = 1 gives "3 Players:" as text 9
  // and its score as text 12, both at y 317.
  for (int k = 0; k < 3; ++k) {
    char label[16], value[16];
    std::snprintf(label, sizeof label, "%d Players:", k + 2);
    std::snprintf(value, sizeof value, "%d", s.highScore[k]);
    dialog->AddText(nullptr, 8 + k, label, kFont, kPlayersLabelWidth, 15, 77, 293 + 24 * k, kPriority, kAlignment, -1);
    dialog->AddText(nullptr, 11 + k, value, kFont, kHighScoreWidth, 15, kValueX, 293 + 24 * k, kPriority, kAlignment,
                    -1);
  }
  return true;
}

bool DiziraVirirRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : kValueTexts)
    dialog->SetText(id, "0");
  return true;
}

const MenuDefinition *DiziraVirirRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *DiziraVirirRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
