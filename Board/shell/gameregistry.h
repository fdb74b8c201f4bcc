// The registry of the collection's games: game id, descriptor and help topic, in the
// order the product lists them (not the id order). Loops over games run over ids 0 to
// 18 and look each one up here.
#pragma once
#include <cstdint>

class RoomInterface;

struct GameRecord {
  int32_t gameId;
  RoomInterface *descriptor; // owned; null until the game is registered
  int32_t helpContext;       // help topic of the game's rules
};

const int kRegisteredGames = 19;
const GameRecord *GetGameRegistry(); // kRegisteredGames records in table order

// Each game's descriptor is handed over once at start-up; the registry owns it.
void SetGameDescriptor(int32_t gameId, RoomInterface *descriptor);
void DeleteGameDescriptors(); // the shell's destructor

// An id that no record holds is an assertion report and gives null or 0.
RoomInterface *FindGameDescriptor(int32_t gameId);
int32_t FindHelpContext(int32_t gameId);
