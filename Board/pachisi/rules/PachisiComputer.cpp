// The computer player: every legal move rated by additive terms, the list sorted, and the
// best move played unless it should be avoided; then the second best, else a pass.
#include "pachisi/rules/PachisiTable.h"

#include <algorithm>

using namespace pach;

// Any other seat counts, in play or not, while a piece of it waits in its nest.
bool PachisiTable::IsOppEntry(PachisiPlayer *player, int square) const {
  for (const auto &other : players_)
    if (other && other.get() != player && EntrySquare(other->colour) == square &&
        other->CountInNest() > 0)
      return true;
  return false;
}

// Adds up, for each of the player's pieces on the track, every active opponent piece that could
// reach it in 1 to 12 steps. Distances up to 4 weigh (12 - 4) * 5 = 40, 7 weighs 25 and 12 weighs
// nothing. CanMove refuses a pair, and a single piece of another colour on a safe square, so
// pieces standing so add no threat.
int16_t PachisiTable::GetThreat(PachisiPlayer *player) const {
  int threat = 0;
  for (const auto &mine : player->pieces) {
    if (mine.square < 0 || mine.square >= 100)
      continue;
    for (const auto &other : players_) {
      if (!other || !other->active || other.get() == player)
        continue;
      for (const auto &theirs : other->pieces) {
        if (theirs.square < 0 || theirs.square >= 100)
          continue;
        const int d = GetDistance(theirs.square, mine.square, player->colour);
        if (d >= 1 && d <= 12 && CanMove(theirs.square, d, other->colour, false, nullptr, false, true))
          threat += (12 - std::max(d, 4)) * 5;
      }
    }
  }
  return int16_t(threat);
}

// Counts the moves of this many steps that would land on a lone piece of the same seat and so form
// a pair. Spent dice and an absent bonus come in as 0 and count nothing. The exception leaves out
// one start square with one die; -1000 and -1 match no piece and switch it off.
int16_t PachisiTable::CountBlockadeMoves(PachisiPlayer *player, int steps, int exceptFrom, int exceptSteps) const {
  if (steps < 1)
    return 0;
  int n = 0;
  for (const auto &piece : player->pieces) {
    if (piece.square >= 100)
      continue;
    if (piece.square == exceptFrom && steps == exceptSteps)
      continue;
    int to = 0;
    if (CanMove(piece.square, steps, player->colour, false, &to, false, false) && to < 100 &&
        CountPiecesOn(to, player->seat) == 1)
      ++n;
  }
  return int16_t(n);
}

// Builds the rating from 500 by adding and subtracting terms. A beginner's move of 4 on the track,
// between two squares that are not safe, joining an own piece with no opponent near, gets 500 + 4
// + 60 = 564. Persons' seats are rated with the full set of terms, since IsBeginner is true only
// for computers.
void PachisiTable::RateMove(PachisiPlayer *P, PachisiMoveRecord &move) {
  const int from = move.from, to = move.to, c = P->colour;
  const bool fromBlockade = CountPiecesOn(from, P->seat) == 2;
  const bool toJoins = CountPiecesOn(to, P->seat) == 1;
  const bool fromSafe = IsSafe(from), toSafe = IsSafe(to);
  const bool fromOppEntry = IsOppEntry(P, from), toOppEntry = IsOppEntry(P, to);
  const bool beginner = P->IsBeginner();
  int rating = 500;
  if (from >= 0 && to < 100) {
    rating += GetDistance(from, to, c);
    // The distance left grows only when the piece runs past its own home turn. Colour 0 going from
    // 65 to 1 had 2 squares left to 67 and now has 66, which costs 300.
    if (GetDistance(to, HomeTurn(c), c) > GetDistance(from, HomeTurn(c), c))
      rating -= 300;
  }
  if (from < 0) {
    const int nest = P->CountInNest();
    rating += nest <= 1 ? 50 : nest == 2 ? 75 : 100;
  }
  // An opponent's entry square with pieces still waiting to come in is a bad place to stop and a
  // good one to leave; beginners don't see the difference.
  if (toSafe)
    rating += toOppEntry && !beginner ? -30 : 65;
  if (fromSafe)
    rating += fromOppEntry && !beginner ? 30 : -20;
  if (from < 100 && to >= 100)
    rating += 50;
  if (to >= kHome)
    rating += 200;
  if (toJoins && to < 100)
    rating += 60;
  if (fromBlockade && to < 100)
    rating -= 30;
  PachisiPiece *there = GetPieceAt(to);
  if (!toJoins && there) {
    // Capturing counts for more when the victim has three pieces home, and more again unless the
    // mover itself is nearly done.
    if (there->owner->CountFinished() < 3)
      rating += 100;
    else {
      rating += 200;
      if (!(P->CountFinished() >= 2 && P->CountInNest() <= 1))
        rating += 300;
    }
  }
  if (beginner) {
    if (from >= 0 && to < 100)
      for (const auto &other : players_) {
        if (!other || !other->active || other.get() == P)
          continue;
        for (const auto &piece : other->pieces) {
          if (piece.square < 0 || piece.square >= 100)
            continue;
          const int a = GetDistance(from, piece.square, c), b = GetDistance(piece.square, to, c);
          if (a >= 1 && a <= 6 && b >= 1 && b <= 6)
            rating -= 30;
        }
      }
    move.rating = int16_t(rating);
    return;
  }
  PachisiPiece *moving = GetPieceAt(from);
  if (from >= 0 && to < kHome && moving) {
    // The piece is put on its destination just for the second count and must be put back, as the
    // rating may not change the board.
    const int before = GetThreat(P);
    const int16_t saved = moving->square;
    moving->square = int16_t(to);
    const int after = GetThreat(P);
    moving->square = saved;
    rating += before - after;
  }
  const int d1 = dice_[0].value, d2 = dice_[1].value;
  if (from >= 0 && to < kHome && moving) {
    const int distance = GetDistance(from, to, c);
    // A move by the sum of the dice leaves no other die to plan with. With 3 and 5 rolled and a
    // move of 3, the pairs possible with 3 and 5 before are compared with those possible
    // afterwards with 5, and with 20 if the move captures.
    if (distance == d1 || distance == d2) {
      const int usedDie = distance == d2 ? d2 : d1;
      const int otherDie = distance == d2 ? d1 : d2;
      const int bonus = to >= kHome ? 10 : (there && !toJoins) ? 20 : 0;
      const int blocksBefore = CountBlockadeMoves(P, d1, -1000, -1) + CountBlockadeMoves(P, d2, -1000, -1);
      const int16_t saved = moving->square;
      moving->square = int16_t(to);
      const int blocksAfter = CountBlockadeMoves(P, otherDie, from, usedDie) + CountBlockadeMoves(P, bonus, from, usedDie);
      moving->square = saved;
      if (blocksAfter > blocksBefore)
        rating += 100;
    }
  }
  move.rating = int16_t(rating);
}

// FindLegalMoves gives each new record the rating 1, so the test skips empty and struck records at
// -1, which then sink to the end. Equal ratings keep their order because only a strictly smaller
// one is swapped.
void PachisiTable::RateLegalMoves(PachisiPlayer *player) {
  for (auto &m : player->legalMoves)
    if (m.rating > 0)
      RateMove(player, m);
  auto &moves = player->legalMoves;
  for (int pass = 0; pass < kMaxMoves; ++pass)
    for (int i = 0; i + 1 < kMaxMoves; ++i)
      if (moves[i].rating < moves[i + 1].rating)
        std::swap(moves[i], moves[i + 1]);
}

bool PachisiTable::ShouldAvoidMove(PachisiPlayer *P, const PachisiMoveRecord &move) const {
  const int d1 = dice_[0].value, d2 = dice_[1].value;
  // While both dice still show faces nothing is avoided; only a later part of the turn can be
  // given up.
  if (d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6)
    return false;
  if (move.rating > 750)
    return false;
  if (move.rating < 350)
    return true;
  if (P->IsBeginner())
    return false;
  const int from = move.from, to = move.to, c = P->colour;
  if (from < 0 || to >= 100)
    return false;
  if (CountPiecesOn(to, P->seat) == 1)
    return false;
  // A safe square is refused only by a computer, and only if an opponent's waiting pieces could
  // enter on it.
  if (IsSafe(to))
    return P->IsComputer() && IsOppEntry(P, to);
  auto others = [&](auto test) {
    for (const auto &other : players_) {
      if (!other || !other->active || other.get() == P)
        continue;
      for (const auto &piece : other->pieces)
        if (piece.square >= 0 && piece.square < 100 && test(*other, piece.square))
          return true;
    }
    return false;
  };
  // Avoids stopping on an empty square just ahead of an opponent that was passed: from 10 to 16
  // past a piece on 13, both distances are 3.
  if (IsSquareEmpty(to) && others([&](const PachisiPlayer &, int s) {
        const int a = GetDistance(from, s, c), b = GetDistance(s, to, c);
        return a >= 1 && a <= 6 && b >= 1 && b <= 6;
      }))
    return true;
  // Breaking up a pair or leaving a safe square is avoided if an opponent 1 to 9 squares behind
  // the destination could move there.
  if (P->IsComputer() && (CountPiecesOn(from, P->seat) == 2 || IsSafe(from)))
    return others([&](const PachisiPlayer &other, int s) {
      const int d = GetDistance(s, to, c);
      return d >= 1 && d <= 9 && CanMove(s, d, other.colour, true, nullptr, false, false);
    });
  return false;
}

// Rates and sorts the current legalMoves, so FindLegalMoves must have run for this roll. With
// evaluateOnly the list is changed all the same, but nothing is posted.
void PachisiTable::ChooseMove(PachisiPlayer *player, bool evaluateOnly) {
  if (!player)
    return;
  RateLegalMoves(player);
  PachisiMoveRecord &best = player->legalMoves[0];
  if (best.rating <= 0)
    Assert("player->legalMoves[0].rating > 0", __LINE__);
  if (best.from == -1) {
    if (!evaluateOnly)
      PostMove(PASS);
    return;
  }
  if (!ShouldAvoidMove(player, best)) {
    if (!evaluateOnly)
      PostMove(GMPA_MOVEPIECE, best.from, best.to);
    return;
  }
  if (player->IsHuman()) {
    if (!evaluateOnly)
      PostMove(PASS);
    return;
  }
  // `best` refers to slot 0 itself. Striking it and sorting again brings the runner-up into that
  // slot, or leaves -1 on top, which leads to a pass.
  best.from = -1;
  best.rating = -1;
  RateLegalMoves(player);
  const PachisiMoveRecord &next = player->legalMoves[0];
  if (next.from != -1 && !ShouldAvoidMove(player, next)) {
    if (!evaluateOnly)
      PostMove(GMPA_MOVEPIECE, next.from, next.to);
  } else if (!evaluateOnly) {
    PostMove(PASS);
  }
}
