// Seeded computer-only Double Cross games, stepped as the room steps them: every posted state
// and play report is written (the records in hex, the reports decoded, the board drawn) for
// check_games.py, which checks them on its own terms.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct DoubleCrossMatchOptions {
  uint32_t seed = 1;
  int seats = 2;
  int skill = 2;                    // 1..3, every seat
  bool allOptions = false;          // directional bombs and blocking spaces too
  bool gridMode = false;
  int timeLimit = 0;                // seconds a turn
  int ticksPerRead = 0;             // the clock moves at each read by this (0: only per step)
  bool seatZeroHuman = true;        // seat 0's record counts as a person's (its statistics are kept)
  bool drawBoards = false;          // a picture of the board at each turn
  int saveRestoreAtTurn = -1;       // saves there, restores into a new client and goes on
  // Seeds the generator afresh at the start of that turn (after a restore there), so that a
  // game restored and one played through draw alike from then on.
  int reseedAtTurn = -1;
  // The computer's search told step by step (TRACE lines): kTraceNone, kTraceAll, kTracePasses
  // (only turns that end without a tile or bomb), or the number of one turn (0 the first).
  int trace = kTraceNone;
  static const int kTraceNone = -1, kTraceAll = -2, kTracePasses = -3;
  bool findHeldPlays = false; // at every pass, the plays the seat held (HELD lines)
  // After every message the game is saved and the restore's check asked: a refusal is an
  // assertion of the result.
  bool checkEverySave = false;
};

struct DoubleCrossMatchResult {
  int turns = 0, reports = 0, words = 0, exchanges = 0, gameOvers = 0;
  int tilesPlayed = 0, bombsPlayed = 0;
  std::vector<int> scores;
  std::vector<uint8_t> seatZeroBlock; // seat 0's 60-byte block after the game
  std::string asserts;
  std::string transcriptHash; // of the reports, for comparing runs
  uint32_t slices = 0;
  // How the game ended: "bag-empty" (a rack ran out with the bag empty), "all-passed" (with
  // tilesLeft in the bag) or "limit" (the driver's turn limit).
  std::string ending;
  int tilesLeft = 0;
  int lastPasser = -1, lastPasserHeld = -1, lastPasserOwn = -1; // all-passed, with findHeldPlays
};

// Plays one game; dataFolder holds dict2.dat..dict15.dat.
DoubleCrossMatchResult PlayDoubleCrossGame(const std::string &dataFolder, const DoubleCrossMatchOptions &options,
                                           std::ostream &out);
