// The board rules: pieces on squares, stepping and distances along a colour's path, the
// legality of one move, a seat's legal moves and a person's drops and right clicks.
#include "pachisi/rules/PachisiTable.h"

using namespace pach;

// Seats not in play are skipped, as their pieces keep square numbers too. Of a pair on the square
// the first in seat and index order is returned; an empty square gives null.
PachisiPiece *PachisiTable::GetPieceAt(int square) const {
  for (const auto &player : players_)
    if (player && player->active)
      for (auto &piece : player->pieces)
        if (piece.square == square)
          return const_cast<PachisiPiece *>(&piece);
  return nullptr;
}

// A negative seat counts the pieces of all active seats.
int PachisiTable::CountPiecesOn(int square, int seat) const {
  int n = 0;
  for (const auto &player : players_)
    if (player && player->active && (seat < 0 || player->seat == seat))
      for (const auto &piece : player->pieces)
        n += piece.square == square;
  return n;
}

PachisiPlayer *PachisiTable::PlayerOfColour(int colour) const {
  for (const auto &player : players_)
    if (player && player->colour == colour)
      return player.get();
  return GetCurrentPlayer();
}

// One step along a colour's path. Colour 0 on 67 goes to 671, or with passHomeTurn on to 0. The
// home turn is tested before the wrap because 67 is also the last track square.
int PachisiTable::NextSquare(int square, int colour, bool passHomeTurn) const {
  if (square == HomeTurn(colour) && !passHomeTurn)
    return FirstHomeColumn(colour);
  if (square == LastHomeColumn(colour))
    return kHome;
  if (square == kTrackSquares - 1)
    return 0;
  return square + 1;
}

// Counts steps forward, with -1 for a square that cannot be reached. Nest and home squares are not
// accepted. Between two track squares the way runs round the track even past the colour's own home
// turn.
int PachisiTable::GetDistance(int from, int to, int colour) const {
  if (from < 0)
    Assert("from >= 0", __LINE__);
  if (from >= kHome)
    Assert("from < 1000", __LINE__);
  if (to < 0)
    Assert("to >= 0", __LINE__);
  if (to >= kHome)
    Assert("to < 1000", __LINE__);
  if (from > 100) {
    if (!InHomeColumn(from, colour))
      return -1;
    if (to > 100)
      return to < from ? -1 : to - from;
    return -1;
  }
  if (to > 100) {
    if (!InHomeColumn(to, colour))
      return -1;
    // A column square divided by 10 is its home turn: from 60 to 673 is 7 steps to 67 and 3 more.
    return GetDistance(from, to / 10, colour) + to % 10;
  }
  // Across the end of the track, from 66 to 2 is 68 - 66 + 2 = 4.
  return to >= from ? to - from : kTrackSquares - from + to;
}

// Walks the steps one by one, since a pair on the way stops the move as much as one at its end.
// Use `to` only after a true result; a refused move may have written it as well.
bool PachisiTable::CanMove(int from, int steps, int colour, bool pass, int *to, bool showMessage,
                           bool ignoreSplit) const {
  int dummy = 0;
  int &out = to ? *to : dummy;
  PachisiPiece *moving = GetPieceAt(from);
  if (from < 0) {
    // The nest is left only with exactly 5, which may be the sum of both dice, and only while
    // fewer than two pieces stand on the entry square.
    out = EntrySquare(colour);
    return steps == 5 && CountPiecesOn(EntrySquare(colour)) < 2;
  }
  if (from >= kHome || steps < 1)
    return false;
  int square = from;
  for (int step = 1; step <= steps; ++step) {
    const int next = NextSquare(square, colour, pass);
    if (next == kHome) {
      // Home takes the exact count.
      out = PlayerOfColour(colour)->GetNextHomeSlot();
      // From 674 a colour 0 piece gets home with 4; with 5 it would reach home on the fourth step
      // and is refused.
      return step == steps;
    }
    if (CountPiecesOn(next) >= 2)
      return false;
    if (step == steps) {
      // A lone piece of another colour cannot be captured on a safe square, but it can be passed.
      if (IsSafe(next) && CountPiecesOn(next) == 1) {
        PachisiPiece *there = GetPieceAt(next);
        if (there && there->owner->colour != colour)
          return false;
      }
      // Once one piece of a pair has moved, the other may not follow it to the same square.
      if (!ignoreSplit && moving && moving->owner == GetCurrentPlayer() && splitPartner_ >= 0 &&
          moving->index == splitPartner_ && next == splitDestination_) {
        if (showMessage)
          host_.ShowSplitMessage();
        return false;
      }
    }
    square = next;
  }
  out = square;
  return true;
}

// The 24 records suffice for one roll: four pieces, three step counts (each die and the sum) and
// two routes. The rating 1 marks a record as filled but not yet rated.
void PachisiTable::AddLegalMove(PachisiPlayer *player, int from, int to) {
  for (auto &m : player->legalMoves)
    if (m.IsEmpty()) {
      m = PachisiMoveRecord{int16_t(from), int16_t(to), 1};
      return;
    }
  Assert("i < 24", __LINE__);
}

bool PachisiTable::MoveCapturesSingle(PachisiPlayer *player, int to) const {
  PachisiPiece *there = GetPieceAt(to);
  return there && there->owner != player;
}

// Each count of steps is tried with and without turning into the home column. Where the home turn
// isn't passed both routes end alike, so the same move is listed twice, and the returned number
// counts records, not different moves.
int PachisiTable::FindLegalMoves(PachisiPlayer *player) {
  if (!player)
    return 0;
  player->ClearMoves();
  const int d1 = dice_[0].value, d2 = dice_[1].value;
  for (auto &piece : player->pieces) {
    if (piece.square >= kHome)
      continue;
    bool singleLegal = false, captures = false;
    for (int steps : {d1, d2}) {
      if (steps == 0)
        continue;
      for (bool pass : {false, true}) {
        int to = 0;
        if (CanMove(piece.square, steps, player->colour, pass, &to, false, false)) {
          AddLegalMove(player, piece.square, to);
          singleLegal = true;
          if (MoveCapturesSingle(player, to))
            captures = true;
        }
      }
    }
    // The sum counts as one move only if a single die could be played first and neither die alone
    // would capture. A nest piece is let through without that, as 2 and 3 together make its 5.
    if ((singleLegal || piece.InNest()) && !captures && d1 != 0 && d2 != 0)
      for (bool pass : {false, true}) {
        int to = 0;
        if (CanMove(piece.square, d1 + d2, player->colour, pass, &to, false, false))
          AddLegalMove(player, piece.square, to);
      }
  }
  int n = 0;
  while (n < kMaxMoves && !player->legalMoves[n].IsEmpty())
    ++n;
  return n;
}

// Looks the move up in the list of the last FindLegalMoves, which must match the present dice and
// pieces.
bool PachisiTable::IsLegalDestination(PachisiPiece *piece, int to) {
  PachisiPlayer *player = GetCurrentPlayer();
  if (!piece || !player)
    return false;
  // All home slots count as one destination here, because the second piece of the pair would be
  // given another slot number than the first.
  if (piece->owner == player && splitPartner_ >= 0 && piece->index == splitPartner_ &&
      (to == splitDestination_ || (to >= kHome && splitDestination_ >= kHome))) {
    host_.ShowSplitMessage();
    return false;
  }
  for (const auto &m : player->legalMoves)
    if (!m.IsEmpty() && m.from == piece->square && m.to == to)
      return true;
  return false;
}

void PachisiTable::AutoMovePiece(PachisiPiece *piece) {
  if (!piece || piece->owner != GetCurrentPlayer() || piece->IsHome())
    return;
  const int d1 = dice_[0].value, d2 = dice_[1].value;
  if (!piece->InNest()) {
    // On the board the piece moves by itself only when the count is beyond doubt: 4 and 0 or 4 and
    // 4 mean 4, while 4 and 2 do nothing.
    if (d1 != 0 && d2 != 0 && d1 != d2)
      return;
    const int steps = d1 != 0 ? d1 : d2;
    int to = 0;
    if (steps != 0 && CanMove(piece->square, steps, piece->owner->colour, false, &to, true, false))
      PostMove(GMPA_MOVEPIECE, piece->square, to);
    return;
  }
  // The list already covers a 5 on one die and a 5 made by the sum.
  if (IsLegalDestination(piece, EntrySquare(piece->owner->colour)))
    PostMove(GMPA_MOVEPIECE, piece->square, EntrySquare(piece->owner->colour));
}
