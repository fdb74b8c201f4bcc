// Bringing builders down, escaping and running the back stones, the holding game and the
// general fallbacks of positions with contact.
#include "backgammon/rules/ComputerPlayer.h"

#include <algorithm>

namespace backgammon {

// Moves stones from 17 downwards, with safe landings first and looser limits on risk towards the
// end. It can borrow MakeHomePoints while the opponent is on the bar, and it can also stop on
// purpose without a move. Callers must therefore check moveChosen.
void ComputerPlayer::BringBuildersDown() {
  if (moveChosen) return;
  const int ml = p_.movesLeft;
  auto safe = [&](int mark) { return IsSafeLanding(mark); };
  // Real is tested first so that Hits and Shots are asked only about a usable mark. A Shots value
  // of 10 still passes and 11 does not.
  auto quiet = [&](int mark) { return Real(mark) && !Hits(mark) && Shots(mark) < 11; };
  for (int r = 17; r > R; --r)
    if (Blot(r) && ((safe(L(r)) && Play(r, L(r))) || (safe(S(r)) && Play(r, S(r))))) return;
  if (ml > 1)
    for (int r = 17; r > R; --r)
      if (Blot(r) && safe(B(r)) && TwoPart(r, L(r))) return;
  if (p_.doubles && ml > 1)
    for (int r = 23; r >= 18; --r)
      if (N(r) >= 2 && Real(L(r)) && PlayAndPrepare(r, L(r), r, L(r))) return;
  if (R > 5) {
    for (int r = 17; r > R; --r)
      if (Spare(r) && ((Passes(L(r)) && Play(r, L(r))) || (Passes(S(r)) && Play(r, S(r))))) return;
    for (int r = 17; r > R; --r)
      if (Spare(r) && Passes(B(r)) && TwoPart(r, L(r))) return;
  }
  if (skill_ == 3)
    for (int r = 17; r >= 6; --r) {
      if (!Own(r) || Shots(A(r)) >= 11) continue;
      if (Above(L(r), R) && safe(L(r)) && Play(r, L(r))) return;
      if (Above(S(r), R) && safe(S(r)) && Play(r, S(r))) return;
    }
  // With R below 6 a builder must also stay above point 5; from R = 6 on, a safe landing is
  // enough.
  auto builderLanding = [&](int mark) { return safe(mark) && ((R < 6 && Above(mark, 5)) || R > 5); };
  for (int r = 17; r > R; --r)
    if (Spare(r) && ((builderLanding(S(r)) && Play(r, S(r))) || (builderLanding(L(r)) && Play(r, L(r))))) return;
  if (skill_ == 3)
    for (int r = 17; r > R; --r)
      if (Spare(r) && ((quiet(L(r)) && Above(L(r), 5) && Play(r, L(r))) || (quiet(S(r)) && Above(S(r), 5) && Play(r, S(r)))))
        return;
  // Returns without choosing a move when a stone on 18 to 23 could still move. moveChosen stays
  // unset, which leaves the turn open for the caller. Skill 3 always does this, skill 2 by random
  // draw.
  if (skill_ == 3 || (skill_ == 2 && Rnd(2) != 0))
    for (int r = 23; r >= 18; --r)
      if (Own(r) && (Real(D1(r)) || Real(D2(r)))) return;
  // Rnd is drawn only for skill 1, which sometimes skips this step. With the opponent on the bar,
  // MakeHomePoints takes its first branch and so leaves R unchanged for the loops below.
  if (!(skill_ == 1 && Rnd(2) == 0) && OppOnBar()) {
    MakeHomePoints();
    if (moveChosen) return;
  }
  if (p_.doubles && ml > 1)
    for (int r = 17; r > R && r > 5; --r)
      if (Pair(r) && PlayAndPrepare(r, L(r), r, L(r))) return;
  // S(r) and L(r) must differ, so that the two stones really go to two separate marks.
  for (int r = 17; r > R && r > 5; --r)
    if (Pair(r) && safe(S(r)) && safe(L(r)) && S(r) != L(r) && PlayAndPrepare(r, L(r), r, S(r))) return;
  for (int r = 17; r > R; --r) {
    if (!Spare(r)) continue;
    // r2 starts below r, so each pair of points is met once, and both ways of sharing out the dice
    // are tried for it.
    for (int r2 = r - 1; r2 > R; --r2) {
      if (!Spare(r2)) continue;
      if (safe(D1(r)) && safe(D2(r2)) && PlayAndPrepare(r, D1(r), r2, D2(r2))) return;
      if (safe(D2(r)) && safe(D1(r2)) && PlayAndPrepare(r, D2(r), r2, D1(r2))) return;
    }
  }
  // Moves one stone in two steps to a final mark below 6. With requireSafe only the landing
  // counts. Without it the move must not hit, the stop at L(r) must lie above both 5 and R, and a
  // stone from a pair leaves only if its point has a Shots value under 11.
  auto homeTwoPart = [&](int r, bool spare, bool requireSafe) {
    const int both = B(r);
    if (!(spare ? Spare(r) : Pair(r)) || !Real(both) || !Below(both, 6)) return false;
    if (requireSafe) return safe(both) && TwoPart(r, L(r));
    if (Hits(both) || !Above(L(r), 5) || !Above(L(r), R)) return false;
    if (!spare && Shots(A(r)) >= 11) return false;
    return (safe(both) || Shots(A(r)) == 0) && TwoPart(r, L(r));
  };
  for (int r = 17; r > R && r > 5; --r)
    if (homeTwoPart(r, true, false)) return;
  for (int r = 17; r > R && r > 5; --r)
    if (homeTwoPart(r, false, false)) return;
  for (int r = 17; r > R && r > 5; --r)
    if (homeTwoPart(r, true, true)) return;
  if (ml == 2 && s_.homeOwnBlots == 0)
    for (int r = 5; r > R; --r)
      if (Spare(r) && safe(B(r)) && (Hits(S(r)) ? TwoPart(r, S(r)) : Hits(L(r)) && TwoPart(r, L(r)))) return;
  // Accepts a mark that is not safe if its Shots value is 0 and no hit takes place there.
  auto fine = [&](int mark) { return safe(mark) || (Real(mark) && Shots(mark) == 0 && !Hits(mark)); };
  for (int r = 5; r > R; --r)
    if (Pair(r) && Real(S(r)) && fine(S(r)) && fine(L(r)) && S(r) != L(r) && PlayAndPrepare(r, L(r), r, S(r))) return;
  // More than three stones are required, so at least three stay behind after one leaves.
  if (s_.leader == mover_ && ml == 2 && !p_.doubles)
    for (int r = 17; r >= 12; --r)
      if (N(r) > 3 && safe(B(r)) && TwoPart(r, L(r))) return;
  if (ml == 1)
    for (int r = 17; r > R; --r)
      if (Blot(r) && quiet(S(r)) && Play(r, S(r))) return;
  if (ml == 2 && p_.doubles)
    for (int r = 17; r > R && r > 5; --r)
      if (N(r) > 3 && Real(L(r)) && p_.StonesOf(mover_, L(r)) < 2 && PlayAndPrepare(r, L(r), r, L(r))) return;
  if (ml == 2)
    for (int r = std::max(R + 1, 0); r <= 5; ++r)
      if (N(r) < 2 && (MakePoint(r, 2) || MakePoint(r, 3) || MakePoint(r, 1) || MakePoint(r, 4))) return;
  // Pairs are left out, so this moves a blot or a stone from a larger stack, never half of a pair.
  for (int r = 17; r > R; --r)
    if (Own(r) && !Pair(r) && ((fine(L(r)) && Play(r, L(r))) || (fine(S(r)) && Play(r, S(r))))) return;
  if (skill_ == 3 || (skill_ == 2 && Rnd(3) == 0))
    for (int r = 17; r > R; --r) {
      if (!Own(r) || Pair(r) || Shots(A(r)) >= 11) continue;
      auto ok = [&](int mark) { return Above(mark, 5) && !Hits(mark); };
      if ((ok(D1(r)) && Play(r, D1(r))) || (ok(D2(r)) && Play(r, D2(r)))) return;
    }
  for (int r = 17; r > R; --r)
    if (Blot(r) && Shots(A(r)) < 11 && Above(B(r), 5) && TwoPart(r, L(r))) return;
  auto bothWays = [&](int r) {
    return Real(S(r)) && Real(L(r)) && S(r) != L(r) && (safe(S(r)) || Passes(S(r))) && (safe(L(r)) || Passes(L(r)));
  };
  if (ml > 1 && !p_.doubles) {
    // Stacks of four or more go first because they still hold two stones after giving up two;
    // pairs, which are emptied, follow.
    for (int r = 17; r > R; --r)
      if (N(r) > 3 && bothWays(r) && PlayAndPrepare(r, S(r), r, L(r))) return;
    for (int r = 17; r > R; --r)
      if (Pair(r) && bothWays(r) && PlayAndPrepare(r, S(r), r, L(r))) return;
  }
  for (int r = 17; r > R; --r) {
    if (!Pair(r) || !Real(S(r)) || !Real(L(r)) || S(r) == L(r) || Hits(S(r)) || Hits(L(r))) continue;
    // One landing must be safe and the other may have a Shots value of up to 10. Both comparisons
    // set that same limit.
    if (((safe(S(r)) && Shots(L(r)) <= 10) || (safe(L(r)) && Shots(S(r)) < 11)) && PlayAndPrepare(r, S(r), r, L(r)))
      return;
  }
}

// Tries blots before spares, and for each kind the single step before the two-step move. Pairs are
// not broken on purpose, since only Blot and Spare are asked.
void ComputerPlayer::EscapeBackStones() {
  if (moveChosen) return;
  const int from = std::max(R + 1, 0);
  for (int spares = 0; spares < 2; ++spares)
    for (int r = from; r <= 23; ++r)
      if ((spares ? Spare(r) : Blot(r)) && Passes(L(r)) && Play(r, L(r))) return;
  for (int spares = 0; spares < 2; ++spares)
    for (int r = from; r <= 23; ++r)
      if ((spares ? Spare(r) : Blot(r)) && Passes(B(r)) && TwoPart(r, L(r))) return;
}

// Moves spares past the opponent first. Skill 3 may then move two stones from one point, and if R
// is at least 7, stones below R are brought across 12 and then 6.
void ComputerPlayer::EscapeSpares() {
  if (moveChosen) return;
  for (int r = std::max(R + 1, 0); r <= 23; ++r)
    if (Spare(r) && ((Passes(S(r)) && Play(r, S(r))) || (Passes(L(r)) && Play(r, L(r))))) return;
  if (p_.movesLeft == 2 && skill_ == 3)
    for (int r = 17; r > R; --r) {
      // Three stones are skipped because one would remain alone after two leave.
      if (N(r) != 2 && N(r) < 4) continue;
      if (p_.doubles && s_.homeOwnBlots == 0 && Hits(L(r)) && PlayAndPrepare(r, L(r), r, L(r))) return;
      if (!p_.doubles && S(r) == L(r)) continue;
      if (Passes(S(r)) && Passes(L(r)) && PlayAndPrepare(r, S(r), r, L(r))) return;
    }
  if (R < 7) return;
  // Empty when R is 12 or less: with R = 8 only the loop below runs, for points 7 and 6.
  for (int r = R - 1; r >= 12; --r) {
    if (!Own(r)) continue;
    if ((Below(S(r), 12) && Play(r, S(r))) || (Below(L(r), 12) && Play(r, L(r)))) return;
    if (Below(B(r), 12) && TwoPart(r, S(r))) return;
  }
  for (int r = R - 1; r >= 6; --r)
    if (Own(r) && ((Below(S(r), 6) && Play(r, S(r))) || (Below(L(r), 6) && Play(r, L(r))))) return;
}

// Gets the stones on 18 to 23 moving: two together if possible, then single ones, and pairs only
// when the pip count favours it.
void ComputerPlayer::RunBackStones() {
  if (moveChosen) return;
  if (p_.movesLeft >= 2) {
    bool found = false;
    if (p_.doubles) {
      // The first round insists that the pair lands below 18; the second accepts any real step.
      for (int anywhere = 0; anywhere < 2 && !found; ++anywhere)
        for (int r = 23; r >= 18; --r) {
          const int step = D2(r);
          if (Pair(r) && Real(step) && (anywhere || Below(step, 18)) && PlayAndPrepare(r, step, r, step)) return;
        }
    }
    for (int r = 23; r >= 18; --r)
      if (N(r) >= 2 && IsSafeLanding(D1(r)) && IsSafeLanding(D2(r)) && PlayAndPrepare(r, D1(r), r, D2(r))) return;
  }
  for (int r = 23; r >= 18; --r)
    if (Blot(r) && ((Below(S(r), 18) && Play(r, S(r))) || (Below(L(r), 18) && Play(r, L(r))))) return;
  for (int r = 23; r >= 18; --r) {
    if (!Blot(r)) continue;
    if (Real(B(r)) && TwoPart(r, L(r))) return;
    if (Play(r, D1(r)) || Play(r, D2(r))) return;
  }
  // Pairs are broken up only when the mover has fewer pips left: 90 against 110 allows it, equal
  // counts do not.
  const bool pairsToo = PipCount(p_, mover_) < PipCount(p_, other_);
  for (int r = 23; r >= 18; --r) {
    if (!Own(r) || (Pair(r) && !pairsToo)) continue;
    if ((Below(S(r), 18) && Play(r, S(r))) || (Below(L(r), 18) && Play(r, L(r)))) return;
    if (Below(B(r), 18) && TwoPart(r, L(r))) return;
  }
  // Skills 2 and 3 keep the last pair on 23 when the opponent holds three or more home points.
  if (OppHomePointsHeld() >= 3 && skill_ != 1) return;
  if (N(23) == 2 && S(23) == A(22)) Play(23, S(23));
}

// Depends on how many stones quarterStones reports at index 2 for the mover. More than one leads
// to moves that pass the opponent or to no move at all; exactly one is handled below and needs at
// least two moves left.
void ComputerPlayer::HoldAndRun() {
  if (moveChosen) return;
  const int q4 = s_.quarterStones[static_cast<std::size_t>(mover_)][2], ml = p_.movesLeft;
  if (q4 > 1) {
    for (int spares = 0; spares < 2; ++spares)
      for (int r = 18; r <= 23; ++r) {
        if (!(spares ? Spare(r) : Blot(r))) continue;
        if ((Passes(D1(r)) && Play(r, D1(r))) || (Passes(D2(r)) && Play(r, D2(r)))) return;
        if (Passes(B(r)) && TwoPart(r, S(r))) return;
      }
    return;
  }
  if (q4 != 1 || ml <= 1) return;
  // The larger die is tried first. With equal dice the choice falls on D2(r).
  const bool dieOneFirst = p_.dieTwo < p_.dieOne;
  auto first = [&](int r) { return dieOneFirst ? D1(r) : D2(r); };
  auto second = [&](int r) { return dieOneFirst ? D2(r) : D1(r); };
  int found = 0;
  // Counts marks other than -1 for the first die and stops at ml. With ml = 2 and only one such
  // mark, a stone on 18 to 23 runs; with two, a stone below R is moved instead.
  for (int r = 23; r >= 0 && found < ml; --r) found += first(r) != -1;
  if (found < ml)
    for (int r = 23; r >= 18; --r)
      if (Own(r) && (Play(r, first(r)) || Play(r, second(r)))) return;
  for (int r = std::min(R - 1, 23); r >= 0; --r)
    if (Own(r) && Play(r, first(r))) return;
}

// Plays a forced move first, then loosens its demands step by step. Stones on 18 to 23 move here
// only when they are the single choice for a die.
void ComputerPlayer::PlayOnlyOrSafe() {
  if (moveChosen) return;
  for (int slot = 0; slot < 2; ++slot) {
    int only = -1, count = 0;
    for (int r = 0; r <= 24; ++r)
      if (Own(r) && Real(slot == 0 ? D1(r) : D2(r))) {
        ++count;
        only = r;
      }
    // only is valid when count is 1; with more candidates it holds just the last one seen.
    if (count == 1 && Play(only, slot == 0 ? D1(only) : D2(only))) return;
  }
  for (int blots = 1; blots >= 0; --blots)
    for (int r = 17; r >= 6; --r)
      if ((blots ? Blot(r) : Own(r)) && (Play(r, D1(r)) || Play(r, D2(r)))) return;
  // Home blots are first moved to safe landings; the loop after this one drops that condition.
  for (int r = 5; r >= 0; --r)
    if (Blot(r) && ((IsSafeLanding(D1(r)) && Play(r, D1(r))) || (IsSafeLanding(D2(r)) && Play(r, D2(r))))) return;
  for (int blots = 1; blots >= 0; --blots)
    for (int r = 5; r >= 0; --r)
      if ((blots ? Blot(r) : Own(r)) && (Play(r, D1(r)) || Play(r, D2(r)))) return;
}

// Gives MakeHomePoints a try in attack mode, then goes through a long list from safe moves to
// risky ones. Nothing is forced at the end, so the method can return with moveChosen still unset.
void ComputerPlayer::PlayGeneral() {
  if (moveChosen) return;
  // The flag is left on after the call and affects later uses of MakeHomePoints.
  s_.attackMode = true;
  MakeHomePoints();
  if (moveChosen) return;
  // Must be read after MakeHomePoints, which may have set R to -1; from is then 0 and the loops
  // take in the whole board.
  const int from = std::max(R + 1, 0), ml = p_.movesLeft;
  auto safe = [&](int mark) { return IsSafeLanding(mark); };
  auto low = [&](int mark, int limit) { return Real(mark) && Shots(mark) < limit; };
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && ((Passes(D1(r)) && Play(r, D1(r))) || (Passes(D2(r)) && Play(r, D2(r))))) return;
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && Passes(B(r)) && TwoPart(r, L(r))) return;
  for (int r = 24; r > R; --r)
    if (Spare(r) && safe(B(r)) && Above(L(r), R) && TwoPart(r, L(r))) return;
  for (int r = 24; r > R; --r)
    if (Spare(r) && ((Passes(D1(r)) && Play(r, D1(r))) || (Passes(D2(r)) && Play(r, D2(r))))) return;
  for (int r = 24; r > R; --r)
    if (Spare(r) && Passes(B(r)) && TwoPart(r, L(r))) return;
  if (ml > 1) {
    if (OppOnBar())
      for (int r = 24; r >= 6; --r)
        if (Blot(r) && low(B(r), 11) && TwoPart(r, L(r))) return;
    // Skips stones whose two single moves are both safe, leaving them to the rule for pairs below.
    for (int r = 24; r >= 12; --r)
      if (Own(r) && Shots(A(r)) < 6 && !(safe(D1(r)) && safe(D2(r))) && safe(B(r)) && TwoPart(r, L(r))) return;
    auto fine = [&](int mark) { return safe(mark) || Passes(mark); };
    for (int r = 24; r > R; --r)
      if (Pair(r) && fine(D1(r)) && fine(D2(r)) && PlayAndPrepare(r, D1(r), r, D2(r))) return;
    for (int r = 24; r > R; --r) {
      if (!Pair(r) || Shots(A(r)) >= 11) continue;
      for (int r2 = r - 1; r2 > R; --r2) {
        if (!Spare(r2)) continue;
        // Two stones from different points meet on one empty mark: if D1(10) and D2(8) are equal,
        // both go there and neither stands alone.
        if (Empty(D1(r)) && D2(r2) == D1(r) && PlayAndPrepare(r, D1(r), r2, D2(r2))) return;
        if (Empty(D2(r)) && D1(r2) == D2(r) && PlayAndPrepare(r, D2(r), r2, D1(r2))) return;
      }
    }
  }
  for (int r = 24; r > R; --r)
    if (Spare(r) && safe(S(r)) && Play(r, S(r))) return;
  for (int r = std::min(R - 1, 23); r >= 0; --r)
    if ((Spare(r) || Blot(r)) && Covers(B(r)) && TwoPart(r, L(r))) return;
  for (int r = std::min(R - 1, 23); r >= 0; --r)
    if (Blot(r) && ((safe(D1(r)) && Play(r, D1(r))) || (safe(D2(r)) && Play(r, D2(r))))) return;
  for (int r = std::min(R - 1, 23); r >= 0; --r)
    if (Blot(r) && (Play(r, D1(r)) || Play(r, D2(r)))) return;
  if (ml == 1) {
    int most = -1;
    // Picks the tallest stack below R with a real S(r); on a tie the lowest point stays chosen.
    for (int r = 0; r < R && r <= 23; ++r)
      if (N(r) >= 2 && Real(S(r)) && (most < 0 || N(r) > N(most))) most = r;
    if (most >= 0 && Play(most, S(most))) return;
    for (int r = std::min(R - 1, 23); r >= 0; --r)
      if (Own(r) && (Play(r, D1(r)) || Play(r, D2(r)))) return;
  }
  // Covers blots from higher points, in a single step first and then in two where B(r2) equals
  // A(r).
  for (int r = from; r <= 23; ++r) {
    if (!Blot(r)) continue;
    for (int r2 = 23; r2 > r; --r2)
      if (Own(r2) && (TryMove(A(r2), L(r2), A(r)) || TryMove(A(r2), S(r2), A(r)))) return;
    for (int r2 = 23; r2 > r; --r2)
      if (Own(r2) && B(r2) == A(r) && TwoPart(r2, L(r2))) return;
  }
  for (int r = 23; r > R; --r)
    if (Blot(r) && low(L(r), 11) && Play(r, L(r))) return;
  if (ml == 2)
    for (int r = 23; r >= 6; --r)
      if (Pair(r) && low(D1(r), 11) && low(D2(r), 11) && PlayAndPrepare(r, D1(r), r, D2(r))) return;
  // A stone whose own Shots value is under 6 leaves only for a mark that is safe or also under 6.
  // The next loop accepts a start of up to 10 but then insists on a safe landing.
  for (int r = 23; r >= 6; --r)
    if (Own(r) && Shots(A(r)) < 6 &&
        ((Real(L(r)) && (safe(L(r)) || Shots(L(r)) < 6) && Play(r, L(r))) ||
         (Real(S(r)) && (safe(S(r)) || Shots(S(r)) < 6) && Play(r, S(r)))))
      return;
  for (int r = 23; r >= 6; --r)
    if (Own(r) && Shots(A(r)) < 11 && ((safe(L(r)) && Play(r, L(r))) || (safe(S(r)) && Play(r, S(r))))) return;
  for (int r = 23; r >= 12; --r)
    if (Blot(r) && Play(r, L(r))) return;
  for (int r = 23; r >= 0; --r)
    if (Spare(r) && low(L(r), 6) && !Hits(L(r)) && Play(r, L(r))) return;
  for (int r = 23; r >= 6; --r)
    if (Pair(r) && ((low(L(r), 11) && Above(L(r), 5) && Play(r, L(r))) || (low(S(r), 11) && Above(S(r), 5) && Play(r, S(r)))))
      return;
  if (ml == 2) {
    for (int r = 23; r >= 0; --r)
      if (Pair(r) && safe(B(r)) && TwoPart(r, L(r))) return;
    for (int r = 23; r >= 6; --r)
      if (Pair(r) && Above(B(r), 5) && low(B(r), 11) && TwoPart(r, L(r))) return;
  }
  for (int r = 23; r >= 0; --r)
    if (Blot(r) && Above(L(r), 5) && Play(r, L(r))) return;
  for (int r = 23; r >= 0; --r)
    if (Pair(r) && ((safe(L(r)) && Play(r, L(r))) || (safe(S(r)) && Play(r, S(r))))) return;
  if (ml == 1) {
    // Stones on 18 to 23 are released only while the opponent holds fewer than four home points.
    if (OppHomePointsHeld() < 4)
      for (int r = 18; r <= 23; ++r)
        if (Own(r) && Play(r, L(r))) return;
    for (int r = 23; r >= 0; --r)
      if (Spare(r) && low(S(r), 11) && Play(r, S(r))) return;
    // The loop above has already tried spares with a Shots value under 11 at S(r), so this one
    // adds just the value 11.
    for (int r = from; r <= 23; ++r)
      if (Spare(r) && Real(S(r)) && Shots(S(r)) == 11 && Play(r, S(r))) return;
  }
}

} // namespace backgammon
