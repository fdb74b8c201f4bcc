/*
 * Ties the demonstration to the shell by creating its room, supplying its menu records and turning
 * one command, sent from either of two menus, into a request for the demonstration.
 */
#include "Board/DemoRoomInterface.h"
#include "Board/demoroom.h"

namespace {
const int32_t kGamesMenu = 100029, kGameGamesMenu = 100030;
const MenuDefinition kNoMenus[] = {{-1, {-1}}};
} // namespace

DemoRoomInterface::DemoRoomInterface()
    : StandardRoomInterface(0, 3018000),
      entries_{{kCommand, "SID_DEMO_MODE", -1, 0}, {-2, "SID_GENERIC_EMPTY", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}} {}

Room *DemoRoomInterface::CreateRoom() { return new DemoRoom; }

const char *DemoRoomInterface::GetName() { return ShellText("SID_GENERIC_EMPTY"); }

const MenuDefinition *DemoRoomInterface::GetMenuDefinitions() { return kNoMenus; }

bool DemoRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  // The same command arriving from another menu id is left unhandled too.
  if (command != kCommand || (menuId != kGamesMenu && menuId != kGameGamesMenu))
    return false;
  RequestDemo();
  return true;
}
