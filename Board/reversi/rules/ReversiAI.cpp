/*
 * Chooses a computer move by a depth-limited minimax search with cutoffs, kept on an explicit
 * stack of frames instead of recursion. Prepare must come first: it fills frame 0 with the
 * position and its legal moves. Search then walks the tree and leaves its choice in bestX_ and
 * bestY_, which stay -1 when there is no move. Leaves are scored from the computer's side, so its
 * frames keep the highest value and the opponent's the lowest. A move that has been tried is
 * overwritten with -1 in its frame.
 */
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiEdgeTable.h"
#include "reversi/rules/ReversiHost.h"

namespace {
const int kCorners[4][2] = {{0, 0}, {0, 7}, {7, 0}, {7, 7}};
// The X squares with their corners.
const int kXSquares[4][4] = {{1, 1, 0, 0}, {6, 1, 7, 0}, {1, 6, 0, 7}, {6, 6, 7, 7}};
} // namespace

void ReversiAI::Prepare(const ReversiRules &rules, const ReversiPosition &root, int moveCount, int skill) {
  rules_ = rules;
  skill_ = skill >= 1 && skill <= 3 ? skill : 3;
  moveCount_ = moveCount;
  computerSeat_ = root.side;
  ply_ = 0;
  // Counted in plies below the root: without passes, 2 is a move and its reply, and 4 is two of
  // each.
  maxDepth_ = skill_ == 1 ? 2 : 4;
  bestX_ = bestY_ = -1;
  ReversiSearchFrame &frame = frames_[0];
  frame.position = root;
  frame.depth = 0;
  frame.best = kReversiNoValue;
  frame.cachedMobility = -1;
  frame.childIndex = 0;
  GenerateMoves(frame);
}

void ReversiAI::GenerateMoves(ReversiSearchFrame &frame) const {
  // Legal moves are packed at the front and the rest set to -1. Search relies on this at the root,
  // where a -1 in the next entry means that no moves are left.
  int n = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (n < 60 && rules_.IsLegalMove(frame.position, x, y))
        frame.moves[n++] = {x, y};
  for (; n < 60; ++n)
    frame.moves[n] = {-1, -1};
}

static int FirstOpenMove(const ReversiSearchFrame &frame) {
  for (int i = 0; i < 60; ++i)
    if (frame.moves[i].x != -1)
      return i;
  return -1;
}

void ReversiAI::Search() {
  for (;;) {
    ReversiSearchFrame &current = frames_[ply_];
    const int open = FirstOpenMove(current);
    if (open < 0 && ply_ == 0)
      return; // no move at the root
    bool expand = false;
    if (open >= 0 && ply_ < 63) {
      current.childIndex = static_cast<int8_t>(open);
      ReversiSearchFrame &next = frames_[++ply_];
      next.position = current.position;
      rules_.ApplyMove(next.position, current.moves[open].x, current.moves[open].y);
      // The turn goes to the other seat unless it has no legal move. Whose frame it is must
      // therefore be read from side, not from whether the ply is odd or even.
      next.position.side = static_cast<int16_t>(1 - current.position.side);
      if (rules_.CountLegalMoves(next.position) == 0)
        next.position.side = current.position.side; // the other seat passes
      // A pass counts as a ply too, so the depth always grows and the stack stays short.
      next.depth = static_cast<int8_t>(current.depth + 1);
      next.best = kReversiNoValue;
      next.cachedMobility = -1;
      next.childIndex = 0;
      // A frame at the depth limit gets no moves and is valued at once, below.
      if (next.depth < maxDepth_) {
        GenerateMoves(next);
        expand = true;
      }
    }
    if (expand)
      continue;
    ReversiSearchFrame &valued = frames_[ply_];
    // No best value means a leaf, or a position where neither seat can move, so it is scored
    // directly. Otherwise the frame's moves are used up and its best is the result.
    const int32_t value =
        valued.best == kReversiNoValue ? Evaluate(valued.position, NearestOpposite(ply_ - 1, valued.position.side))
                                       : valued.best;
    int child = 0;
    if (!IsCutoff(value, child)) {
      --ply_;
      ReversiSearchFrame &parent = frames_[ply_];
      child = parent.childIndex;
      if (IsComputer(parent.position)) {
        // Strictly greater, so the first of several equal moves is kept.
        if (value > parent.best) {
          parent.best = value;
          if (ply_ == 0) {
            bestX_ = parent.moves[child].x;
            bestY_ = parent.moves[child].y;
          }
        }
      } else if (value < parent.best || parent.best == kReversiNoValue) {
        parent.best = value;
      }
    }
    // After a cutoff, ply_ and child already refer to the ancestor jumped to, so this drops that
    // ancestor's whole current branch.
    frames_[ply_].moves[child] = {-1, -1};
    if (ply_ > 0)
      continue;
    if (child >= 59 || frames_[0].moves[child + 1].x == -1)
      return;
  }
}

ReversiSearchFrame *ReversiAI::NearestOpposite(int from, int side) {
  for (int i = from; i >= 0; --i)
    if (frames_[i].position.side != side)
      return &frames_[i];
  return nullptr;
}

bool ReversiAI::IsCutoff(int32_t value, int &childIndex) {
  if (ply_ <= 1)
    return false;
  const ReversiSearchFrame &parent = frames_[ply_ - 1];
  // The nearest frame above the parent where the other side moves; passes can put it more than one
  // step up. If the computer already has 12 there and this reply gives 9, the parent can be worth
  // 9 at most, so the move leading to it is abandoned. Equal values cut as well.
  ReversiSearchFrame *k = NearestOpposite(ply_ - 2, parent.position.side);
  if (!k || k->best == kReversiNoValue)
    return false;
  const bool maximising = IsComputer(k->position);
  if (maximising ? value <= k->best : value >= k->best) {
    ply_ = static_cast<int16_t>(k - frames_);
    childIndex = k->childIndex;
    return true;
  }
  return false;
}

int32_t ReversiAI::Evaluate(const ReversiPosition &position, ReversiSearchFrame *ancestor) {
  // Finished positions get their true result even in the opening. moveCount_ is the count at the
  // root, so one search uses the same kind of estimate and the same weights throughout.
  const int32_t over = GameOverScore(position);
  if (over != kReversiNoValue)
    return over;
  if (moveCount_ < 8)
    return ReversiHost::Random(100);
  if (skill_ != 3)
    return SimpleScore(position);
  const int n = moveCount_ + 1;
  return EdgeWeight(n) * EdgeScore(position) + MobilityWeight(n) * Mobility(position, ancestor) +
         99 * Potential(position);
}

int32_t ReversiAI::GameOverScore(const ReversiPosition &position) const {
  const int mover = rules_.MoverColour(position);
  // Counted for the side to move: a full board with 40 against 24 gives 16000000, and a drawn one
  // gives 0.
  const int m = ReversiRules::CountDiscs(position, mover), o = ReversiRules::CountDiscs(position, 3 - mover);
  int32_t value = kReversiNoValue;
  if (m == 0)
    value = -1000000 * o;
  if (o == 0)
    value = 1000000 * m;
  if (ReversiRules::CountEmpty(position) == 0)
    value = 1000000 * (m - o);
  return value == kReversiNoValue ? value : ForComputer(position, value);
}

int32_t ReversiAI::SimpleScore(const ReversiPosition &position) const {
  // Counted from the computer's side at once, so ForComputer isn't needed. With 30 discs to 25 and
  // one corner held, the result is 5 + 20 = 25.
  const int mine = rules_.ColourOfSeat(computerSeat_), theirs = 3 - mine;
  int32_t value = ReversiRules::CountDiscs(position, mine) - ReversiRules::CountDiscs(position, theirs);
  for (const auto &c : kCorners) {
    const int cell = position.At(c[0], c[1]);
    value += cell == mine ? 20 : cell == theirs ? -20 : 0;
  }
  return value;
}

int32_t ReversiAI::EdgeScore(const ReversiPosition &position) const {
  int32_t score = 0;
  for (int edge = 0; edge < 4; ++edge)
    score += EdgeValue(position, edge);
  for (const auto &s : kXSquares)
    score += XSquarePenalty(position, s[0], s[1], s[2], s[3]);
  return score;
}

int32_t ReversiAI::EdgeValue(const ReversiPosition &position, int edge) const {
  // Colours are exchanged when colour 2 is to move, so the table is read with the mover as 1.
  const bool swap = rules_.MoverColour(position) == 2;
  int index = 0;
  for (int i = 7; i >= 0; --i) {
    const int x = edge < 2 ? i : (edge == 2 ? 0 : 7), y = edge < 2 ? (edge == 0 ? 0 : 7) : i;
    int cell = position.At(x, y);
    if (swap && cell != 0)
      cell = 3 - cell;
    // Builds a base-3 number with square 7 as the highest digit. A mover's disc on 7 and an
    // opposing one on 0, with the rest empty, give 2187 + 2 = 2189.
    index = index * 3 + cell;
  }
  return ForComputer(position, kReversiEdgeTable[index]);
}

int32_t ReversiAI::XSquarePenalty(const ReversiPosition &position, int x, int y, int cornerX, int cornerY) const {
  const int cell = position.At(x, y);
  if (cell == 0 || position.At(cornerX, cornerY) != 0)
    return 0;
  // Grows as the game goes on: 5000 at move 20. Multiplying before dividing keeps the fraction
  // from being cut to 0.
  const int32_t penalty = 15000 * moveCount_ / 60;
  return cell == rules_.ColourOfSeat(computerSeat_) ? -penalty : penalty;
}

int32_t ReversiAI::Mobility(const ReversiPosition &position, ReversiSearchFrame *ancestor) const {
  const int m = rules_.MobilityMeasure(position);
  int a = 0;
  if (ancestor) {
    // Kept in the ancestor's frame so that other leaves below it reuse the measure; a negative
    // value means it hasn't been taken yet.
    if (ancestor->cachedMobility < 0)
      ancestor->cachedMobility = static_cast<int16_t>(rules_.MobilityMeasure(ancestor->position));
    a = ancestor->cachedMobility;
  }
  return ForComputer(position, Ratio(m, a));
}

int32_t ReversiAI::Potential(const ReversiPosition &position) const {
  const int s = rules_.MoverColour(position), t = 3 - s;
  int es = 0, ns = 0, et = 0, nt = 0, fs = 0, ft = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int cell = position.At(x, y);
      if (cell == 0) {
        const int sn = ReversiRules::CountNeighbours(position, x, y, s);
        const int tn = ReversiRules::CountNeighbours(position, x, y, t);
        es += sn > 0;
        ns += sn;
        et += tn > 0;
        nt += tn;
      } else if (ReversiRules::HasNeighbour(position, x, y, 0)) {
        (cell == s ? fs : ft) += 1;
      }
    }
  // The opponent's counts go first here, whereas Mobility puts the mover's first, because discs
  // beside empty squares are a burden to their owner. An empty square touching three of the
  // mover's discs adds 1 to es and 3 to ns.
  return ForComputer(position, Ratio(ft, fs) + Ratio(et, es) + Ratio(nt, ns));
}
