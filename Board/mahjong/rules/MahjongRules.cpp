/*
 * Decides which tiles can be played and carries out the deal, reshuffle, removal and undo on the
 * state's tile records. A record's state drives everything: 0 is in play, -1 is outside the
 * layout, and a positive value is the number of the removed pair it belonged to. Removal stamps
 * that number on both tiles and undo looks for it, while a reshuffle raises the undo floor to cut
 * off earlier pairs. A deal counts the layout, assigns faces and only then decodes the places.
 */
#include "mahjong/rules/MahjongRules.h"
#include "mahjong/rules/MahjongHost.h"

#include <algorithm>
#include <utility>

namespace MahjongRules {
namespace {
using MahjongLayoutStore::IsTileAt;

// Which grid places hold a tile in play with a face: the same test as IsTileAt.
struct Occupancy {
  // Indexed level, row, column.
  bool at[7][18][31] = {};
  explicit Occupancy(const MJMahjongState &s) {
    for (const MJTileRecord &t : s.GetTiles())
      if (t.face != 0 && t.state == 0 && t.x >= 0 && t.x <= 30 && t.y >= 0 && t.y <= 17 && t.z >= 0 && t.z <= 6)
        at[t.z][t.y][t.x] = true;
  }
  // Places outside the grid read as empty, so callers can ask past the edges.
  bool Has(int x, int y, int z) const {
    return x >= 0 && x <= 30 && y >= 0 && y <= 17 && z >= 0 && z <= 6 && at[z][y][x];
  }
};

// A tile spans two columns and two rows, so one beside it stands two columns away and up to one
// row off. For a tile at x 10, y 6, its right neighbours are at x 12, y 5 to 7.
bool NeighbourAt(const MJMahjongState &s, int tile, int dx) {
  const MJTileRecord &t = s.GetTileRecord(tile);
  for (int dy = -1; dy <= 1; ++dy)
    if (IsTileAt(s, t.x + dx, t.y + dy, t.z))
      return true;
  return false;
}
} // namespace

// Level z - 1 is the one above. Any tile there within one column and one row overlaps this one: in
// the classic heap the tile at 13, 7, 2 covers the one at 12, 6, 3.
bool IsTileCovered(const MJMahjongState &s, int tile) {
  const MJTileRecord &t = s.GetTileRecord(tile);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (IsTileAt(s, t.x + dx, t.y + dy, t.z - 1))
        return true;
  return false;
}

bool HasLeftNeighbour(const MJMahjongState &s, int tile) { return NeighbourAt(s, tile, -2); }
bool HasRightNeighbour(const MJMahjongState &s, int tile) { return NeighbourAt(s, tile, 2); }

bool IsTileFree(const MJMahjongState &s, int tile) {
  const MJTileRecord &t = s.GetTileRecord(tile);
  if (t.face == 0 || t.state != 0 || IsTileCovered(s, tile))
    return false;
  return !HasLeftNeighbour(s, tile) || !HasRightNeighbour(s, tile);
}

// Must give the same answer as IsTileFree for each place, so change both together. The grid
// replaces a scan of all records for each neighbour asked about.
std::array<bool, MAHJONG_MAXTILES> FreeTiles(const MJMahjongState &s) {
  const Occupancy grid(s);
  std::array<bool, MAHJONG_MAXTILES> free{};
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    const MJTileRecord &t = s.GetTiles()[i];
    if (t.face == 0 || t.state != 0)
      continue;
    bool covered = false, left = false, right = false;
    // `d` serves as the column offset for the covering test and as the row offset for the side
    // tests.
    for (int d = -1; d <= 1; ++d) {
      for (int e = -1; e <= 1; ++e)
        covered = covered || grid.Has(t.x + d, t.y + e, t.z - 1);
      left = left || grid.Has(t.x - 2, t.y + d, t.z);
      right = right || grid.Has(t.x + 2, t.y + d, t.z);
    }
    free[i] = !covered && (!left || !right);
  }
  return free;
}

int CountFreeTiles(const MJMahjongState &s) {
  int n = 0;
  for (bool f : FreeTiles(s))
    n += f;
  return n;
}

// Faces 35 to 38 match one another, as do 39 to 42; others need the same number. So 36 matches 38,
// but 38 does not match 39.
bool FacesMatch(int a, int b) {
  return a == b || (a >= 35 && a <= 38 && b >= 35 && b <= 38) || (a >= 39 && a <= 42 && b >= 39 && b <= 42);
}

// Compares faces only; whether the two tiles are free is not tested here.
bool IsMatch(const MJMahjongState &s, int a, int b) {
  if (a == b || a < 0 || a >= MAHJONG_MAXTILES || b < 0 || b >= MAHJONG_MAXTILES) {
    MahjongHost::Assert("index1 != index2 && index1 >= 0 && index1 < MAHJONG_MAXTILES && index2 >= 0 && index2 < "
                        "MAHJONG_MAXTILES",
                        "mahjong", __LINE__);
    return false;
  }
  return FacesMatch(s.GetTileFace(a), s.GetTileFace(b));
}

int CountAvailableMatches(const MJMahjongState &s) {
  const int n = std::min(s.CountTilesInLayout(), MAHJONG_MAXTILES);
  const std::array<bool, MAHJONG_MAXTILES> free = FreeTiles(s);
  int count = 0, freeCount = 0;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    freeCount += free[i];
  // Counts pairs, not groups: three free tiles with one face give 3. Only the first n records are
  // paired, which relies on layout tiles standing at the front of the array.
  for (int i = 0; i < n; ++i) {
    if (!free[i])
      continue;
    for (int j = i + 1; j < n; ++j)
      count += free[j] && FacesMatch(s.GetTileFace(i), s.GetTileFace(j));
  }
  MahjongHost::Debug("   There are %i matches available.\n", count);
  MahjongHost::Debug("   There are %i free tiles.\n", freeCount);
  return count;
}

bool AnyMatchAvailable(const MJMahjongState &s) { return CountAvailableMatches(s) > 0; }

void AssignFaces(MJMahjongState &s, int n) {
  auto &tiles = s.GetTiles();
  // Places 0 to 135 get faces 1 to 34, four of each; places 136 to 143 get 35 to 42, one of each
  // (136 - 101 = 35).
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    tiles[i].face = static_cast<uint8_t>(i / 4 < 34 ? 1 + i / 4 : i - 101);
  // Moves whole groups of four, so the first n places receive complete groups when n is a multiple
  // of 4.
  for (int pass = 0; pass < 5; ++pass)
    for (int j = 0; j < 36; ++j) {
      const int r = MahjongHost::Random(36);
      for (int k = 0; k < 4; ++k)
        std::swap(tiles[4 * j + k].face, tiles[4 * r + k].face);
    }
  if (n > MAHJONG_MAXTILES)
    n = MAHJONG_MAXTILES;
  // Mixes single faces within the first n places only, which keeps the chosen groups on the board.
  for (int pass = 0; pass < 5 && n > 0; ++pass)
    for (int j = 0; j < n; ++j)
      std::swap(tiles[j].face, tiles[MahjongHost::Random(n)].face);
}

int DealLayout(MJMahjongState &s) {
  MJLayoutBuffer buffer{};
  // No name is passed, so the lookup uses the chosen layout; 0 bytes means no usable record.
  if (MahjongLayoutStore::FindLayoutByName(buffer, nullptr) == 0)
    buffer = MahjongLayoutStore::BuiltInClassic();
  return DealLayout(s, buffer);
}

int DealLayout(MJMahjongState &s, const MJLayoutBuffer &buffer) {
  // The count comes first because the faces depend on it. Decoding comes last: it leaves the faces
  // alone and copies the finished records as the start position.
  const int n = MahjongLayoutStore::CountLayoutTiles(s, buffer);
  AssignFaces(s, n);
  MahjongLayoutStore::DecodeLayout(s, buffer, false);
  return n;
}

bool ReshuffleRemaining(MJMahjongState &s) {
  auto &tiles = s.GetTiles();
  int k = 0;
  // Gathers the tiles in play at the front by swapping whole records, even if the call then
  // returns false. A tile index held from before may name another tile afterwards.
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (tiles[i].state == 0 && tiles[i].face != 0)
      std::swap(tiles[i], tiles[k++]);
  if (k < 3)
    return false;
  // Only faces move here, so the shape of the heap stays the same.
  for (int pass = 0; pass < 5; ++pass)
    for (int j = 0; j < k; ++j)
      std::swap(tiles[j].face, tiles[MahjongHost::Random(k)].face);
  // Pairs removed before the shuffle can no longer be undone.
  s.SetUndoFloor(s.GetPairsRemoved());
  return true;
}

bool UndoPair(MJMahjongState &s) {
  const int m = s.GetPairsRemoved();
  if (s.GetUndoFloor() >= m)
    return false;
  int count = 0;
  for (MJTileRecord &t : s.GetTiles())
    if (t.state == m) {
      t.state = 0;
      ++count;
    }
  // A wrong count is only reported; the undo still completes.
  if (count != 2)
    MahjongHost::Assert("count == 2", "mahjong", __LINE__);
  s.SetPairsRemoved(m - 1);
  s.ClearSelections();
  return true;
}

// Checks nothing itself: the caller must have made sure that a and b are a free, matching pair.
void RemovePair(MJMahjongState &s, int a, int b) {
  const int n = s.GetPairsRemoved() + 1;
  s.SetPairsRemoved(n);
  s.SetTileState(a, n);
  s.SetTileState(b, n);
  s.Player(-1).pairs += 1;
  s.Player(-1).status = 1;
}
} // namespace MahjongRules
