// Making home and prime points, hitting and saving blots.
#include "backgammon/rules/ComputerPlayer.h"

#include <array>

namespace backgammon {

void ComputerPlayer::MakeHomePoints() {
  if (moveChosen) return;
  static constexpr std::array<std::array<int, 9>, 3> kTargets = {{
      {5, 4, 3, 2, 1, 0, 6, 7, 8},
      {5, 4, 6, 3, 7, 8, 2, 1, 9},
      {5, 6, 4, 7, 3, 2, 8, 9, 10},
  }};
  // skill_ must be 1, 2 or 3 here: it picks the row with no bounds check, and 0 would wrap to a
  // huge index.
  const auto &skillList = kTargets[static_cast<std::size_t>(skill_ - 1)];
  bool danger = false;
  for (int r = R + 1; r <= 5; ++r) danger |= r >= 0 && Blot(r);
  // Walks up from R + 1 past points with N(r) of 2 or more; the first other point decides and ends
  // the search. With R = 5, N(6) = 2, N(7) = 3 and N(8) = 1, the result is Blot(8).
  for (int r = R + 1; r <= 11 && !danger; ++r) {
    if (r < 0 || N(r) >= 2) continue;
    danger = Blot(r);
    break;
  }
  // Widens the check beyond the home points: with R = 3 it covers 4 to 9.
  if (R < 6)
    for (int r = R + 1; r <= R + 6; ++r) danger |= r >= 0 && Blot(r);
  if (danger) {
    SaveBlots();
    if (moveChosen) return;
  }
  // w starts as a copy of the skill row and is overwritten from the front. Loops over the whole of
  // w therefore also meet leftover row entries, while loops that stop at n see only the targets
  // added below.
  std::array<int, 9> w = skillList;
  int n = 0;
  // Targets past the ninth are dropped, so the order of the add calls is the order of priority.
  auto add = [&](int t) {
    if (n < 9) w[static_cast<std::size_t>(n++)] = t;
  };
  if (OppOnBar()) {
    for (int r = 5; r >= 0; --r)
      if (OppBlotAt(r)) add(r);
    for (int r = 5; r >= 0; --r)
      if (Blot(r)) add(r);
    for (int r = 5; r >= 0; --r)
      if (EmptyAt(r)) add(r);
    // Fills the slots the home points left free: after four home targets, 6 to 10 take the other
    // five.
    for (int t = 6; t < 15; ++t) add(t);
  } else if (!s_.attackMode && !isRace_) {
    // Point 0 goes to the front whatever the row says. It can be added again by the loops below,
    // and each duplicate uses up one of the nine slots.
    if (OppBlotAt(0)) add(0);
    for (int t : skillList)
      if (OppBlotAt(t)) add(t);
    for (int t : skillList)
      if (Blot(t)) add(t);
    for (int t : skillList)
      if (EmptyAt(t)) add(t);
    // Points from R downwards come last. The later loops for empty points and own blots demand t
    // >= R, so the entries below R count only in the loops that look for opponent blots.
    for (int r = R; r >= 0; --r)
      if (OppBlotAt(r)) add(r);
  } else {
    // Setting R to -1 makes every t >= R test below pass. An R of 3, 4 or 5 is kept. The change
    // outlives this call.
    if (!isRace_ && s_.attackMode && (R < 3 || R > 5)) R = -1;
    for (int r = 0; r <= 8; ++r)
      if (OppBlotAt(r)) add(r);
    for (int r = 0; r <= 8; ++r)
      if (Blot(r)) add(r);
    for (int r = 0; r <= 8; ++r)
      if (EmptyAt(r)) add(r);
  }
  const int ml = p_.movesLeft;
  if (ml > 1 && !p_.doubles) {
    for (int t : w)
      if (OppBlotAt(t) && (MakePoint(t, 2) || MakePoint(t, 3) || MakePoint(t, 4))) return;
    for (int i = 0; i < n; ++i) {
      const int t = w[static_cast<std::size_t>(i)];
      if (t >= R && EmptyAt(t) && (MakePoint(t, 2) || MakePoint(t, 3) || MakePoint(t, 4))) return;
    }
    for (int i = 0; i < n; ++i) {
      const int t = w[static_cast<std::size_t>(i)];
      if (t >= R && Blot(t) && (CoverPoint(t, ml, 1) || CoverPoint(t, ml, 3))) return;
    }
    // With the opponent on the bar, home blots get a second try with stones from 6 to 23: first in
    // one step for all blots, then in two steps where B(r2) equals A(r).
    if (OppOnBar()) {
      for (int r = 0; r <= 5; ++r) {
        if (!Blot(r)) continue;
        for (int r2 = 6; r2 <= 23; ++r2)
          if (Own(r2) && (TryMove(A(r2), S(r2), A(r)) || TryMove(A(r2), L(r2), A(r)))) return;
      }
      for (int r = 0; r <= 5; ++r) {
        if (!Blot(r)) continue;
        for (int r2 = 6; r2 <= 23; ++r2)
          if (Own(r2) && B(r2) == A(r) && TwoPart(r2, L(r2))) return;
      }
    }
  }
  if (ml > 1 && p_.doubles) {
    for (int t : w)
      if (OppBlotAt(t) && MakePoint(t, 1)) return;
    for (int t : w)
      if (t >= R && EmptyAt(t) && MakePoint(t, 1, 5)) return;
  }
  // Needs no minimum of moves left, so it still works for the last die, when the blocks above are
  // skipped.
  if (OppOnBar()) {
    for (int r = 5; r >= 0; --r)
      if (Blot(r) && (CoverPoint(r, 1, 1) || CoverPoint(r, 1, 3))) return;
    for (int r = 5; r >= 0; --r) {
      if (!Blot(r)) continue;
      for (int r2 = 6; r2 <= 23; ++r2)
        if (Own(r2) && (TryMove(A(r2), L(r2), A(r)) || TryMove(A(r2), S(r2), A(r)))) return;
    }
  }
  // Last resort for the ranked targets: cover a blot with a move count of 1 instead of ml.
  for (int i = 0; i < n; ++i) {
    const int t = w[static_cast<std::size_t>(i)];
    if (t >= R && Blot(t) && (CoverPoint(t, 1, 1) || CoverPoint(t, 1, 3))) return;
  }
}

// Looks for a run of five made points to lengthen, then for a home board with a single gap, and
// otherwise hands over to MakeHomePoints in attack mode. It can lower R and set s_.attackMode, and
// both changes remain after it returns.
void ComputerPlayer::ExtendPrime() {
  if (moveChosen) return;
  // Lowering R by one brings the point with the opponent's blot into the scan, which starts at R +
  // 1: R = 7 becomes 6 and the scan starts at 7. The range test comes first so that OppBlotAt gets
  // a point from 0 to 23.
  if (R >= 0 && R <= 23 && OppBlotAt(R)) --R;
  int run = 0, candidate = -1, finalRun = 0;
  for (int q = R + 1; q <= 23; ++q) {
    if (q < 0) continue;
    if (N(q) >= 2) {
      ++run;
      continue;
    }
    // The scan stops at the first run of exactly five or six, and only the point just above it can
    // become the candidate. With 4 to 8 made, q = 9 ends the run and is a candidate if the other
    // side has fewer than two stones there. A run that lasts up to 23 is never recorded.
    if (run == 5 || run == 6) {
      finalRun = run;
      if (p_.StonesOf(other_, A(q)) < 2) candidate = q;
      break;
    }
    run = 0;
  }
  // A run of six is left as it is; only five leads to a move here.
  if (finalRun == 5 && candidate >= 0) {
    const int c = candidate;
    if (Own(c) && CoverPoint(c, p_.movesLeft, 0)) return;
    if (MakePoint(c, 2) || MakePoint(c, 3) || MakePoint(c, 1) || MakePoint(c, 4)) return;
  }
  if (R < 6) {
    int held = 0, open = -1;
    for (int r = 0; r <= 5; ++r) {
      if (N(r) >= 2) ++held;
      else open = r;
    }
    // Exactly five held points means that open names the one remaining gap. With six held, open is
    // still -1, and the count test keeps it from being used.
    if (held == 5 && (EmptyAt(open) || OppBlotAt(open)) &&
        (MakePoint(open, 2) || MakePoint(open, 3) || MakePoint(open, 4) || MakePoint(open, 6, 5) || MakePoint(open, 1)))
      return;
  }
  const auto &q4 = s_.quarterStones;
  // The two movers enter on different terms: mover 1 also needs the leader not to be 1 and a
  // leadCount of at least 3. An opponent on the bar is enough for either, whatever R is.
  const bool goOn = (mover_ == 1 && s_.leader != 1 && s_.leadCount >= 3 && q4[1][2] > 0 && R < 6) ||
                    (mover_ == 0 && q4[0][2] > 0 && R < 6) || OppOnBar();
  if (!goOn) return;
  // A home blot ends the method before attackMode is set, so the flag does not leak from this
  // path.
  for (int r = 0; r <= 5; ++r)
    if (Blot(r)) return;
  s_.attackMode = true;
  MakeHomePoints();
}

// Tries hits from points 18 to 23, then moves blots there to covered points, and last hits from 17
// down to 6.
void ComputerPlayer::HitFromBehind() {
  if (moveChosen) return;
  // The kind of stone outranks the way of hitting: a blot that hits through B(r) is played before
  // a spare that hits through S(r).
  auto passes = [&](auto kind) {
    for (int r = 18; r <= 23; ++r)
      if (kind(r) && Hits(S(r)) && Play(r, S(r))) return true;
    for (int r = 18; r <= 23; ++r)
      if (kind(r) && Hits(L(r)) && Play(r, L(r))) return true;
    for (int r = 18; r <= 23; ++r)
      if (kind(r) && Hits(B(r)) && TwoPart(r, S(r))) return true;
    return false;
  };
  if (passes([&](int r) { return Blot(r); }) || passes([&](int r) { return Spare(r); }) ||
      passes([&](int r) { return Own(r); }))
    return;
  for (int r = 24; r >= 18; --r) {
    if (!Blot(r)) continue;
    if (Covers(S(r)) && Above(S(r), R) && Play(r, S(r))) return;
    if (Covers(L(r)) && Above(L(r), R) && Play(r, L(r))) return;
    if (Covers(B(r)) && Above(B(r), R) && TwoPart(r, S(r))) return;
  }
  // With a blot in the home board, skills 2 and 3 give up the remaining hits; skill 1 goes on.
  if (s_.homeOwnBlots > 0 && skill_ != 1) return;
  for (int r = 17; r >= 6; --r) {
    if (!Blot(r)) continue;
    if (Hits(S(r)) && Above(S(r), 5) && Play(r, S(r))) return;
    if (Hits(L(r)) && Above(L(r), 5) && Play(r, L(r))) return;
  }
  if (p_.doubles && p_.movesLeft > 1 && p_.dieTwo < 3)
    for (int r = 17; r >= 6; --r)
      if (Blot(r) && Hits(B(r)) && Above(B(r), 5) && TwoPart(r, S(r))) return;
}

// Prefers a hit that continues with the same stone, then covering a blot, making a point, and
// finally moving blots or pairs to safety.
void ComputerPlayer::HitAndCover() {
  if (moveChosen) return;
  const int from = std::max(R + 1, 0);
  for (int spares = 0; spares < 2; ++spares)
    for (int r = from; r <= 23; ++r) {
      if (!(spares ? Spare(r) : Blot(r)) || !(IsSafeLanding(B(r)) || Hits(B(r)))) continue;
      // The first hit found fixes the route: if D1(r) hits but TwoPart fails, D2(r) is not tried
      // for this point.
      if (Hits(D1(r)) ? TwoPart(r, D1(r)) : Hits(D2(r)) && TwoPart(r, D2(r))) return;
    }
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && (CoverPoint(r, 1, 1) || CoverPoint(r, 1, 3))) return;
  if (p_.movesLeft > 1) {
    if (p_.doubles) {
      for (int r = from; r <= 23; ++r)
        if (OppBlotAt(r) && MakePoint(r, 1)) return;
      for (int r = from; r <= 23; ++r)
        if (EmptyAt(r) && MakePoint(r, 1)) return;
    } else {
      // The method ranks above the kind of point, so method 2 on an empty point is tried before
      // method 3 on an opponent's blot.
      for (int method : {2, 3, 4}) {
        for (int r = from; r <= 23; ++r)
          if (OppBlotAt(r) && MakePoint(r, method)) return;
        for (int r = from; r <= 23; ++r)
          if (EmptyAt(r) && MakePoint(r, method)) return;
      }
    }
  }
  for (int r = 23; r > R; --r)
    if (Blot(r) && ((IsSafeLanding(D1(r)) && Play(r, D1(r))) || (IsSafeLanding(D2(r)) && Play(r, D2(r))))) return;
  for (int r = 23; r > R; --r)
    if (Blot(r) && IsSafeLanding(B(r)) && TwoPartEither(r)) return;
  for (int r = 23; r > R; --r) {
    // Taking two stones from three would leave one behind, so a count of 3 is skipped; 2 leaves
    // none and 4 leaves two.
    if (N(r) != 2 && N(r) < 4) continue;
    const int one = D1(r), two = D2(r);
    if (Passes(one) && IsSafeLanding(one) && Passes(two) && IsSafeLanding(two) && PlayAndPrepare(r, one, r, two)) return;
  }
}

// Scans from a down to, but not including, b: BearOff passes 6 and 0 and so covers 6 to 1. Some
// later passes ignore that range and search the whole board. Setting quiet unlocks the final hits
// with any own stone and switches off the skipHits caution.
void ComputerPlayer::HitInRange(int a, int b, bool quiet) {
  if (moveChosen) return;
  auto hitsAbove5 = [&](int mark) { return Hits(mark) && Above(mark, 5); };
  for (int spares = 0; spares < 2; ++spares)
    for (int r = a; r > b; --r) {
      if (!(spares ? Spare(r) : Blot(r)) || !IsSafeLanding(B(r))) continue;
      if ((Hits(D1(r)) && Play(r, D1(r))) || (Hits(D2(r)) && Play(r, D2(r)))) return;
    }
  for (int r = a; r > b; --r)
    if (Blot(r) && Hits(B(r)) && (Hits(D1(r)) ? TwoPart(r, D1(r)) : Hits(D2(r)) && TwoPart(r, D2(r)))) return;
  // Looks for two blots that can each hit with a different die. The highest suitable blot is kept
  // in first, and the pairing test runs before first is set, so a blot is never paired with
  // itself. The second round swaps the dice.
  for (int firstDieOne = 1; firstDieOne >= 0; --firstDieOne) {
    int first = -1;
    for (int r = a; r > b; --r) {
      if (!Blot(r)) continue;
      const int mine = firstDieOne ? D1(r) : D2(r), theirs = firstDieOne ? D2(r) : D1(r);
      if (first >= 0 && hitsAbove5(theirs) && PlayAndPrepare(r, theirs, first, firstDieOne ? D1(first) : D2(first)))
        return;
      if (first < 0 && hitsAbove5(mine)) first = r;
    }
  }
  if (p_.movesLeft > 1)
    for (int r = a; r > b; --r) {
      if (!OppBlotAt(r)) continue;
      if (p_.doubles ? MakePoint(r, 1) : MakePoint(r, 2) || MakePoint(r, 3) || MakePoint(r, 4)) return;
    }
  // Rnd is drawn only for skill 2 and only once the other conditions hold, so reordering them
  // would change how many random numbers are used.
  const bool skipHits = s_.homeOwnBlots > 0 && OppHomePointsHeld() >= 4 && !quiet &&
                        (skill_ == 3 || (skill_ == 2 && Rnd(2) == 0));
  if (!skipHits) {
    if (p_.movesLeft == 2)
      for (int r = a; r > b; --r)
        if (Spare(r) && Hits(B(r)) && (Hits(S(r)) ? TwoPart(r, S(r)) : Hits(L(r)) && TwoPart(r, L(r)))) return;
    for (int spares = 0; spares < 2; ++spares)
      for (int r = a; r > b; --r)
        if ((spares ? Spare(r) : Blot(r)) &&
            ((hitsAbove5(D1(r)) && Play(r, D1(r))) || (hitsAbove5(D2(r)) && Play(r, D2(r)))))
          return;
    for (int spares = 0; spares < 2; ++spares)
      for (int r = a; r > b; --r)
        if ((spares ? Spare(r) : Blot(r)) && hitsAbove5(B(r)) && TwoPart(r, L(r))) return;
  }
  bool toQuiet = false;
  // With home blots, skills 2 and 3 skip the wider hits below. Exactly one such blot still allows
  // a try at making a home point on an opponent's blot.
  if (s_.homeOwnBlots > 0 && skill_ != 1) {
    if (s_.homeOwnBlots == 1)
      for (int r = 5; r >= 0; --r)
        if (OppBlotAt(r) && MakePoint(r, 3)) return;
    toQuiet = true;
  }
  if (!toQuiet) {
    for (int r = 5; r >= 0; --r)
      if (OppBlotAt(r) && (MakePoint(r, 2) || MakePoint(r, 3) || MakePoint(r, 4))) return;
    for (int r = 23; r >= 1; --r)
      if (OppBlotAt(r) && (MakePoint(r, 5, 5) || MakePoint(r, 6, 5))) return;
    for (int r = 23; r > R && r > 5; --r)
      if (Pair(r) && IsSafeLanding(B(r)) && (Hits(L(r)) ? TwoPart(r, L(r)) : Hits(S(r)) && TwoPart(r, S(r)))) return;
    for (int r = 23; r > R; --r)
      if (Own(r) && Hits(B(r)) && (Hits(S(r)) ? TwoPart(r, S(r)) : Hits(L(r)) && TwoPart(r, L(r)))) return;
  }
  if (quiet || skill_ == 1)
    for (int r = a; r > b; --r)
      if (Own(r) && ((hitsAbove5(D1(r)) && Play(r, D1(r))) || (hitsAbove5(D2(r)) && Play(r, D2(r))))) return;
  if (quiet)
    for (int r = a; r > b; --r)
      if (Own(r) && hitsAbove5(B(r)) && TwoPart(r, S(r))) return;
}

// Works through a fixed priority list: make or cover points, save two blots at once, save one, and
// at the end merely reduce the risk. Swapping blocks changes the style of play, since the first
// success returns.
void ComputerPlayer::SaveBlots() {
  if (moveChosen) return;
  const int from = std::max(R + 1, 0), ml = p_.movesLeft;
  auto safeOrPasses = [&](int mark) { return Real(mark) && (IsSafeLanding(mark) || Passes(mark)); };
  if (ml > 1) {
    for (int r = from; r <= 23; ++r)
      if (OppBlotAt(r) && MakePoint(r, 2)) return;
    for (int r = from; r <= 23; ++r)
      if (OppBlotAt(r) && MakePoint(r, 3)) return;
    for (int r = from; r <= 23; ++r)
      if (EmptyAt(r) && MakePoint(r, 2)) return;
    for (int r = from; r <= 23; ++r)
      if (Blot(r) && CoverPoint(r, ml, 1)) return;
    for (int r = from; r <= 23; ++r)
      if (Blot(r) && CoverPoint(r, ml, 3)) return;
    for (int r = from; r <= 23; ++r)
      if (EmptyAt(r) && MakePoint(r, 3)) return;
  }
  for (int firstDieOne = 1; firstDieOne >= 0; --firstDieOne)
    for (int r = from; r <= 23; ++r) {
      const int mine = firstDieOne ? D1(r) : D2(r);
      if (!Blot(r) || !safeOrPasses(mine)) continue;
      for (int r2 = r + 1; r2 <= 23; ++r2) {
        const int theirs = firstDieOne ? D2(r2) : D1(r2);
        // A landing on A(r) is refused because the blot on r is about to leave, so the arriving
        // stone would stand there alone.
        if (Blot(r2) && safeOrPasses(theirs) && theirs != A(r) && PlayAndPrepare(r2, theirs, r, mine)) return;
      }
    }
  for (int r = 23; r > R; --r)
    if (Blot(r) && ((Covers(L(r)) && Play(r, L(r))) || (Covers(S(r)) && Play(r, S(r))))) return;
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && Above(L(r), R) && Passes(B(r)) && TwoPart(r, L(r))) return;
  for (int r = from; r <= 23; ++r)
    if (OppBlotAt(r) && MakePoint(r, 4)) return;
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && CoverPoint(r, 1, 1)) return;
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && ((Passes(S(r)) && Play(r, S(r))) || (Passes(L(r)) && Play(r, L(r))))) return;
  // Only a blot whose Shots value is 10 or more is moved by this rule.
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && Shots(A(r)) > 9 &&
        ((IsSafeLanding(L(r)) && Play(r, L(r))) || (IsSafeLanding(S(r)) && Play(r, S(r)))))
      return;
  for (int r = from; r <= 23; ++r)
    if (Blot(r) && CoverPoint(r, 1, 3)) return;
  if (skill_ != 1)
    for (int r = 23; r >= 18; --r)
      if (Blot(r) && safeOrPasses(B(r)) && TwoPart(r, L(r))) return;
  auto outfield = [&](int r) { return Blot(r) && Real(L(r)) && Real(S(r)) && !Below(L(r), 6) && !Below(S(r), 6); };
  for (int r = from; r <= 23; ++r)
    if (outfield(r) && ((IsSafeLanding(L(r)) && Play(r, L(r))) || (IsSafeLanding(S(r)) && Play(r, S(r))))) return;
  if (skill_ == 3 || (skill_ == 2 && Rnd(2) != 0))
    for (int r = from; r <= 23; ++r) {
      if (!outfield(r)) continue;
      // The move must lower the Shots value and be no worse than the alternative. With here = 14,
      // atL = 8 and atS = 11, L(r) is tried; on a tie both qualify and L(r) goes first.
      const int here = Shots(A(r)), atL = Shots(L(r)), atS = Shots(S(r));
      if (atL < here && atL <= atS && !Hits(L(r)) && Play(r, L(r))) return;
      if (atS < here && atS <= atL && !Hits(S(r)) && Play(r, S(r))) return;
    }
}

} // namespace backgammon
