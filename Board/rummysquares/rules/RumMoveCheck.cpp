// The person's move check (first meld, every line a set, the jokers of the board) and the
// application of a computer play.
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"

#include <cstdio>

namespace {
// -1 stands for no neighbour and matches nothing, not even another -1. The two copies of a face
// have different ids, so faces are compared.
bool SameFace(const RumState &state, int32_t a, int32_t b) {
  return a != -1 && b != -1 && state.GetValue(a) == state.GetValue(b) && state.GetColour(a) == state.GetColour(b);
}
} // namespace

// The first check to fail sets the code, and the order matters: CheckJokers runs only once every
// line is a valid set. Only -7 leaves a text in message_.
int RumState::CheckMove() {
  message_[0] = 0;
  if (!HasAddedTiles())
    return -1;
  if (const int code = CheckFirstMeld(); code != 0)
    return code;
  RumGrid scan(*working_);
  RumSet set;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set))
    if (!IsValidSet(set)) {
      std::snprintf(message_, sizeof message_, "%s", RumHost::Text(DescribeBadSet(set)));
      return -7;
    }
  if (!CheckJokers())
    return -4;
  return 1;
}

int RumState::CheckFirstMeld() const {
  if (HasMelded(0))
    return 0;
  RumGrid scan(*working_);
  RumSet set;
  bool any = false;
  int total = 0;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set)) {
    any = true;
    if (CountNewTiles(set) < 1)
      continue;
    // A first meld may not lean on lines already laid: a line with a new tile must be new
    // throughout.
    if (!AllTilesNew(set))
      return -6;
    if (!IsValidSet(set))
      return -2;
    total += GetMeldValue(set);
  }
  if (!any)
    return -5;
  // A short total is packed into the code: if 24 points fall short, the result is -1024.
  return total >= RUM_FIRST_MELD_POINTS ? 0 : -1000 - total;
}

// Looks for a new tile beside one of the joker's old neighbours: for 5 J 7, a new 6 laid right
// after a 5 of that colour counts. A group counts when it has a new tile and holds either
// neighbour's face. An empty board gives true.
bool RumState::IsReplaced(int32_t joker, int32_t before, int32_t after) const {
  (void)joker;
  RumGrid scan(*working_);
  RumSet set;
  bool any = false;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set)) {
    any = true;
    if (CountNewWorkingTiles(set) < 1)
      continue;
    const int len = set.GetLength();
    if (IsValidSet(set) && IsValidRun(set))
      for (int i = 0; i < len; ++i) {
        const bool isNew = !board_->HasTile(set.tiles[i]);
        if (isNew && i > 0 && SameFace(*this, set.tiles[i - 1], before))
          return true;
        if (isNew && i + 1 < len && SameFace(*this, set.tiles[i + 1], after))
          return true;
      }
    if (IsValidGroup(set))
      for (int i = 0; i < len; ++i)
        if (SameFace(*this, set.tiles[i], before) || SameFace(*this, set.tiles[i], after))
          return true;
  }
  return !any;
}

bool RumState::CheckJokers() const {
  int32_t jokers[2];
  if (!board_->FindTiles(RUM_JOKER_COLOUR, RUM_JOKER_VALUE, jokers[0], jokers[1]))
    return true;
  for (int32_t joker : jokers) {
    if (joker == -1)
      continue;
    RumSet old, now;
    board_->FindSet(joker, old);
    working_->FindSet(joker, now);
    const int io = old.IndexOf(joker), in = now.IndexOf(joker);
    const int oldLen = old.GetLength(), newLen = now.GetLength();
    const int32_t oldBefore = io > 0 ? old[io - 1] : -1, oldAfter = io >= 0 && io + 1 < oldLen ? old[io + 1] : -1;
    const int32_t newBefore = in > 0 ? now[in - 1] : -1, newAfter = in >= 0 && in + 1 < newLen ? now[in + 1] : -1;
    bool keeps = SameFace(*this, oldBefore, newBefore) || SameFace(*this, oldAfter, newAfter);
    keeps = keeps || (oldBefore != -1 && IsJoker(oldBefore) && newBefore != -1) ||
            (oldAfter != -1 && IsJoker(oldAfter) && newAfter != -1);
    // The joker may keep its value with neighbours on its other side: 4 5 J turned into J 7 8
    // still makes it 6, as 7 is 5 + 2. The next test is the mirror case.
    keeps = keeps || (oldBefore != -1 && in == 0 && newAfter != -1 && !IsJoker(oldBefore) &&
                      GetValue(newAfter) == GetValue(oldBefore) + 2);
    keeps = keeps || (oldAfter != -1 && in >= 0 && in == newLen - 1 && newBefore != -1 && !IsJoker(oldAfter) &&
                      GetValue(newBefore) == GetValue(oldAfter) - 2);
    if (keeps)
      continue;
    // With fewer than two new tiles in its line, a joker that failed the tests above passes only
    // between groups of the same value.
    if (CountNewWorkingTiles(now) < 2) {
      if (IsValidGroup(old) && IsValidGroup(now) && GetGroupValue(old) == GetGroupValue(now))
        continue;
      return false;
    }
    if (!IsReplaced(joker, oldBefore, oldAfter))
      return false;
  }
  return true;
}

void RumState::BuildMoveList(int seat, const RumGrid &played, int startX, int startY) {
  for (RumMoveList::Entry &e : gRumMoveList.entries)
    e.tile = -1;
  int used = 0;
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i) {
    board_->cells[i] = played.cells[i];
    const int32_t t = board_->cells[i];
    if (t < 0 || t >= RUM_NUM_TILES)
      continue;
    RumTile &tile = record.tiles[t];
    const int x = board_->GetCellX(i), y = board_->GetCellY(i);
    // The old place has to be read before tile.x, tile.y and location are overwritten below. Tiles
    // shifted by a compacted row get an entry too, not just newly laid ones.
    if ((tile.x != x || tile.y != y) && used < RUM_NUM_TILES) {
      const bool fromBoard = tile.location == RUM_ON_BOARD;
      gRumMoveList.entries[used++] = {t, fromBoard ? tile.x : startX, fromBoard ? tile.y : startY, x, y};
    }
    // Location 0 is the person's seat, whose tiles also stand in the record's rack.
    if (tile.location == 0)
      for (int32_t &c : record.rack)
        if (c == t)
          c = -1;
    tile.x = x;
    tile.y = y;
    tile.location = RUM_ON_BOARD;
  }
  (void)seat;
}

// Picks the first entry whose target is clear, so a tile shown there can move off first. The entry
// stays listed until its from equals its to or its tile is set to -1. A result of -1 can therefore
// mean that the remaining moves are blocked, not only that all are done.
int RumState::GetNextMove(const std::function<bool(int x, int y)> &isTileShownAt) {
  for (int i = 0; i < RUM_NUM_TILES; ++i) {
    RumMoveList::Entry &e = gRumMoveList.entries[i];
    if (e.tile == -1)
      continue;
    if (isTileShownAt && isTileShownAt(e.toX, e.toY))
      continue;
    if (e.fromX == e.toX && e.fromY == e.toY) {
      e.tile = -1;
      continue;
    }
    return i;
  }
  return -1;
}
