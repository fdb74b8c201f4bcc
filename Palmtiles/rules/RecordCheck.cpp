// The check of a stored record before the game goes on with it.
#include "Palmtiles/rules/BuiltInLayouts.h"
#include "Palmtiles/rules/DealLayout.h"
#include "Palmtiles/rules/TilesRecord.h"

#include <array>
#include <bitset>
#include <vector>

namespace tiles {
namespace {
bool SettingsInRange(const TilesRecord &r) {
  return r.gameState <= kStateAbout && r.tileSet <= 1 && r.tileSetBase == r.tileSet * 1000 &&
         r.layoutIndex < kLayoutCount;
}

// Every tile where a deal of the layout puts it, with a real face of its own kind, and
// each kind four times over, as the deck deals them.
bool TilesAsDealt(const TilesRecord &r) {
  const MJLayoutRecord &layout = BuiltInLayout(r.layoutIndex);
  if (r.tileCount != layout.TileCount())
    return false;
  TilesRecord reference;
  std::vector<uint8_t> faces(r.tileCount, 1);
  LayTiles(reference, layout, faces);
  if (reference.topLevel != r.topLevel || reference.layoutOffsetX != r.layoutOffsetX)
    return false;
  for (int level = 0; level <= r.topLevel; ++level)
    if (reference.levelStart[level] != r.levelStart[level])
      return false;
  std::array<int, kFlowerKind + 1> perKind{};
  for (int i = 0; i < r.tileCount; ++i) {
    const TileSlot &t = r.tiles[i], &ref = reference.tiles[i];
    if (t.column != ref.column || t.row != ref.row || t.level != ref.level || t.screenX != ref.screenX ||
        t.screenY != ref.screenY || t.face < 1 || t.face > kFaceCount || t.matchKind != MatchKindOf(t.face) ||
        (t.flags & ~(kTileOnBoard | kTileHighlighted)) != 0)
      return false;
    ++perKind[t.matchKind];
  }
  for (int count : perKind)
    if (count != 0 && count != 4)
      return false;
  return true;
}

// The removed tiles are distinct, off the board, and the only ones off it.
bool RemovalsHoldTogether(const TilesRecord &r) {
  if (r.removedCount > r.tileCount || r.removedCount % 2 != 0 || r.firstStuckRemoved > r.tileCount)
    return false;
  std::bitset<kMaxTiles> removed;
  for (int i = 0; i < r.removedCount; ++i) {
    int slot = r.removalOrder[i];
    if (slot >= r.tileCount || removed[slot])
      return false;
    removed[slot] = true;
  }
  for (int i = 0; i < r.tileCount; ++i)
    if (r.tiles[i].OnBoard() == removed[i])
      return false;
  return true;
}

// Selected tiles are on the board, the second only beside a first; boxes show real faces.
bool SelectionHoldsTogether(const TilesRecord &r) {
  for (int n = 0; n < 2; ++n) {
    int slot = r.selected[n];
    if (slot != -1 && (slot < 0 || slot >= r.tileCount || !r.tiles[slot].OnBoard()))
      return false;
    if (r.boxFace[n] > kFaceCount)
      return false;
  }
  return r.selected[1] == -1 || (r.selected[0] != -1 && r.selected[0] != r.selected[1]);
}
} // namespace

bool HoldsSoundGame(const TilesRecord &r) {
  return r.magic == kTilesMagic && SettingsInRange(r) && TilesAsDealt(r) && RemovalsHoldTogether(r) &&
         SelectionHoldsTogether(r);
}
} // namespace tiles
