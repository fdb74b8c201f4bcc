// The bag, its tiles, the grid and the look-ups on the state record.
#include "common/Random.h"
#include "doublecross/rules/DblCrossState.h"
#include "doublecross/rules/DblCrossTile.h"
#include "doublecross/rules/DblCrossTileGrid.h"

#include <gtest/gtest.h>

#include <map>

// Exercises the tile containers and the state look-ups directly, without a running game. Tiles are
// passed by pointer: a store or grid holds them, drawing or removing hands them back alive, and
// DeleteAll empties the grid. The last test works on packed cell bytes instead, where letter and
// owner share one value.
TEST(DblCrossBag, FillHoldsTheDistributionShuffledBySeed) {
  Random random(1);
  DblCrossTileStore a, b, c;
  // One Random serves all three fills, so a and b match only if the second argument fixes the
  // order.
  a.Fill(random, 5);
  b.Fill(random, 5);
  c.Fill(random, 6);
  ASSERT_EQ(a.Size(), 116);
  std::map<char, int> counts;
  for (char l : a.Letters())
    ++counts[l];
  for (int l = 0; l < 26; ++l)
    EXPECT_EQ(counts['A' + l], DblCrossTileStore::kLetterCounts[l]) << char('A' + l);
  EXPECT_EQ(a.Letters(), b.Letters());
  EXPECT_NE(a.Letters(), c.Letters()) << "another millisecond, another bag";
}

TEST(DblCrossBag, TakeLettersNeedsDistinctTilesAndLeavesTheBagWhenOneLacks) {
  DblCrossTileStore bag;
  for (char l : std::string("EXE"))
    bag.AddToEnd(new DblCrossTile(l));
  // This needs two X tiles and the bag has one, so the E tiles must stay too.
  EXPECT_FALSE(bag.TakeLetters("EXEX"));
  EXPECT_EQ(bag.Letters(), "EXE");
  EXPECT_TRUE(bag.TakeLetters("EE"));
  EXPECT_EQ(bag.Letters(), "X");
  DblCrossTile *t = bag.DrawTile();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetLetter(), 'X');
  // A drawn tile belongs to the caller.
  delete t;
  EXPECT_EQ(bag.DrawTile(), nullptr);
  EXPECT_EQ(bag.Size(), 0);
}

TEST(DblCrossBag, ListKeepsOrderAndDeletesOnlyThroughDeleteAll) {
  // These tiles live on the stack, so the list must not free them.
  DblCrossTile a('A'), b('B'), c('C');
  DblCrossTileList list;
  list.AddToEnd(&a);
  list.AddToFront(&b);
  // The order is now B, C, A.
  list.InsertAfter(&b, &c);
  EXPECT_EQ(list.IndexOf(&c), 1);
  list.Remove(&b);
  EXPECT_FALSE(list.Contains(&b));
  EXPECT_EQ(list.At(0), &c);
  EXPECT_EQ(list.At(5), nullptr);
}

TEST(DblCrossGrid, SetAndRemoveKeepTheTilesPosition) {
  DblCrossTileGrid grid;
  auto *t = new DblCrossTile('Q');
  grid.Set(t, 3, 4);
  int32_t x = 0, y = 0;
  t->GetBoardPos(&x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  EXPECT_TRUE(grid.Has(3, 4));
  EXPECT_FALSE(grid.Has(15, 4));
  grid.Remove(t);
  t->GetBoardPos(&x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_FALSE(grid.Has(3, 4));
  // Remove did not free the tile, so it can be placed again.
  grid.Set(t, 0, 0);
  grid.DeleteAll();
  EXPECT_EQ(grid.Get(0, 0), nullptr);
}

TEST(DblCrossLookUps, OwnerAndColourOfLettersAndSpecials) {
  DblCrossState s;
  s.numPlayers = 3;
  s.colour[1] = 4;
  s.SetCell(1, 1, 'C' | 0x80); // start word
  // The low bits, 3, give the letter; 0x20 gives owner 1, whose colour is 4.
  s.SetCell(2, 1, 3 | 0x20);   // player 1's C
  s.special[13] = {2, 1, '$'}; // listed, but a letter covers it
  s.special[14] = {3, 1, '$'};
  s.SetCell(3, 1, DBL_BONUS_SPACE);
  EXPECT_EQ(TileOwner(s, 1, 1), -1);
  EXPECT_EQ(TileOwner(s, 2, 1), 1);
  EXPECT_EQ(TileColour(s, 2, 1), 4);
  EXPECT_EQ(FindSpecial(s, 2, 1), -1);
  EXPECT_EQ(FindSpecial(s, 3, 1), 14);
  EXPECT_EQ(TileOwner(s, 3, 1), -1);
  EXPECT_EQ(TileColour(s, 0, 0), 0);
}
