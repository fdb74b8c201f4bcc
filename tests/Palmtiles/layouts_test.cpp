/*
 * Checks the built-in layouts against a table of expected sizes, then deals them and checks the
 * resulting records. Deal starts a generator from the seed and lets DealLayout fill a fresh record
 * that holds only the layout index, so equal arguments must give equal deals. A row's position in
 * the table is the layout index used by the tests. Rules that involve chance are tried over runs
 * of fixed seeds, while exact positions are checked on layout 0.
 */
#include "Palmtiles/rules/BuiltInLayouts.h"
#include "Palmtiles/rules/DealLayout.h"
#include "common/Random.h"
#include "Palmtiles/rules/TileRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tiles;

namespace {
struct Expected {
  const char *name;
  int tiles, levels, entries;
};
// The order matters: index 0 is Classic, 13 Comb, 16 Easy Heart. Each tile count is a multiple of
// 4, which the deal needs to place every kind four times.
const Expected kLayoutTable[kLayoutCount] = {
    {"Classic", 144, 5, 23},        {"Apple", 120, 4, 81},          {"Arches", 116, 3, 69},
    {"Baby Bottle", 116, 5, 57},    {"Babylon", 144, 4, 106},       {"Basket", 120, 3, 46},
    {"Big Foot", 124, 5, 57},       {"Blocks", 144, 3, 50},         {"Bridge", 144, 6, 90},
    {"Butterfly", 144, 3, 112},     {"Castle Gate", 144, 3, 62},    {"Christmas Tree", 124, 3, 31},
    {"Chimneys", 144, 4, 54},       {"Comb", 104, 3, 50},           {"Dark Castle", 144, 2, 50},
    {"Vantle's Towers", 144, 7, 46}, {"Easy Heart", 88, 3, 72},     {"Faultline", 144, 3, 30},
    {"Fishie", 100, 3, 84},         {"Fort", 144, 5, 76},           {"Greetings", 140, 3, 55},
    {"Interlock", 144, 3, 99},      {"Patchwork", 144, 5, 144},     {"Pug Dog", 112, 5, 56},
    {"Pyramid", 144, 7, 29},        {"Roswell", 144, 3, 68},        {"Rows", 144, 4, 41},
    {"Skyline", 144, 3, 52},        {"Snail Shell", 132, 4, 86},    {"Wave", 96, 3, 50},
};

TilesRecord Deal(int layout, uint32_t seed) {
  Random random(seed);
  TilesRecord r;
  r.layoutIndex = static_cast<uint8_t>(layout);
  DealLayout(r, random);
  return r;
}

std::map<int, int> TilesPerKind(const TilesRecord &r) {
  std::map<int, int> kinds;
  for (int i = 0; i < r.tileCount; ++i)
    ++kinds[r.tiles[i].matchKind];
  return kinds;
}
} // namespace

// For Classic, 23 entries give 4 * (23 + 1) = 96 bytes after the header; the extra four belong to
// the terminating entry, which the parsed entries leave out.
TEST(BuiltInLayouts, EachFitsItsRowOfTheTable) {
  for (int i = 0; i < kLayoutCount; ++i) {
    const Expected &e = kLayoutTable[i];
    const MJLayoutRecord &layout = BuiltInLayout(i);
    SCOPED_TRACE(e.name);
    EXPECT_EQ(layout.name, e.name);
    EXPECT_EQ(layout.TileCount(), e.tiles);
    EXPECT_EQ(layout.HeightCount(), e.levels);
    EXPECT_EQ(static_cast<int>(layout.entries.size()), e.entries);
    EXPECT_TRUE(layout.StacksFromGround());
    EXPECT_EQ(layout.userFlag, 0);
    // Stored cut after the terminating entry.
    EXPECT_EQ(kBuiltInLayoutBytes[i].size(), MJLayoutRecord::kHeaderBytes + 4 * (layout.entries.size() + 1));
  }
}

TEST(BuiltInLayouts, ClassicHasItsExactEntries) {
  // Compared with the dealt tiles, an entry reads as column, row, depth and run length, with the
  // level being 6 minus the depth. {13, 7, 2, 1} is thus the single tile on level 4, and the run
  // lengths at depth 6 add up to the 87 tiles of level 0.
  const std::vector<MJLayoutEntry> classic = {
      {2, 0, 6, 12}, {6, 2, 6, 8},  {4, 4, 6, 10}, {2, 6, 6, 12}, {0, 7, 6, 1},  {26, 7, 6, 2},
      {2, 8, 6, 12}, {4, 10, 6, 10}, {6, 12, 6, 8}, {2, 14, 6, 12}, {8, 2, 5, 6},  {8, 4, 5, 6},
      {8, 6, 5, 6},  {8, 8, 5, 6},  {8, 10, 5, 6}, {8, 12, 5, 6}, {10, 4, 4, 4}, {10, 6, 4, 4},
      {10, 8, 4, 4}, {10, 10, 4, 4}, {12, 6, 3, 2}, {12, 8, 3, 2}, {13, 7, 2, 1}};
  EXPECT_EQ(BuiltInLayout(0).entries, classic);
}

TEST(DealLayout, EveryLayoutDealsToItsCountOnTheScreen) {
  for (int i = 0; i < kLayoutCount; ++i) {
    SCOPED_TRACE(kLayoutTable[i].name);
    TilesRecord r = Deal(i, 7 + i);
    // A wrong count stops the test here, since the loop below uses it as its bound.
    ASSERT_EQ(r.tileCount, kLayoutTable[i].tiles);
    EXPECT_EQ(r.topLevel, kLayoutTable[i].levels - 1);
    std::vector<int> perLevel(kLevels, 0);
    for (int s = 0; s < r.tileCount; ++s) {
      const TileSlot &t = r.tiles[s];
      EXPECT_EQ(t.flags, kTileOnBoard);
      EXPECT_EQ(t.matchKind, MatchKindOf(t.face));
      EXPECT_LE(t.screenX + kTilePictureWidth, 240);
      EXPECT_LE(t.screenY + kTilePictureHeight, 268);
      // Slots rise with the level, and each level starts where the record says.
      if (s > 0) {
        EXPECT_GE(t.level, r.tiles[s - 1].level);
      }
      // Testing s == 0 first keeps s - 1 from going below the array. For Classic the levels start
      // at slots 0, 87, 123, 139 and 143, the running sums of the per-level counts checked below.
      if (s == 0 || t.level != r.tiles[s - 1].level) {
        EXPECT_EQ(r.levelStart[t.level], s);
      }
      ++perLevel[t.level];
    }
    for (auto [kind, count] : TilesPerKind(r))
      EXPECT_EQ(count, 4) << "kind " << kind;
    if (i == 0) {
      EXPECT_EQ(perLevel, (std::vector<int>{87, 36, 16, 4, 1, 0, 0}));
    }
  }
}

TEST(DealLayout, ClassicTopTileSitsWhereTheGridPutsIt) {
  TilesRecord r = Deal(0, 3);
  const TileSlot &top = r.tiles[143];
  EXPECT_EQ(top.level, 4);
  EXPECT_EQ(top.column, 13);
  EXPECT_EQ(top.row, 7);
  // The grid gives 99 and centring adds 14, so the tile lands at 113. The free width is 240 - 213
  // = 27, and half of it, 13.5, is expected as 14.
  EXPECT_EQ(top.screenX, 99 + r.layoutOffsetX);
  EXPECT_EQ(top.screenY, 135);
  // Classic spans 0 to 196 before centring: 213 wide, so it moves right by 14.
  EXPECT_EQ(r.layoutOffsetX, 14);
}

TEST(DealLayout, KindsFollowTheSizeOfTheLayout) {
  const std::set<int> corners = {1, 9, 10, 18, 19, 27};
  struct Case {
    int layout;
    std::size_t kinds;
    int specials;
  };
  // The number of kinds is a quarter of the tiles: 88 / 4 = 22 for layout 16, 104 / 4 = 26 for
  // layout 13 and 144 / 4 = 36 for layout 0.
  for (const Case &c : {Case{16, 22, 1}, Case{13, 26, 2}, Case{0, 36, 2}}) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      std::map<int, int> kinds = TilesPerKind(Deal(c.layout, seed));
      ASSERT_EQ(kinds.size(), c.kinds) << kLayoutTable[c.layout].name;
      EXPECT_EQ(int(kinds.count(kSeasonKind) + kinds.count(kFlowerKind)), c.specials);
      // Kinds 28 to 34 and the six corners make 13 that must be in every deal. With 22 kinds, one
      // of them special, that leaves 8 places for the others.
      for (int k = 28; k <= 34; ++k)
        EXPECT_TRUE(kinds.count(k)) << k;
      for (int k : corners)
        EXPECT_TRUE(kinds.count(k)) << k;
    }
  }
}

TEST(DealLayout, SpecialKindsGiveFourDifferentFaces) {
  TilesRecord r = Deal(0, 11);
  // A multiset keeps duplicates, so a face dealt twice fails the comparison just as a missing one
  // does.
  std::multiset<int> specialFaces;
  for (int i = 0; i < r.tileCount; ++i)
    if (r.tiles[i].face >= kSeasonKind)
      specialFaces.insert(r.tiles[i].face);
  std::multiset<int> expected;
  for (int f = 35; f <= 42; ++f)
    expected.insert(f);
  EXPECT_EQ(specialFaces, expected);
}

TEST(DealLayout, SameSeedAndLayoutGiveTheSameDeal) {
  for (int layout : {0, 16, 24}) {
    EXPECT_EQ(Deal(layout, 42).tiles, Deal(layout, 42).tiles);
    // Two seeds could in principle give the same deal; fixed seeds make the outcome the same on
    // every run.
    EXPECT_NE(Deal(layout, 42).tiles, Deal(layout, 43).tiles);
  }
}

TEST(DealLayout, EasyHeartLeavesOneSpecialKindOutAtRandom) {
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::map<int, int> kinds = TilesPerKind(Deal(16, seed));
    // Testing for one kind is enough because layout 16 holds exactly one of the two, as
    // KindsFollowTheSizeOfTheLayout checks.
    seen.insert(kinds.count(kSeasonKind) ? kSeasonKind : kFlowerKind);
  }
  EXPECT_EQ(seen, (std::set<int>{kSeasonKind, kFlowerKind}));
}
