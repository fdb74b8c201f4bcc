#include "shell/StandardRoomInterface.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

namespace {
const char *const kNoNames[] = {nullptr};
} // namespace

// Loose files come from the data set's packages; there are no development folders here.
const char *const *StandardRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *StandardRoomInterface::GetPrfFileNames() { return kNoNames; }

bool StandardRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != baseNumber_)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(gameId_);
  return true;
}

bool StandardRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != baseNumber_ || (menuId != shellmenu::kGamesMenu && menuId != shellmenu::kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(gameId_, -1);
  return true;
}
