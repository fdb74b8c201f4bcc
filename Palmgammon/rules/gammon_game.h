// The game of the handheld backgammon: turn flow, moves, undo, doubling and scoring.
#pragma once
#include "Palmgammon/rules/gammon_host.h"
#include "Palmgammon/rules/move_generator.h"
#include "Palmgammon/rules/preferences_record.h"

#include <array>
#include <functional>
#include <vector>

class Random;

namespace gammon {

// Why a game ends.
enum EndReason : int { kOverOnBoard = 0, kHumanWinsByRefusal = 1, kHumanLoses = 2 };

// Result codes shown with the game's end (0 is the statistics view).
enum ResultCode : int {
  kResultStatistics = 0,
  kResultWon = 1,
  kResultGammoned = 2,
  kResultBackgammoned = 3,
  kResultResigned = 4,
  kResultLost = 5,
  kResultWereGammoned = 6,
  kResultWereBackgammoned = 7,
};

struct DestinationMarker {
  int index;
  int row;   // stacking row 15, 16 or 17 of the destination
  int face;  // die face shown
};

class GammonGame {
public:
  // sysRandom answers the handheld's 15-bit rand(), 0-32767.
  GammonGame(PreferencesRecord &prefs, Random &random, std::function<int()> sysRandom);

  void SetHost(GammonHost *host) { host_ = host ? host : &silent_; }

  Board &board() { return prefs_.board; }
  const Board &board() const { return prefs_.board; }
  const PreferencesRecord &prefs() const { return prefs_; }
  const GammonSettings &settings() const { return prefs_.settings; }
  const MoveList &moves() const { return moves_; }
  int phase() const { return moves_.phase; }
  int SysRandom() { return sysRandom_() & 0x7FFF; }

  void RunTurnStateMachine();
  void ResumeGame();
  void BuildBoardSprites();
  int GenerateMoves();
  bool MakeMove(int from, int to);
  void UndoMove();
  int UndoDepth() const { return undoCount_; }

  // Taps in board terms: a board index (-1 none), or a stone on an index.
  bool TapBoard(int index);
  bool SelectStone(int index, bool isSelectedStone);
  void Deselect();
  int selected() const { return selected_; }
  std::vector<DestinationMarker> DestinationMarkers() const;

  void RollRequest();
  bool MayDouble(int side) const;
  void RequestDouble(int side);
  void DoubleCube();
  void EndGame(int reason);

private:
  void SetState(uint32_t state);
  void SetUsesFromDice();
  void RollFrame();
  // One frame of a roll under way, then the next state; false when no roll is under way.
  bool RollingFrame(uint32_t next);
  void StartRoll();
  void SettleMove();
  void ExecuteMove(const Move &m);
  int OfferDouble(int side);
  void ScoreGame(bool humanWins, int reason);

  PreferencesRecord &prefs_;
  Random &random_;
  std::function<int()> sysRandom_;
  GammonHost silent_;
  GammonHost *host_ = &silent_;
  MoveList moves_;
  std::array<Board, 4> undo_{};
  int undoCount_ = 0;
  int selected_ = -1;
};

} // namespace gammon
