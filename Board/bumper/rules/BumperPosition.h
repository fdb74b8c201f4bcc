// The whole position of a Bumper game and its 380-byte little-endian record (the saved
// game's blob), written and read field by field.
#pragma once
#include "bumper/rules/BumperTypes.h"

#include <cstdint>

constexpr int kBumperRecordSize = 380;

struct BumperPlayerRecord {
  int32_t pieceSpace[bumper::kMaxPieces] = {-1, -1, -1, -1};
  int32_t turboCount = 0; // pushes by turbo spaces this turn, +100 for each onto the finish
  int32_t slickCount = 0; // pieces swept back by slicks this turn
};

struct BumperPosition {
  int32_t gamesStarted = 0;
  int32_t newGameMark = 0; // set by every new game; nothing reads it
  int32_t currentPlayer = 0;
  int32_t turnPlayer = -1;
  int32_t selectedPiece = -1;
  bool freshGame = true;
  int32_t deck[bumper::kDeckSize] = {};
  int32_t deckTop = -1;
  int32_t currentCard = 0;
  int32_t splitRemainder = 0;
  int32_t splitPieceSpace = -1;
  int32_t selectedSpace = -1;
  int32_t pendingSwapFrom = -1;
  int32_t pendingSwapTo = -1;
  bool swapQuestionPending = false;
  bool swapQuestionShown = false;
  bool swapChosen = false;
  bool swapIsGood = false;
  int32_t eventKind = 0;
  int32_t eventPlayer = -1;
  bool winShown = false;
  bool statsRecorded = false;
  bool thinkWaited = false;
  BumperPlayerRecord players[bumper::kMaxPlayers];
};

void WriteBumperRecord(const BumperPosition &position, uint8_t *record);
BumperPosition ReadBumperRecord(const uint8_t *record);

// What a record must hold to be played on: the given seats seated, the deck top -1..53 with
// cards 1..13 below it, a current card 0..13, a split rest 0..7, every used piece of a seated
// player on the track or on its own colour's spaces and no two on a space but a player's own
// on a turbo space (or in a pit or on a finish), picked spaces on the board, counts not
// below 0, an event 0..13 (the deck may hold any cards: the developer's ini keys set some).
// `colours` are the players' colours, `pieces` the pieces per player.
bool IsPlayableBumperRecord(const uint8_t *record, int numPlayers, const int32_t *colours, int pieces);
