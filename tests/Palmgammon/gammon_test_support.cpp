/*
 * Builds test positions and works out the final positions of a turn in two independent ways. One
 * follows the game's own move generator until it offers nothing more; the other plays single dice
 * by its own rules and then drops plays that use too few dice or the wrong one. Both return sets
 * of position keys, so the order of moves within a turn does not matter and the sets can be
 * compared directly.
 */
#include "gammon_test_support.h"

#include <algorithm>
#include <map>

namespace gammon::test {

// Each index may be listed once, since a second entry would overwrite the first but still be
// counted. A side may have at most 15 stones in total; the remainder goes to its tray, so 14
// listed on point 10 leave one borne off.
Board MakeBoard(std::initializer_list<Stones> stones, int sideToMove, int die1, int die2) {
  Board b;
  int placed[3] = {0, 0, 0};
  for (const Stones &s : stones) {
    b.entries[s.index] = {uint32_t(s.side), uint16_t(s.count)};
    placed[s.side] += s.count;
  }
  for (int side : {kHuman, kComputer}) {
    BoardEntry &tray = b.entries[TrayOf(side)];
    tray = {uint32_t(side), uint16_t(tray.count + kStonesPerSide - placed[side])};
  }
  b.turnState = kMoving;
  b.sideToMove = uint32_t(sideToMove);
  b.firstTurnMark = 2;
  b.dice = {uint8_t(die1), uint8_t(die2)};
  // Two uses per die make the four moves of a double.
  uint8_t uses = die1 == die2 ? 2 : 1;
  b.uses = {uses, uses};
  b.UpdatePips();
  return b;
}

std::string PositionKey(const Board &b) {
  std::string key;
  for (const BoardEntry &e : b.entries) {
    // Five stones of side 1 give "1f". An empty entry always gives "0a", even where a bar or tray
    // keeps its owner.
    key += char('0' + (e.count ? e.owner : 0));
    key += char('a' + e.count);
  }
  return key;
}

namespace {

// A board with no legal move adds itself, so the result is never empty.
void CollectOurs(const Board &b, std::set<std::string> &out) {
  MoveList list;
  if (GenerateMoves(b, list) == 0) {
    out.insert(PositionKey(b));
    return;
  }
  for (const Move &m : list) {
    Board next = b;
    ApplyMove(next, m);
    CollectOurs(next, out);
  }
}

// One die moved by one stone under the standard rules.
struct Step {
  int from, to;
};

// A stone on the bar is in neither sum, so it keeps the total below 15.
bool AllHome(const Board &b, int side) {
  int n = b.StonesOf(side, TrayOf(side));
  for (int p = 1; p <= 24; ++p)
    if (PipValue(side, p) <= 6) n += b.StonesOf(side, p);
  return n == kStonesPerSide;
}

std::vector<Step> StepsFor(const Board &b, int side, int die) {
  std::vector<Step> steps;
  int opp = Opponent(side), dir = DirectionOf(side);
  // Nothing else may move while a stone waits on the bar.
  if (b.StonesOf(side, BarOf(side)) > 0) {
    int t = EntryBase(side) + dir * die;
    if (b.StonesOf(opp, t) < 2) steps.push_back({BarOf(side), t});
    return steps;
  }
  bool home = AllHome(b, side);
  int farthest = 0;
  for (int p = 1; p <= 24; ++p)
    if (b.Owns(p, side)) farthest = std::max(farthest, PipValue(side, p));
  for (int p = 1; p <= 24; ++p) {
    if (!b.Owns(p, side)) continue;
    int t = p + dir * die;
    if (t >= 1 && t <= 24) {
      if (b.StonesOf(opp, t) < 2) steps.push_back({p, t});
    } else if (home && (PipValue(side, p) == die || (PipValue(side, p) < die && PipValue(side, p) == farthest))) {
      steps.push_back({p, TrayOf(side)});
    }
  }
  return steps;
}

void Apply(Board &b, int side, Step s) {
  int opp = Opponent(side);
  // The hit stone must leave first, or the count below would include it.
  if (s.to >= 1 && s.to <= 24 && b.StonesOf(opp, s.to) == 1) {
    b.entries[s.to] = {};
    b.entries[BarOf(opp)] = {uint32_t(opp), uint16_t(b.Count(BarOf(opp)) + 1)};
  }
  if (--b.entries[s.from].count == 0) b.entries[s.from].owner = 0;
  b.entries[s.to] = {uint32_t(side), uint16_t(b.Count(s.to) + 1)};
}

struct Leaf {
  int used;
  int onlyDie;  // the die used when exactly one was
};

void Walk(const Board &b, int side, std::vector<int> dice, int used, int firstDie,
          std::map<std::string, Leaf> &leaves, std::set<std::string> &seen) {
  // The first die belongs in the key: position, dice left and first die together determine which
  // dice remain.
  std::string key = PositionKey(b) + char('0' + dice.size()) + char('0' + firstDie);
  if (!seen.insert(key).second) return;
  bool moved = false;
  bool bearOffDone = b.Count(TrayOf(side)) == kStonesPerSide;
  for (std::size_t i = 0; i < dice.size() && !bearOffDone; ++i) {
    // Skips equal dice, which relies on the list being sorted.
    if (i > 0 && dice[i] == dice[i - 1]) continue;
    for (Step s : StepsFor(b, side, dice[i])) {
      Board next = b;
      Apply(next, side, s);
      std::vector<int> rest = dice;
      rest.erase(rest.begin() + long(i));
      Walk(next, side, rest, used + 1, used == 0 ? dice[i] : firstDie, leaves, seen);
      moved = true;
    }
  }
  if (!moved) {
    Leaf &leaf = leaves[PositionKey(b)];
    // On a tie the later visit wins, and sorted dice make that the higher one. A last stone 2 pips
    // away with 3-5 is recorded under 5.
    if (used >= leaf.used) leaf = {used, firstDie};
  }
}

} // namespace

std::set<std::string> OurFullPlays(const Board &b) {
  std::set<std::string> out;
  CollectOurs(b, out);
  return out;
}

// Reads the dice and not their uses, so the board must be at the start of a move. The most dice
// possible must be played; if just one of two different dice fits, the higher is required when
// playable.
std::set<std::string> ReferenceFullPlays(const Board &b) {
  int side = int(b.sideToMove);
  std::vector<int> dice = {b.dice[0], b.dice[1]};
  if (b.dice[0] == b.dice[1]) dice = {b.dice[0], b.dice[0], b.dice[0], b.dice[0]};
  std::sort(dice.begin(), dice.end());
  std::map<std::string, Leaf> leaves;
  std::set<std::string> seen;
  Walk(b, side, dice, 0, 0, leaves, seen);
  int most = 0;
  bool higherUsed = false;
  int higher = std::max(b.dice[0], b.dice[1]);
  for (auto &[key, leaf] : leaves) most = std::max(most, leaf.used);
  for (auto &[key, leaf] : leaves) higherUsed |= leaf.used == most && leaf.onlyDie == higher;
  bool onlyOne = most == 1 && b.dice[0] != b.dice[1];
  std::set<std::string> out;
  for (auto &[key, leaf] : leaves) {
    if (leaf.used != most) continue;
    if (onlyOne && higherUsed && leaf.onlyDie != higher) continue;
    out.insert(key);
  }
  return out;
}

// The state is checked before each step, so a state already reached costs none.
bool GameFixture::RunUntil(uint32_t state, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (game.board().turnState == state) return true;
    game.RunTurnStateMachine();
  }
  return game.board().turnState == state;
}

} // namespace gammon::test
