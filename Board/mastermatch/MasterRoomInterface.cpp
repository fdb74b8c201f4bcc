#include "mastermatch/MasterRoomInterface.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterRecords.h"
#include "shell/Shell.h"

#include <cstring>

namespace {
const int kGameId = 12;
// The option fields: board and peg counts, rows, colours, skill, points to win, no duplicates.
const struct {
  int offset, size;
} kOptionFields[] = {{0, 1}, {1, 1}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 1}};
const MenuItemRecord kGameMenuItems[] = {{3015002, "SID_MASTER_MENU_SUBMITPUZZLE", -1, 32},
                                         {3015003, "SID_MASTER_MENU_MATCHQUESTION", -1, 32},
                                         {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3015001, {3015002, 3015003, -1}}, {-1, {-1}}};
} // namespace

MasterRoomInterface::MasterRoomInterface()
    : PlaceholderRoomInterface({kGameId, "SID_MASTER_MASTERMATCH", 3015000, "mastm", 2, 2, kMasterBlockSize}) {}

bool MasterRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) { return FillTwoSeatCounts(counts); }

// Only the options: the statistics and padding keep what they hold.
bool MasterRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  uint8_t defaults[kMasterBlockSize];
  WriteMasterDefaults(defaults);
  for (const auto &field : kOptionFields)
    std::memcpy(block + field.offset, defaults + field.offset, static_cast<size_t>(field.size));
  return true;
}

bool MasterRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block || !mine)
    return false;
  for (const auto &field : kOptionFields)
    std::memcpy(mine + field.offset, block + field.offset, static_cast<size_t>(field.size));
  return true;
}

bool MasterRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  std::memset(block + 24, 0, kMasterBlockSize - 24);
  return true;
}

Room *MasterRoomInterface::CreateRoom() { return new MasterRoom; }
const MenuDefinition *MasterRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *MasterRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
