// The computer side's part of the analysis: blots, the lead, the quarters of both sides and
// the game phase that picks the strategy for the next stone move.
#pragma once
#include "backgammon/rules/BackAnalysis.h"

#include <array>

namespace backgammon {

enum Phase : int32_t {
  kGeneral = 0, kOpening = 1, kBearingOff = 2, kEntering = 3, kMiddleGame = 4, kRunningHome = 5,
  kSafePlay = 6, kHoldingGame = 7, kPreparedMove = 8, kTwoPartMove = 9, kKeepClosed = 10
};

struct PlanStep {
  int32_t from = -1, to = -1, flag = 0;
};

// What the computer player keeps between analyses.
struct StrategyState {
  int32_t phase = kGeneral;
  int32_t firstFrom = -1, firstTo = -1, nextFrom = -1, nextTo = -1;
  bool pendingNext = false, pendingPlan = false, attackMode = false;
  std::array<PlanStep, 4> plan{};
  int32_t leader = -1, leadCount = 0;
  int32_t homeOwnBlots = 0, homeOppBlots = 0;
  int32_t prime = 0;
  int32_t oppRearPoint = -1; // the race test's; in a race the point behind the own tray
  // Per colour: Q1 home board and borne off, Q2 outer board, Q4 the opponent's home board
  // and the own bar.
  std::array<std::array<int32_t, 3>, 2> quarterStones{};
  void Reset() { *this = StrategyState(); }
};

// Rolls each side has made in this game (the opening roll counts for its winner).
struct RollCounts {
  int32_t mover = 0, other = 0;
};

// Steps 8 and 9 of the analysis for a computer side, after the marks: the lead, blots,
// quarters and the phase. `oppRearPoint` is the race test's.
void ChoosePhase(const BackPosition &p, const BoardMarks &marks, const TurnFlags &flags, RollCounts rolls,
                 StrategyState &s);
void CountBlots(const BackPosition &p, const BoardMarks &marks, StrategyState &s);
void ReportPipCounts(const BackPosition &p, bool race, StrategyState &s);

} // namespace backgammon
