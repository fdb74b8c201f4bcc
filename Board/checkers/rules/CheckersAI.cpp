/*
 * Picks the computer's move, judges draw offers and chooses its remarks. GetMove sends levels 0
 * and 1 to PickRandomPlay, and levels 2 and 3 to ChooseMove, which copies the position into
 * squares_ as seen by the searching player and runs Search. Search plays every line on that one
 * board, so each ApplyAndExtend needs its UndoChain, innermost first. EvaluateLeaf also reads
 * members set on the way down, such as m1_, penalty_ and kingStep_. The random player tries its
 * moves on state_ and puts the position back after each trial.
 */
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersHost.h"
#include "checkers/rules/CheckersState.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {
// Squares 1 to 32 cover the dark squares, four to a row, which leaves 0 free to mean no square.
// Square 1 is row 0, column 1, and square 5 is row 1, column 0, because odd rows start one column
// earlier.
int Row(int square) { return (square - 1) / 4; }
int Column(int square) {
  const int r = Row(square), k = (square - 1) % 4;
  return r % 2 == 0 ? 2 * k + 1 : 2 * k;
}
// Reverses Row and Column: row 4, column 3 gives 16 + 1 + 1 = 18. Light squares and places off the
// board give 0.
int SquareAt(int r, int c) {
  if (r < 0 || r > 7 || c < 0 || c > 7 || (r + c) % 2 == 0)
    return 0;
  return r * 4 + c / 2 + 1;
}
bool In(int square, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), square) != set.end(); }
bool InRange(int square, int first, int last) { return square >= first && square <= last; }

// Indexes into a square's neighbour array in the order they are tried, men in the first row and
// kings in the second. Red men move toward lower rows and black men toward higher ones; -1 ends a
// man's list.
constexpr int kRedDirections[2][4] = {{0, 1, -1, -1}, {0, 1, 2, 3}};
constexpr int kBlackDirections[2][4] = {{3, 2, -1, -1}, {3, 2, 1, 0}};

// Points for the searching side by where a black king stands. They count only at level 3 when no
// man is left and threeKings_ is off; a king on 4 or 29 gives the most.
int BlackKingWeight(int square) {
  if (In(square, {1, 5, 7, 11, 16, 17, 22, 26, 28, 32}))
    return 1;
  if (In(square, {2, 13, 20, 31}))
    return 2;
  if (In(square, {3, 8, 12, 21, 25, 30}))
    return 4;
  if (In(square, {4, 29}))
    return 8;
  return 0;
}
bool OnOppositionRow(int square) { return Row(square) % 2 == 1; }
bool InCentre(int square) { return In(square, {14, 15, 18, 19}); }
bool Is(const Tree &move, int from, int to) { return move.fromSqr == from && move.toSqr == to; }

constexpr CheckersPoint kTargets[8] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {2, -2}, {-2, -2}, {2, 2}, {-2, 2}};
} // namespace

// Player 1 sees the board turned by half a circle, so the search can let its own men move toward
// row 0 for either seat. Square 1 is {1, 0} for player 0 and {6, 7} for player 1.
CheckersPoint CheckersAI::SquarePoint(int square, int player) {
  const int r = Row(square), c = Column(square);
  if (player == 0)
    return {static_cast<int8_t>(c), static_cast<int8_t>(r)};
  return {static_cast<int8_t>(7 - c), static_cast<int8_t>(7 - r)};
}

int CheckersAI::PointSquare(CheckersPoint point, int player) {
  if (!CheckersState::IsPointOnBoard(point))
    return 0;
  return player == 0 ? SquareAt(point.y, point.x) : SquareAt(7 - point.y, 7 - point.x);
}

// Level 0 is the loose random player, level 1 the stricter one. A searched move is tested again by
// the rules in state_, and when there is none or it is refused, a random play takes its place.
// When false is returned, from and to are unchanged.
bool CheckersAI::GetMove(int player, int level, CheckersPoint *from, CheckersPoint *to) {
  if (level < 0 || level > 3 || !from || !to)
    return false;
  if (level <= 1)
    return PickRandomPlay(player, from, to, level == 0);
  SetRequest(player, level);
  CheckersPoint f{}, t{};
  ChooseMove(&f, &t);
  if (best_.fromSqr != 0 && state_.IsMoveLegal(state_.GetCurrentPlayer(), f, t)) {
    *from = f;
    *to = t;
    return true;
  }
  return PickRandomPlay(state_.GetCurrentPlayer(), from, to, false);
}

void CheckersAI::SetRequest(int player, int level) {
  player_ = player;
  otherPlayer_ = 1 - player;
  level_ = level;
}

// Rebuilds the board for player_, so SetRequest must come first. A player of colour -1 has the
// cells' signs swapped, which makes the searching side's pieces positive either way and lets the
// search treat that side as red. Square 0 is blank because links off the board lead to it.
void CheckersAI::BuildSquares() {
  squares_[0] = Sqr{};
  const bool negate = state_.GetPlayerColor(player_) == -1;
  for (int n = 1; n <= 32; ++n) {
    Sqr &s = squares_[n];
    const int r = Row(n), c = Column(n);
    s.neighbour[0] = SquareAt(r - 1, c - 1);
    s.neighbour[1] = SquareAt(r - 1, c + 1);
    s.neighbour[2] = SquareAt(r + 1, c - 1);
    s.neighbour[3] = SquareAt(r + 1, c + 1);
    const int cell = state_.GetBoardPiece(SquarePoint(n, player_));
    s.contents = negate ? -cell : cell;
  }
}

// Scores a given board without a search. BuildSquares supplies the neighbour links, after which
// the contents are replaced. Flags and bonuses of an earlier search are cleared so that they
// cannot leak into the score, and the move pointers are dropped at the end because they point into
// the caller's leaf.
int CheckersAI::ScoreLeaf(const Leaf &leaf) {
  BuildSquares();
  for (int n = 1; n <= 32; ++n)
    squares_[n].contents = leaf.board[n];
  level_ = leaf.level;
  m_ = leaf.moveNumber;
  redMen_ = leaf.menAtRoot;
  kingsBothSides_ = twoKings_ = threeKings_ = false;
  penalty_ = kingStep_ = 0;
  m1_ = &leaf.m1;
  m2_ = &leaf.m2;
  m3_ = &leaf.m3;
  const int v = EvaluateLeaf();
  m1_ = m2_ = m3_ = nullptr;
  return v;
}

std::vector<Tree> CheckersAI::RootMoves(int player) {
  SetRequest(player, 2);
  BuildSquares();
  std::vector<Tree> moves;
  Generate(CHECKER_LIGHT, moves, false);
  return moves;
}

void CheckersAI::ChooseMove(CheckersPoint *from, CheckersPoint *to) {
  // The limit is applied before the cast so that a huge count cannot turn negative. A moveCount of
  // 0 gives -1 and 2 gives 1, both still in Search's opening branch.
  m_ = static_cast<int>(std::min<uint32_t>(state_.position.moveCount, INT32_MAX)) - 1;
  BuildSquares();
  opponentFrom_ = PointSquare(state_.position.lastFrom, player_);
  opponentTo_ = PointSquare(state_.position.lastTo, player_);
  // A fromSqr of 0 stands for no move found; without this reset the choice of an earlier turn
  // could pass for a new one.
  best_ = Tree{};
  nodes_ = 0;
  Search();
  if (best_.fromSqr != 0) {
    *from = SquarePoint(best_.fromSqr, player_);
    *to = SquarePoint(best_.toSqr, player_);
  }
}

// Children are put at the front of their parent's list, so the list runs against the order
// of generation; jumps are compulsory on the search board.
void CheckersAI::Generate(int side, std::vector<Tree> &out, bool counting) {
  out.clear();
  // Counts are taken for the root list alone, so deeper in the search redMen_, total_ and balance_
  // still describe the position before the move. Three men and a king against four men give a
  // balance of 6 + 3 - 8 = 1.
  if (counting) {
    redMen_ = redKings_ = blackMen_ = blackKings_ = balance_ = lastBlackKing_ = 0;
    for (int n = 1; n <= 32; ++n) {
      const int code = squares_[n].contents;
      redMen_ += code == REDMAN;
      redKings_ += code == REDKING;
      blackMen_ += code == BLACKMAN;
      blackKings_ += code == BLACKING;
      if (code == BLACKING)
        lastBlackKing_ = n;
    }
    total_ = redMen_ + redKings_ + blackMen_ + blackKings_;
    balance_ = 2 * redMen_ + 3 * redKings_ - 2 * blackMen_ - 3 * blackKings_;
    kingsBothSides_ = redKings_ > 0 && blackKings_ > 0;
  }
  // Pass 0 collects jumps, and pass 1 collects plain steps if there were none, so a list is all
  // jumps or all steps. A red man on 22 with a black piece on 18 and 15 open yields the jump 22 to
  // 15 that captures 18.
  for (int pass = 0; pass < 2 && out.empty(); ++pass)
    for (int n = 1; n <= 32; ++n) {
      const int code = squares_[n].contents;
      const bool mine = side == CHECKER_LIGHT ? (code == REDMAN || code == REDKING) : (code == BLACKMAN || code == BLACKING);
      if (!mine)
        continue;
      const bool king = code == REDKING || code == BLACKING;
      const int *dirs = side == CHECKER_LIGHT ? kRedDirections[king] : kBlackDirections[king];
      for (int i = 0; i < 4 && dirs[i] >= 0; ++i) {
        const int next = squares_[n].neighbour[dirs[i]];
        if (next == 0)
          continue;
        const int there = squares_[next].contents;
        if (pass == 0) {
          const bool enemy = side == CHECKER_LIGHT ? (there == BLACKMAN || there == BLACKING) : (there == REDMAN || there == REDKING);
          const int beyond = squares_[next].neighbour[dirs[i]];
          if (enemy && beyond != 0 && squares_[beyond].contents == OPEN)
            out.push_back({n, beyond, next, there, -1000});
        } else if (there == OPEN) {
          out.push_back({n, next, 0, 0, -1000});
        }
      }
    }
  std::reverse(out.begin(), out.end());
  nodes_ += out.size();
}

// A man reaching the last row is not crowned and keeps its code. EvaluateLeaf makes up for it by
// giving red men on 1 to 4 and black men on 29 to 32 the 60 points of a king.
void CheckersAI::Apply(const Tree &node) {
  squares_[node.toSqr].contents = squares_[node.fromSqr].contents;
  squares_[node.fromSqr].contents = OPEN;
  if (node.capSqr)
    squares_[node.capSqr].contents = OPEN;
}

// The piece is fetched from toSqr, so later moves must be undone first. The captured piece comes
// from capChkr, since the board no longer holds it.
void CheckersAI::Undo(const Tree &node) {
  squares_[node.fromSqr].contents = squares_[node.toSqr].contents;
  squares_[node.toSqr].contents = OPEN;
  if (node.capSqr)
    squares_[node.capSqr].contents = node.capChkr;
}

// Only the first continuation of a branching multiple jump is followed.
void CheckersAI::ApplyAndExtend(const Tree &node, int side, std::vector<Tree> &chain) {
  chain.clear();
  Apply(node);
  if (!node.IsJump())
    return;
  // Follows the same piece from landing to landing until no jump is left. The further jumps go
  // into chain while the first stays in node, which is why UndoChain needs both.
  int at = node.toSqr;
  for (bool found = true; found;) {
    found = false;
    const int code = squares_[at].contents;
    const bool king = code == REDKING || code == BLACKING;
    const int *dirs = side == CHECKER_LIGHT ? kRedDirections[king] : kBlackDirections[king];
    for (int i = 0; i < 4 && dirs[i] >= 0 && !found; ++i) {
      const int next = squares_[at].neighbour[dirs[i]];
      const int beyond = next ? squares_[next].neighbour[dirs[i]] : 0;
      const int there = squares_[next].contents;
      const bool enemy = side == CHECKER_LIGHT ? (there == BLACKMAN || there == BLACKING) : (there == REDMAN || there == REDKING);
      if (next && enemy && beyond && squares_[beyond].contents == OPEN) {
        chain.push_back({at, beyond, next, there, -1000});
        Apply(chain.back());
        at = beyond;
        found = true;
      }
    }
  }
}

void CheckersAI::UndoChain(const Tree &node, std::vector<Tree> &chain) {
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    Undo(*it);
  chain.clear();
  Undo(node);
}

// Finds the reply that is worst for the searching side. If there is no reply the value stays 1000,
// a win. The loop stops once the value falls to bound, because the caller already has a line at
// least that good.
int CheckersAI::EvaluateReplies(int side, int bound) {
  std::vector<Tree> replies;
  Generate(side, replies, false);
  int value = 1000;
  std::vector<Tree> chain;
  for (const Tree &reply : replies) {
    ApplyAndExtend(reply, side, chain);
    value = std::min(value, EvaluateLeaf());
    UndoChain(reply, chain);
    if (value <= bound)
      break;
  }
  return value;
}

// Scores squares_ for red, the searching side, higher being better. Men count about 40 and kings
// 60, so the small terms mostly decide between equal material. The pointers m1_, m2_ and m3_ must
// be set to the first three moves of the line; level 3 adds the expert terms.
int CheckersAI::EvaluateLeaf() {
  const bool expert = level_ == 3;
  int v = 0;
  // The opponent captured and the next move did not take anything back. The cost of 200 equals
  // five men, so such a line is chosen only when the others are as bad or worse.
  if (!m1_->IsJump() && m2_->IsJump() && !m3_->IsJump())
    v -= 200;
  int redMaterial = 0, blackMaterial = 0, redGuard = 0, blackGuard = 0, opposition = 0, weights = 0;
  bool kingSeen = false, noMan = true;
  const bool advanceRule = Is(*m1_, 29, 25) || Is(*m1_, 25, 22) || Is(*m1_, 22, 18);
  for (int n = 1; n <= 32; ++n) {
    const Sqr &s = squares_[n];
    switch (s.contents) {
    case REDMAN:
      v += n <= 4 ? 60 : 40;
      // The ranges do not overlap. A red man on 14 gets 40 + 1 here, and 1 more below if the root
      // had at least five red men, making 42 before the expert terms.
      v += InRange(n, 13, 16) + InRange(n, 9, 12) + 2 * InRange(n, 5, 8);
      if (redMen_ >= 5 && In(n, {14, 15, 18, 19, 23, 24, 27, 28}))
        v += 1;
      redGuard += In(n, {26, 30, 31, 32});
      if (expert) {
        redMaterial += 2;
        noMan = false;
        opposition += OnOppositionRow(n);
        if (n == 30) {
          v += 3;
          for (int b : {17, 18, 21, 22})
            if (squares_[b].contents == BLACKMAN) {
              v += 1;
              break;
            }
        }
        if (n == 32) {
          v += 3;
          for (int b : {19, 20, 23, 24})
            if (squares_[b].contents == BLACKMAN) {
              v += 1;
              break;
            }
        }
        v += (n == 9 || n == 13) && m_ >= 11 && m_ <= 24;
        v += InCentre(n) && m_ < 14;
        v += advanceRule ? 3 : 0;
        v += (s.neighbour[0] == 0) + (s.neighbour[1] == 0);
      }
      break;
    case REDKING:
      v += 60;
      kingSeen = true;
      // Stays set until the next Search, where it switches the rule for choosing among root moves
      // and starts the record of the last moves.
      redKingSeen_ = true;
      v += (s.neighbour[2] && squares_[s.neighbour[2]].contents == BLACKMAN) +
           (s.neighbour[3] && squares_[s.neighbour[3]].contents == BLACKMAN);
      if (expert) {
        redMaterial += 3;
        opposition += OnOppositionRow(n);
        v += InRange(n, 9, 32) + InCentre(n);
      }
      break;
    case BLACKMAN:
      v -= n <= 28 ? 40 : 60;
      if (expert) {
        blackMaterial += 2;
        noMan = false;
        opposition += OnOppositionRow(n);
        blackGuard += In(n, {1, 2, 3, 7});
        v -= InRange(n, 17, 20) + 2 * InRange(n, 21, 24) + 4 * InRange(n, 25, 28);
        v -= InCentre(n);
      }
      break;
    case BLACKING:
      v -= 60;
      kingSeen = true;
      if (expert) {
        blackMaterial += 3;
        opposition += OnOppositionRow(n);
        weights += threeKings_ ? 0 : BlackKingWeight(n);
        v -= 2 * InRange(n, 1, 28) + InCentre(n);
      }
      break;
    default:
      break;
    }
  }
  if (expert) {
    if (m_ < 10 && (m1_->fromSqr == 26 || m1_->fromSqr == 27) && m1_->IsJump())
      v -= 5;
    // The guards are red men on 26, 30, 31 and 32, and black men on the opposite squares 7, 3, 2
    // and 1. Three points go to the side that alone has all four in place.
    if (redGuard == 4 && blackGuard != 4)
      v += 3;
    else if (blackGuard == 4 && redGuard != 4)
      v -= 3;
    // With a lead of at least 3, an exchange avoids the 2 points taken from other leaves, and it
    // earns 8 when the root had three red men or fewer.
    if (m2_->IsJump() && redMaterial >= blackMaterial + 3 && m3_->IsJump())
      v += redMen_ <= 3 ? 8 : 0;
    else
      v -= 2;
    if (blackMaterial == 0)
      v += 999;
    // Pieces of both colours on odd rows are counted together, and an odd total favours red once
    // material, at 2 a man and 3 a king, is below 24.
    if (redMaterial + blackMaterial < 24 && opposition % 2 == 1)
      v += noMan ? 8 : 3;
    if (!kingSeen && (squares_[26].contents == REDMAN || squares_[7].contents == REDMAN))
      v += 2;
    if (noMan)
      v += weights;
    if (twoKings_ || threeKings_)
      v += penalty_;
  }
  if (kingsBothSides_)
    v += kingStep_;
  if (!kingSeen && m_ < 31)
    v += DevelopmentBonus();
  return v;
}

// Rewards the root move if it is in one of the lists open at this stage. No pair is in two lists,
// so the result is 0 or 1; 11 to 8, for example, counts from m_ = 11 on.
int CheckersAI::DevelopmentBonus() const {
  const Tree &m = *m1_;
  auto any = [&m](std::initializer_list<std::pair<int, int>> pairs) {
    for (const auto &p : pairs)
      if (Is(m, p.first, p.second))
        return 1;
    return 0;
  };
  int bonus = any({{29, 25}, {25, 22}, {24, 19}, {22, 18}, {17, 14}, {17, 13}});
  if (m_ > 10)
    bonus += any({{11, 8}, {15, 10}, {11, 7}, {7, 2}});
  if (m_ >= 21)
    bonus += any({{27, 23}, {25, 21}, {23, 18}, {22, 17}, {10, 6}, {6, 2}, {8, 3}, {16, 11}, {15, 11}, {12, 8},
                  {10, 7}, {9, 6}, {8, 4}, {7, 3}, {6, 1}, {5, 1}});
  return bonus;
}

// The diagonal step toward the opponent's king met last in the root scan earns one point.
int CheckersAI::KingStepTerm(const Tree &m1) const {
  if (lastBlackKing_ == 0)
    return 0;
  // Rows are flipped so that a larger first number means nearer to row 0. With the king on 3 (row
  // 0, column 5) and the mover on 22 (row 5, column 2), direction 1 is chosen, and the step 22 to
  // 18 earns the point.
  const int kFirst = 7 - Row(lastBlackKing_), kSecond = Column(lastBlackKing_);
  const int oFirst = 7 - Row(m1.fromSqr), oSecond = Column(m1.fromSqr);
  int direction;
  if (kFirst > oFirst && kSecond > oSecond)
    direction = 1;
  else if (kFirst < oFirst && kSecond < oSecond)
    direction = 2;
  else if (kFirst <= oFirst && kSecond >= oSecond)
    direction = 3;
  else
    direction = 0;
  return squares_[m1.fromSqr].neighbour[direction] == m1.toSqr ? 1 : 0;
}

// True when red is ahead and the move would continue a back-and-forth: after 10 to 7 and 7 to 10,
// another 10 to 7 matches. Search uses it to prefer other moves.
bool CheckersAI::IsShuffleMove(const Tree &m1) const {
  return balance_ >= 1 && lastFrom_ != 0 && lastFrom_ == beforeTo_ && lastTo_ == beforeFrom_ &&
         m1.fromSqr == lastTo_ && m1.toSqr == lastFrom_;
}

// The caller sets m4.value to -1000, which remains if red has no answer and so counts as a loss.
// The loop ends once m4 reaches m3's value, since the opponent already has a reply at least as
// good for it.
int CheckersAI::SearchM4(Tree &m4, const Tree &m3) {
  std::vector<Tree> chain4, chain5, answers;
  ApplyAndExtend(m4, CHECKER_DARK, chain4);
  Generate(CHECKER_LIGHT, answers, false);
  for (Tree &m5 : answers) {
    m5.value = 1000;
    ApplyAndExtend(m5, CHECKER_LIGHT, chain5);
    m5.value = EvaluateReplies(CHECKER_DARK, m4.value);
    m4.value = std::max(m4.value, m5.value);
    UndoChain(m5, chain5);
    if (m4.value >= m3.value)
      break;
  }
  UndoChain(m4, chain4);
  return m4.value;
}

int CheckersAI::SearchM3(const Tree &m1, const Tree &m2, Tree &m3) {
  // Level 2 stops at the reply to m3. Level 3 looks two moves further when at most eight pieces
  // were on the board at the root, or when m2 and m3 are both jumps and the exchange may not be
  // finished.
  const bool leaf = level_ == 2 || (total_ > 8 && !(m2.IsJump() && m3.IsJump()));
  std::vector<Tree> chain;
  ApplyAndExtend(m3, CHECKER_LIGHT, chain);
  m3_ = &m3;
  m3.value = 1000;
  if (leaf) {
    m3.value = EvaluateReplies(CHECKER_DARK, m2.value);
  } else {
    std::vector<Tree> replies;
    Generate(CHECKER_DARK, replies, false);
    for (Tree &m4 : replies) {
      m4.value = -1000;
      m3.value = std::min(m3.value, SearchM4(m4, m3));
      m3_ = &m3;
      if (m3.value <= m2.value)
        break;
    }
  }
  (void)m1;
  UndoChain(m3, chain);
  return m3.value;
}

void CheckersAI::Search() {
  redKingSeen_ = false;
  kingsBothSides_ = twoKings_ = threeKings_ = false;
  scriptFrom_ = scriptTo_ = 0;
  penalty_ = 0;
  if (m_ <= 1) {
    openingLine_ = -1; // a new game's opening
    bookLeft_ = false;
    OpeningReply(best_); // with no reply, random play
    return;
  }
  std::vector<Tree> root;
  Generate(CHECKER_LIGHT, root, true);
  NoteEndings();
  if (twoKings_)
    TwoKingsScript(CHECKER_LIGHT);
  else if (threeKings_)
    ThreeKingsScript(CHECKER_LIGHT);
  // The step toward a king is scored only outside the two special endings, which have penalties of
  // their own.
  kingsBothSides_ = kingsBothSides_ && !twoKings_ && !threeKings_;
  // With no root move best_ keeps fromSqr 0, and GetMove turns to the random player.
  if (root.empty()) {
    CheckersHost::Trace("AI's opponent wins\n");
    return;
  }
  best_ = root.front();
  best_.value = 1000;
  std::vector<Tree> ties;
  std::vector<Tree> chain1, chain2, replies, answers;
  for (Tree &m1 : root) {
    m1.value = 1000;
    // Both terms belong to the root move and are added at every leaf below it, so they must be set
    // before its replies are searched.
    penalty_ = twoKings_ ? TwoKingsPenalty(m1) : threeKings_ ? ThreeKingsPenalty(m1) : 0;
    kingStep_ = kingsBothSides_ ? KingStepTerm(m1) : 0;
    m1_ = &m1;
    ApplyAndExtend(m1, CHECKER_LIGHT, chain1);
    Generate(CHECKER_DARK, replies, false);
    for (Tree &m2 : replies) {
      m2.value = -1000;
      m2_ = &m2;
      ApplyAndExtend(m2, CHECKER_DARK, chain2);
      Generate(CHECKER_LIGHT, answers, false);
      for (Tree &m3 : answers) {
        m2.value = std::max(m2.value, SearchM3(m1, m2, m3));
        m2_ = &m2;
        // The opponent will not allow a line this good when an earlier reply holds m1 lower. Root
        // moves themselves are not cut short against best_, so equal root values are true ties.
        if (m2.value >= m1.value)
          break;
      }
      UndoChain(m2, chain2);
      m1.value = std::min(m1.value, m2.value);
    }
    UndoChain(m1, chain1);
    // The root choice.
    const bool shuffle = IsShuffleMove(m1);
    // Early on, or with few men, equal moves are gathered for a random pick. A shuffle move is
    // kept out of ties, so an equal alternative replaces it.
    if (m_ <= 18 || redMen_ <= 3) {
      if (&m1 == &root.front())
        best_ = m1;
      if (m1.value == best_.value && !shuffle) {
        ties.insert(ties.begin(), m1);
      } else if (m1.value > best_.value && !shuffle) {
        best_ = m1;
        ties.assign(1, m1);
      }
    } else if (!redKingSeen_) {
      if (m1.value > best_.value || &m1 == &root.front())
        best_ = m1;
    } else {
      // Once a red king has turned up in any leaf, a man's move is preferred to a king's move of
      // equal value. The squares are read from the root board, so m1 must already be undone here.
      const bool bestKing = squares_[best_.fromSqr].contents == REDKING;
      const bool m1Man = squares_[m1.fromSqr].contents == REDMAN;
      if (&m1 == &root.front())
        best_ = m1;
      else if (m1.value == best_.value && !shuffle && bestKing && m1Man)
        best_ = m1;
      else if (m1.value > best_.value && !shuffle)
        best_ = m1;
    }
  }
  if ((m_ <= 18 || redMen_ <= 3) && !ties.empty())
    best_ = ties[static_cast<size_t>(CheckersHost::Random(static_cast<int>(ties.size())))];
  // A jump this early sets bookLeft_, which outlasts this call and keeps the opening reply from
  // being asked for when m_ is 4 or 5.
  if (m_ <= 3 && best_.IsJump())
    bookLeft_ = true;
  if (m_ <= 3 && !best_.IsJump())
    OpeningReply(best_);
  if (!best_.IsJump() && m_ <= 5 && !bookLeft_)
    OpeningReply(best_);
  if (redKingSeen_) {
    beforeFrom_ = lastFrom_;
    beforeTo_ = lastTo_;
    lastFrom_ = best_.fromSqr;
    lastTo_ = best_.toSqr;
  }
  // A scripted move replaces the searched one except when that is a jump, because then every root
  // move is a jump and a plain step would break the rule.
  if (scriptFrom_ != 0 && !best_.IsJump()) {
    best_.fromSqr = scriptFrom_;
    best_.toSqr = scriptTo_;
    best_.capSqr = 0;
  }
}

// Tells whether the side to move can capture the piece on p, by asking the rules about a jump over
// it along both diagonals in both directions. A piece of the side to move gives false.
bool CheckersAI::IsJumpable(CheckersPoint p) const {
  const int v = state_.GetBoardPiece(p);
  if (v == 0 || CheckersState::GetPieceColor(v) != CheckersState::GetOppositeColor(state_.GetCurrentPlayerColor()))
    return false;
  const int current = state_.GetCurrentPlayer();
  auto at = [&p](int dx, int dy) { return CheckersPoint{static_cast<int8_t>(p.x + dx), static_cast<int8_t>(p.y + dy)}; };
  return state_.IsMoveLegal(current, at(-1, -1), at(1, 1)) || state_.IsMoveLegal(current, at(1, 1), at(-1, -1)) ||
         state_.IsMoveLegal(current, at(1, -1), at(-1, 1)) || state_.IsMoveLegal(current, at(-1, 1), at(1, -1));
}

int CheckersAI::CountJumpable() const {
  int n = 0;
  for (int8_t y = 0; y < 8; ++y)
    for (int8_t x = 0; x < 8; ++x)
      n += IsJumpable({x, y});
  return n;
}

// Plays the move on the real state, hands the turn to the opponent and tests the moved piece
// alone; other pieces the move exposes are not noticed. The whole position is restored before
// returning.
bool CheckersAI::IsSafePlay(int player, CheckersPoint from, CheckersPoint to) {
  const CheckersPosition saved = state_.position;
  state_.MakeMove(player, from, to);
  state_.position.currentPlayer = static_cast<int8_t>(1 - player);
  const bool jumpable = IsJumpable(to);
  state_.position = saved;
  return !jumpable;
}

// Counts what the opponent could capture before and after the move. The turn is given to the
// opponent for each count and back to the player for MakeMove. The drop must be real: 2 before and
// 2 after gives false.
bool CheckersAI::ReducesVulnerability(int player, CheckersPoint from, CheckersPoint to) {
  const CheckersPosition saved = state_.position;
  state_.position.currentPlayer = static_cast<int8_t>(1 - player);
  const int before = CountJumpable();
  state_.position.currentPlayer = static_cast<int8_t>(player);
  state_.MakeMove(player, from, to);
  state_.position.currentPlayer = static_cast<int8_t>(1 - player);
  const int after = CountJumpable();
  state_.position = saved;
  CheckersHost::Trace("vulnerable: %d before, %d after\n", before, after);
  return after < before;
}

bool CheckersAI::PickRandomPlay(int player, CheckersPoint *from, CheckersPoint *to, bool loose) {
  if (player != state_.GetCurrentPlayer())
    return false;
  // The list holds 32 moves: a position with more (kings in the open) never offers the rest.
  constexpr int kMaxRandomMoves = 32;
  CheckersPoint moves[kMaxRandomMoves][2];
  int n = 0;
  for (int8_t x = 0; x < 8; ++x)
    for (int8_t y = 0; y < 8; ++y)
      for (const CheckersPoint &t : kTargets) {
        const CheckersPoint f{x, y}, d{static_cast<int8_t>(x + t.x), static_cast<int8_t>(y + t.y)};
        if (n < kMaxRandomMoves && CheckersState::GetPieceColor(state_.GetBoardPiece(f)) == state_.GetPlayerColor(player) &&
            state_.IsMoveLegal(player, f, d)) {
          moves[n][0] = f;
          moves[n][1] = d;
          ++n;
        }
      }
  if (n == 0)
    return false;
  // Every draw is written to from and to, so if none passes, the last one stands. A strict player
  // with 7 moves spends 21 draws looking for fewer exposed pieces, then up to 21 looking for a
  // piece that cannot be taken. With nothing exposed at the start, the first half cannot succeed.
  for (int draw = 0; draw < 6 * n; ++draw) {
    const int i = CheckersHost::Random(n);
    *from = moves[i][0];
    *to = moves[i][1];
    if (!loose && draw < 3 * n) {
      if (ReducesVulnerability(player, *from, *to))
        break;
      continue;
    }
    // The loose player skips this test on about one draw in five and draws again.
    if ((!loose || CheckersHost::Random(5) != 0) && IsSafePlay(player, *from, *to))
      break;
    CheckersHost::Trace("Picked an unsafe play.\n");
  }
  return true;
}

// Refuses during the first 15 moves, then accepts unless ahead, with men at 2 and kings at 3. A
// king and four men against five men lead by 11 - 10 = 1 and refuse; against six men they accept
// at -1.
bool CheckersAI::AcceptsDraw(int player) const {
  if (state_.position.moveCount < 15)
    return false;
  const int o = CheckersState::GetNextPlayer(player);
  const int lead = 3 * state_.CountKings(player) + 2 * state_.CountMen(player) - 2 * state_.CountMen(o) -
                   3 * state_.CountKings(o);
  return lead < 1;
}

// Remarks are made only when player one is the computer. Event 3 and unknown events return false,
// and comment is then left unchanged.
bool CheckersAI::GetComment(int event, bool playerOneIsComputer, CheckersComment *comment) const {
  if (!playerOneIsComputer || !comment)
    return false;
  const int p = state_.GetCurrentPlayer();
  const int goodResult = p == 1 ? 1064 : 1063;
  CheckersComment c;
  switch (event) {
  case 0:
    c = {1, -1, goodResult, 0.5f, 0.5f};
    break;
  case 1:
    c = {1, -1, goodResult, 0.5f, 1.0f};
    break;
  case 2:
    c = {1, p == 1 ? 3035 : 3034, goodResult, 0.2f, 1.0f};
    break;
  case 4:
    c = {1, 3037, -1, 0.5f, 1.0f};
    break;
  case 5:
    c = {1, 1053, -1, 0.5f, 1.0f};
    break;
  case 6: {
    const uint32_t r = state_.position.result;
    // The order matters: a win by player zero is tested before the result codes, and whatever
    // matches none of them gets the last value.
    const int situation = state_.HasPlayerZeroWon() ? 1167 : r == 3 ? 1161 : r == 2 ? 1091 : 1045;
    c = {1, situation, -1, 0.5f, 1.0f};
    break;
  }
  default:
    return false;
  }
  *comment = c;
  return true;
}
