/*
 * Describes the game to the shell through fixed tables and small overrides, and builds and
 * refreshes its statistics page. FillStatistics adds the frame, radio buttons, labels and values,
 * then ShowDifficultyStatistics writes one difficulty's numbers into the values. A click comes in
 * through StatisticsCheckBoxChanged, which stores the new difficulty and rewrites the values
 * without rebuilding the page. All three share difficulty_, which must be 0 to 2 before numbers
 * can be shown, and the control ids set at the top, which tie each value to its row.
 */
#include "Demo/anagrams/AnagramsRoomInterface.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "Demo/shell/util.h"
#include "platform/sysfuncs.h"
#include "voklib/voktext.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokradiobuttongroup.h"

#include <cstdio>
#include <string>

namespace {
// The null pointer ends the list, so a new folder goes in before it.
const char *const kFolders[] = {"Word\\Anagrams", "Word\\Anagrams\\Skulls", "Word\\Anagrams\\Fat Native",
                                "Word\\Anagrams\\Red Native", "Word\\Anagrams\\Green Native",
                                "Word\\Anagrams\\Monkey", "Word\\Anagrams\\optional", "", nullptr};
const char *const kNoPackages[] = {"", nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{3305000, "3305000", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameItems[] = {{3305002, "600041", -1, 0},
                                     {3305003, "600034", -1, 0},
                                     {3305004, "600035", -1, 0},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The positive item ids must match records in kGameItems; -2 has no record there. An entry of -1
// closes the item list, the menu list and the record tables alike.
const MenuDefinition kMenus[] = {{3305001, {3305002, -2, 3305003, -1}}, {-1, {-1}}};

// The radio buttons take ids 4 to 6, numbers that value texts also use. The two don't mix here,
// because texts are reached by GetText and SetText and radio buttons through their group.
const int kFont = 31, kPriority = 1, kAlignment = kAlignLeft | kAlignTop, kGroup = 0, kFirstRadio = 4;
struct Row {
  int id;
  const char *label;
  int width, y;
};
const Row kRows[] = {{1, "Games Played:", 130, 241},
                     {3, "Bunches Won:", 130, 271},
                     {5, "Best Banana Time:", 140, 301},
                     {7, "Completed Games:", 130, 331}};
// These arrays run parallel to kRows: index 2 is the banana time, with value id 6, 70 wide at x
// 178. A new row needs an entry in each, and the loops that count to 4 must grow with it.
const int kValueIds[] = {2, 4, 6, 8}, kValueWidths[] = {50, 50, 70, 50}, kValueX[] = {186, 186, 178, 186};
const int kFrameLeft = 16, kFrameWidth = 257, kFrameMargin = 4;

// A value wider than its box (counts near their top) takes the room left to the frame's
// right edge, so it stays whole inside the frame.
void FitValue(StatisticsDialog *dialog, int row) {
  vokText *value = dialog->GetText(kValueIds[row]);
  if (!value)
    return;
  // The normal width comes back first, since a longer number shown earlier may have widened the
  // box.
  value->SetWidth(kValueWidths[row]);
  // For the counts this gives 16 + 257 - 4 - 186 = 83, for the time at x 178 it gives 91.
  const int room = kFrameLeft + kFrameWidth - kFrameMargin - kValueX[row];
  if (value->GetSingleLineWidth() > kValueWidths[row])
    value->SetWidth(room);
}

// Reports a bad difficulty but leaves the recovery to the caller: FillStatistics falls back to 0,
// while ShowDifficultyStatistics returns without writing. The line argument tells the two reports
// apart.
bool ValidDifficulty(int d, int line) {
  if (d >= 0 && d <= 2)
    return true;
  ReportAssert("anagramsStatDif > -1 && anagramsStatDif < 3", "Demo/anaroominterface", line);
  return false;
}
} // namespace

AnagramsRoomInterface::AnagramsRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *AnagramsRoomInterface::CreateRoom() { return new AnagramsRoom; }
const char *AnagramsRoomInterface::GetName() { return GetStringById(kBase); }
const char *const *AnagramsRoomInterface::GetResourceFolders() { return kFolders; }
const char *const *AnagramsRoomInterface::GetPrfFileNames() { return kNoPackages; }

bool AnagramsRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  return FillSeatCounts(counts, {1, 1, 1, 1, 0, 0});
}

int32_t AnagramsRoomInterface::GetSettingsSize() { return kAnagramsSettingsSize; }
bool AnagramsRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteAnagramsDefaults); }
bool AnagramsRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyAnagramsOptions);
}

// Uses the same copier as ApplySavedSettings, so the check follows the fields that would be
// applied.
bool AnagramsRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyAnagramsOptions);
}
bool AnagramsRoomInterface::ClearStatistics(uint8_t *block) { return WriteBlock(block, ClearAnagramsStatistics); }

bool AnagramsRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog)
    return false;
  // Runs while no difficulty is chosen. Later fills keep the last one shown, so moving to another
  // player doesn't change the selected button.
  if (difficulty_ < 0) {
    Shell *shell = GetProductShell();
    const uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
    // The main player's own difficulty comes first, even when the page shows someone else; the
    // shown player's block is used only if there is no main block.
    difficulty_ = AnagramsSettings::Read(mine ? mine : block).Difficulty();
  }
  if (!ValidDifficulty(difficulty_, 185))
    difficulty_ = 0;
  dialog->AddGroupBox(nullptr, 0, "", -1, kFrameWidth, 164, kFrameLeft, 197, kPriority, 112, 158, 196, 242, 246, 252,
                      false);
  const char *labels[3] = {"Easy", "Medium", "Hard"};
  const int radioX[3] = {26, 106, 186};
  for (int i = 0; i < 3; ++i)
    dialog->AddRadioButton(nullptr, nullptr, kFirstRadio + i, kGroup, 3300202, radioX[i], 206, kPriority, labels[i],
                           31, 69, 66, -1, 20, 0);
  if (vokRadioButtonGroup *group = dialog->GetRadioButtonGroup(kGroup))
    group->SelectById(kFirstRadio + difficulty_);
  for (const Row &row : kRows)
    dialog->AddText(nullptr, row.id, row.label, kFont, row.width, 15, 46, row.y, kPriority, kAlignment, -1);
  for (int i = 0; i < 4; ++i)
    dialog->AddText(nullptr, kValueIds[i], "0", kFont, kValueWidths[i], 15, kValueX[i], kRows[i].y, kPriority,
                    kAlignment, -1);
  // Comes last because it writes into the value texts added just above, which start as "0".
  ShowDifficultyStatistics(dialog, block);
  return true;
}

void AnagramsRoomInterface::ShowDifficultyStatistics(StatisticsDialog *dialog, const uint8_t *block) {
  if (!dialog || !ValidDifficulty(difficulty_, 231))
    return;
  const AnagramsSettings s = AnagramsSettings::Read(block);
  const int d = difficulty_;
  // The ids skip 6: the best time is no plain count and is formatted separately below.
  const int32_t numbers[3] = {s.gamesPlayed[d], s.bunches[d], s.completed[d]};
  const int ids[3] = {2, 4, 8};
  for (int i = 0; i < 3; ++i) {
    // Sixteen bytes hold any 32-bit number: the longest, -2147483648, takes eleven characters and
    // the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(numbers[i]));
    dialog->SetText(ids[i], text);
  }
  dialog->SetText(6, FormatBananaTime(s.bestTime[d]).c_str());
  for (int row = 0; row < 4; ++row)
    FitValue(dialog, row);
}

// Puts the values back to their empty look: zero for the three counts, but no text for the time.
bool AnagramsRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  dialog->SetText(2, "0");
  dialog->SetText(4, "0");
  dialog->SetText(6, "");
  dialog->SetText(8, "0");
  return true;
}

bool AnagramsRoomInterface::StatisticsCheckBoxChanged(int32_t control) {
  StatisticsDialog *dialog = gStatisticsDialog;
  if (!dialog || control < kFirstRadio || control > kFirstRadio + 2)
    return false;
  vokRadioButtonGroup *group = dialog->GetRadioButtonGroup(kGroup);
  // A change of selection can also be reported for the button that lost it. Reporting it as
  // handled without redrawing keeps the values from being written twice.
  if (!group || group->GetSelectedId() != control)
    return true; // the button that went off
  // The index is used as the difficulty itself, so the buttons must stay in the order Easy,
  // Medium, Hard.
  difficulty_ = group->GetSelectedIndex();
  if (dialog->SelectedPlayerHasGame())
    return LayoutStatistics(dialog);
  ShowDifficultyStatistics(dialog, dialog->GetSelectedPlayer().GetGameSettings(kGameId));
  return true;
}

const MenuItemRecord *AnagramsRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *AnagramsRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *AnagramsRoomInterface::GetGameMenuItems() { return kGameItems; }
