// Seeded computer-only Zadi Vuvez games, stepped as the room steps them, written as a
// transcript of rolls, words and scores (checked by check_games.py).
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct ZadiVuvezMatchResult {
  int turns = 0;
  int turnsStarted = 0;
  int gameOvers = 0;
  int startedAfterLast = 0; // WYM_TURN_STARTED messages after the last turn's score
  std::vector<int> totals;
  std::string asserts;
};

// Plays one game; dataFolder holds dict2.dat..dict15.dat (made the current folder while the
// game runs). cards: one score card per seat.
ZadiVuvezMatchResult PlayZadiVuvezGame(const std::string &dataFolder, uint32_t seed, const std::vector<int> &cards,
                                       std::ostream &out);
