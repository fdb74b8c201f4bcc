// The board's rules: what a tap does, matching, hints with blinking, undo, replay, new
// games, the layout list, the dead end and the game tick. Display goes to the host.
#pragma once
#include "Palmtiles/rules/TilesGame.h"
#include "Palmtiles/rules/TilesHost.h"

#include <cstdint>
#include <string>

namespace tiles {
class TilesBoard {
public:
  TilesBoard(TilesGame &game, TilesHost &host) : game_(game), host_(host) {}

  void BoardPenDown(int x, int y);
  void BoardTick(); // 20 a second
  void ShowHint();
  void UndoMatch();
  void ReplayGame();
  void StartNewGame(bool force);
  void ShowLayoutChooser();
  void ShowGameStatistics();
  void ShowMatchesFound();
  void PerformMatch();
  bool RemoveSelectedPair(); // true when the board is cleared
  void SelectTile(int slot, int n);
  void UnselectSlot(int n);

  void ReopenBoard(); // clears the run-time state, then refreshes
  void RefreshBoard();
  std::string FormatElapsedTime() const;

  bool MatchPending() const { return matchPending_; }
  int BlinkPhases() const { return blinkPhases_; }
  bool HintForSelected() const { return hintForSelected_; }
  bool redrawPending = false;

private:
  TilesRecord &Record() { return game_.Record(); }
  void PlayTap(int x, int y);
  bool InButton(TilesButton button, int x, int y) const;
  void StartBlinking();
  void AdvanceBlinking();
  void RestoreLastPair(); // the two tiles removed last back on the board

  TilesGame &game_;
  TilesHost &host_;
  int tickCounter_ = 0;
  bool matchPending_ = false;
  uint32_t pendingMatchAt_ = 0; // GetTickCount value
  bool hintForSelected_ = false;
  int blinkPhases_ = 0;
  int blinkCountdown_ = 0;
};

// "m:ss".
std::string FormatMinutes(unsigned seconds);
// The statistics box for the record in its state, with the given match percent.
StatisticsPage MakeStatisticsPage(const TilesRecord &record, int matchPercent);
} // namespace tiles
