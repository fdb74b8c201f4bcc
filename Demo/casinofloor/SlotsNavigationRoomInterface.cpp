/*
 * Implements the parts of the casino floor's descriptor that need the room class, the shell or
 * shared tables. It creates the room, answers the list queries with fixed placeholder tables, and
 * handles one menu command by starting the main room.
 */
#include "Demo/casinofloor/SlotsNavigationRoomInterface.h"
#include "Demo/casinofloor/SlotsNavigationRoom.h"
#include "Demo/shell/util.h"
#include "shell/Shell.h"

namespace {
// The placeholders are constants of the file, so the pointers handed out stay valid while the
// program runs.
const MenuItemRecord kNoItems[] = {{-1, "", -1, 0}};
const MenuDefinition kNoMenus[] = {{-1, {-1}}};
const char *const kNoNames[] = {"", nullptr};
constexpr int kFloorMenuCommand = 100015, kFirstMainScreenCommand = 100011, kSecondMainScreenCommand = 100012;
} // namespace

Room *SlotsNavigationRoomInterface::CreateRoom() { return new SlotsNavigationRoom; }
const char *SlotsNavigationRoomInterface::GetName() { return GetStringById(0); }
const char *const *SlotsNavigationRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *SlotsNavigationRoomInterface::GetPrfFileNames() { return kNoNames; }
const MenuItemRecord *SlotsNavigationRoomInterface::GetMenuItems() { return kNoItems; }
const MenuDefinition *SlotsNavigationRoomInterface::GetMenuDefinitions() { return kNoMenus; }
const MenuItemRecord *SlotsNavigationRoomInterface::GetGameMenuItems() { return kNoItems; }

bool SlotsNavigationRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  Shell *shell = GetProductShell();
  // Both numbers must match, 100015 with either 100011 or 100012. Anything else, or a missing
  // shell, returns false and changes nothing.
  if (!shell || command != kFloorMenuCommand ||
      (menuId != kFirstMainScreenCommand && menuId != kSecondMainScreenCommand))
    return false;
  shell->StartGame(shell->GetMainRoom(), -1);
  return true;
}
