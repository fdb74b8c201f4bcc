/*
 * Supplies the fixed tables and shared answers that describe the Mahjong games to the shell:
 * resource folders, menu commands, menu contents and the three menu buttons. The tables are static
 * and handed out by pointer, so callers read them in place. The buttons differ: their view and
 * width come from the shell, so they are filled on the first GetMenuItem call that finds one. The
 * settings, statistics and start methods here are placeholders that report an assertion, while the
 * two statistics helpers share one id scheme.
 */
#include "mahjong/MahjongRoomInterface.h"
#include "mahjong/MahjongRoom.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {
// The null pointer ends the list; a new folder has to go before it.
const char *const kFolders[] = {"Mahjong", "Mahjong\\optional", "", nullptr};
const char *const kNoPackages[] = {"", nullptr};
const MenuItemRecord kGamesMenu[] = {{3005011, "SID_MAHJONG_MAHJONGTILES", 3005015, 0},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};
// The third value names the row of kMenus that an item opens, or -1 for none: 3005013 opens
// 3005016. The one-player and two-player items appear twice with the same text keys but different
// ids, so a command handler can tell which submenu was used. The record with id -1 ends the table.
const MenuItemRecord kCommands[] = {{3005011, "SID_MAHJONG_MAHJONGTILES", 3005015, 0},
                                    {3005017, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
                                    {3005018, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
                                    {3005019, "SID_SHELL_MENU_ONEPLAYER", -1, 0},
                                    {3005020, "SID_SHELL_MENU_TWOPLAYERS", -1, 0},
                                    {3005012, "SID_MAHJONG_LAYOUTMAKER", -1, 0},
                                    {3005013, "SID_MAHJONG_MEMORYTILES", 3005016, 0},
                                    {3005014, "SID_MAHJONG_GRAVITYTILES", -1, 0},
                                    {3005002, "SID_MAHJONG_MENU_FINDMATCH", -1, 77},
                                    {3005003, "SID_MAHJONG_MENU_REMOVEPAIR", -1, 13},
                                    {3005004, "SID_SHELL_MENU_UNDO", -1, 0},
                                    {3005007, "SID_MAHJONG_MENU_NEWLAYOUT", -1, 0},
                                    {3005008, "SID_MAHJONG_MENU_LOADLAYOUT", -1, 0},
                                    {3005009, "SID_MAHJONG_MENU_SAVELAYOUT", -1, 0},
                                    {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Kept apart from -1, which would end the row early.
const int kSeparator = -2;
// Each row holds a menu id and then its items, closed by -1, and a row with id -1 closes the
// table. Items are referred to by id: row 3005016 lists 3005019 and 3005020, whose texts are in
// kCommands.
const MenuDefinition kMenus[] = {{3005001, {3005002, 3005003, 3005004, -1}},
                                 {3005005, {3005004, -1}},
                                 {3005006, {3005007, 3005008, 3005009, kSeparator, 100002, -1}},
                                 {3005010, {3005011, 3005012, 3005013, 3005014, -1}},
                                 {3005015, {3005017, 3005018, kSeparator, 3005012, -1}},
                                 {3005016, {3005019, 3005020, -1}},
                                 {3005021, {3005022, 3005023, 3005024, -1}},
                                 {-1, {-1}}};

// The three room-menu buttons, filled from the shell on the first request and kept.
MenuBarEntry gMenuButtons[3];
// Stays false while there is no shell, so a request that came too early is tried again later.
bool gMenuButtonsMade = false;

void MakeMenuButtons() {
  if (gMenuButtonsMade)
    return;
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  // The width is measured once from the shell's own view and reused for the third button, although
  // that one shows a different view.
  const int view = shell->GetGameMenuButtonView();
  const int width = shell->GetMenuButtonWidth(view);
  gMenuButtons[0] = {3005001, view, width};
  gMenuButtons[1] = {3005005, view, width};
  gMenuButtons[2] = {3005006, 3300000, width};
  // Set last, so GetMenuItem hands out an entry only after all three are filled.
  gMenuButtonsMade = true;
}
} // namespace

// Makes a new room on each call and keeps no pointer to it here.
Room *MahjongRoomInterface::CreateRoom() { return new MahjongRoom; }

// Without a shell the string key itself is returned, so the result is not null. NameKey is
// virtual, which lets a game's descriptor change the name without overriding this method.
const char *MahjongRoomInterface::GetName() {
  return GetProductShell() ? GetProductShell()->GetString(NameKey()) : NameKey();
}

bool MahjongRoomInterface::CopyName(char *buffer) { return CopyNameInto(buffer); }

const char *const *MahjongRoomInterface::GetResourceFolders() { return kFolders; }
const char *const *MahjongRoomInterface::GetPrfFileNames() { return kNoPackages; }

// The family's games each answer these; the base only reports that one did not.
bool MahjongRoomInterface::GetPlayerCounts(PlayerCounts *, int32_t) {
  // The counts are not written here, so an override has to fill them itself. The stubs below also
  // leave their arguments alone and differ only in the value they return.
  ReportAssert("false", "Mahjongroominterface", __LINE__);
  return true;
}
bool MahjongRoomInterface::SetDefaultSettings(uint8_t *) {
  ReportAssert("false", "Mahjongroominterface", __LINE__);
  return false;
}
bool MahjongRoomInterface::ApplySavedSettings(const uint8_t *) {
  ReportAssert("false", "Mahjongroominterface", __LINE__);
  return true;
}
bool MahjongRoomInterface::ClearStatistics(uint8_t *) {
  ReportAssert("false", "Mahjongroominterface", __LINE__);
  return true;
}
bool MahjongRoomInterface::ShowStatisticsFor(int32_t) {
  ReportAssert("false", "Mahjongroominterface", __LINE__);
  return false;
}
bool MahjongRoomInterface::PrepareStart(int32_t, int32_t) {
  ReportAssert("false", "Mahjongroominterface", __LINE__);
  return false;
}

// Removes by id until GetText finds nothing, because several texts may carry the same id and one
// pass would leave the others.
void MahjongRoomInterface::RemoveStatisticsTexts(StatisticsDialog *dialog) {
  for (int id = 1; id <= 14; ++id)
    while (dialog->GetText(id))
      dialog->RemoveText(nullptr, id);
}

// Writes the values to even ids from 2 upward and leaves the odd ids alone: three values go to 2,
// 4 and 6. Seven values reach id 14, the last one RemoveStatisticsTexts clears, so a longer list
// needs that bound raised too.
void MahjongRoomInterface::SetStatisticsTexts(StatisticsDialog *dialog, std::initializer_list<const char *> values) {
  int id = 2;
  for (const char *value : values) {
    dialog->SetText(id, value);
    id += 2;
  }
}

const MenuItemRecord *MahjongRoomInterface::GetMenuItems() { return kGamesMenu; }

// Returns a pointer into the shared button array, or null for an unknown menu id or while there is
// no shell. A caller that changes the entry changes it for later callers too.
MenuBarEntry *MahjongRoomInterface::GetMenuItem(int32_t menuId) {
  // These indexes must match the order in which MakeMenuButtons fills the array.
  const int index = menuId == 3005001 ? 0 : menuId == 3005005 ? 1 : menuId == 3005006 ? 2 : -1;
  if (index < 0)
    return nullptr;
  MakeMenuButtons();
  return gMenuButtonsMade ? &gMenuButtons[index] : nullptr;
}

const MenuDefinition *MahjongRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *MahjongRoomInterface::GetGameMenuItems() { return kCommands; }
