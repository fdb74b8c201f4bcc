// Runs, groups, jokers and the points of a line.
#include "rumtest.h"

#include <gtest/gtest.h>

namespace {
// The expected answers for one line; `meld` is its points, with a joker counting as the tile it
// stands for.
struct SetCase {
  std::vector<std::string> faces;
  bool run, group;
  int meld;
};
} // namespace

TEST(RumSets, RunsGroupsAndMeldValues) {
  // J r5 r6 makes the joker a 4, so 4 + 5 + 6 = 15. Before r1 or after r13 there is no tile to
  // stand for, so those lines score 0. Without a joker even an invalid line gives its plain sum,
  // as r5 r6 r8 = 19. J J r13 fits both kinds and scores as a group: 39, not 11 + 12 + 13 = 36.
  const SetCase cases[] = {
      {{"J", "r5", "r6"}, true, false, 15},  {{"J", "r1", "r2"}, false, false, 0},
      {{"r12", "r13", "J"}, false, false, 0}, {{"r5", "J", "r7"}, true, false, 18},
      {{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "r13"}, true, false, 91},
      {{"r5", "r6", "r8"}, false, false, 19}, {{"r5", "b6", "r7"}, false, false, 18},
      {{"r7", "b7", "g7", "y7"}, false, true, 28}, {{"r7", "r7", "J"}, false, false, 0},
      {{"r7", "b7", "J"}, false, true, 21},   {{"r10", "J", "r12"}, true, false, 33},
      {{"r10", "b10", "J"}, false, true, 30}, {{"J", "r10", "J"}, true, true, 30},
      {{"r7", "b7", "g7", "y7", "J"}, false, false, 0}, {{"J", "J", "r13"}, true, true, 39},
      {{"r13", "J", "J"}, false, true, 39},   {{"J", "J", "r3"}, true, true, 9},
  };
  for (const SetCase &c : cases) {
    RumFixture f;
    const RumSet set = f.SetOf(c.faces);
    std::string name;
    for (const std::string &face : c.faces)
      name += face + " ";
    EXPECT_EQ(f.state.IsValidRun(set) && set.GetLength() >= 3, c.run) << name;
    EXPECT_EQ(f.state.IsValidGroup(set), c.group) << name;
    EXPECT_EQ(f.state.IsValidSet(set), c.run || c.group) << name;
    EXPECT_EQ(f.state.GetMeldValue(set), c.meld) << name;
  }
}

TEST(RumSets, TheNumberingBeforeTheDealAndTheSortedRack) {
  RumFixture f(3);
  // Tile 57 has value (57 / 4) % 13 + 1 = 2 and colour 57 % 4 = 1, the same as tile 5: copies lie
  // 52 ids apart.
  for (int t = 0; t < 104; ++t) {
    ASSERT_EQ(f.state.GetValue(t), (t / 4) % 13 + 1);
    ASSERT_EQ(f.state.GetColour(t), t % 4);
  }
  EXPECT_TRUE(f.state.IsJoker(104) && f.state.IsJoker(105));
  f.state.Deal();
  EXPECT_EQ(f.state.CountTiles(0), 14);
  EXPECT_EQ(f.state.CountTiles(2), 14);
  EXPECT_EQ(f.state.CountPoolTiles(), 106 - 42);
  int lastKey = -1;
  for (int i = 0; i < 14; ++i) {
    const int32_t t = f.state.record.rack[i];
    ASSERT_NE(t, -1);
    // The highest ordinary key is 3 * 13 + 13 = 52, so 1000 puts jokers last. Equal keys are
    // allowed for the two copies of a face.
    const int key = f.state.IsJoker(t) ? 1000 : f.state.GetColour(t) * 13 + f.state.GetValue(t);
    EXPECT_LE(lastKey, key) << "rack cell " << i;
    lastKey = key;
    EXPECT_EQ(f.state.GetTileX(t), 140 + 22 * i);
    EXPECT_EQ(f.state.GetTileY(t), 329);
  }
  EXPECT_EQ(f.state.record.rack[14], -1);
  EXPECT_TRUE(f.state.IsConsistent());
}
