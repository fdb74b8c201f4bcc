// Bearing off (with and without contact) and running home in the race.
#include "backgammon/rules/ComputerPlayer.h"

namespace backgammon {

// Does nothing unless AllOwnHome() holds, then follows one of two separate rule lists. The race
// list is short and ends in its own return; the contact list weighs safety, hits and bearing off,
// and may first call HitInRange or HitAndCover. Either list can end without a play, so moveChosen
// has to be checked afterwards.
void ComputerPlayer::BearOff() {
  if (moveChosen) return;
  // The two values differ in range: exposed looks only above R, while homeBlots counts all six
  // home points. Both describe the board before any move of this call.
  bool exposed = false;
  int homeBlots = 0;
  if (!isRace_) {
    for (int r = R + 1; r <= 5; ++r) exposed |= r >= 0 && Blot(r);
    for (int r = 0; r <= 5; ++r) homeBlots += Blot(r);
  }
  if (!AllOwnHome()) return;
  const int off = tray_, ml = p_.movesLeft;
  auto offWith = [&](int r, int mark) { return TryMove(A(r), mark, off); };
  auto safe = [&](int mark) { return IsSafeLanding(mark); };

  if (isRace_) {
    for (int r = 0; r <= 5; ++r) {
      if (!Own(r)) continue;
      // The random draw decides only which die is tried first; the other one still gets its chance
      // on the same point.
      if (Rnd(2) == 0 ? offWith(r, D1(r)) || offWith(r, D2(r)) : offWith(r, D2(r)) || offWith(r, D1(r))) return;
    }
    for (int r = 6; r >= 0; --r)
      if (Own(r) && Off(B(r)) && TwoPart(r, L(r))) return;
    if (skill_ == 1 || (skill_ == 2 && Rnd(2) != 0)) {
      PlayFirstLegal();
      return;
    }
    // Fills gaps from the lowest point up. The first round takes stones only from points with
    // three or more, so a pair is broken only when no such move worked.
    for (int more : {2, 1})
      for (int t = 0; t <= 5; ++t) {
        if (!EmptyAt(t)) continue;
        for (int r = 0; r <= 5; ++r)
          if (N(r) > more && (TryMove(A(r), D1(r), A(t)) || TryMove(A(r), D2(r), A(t)))) return;
      }
    int most = -1;
    // The strict comparison keeps the lowest point on a tie: counts of 3 on both 1 and 4 choose 1.
    // The test for most < 0 must come first, as N would otherwise be asked for point -1.
    for (int r = 0; r <= 5; ++r)
      if (N(r) > 0 && (most < 0 || N(r) > N(most))) most = r;
    if (most >= 0 && (Play(most, D1(most)) || Play(most, D2(most)))) return;
    for (int more : {2, 1})
      for (int r = 5; r >= 0; --r)
        if (N(r) > more && (Play(r, D1(r)) || Play(r, D2(r)))) return;
    for (int r = 0; r <= 5; ++r)
      if (N(r) > 3 && (Play(r, D1(r)) || Play(r, D2(r)))) return;
    for (int r = 5; r >= 0; --r)
      if (Blot(r) && Play(r, L(r))) return;
    // Ends the race even when nothing was played, so the contact rules below never run for it.
    return;
  }

  // When the other side leads, hitting comes before everything else, with quiet set so that any
  // own stone from 6 to 1 may be used.
  if (s_.leader == other_) {
    HitInRange(6, 0, true);
    if (moveChosen) return;
  }
  if (skill_ == 1) {
    HitAndCover();
    if (moveChosen) return;
  }
  if (exposed)
    for (int r = 5; r > R; --r)
      if (Blot(r) && (offWith(r, D1(r)) || offWith(r, D2(r)))) return;
  // A(r) is tested before the cast because a negative value would become a huge index into marks_.
  auto inContact = [&](int r) { return A(r) >= 0 && marks_[static_cast<std::size_t>(A(r))].inContact; };
  for (int r = 5; r > R; --r)
    if (Blot(r) && inContact(r) && ((Covers(D1(r)) && Play(r, D1(r))) || (Covers(D2(r)) && Play(r, D2(r))))) return;
  for (int r = 5; r > R; --r)
    if ((OppBlotAt(r) || EmptyAt(r)) && MakePoint(r, 2)) return;
  for (int r = 5; r > R; --r)
    if (Blot(r) && inContact(r) && CoverPoint(r, 1, 3)) return;
  for (int r = 5; r > R; --r)
    if ((OppBlotAt(r) || EmptyAt(r)) && MakePoint(r, 3)) return;
  // Each blot is tried with single dice before the combined move, and the highest point is
  // finished completely before the next one is looked at.
  for (int r = 5; r > R; --r) {
    if (!Blot(r)) continue;
    if ((safe(D1(r)) && Play(r, D1(r))) || (safe(D2(r)) && Play(r, D2(r)))) return;
    if (safe(B(r)) && TwoPartEither(r)) return;
  }
  if (homeBlots == 0 && ml == 1)
    for (int r = 0; r <= 5; ++r)
      if (Spare(r) && Real(L(r)) && Shots(L(r)) == 0 && !Hits(L(r)) && Play(r, L(r))) return;
  // Two remaining moves require a home board without blots, whereas four are accepted even with
  // blots.
  if ((homeBlots == 0 && ml == 2) || ml == 4) {
    for (int r = 0; r <= 5; ++r)
      if (OppBlotAt(r) && (MakePoint(r, 4) || MakePoint(r, 1))) return;
    for (int r = 5; r >= 0; --r) {
      if (!Spare(r) || !safe(B(r))) continue;
      if (Hits(L(r)) ? TwoPart(r, L(r)) : Hits(S(r)) && TwoPart(r, S(r))) return;
    }
  }
  if (ml == 2 && !p_.doubles) {
    // One die must bear off and the other must cover, but only the D1(r) move is played here.
    for (int r = 5; r >= 0; --r)
      if (Pair(r) && Real(D1(r)) && Real(D2(r)) &&
          ((Off(D1(r)) && Covers(D2(r))) || (Off(D2(r)) && Covers(D1(r)))) && Play(r, D1(r)))
        return;
    for (int r = 5; r >= 0; --r) {
      if (!Spare(r) || !Off(D1(r))) continue;
      for (int r2 = 5; r2 >= 0; --r2)
        if (r2 != r && Spare(r2) && Off(D2(r2)) && PlayAndPrepare(r2, D2(r2), r, off)) return;
    }
    // The point that bears off exactly is die - 1, so a die of 4 gives k = 3. The range test
    // rejects a die of 0, which would give -1. The partner must stand on another point and uses
    // the other die.
    auto pairWithBearOff = [&](int die, bool firstDieOne) {
      const int k = die - 1;
      if (k < 0 || k > 5 || !Spare(k)) return false;
      for (int r = 5; r >= 0; --r) {
        const int mark = firstDieOne ? D2(r) : D1(r);
        if (r != k && Spare(r) && (safe(mark) || Passes(mark)) && PlayAndPrepare(r, mark, k, off)) return true;
      }
      return false;
    };
    if (pairWithBearOff(p_.dieOne, true) || pairWithBearOff(p_.dieTwo, false)) return;
  }
  auto passesOrOff = [&](int mark) { return Passes(mark) || Off(mark); };
  for (int r = 5; r > R; --r)
    if (Pair(r) && passesOrOff(D1(r)) && passesOrOff(D2(r)) && PlayAndPrepare(r, D2(r), r, D1(r))) return;
  if (homeBlots == 0 && ml == 4)
    for (int r = 5; r > R; --r)
      if (N(r) > 3 && Off(B(r)) && PlayAndPrepare(r, D1(r), r, D2(r))) return;
  if (ml == 2 && !p_.doubles)
    for (int r = 5; r > R; --r)
      if (Pair(r) && L(r) != S(r) && Off(L(r)) && (safe(S(r)) || Passes(S(r))) && PlayAndPrepare(r, L(r), r, S(r)))
        return;
  for (int r = 0; r < R && r <= 5; ++r)
    if (Own(r) && (offWith(r, S(r)) || offWith(r, L(r)))) return;
  if (p_.doubles && ml > 1) {
    // A count of 3 is left out, since removing two stones would leave a single one.
    for (int r = 6; r >= 0; --r)
      if ((N(r) == 2 || N(r) >= 4) && Off(D2(r)) && PlayAndPrepare(r, D2(r), r, off)) return;
    for (int r = 0; r <= 5; ++r)
      if (OppBlotAt(r) && MakePoint(r, 1)) return;
    for (int r = 5; r >= 0; --r)
      if ((Own(r) || EmptyAt(r)) && MakePoint(r, 1)) return;
  }
  for (int r = 5; r >= 0; --r)
    if (OppBlotAt(r) && MakePoint(r, 4)) return;
  for (int r = 5; r >= 0; --r)
    if (EmptyAt(r) && MakePoint(r, 4)) return;
  for (int r = 5; r >= 0; --r)
    if (Spare(r) && Off(B(r)) && TwoPart(r, L(r))) return;
  if (ml > 1 && !p_.doubles) {
    int first = -1, firstMark = -1;
    bool firstDieOne = true;
    for (int r = 0; r <= 5; ++r) {
      if (!Spare(r) || (!safe(D1(r)) && !safe(D2(r)))) continue;
      if (N(r) >= 4 && safe(D1(r)) && safe(D2(r)) && PlayAndPrepare(r, D1(r), r, D2(r))) return;
      // The lowest spare with a safe move is remembered with its die, preferring D1, and is never
      // replaced. If point 1 was stored with D1(1), a spare on point 3 qualifies only through
      // D2(3).
      if (first < 0) {
        first = r;
        firstDieOne = safe(D1(r));
        firstMark = firstDieOne ? D1(r) : D2(r);
        continue;
      }
      const int other = firstDieOne ? D2(r) : D1(r);
      if (safe(other) && PlayAndPrepare(r, other, first, firstMark)) return;
    }
  }
  for (int r = 5; r >= 0; --r)
    if (Pair(r) && safe(D1(r)) && safe(D2(r)) && PlayAndPrepare(r, D2(r), r, D1(r))) return;
  if (!p_.doubles && ml == 2) {
    int first = -1;
    for (int r = 5; r >= 0; --r) {
      if ((!Spare(r) && !Blot(r)) || !Off(L(r))) continue;
      if (first < 0) {
        first = r;
        continue;
      }
      if (PlayAndPrepare(r, L(r), first, off)) return;
    }
  }
  if (ml == 1)
    for (int r = R + 1; r <= 5; ++r)
      if (r >= 0 && Spare(r) && Passes(L(r)) && Play(r, L(r))) return;
  for (int r = 5; r >= 0; --r)
    if (Spare(r) && ((safe(D1(r)) && Play(r, D1(r))) || (safe(D2(r)) && Play(r, D2(r))))) return;
  // Stones below R are played freely with either die. The cap at 23 keeps the loop on the board
  // when R is larger.
  for (int r = std::min(R - 1, 23); r >= 0; --r)
    if (Own(r) && (Play(r, D1(r)) || Play(r, D2(r)))) return;
  for (int r = 5; r >= 0; --r) {
    if (!Spare(r)) continue;
    if (offWith(r, D1(r)) || offWith(r, D2(r))) return;
    if (Off(B(r)) && TwoPartEither(r)) return;
  }
  // Hitting with a blot comes this late because the calmer choices above have all failed by now.
  for (int r = 5; r > R; --r)
    if (Blot(r) && ((Hits(D1(r)) && Play(r, D1(r))) || (Hits(D2(r)) && Play(r, D2(r))))) return;
  for (int r = 5; r > R; --r)
    if (Blot(r) && CoverPoint(r, 1, 0)) return;
  if (s_.homeOwnBlots != 0) {
    for (int r = 5; r > R; --r)
      if (Pair(r) && Covers(L(r)) && Play(r, L(r))) return;
    for (int r = 5; r >= 0; --r)
      if (Blot(r) && (Play(r, L(r)) || Play(r, S(r)))) return;
  }
  for (int r = 0; r <= 5; ++r)
    if (Pair(r) && (offWith(r, L(r)) || offWith(r, S(r)))) return;
}

// Moves stones over the borders at 18, 12 and 6, preferring moves that cross one. The lower skills
// leave early through PlayFirstLegal, so the last rules serve skill 3 alone.
void ComputerPlayer::RunHome() {
  if (moveChosen) return;
  bool allInside = true;
  // Records whether 12 to 23 are free of own stones; the rules that bring stones below 6 right
  // away depend on it.
  for (int r = 12; r <= 23; ++r) allInside &= !Own(r);
  auto landsBelow = [&](int r, int mark, int rel) { return Below(mark, rel) && Play(r, mark); };
  if (allInside) {
    // Skill 1, and skill 2 on a random draw, start with the stones nearest home. If nothing
    // crosses, the loop below repeats the search from 11 down.
    if (skill_ == 1 || (skill_ == 2 && Rnd(2) != 0))
      for (int r = 6; r <= 11; ++r)
        if (Own(r) && (landsBelow(r, S(r), 6) || landsBelow(r, L(r), 6))) return;
    for (int r = 11; r >= 6; --r)
      if (Own(r) && (landsBelow(r, S(r), 6) || landsBelow(r, L(r), 6))) return;
    for (int r = 11; r >= 6; --r)
      if (Own(r) && Below(B(r), 6) && TwoPartEither(r)) return;
  }
  for (int r = 23; r >= 18; --r)
    if (Own(r) && (landsBelow(r, S(r), 18) || landsBelow(r, L(r), 18))) return;
  for (int r = 23; r >= 18; --r)
    if (Own(r) && Below(B(r), 18) && TwoPart(r, S(r))) return;
  for (int r = 23; r >= 12; --r)
    if (Own(r) && (landsBelow(r, L(r), 12) || landsBelow(r, S(r), 12))) return;
  if (skill_ == 1) {
    PlayFirstLegal();
    return;
  }
  for (int r = 23; r >= 6; --r) {
    if (!Own(r)) continue;
    // Uses only a die of 1 or 2 to cross into the home points. The test against 0 excludes a die
    // without a value.
    if (p_.dieOne > 0 && p_.dieOne < 3 && landsBelow(r, D1(r), 6)) return;
    if (p_.dieTwo > 0 && p_.dieTwo < 3 && landsBelow(r, D2(r), 6)) return;
  }
  if (skill_ == 3)
    for (int r = 6; r <= 23; ++r)
      if (N(r) >= 2 && ((Empty(L(r)) && Play(r, L(r))) || (Empty(S(r)) && Play(r, S(r))))) return;
  if (skill_ == 2) {
    PlayFirstLegal();
    return;
  }
  // Only skill 3 gets here. An empty point 6 is filled from the nearest point that reaches it.
  if (EmptyAt(6))
    for (int r = 7; r <= 23; ++r)
      if (Own(r) && (TryMove(A(r), S(r), A(6)) || TryMove(A(r), L(r), A(6)))) return;
  for (int r = 23; r >= 12; --r)
    if (Own(r) && (Play(r, L(r)) || Play(r, S(r)))) return;
}

} // namespace backgammon
