// The computer side's choice of one stone move: the phase's ordered strategy routines, each
// a fixed list of candidate moves of which the first that the marks allow wins. Rules are
// written in the numbering of the side to move (0 to 5 the own home board, 24 the own bar,
// 26 the own tray); every stored point is absolute.
#pragma once
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/PhaseChoice.h"

#include <optional>
#include <string>
#include <vector>

class Random;

namespace backgammon {

struct ComputerReport {
  bool blockedEntry = false; // entered against three or more made points (event 108)
  bool fellBack = false;     // the strategy's move was not marked; the first legal one went
  std::vector<std::string> assertions;
};

class ComputerPlayer {
public:
  ComputerPlayer(const BackPosition &p, const BoardMarks &marks, bool isRace, StrategyState &state, int skill,
                 Random &random);

  // One stone move of the side to move, checked against the marks; none when it cannot move.
  std::optional<MarkedMove> ChooseMove();
  const ComputerReport &Report() const { return report_; }

  // Side-relative numbering: r 0 to 23, 24 the own bar, 26 the own tray (colour -1: mover).
  int RelIndex(int r, int colour = -1) const;
  bool HitClearsWay(int point) const;
  int CountBlockedEntryPoints() const;
  int CountHomeBlots() const;
  bool TraysClose() const;
  bool IsTrappedBehindPrime() const;

  // Shared operations of the routines. Points are absolute; CoverPoint and MakePoint take a
  // relative target.
  bool TryMove(int from, int to, int wanted = -1);
  void SetMove(int from, int to);
  bool IsSafeLanding(int point) const;
  bool HasOwnBlot(int point) const;
  bool HasOppBlot(int point) const;
  bool CoverPoint(int t, int m, int k);
  bool MakePoint(int t, int method, int limit = -1);

  void PlayFirstLegal();
  void PlayOpening();
  void EnterFromBar();
  void KeepBoardClosed();
  void BearOff();
  void RunHome();
  void MakeHomePoints();
  void ExtendPrime();
  void HitFromBehind();
  void HitAndCover();
  void HitInRange(int a, int b, bool quiet);
  void SaveBlots();
  void BringBuildersDown();
  void EscapeBackStones();
  void EscapeSpares();
  void RunBackStones();
  void HoldAndRun();
  void PlayOnlyOrSafe();
  void PlayGeneral();

  int fromPoint = -1, toPoint = -1;
  bool moveChosen = false;

private:
  // Point helpers in the mover's relative numbering.
  int A(int r) const { return RelIndex(r); }
  int RelOf(int point) const;
  int N(int r) const;
  bool Own(int r) const { return N(r) > 0; }
  bool Blot(int r) const { return N(r) == 1; }
  bool Pair(int r) const { return N(r) == 2; }
  bool Spare(int r) const { return N(r) >= 3; }
  bool OppBlotAt(int r) const;
  bool EmptyAt(int r) const;
  int D1(int r) const;
  int D2(int r) const;
  int B(int r) const;
  int S(int r) const;
  int L(int r) const;
  int Shots(int point) const;
  bool Real(int mark) const { return IsRealPoint(mark); }
  bool Off(int mark) const { return mark == tray_; }
  bool Below(int mark, int rel) const { return Real(mark) && RelOf(mark) < rel; }
  bool Above(int mark, int rel) const { return Real(mark) && RelOf(mark) > rel; }
  bool Passes(int mark) const { return Below(mark, R); }
  bool Hits(int mark) const { return HasOppBlot(mark); }
  bool Covers(int mark) const { return HasOwnBlot(mark); }
  bool Empty(int mark) const;
  int Rnd(int n);
  int OppHomePointsHeld() const { return CountBlockedEntryPoints(); }
  bool OppOnBar() const;
  bool AllOwnHome() const;

  // r's move with the mark now; a two-part move goes on to B with the same stone.
  bool Play(int r, int mark) { return TryMove(A(r), mark); }
  bool TwoPart(int r, int first);
  bool TwoPartEither(int r);
  // r's move with the mark now and a second stone from r2 to the other mark next.
  bool PlayAndPrepare(int r, int mark, int r2, int nextMark);
  void Assert(bool condition, const char *text);

  void RunPhase();
  void ResetRear();
  void Routine(void (ComputerPlayer::*routine)());

  const BackPosition &p_;
  const BoardMarks &marks_;
  bool isRace_;
  StrategyState &s_;
  int skill_;
  Random &random_;
  int mover_, other_, tray_;
  int R = -1; // the opponent's rearmost point, relative
  ComputerReport report_;
};

// The two cube decisions of a computer side; the counts are the sides' weighted counts.
bool IsTooGoodToDouble(const BackPosition &p, bool isRace);
// The side to move (the computer) offers a double before rolling.
bool ShouldOfferDouble(const BackPosition &p, bool isRace, int cubeValue, int skill, Random &random);
// The other side (the computer) takes the double of the side to move.
bool ShouldAcceptDouble(const BackPosition &p, bool isRace);

} // namespace backgammon
