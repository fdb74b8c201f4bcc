/*
 * Checks how a game is dealt and played through to a cleared board. Each test drives a Table,
 * whose fake clock and recording host make every run repeatable, and reads the outcome from the
 * one record that game and board share.
 */
#include "Palmtiles/rules/BuiltInLayouts.h"
#include "Palmtiles/rules/DealLayout.h"
#include "Palmtiles/rules/TileRules.h"
#include "tiles_test_support.h"

#include <gtest/gtest.h>

using namespace tiles_test;

TEST(TilesPlay, NewGameDealsAgainUntilAPairCanBeTaken) {
  // "Basket" leaves no move at all in about one deal of 200.
  for (int layout : {5, 0}) {
    int stuckDeals = 0;
    for (DWORD now = 1; now <= 1500; ++now) {
      Table t;
      t.clock.Set(now);
      t.record().layoutIndex = static_cast<uint8_t>(layout);
      // Seeding with the same clock value reproduces the first deal NewGame makes, so the test
      // knows from outside whether that deal was stuck and had to be replaced.
      Random firstDeal(now);
      TilesRecord first;
      first.layoutIndex = static_cast<uint8_t>(layout);
      DealLayout(first, firstDeal);
      t.game.NewGame();
      ASSERT_TRUE(AnyMoveLeft(t.record())) << now;
      if (!AnyMoveLeft(first)) {
        ++stuckDeals;
        EXPECT_NE(t.record().tiles, first.tiles);
      } else {
        EXPECT_EQ(t.record().tiles, first.tiles); // seeded from the clock, dealt once
      }
    }
    // Guards the test itself: without a stuck first deal among the 1500 clock values the
    // deal-again branch would go unchecked.
    if (layout == 5) {
      EXPECT_GT(stuckDeals, 0) << "the clock values no longer reach a stuck first deal";
    }
  }
}

TEST(TilesPlay, NewGameStartsFromAFreshGame) {
  Table t;
  t.record().timerOn = 1;
  t.record().firstStuckRemoved = 4;
  t.record().selected = {3, 4};
  t.game.NewGame();
  const TilesRecord &r = t.record();
  EXPECT_EQ(r.gameState, kStatePlaying);
  EXPECT_EQ(r.timedGame, 1);
  EXPECT_EQ(r.removedCount, 0);
  EXPECT_EQ(r.firstStuckRemoved, 0);
  EXPECT_EQ(r.selected, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(r.magic, kTilesMagic);
}

// Plays by taking every hint, dealing again at a dead end, until a board is cleared.
TEST(TilesPlay, HintDrivenGameClearsABoard) {
  for (int layout : {0, 16}) {
    Table t;
    t.record().layoutIndex = static_cast<uint8_t>(layout);
    t.board.StartNewGame(true);
    // The limit of 300 dead ends stops the loop if no board is ever cleared; the state check below
    // then fails.
    while (t.record().gameState != kStateCleared && t.host.deadEnds.size() < 300) {
      t.board.ShowHint();
      ASSERT_GE(t.record().selected[1], 0) << "a dealt board always has a hint";
      TapTile(t, t.record().selected[0]);
      t.clock.Advance(50);
    }
    // The host answers New Game when no answers are queued, so 3 dead ends mean 4 games played.
    int deals = 1 + static_cast<int>(t.host.deadEnds.size());
    ASSERT_EQ(t.record().gameState, kStateCleared) << BuiltInLayout(layout).name;
    EXPECT_EQ(t.record().removedCount, t.record().tileCount);
    EXPECT_EQ(t.record().gamesSolved, 1);
    EXPECT_EQ(t.record().gamesPlayed, deals);
  }
}
