// The computer's strategies by phase: each tries its rules in order and stops at the first that acts.
#include "Palmgammon/ai/opponent_context.h"

namespace gammon {
namespace {

bool EscapesBack(const OpponentContext &, const Move &m) { return m.from >= 19 && m.to <= 18; }
bool BringsHome(const OpponentContext &, const Move &m) { return m.from >= 7 && m.to <= 6; }
bool AdvancesOutside(const OpponentContext &, const Move &m) { return m.from >= 7 && m.to <= 18; }

// The destination already holds the computer's own stone, so a hit counted here must happen on a
// point passed on the way. The same holds for the three tests that follow.
bool HitBlotToBlot(const OpponentContext &c, const Move &m) {
  return c.IsOwnBlot(m.from) && c.IsOwnBlot(m.to) && c.HitsOfMove(m) > 0;
}
bool HitSpareToBlot(const OpponentContext &c, const Move &m) {
  return c.OwnStones(m.from) >= 3 && c.IsOwnBlot(m.to) && c.HitsOfMove(m) > 0;
}
bool HitBlotToPoint(const OpponentContext &c, const Move &m) {
  return c.IsOwnBlot(m.from) && c.IsOwnPoint(m.to) && c.HitsOfMove(m) > 0;
}
bool HitSpareToPoint(const OpponentContext &c, const Move &m) {
  return c.OwnStones(m.from) >= 3 && c.IsOwnPoint(m.to) && c.HitsOfMove(m) > 0;
}
// Accepts a move that leaves two or more stones behind, or one whose starting point the human has
// no shot at. The bar is refused before the shots are counted.
bool SafeToLeave(const OpponentContext &c, const Move &m) {
  if (c.OwnStones(m.from) >= 3) return true;
  if (m.from == kBar2) return false;
  return c.CountShots(m.from) == 0;
}

// Doubles with all four uses: two pairs of one-die moves onto empty points or own blots.
bool PlayDoublePairs(OpponentContext &c, bool haveBlock, int threshold) {
  const Board &b = c.board();
  // Each pair spends two uses, so two pairs need all four. With fewer uses left, the ordinary
  // target rules decide instead.
  if (!c.IsDouble() || c.UsesLeft() != 4 || c.HoldsEntryZone()) return false;
  int thr = c.ThresholdPips(threshold);
  int pairs = 0, firstFrom = -1;
  for (int t = 24; t >= 1 && pairs < 2; --t) {
    if (!c.IsEmpty(t) && !c.IsOwnBlot(t)) continue;
    for (const Move &m : c.moves()) {
      // Only moves of a single die's length count, and the second pair must start from another
      // point, because the stone counts on the board still include the stones queued for the first
      // pair.
      if (m.to != t || c.PipDistance(m) != b.dice[0] || m.from == firstFrom) continue;
      int n = c.OwnStones(m.from);
      // With a block to protect, taking two from 2 or from more than 3 leaves no single stone
      // behind. Taking two from 3 does, so it is allowed only from the threshold or further back.
      // Without a block, two stones are enough.
      bool enough = haveBlock ? (n == 2 || n > 3 || (n == 3 && c.AtOrBehind(m, thr))) : n > 1;
      if (!enough) continue;
      Move chosen = m;
      // The same move is queued twice so that two stones land together and make the point.
      c.QueueMove(chosen.from, chosen.to);
      c.QueueMove(chosen.from, chosen.to);
      firstFrom = chosen.from;
      ++pairs;
      break;
    }
  }
  // One pair alone also counts as acting; the two uses left over are decided in a later step.
  return pairs > 0;
}

} // namespace

bool PlayContact(OpponentContext &c) {
  if (c.TryTargets(1, 6, OwnBlotAt, 11)) return true;
  int own = c.Pips(kComputer), opp = c.Pips(kHuman);
  // Within 12 pips either way the race is about even, so hitting comes first, then the blockade,
  // then the wider attack.
  if (own <= opp + 12 && opp <= own + 12)
    return PlayAttack(c, true) || PlayBlockade(c) || PlayAttack(c, false);
  // Reached only when the counts differ by more than 12, so here the computer is well ahead, as
  // with 100 against 120, and building comes before hitting. Well behind, as with 120 against 100,
  // both attacks come first.
  if (own <= opp + 12)
    return PlayBlockade(c) || PlayAttack(c, true);
  return PlayAttack(c, true) || PlayAttack(c, false) || PlayBlockade(c);
}

bool PlayAttack(OpponentContext &c, bool withHitting) {
  int homeBlots = 0;
  for (int p = 1; p <= 6; ++p) homeBlots += c.IsOpponentBlot(p);
  int farEnd = 0;
  // Only the hitting variant looks for a block; its threshold of one past the far end then limits
  // which stones the rules may take away.
  int threshold = withHitting && c.FindOwnBlock(farEnd) ? farEnd + 1 : kNoThreshold;
  if ((c.HoldsEntryZone() || c.OpponentPhase() == kPhaseBearOff) && c.TryTargets(24, 1, OpponentBlotAt, 8, threshold))
    return true;
  if (c.skill() == kBeginner) return false;
  if (c.TryTargets(24, 17, OpponentBlotAt, 8, threshold)) return true;
  // These find combined moves that hit in passing, which the sweeps over OpponentBlotAt miss
  // because they look only at the landing point.
  for (MoveTest test : {HitBlotToBlot, HitSpareToBlot, HitBlotToPoint, HitSpareToPoint})
    if (c.PlayFirst(test)) return true;
  // Rule set 3 allows only paired arrivals, so the hitting variant makes a point on the blot or
  // leaves it. The other variant, with set 8, also accepts a single stone.
  if (c.TryTargets(24, 7, OpponentBlotAt, withHitting ? 3 : 8, threshold)) return true;
  if (homeBlots >= 2) return false;
  return c.TryTargets(1, 6, OpponentBlotAt, 3, threshold);
}

bool PlayBlockade(OpponentContext &c) {
  if (c.IsRace()) return false;
  // PlayContact has already tried this, but the bear-off and closed-out strategies come here
  // directly.
  if (c.TryTargets(1, 6, OwnBlotAt, 11)) return true;
  int e = 0;
  bool haveBlock = c.FindOwnBlock(e);
  int t = haveBlock ? e + 1 : kNoThreshold;
  if (haveBlock) {
    // Near the edge e + 2 or e - 2 can leave the board; TryTargets clamps both ends to 1 to 24.
    if (c.TryTargets(1, 6, OwnBlotAt, 10, t) || c.TryTargets(e + 2, e - 2, OwnBlotAt, 8, t) ||
        c.TryTargets(e + 2, e, EmptyAt, 9, t) || c.TryTargets(e, 24, SlotNextToOwnPointAt, 9, t) ||
        c.TryTargets(e, 24, EmptyAt, 9, t) || c.TryTargets(e, 24, ExposedOwnBlotAt, 8, t))
      return true;
  }
  if (PlayDoublePairs(c, haveBlock, t)) return true;
  return c.TryTargets(1, 6, OwnBlotAt, 10, t) || c.TryTargets(6, 24, ExposedOwnBlotAt, 10, t) ||
         c.TryTargets(6, 24, OwnBlotAt, 10, t) || c.TryTargets(24, 1, SlotNextToOwnPointAt, 9, t) ||
         c.TryTargets(24, 1, EmptyAt, 9, t);
}

bool PlayRace(OpponentContext &c) {
  // The filters go from the most urgent stones to the least: out of 19 and beyond, then into
  // points 6 and below, then any advance from outside. The rearmost move ends the chain, so this
  // acts whenever a legal move exists.
  return c.PlayFirst(EscapesBack) || c.PlayFirst(BringsHome) || c.PlayFirst(AdvancesOutside) ||
         c.PlayRearmostMove();
}

bool PlayAgainstBearOff(OpponentContext &c) {
  if (c.TryTargets(24, 18, OpponentBlotAt, 8)) return true;
  int theirs = c.BorneOff(kHuman), ours = c.BorneOff(kComputer);
  // Speed wins over caution once the human is more than five stones ahead in bearing off, such as
  // 7 against 1, or has nine off.
  if ((theirs - ours > 5 || theirs >= 9) && PlayRace(c)) return true;
  return c.PlayFirst(SafeToLeave) || PlayBlockade(c);
}

bool PlayAgainstClosedOut(OpponentContext &c) {
  if (!c.HoldsEntryZone()) return PlayBlockade(c);
  if (c.TryTargets(24, 7, OpponentBlotAt, 8, 7)) return true;
  if (c.board().Count(kBar1) == 0) return PlayBlockade(c);
  return PlayRace(c) || PlayBlockade(c);
}

namespace {
bool PlayBearOffRearmost(OpponentContext &c, bool allowBothDice) {
  const Move *best = nullptr;
  for (const Move &m : c.moves()) {
    // A move with both dice takes off one stone for the whole roll. PlayBearOff therefore calls
    // with allowBothDice false first and permits such moves only if no single die bears off.
    if (m.to != kTray2 || (m.UsesBothDice() && !allowBothDice)) continue;
    if (!best || m.from > best->from) best = &m;
  }
  if (!best) return false;
  c.PlayMoveNow(*best);
  return true;
}
} // namespace

bool PlayBearOff(OpponentContext &c) {
  if (c.IsRace()) return PlayBearOffRearmost(c, false) || PlayBearOffRearmost(c, true);
  return PlayAgainstClosedOut(c) || c.TryTargets(6, 1, OwnBlotAt, 5) || c.TryTargets(6, 1, OwnPointAt, 5) ||
         c.TryRule(kTray2, 4) || c.TryTarget(kTray2, 8);
}

// Tries to hit, then to cover an own blot, and otherwise enters by the shortest distance, which
// leaves the longer die for the next step. Among equal distances the first listed move stays.
bool PlayFromBar(OpponentContext &c) {
  for (const Move &m : c.moves())
    if (c.IsOpponentBlot(m.to)) {
      c.PlayMoveNow(m);
      return true;
    }
  for (const Move &m : c.moves())
    if (c.IsOwnBlot(m.to)) {
      c.PlayMoveNow(m);
      return true;
    }
  const Move *shortest = nullptr;
  for (const Move &m : c.moves())
    if (m.from == kBar2 && (!shortest || c.PipDistance(m) < c.PipDistance(*shortest))) shortest = &m;
  if (!shortest) return false;
  c.PlayMoveNow(*shortest);
  return true;
}

bool PlayFallback(OpponentContext &c) {
  // The null test lets every point through. The closing PlayRearmostMove needs no more than a
  // non-empty list, so the fallback acts whenever there is a legal move.
  return c.TryTargets(1, 24, OwnBlotAt, 10) || c.TryTargets(24, 6, EmptyAt, 9) ||
         c.TryTargets(24, 6, OwnPointAt, 10) || c.TryTargets(24, 1, nullptr, 8) || c.PlayRearmostMove();
}

} // namespace gammon
