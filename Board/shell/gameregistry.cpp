/*
 * Keeps one fixed table that ties a game id to its descriptor and help topic. Start-up fills the
 * descriptor slots through SetGameDescriptor, lookups scan the table by id, and
 * DeleteGameDescriptors empties the slots again. The table owns the descriptors, so a pointer got
 * from FindGameDescriptor must not be used after its slot is replaced or emptied.
 */
#include "shell/gameregistry.h"
#include "shell/RoomInterface.h"
#include "platform/sysfuncs.h"

namespace {
// A position is not an id: id 3 stands at index 17, so look records up by id.
GameRecord gRegistry[kRegisteredGames] = {
    {1, nullptr, 3001000},  // Backgammon
    {2, nullptr, 3007000},  // Battling Ships
    {4, nullptr, 3003000},  // Checkers
    {5, nullptr, 3006000},  // Chess
    {6, nullptr, 3004000},  // Chinese Checkers
    {7, nullptr, 3002000},  // Dominoes
    {9, nullptr, 3005003},  // Gravity tiles share the mahjong help
    {10, nullptr, 3005000}, // Mahjong tiles
    {11, nullptr, 3011000}, // Mancala
    {12, nullptr, 3015000}, // Master Match
    {14, nullptr, 3012000}, // Reversi
    {15, nullptr, 3016000}, // Rummy Squares
    {13, nullptr, 3009000}, // Pachisi
    {18, nullptr, 3010000}, // Yacht
    {16, nullptr, 3309000}, // Veri Ru
    {8, nullptr, 3301000},  // Dizira Virir
    {17, nullptr, 3308000}, // Zadi Vuvez
    {3, nullptr, 3418000},  // Bumper
    {0, nullptr, 3010000},  // the demonstration
};

GameRecord *FindRecord(int32_t gameId) {
  for (GameRecord &record : gRegistry)
    if (record.gameId == gameId)
      return &record;
  return nullptr;
}
} // namespace

const GameRecord *GetGameRegistry() { return gRegistry; }

void SetGameDescriptor(int32_t gameId, RoomInterface *descriptor) {
  GameRecord *record = FindRecord(gameId);
  VOK_ASSERT_AS(record, "false");
  if (!record) {
    // Ownership passes with the call even when the id is unknown, so the descriptor is freed here.
    delete descriptor;
    return;
  }
  delete record->descriptor;
  record->descriptor = descriptor;
}

void DeleteGameDescriptors() {
  for (GameRecord &record : gRegistry) {
    delete record.descriptor;
    // Null lets a second call or a late lookup find an empty slot.
    record.descriptor = nullptr;
  }
}

RoomInterface *FindGameDescriptor(int32_t gameId) {
  GameRecord *record = FindRecord(gameId);
  VOK_ASSERT_AS(record, "false");
  return record ? record->descriptor : nullptr;
}

int32_t FindHelpContext(int32_t gameId) {
  GameRecord *record = FindRecord(gameId);
  VOK_ASSERT_AS(record, "false");
  return record ? record->helpContext : 0;
}
