// The computer's view of one decision: tests on points and moves, and ways to act.
#pragma once
#include "Palmgammon/rules/gammon_game.h"

namespace gammon {

using PointTest = bool (*)(const class OpponentContext &, int point);
using MoveTest = bool (*)(const OpponentContext &, const Move &);

inline constexpr int kNoThreshold = -1;

class OpponentContext {
public:
  explicit OpponentContext(GammonGame &game) : game_(game), b_(game.board()), list_(game.moves()) {}

  const Board &board() const { return b_; }
  const MoveList &moves() const { return list_; }
  GammonGame &game() { return game_; }
  int skill() const { return game_.settings().skill; }
  int Random15() { return game_.SysRandom(); }

  // Points, seen from the computer's side.
  bool IsOwnPoint(int t) const { return b_.Owns(t, kComputer); }
  bool IsBlocked(int t) const { return b_.StonesOf(kHuman, t) > 1; }
  bool IsOwnBlot(int t) const { return t >= 1 && t <= 24 && !b_.Owns(t, kHuman) && b_.Count(t) == 1; }
  bool IsOpponentBlot(int t) const { return t >= 1 && t <= 24 && !b_.Owns(t, kComputer) && b_.Count(t) == 1; }
  bool IsEmpty(int t) const { return b_.Count(t) == 0; }
  bool IsSlotNextToOwnPoint(int t) const;
  bool IsExposedOwnBlot(int t) const { return IsOwnBlot(t) && CountShots(t) > 0; }
  int OwnStones(int index) const { return b_.StonesOf(kComputer, index); }

  // The hit distance of each opponent point (its bar as 25 or 0) is counted inline here.
  int CountShots(int t) const;
  int HitsOfMove(const Move &m) const { return HitsOf(b_, m); }
  int PipDistance(const Move &m) const;
  int Pips(int side) const { return b_.PipCount(side); }
  int BorneOff(int side) const { return b_.Count(TrayOf(side)); }
  bool FindOwnBlock(int &farEnd) const;
  bool HoldsEntryZone() const;
  bool IsRace() const { return !HasContact(b_); }
  bool IsDouble() const { return b_.dice[0] == b_.dice[1]; }
  int UsesLeft() const { return b_.uses[0] + b_.uses[1]; }
  int OpponentPhase() const { return GetPhase(b_, kHuman); }
  // Pip value of a threshold point: counted only while the computer holds it.
  int ThresholdPips(int threshold) const;
  bool AtOrBehind(const Move &m, int thresholdPips) const { return PipValue(kComputer, m.from) >= thresholdPips; }

  // Acting: queued moves follow one a step; played ones happen now.
  void QueueMove(int from, int to);
  void PlayMoveNow(const Move &m);
  // The move test's driver (TryMoveTest): the first legal move passing the test is played.
  bool PlayFirst(MoveTest test, int threshold = kNoThreshold);
  bool PlayRearmostMove();

  bool TryRule(int t, int rule, int threshold = kNoThreshold);
  bool TryTargets(int a, int b, PointTest test, int ruleSet, int threshold = kNoThreshold);
  bool TryTarget(int t, int ruleSet, int threshold = kNoThreshold);

  bool acted() const { return acted_; }

private:
  GammonGame &game_;
  const Board &b_;
  const MoveList &list_;
  bool acted_ = false;
};

// The phase strategies, in the order the computer consults them.
bool PlayOpeningBook(OpponentContext &c);
bool PlayContact(OpponentContext &c);
bool PlayAttack(OpponentContext &c, bool withHitting);
bool PlayBlockade(OpponentContext &c);
bool PlayRace(OpponentContext &c);
bool PlayAgainstBearOff(OpponentContext &c);
bool PlayAgainstClosedOut(OpponentContext &c);
bool PlayBearOff(OpponentContext &c);
bool PlayFromBar(OpponentContext &c);
bool PlayFallback(OpponentContext &c);

// Point tests usable as TryTargets filters.
bool OwnBlotAt(const OpponentContext &c, int t);
bool OwnPointAt(const OpponentContext &c, int t);
bool OpponentBlotAt(const OpponentContext &c, int t);
bool EmptyAt(const OpponentContext &c, int t);
bool SlotNextToOwnPointAt(const OpponentContext &c, int t);
bool ExposedOwnBlotAt(const OpponentContext &c, int t);

} // namespace gammon
