#include "shell/StandardRoomInterface.h"
#include "shell/Shell.h"
#include "shell/samplermenutables.h"
#include "shell/menutables.h"

namespace {
const char *const kNoNames[] = {nullptr};
} // namespace

// Loose files come from the data set's packages; there are no development folders here.
const char *const *StandardRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *StandardRoomInterface::GetPrfFileNames() { return kNoNames; }

bool StandardRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  return ShowStatisticsPage(baseNumber, baseNumber_, gameId_);
}

bool StandardRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != baseNumber_ || !IsGamesMenuOfForm(menuId))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(gameId_, -1);
  return true;
}
