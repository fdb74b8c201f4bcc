#include "mahjong/MJGravityRoomInterface.h"
#include "mahjong/MJGravityRoom.h"
#include "common/LittleEndian.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <cstring>

namespace {
const MenuItemRecord kGamesMenu[] = {{3005014, "SID_MAHJONG_GRAVITYTILES", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
} // namespace

Room *MJGravityRoomInterface::CreateRoom() { return new MJGravityRoom; }

bool MJGravityRoomInterface::GetPlayerCounts(PlayerCounts *c, int32_t) {
  if (!c)
    return false;
  c->minPlayers = c->maxPlayers = c->minHumans = c->maxHumans = 1;
  c->minComputers = c->maxComputers = 0;
  return true;
}

bool MJGravityRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  PutLE16(block + 4, 4);
  block[6] = 0;
  PutLE16(block + 8, 2);
  return true;
}

bool MJGravityRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block || !mine)
    return false;
  std::memcpy(mine + 4, block + 4, 2);
  mine[6] = block[6];
  std::memcpy(mine + 8, block + 8, 2);
  return true;
}

bool MJGravityRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  std::memset(block + 12, 0, 24);
  return true;
}

const MenuItemRecord *MJGravityRoomInterface::GetMenuItems() { return kGamesMenu; }

bool MJGravityRoomInterface::HandleMenuCommand(int32_t command, int32_t) {
  Shell *shell = GetProductShell();
  if (command != 3005014 || !shell)
    return false;
  shell->StartGame(kGameId, 6);
  return true;
}

bool MJGravityRoomInterface::PrepareStart(int32_t, int32_t option) {
  Shell *shell = GetProductShell();
  if (!shell)
    return true;
  if (Player *main = shell->GetMainPlayer())
    main->GetSettings()->playersWanted[kGameId] = 1;
  if (uint8_t *block = shell->GetMainPlayerGameSettings(kGameId))
    PutLE32(block, static_cast<uint32_t>(option));
  return true;
}
