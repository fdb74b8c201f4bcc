#include "Demo/ravuro/RavuroZuzivRoomInterface.h"
#include "Demo/DemoShell.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/rules/PRSettings.h"
#include "Demo/shell/util.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

#include <cstring>
#include <new>

namespace {
const PlaceholderGameData kRavuroZuziv = {DemoShell::kRavuroZuziv, "3014001", 3014000, "RavuroZuziv", 1, 2,
                                          PRSettings::kSize};
} // namespace

RavuroZuzivRoomInterface::RavuroZuzivRoomInterface() : SampleStandInInterface(kRavuroZuziv) {}

Room *RavuroZuzivRoomInterface::CreateRoom() { return new PRRoom; }

int32_t RavuroZuzivRoomInterface::GetSettingsSize() { return PRSettings::kSize; }

bool RavuroZuzivRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  WritePRDefaults(block);
  return true;
}

// The seven options of a saved game's block; the statistics stay the player's own.
bool RavuroZuzivRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(DemoShell::kRavuroZuziv) : nullptr;
  if (!block || !mine)
    return false;
  std::memcpy(mine, block, 28);
  return true;
}

bool RavuroZuzivRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  ClearPRStatistics(block);
  return true;
}

bool RavuroZuzivRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(DemoShell::kRavuroZuziv) : nullptr;
  if (!dialog)
    return false;
  const PRSettings s = block ? ReadPRSettings(block) : PRSettings();
  const int values[4] = {s.onePlayerGames, s.bestRound, s.twoPlayerGames, s.twoPlayerWins};
  for (int row = 0; row < 4; row++)
    dialog->AddNumberRow(row, GetStringById(uint32_t(3014032 + row)), values[row]);
  return true;
}

RoomInterface *NewRavuroZuzivRoomInterface() { return new (std::nothrow) RavuroZuzivRoomInterface; }
