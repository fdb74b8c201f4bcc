#include "mancala/rules/MancalaSearch.h"
#include "mancala/rules/MancalaPits.h"
#include "mancala/rules/MancalaWideScan.h"

#include <algorithm>
#include <cstring>

namespace mancala {
namespace {
// A row's capturing pits, found without a branch a pit (the search asks this of every
// position it makes): land[i] is where the pit at place i lands, or -1 when it cannot
// capture. A pit captures when it holds 1 to 13 stones and lands in its own row, on an
// empty pit, on itself, or on a pit that can first be sown exactly into the store.
struct RowCaptures {
  int land[6];
};

inline RowCaptures CapturingPits(const MancalaSnapshot &s, int seat) {
  const int base = seat == 0 ? 0 : 7, store = StoreOf(seat);
  RowCaptures out;
  for (int i = 0; i < 6; ++i) {
    const int p = base + i, c = s.count[p], land = s.landing[p];
    const bool stones = static_cast<unsigned>(c - 1) < 13u;
    const bool inRow = static_cast<unsigned>(land - base) < 6u;
    const int at = inRow ? land : p; // a pit of the row, read whatever the landing
    const int there = s.count[at];
    const bool captures = stones & inRow & ((there == 0) | (at == p) | ((there == store - at) & (p < at)));
    out.land[i] = captures ? at : -1;
  }
  return out;
}

// The two lists of open captures of a snapshot at once.
inline void OpenCaptures(const MancalaSnapshot &s, int16_t threats[6], int16_t captures[6]) {
  const int mover = s.turn & 1;
  // Victims by their place in the mover's row; later finds of one victim write the same.
  int16_t victims[7] = {};
  const RowCaptures theirs = CapturingPits(s, 1 - mover);
  const int theirBase = mover == 0 ? 7 : 0;
  for (int i = 0; i < 6; ++i) {
    const int land = theirs.land[i];
    victims[land < 0 ? 6 : 5 - (land - theirBase)] = s.count[12 - (land < 0 ? 0 : land)];
  }
  std::copy(victims, victims + 6, threats);
  const RowCaptures ours = CapturingPits(s, mover);
  for (int i = 0; i < 6; ++i) {
    const int land = ours.land[i];
    captures[i] = land < 0 ? int16_t{0} : int16_t{s.count[12 - land]};
  }
}
} // namespace

void FindThreats(const MancalaSnapshot &s, int16_t out[6]) {
  int16_t captures[6];
  OpenCaptures(s, out, captures);
}

void FindCaptures(const MancalaSnapshot &s, int16_t out[6]) {
  int16_t threats[6];
  OpenCaptures(s, threats, out);
}

int16_t Evaluate(const MancalaSnapshot &s, int searchingSide, int stoneTotal) {
  const int own = s.count[StoreOf(searchingSide)], opp = s.count[StoreOf(1 - searchingSide)];
  const int half = stoneTotal / 2;
  int score = own > half ? 1000 : opp > half ? -1000 : 0;
  score += 8 * (own - opp);
  if (UsesWideScan()) {
    const int open = WideOpenTerm(s);
    return static_cast<int16_t>(s.turn == searchingSide ? score + open : score - open);
  }
  // The sums of the two lists, without the lists: a victim open to several pits counts once.
  const int mover = s.turn & 1;
  const RowCaptures theirs = CapturingPits(s, 1 - mover), ours = CapturingPits(s, mover);
  int threatened = 0, taken = 0;
  unsigned seen = 0;
  for (int i = 0; i < 6; ++i) {
    const int land = theirs.land[i], at = land < 0 ? 0 : land;
    const unsigned bit = land < 0 ? 0u : 1u << at;
    threatened += (bit & ~seen) != 0 ? s.count[12 - at] : 0;
    seen |= bit;
    const int mine = ours.land[i];
    taken += mine < 0 ? 0 : s.count[12 - mine];
  }
  const int open = 8 * taken - 4 * threatened;
  return static_cast<int16_t>(s.turn == searchingSide ? score + open : score - open);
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

namespace {
// A row pit's landing after one more stone, by the pit and its landing entry (as a byte):
// one step of the pit owner's rule, from the pit itself where it had no landing.
struct LandingSteps {
  int8_t next[14][256];
  constexpr LandingSteps() : next{} {
    for (int pos = 0; pos < 14; ++pos)
      for (int entry = 0; entry < 256; ++entry) {
        const int landing = static_cast<int8_t>(entry);
        const int from = landing == NO_LANDING ? pos : landing >= 0 ? landing % 14 : 0;
        next[pos][entry] = mancala::kNextPit[pos < 6 ? 0 : 1][from];
      }
  }
};
constexpr LandingSteps kLandingSteps;

// Whether six pits from `first` on hold no stone (one load of the row).
inline bool RowEmpty(const MancalaSnapshot &s, int first) {
  uint64_t row = 0;
  std::memcpy(&row, s.count + first, 6);
  return row == 0;
}
} // namespace

bool MancalaSearch::Sow(MancalaSnapshot &s, int pit) {
  using namespace mancala;
  if (pit < 0 || pit >= kPits || IsStore(pit) || s.count[pit] <= 0)
    return false;
  int c = s.count[pit];
  s.count[pit] = 0;
  s.landing[pit] = NO_LANDING;
  const int mover = s.turn & 1, store = StoreOf(mover);
  const int8_t *next = mancala::kNextPit[mover];
  int pos = pit;
  while (c-- > 0) {
    pos = next[pos];
    ++s.count[pos];
    if (pos != kStore0 && pos != kStore1) {
      // The pit's landing moves one step by its owner's rule; an empty pit's lands next door.
      s.landing[pos] = kLandingSteps.next[pos][static_cast<uint8_t>(s.landing[pos])];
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
  auto sweep = [&](int base, int to) {
    for (int i = 0; i < 6; ++i) {
      s.count[to] = static_cast<int8_t>(s.count[to] + s.count[base + i]);
      s.count[base + i] = 0;
      s.landing[base + i] = NO_LANDING;
    }
  };
  if (RowEmpty(s, 0))
    sweep(7, kStore1);
  else if (RowEmpty(s, 7))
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
  const int base = (s.turn & 1) == 0 ? 0 : 7;
  std::memset(frame.candidates, kNone, sizeof frame.candidates);
  if (s.count[base + 5] == 1) {
    frame.candidates[0] = static_cast<uint8_t>(base + 5);
    return;
  }
  int16_t a[6], b[6];
  if (mancala::UsesWideScan())
    mancala::WideOpenCaptures(s, a, b);
  else
    mancala::OpenCaptures(s, a, b);
  // Each pit's score and place in one key, so that sorting the keys (all different) gives
  // the order of a stable sort by score, highest first: equal scores keep pit order.
  int key[6];
  for (int i = 0; i < 6; ++i) {
    const int c = s.count[base + i];
    int v = 0;
    if (c == 6 - i)
      v += (i + 1) * 1000;
    else if (c > 13)
      v += i * 10;
    v += a[i] * 100;
    v += b[i] != 0 ? (6 - i) * 1000 : 0;
    const int score = c <= 0 ? -1 : static_cast<int16_t>(v);
    key[i] = (score + 1) * 8 + (7 - i);
  }
  auto order = [&](int x, int y) { // the larger key first
    const int high = std::max(key[x], key[y]), low = std::min(key[x], key[y]);
    key[x] = high, key[y] = low;
  };
  order(1, 2), order(0, 2), order(0, 1), order(4, 5), order(3, 5), order(3, 4);
  order(0, 3), order(1, 4), order(2, 5), order(2, 4), order(1, 3), order(2, 3);
  for (int j = 0; j < 6; ++j)
    frame.candidates[j] = key[j] < 8 ? kNone : static_cast<uint8_t>(base + 7 - (key[j] & 7));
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
