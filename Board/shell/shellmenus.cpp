#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokmenu.h"

using namespace shellmenu;

// The game's help menu offers the legend only where the game has legend pictures.
bool Shell::UpdateMenu(vokMenu *menu, int menuId) {
  if (!menu || menuId != kGameHelpMenu || !IsGameRoomNum(-1))
    return true;
  RoomInterface *game = GetCurrentRoomInterface();
  if (game && game->LegendViewsOfForm())
    menu->AddItemById(kLegend, -1, kGettingStarted, true);
  return true;
}
