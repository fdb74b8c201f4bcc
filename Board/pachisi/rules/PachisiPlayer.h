// A seat of Pachisi: its colour, its four pieces and the legal moves of the current roll.
#pragma once
#include "pachisi/rules/PachisiBoard.h"

#include <cstdint>

class PachisiPlayer;
class PachisiTable;

struct PachisiMoveRecord {
  int16_t from = -1, to = -1, rating = -1;
  bool IsEmpty() const { return from == -1 && to == -1 && rating == -1; }
};

class PachisiPiece {
public:
  PachisiPlayer *owner = nullptr;
  int16_t index = 0;
  int16_t square = 0;
  int16_t priority = 70;
  bool IsHome() const { return pach::IsHomeSquare(square); }
  bool InNest() const { return pach::IsNest(square); }
  int GetStepsToHome() const;
};

class PachisiPlayer {
public:
  PachisiPlayer(PachisiTable &table, int seat);
  void SetUp(int colour, int seat); // pieces back to the nest
  void Reset();                     // pieces to the nest, start roll 0, moves cleared
  bool IsHuman() const;
  bool IsComputer() const { return !IsHuman(); }
  bool IsBeginner() const;
  int CountInNest() const;
  int CountFinished() const;
  int GetStepsToHome() const;
  int GetNextHomeSlot() const; // -1 (and the assertion) when all four are taken
  void ClearMoves();

  PachisiTable &table;
  int16_t seat = 0, colour = 0;
  PachisiPiece pieces[4];
  int16_t startRollValue = 0;
  bool active = false;
  bool cornerLit = false;
  PachisiMoveRecord legalMoves[pach::kMaxMoves];
};
