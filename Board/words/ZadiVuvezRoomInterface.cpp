/*
 * Connects the game to the shell: it creates the room, supplies the menus, handles the saved
 * settings block and fills the statistics page. Settings work follows one path, reading the block
 * into a WYachtSettings, changing it and writing it back. For statistics, FillStatistics builds
 * the controls and WriteValues then puts numbers into them by id. The chosen level is kept in
 * m_statsLevel, which both share, so a new choice of level just rewrites the texts.
 */
#include "words/ZadiVuvezRoomInterface.h"

#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokradiobuttongroup.h"
#include "words/WYachtRoom.h"
#include "words/zadivuvez/WYachtSettings.h"

#include <cstdio>
#include <iterator>

namespace {

// The text and button ids below belong to the statistics page, where the three level buttons take
// ids 4, 5 and 6.
const int kGameId = 17, kBase = 3308000;
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_ZADIVUVEZ_ZADIVUVEZ", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const int kFont = 31, kPriority = 1, kAlignment = 5;
const int kLevelGroup = 0, kFirstLevelRadio = 4;

const MenuItemRecord kGameMenuItems[] = {
    {3308002, "SID_ZADIVUVEZ_MENU_ROLLDICE", -1, 32},      {3308003, "SID_SHELL_MENU_CLEAR", -1, 27},
    {3308004, "SID_ZADIVUVEZ_MENU_ADDWORDTOLIST", -1, 13}, {3308005, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
    {3308006, "SID_SHELL_MENU_RESUMETIMER", -1, 0},        {3308007, "SID_GENERIC_SKILLBEGINNER", -1, 0},
    {3308008, "SID_GENERIC_SKILLINTERMEDIATE", -1, 0},     {3308009, "SID_GENERIC_SKILLEXPERT", -1, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The four later menus offer the same three skill items, so the item id alone does not tell which
// menu was used.
const MenuDefinition kMenus[] = {{3308001, {3308002, 3308003, 3308004, -2, 3308005, -1}},
                                 {3308010, {3308007, 3308008, 3308009, -1}},
                                 {3308011, {3308007, 3308008, 3308009, -1}},
                                 {3308012, {3308007, 3308008, 3308009, -1}},
                                 {3308013, {3308007, 3308008, 3308009, -1}},
                                 {-1, {-1}}};

struct Label {
  int id;
  const char *text;
  int width, height, x, y;
};
// A label's value has the next id up: label 20 goes with value 21. The longest-words heading, 9,
// is the exception, as its rows use ids 10 to 19.
const Label kLabels[] = {
    {1, "Highest Score:", 120, 15, 296, 130},     {3, "Lowest Score:", 120, 15, 296, 150},
    {5, "Average Score:", 120, 15, 296, 170},     {7, "Most Words/Round:", 145, 15, 296, 190},
    {9, "Longest Words Made:", 152, 21, 315, 238}, {20, "Solo Games Played:", 150, 15, 42, 235},
    {22, "All Games Played:", 150, 15, 42, 258},  {24, "Games Won:", 150, 15, 42, 281},
    {26, "Games Tied:", 150, 15, 42, 304},        {28, "Bonus Words:", 150, 15, 42, 327},
    {30, "Best Scorer:", 150, 15, 42, 350}};
struct ValueSpot {
  int id, width, x, y;
};
// The order must match the values array in WriteValues, which is paired with this table by index;
// a new entry has to go into both at the same place.
const ValueSpot kValues[] = {{2, 120, 433, 130},  {4, 120, 433, 150},  {6, 120, 433, 170},  {8, 120, 433, 190},
                             {21, 50, 179, 235},  {23, 50, 179, 258},  {25, 50, 179, 281},  {27, 50, 179, 304},
                             {29, 50, 179, 327},  {31, 50, 179, 350}};
// The same ids as in kValues; an id missing here would keep its old number when the page is
// blanked.
const int kZeroTexts[] = {2, 4, 6, 8, 21, 23, 25, 27, 29, 31};

// A level out of range falls back to 0, not to the nearest one: 5 gives 0, not 2.
int Clamp(int level) { return level < 0 || level > 2 ? 0 : level; }

} // namespace

ZadiVuvezRoomInterface::ZadiVuvezRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *ZadiVuvezRoomInterface::CreateRoom() { return new WYachtRoom; }
const char *ZadiVuvezRoomInterface::GetName() { return ShellText("SID_ZADIVUVEZ_ZADIVUVEZ"); }
int32_t ZadiVuvezRoomInterface::GetSettingsSize() { return WYACHT_SETTINGS_SIZE; }
const MenuItemRecord *ZadiVuvezRoomInterface::GetMenuItems() { return kGamesMenuEntry; }

// One person or more, the rest of the table open to computer players.
bool ZadiVuvezRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {1, 4, 1, 4, 0, 3});
}

bool ZadiVuvezRoomInterface::SetDefaultSettings(uint8_t *block) {
  // A null block is refused before anything is read or written.
  if (!block)
    return false;
  WYachtSettings s;
  // Read first, so that whatever SetDefaults leaves alone is written back from the player's own
  // block.
  s.Read(block);
  s.SetDefaults();
  s.Write(block);
  return true;
}

bool ZadiVuvezRoomInterface::ApplySavedSettings(const uint8_t *block) {
  // The same CopyOptions serves here and in the soundness test, so both cover the same set of
  // options.
  return CopyToMainPlayer(kGameId, block, WYachtSettings::CopyOptions);
}

bool ZadiVuvezRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, WYachtSettings::CopyOptions);
}

bool ZadiVuvezRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  WYachtSettings s;
  s.Read(block);
  s.ClearStatistics();
  s.Write(block);
  return true;
}

void ZadiVuvezRoomInterface::WriteValues(StatisticsDialog *dialog, const uint8_t *block) {
  WYachtSettings s;
  s.Read(block);
  // Negative means no level has been picked yet, so the player's first score card decides. Cards
  // count from 1 and levels from 0: card 2 gives level 1, Intermediate. Card 0 gives -1, which
  // Clamp turns into 0.
  if (m_statsLevel < 0)
    m_statsLevel = s.scoreCard[0] - 1;
  const int L = Clamp(m_statsLevel);
  // Most entries are for level L, but mostWords and the longest words are kept once for the
  // player. All games is a sum: 12 solo and 5 with others show 17.
  const int values[] = {s.highScore[L],         s.lowScore[L],  s.AverageScore(L), s.mostWords,
                        s.soloGames[L],         s.soloGames[L] + s.multiGames[L],   s.winCount[L],
                        s.gamesTied[L],         s.bonusWords[L], s.bestScorer[L]};
  for (size_t i = 0; i < std::size(kValues); ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", values[i]);
    dialog->SetText(kValues[i].id, text);
  }
  // The words sit at the odd ids 11, 13, 15, 17 and 19, beside their numbers at 10 to 18.
  for (int k = 0; k < 5; ++k)
    dialog->SetText(11 + 2 * k, s.longWords[k]);
}

bool ZadiVuvezRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  // Checked before any control is added, so a player without a block leaves the dialog untouched.
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  WYachtSettings s;
  s.Read(block);
  if (m_statsLevel < 0)
    m_statsLevel = s.scoreCard[0] - 1;
  // Stored clamped, because it picks the button to select below.
  m_statsLevel = Clamp(m_statsLevel);
  const char *levels[] = {"Beginner", "Intermediate", "Expert"};
  const int radioX[] = {26, 121, 26}, radioY[] = {187, 187, 210};
  // Added in level order, so that a button's place in the group is also its level;
  // StatisticsCheckBoxChanged relies on this.
  for (int i = 0; i < 3; ++i)
    dialog->AddRadioButton(nullptr, nullptr, kFirstLevelRadio + i, kLevelGroup, 3300202, radioX[i], radioY[i],
                           kPriority, levels[i], 31, 69, 66, -1, 20, 0);
  if (vokRadioButtonGroup *group = dialog->GetRadioButtonGroup(kLevelGroup))
    group->SelectById(kFirstLevelRadio + m_statsLevel);
  dialog->AddGroupBox(nullptr, 0, "", kFont, 204, 98, 288, 125, 2, 134, 147, 162, 255, 255, 255, false);
  dialog->AddGroupBox(nullptr, 1, "", kFont, 166, 146, 308, 231, 2, 134, 147, 162, 255, 255, 255, false);
  dialog->AddGroupBox(nullptr, 2, "", kFont, 219, 195, 20, 182, 2, 134, 147, 162, 255, 255, 255, false);
  for (const Label &l : kLabels)
    dialog->AddText(nullptr, l.id, l.text, kFont, l.width, l.height, l.x, l.y, kPriority, kAlignment, -1);
  for (const ValueSpot &v : kValues)
    dialog->AddText(nullptr, v.id, "0", kFont, v.width, 15, v.x, v.y, kPriority, kAlignment, -1);
  // Rows are 22 apart from 261 down, so the third number and its word stand at 305.
  for (int k = 0; k < 5; ++k) {
    char number[4];
    std::snprintf(number, sizeof number, "%d.", k + 1);
    dialog->AddText(nullptr, 10 + 2 * k, number, kFont, 15, 15, 323, 261 + 22 * k, kPriority, kAlignment, -1);
    dialog->AddText(nullptr, 11 + 2 * k, "", kFont, 160, 15, 339, 261 + 22 * k, kPriority, kAlignment, -1);
  }
  // Must come last, since it sets texts by id and those controls have just been added.
  WriteValues(dialog, block);
  return true;
}

bool ZadiVuvezRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  // Blanks the values and words but leaves the labels, row numbers and level buttons as they are.
  for (int id : kZeroTexts)
    dialog->SetText(id, "0");
  for (int k = 0; k < 5; ++k)
    dialog->SetText(11 + 2 * k, "");
  return true;
}

bool ZadiVuvezRoomInterface::ShowLevelStatistics(StatisticsDialog *dialog, Player *player) {
  if (!dialog)
    return true;
  if (dialog->SelectedPlayerHasGame())
    return LayoutStatistics(dialog);
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  // With no block the texts stay as they were, and the call still returns true.
  if (block)
    WriteValues(dialog, block);
  return true;
}

bool ZadiVuvezRoomInterface::StatisticsCheckBoxChanged(int32_t control) {
  StatisticsDialog *dialog = gStatisticsDialog;
  // Ids other than 4 to 6 are not level buttons, so false is returned for them.
  if (!dialog || control < kFirstLevelRadio || control > kFirstLevelRadio + 2)
    return false;
  vokRadioButtonGroup *group = dialog->GetRadioButtonGroup(kLevelGroup);
  if (!group || group->GetSelectedId() != control)
    return true; // the button that was unchecked
  // Saved before the redraw, because WriteValues reads the level from m_statsLevel.
  m_statsLevel = Clamp(group->GetSelectedIndex());
  return ShowLevelStatistics(dialog, &dialog->GetSelectedPlayer());
}

const MenuDefinition *ZadiVuvezRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *ZadiVuvezRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
