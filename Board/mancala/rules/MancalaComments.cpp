// The computer's decision and the opponents' comments on the turns.
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"

#include <cstdio>

using namespace mancala;

namespace {
enum Situation {
  GENERIC_GOOD_RESULT_FOR_ME = 1063,
  GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN = 1064,
  GENERIC_I_AM_AHEAD = 1069,
  GENERIC_I_START_GAME = 1086,
  GENERIC_I_WON_GAME = 1091,
  GENERIC_TIED_GAME = 1126,
  GENERIC_YOU_ARE_AHEAD = 1150,
  GENERIC_YOU_ARE_IN_TROUBLE = 1152,
  GENERIC_YOU_WON_GAME = 1167,
  MANCALA_MY_CAPTURE = 3077,
  MANCALA_MY_CAPTURE_LARGE = 3078,
  MANCALA_MY_MANY_MOVES = 3079,
  MANCALA_YOUR_CAPTURE = 3080,
  MANCALA_YOUR_CAPTURE_LARGE = 3081,
  MANCALA_YOUR_MANY_MOVES = 3082,
};
} // namespace

// The search works on a snapshot, so no stone moves while it runs. Its choice then goes through
// PostMove and meets the same checks as a person's sowing.
void MancalaGame::ComputerMove() {
  MancalaSnapshot s;
  TakeSnapshot(s);
  search->Start(s, Options().skill, stoneTotal, [this](int n) { return host_.Random(n); });
  search->Run();
  char trace[256];
  std::snprintf(trace, sizeof trace, "1: Rank: %hd\nMaximum Depth: %hd\nNumNodes: %ld\nLeaves:\t %ld\nPrunes: %ld\n",
                static_cast<short>(search->frames[0].value), search->deepest, static_cast<long>(search->nodes),
                static_cast<long>(search->leaves), static_cast<long>(search->cutoffs));
  host_.Trace(trace);
  // A negative best means the search named no pit; the first non-empty pit of the mover's row is
  // sown instead. If there is none, pit stays -1 and ProcessMove refuses the move.
  int pit = search->best;
  for (int p = 0; pit < 0 && p < kPits; ++p)
    if (InRow(currentPlayer, p) && s.count[p] > 0)
      pit = p;
  PostMove(Sow, 0, static_cast<int16_t>(pit));
}

// Each path ends in either Wake or Comment, because the script's next state runs only after a
// wake. A new event or early return must keep to this.
void MancalaGame::ReportEvent(int event) {
  const bool human0 = IsHuman(0), human1 = IsHuman(1);
  if (human0 && human1) {
    host_.Wake(0);
    return;
  }
  // The computer's seat speaks; when neither seat is human, that is seat 0.
  const int speaker = human0 ? 1 : 0;
  const bool computerMoves = !IsHuman(currentPlayer);
  const int base = computerMoves ? GENERIC_GOOD_RESULT_FOR_ME : GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN;
  MancalaSnapshot s;
  TakeSnapshot(s);
  int situation = -1, general = -1;
  double weight = 0, importance = 0.5;
  switch (event) {
  case kEventTurn:
    if (moveCount == 0 && computerMoves) {
      general = GENERIC_I_START_GAME;
      weight = 1;
      host_.Trace("First play comment\n");
    }
    break;
  case kEventTurnPasses: {
    if (IsSideEmpty())
      break;
    // EndSowing resets lastCapture and sowingsThisTurn when the turn passes, so this event needs
    // them before that reset.
    const int own = GetScore(currentPlayer), other = GetScore(1 - currentPlayer);
    // Any capture shuts out the remarks below. One to 3 stones earn no line and just wake the
    // script, 4 to 7 use the ordinary remark, and 8 or more the large one.
    if (lastCapture >= 1) {
      host_.Trace("Capture comment\n");
      if (lastCapture >= 4) {
        const bool large = lastCapture >= 8;
        const int small = computerMoves ? MANCALA_MY_CAPTURE : MANCALA_YOUR_CAPTURE;
        situation = large ? (computerMoves ? MANCALA_MY_CAPTURE_LARGE : MANCALA_YOUR_CAPTURE_LARGE) : small;
        weight = large ? 0.25 : 0.75;
        importance = large ? 0.75 : 0.5;
        general = host_.Random(2) == 0 ? small : base;
      }
    } else if (sowingsThisTurn >= 6) {
      situation = computerMoves ? MANCALA_MY_MANY_MOVES : MANCALA_YOUR_MANY_MOVES;
      general = base;
      weight = 0.5;
      host_.Trace("Long turn comment\n");
    } else if (IsOpponentInTrouble(s, Options().stonesPerPit)) {
      // When a person made the move nothing is said, and the test for the lead is skipped too.
      if (computerMoves) {
        situation = GENERIC_YOU_ARE_IN_TROUBLE;
        general = base;
        weight = 0.5;
        importance = 0.75;
      }
    } else if (own - other > 10) {
      situation = computerMoves ? GENERIC_I_AM_AHEAD : GENERIC_YOU_ARE_AHEAD;
      general = base;
      weight = 0.5;
      importance = 0.25;
      host_.Trace("Ahead by 10 comment\n");
    }
    break;
  }
  case kEventGameOver: {
    // The result is told from the person's side: 20 to 28 picks GENERIC_I_WON_GAME for the
    // speaker. Without a human, seat 1 takes the person's part.
    const int person = human0 ? 0 : 1;
    const int a = GetScore(person), b = GetScore(1 - person);
    general = a == b ? GENERIC_TIED_GAME : a > b ? GENERIC_YOU_WON_GAME : GENERIC_I_WON_GAME;
    weight = 1;
    importance = 1;
    break;
  }
  case kEventResign:
    general = GENERIC_I_WON_GAME;
    weight = 1;
    importance = 1;
    break;
  default:
    break;
  }
  if (situation == -1 && general == -1) {
    host_.Wake(0);
    return;
  }
  host_.Comment(speaker, situation, general, weight, importance);
}
