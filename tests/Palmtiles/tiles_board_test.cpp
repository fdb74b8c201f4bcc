/*
 * Plays small hand-laid boards through the board's public calls and checks both the game record
 * and what the recording host was told: sounds, boxes, dialogs and writes. A test lays tiles, taps
 * them by slot number, then moves the fake clock and ticks the board, since a tapped pair is
 * removed by a later tick and not by the tap. Dialog answers are set on the host before the step
 * that asks for them.
 */
#include "Palmtiles/rules/TileRules.h"
#include "tiles_test_support.h"

#include <gtest/gtest.h>

using namespace tiles_test;

namespace {
// Four free tiles apart from each other, two pairs: 5 5 6 6.
const std::vector<MJLayoutEntry> kFourApart = {{0, 0, 6, 1}, {4, 0, 6, 1}, {8, 0, 6, 1}, {12, 0, 6, 1}};

// A tile with another of its kind on top, and two more of the kind beside them: matching
// the two beside first leaves the stacked pair, which cannot be taken.
const std::vector<MJLayoutEntry> kStackAndTwo = {{0, 0, 6, 1}, {6, 0, 6, 1}, {10, 0, 6, 1}, {0, 0, 5, 1}};

// The test framework builds a new fixture for each test, so no board, clock or host record carries
// over.
struct BoardTest : ::testing::Test {
  void Lay(const std::vector<MJLayoutEntry> &entries, const std::vector<uint8_t> &faces) {
    t.record() = LaidRecord(entries, faces);
  }
  // Advancing the clock alone removes nothing; the tick after it does the work, including a win or
  // a dead end that follows from the removal.
  void MatchNow() {
    t.clock.Advance(10);
    t.board.BoardTick();
  }
  // Taps each pair of neighbouring slots (first, first + 1) in turn and lets it match.
  void TakePairs(std::initializer_list<int> firsts) {
    // {0, 2} taps slots 0 and 1, lets them match, then taps 2 and 3. Without the match in between,
    // the third tap would come while the first pair is still pending.
    for (int first : firsts) {
      TapTile(t, first);
      TapTile(t, first + 1);
      MatchNow();
    }
  }
  // Removed tiles keep their slots and tileCount stays the same, so the tiles still in play have
  // to be counted by their flag.
  int OnBoard() const {
    int n = 0;
    for (int i = 0; i < t.game.Record().tileCount; ++i)
      n += t.game.Record().tiles[i].OnBoard();
    return n;
  }
  Table t;
};
} // namespace

TEST_F(BoardTest, SecondMatchingTileIsTakenAfterAShortWait) {
  Lay(kFourApart, {5, 5, 6, 6});
  TapTile(t, 0);
  EXPECT_EQ(t.record().selected[0], 0);
  EXPECT_EQ(t.host.bigBox[0], 5);
  EXPECT_TRUE(t.record().gameStarted);
  TapTile(t, 1);
  EXPECT_TRUE(t.board.MatchPending());
  EXPECT_EQ(t.host.sounds, (std::vector<int>{kSoundSelect, kSoundMatch}));
  // One millisecond short of the wait, so the tick must leave all four tiles. MatchNow then brings
  // the total to 19 ms.
  t.clock.Advance(9);
  t.board.BoardTick();
  EXPECT_EQ(OnBoard(), 4);
  MatchNow();
  EXPECT_EQ(OnBoard(), 2);
  EXPECT_EQ(t.record().removedCount, 2);
  EXPECT_EQ(t.record().removalOrder[0], 0);
  EXPECT_EQ(t.record().removalOrder[1], 1);
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(t.host.writes, 1); // a move is left: the record is written
}

TEST_F(BoardTest, ClearingTheBoardCountsTheGameOnce) {
  Lay(kFourApart, {5, 5, 6, 6});
  TakePairs({0, 2});
  const TilesRecord &r = t.record();
  EXPECT_EQ(r.gameState, kStateCleared);
  EXPECT_EQ(t.host.sounds.back(), kSoundCleared);
  EXPECT_EQ(r.gamesPlayed, 1);
  EXPECT_EQ(r.gamesSolved, 1);
  // All four tiles went without a dead end, so the only game played counts in full.
  EXPECT_EQ(r.averageMatchPercent, 100);
  ASSERT_TRUE(t.host.statistics);
  EXPECT_EQ(t.host.statistics->title.text, "You Won!");
  // The next tap deals a new game.
  t.board.BoardPenDown(5, 5);
  EXPECT_EQ(t.record().gameState, kStatePlaying);
  EXPECT_EQ(t.record().tileCount, 144);
  // The win was already counted when the board cleared; dealing again must not add to it.
  EXPECT_EQ(t.record().gamesPlayed, 1);
}

TEST_F(BoardTest, TappingTheSelectedTileAgainUnselectsIt) {
  Lay(kFourApart, {5, 5, 6, 6});
  TapTile(t, 2);
  TapTile(t, 2);
  EXPECT_EQ(t.record().selected[0], -1);
  EXPECT_FALSE(t.record().tiles[2].Highlighted());
  EXPECT_EQ(t.host.bigBox[0], 0);
  EXPECT_EQ(t.host.sounds, (std::vector<int>{kSoundSelect, kSoundSelect}));
}

TEST_F(BoardTest, TappingACoveredTileOnlyShowsItsFace) {
  // The first entry lays three tiles side by side as slots 0 to 2, the second a lone one as slot
  // 3. Slot 1 is therefore shut in on both sides.
  Lay({{0, 0, 6, 3}, {10, 0, 6, 1}}, {5, 6, 5, 6});
  TapTile(t, 1); // between two others
  EXPECT_EQ(t.record().selected[0], -1);
  EXPECT_EQ(t.host.bigBox[0], 6);
  EXPECT_TRUE(t.host.sounds.empty());
  TapTile(t, 0);
  TapTile(t, 1); // with a tile selected its face goes to the second box
  EXPECT_EQ(t.record().selected[0], 0);
  EXPECT_EQ(t.record().selected[1], -1);
  EXPECT_EQ(t.host.bigBox[1], 6);
}

TEST_F(BoardTest, AnotherKindReplacesTheSelection) {
  Lay(kFourApart, {5, 5, 6, 6});
  TapTile(t, 0);
  TapTile(t, 2);
  // Faces 5 and 6 do not match, so slot 2 moves into the first place instead of filling the
  // second.
  EXPECT_EQ(t.record().selected[0], 2);
  EXPECT_FALSE(t.record().tiles[0].Highlighted());
  EXPECT_FALSE(t.board.MatchPending());
}

TEST_F(BoardTest, UndoWithNothingRemovedOnlyPlaysItsSound) {
  Lay(kFourApart, {5, 5, 6, 6});
  t.board.UndoMatch();
  EXPECT_EQ(t.host.sounds, (std::vector<int>{kSoundButton}));
  // An empty undo must not take the count below zero.
  EXPECT_EQ(t.record().removedCount, 0);
}

TEST_F(BoardTest, UndoWhileAMatchIsPendingCancelsIt) {
  Lay(kFourApart, {5, 5, 6, 6});
  TapTile(t, 0);
  TapTile(t, 1);
  // Nothing has been removed yet, so undo has only the two selections to drop, and the tick that
  // follows finds no pair to take.
  t.board.UndoMatch();
  MatchNow();
  EXPECT_EQ(OnBoard(), 4);
  EXPECT_FALSE(t.board.MatchPending());
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{-1, -1}));
}

TEST_F(BoardTest, UndoPutsBackTheLastPairAnyNumberOfTimes) {
  Lay(kFourApart, {5, 5, 6, 6});
  // Slots 2 and 3 go first, 0 and 1 last, so the first undo must bring back 0 and 1. This order
  // shows that undo follows the removals and not the slot numbers.
  TakePairs({2, 0});
  ASSERT_EQ(OnBoard(), 0);
  t.record().gameState = kStatePlaying; // keep the cleared board from dealing again
  uint16_t solved = t.record().gamesSolved;
  t.board.UndoMatch();
  EXPECT_EQ(OnBoard(), 2);
  EXPECT_TRUE(t.record().tiles[0].OnBoard() && t.record().tiles[1].OnBoard());
  t.board.UndoMatch();
  EXPECT_EQ(OnBoard(), 4);
  EXPECT_EQ(t.record().removedCount, 0);
  EXPECT_EQ(t.record().gamesSolved, solved); // statistics stay
}

TEST_F(BoardTest, DeadEndUndoRestoresThePairAndTheLaterWinIsFinished) {
  Lay(kStackAndTwo, {5, 5, 5, 5});
  t.host.deadEndAnswers = {kDeadEndUndo};
  // Takes slots 1 and 2, which leaves slot 0 lying under slot 3: same face, but only one of them
  // free. The dead end is reported and answered within this call.
  TakePairs({1});
  ASSERT_EQ(t.host.deadEnds.size(), 1u);
  EXPECT_EQ(t.host.deadEnds[0], (std::pair<int, int>{1, 2}));
  EXPECT_EQ(t.host.sounds.back(), kSoundNoMove);
  EXPECT_EQ(t.record().gameState, kStatePlaying);
  // Keeps the number of tiles gone at the first dead end, here 2, although the undo has put them
  // back.
  EXPECT_EQ(t.record().firstStuckRemoved, 2);
  EXPECT_EQ(OnBoard(), 4);
  // The order that works: taking 3 with 1 uncovers 0, which then pairs with 2.
  TapTile(t, 3);
  TapTile(t, 1);
  MatchNow();
  TapTile(t, 0);
  TapTile(t, 2);
  MatchNow();
  EXPECT_EQ(t.record().gameState, kStateCleared);
  ASSERT_TRUE(t.host.statistics);
  // A win after a dead end gets this title, where a game without one gets "You Won!".
  EXPECT_EQ(t.host.statistics->title.text, "Finished!");
}

TEST_F(BoardTest, DeadEndReplayAndNewGame) {
  Lay(kStackAndTwo, {5, 5, 5, 5});
  t.host.deadEndAnswers = {kDeadEndReplay};
  TakePairs({1});
  // The replay happens inside the tick that removed the pair, so the board is full again by now.
  EXPECT_EQ(OnBoard(), 4);
  EXPECT_EQ(t.record().removedCount, 0);
  EXPECT_EQ(t.record().gamesPlayed, 1); // the replayed game counts as played
  EXPECT_EQ(t.record().firstStuckRemoved, 2);
  TakePairs({1}); // no answer left: New Game
  EXPECT_EQ(t.record().tileCount, 144);
  EXPECT_EQ(t.record().gameState, kStatePlaying);
  // The replay kept this at 2; a newly dealt game starts from 0.
  EXPECT_EQ(t.record().firstStuckRemoved, 0);
}

TEST_F(BoardTest, HintShowsTheOnePairThenNothingThenThePairAgain) {
  // Only slots 0 and 1 match, so there is a single pair to hint at, and taking it leaves 6 and 7
  // with no partner.
  Lay(kFourApart, {5, 5, 6, 7});
  t.board.ShowHint();
  // The higher slot comes first, as the search runs downwards.
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{1, 0}));
  EXPECT_EQ(t.board.BlinkPhases(), 7);
  t.board.ShowHint();
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(t.host.highlight[0], -1);
  t.board.ShowHint();
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{1, 0}));
  // Tapping the highlighted pair takes it, which leaves no move here.
  TapTile(t, 0);
  // Reached without MatchNow: a tap on a hinted pair does not wait for a later tick.
  ASSERT_EQ(t.host.deadEnds.size(), 1u);
  EXPECT_EQ(t.host.deadEnds[0], (std::pair<int, int>{1, 2}));
}

TEST_F(BoardTest, HintForTheSelectedTileWalksThroughItsPartners) {
  Lay({{0, 0, 6, 1}, {4, 0, 6, 1}, {8, 0, 6, 1}, {12, 0, 6, 1}}, {5, 5, 5, 5});
  TapTile(t, 0);
  t.board.ShowHint();
  EXPECT_TRUE(t.board.HintForSelected());
  // All four tiles match, so the partners of slot 0 come from the top down: 3, then 2, then 1,
  // each search staying below the last partner shown.
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{0, 3}));
  t.board.ShowHint();
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{0, 2}));
  t.board.ShowHint();
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{0, 1}));
  t.board.ShowHint(); // none below: the player's tile stays selected alone
  EXPECT_EQ(t.record().selected, (std::array<int16_t, 2>{0, -1}));
}

TEST_F(BoardTest, HintBlinksFourOnTwoOffAndStaysShown) {
  Lay(kFourApart, {5, 5, 6, 7});
  t.board.ShowHint();
  std::string seen;
  for (int tick = 0; tick < 24; ++tick) {
    t.board.BoardTick();
    ASSERT_EQ(t.host.highlightShown[0], t.host.highlightShown[1]);
    seen += t.host.highlightShown[1] ? '#' : '.';
  }
  // Each mark is taken after its tick, and the fourth tick already hides the tiles, so the first
  // run has three marks. The seven runs are the seven phases the hint starts with; the last is a
  // shown one and does not end.
  EXPECT_EQ(seen, "###..####..####..#######");
  EXPECT_EQ(t.board.BlinkPhases(), 0);
}

TEST_F(BoardTest, TimerCountsTwentyTicksASecondAndShowsWhenOn) {
  Lay(kFourApart, {5, 5, 6, 6});
  struct TimeHost : RecordingHost {
    void ShowTime(const std::string &text) override { shown = text; }
    std::string shown;
  };
  TimeHost host;
  // The host is handed over at construction, so catching the time text takes a second game and
  // board. They get a copy of the record laid above.
  TilesGame game(t.random, host);
  TilesBoard board(game, host);
  game.Record() = t.record();
  game.Record().timerOn = 1;
  game.Record().gameStarted = 1;
  game.Record().elapsedSeconds = 74;
  // Nineteen ticks leave the clock at 74; the twentieth makes it 75 seconds, shown as 1:15.
  for (int i = 0; i < 19; ++i)
    board.BoardTick();
  EXPECT_EQ(game.Record().elapsedSeconds, 74);
  board.BoardTick();
  EXPECT_EQ(game.Record().elapsedSeconds, 75);
  EXPECT_EQ(host.shown, "1:15");
  game.Record().gameState = kStateStatistics; // no ticks outside play
  // Forty ticks would add two seconds during play.
  for (int i = 0; i < 40; ++i)
    board.BoardTick();
  EXPECT_EQ(game.Record().elapsedSeconds, 75);
}

TEST_F(BoardTest, LayoutListTapChoosesByRowAndColumn) {
  Lay(kFourApart, {5, 5, 6, 6});
  t.board.ShowLayoutChooser();
  EXPECT_EQ(t.record().gameState, kStateChoosingLayout);
  // Rows are 16 high and start at y 16, so y 147 falls in row 8. With two layouts to a row, the
  // right column gives 8 * 2 + 1 = 17.
  t.board.BoardPenDown(130, 16 + 16 * 8 + 3); // row 8, right column
  EXPECT_EQ(t.record().layoutIndex, 17);
  EXPECT_EQ(t.record().tileCount, 144);
  EXPECT_EQ(t.record().gameState, kStatePlaying);
  t.board.ShowLayoutChooser();
  t.board.BoardPenDown(0, 400); // below the list: the last row
  // The row is held to the last one, 14, and x 0 picks its left column: 14 * 2 = 28.
  EXPECT_EQ(t.record().layoutIndex, 28);
}

TEST_F(BoardTest, NewGameAsksUnlessForced) {
  Lay(kFourApart, {5, 5, 6, 6});
  t.host.confirmNewGame = false;
  // With false the host is asked. A no must leave the four laid tiles alone; the yes below deals a
  // full board.
  t.board.StartNewGame(false);
  EXPECT_EQ(t.record().tileCount, 4);
  t.host.confirmNewGame = true;
  t.board.StartNewGame(false);
  EXPECT_EQ(t.record().tileCount, 144);
}
