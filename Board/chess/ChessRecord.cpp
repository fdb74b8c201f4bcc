/*
 * Turns a ChessRecord into its fixed little-endian layout and back, and checks it at two levels.
 * ReadChessRecord tests the fields' ranges while decoding into a local record; CheckChessSave then
 * tests whether the decoded fields agree with one another. The second indexes the board and the
 * seats with values it does not range-check itself, so it must follow a successful read.
 */
#include "chess/ChessRecord.h"
#include "chess/ChessTypes.h"
#include "common/LittleEndian.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// Indexed by piece type, which makes the order part of the stored format: another order would read
// saved pieces as different ones.
const char kLetters[] = " pnbrqk";
// Byte offsets in the blob. The two colours end at 175, the last byte of the 176.
const int kBoard = 52, kFrom = 140, kTo = 144, kSide = 148, kCastled = 149, kEp = 153, kWhiteLost = 154,
          kBlackLost = 159, kPersonBlack = 164, kFinished = 168, kSeat = 172, kOver = 173, kColours = 174;

bool IsFlag(uint8_t b) { return b <= 1; }

// Over one side's piece counts by type: one king, and pawns plus promoted surplus at most 8.
bool WithinSetUpLimits(const int count[7]) {
  auto surplus = [](int n, int normal) { return n > normal ? n - normal : 0; };
  // Three queens are a surplus of two, which leaves room for six pawns. The limit also caps a side
  // at 16: the king, seven other starting pieces, and eight pawns or promoted pieces.
  const int promoted = surplus(count[CHESS_QUEEN], 1) + surplus(count[CHESS_ROOK], 2) +
                       surplus(count[CHESS_BISHOP], 2) + surplus(count[CHESS_KNIGHT], 2);
  return count[CHESS_KING] == 1 && count[CHESS_PAWN] + promoted <= 8;
}
} // namespace

char ChessRecordLetter(int32_t code) {
  if (code < -6 || code > 6)
    return 0;
  const char letter = kLetters[PieceType(code)];
  return code < 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool ChessRecordCode(char letter, int32_t &code) {
  for (int type = 0; type <= 6; ++type) {
    if (letter == kLetters[type]) {
      code = type;
      return true;
    }
    // A space shifted to upper case gives 32 - 97 + 65 = 0, so without the type > 0 test a zero
    // byte would pass as an empty square.
    if (type > 0 && letter == kLetters[type] - 'a' + 'A') {
      code = -type;
      return true;
    }
  }
  return false;
}

void WriteChessRecord(const ChessRecord &r, uint8_t *blob) {
  std::memset(blob, 0, kChessRecordSize);
  blob[12] = 0xFF;
  for (int s = 0; s < 64; ++s) {
    const char letter = ChessRecordLetter(r.board[s]);
    // A code outside -6..6 is stored as an empty square, so the letters stay readable.
    blob[kBoard + s] = static_cast<uint8_t>(letter ? letter : ' ');
  }
  // A missing move, -1, becomes four 0xFF bytes, which the signed cast in ReadChessRecord turns
  // back into -1.
  PutLE32(blob + kFrom, static_cast<uint32_t>(r.lastFrom));
  PutLE32(blob + kTo, static_cast<uint32_t>(r.lastTo));
  blob[kSide] = r.sideToMove;
  std::memcpy(blob + kCastled, r.castled, 4);
  blob[kEp] = static_cast<uint8_t>(r.epSquare);
  std::memcpy(blob + kWhiteLost, r.whiteCaptured, 5);
  std::memcpy(blob + kBlackLost, r.blackCaptured, 5);
  blob[kPersonBlack] = r.personIsBlack;
  PutLE32(blob + kFinished, static_cast<uint32_t>(r.gamesFinished));
  blob[kSeat] = r.currentSeat;
  blob[kOver] = r.gameOver;
  blob[kColours] = r.seatColour[0];
  blob[kColours + 1] = r.seatColour[1];
}

bool ReadChessRecord(const uint8_t *blob, size_t size, ChessRecord &out, const char **field) {
  auto fail = [&](const char *name) {
    if (field)
      *field = name;
    return false;
  };
  if (!blob || size < static_cast<size_t>(kChessRecordSize))
    return fail("size");
  ChessRecord r;
  int count[2][7] = {};
  for (int s = 0; s < 64; ++s) {
    if (!ChessRecordCode(static_cast<char>(blob[kBoard + s]), r.board[s]))
      return fail("board letters");
    const int32_t code = r.board[s];
    if (code == EMPTY)
      continue;
    ++count[SideOf(code)][PieceType(code)];
    if (PieceType(code) == CHESS_PAWN && (s < 8 || s >= 56))
      return fail("pawn on the first or last rank");
  }
  for (const auto &side : count)
    if (!WithinSetUpLimits(side))
      return fail("pieces of a side");
  r.lastFrom = static_cast<int32_t>(GetLE32(blob + kFrom));
  r.lastTo = static_cast<int32_t>(GetLE32(blob + kTo));
  // Both squares or neither: -1 with -1 means no last move, while 12 with -1 is refused.
  if (r.lastFrom < -1 || r.lastFrom > 63 || r.lastTo < -1 || r.lastTo > 63 || (r.lastFrom < 0) != (r.lastTo < 0))
    return fail("last move");
  r.sideToMove = blob[kSide];
  if (!IsFlag(r.sideToMove))
    return fail("side to move");
  std::memcpy(r.castled, blob + kCastled, 4);
  for (uint8_t c : r.castled)
    if (!IsFlag(c))
      return fail("castled flags");
  // The signed cast makes 0xFF the -1 of no en passant square. The ranges below are rank 6 (16-23)
  // and rank 3 (40-47).
  r.epSquare = static_cast<int8_t>(blob[kEp]);
  if (r.epSquare != -1 && !((r.epSquare >= 16 && r.epSquare < 24) || (r.epSquare >= 40 && r.epSquare < 48)))
    return fail("en passant square");
  std::memcpy(r.whiteCaptured, blob + kWhiteLost, 5);
  std::memcpy(r.blackCaptured, blob + kBlackLost, 5);
  // Nine queens on the board count as 1 - 9 = -8 lost, the lowest a set-up can reach. Pawns never
  // exceed their starting eight, so their count stays at 0 or more. The top, 15, is a side without
  // its king.
  for (int i = 0; i < 5; ++i)
    for (int8_t n : {r.whiteCaptured[i], r.blackCaptured[i]})
      if (n > 15 || n < (i == 0 ? 0 : -8))
        return fail("captured pieces");
  r.personIsBlack = blob[kPersonBlack];
  if (!IsFlag(r.personIsBlack))
    return fail("person's side");
  r.gamesFinished = static_cast<int32_t>(GetLE32(blob + kFinished));
  if (r.gamesFinished < 0)
    return fail("finished games");
  r.currentSeat = blob[kSeat];
  r.gameOver = blob[kOver];
  if (!IsFlag(r.currentSeat))
    return fail("current seat");
  if (!IsFlag(r.gameOver))
    return fail("game over");
  r.seatColour[0] = blob[kColours];
  r.seatColour[1] = blob[kColours + 1];
  // The two flags must differ, so each colour has exactly one seat.
  if (!IsFlag(r.seatColour[0]) || r.seatColour[0] == r.seatColour[1] || !IsFlag(r.seatColour[1]))
    return fail("seat colours");
  out = r;
  return true;
}

namespace {
int Row(int square) { return square / 8; }
int Column(int square) { return square % 8; }

// Whether a piece of `by` attacks `square` on the record's board (square 0 = a8).
bool Attacked(const int32_t board[64], int square, int by) {
  const int r = Row(square), c = Column(square);
  // Row and column are tested separately, so a step off the h-file does not wrap to the a-file of
  // the next row. The -99 lies outside the piece codes and so marks the edge.
  const auto at = [&](int dr, int dc) -> int32_t {
    const int rr = r + dr, cc = c + dc;
    return rr < 0 || rr > 7 || cc < 0 || cc > 7 ? -99 : board[rr * 8 + cc];
  };
  const auto is = [&](int32_t code, int type) { return code != -99 && code != EMPTY && SideOf(code) == by && PieceType(code) == type; };
  // White's pawns attack toward rank 8 (lower rows), Black's toward rank 1.
  const int pawnRow = by == CHSWHITE ? 1 : -1;
  // The offsets run from the target back to the pawn: a white pawn on e4 (36) attacks d5 (27), and
  // seen from d5 it stands one row down and one column right.
  if (is(at(pawnRow, -1), CHESS_PAWN) || is(at(pawnRow, 1), CHESS_PAWN))
    return true;
  for (const auto &[dr, dc] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}})
    if (is(at(dr, dc), CHESS_KNIGHT))
      return true;
  // Each of the eight directions is used twice: its first step looks for a king, then the whole
  // ray looks for a queen or the slider that moves that way, bishop on diagonals and rook on
  // straight lines.
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      if (!dr && !dc)
        continue;
      if (is(at(dr, dc), CHESS_KING))
        return true;
      const int slider = dr && dc ? CHESS_BISHOP : CHESS_ROOK;
      for (int k = 1; k < 8; ++k) {
        const int32_t code = at(dr * k, dc * k);
        if (code == -99)
          break;
        if (code == EMPTY)
          continue;
        if (is(code, slider) || is(code, CHESS_QUEEN))
          return true;
        // The first piece met blocks the ray, whichever side it belongs to.
        break;
      }
    }
  return false;
}
} // namespace

bool CheckChessSave(const ChessRecord &r, const char **field) {
  auto fail = [&](const char *name) {
    if (field)
      *field = name;
    return false;
  };
  const int moved = 1 - r.sideToMove;
  // The lastFrom test comes first because -1 must not index the board; the empty-target test comes
  // before SideOf, which needs a piece.
  if (r.lastFrom >= 0 && (r.lastFrom == r.lastTo || r.board[r.lastFrom] != EMPTY || r.board[r.lastTo] == EMPTY ||
                          SideOf(r.board[r.lastTo]) != moved))
    return fail("last move");
  for (int s = 0; s < 64; ++s)
    if (r.board[s] == (moved == CHSWHITE ? WKING : BKING) && Attacked(r.board, s, r.sideToMove))
      return fail("the side that moved in check");
  if ((r.castled[0] && r.castled[1]) || (r.castled[2] && r.castled[3]))
    return fail("castled flags");
  if (r.epSquare != -1) {
    // Behind a pawn the side that moved pushed two squares: rank 6 after Black's push.
    const int ahead = moved == CHSBLACK ? 8 : -8;
    const int pawn = r.epSquare + ahead, origin = r.epSquare - ahead;
    const bool rankFits = moved == CHSBLACK ? Row(r.epSquare) == 2 : Row(r.epSquare) == 5;
    if (!rankFits || r.board[pawn] != (moved == CHSBLACK ? BPAWN : WPAWN) || r.board[r.epSquare] != EMPTY ||
        r.board[origin] != EMPTY || (r.lastFrom >= 0 && (r.lastFrom != origin || r.lastTo != pawn)))
      return fail("en passant square");
  }
  // Starting numbers by piece type; order below maps the positions of the captured arrays to
  // types, and there rook comes before bishop.
  const int normal[7] = {0, 8, 2, 2, 2, 1, 1};
  const int order[5] = {CHESS_PAWN, CHESS_KNIGHT, CHESS_ROOK, CHESS_BISHOP, CHESS_QUEEN};
  for (int side = 0; side < 2; ++side) {
    int onBoard[7] = {};
    for (int32_t code : r.board)
      if (code != EMPTY && SideOf(code) == side)
        ++onBoard[PieceType(code)];
    const int8_t *lost = side == CHSWHITE ? r.whiteCaptured : r.blackCaptured;
    int all = 0, pawns = 0;
    for (int i = 0; i < 5; ++i) {
      // Adding the losses back gives the side's pieces before captures. Two queens, none lost,
      // with seven pawns count as 7 + 1 = 8 pawns and pass; with eight pawns they make 9 and fail.
      const int type = order[i], here = onBoard[type] + lost[i];
      all += here;
      pawns += type == CHESS_PAWN ? here : std::max(here - normal[type], 0);
    }
    // The king is not in order, so the limit is 15 and not 16.
    if (all > 15 || pawns > 8)
      return fail("captured pieces");
  }
  if (r.seatColour[r.currentSeat] != r.sideToMove)
    return fail("current seat");
  return true;
}
