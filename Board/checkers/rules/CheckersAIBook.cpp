// The opening replies of the computer player: a short book followed along numbered lines
// from the opponent's last move, in the search frame (the computer red, moving toward 1..4).
#include "checkers/rules/CheckersAI.h"

namespace {
struct Reply {
  int from, to, line; // from 0: nothing; line -2: the line stays
};
constexpr int kSame = -2;
constexpr Reply kNothing{0, 0, kSame};

Reply R(int from, int to, int line = kSame) { return {from, to, line}; }
} // namespace

// The book's reply for move m after the opponent's move (of, ot) on the given line.
static Reply BookReply(int m, int line, int of, int ot) {
  auto is = [&](int a, int b) { return of == a && ot == b; };
  switch (m) {
  case 0:
    return R(22, 18);
  case 1:
    if (is(9, 13))
      return R(22, 18, 1);
    if (is(9, 14))
      return R(22, 18, 2);
    if (of == 9)
      return kNothing;
    if (is(10, 14))
      return R(22, 17, 3);
    if (of == 10)
      return R(21, 17, 4);
    if (is(11, 15))
      return R(23, 18, 5);
    if (of == 11)
      return R(24, 19, 6);
    if (of == 12)
      return R(24, 20, 7);
    return R(22, 18);
  case 2:
    if (is(11, 16))
      return R(18, 14);
    if (ot == 16)
      return R(24, 20, 35);
    return R(25, 22);
  case 3:
    switch (line) {
    case 1:
      return of == 12 ? R(24, 20, 10) : of == 10 ? R(25, 22, 11) : of == 11 ? R(25, 22, 12) : R(26, 22, 13);
    case 2:
      return R(24, 19, 14);
    case 3:
      return R(17, 13, 15);
    case 4:
      return of == 12 ? R(24, 19) : of == 11 ? R(22, 18) : of == 9 ? R(24, 20, 16) : R(17, 14);
    case 5:
      return R(27, 23, 17);
    case 6:
      return is(9, 13) ? R(27, 24, 18) : (of == 9 || of == 16) ? R(22, 17) : R(22, 18);
    case 7:
      return is(10, 15) ? R(23, 18) : of == 8 ? R(22, 18) : R(28, 24);
    default:
      return kNothing;
    }
  case 4:
    return line == 35 ? R(25, 22) : R(29, 25);
  case 5:
    switch (line) {
    case 10:
      return of == 8 ? R(27, 24) : of == 10 ? R(25, 22) : R(26, 22);
    case 11:
      return R(24, 20);
    case 12:
      return ot == 9 ? R(29, 25) : R(18, 14);
    case 13:
      return of == 11 ? R(31, 26) : R(24, 20);
    case 14:
      return R(25, 22);
    case 15:
      return (is(11, 15) || of == 10) ? R(25, 22) : R(24, 20);
    case 16:
      return is(6, 9) ? R(17, 14) : kNothing;
    case 17:
      return of == 9 ? R(18, 14) : of == 12 ? R(24, 19) : ot == 8 ? R(23, 19) : of == 10 ? R(22, 17) : kNothing;
    case 18:
      return of == 16 ? R(31, 27) : R(22, 18);
    default:
      return kNothing;
    }
  default:
    return kNothing;
  }
}

void CheckersAI::OpeningReply(Tree &move) {
  const Reply reply = BookReply(m_, openingLine_, opponentFrom_, opponentTo_);
  if (reply.from == 0)
    return;
  move.fromSqr = reply.from;
  move.toSqr = reply.to;
  move.capSqr = 0;
  if (reply.line != kSame)
    openingLine_ = reply.line;
}
