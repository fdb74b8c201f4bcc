/*
 * Checks the counts and averages kept across games and the page of text made from them.
 * ClearOnePair plays a whole game in two taps with a chosen time and carries the old counts into
 * the new record, so repeated calls build up one history. The host keeps the last statistics page
 * shown, from which the tests read the lines.
 */
#include "tiles_test_support.h"

#include <gtest/gtest.h>

using namespace tiles_test;

namespace {
// Clears a board of one pair after the given seconds.
void ClearOnePair(Table &t, bool timed, uint16_t seconds) {
  // Laying a new record would lose the history, so the lambda copies the counts over from the old
  // one before the assignment replaces it.
  t.record() = [&] {
    TilesRecord fresh = LaidRecord({{0, 0, 6, 1}, {4, 0, 6, 1}}, {5, 5});
    const TilesRecord &old = t.record();
    fresh.gamesPlayed = old.gamesPlayed, fresh.gamesSolved = old.gamesSolved;
    fresh.timedSolves = old.timedSolves, fresh.averageTime = old.averageTime;
    fresh.bestTime = old.bestTime, fresh.averageMatchPercent = old.averageMatchPercent;
    return fresh;
  }();
  t.record().timedGame = timed;
  TapTile(t, 0);
  // Set between the taps, so the second tap, which completes the pair and the game, finds this
  // time in the record.
  t.record().elapsedSeconds = seconds;
  TapTile(t, 1);
  t.clock.Advance(10);
  t.board.BoardTick();
  // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
  ASSERT_EQ(t.record().gameState, kStateCleared);
}

// Drops the positions, so a test can compare wording alone.
std::vector<std::string> Texts(const StatisticsPage &page) {
  std::vector<std::string> out;
  for (const TextLine &l : page.lines)
    out.push_back(l.text);
  return out;
}
} // namespace

TEST(TilesStatistics, FirstTimedClearSetsAverageAndBestTime) {
  Table t;
  ClearOnePair(t, true, 75);
  EXPECT_EQ(t.record().averageTime, 75);
  EXPECT_EQ(t.record().bestTime, 75);
  ASSERT_TRUE(t.host.statistics);
  EXPECT_EQ(Texts(*t.host.statistics),
            (std::vector<std::string>{"Games Played: 1", "Games Solved: 1  (100%)", "Matches Found: 100%",
                                      "Average Time: 1:15", "Best Time: 1:15"}));
  EXPECT_EQ(t.host.statistics->lines.front().y, 90);
}

TEST(TilesStatistics, AverageTimeCountsTimedSolvesOnly) {
  Table t;
  ClearOnePair(t, false, 500); // untimed: no time statistics
  EXPECT_EQ(t.record().averageTime, 0);
  EXPECT_EQ(t.record().bestTime, kNoBestTime);
  ClearOnePair(t, true, 60);
  EXPECT_EQ(t.record().averageTime, 60);
  ClearOnePair(t, true, 90);
  // (60 x 1 + 90) / 2 = 75. The divisor is the number of timed solves, 2, and not the 3 games
  // solved, which include the untimed one.
  EXPECT_EQ(t.record().averageTime, 75);
  EXPECT_EQ(t.record().bestTime, 60);
  EXPECT_EQ(t.record().gamesSolved, 3);
  EXPECT_EQ(t.record().timedSolves, 2);
}

TEST(TilesStatistics, MatchAverageTakesEachGameInOnce) {
  Table t;
  // One game played before, at half the tiles.
  t.record().gamesPlayed = 1;
  // The stored average is weighted by gamesPlayed, so the two must be set together.
  t.record().averageMatchPercent = 50;
  ClearOnePair(t, false, 10);
  EXPECT_EQ(t.record().gamesPlayed, 2);
  EXPECT_EQ(t.record().gamesSolved, 1);
  EXPECT_EQ(t.record().averageMatchPercent, 75); // (50 x 1 + 100) / 2
  EXPECT_EQ(Texts(*t.host.statistics)[2], "Matches Found: 75%");
}

TEST(TilesStatistics, CountPlayedGameNeedsAFirstTap) {
  Table t;
  t.record() = LaidRecord({{0, 0, 6, 1}, {4, 0, 6, 1}, {8, 0, 6, 1}, {12, 0, 6, 1}}, {5, 5, 6, 6});
  // Nothing is counted while gameStarted is unset.
  t.game.CountPlayedGame();
  EXPECT_EQ(t.record().gamesPlayed, 0);
  t.record().gameStarted = 1;
  t.record().removedCount = 2;
  t.game.CountPlayedGame();
  EXPECT_EQ(t.record().gamesPlayed, 1);
  // 2 of the 4 tiles were removed, which makes 50%.
  EXPECT_EQ(t.record().averageMatchPercent, 50);
  // Counting clears gameStarted, and that is what makes the second call below do nothing.
  EXPECT_EQ(t.record().gameStarted, 0);
  t.game.CountPlayedGame(); // counted once
  EXPECT_EQ(t.record().gamesPlayed, 1);
}

TEST(TilesStatistics, PageLinesFollowTheCounts) {
  TilesRecord r;
  r.gameState = kStateStatistics;
  StatisticsPage empty = MakeStatisticsPage(r, 0);
  EXPECT_EQ(empty.title, (TextLine{90, 68, "Statistics"}));
  // With no games the solved line carries no percentage, and the two time lines are left out.
  EXPECT_EQ(Texts(empty), (std::vector<std::string>{"Games Played: 0", "Games Solved: 0", "Matches Found: 0%"}));
  // Lines lie 20 apart, so three run from 110 to 150. The page of five lines in the first test
  // starts higher, at 90.
  EXPECT_EQ(empty.lines[0].y, 110);
  EXPECT_EQ(empty.lines[2], (TextLine{40, 150, "Matches Found: 0%"}));
  r.gamesPlayed = 3;
  r.gamesSolved = 1;
  r.gameState = kStateCleared;
  // 1 solved of 3 played is 33.3%, shown without the fraction.
  EXPECT_EQ(Texts(MakeStatisticsPage(r, 40))[1], "Games Solved: 1  (33%)");
  EXPECT_EQ(MakeStatisticsPage(r, 40).title, (TextLine{82, 68, "You Won!"}));
}

TEST(TilesStatistics, ResetClearsEveryCount) {
  Table t;
  ClearOnePair(t, true, 30);
  t.game.ResetStatistics();
  const TilesRecord &r = t.record();
  EXPECT_EQ(r.gamesPlayed, 0);
  EXPECT_EQ(r.gamesSolved, 0);
  EXPECT_EQ(r.timedSolves, 0);
  EXPECT_EQ(r.averageTime, 0);
  EXPECT_EQ(r.bestTime, kNoBestTime);
  EXPECT_EQ(r.averageMatchPercent, 0);
}

TEST(TilesStatistics, ClearedStateOnlyGivesWayToPlayOrTheLayoutList) {
  Table t;
  for (uint8_t s : {kStateStatistics, kStateCleared, kStateDeadEnd, kStateAbout}) {
    // The field is set directly before each try, because a change that was let through would leave
    // another state behind for the next one.
    t.record().gameState = kStateCleared;
    t.game.SetGameState(s);
    EXPECT_EQ(t.record().gameState, kStateCleared);
  }
  // kStateNone is let through as well, besides the two states the test is named for.
  for (uint8_t s : {kStateNone, kStateChoosingLayout, kStatePlaying}) {
    t.record().gameState = kStateCleared;
    t.game.SetGameState(s);
    EXPECT_EQ(t.record().gameState, s);
  }
}
