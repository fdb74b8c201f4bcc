#include "Palmtiles/rules/TileRules.h"
#include "tiles_test_support.h"

#include <gtest/gtest.h>

using namespace tiles_test;

TEST(TileRules, AtLeastOneOpenSideMakesATileFree) {
  // Three in a row, and a fourth half a row lower between two others.
  TilesRecord r = LaidRecord({{0, 0, 6, 3}, {10, 1, 6, 1}, {8, 0, 6, 1}, {12, 0, 6, 1}}, {1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(IsTileFree(r, 0));  // right neighbour only
  EXPECT_FALSE(IsTileFree(r, 1)); // both sides
  EXPECT_TRUE(IsTileFree(r, 2));  // left neighbour only
  EXPECT_FALSE(IsTileFree(r, 3)); // neighbours half a row up on both sides
  r.tiles[0].flags = 0;           // removed: not free, and no longer a neighbour
  EXPECT_FALSE(IsTileFree(r, 0));
  EXPECT_TRUE(IsTileFree(r, 1));
}

TEST(TileRules, AnyTileOnTopWithinHalfATileCoversIt) {
  struct Case {
    uint8_t x, y;
    bool covers;
  };
  const Case cases[] = {{4, 4, true}, {3, 3, true}, {5, 5, true}, {3, 5, true}, {5, 3, true},
                        {4, 3, true}, {3, 4, true}, {6, 4, false}, {4, 6, false}, {2, 2, false}};
  for (const Case &c : cases) {
    TilesRecord r = LaidRecord({{4, 4, 6, 1}, {0, 10, 6, 1}, {c.x, c.y, 5, 1}}, {1, 2, 3});
    EXPECT_EQ(IsTileFree(r, 0), !c.covers) << int(c.x) << "," << int(c.y);
    EXPECT_TRUE(IsTileFree(r, 2)); // the highest level in use is never covered
  }
}

TEST(TileRules, FindTileAtLooksOnlyWithinTheLevel) {
  TilesRecord r = LaidRecord({{0, 0, 6, 2}, {0, 0, 5, 1}}, {1, 2, 3});
  EXPECT_EQ(FindTileAt(r, 0, 0, 0), 0);
  EXPECT_EQ(FindTileAt(r, 1, 0, 0), 2);
  EXPECT_EQ(FindTileAt(r, 1, 0, 2), kNoTile);
  r.tiles[2].flags = 0;
  EXPECT_EQ(FindTileAt(r, 1, 0, 0), kNoTile);
}

TEST(TileRules, FlowersMatchFlowersAndSeasonsSeasons) {
  // Faces: two different Flowers, a Season, a plain tile.
  TilesRecord r = LaidRecord({{0, 0, 6, 1}, {4, 0, 6, 1}, {8, 0, 6, 1}, {12, 0, 6, 1}}, {39, 42, 36, 5});
  EXPECT_EQ(FindPartner(r, 1, -1), 0);
  EXPECT_EQ(FindPartner(r, 0, -1), 1);
  EXPECT_EQ(FindPartner(r, 2, -1), kNoTile); // no other Season
  EXPECT_EQ(FindPartner(r, 1, 1), 0);        // the limit keeps the search below it
  EXPECT_EQ(FindPartner(r, 0, 1), kNoTile);
}

TEST(TileRules, MoveLeftNeedsAFreePair) {
  // Two tiles of one kind, the upper one on top of the other: no move.
  TilesRecord r = LaidRecord({{0, 0, 6, 1}, {0, 0, 5, 1}}, {7, 7});
  EXPECT_FALSE(AnyMoveLeft(r));
  r = LaidRecord({{0, 0, 6, 1}, {6, 0, 6, 1}}, {7, 7});
  EXPECT_TRUE(AnyMoveLeft(r));
  r.tiles[1].flags = 0;
  EXPECT_FALSE(AnyMoveLeft(r));
}

TEST(TileRules, TapFindsTheTopmostPicture) {
  TilesRecord r = LaidRecord({{0, 0, 6, 1}, {1, 1, 5, 1}}, {1, 2});
  const TileSlot &low = r.tiles[0], &high = r.tiles[1];
  EXPECT_EQ(FindTappedTile(r, low.screenX, low.screenY), 0);
  EXPECT_EQ(FindTappedTile(r, high.screenX + 1, high.screenY + 1), 1);
  EXPECT_EQ(FindTappedTile(r, high.screenX + kTilePictureWidth, high.screenY), kNoTile);
}
