// The target rules: shapes of moves onto one point, paired or single.
#include "Palmgammon/ai/opponent_context.h"

#include <algorithm>
#include <span>

namespace gammon {
namespace {

// Both flags must differ, which means one move takes the first die and the other the second. A
// move using both dice shares a die with any single-die move and cannot be paired with it.
bool DifferentDice(const Move &a, const Move &b) {
  return a.usesDie[0] != b.usesDie[0] && a.usesDie[1] != b.usesDie[1];
}

constexpr int kRuleSetPairs[] = {0, 1, 2, 3, 6, 7};
constexpr int kRuleSetSingles[] = {4, 5, 8};
constexpr int kRuleSetCover[] = {4, 5};
constexpr int kAllRules[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kRulesEnd = 9;

// Numbers 9 to 11 name hand-picked sets; other numbers mean the rules from 0 up to and including
// that number, so 3 gives rules 0 to 3 and 8 gives all nine. The spans point at constant arrays
// and stay valid after the return.
std::span<const int> RulesOf(int ruleSet) {
  switch (ruleSet) {
  case 9: return kRuleSetPairs;
  case 10: return kRuleSetSingles;
  case 11: return kRuleSetCover;
  default: return std::span<const int>(kAllRules).first(std::clamp(ruleSet + 1, 0, kRulesEnd));
  }
}

struct MovePair {
  const Move *first = nullptr;
  const Move *second = nullptr;
};

// The first two consecutive matches that use different dice.
template <typename Match> MovePair PairConsecutive(const MoveList &list, int t, Match match) {
  // Only the latest match is remembered. If two matches in a row use the same die, the later one
  // replaces the earlier and waits for a partner.
  const Move *previous = nullptr;
  for (const Move &m : list) {
    if (m.to != t || !match(m)) continue;
    if (previous && DifferentDice(*previous, m)) return {previous, &m};
    previous = &m;
  }
  return {};
}

// A pair of a first-kind and a second-kind move, each kept as the latest or the first seen.
template <typename MatchA, typename MatchB>
MovePair PairKinds(const MoveList &list, int t, MatchA isA, bool keepFirstA, MatchB isB, bool keepFirstB) {
  const Move *a = nullptr;
  const Move *b = nullptr;
  for (const Move &m : list) {
    if (m.to != t) continue;
    // With keepFirstA set, a later first-kind move does not replace a, but it can still be taken
    // as b if it matches the second kind. Without the flag the latest match replaces the earlier
    // one.
    if (isA(m) && !(keepFirstA && a)) a = &m;
    else if (isB(m) && !(keepFirstB && b)) b = &m;
    if (a && b && DifferentDice(*a, *b)) return {a, b};
  }
  return {};
}

} // namespace

// Tries one shape of move onto point t and returns true once it has played or queued something.
// Pair rules queue two moves, to be carried out in later steps, while rules 4, 5 and 8 play a
// single move at once. A point the human holds with two or more stones is refused straight away.
bool OpponentContext::TryRule(int t, int rule, int threshold) {
  if (IsBlocked(t) || rule >= kRulesEnd) return false;
  int thr = ThresholdPips(threshold);
  // Pairs made from two different dice make no sense on a double; rule 2 covers doubles by
  // queueing one move twice.
  bool pairRoll = !IsDouble() && UsesLeft() >= 2;
  auto fromBlot = [&](const Move &m) { return IsOwnBlot(m.from); };
  auto fromSpare = [&](const Move &m) { return OwnStones(m.from) >= 3; };
  auto fromSpareReaching = [&](const Move &m) { return OwnStones(m.from) >= 3 && AtOrBehind(m, thr); };
  auto fromPairBehind = [&](const Move &m) { return OwnStones(m.from) == 2 && AtOrBehind(m, thr); };
  auto queuePair = [&](MovePair pair) {
    if (!pair.first) return false;
    Move a = *pair.first, b = *pair.second;
    QueueMove(a.from, a.to);
    QueueMove(b.from, b.to);
    return true;
  };
  auto playFirst = [&](auto match) {
    auto it = std::find_if(list_.begin(), list_.end(), [&](const Move &m) { return m.to == t && match(m); });
    if (it == list_.end()) return false;
    PlayMoveNow(*it);
    return true;
  };
  switch (rule) {
  case 0:
    return pairRoll && queuePair(PairConsecutive(list_, t, fromBlot));
  case 1:
    return pairRoll && queuePair(PairKinds(list_, t, fromSpareReaching, false, fromBlot, false));
  case 2: {
    if (!IsDouble() || UsesLeft() < 2) return false;
    auto it = std::find_if(list_.begin(), list_.end(), [&](const Move &m) {
      int n = OwnStones(m.from);
      bool enough = n == 2 || n > 3 || (n == 3 && AtOrBehind(m, thr));
      // The move has to fit twice into the pips left. With double 3 and four uses there are 12
      // pips, so a 6-pip move fits and a 9-pip move, needing 18, does not.
      return m.to == t && enough && PipDistance(m) * 2 <= UsesLeft() * b_.dice[0];
    });
    if (it == list_.end()) return false;
    Move m = *it;
    QueueMove(m.from, m.to);
    QueueMove(m.from, m.to);
    return true;
  }
  case 3:
    return pairRoll && queuePair(PairConsecutive(list_, t, fromSpare));
  case 4:
    if (UsesLeft() < 1) return false;
    // A blot under fire is moved first; any other blot serves only when no exposed one can reach
    // t.
    return playFirst([&](const Move &m) { return fromBlot(m) && CountShots(m.from) > 0; }) || playFirst(fromBlot);
  case 5:
    return UsesLeft() >= 1 && playFirst(fromSpare);
  case 6:
    return pairRoll && queuePair(PairKinds(list_, t, fromPairBehind, true, fromBlot, false));
  case 7:
    return pairRoll && queuePair(PairKinds(list_, t, fromSpare, false, fromPairBehind, true));
  case 8:
    return UsesLeft() >= 1 && playFirst([&](const Move &m) { return AtOrBehind(m, thr); });
  }
  return false;
}

// Walks from a to b, both included, in either direction. The rules form the outer loop, so a
// preferred shape on the last point wins over a lesser shape on the first.
bool OpponentContext::TryTargets(int a, int b, PointTest test, int ruleSet, int threshold) {
  a = std::clamp(a, 1, 24);
  b = std::clamp(b, 1, 24);
  int step = a <= b ? 1 : -1;
  for (int rule : RulesOf(ruleSet))
    for (int t = a;; t += step) {
      if ((!test || test(*this, t)) && TryRule(t, rule, threshold)) return true;
      // The end is checked after the attempt, so b itself is tried and a range with a equal to b
      // still gets one try.
      if (t == b) break;
    }
  return false;
}

bool OpponentContext::TryTarget(int t, int ruleSet, int threshold) {
  for (int rule : RulesOf(ruleSet))
    if (TryRule(t, rule, threshold)) return true;
  return false;
}

void OpponentContext::QueueMove(int from, int to) {
  // A move not in the current legal list is ignored and acted_ stays unchanged, so callers that
  // need to know must check first.
  const Move *m = list_.Find(from, to);
  if (!m) return;
  Board &b = game_.board();
  if (b.queueCount >= kMaxQueued) return;
  // Shifts the queue up to free index 0 for the newest move. Queueing X and then Y leaves Y, X,
  // and ComputerMoveStep takes from the end, so X is played first. The capacity check above keeps
  // the shift within bounds.
  std::copy_backward(b.queue.begin(), b.queue.begin() + b.queueCount, b.queue.begin() + b.queueCount + 1);
  b.queue[0] = PackMove(*m);
  ++b.queueCount;
  acted_ = true;
}

void OpponentContext::PlayMoveNow(const Move &m) {
  // m may refer to an entry of the game's own move list, so it is copied before MakeMove can
  // change that list.
  Move copy = m;
  game_.MakeMove(copy.from, copy.to);
  acted_ = true;
}

bool OpponentContext::PlayFirst(MoveTest test, int threshold) {
  int thr = ThresholdPips(threshold);
  // The loop returns as soon as it has played, because the list must not be walked further after
  // MakeMove.
  for (const Move &m : list_)
    if (test(*this, m) && AtOrBehind(m, thr)) {
      PlayMoveNow(m);
      return true;
    }
  return false;
}

bool OpponentContext::PlayRearmostMove() {
  const Move *best = nullptr;
  // The strict comparison keeps the first listed move when several start equally far back.
  for (const Move &m : list_)
    if (!best || PipValue(kComputer, m.from) > PipValue(kComputer, best->from)) best = &m;
  if (!best) return false;
  PlayMoveNow(*best);
  return true;
}

} // namespace gammon
