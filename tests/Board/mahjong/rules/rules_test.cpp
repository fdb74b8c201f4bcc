// The free-tile rules: cover, neighbours, free, matches, the deal's faces, reshuffle,
// undo and the challenge's winner.
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjongtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace MahjongRules;

// Builds small positions by hand and asks the rule functions about them, from one tile's cover and
// neighbours to the moves that change a state: remove, reshuffle and undo. A lower z lies higher,
// with 6 as the ground, and tile state 0 means in play. The deal tests seed the generator in
// MahjongHost first, because it is shared by the whole process.
TEST(MahjongRules, CoverNeighboursAndFree) {
  const struct {
    const char *what;
    std::initializer_list<PlacedTile> others;
    bool covered, left, right, free;
  } cases[] = {
      {"alone on the ground", {}, false, false, false, true},
      {"left neighbour one row down", {{8, 5, 6, 2}}, false, true, false, true},
      {"three columns away is no neighbour", {{7, 4, 6, 2}}, false, false, false, true},
      {"neighbours on both sides", {{8, 4, 6, 2}, {12, 4, 6, 2}}, false, true, true, false},
      {"right neighbour one row up", {{12, 3, 6, 2}}, false, false, true, true},
      {"covered from x+1, y+1", {{11, 5, 5, 2}}, true, false, false, false},
      {"a tile at x+2 above does not cover", {{12, 4, 5, 2}}, false, false, false, true},
      {"covered straight above", {{10, 4, 5, 2}}, true, false, false, false},
  };
  for (const auto &c : cases) {
    MJMahjongState s = StateWith({});
    // Place 0 is the tile asked about: face 1 at column 10, row 4, on the ground. A tile spans two
    // columns and two rows, so x 8 and x 12 touch it even one row off, while x 7 leaves column 9
    // empty.
    s.GetTiles()[0] = {1, 10, 4, 6, 0};
    int i = 1;
    for (const PlacedTile &t : c.others)
      s.GetTiles()[i++] = {static_cast<uint8_t>(t.face), static_cast<int8_t>(t.x), static_cast<int8_t>(t.y),
                           static_cast<int8_t>(t.z), 0};
    EXPECT_EQ(IsTileCovered(s, 0), c.covered) << c.what;
    EXPECT_EQ(HasLeftNeighbour(s, 0), c.left) << c.what;
    EXPECT_EQ(HasRightNeighbour(s, 0), c.right) << c.what;
    EXPECT_EQ(IsTileFree(s, 0), c.free) << c.what;
  }
}

TEST(MahjongRules, RemovedAndFacelessTilesDoNotCount) {
  MJMahjongState s = StateWith({{10, 4, 6, 1}, {10, 4, 5, 1}, {8, 4, 6, 3}, {12, 4, 6, 0}});
  EXPECT_FALSE(IsTileFree(s, 0));
  s.SetTileState(1, 1); // the cover removed
  EXPECT_TRUE(IsTileFree(s, 0)) << "the right place holds no face, so it is no neighbour";
  EXPECT_FALSE(IsTileFree(s, 1)) << "a removed tile is never free";
}

TEST(MahjongRules, FacesMatch) {
  // Faces up to 34 match their equals, 35 to 38 match within their group and so do 39 to 42; the
  // pairs 34/35 and 38/39 probe both borders.
  const struct {
    int a, b;
    bool match;
  } cases[] = {{17, 17, true}, {35, 38, true}, {38, 39, false}, {39, 42, true}, {1, 2, false}, {34, 35, false}};
  for (const auto &c : cases)
    EXPECT_EQ(FacesMatch(c.a, c.b), c.match) << c.a << " " << c.b;
}

TEST(MahjongRules, CountsPairsOfFreeMatchingTiles) {
  // A row of four: only the ends are free.
  MJMahjongState s = StateWith({{0, 0, 6, 5}, {2, 0, 6, 5}, {4, 0, 6, 9}, {6, 0, 6, 5}, {20, 0, 6, 36}, {24, 0, 6, 37}});
  EXPECT_EQ(CountFreeTiles(s), 4);
  EXPECT_EQ(CountAvailableMatches(s), 2) << "0 and 3 (faces 5), 4 and 5 (a flower pair)";
  // Place 1 still shows face 5 but lies between two neighbours, so it can't replace place 3 in the
  // pair; only the flowers remain.
  s.SetTileFace(3, 6);
  EXPECT_EQ(CountAvailableMatches(s), 1);
}

TEST(MahjongRules, FourTileDealGetsOneGroup) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    MahjongHost::SeedDefaultRandom(seed);
    MJMahjongState s = StateWith({{0, 0, 6, 0}, {4, 0, 6, 0}, {8, 0, 6, 0}, {12, 0, 6, 0}});
    AssignFaces(s, 4);
    std::vector<int> faces;
    for (int i = 0; i < 4; ++i)
      faces.push_back(s.GetTileFace(i));
    std::sort(faces.begin(), faces.end());
    // The faces are sorted, so first equal to last means all four are the same. Faces from 35 up
    // exist once, so they can only come as a whole group.
    const bool equal = faces[0] == faces[3] && faces[0] <= 34;
    const bool flowers = faces == std::vector<int>{35, 36, 37, 38};
    const bool seasons = faces == std::vector<int>{39, 40, 41, 42};
    EXPECT_TRUE(equal || flowers || seasons) << "seed " << seed;
  }
}

TEST(MahjongRules, FullDealHasEveryFaceItsTimes) {
  MahjongHost::SeedDefaultRandom(7);
  MJMahjongState s;
  AssignFaces(s, MAHJONG_MAXTILES);
  std::map<int, int> counts;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    ++counts[s.GetTileFace(i)];
  for (int face = 1; face <= 42; ++face)
    EXPECT_EQ(counts[face], face <= 34 ? 4 : 1) << face;
}

TEST(MahjongRules, ReshuffleOfTwoChangesNothing) {
  MJMahjongState s = StateWith({{0, 0, 6, 5}, {4, 0, 6, 5}, {8, 0, 6, 7}, {12, 0, 6, 7}});
  RemovePair(s, 2, 3);
  const auto before = s.GetTiles();
  EXPECT_FALSE(ReshuffleRemaining(s));
  EXPECT_EQ(s.GetUndoFloor(), 0);
  // The two in play were already in front, so nothing moved.
  EXPECT_EQ(s.GetTiles(), before);
}

TEST(MahjongRules, UndoAfterReshuffleIsRefused) {
  MJMahjongState s = StateWith({{0, 0, 6, 5}, {4, 0, 6, 5}, {8, 0, 6, 7}, {12, 0, 6, 7}, {16, 0, 6, 9},
                                {20, 0, 6, 9}});
  RemovePair(s, 0, 1);
  // Four tiles are still in play, enough for a reshuffle, which raises the undo floor to the one
  // pair removed so far.
  ASSERT_TRUE(ReshuffleRemaining(s));
  EXPECT_EQ(s.GetUndoFloor(), 1);
  const auto before = s.GetTiles();
  EXPECT_FALSE(UndoPair(s));
  EXPECT_EQ(s.GetTiles(), before);
  EXPECT_EQ(s.GetPairsRemoved(), 1);
  // A pair removed after the reshuffle can be put back, down to the floor.
  const int a = s.FindTileAt(8, 0, 6), b = s.FindTileAt(12, 0, 6);
  // The tiles are looked up by place, since a reshuffle may move them to other indexes. Two pairs
  // are now removed with the floor at 1, which leaves one undo.
  RemovePair(s, a, b);
  EXPECT_TRUE(UndoPair(s));
  EXPECT_EQ(s.GetTileState(a), 0);
  EXPECT_EQ(s.GetTileState(b), 0);
  EXPECT_EQ(s.GetPairsRemoved(), 1);
}

TEST(MahjongRules, ChallengeWinner) {
  MahjongHost::SetPlayerCount([] { return 2; });
  // More pairs win whatever the time: 4 pairs in 90 beat 3 in 50. On equal pairs the smaller time
  // wins, 80 against 95, and equality in both gives -1.
  const struct {
    int pairs0, used0, pairs1, used1, winner;
  } cases[] = {{10, 95, 10, 80, 1}, {10, 80, 10, 80, -1}, {11, 200, 10, 10, 0}, {3, 50, 4, 90, 1}};
  for (const auto &c : cases) {
    MJMahjongState s;
    s.Player(0).pairs = c.pairs0, s.Player(0).timeUsed = c.used0;
    s.Player(1).pairs = c.pairs1, s.Player(1).timeUsed = c.used1;
    EXPECT_EQ(s.GetWinner(), c.winner);
  }
  // The hook outlives the test, so it is cleared for those that follow.
  MahjongHost::SetPlayerCount(nullptr);
}
