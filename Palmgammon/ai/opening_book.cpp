// The computer's first move of a game, by roll and skill.
#include "Palmgammon/ai/opponent_context.h"

#include <algorithm>

namespace gammon {
namespace {

struct BookMove {
  int from = 0, to = 0;
};
struct BookPlay {
  BookMove first, second;  // second.from 0: a single move
};
enum Chance : int { kAlways, kHalf, kThird, kTwoThirds };
struct BookEntry {
  Chance chance;
  BookPlay chosen;     // taken with the chance
  BookPlay otherwise;  // taken when the chance fails
};
struct BookRow {
  int high, low;
  BookEntry bySkill[3];
};

// Leaving out c and d makes second.from 0, the mark of a single move. P(13, 8) for a roll of 3 and
// 2 is thus one stone travelling both dice, not two stones.
constexpr BookPlay P(int a, int b, int c = 0, int d = 0) { return {{a, b}, {c, d}}; }
constexpr BookEntry Always(BookPlay p) { return {kAlways, p, {}}; }

// Rows are keyed with the larger die first, and PlayOpeningBook sorts the roll the same way before
// searching. The three entries of a row are indexed by the skill setting, 0 to 2.
constexpr BookRow kBook[] = {
    {2, 1, {Always(P(24, 22, 24, 23)), Always(P(13, 11, 24, 23)), Always(P(13, 11, 24, 23))}},
    {3, 1, {Always(P(8, 5, 6, 5)), Always(P(8, 5, 6, 5)), Always(P(8, 5, 6, 5))}},
    {3, 2, {Always(P(13, 8)), Always(P(13, 8)), Always(P(13, 10, 13, 11))}},
    {4, 1, {Always(P(13, 8)), Always(P(13, 8)), {kThird, P(13, 9, 24, 23), P(13, 8)}}},
    {4, 2, {Always(P(8, 4, 6, 4)), Always(P(8, 4, 6, 4)), Always(P(8, 4, 6, 4))}},
    {4, 3, {Always(P(24, 20, 24, 21)), Always(P(24, 20, 24, 21)), Always(P(13, 9, 13, 10))}},
    {5, 1, {{kHalf, P(24, 18), P(13, 8, 24, 23)}, {kHalf, P(24, 18), P(13, 8, 24, 23)}, Always(P(13, 8, 24, 23))}},
    {5, 2, {Always(P(13, 6)), {kHalf, P(13, 6), P(13, 8, 13, 11)}, Always(P(13, 8, 13, 11))}},
    {5, 3, {Always(P(24, 16)), Always(P(8, 3, 6, 3)), Always(P(8, 3, 6, 3))}},
    {5, 4, {Always(P(24, 15)), Always(P(24, 15)), Always(P(13, 8, 13, 9))}},
    {6, 1, {Always(P(24, 18, 24, 23)), Always(P(13, 7, 8, 7)), Always(P(13, 7, 8, 7))}},
    {6, 2, {Always(P(24, 16)), Always(P(24, 16)), Always(P(24, 18, 13, 11))}},
    {6, 3, {Always(P(24, 15)), Always(P(24, 15)), {kTwoThirds, P(24, 18, 13, 10), P(24, 15)}}},
    {6, 4, {Always(P(24, 14)), Always(P(24, 14)), Always(P(24, 14))}},
    {6, 5, {Always(P(24, 13)), Always(P(24, 13)), Always(P(24, 13))}},
};

// A kAlways entry returns before drawing, so it uses up no random number.
bool ChanceHolds(OpponentContext &c, Chance chance) {
  switch (chance) {
  case kAlways: return true;
  case kHalf: return c.Random15() >= 16384;
  // Scales a 15-bit draw to 0, 1 or 2. A draw of 21845 gives 65535 >> 15 = 1 and 21846 gives 65538
  // >> 15 = 2, so the third begins there and kTwoThirds covers the draws below it.
  case kThird: return ((c.Random15() * 3) >> 15) == 2;
  case kTwoThirds: return ((c.Random15() * 3) >> 15) < 2;
  }
  return true;
}

} // namespace

bool PlayOpeningBook(OpponentContext &c) {
  const Board &b = c.board();
  int high = std::max(b.dice[0], b.dice[1]), low = std::min(b.dice[0], b.dice[1]);
  auto row = std::find_if(std::begin(kBook), std::end(kBook), [&](const BookRow &r) { return r.high == high && r.low == low; });
  int skill = std::clamp(c.skill(), 0, 2);
  // Doubles have no row in the book, so they are played by the contact strategy.
  if (row == std::end(kBook)) return PlayContact(c);
  const BookEntry &entry = row->bySkill[skill];
  const BookPlay &play = ChanceHolds(c, entry.chance) ? entry.chosen : entry.otherwise;
  // Both moves are looked up before either is queued. QueueMove silently drops a move that is not
  // in the list, so queueing first could leave half of a book play behind.
  bool firstLegal = c.moves().Find(play.first.from, play.first.to) != nullptr;
  bool secondLegal = play.second.from == 0 || c.moves().Find(play.second.from, play.second.to) != nullptr;
  if (!firstLegal || !secondLegal) return PlayContact(c);
  // The order matters: the move queued first is also the one that ComputerMoveStep plays first.
  c.QueueMove(play.first.from, play.first.to);
  if (play.second.from != 0) c.QueueMove(play.second.from, play.second.to);
  return true;
}

} // namespace gammon
