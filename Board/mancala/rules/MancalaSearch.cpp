#include "mancala/rules/MancalaSearch.h"
#include "mancala/rules/MancalaPits.h"

#include <algorithm>
#include <cstring>

namespace mancala {
namespace {
int RowOwner(int pit) { return pit < 6 ? 0 : 1; }

// The pits of the examined row that can capture, with where they land.
template <class F> void ForCapturingPits(const MancalaSnapshot &s, int seat, F found) {
  const int base = seat == 0 ? 0 : 7, store = StoreOf(seat);
  for (int i = 0; i < 6; ++i) {
    const int p = base + i, c = s.count[p];
    if (c < 1 || c > 13)
      continue;
    const int land = s.landing[p];
    if (!InRow(seat, land))
      continue;
    const bool captures = s.count[land] == 0 || land == p || (s.count[land] == store - land && p < land);
    if (captures)
      found(i, land);
  }
}
} // namespace

void FindThreats(const MancalaSnapshot &s, int16_t out[6]) {
  std::fill(out, out + 6, int16_t{0});
  ForCapturingPits(s, 1 - (s.turn & 1), [&](int, int land) { out[(12 - land) % 7] = s.count[12 - land]; });
}

void FindCaptures(const MancalaSnapshot &s, int16_t out[6]) {
  std::fill(out, out + 6, int16_t{0});
  ForCapturingPits(s, s.turn & 1, [&](int i, int land) { out[i] = s.count[12 - land]; });
}

int16_t Evaluate(const MancalaSnapshot &s, int searchingSide, int stoneTotal) {
  const int own = s.count[StoreOf(searchingSide)], opp = s.count[StoreOf(1 - searchingSide)];
  const int half = stoneTotal / 2;
  int score = own > half ? 1000 : opp > half ? -1000 : 0;
  score += 8 * (own - opp);
  int16_t a[6], b[6];
  FindThreats(s, a);
  FindCaptures(s, b);
  const int sign = s.turn == searchingSide ? 1 : -1;
  for (int i = 0; i < 6; ++i)
    score += sign * (8 * b[i] - 4 * a[i]);
  return static_cast<int16_t>(score);
}

bool IsOpponentInTrouble(const MancalaSnapshot &s, int stonesPerPit) {
  MancalaSnapshot flipped = s;
  flipped.turn = static_cast<int8_t>(1 - (s.turn & 1));
  int16_t a[6];
  FindThreats(flipped, a);
  return std::count_if(a, a + 6, [&](int16_t v) { return v > stonesPerPit; }) >= 2;
}
} // namespace mancala

void FillLandings(MancalaSnapshot &s) {
  for (int p = 0; p < 14; ++p) {
    if (mancala::IsStore(p) || s.count[p] <= 0) {
      s.landing[p] = NO_LANDING;
      continue;
    }
    int target = p;
    for (int k = 0; k < s.count[p]; ++k)
      target = mancala::NextPit(target, p < 6 ? 0 : 1);
    s.landing[p] = static_cast<int8_t>(target);
  }
}

bool MancalaSearch::Sow(MancalaSnapshot &s, int pit) {
  using namespace mancala;
  if (pit < 0 || pit >= kPits || IsStore(pit) || s.count[pit] <= 0)
    return false;
  int c = s.count[pit];
  s.count[pit] = 0;
  s.landing[pit] = NO_LANDING;
  const int mover = s.turn & 1, store = StoreOf(mover);
  int pos = pit;
  while (c-- > 0) {
    pos = NextPit(pos, mover);
    ++s.count[pos];
    if (!IsStore(pos)) {
      const int owner = RowOwner(pos);
      s.landing[pos] = static_cast<int8_t>(NextPit(s.landing[pos] == NO_LANDING ? pos : s.landing[pos], owner));
    }
  }
  if (pos != store) {
    s.turn = static_cast<int8_t>(1 - mover);
    const int opposite = Opposite(pos);
    if (s.count[pos] == 1 && InRow(mover, pos) && s.count[opposite] != 0) {
      s.count[store] = static_cast<int8_t>(s.count[store] + s.count[opposite] + 1);
      s.count[pos] = s.count[opposite] = 0;
      s.landing[pos] = s.landing[opposite] = NO_LANDING;
    }
  }
  auto rowEmpty = [&](int base) {
    for (int i = 0; i < 6; ++i)
      if (s.count[base + i])
        return false;
    return true;
  };
  auto sweep = [&](int base, int to) {
    for (int i = 0; i < 6; ++i) {
      s.count[to] = static_cast<int8_t>(s.count[to] + s.count[base + i]);
      s.count[base + i] = 0;
      s.landing[base + i] = NO_LANDING;
    }
  };
  if (rowEmpty(0))
    sweep(7, kStore1);
  else if (rowEmpty(7))
    sweep(0, kStore0);
  return true;
}

int16_t MancalaSearch::Evaluate(const MancalaSnapshot &s) {
  ++leaves;
  return mancala::Evaluate(s, searchingSide, stoneTotal);
}

void MancalaSearch::Start(const MancalaSnapshot &root, int skill, int total, std::function<int(int)> random) {
  best = -1;
  level = 0;
  deepest = 0;
  nodes = 1;
  leaves = 0;
  cutoffs = 0;
  if (skill <= 1)
    maxPlies = 0;
  else if (skill == 2)
    maxPlies = 3;
  else if (skill == 3)
    maxPlies = 6;
  searchingSide = root.turn & 1;
  stoneTotal = total > 0 ? total : 1;
  random_ = std::move(random);
  MancalaSearchFrame &f = frames[0];
  f.snapshot = root;
  f.plies = 0;
  f.value = -1000000;
  f.chosen = 0;
  OrderMoves(f);
}

void MancalaSearch::OrderMoves(MancalaSearchFrame &frame) const {
  const MancalaSnapshot &s = frame.snapshot;
  int16_t a[6], b[6];
  mancala::FindThreats(s, a);
  mancala::FindCaptures(s, b);
  const int base = (s.turn & 1) == 0 ? 0 : 7;
  std::memset(frame.candidates, kNone, sizeof frame.candidates);
  if (s.count[base + 5] == 1) {
    frame.candidates[0] = static_cast<uint8_t>(base + 5);
    return;
  }
  int16_t score[6];
  for (int i = 0; i < 6; ++i) {
    const int c = s.count[base + i];
    if (c <= 0) {
      score[i] = -1;
      continue;
    }
    int v = 0;
    if (c == 6 - i)
      v += (i + 1) * 1000;
    else if (c > 13)
      v += i * 10;
    if (a[i] != 0)
      v += a[i] * 100;
    if (b[i] != 0)
      v += (6 - i) * 1000;
    score[i] = static_cast<int16_t>(v);
    frame.candidates[i] = static_cast<uint8_t>(base + i);
  }
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j <= 4 - k; ++j)
      if (score[j] < score[j + 1]) {
        std::swap(score[j], score[j + 1]);
        std::swap(frame.candidates[j], frame.candidates[j + 1]);
      }
}

bool MancalaSearch::TryCutoff(int32_t v, int &index) {
  if (level < 2)
    return false;
  const int taker = frames[level - 1].snapshot.turn;
  int j = level - 2;
  while (j > 0 && frames[j].snapshot.turn == taker)
    --j;
  if (j <= 0 || frames[j].value == kUnvalued || frames[j].snapshot.turn == taker)
    return false;
  const bool maximising = frames[j].snapshot.turn == searchingSide;
  if (maximising ? v > frames[j].value : v < frames[j].value)
    return false;
  level = static_cast<int16_t>(j);
  index = frames[j].chosen;
  ++cutoffs;
  return true;
}

void MancalaSearch::Run() {
  for (;;) {
    MancalaSearchFrame *frame = &frames[level];
    int i = 0;
    while (i < 6 && frame->candidates[i] == kNone)
      ++i;
    if (i == 6 && level == 0)
      return; // no sowing at all: the game is over
    if (i < 6) {
      frame->chosen = static_cast<int8_t>(i);
      MancalaSearchFrame &child = frames[level + 1];
      child.snapshot = frame->snapshot;
      Sow(child.snapshot, frame->candidates[i]);
      child.plies = static_cast<int8_t>(frame->plies + (child.snapshot.turn != frame->snapshot.turn ? 1 : 0));
      child.value = kUnvalued;
      child.chosen = 0;
      ++level;
      ++nodes;
      deepest = std::max(deepest, level);
      // The last frame of the stack is scored as a leaf, however long the chain.
      if (child.plies < maxPlies && level < kFrames - 1) {
        OrderMoves(child);
        continue;
      }
    }
    const MancalaSearchFrame &closing = frames[level];
    const int32_t v = closing.value == kUnvalued ? Evaluate(closing.snapshot) : closing.value;
    if (!TryCutoff(v, i)) {
      --level;
      MancalaSearchFrame &parent = frames[level];
      i = parent.chosen;
      if (parent.snapshot.turn == searchingSide) {
        if (level == 0) {
          if (v > parent.value - 5 && (v > parent.value + 5 || random_(2) != 0)) {
            parent.value = v;
            best = parent.candidates[i];
          }
        } else if (v > parent.value) {
          parent.value = v;
        }
      } else if (v < parent.value || parent.value == kUnvalued) {
        parent.value = v;
      }
    }
    MancalaSearchFrame &at = frames[level];
    at.candidates[i] = kNone;
    if (level == 0 && (i >= 5 || at.candidates[i + 1] == kNone))
      return;
  }
}
