/*
 * Makes a deck with four tiles of each chosen kind, shuffles it and lays it onto the layout entry
 * by entry. The layout's tile count decides how many kinds take part. LayTiles fills the slots
 * from the ground up and then centres them; it uses no random numbers, so the same layout gives
 * the same places for any full set of faces.
 */
#include "Palmtiles/rules/DealLayout.h"

#include "Palmtiles/rules/BuiltInLayouts.h"
#include "common/Random.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tiles {
namespace {
constexpr int kKindCount = 36;
constexpr int kShuffledFrom = 15; // the 21 suit kinds that not every deal uses
constexpr int kShuffledCount = kKindCount - kShuffledFrom;
constexpr int kFullDeckFrom = 104; // smaller layouts leave one special kind out

constexpr int kScreenCentre = 120;
constexpr int kTilePictureWidth = 17;

// Kinds after the two special ones, in the order a deal takes them.
constexpr std::array<uint8_t, kKindCount - 2> kPlainKinds = {
    28, 29, 30, 31, 32, 33, 34, 1, 9, 10, 18, 19, 27,
    2, 11, 20, 3, 12, 21, 4, 13, 22, 5, 14, 23, 6, 15, 24, 7, 16, 25, 8, 17, 26};

// The two special kinds come first in random order, then 13 plain kinds that keep their places at
// indexes 2 to 14, then the 21 shuffled ones.
std::array<uint8_t, kKindCount> KindList(Random &random) {
  std::array<uint8_t, kKindCount> kinds{};
  bool flowersFirst = random.Next(2) == 0;
  kinds[0] = flowersFirst ? kFlowerKind : kSeasonKind;
  kinds[1] = flowersFirst ? kSeasonKind : kFlowerKind;
  std::copy(kPlainKinds.begin(), kPlainKinds.end(), kinds.begin() + 2);
  for (int i = kShuffledFrom; i < kKindCount; ++i)
    std::swap(kinds[i], kinds[kShuffledFrom + random.Next(kShuffledCount)]);
  return kinds;
}

std::vector<uint8_t> Deck(int tileCount, Random &random) {
  std::array<uint8_t, kKindCount> kinds = KindList(random);
  std::vector<uint8_t> deck;
  // Skipping index 0 drops whichever special kind came first. With 100 tiles the deck takes kinds
  // 1 to 25: one special, 13 fixed and 11 shuffled. With 104 it takes kinds 0 to 25.
  int first = tileCount < kFullDeckFrom ? 1 : 0;
  for (int k = first; k < first + tileCount / 4; ++k)
    for (int i = 0; i < 4; ++i) // a special kind gives its four different faces
      deck.push_back(static_cast<uint8_t>(kinds[k] <= 34 ? kinds[k] : kinds[k] + i));
  for (int i = tileCount - 1; i >= 0; --i)
    std::swap(deck[i], deck[random.Next(static_cast<uint32_t>(tileCount))]);
  return deck;
}

// Example: pictures from x 28 to 140 span 129 pixels with the last one's width, so the left edge
// should be 120 - 64 = 56 and every tile moves by 28.
void Centre(TilesRecord &record) {
  int minX = kScreenCentre, maxX = kScreenCentre;
  for (int i = 0; i < record.tileCount; ++i) {
    minX = std::min<int>(minX, record.tiles[i].screenX);
    maxX = std::max<int>(maxX, record.tiles[i].screenX);
  }
  int width = maxX - minX + kTilePictureWidth;
  int offset = static_cast<int8_t>(kScreenCentre - width / 2);
  // A layout too wide to centre starts at the left screen edge instead of a negative x.
  offset = std::max(offset, 0) - minX;
  record.layoutOffsetX = static_cast<int8_t>(offset);
  for (int i = 0; i < record.tileCount; ++i)
    record.tiles[i].screenX = static_cast<uint8_t>(record.tiles[i].screenX + offset);
}
} // namespace

void LayTiles(TilesRecord &record, const MJLayoutRecord &layout, std::span<const uint8_t> faces) {
  // The smallest of the three counts keeps both the slot array and the faces within bounds.
  int count = std::min<int>({layout.TileCount(), kMaxTiles, static_cast<int>(faces.size())});
  record.tileCount = static_cast<uint8_t>(count);
  record.topLevel = 0;
  // Levels that get no tiles start at tileCount, which makes them empty ranges.
  record.levelStart.fill(record.tileCount);
  record.levelStart[0] = 0;
  int slot = 0;
  for (const MJLayoutEntry &e : layout.entries) {
    int level = MJLayoutRecord::kGroundHeight - e.z;
    // A level's start is noted at its first entry, so entries must come in rising levels;
    // FindTileAt searches these ranges.
    if (level > record.topLevel && level < kLevels) {
      record.topLevel = static_cast<uint8_t>(level);
      record.levelStart[level] = static_cast<uint8_t>(slot);
    }
    for (int k = 0; k < e.count && slot < count; ++k, ++slot) {
      TileSlot &t = record.tiles[slot];
      t.column = static_cast<uint8_t>(e.x + 2 * k);
      t.row = e.y;
      t.level = static_cast<uint8_t>(level);
      t.face = faces[slot];
      t.matchKind = MatchKindOf(t.face);
      t.flags = kTileOnBoard;
      // Each level is drawn 2 pixels right and up of the one below: column 4, row 2, level 1 gives
      // x 30 and y 86 before centring.
      t.screenX = static_cast<uint8_t>(7 * t.column + 2 * t.level);
      t.screenY = static_cast<uint8_t>(11 * (t.row + 6) - 2 * t.level);
    }
  }
  Centre(record);
}

void DealLayout(TilesRecord &record, Random &random) {
  const MJLayoutRecord &layout = BuiltInLayout(record.layoutIndex);
  std::vector<uint8_t> deck = Deck(layout.TileCount(), random);
  LayTiles(record, layout, deck);
}
} // namespace tiles
