/*
 * Finds the moves a side may make with its remaining dice uses. A raw pass lists single-stone
 * moves, including one stone carried over several dice, with the phase deciding which stones may
 * move and whether the tray is open. A second pass plays each candidate out on board copies,
 * through the same ApplyMove the game uses, and drops those that waste dice. The caller's board is
 * only read; the list's phase and count are rewritten on each run.
 */
#include "Palmgammon/rules/move_generator.h"

#include <algorithm>

namespace gammon {
namespace {

int HomeCount(const Board &b, int side) {
  int first = side == kHuman ? 19 : 1;
  // Borne-off stones count too, so 10 at home and 5 in the tray still make a full 15.
  int n = b.StonesOf(side, TrayOf(side));
  for (int p = first; p < first + 6; ++p) n += b.StonesOf(side, p);
  return n;
}

bool EntryClosed(const Board &b, int side) {
  int first = side == kHuman ? 1 : 19;
  for (int p = first; p < first + 6; ++p)
    if (b.StonesOf(Opponent(side), p) < 2) return false;
  return true;
}

// The single-stone moves of a roll as the board's rules list them; every stone of the
// side to move is tried with each die and carried on over the remaining dice.
class RawGenerator {
public:
  RawGenerator(const Board &b, MoveList &list)
      : b_(b), list_(list), side_(int(b.sideToMove)), dir_(DirectionOf(side_)), double_(b.dice[0] == b.dice[1]) {}

  void Run() {
    list_.count = 0;
    list_.phase = GetPhase(b_, side_);
    if (side_ != kHuman && side_ != kComputer) return;
    if (list_.phase == kPhaseClosedOut || list_.phase == kPhaseGameOver) return;
    if (b_.uses[0] + b_.uses[1] == 0) return;
    if (list_.phase == kPhaseOnBar) {
      for (int k = 0; k < 2; ++k) {
        if (b_.uses[k] == 0) continue;
        int t = EntryBase(side_) + dir_ * b_.dice[k];
        if (IsBlockedFor(b_, side_, t)) continue;
        Move m = Single(BarOf(side_), t, k);
        // The entered stone may go on only if it was the last on the bar; otherwise the next one
        // must enter first.
        if (Add(m) && b_.Count(BarOf(side_)) == 1) Chain(m);
      }
      return;
    }
    for (int p = 24; p >= 1; --p) {
      if (!b_.Owns(p, side_)) continue;
      for (int k = 0; k < 2; ++k) {
        if (b_.uses[k] == 0) continue;
        int t = p + dir_ * b_.dice[k];
        if (!TargetOpen(t)) continue;
        Move m = Single(p, t, k);
        if (Add(m)) Chain(m);
      }
    }
    if (list_.phase == kPhaseBearOff) AddBearOffWithHigherDie();
  }

private:
  bool TargetOpen(int t) const {
    if (t >= 1 && t <= 24) return !IsBlockedFor(b_, side_, t);
    // Takes exact bear-offs only, and uses the phase before the move: a stone that completes the
    // home is not carried on to the tray in the same chain.
    return list_.phase == kPhaseBearOff && t == TrayOf(side_);
  }

  Move Single(int from, int to, int k) const {
    Move m;
    m.from = uint8_t(from);
    m.to = uint8_t(to);
    m.usesLeft = b_.uses;
    m.usesLeft[k]--;
    m.usesDie[k] = true;
    return m;
  }

  bool Add(const Move &m) {
    for (int i = 0; i < list_.count; ++i) {
      Move &old = list_.moves[i];
      if (old.from != m.from || old.to != m.to) continue;
      // Two routes to one target become a single move that keeps the route with more hits. With
      // 2-1, going by way of the 1 wins if a lone stone stands there.
      if (HitsOf(b_, m) > HitsOf(b_, old)) old.hitsOnWay = m.hitsOnWay;
      return false;
    }
    return Append(m);
  }

  bool Append(const Move &m) {
    if (list_.count >= kMaxMoves) return false;
    list_.moves[list_.count++] = m;
    return true;
  }

  void Chain(const Move &m) {
    for (int k = 0; k < 2; ++k) {
      if (m.usesLeft[k] == 0) continue;
      int t = m.to + dir_ * b_.dice[k];
      if (!TargetOpen(t)) continue;
      Move next = m;
      next.to = uint8_t(t);
      next.usesLeft[k]--;
      next.usesDie = {true, true};
      if (b_.StonesOf(Opponent(side_), m.to) == 1) {
        // The stop just left becomes a point on the way. Four steps of a double have three such
        // stops, so three slots are enough.
        auto free = std::find(next.hitsOnWay.begin(), next.hitsOnWay.end(), 0);
        if (free != next.hitsOnWay.end()) *free = m.to;
      }
      if (Add(next) && double_) Chain(next);
    }
  }

  // A die larger than the rearmost home stone's distance may bear that stone off.
  void AddBearOffWithHigherDie() {
    int rearmost = -1;
    if (side_ == kHuman) {
      for (int p = 19; p <= 24 && rearmost < 0; ++p)
        if (b_.Owns(p, side_)) rearmost = p;
    } else {
      for (int p = 6; p >= 1 && rearmost < 0; --p)
        if (b_.Owns(p, side_)) rearmost = p;
    }
    if (rearmost < 0) return;
    for (int k = 0; k < 2; ++k)
      if (b_.uses[k] > 0 && PipValue(side_, rearmost) < b_.dice[k]) Append(Single(rearmost, TrayOf(side_), k));
  }

  const Board &b_;
  MoveList &list_;
  int side_;
  int dir_;
  bool double_;
};

int UsesLeft(const Board &b) { return b.uses[0] + b.uses[1]; }

// The most dice uses that can still be played from this board, stopping once all can.
int MostUsesPlayable(const Board &b) {
  int all = UsesLeft(b);
  MoveList list;
  RawGenerator(b, list).Run();
  int best = 0;
  for (const Move &m : list) {
    Board next = b;
    ApplyMove(next, m);
    // Each move spends at least one use, so the recursion ends after four levels at most.
    best = std::max(best, all - UsesLeft(next) + MostUsesPlayable(next));
    if (best == all) break;
  }
  return best;
}

void KeepStandardPlays(const Board &b, MoveList &list) {
  int all = UsesLeft(b);
  std::array<int, kMaxMoves> reach{};
  int best = 0;
  for (int i = 0; i < list.count; ++i) {
    Board next = b;
    ApplyMove(next, list.moves[i]);
    // The dice this move spends plus the best continuation. If playing the 1 of a 6-1 leaves no 6,
    // it reaches 1 and is dropped when another move reaches 2.
    reach[i] = all - UsesLeft(next) + MostUsesPlayable(next);
    best = std::max(best, reach[i]);
  }
  int higher = b.dice[0] > b.dice[1] ? 0 : 1;
  // With 5-3, when either die can be played but not both, only moves with the 5 stay. If the 5
  // cannot be played at all, the moves with the 3 remain.
  bool onlyOneDie = best == 1 && b.dice[0] != b.dice[1] && b.uses[0] > 0 && b.uses[1] > 0;
  bool higherPlayable = false;
  for (int i = 0; i < list.count; ++i)
    higherPlayable |= reach[i] == best && list.moves[i].usesDie[higher];
  int kept = 0;
  for (int i = 0; i < list.count; ++i) {
    if (reach[i] != best) continue;
    if (onlyOneDie && higherPlayable && !list.moves[i].usesDie[higher]) continue;
    list.moves[kept++] = list.moves[i];
  }
  list.count = kept;
}

} // namespace

// The pointer leads into this list and holds only until the list is filled again; null means no
// such move.
const Move *MoveList::Find(int from, int to) const {
  for (const Move &m : *this)
    if (m.from == from && m.to == to) return &m;
  return nullptr;
}

bool IsGameOver(const Board &b) {
  return b.Count(kTray1) == kStonesPerSide || b.Count(kTray2) == kStonesPerSide;
}

bool HasContact(const Board &b) {
  if (b.Count(kBar1) > 0 || b.Count(kBar2) > 0) return true;
  int lowest1 = kEntries, highest2 = -1;
  for (int i = 0; i <= kTray1; ++i) {
    if (b.Owns(i, kHuman)) lowest1 = std::min(lowest1, i);
    if (b.Owns(i, kComputer)) highest2 = std::max(highest2, i);
  }
  // The human moves up and the computer down. A lowest human stone on 14 and a highest computer
  // stone on 11 have passed each other; 9 and 11 have not.
  return lowest1 <= highest2;
}

int GetPhase(const Board &b, int side) {
  // This comes first, so until the first move has settled no other phase is reported.
  if (b.firstTurnMark == 0) return kPhaseOpening;
  if (IsGameOver(b)) return kPhaseGameOver;
  if (b.StonesOf(side, BarOf(side)) > 0) return EntryClosed(b, side) ? kPhaseClosedOut : kPhaseOnBar;
  if (HomeCount(b, side) == kStonesPerSide) return kPhaseBearOff;
  return HasContact(b) ? kPhaseContact : kPhaseRace;
}

bool IsBlockedFor(const Board &b, int side, int point) { return b.StonesOf(Opponent(side), point) > 1; }

int HitsOf(const Board &b, const Move &m) {
  int side = int(b.sideToMove);
  return (b.StonesOf(Opponent(side), m.to) == 1 ? 1 : 0) + m.HitsRecorded();
}

void ApplyMove(Board &b, const Move &m) {
  int side = int(b.sideToMove);
  int opp = Opponent(side);
  if (!b.Owns(m.from, side) || m.to >= kEntries) return;
  auto hitAt = [&](int point) {
    // Checked again on the live board, so a recorded point without a lone opposing stone is left
    // as it is.
    if (point < 1 || point > 24 || b.StonesOf(opp, point) != 1) return;
    b.entries[point] = {};
    b.entries[BarOf(opp)] = {uint32_t(opp), uint16_t(b.Count(BarOf(opp)) + 1)};
  };
  for (uint8_t p : m.hitsOnWay) hitAt(p);
  // The hit must clear the target before the stone lands, or the count below would include the
  // opponent's stone.
  hitAt(m.to);
  BoardEntry &from = b.entries[m.from];
  if (--from.count == 0) from.owner = 0;
  b.entries[m.to] = {uint32_t(side), uint16_t(b.Count(m.to) + 1)};
  b.uses = m.usesLeft;
}

int GenerateMoves(const Board &b, MoveList &list) {
  RawGenerator(b, list).Run();
  if (list.count > 0) KeepStandardPlays(b, list);
  return list.count;
}

} // namespace gammon
