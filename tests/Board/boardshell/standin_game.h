// A stand-in room that the tests own, under Zadi Vuvez's id: for the tests that pass through
// a game's room (seats, characters, saving) without playing that game, so a game's own room
// changes nothing for them. Register it after the program has started.
#pragma once
#include "shell/gameregistry.h"
#include "tests/testshell/standingame.h"

inline constexpr int kStandInGame = 17;

inline void UseStandInGame() {
  SetGameDescriptor(kStandInGame,
                    new PlaceholderRoomInterface({kStandInGame, "SID_ZADIVUVEZ_ZADIVUVEZ", 3308000, "yacht", 4, 4, 140}));
}
