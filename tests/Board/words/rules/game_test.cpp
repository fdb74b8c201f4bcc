// The rules of a turn: placement codes with their messages, words and cross words,
// captures, the pink clear, what follows a turn, the end, the winner, the statistics and
// the word a look-up names.
#include "veriru_fixture.h"

#include <gtest/gtest.h>

namespace {
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }

// One row of the placement table. The letters are laid from x, y along the direction, and expected
// is the code CheckPlacement must return. The -1 is no code: it marks the row that gets two
// further tiles and then expects 2.
struct PlacementCase {
  const char *name;
  bool firstPlay;
  int x, y, direction;
  const char *letters; // '.' skips a square
  int expected;
  bool sRule = false;
};

// Only the position of the new tiles is judged here, never the spelling: C...S around CAT reads
// CCATS and still gives 0, because the three board tiles close the gap between 4 and 8.
TEST(VeriruGameTest, PlacementCodes) {
  const PlacementCase cases[] = {
      {"first play on the centre", true, 5, 6, WOD_HORIZONTAL, "CAT", 0},
      {"first play off the centre", true, 1, 1, WOD_HORIZONTAL, "CAT", 3},
      {"first play of one tile", true, 6, 6, WOD_HORIZONTAL, "A", 5},
      {"gap across", true, 5, 6, WOD_HORIZONTAL, "C.T", 2},
      {"gap down", true, 6, 4, WOD_VERTICAL, "C..T", 2},
      {"not in one line", true, 6, 6, WOD_HORIZONTAL, "C", -1},
      {"one tile beside a word", false, 5, 7, WOD_HORIZONTAL, "S", 5},
      {"gap filled by board tiles", false, 4, 6, WOD_HORIZONTAL, "C...S", 0},
      {"far from the board", false, 0, 10, WOD_HORIZONTAL, "AT", 4},
      {"ending S under the rule", false, 8, 6, WOD_HORIZONTAL, "S", 5},
      {"ending S and more under the rule", false, 8, 5, WOD_VERTICAL, "ASO", 6, true},
      {"ending S without the rule", false, 8, 5, WOD_VERTICAL, "ASO", 0},
  };
  for (const PlacementCase &c : cases) {
    Table t;
    t.game.options.noEndingS = c.sRule;
    // CAT covers x 5 to 7 on row 6, so (8, 6) is the square right behind it. ASO laid down from
    // (8, 5) puts its S there and makes CATS, which gives 6 or 0 depending on the S rule alone.
    if (!c.firstPlay)
      t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
    t.Place(c.x, c.y, c.direction, c.letters);
    // With C at (6, 6) already down, the A lies diagonally below it and the T shares only C's row,
    // so no single line holds all three. The result is the same code as for a gap.
    if (c.expected < 0) { // a second tile off the first's row and column
      t.Place(7, 7, WOD_HORIZONTAL, "A");
      t.Place(8, 6, WOD_HORIZONTAL, "T");
    }
    VeriruSquare start;
    int direction = 0, count = 0;
    EXPECT_EQ(t.game.CheckPlacement(start, direction, count), c.expected < 0 ? 2 : c.expected) << c.name;
  }
  EXPECT_STREQ(VeriruGame::PlacementMessage(5), "You cannot play just one tile.");
  EXPECT_STREQ(VeriruGame::PlacementMessage(6), "S rule: You cannot add just an ending S to a word.");
}

// A refusal costs the turn: the tiles go back to the rack, and the seat is marked as passed
// although its last action stays 1. The first bad cross word along the play is the one reported.
TEST(VeriruGameTest, RefusedCrossWordIsNamedAndTilesReturn) {
  Table t;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
  t.SetRack(".......");
  t.Place(5, 7, WOD_HORIZONTAL, "DOG"); // DOG fine, cross words CD, AO, TG are not
  VeriruTurnResult r = t.game.EndTurn(1);
  EXPECT_EQ(r.outcome, VeriruTurnOutcome::kRefused);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.badWord, "CD");
  EXPECT_EQ(t.state.CountNewTiles(), 0);
  // The tiles come back in the order D, O, G, and each pushes the earlier ones along: D, then OD,
  // then GOD.
  EXPECT_EQ(std::string(t.state.rack, 3), "GOD"); // each back to slot 0
  EXPECT_EQ(t.state.seats[0].passed, 1);
  EXPECT_EQ(t.state.seats[0].lastAction, 1u);
}

// A play takes over every board tile in the words it forms, and each takeover moves one point from
// the old owner to the player.
TEST(VeriruGameTest, CapturesMovePointsFromEachOwner) {
  Table t;
  t.host.kinds[2] = 1;
  t.state.seats[2].playing = 1;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CA");
  t.Fix(2, 7, 4, WOD_VERTICAL, "DO");
  // The scores are set by hand to one point for each tile the seat has on the board, so losing
  // both tiles must bring each seat to exactly 0.
  t.state.seats[1].score = 2;
  t.state.seats[2].score = 2;
  t.Place(7, 6, WOD_HORIZONTAL, "TS"); // CATS across; DOT down through the new T
  VeriruTurnResult r = t.game.EndTurn(1);
  ASSERT_EQ(r.outcome, VeriruTurnOutcome::kPlayed) << r.badWord;
  // The new T belongs to both CATS and DOT but is counted once, which is why the sum is 6 and not
  // 7.
  EXPECT_EQ(t.state.seats[0].score, 2 + 2 + 2); // two new tiles, C and A, D and O
  EXPECT_EQ(t.state.seats[1].score, 0);
  EXPECT_EQ(t.state.seats[2].score, 0);
  for (VeriruSquare s : {Sq(5, 6), Sq(6, 6), Sq(7, 4), Sq(7, 5), Sq(7, 6), Sq(8, 6)}) {
    EXPECT_EQ(t.state.GetOwner(s), 0);
    EXPECT_TRUE(t.state.IsFixed(s));
  }
  EXPECT_NE(t.host.recent.find("CATS"), std::string::npos);
  EXPECT_NE(t.host.recent.find("DOT"), std::string::npos);
}

// QI is accepted from a seat of kind 2 and refused from one of kind 1, the kind the computer
// player has, so the same tiles can end in different outcomes.
TEST(VeriruGameTest, FlaggedWordsForPeopleOnly) {
  for (int kind : {2, 1}) {
    Table t;
    t.host.kinds[0] = kind;
    t.Place(6, 6, WOD_HORIZONTAL, "QI");
    EXPECT_EQ(t.game.EndTurn(1).outcome, kind == 2 ? VeriruTurnOutcome::kPlayed : VeriruTurnOutcome::kRefused);
  }
}

// The 8 points are three new tiles, the captured A and T, and the player's own bonusCount of 3.
// The other seat's 2 is not added.
TEST(VeriruGameTest, PinkSquareAddsBonusCount) {
  Table t;
  t.Fix(1, 0, 1, WOD_VERTICAL, "AT");
  t.state.seats[0].bonusCount = 3;
  t.state.seats[1].bonusCount = 2;
  t.Place(0, 0, WOD_HORIZONTAL, "CAT"); // CAT across from the pink corner, CAT down
  VeriruTurnResult r = t.game.EndTurn(1);
  ASSERT_EQ(r.outcome, VeriruTurnOutcome::kCleared) << r.badWord;
  EXPECT_EQ(t.state.seats[0].score, 3 + 2 + 3);
  // EndTurn only reports kCleared; emptying the board is a separate call for the caller, and it
  // also resets the bonusCount of both seats.
  t.state.ClearBoard();
  EXPECT_EQ(t.state.seats[0].bonusCount, 0);
  EXPECT_EQ(t.state.seats[1].bonusCount, 0);
}

// The steps build on one another: each FinishTurn sees the marks, bag position and scores left by
// the lines before it, so their order matters.
TEST(VeriruGameTest, AfterATurnFillDumpOrEnd) {
  Table t;
  char rack[7];
  t.SetRack("CA.....");
  EXPECT_EQ(t.game.FinishTurn(rack), VeriruNext::kFill);
  // A dump is due once every playing seat has passed. FinishTurn clears the marks as it reports
  // this; otherwise the next call would ask for a dump again.
  t.state.seats[0].passed = t.state.seats[1].passed = 1;
  EXPECT_EQ(t.game.FinishTurn(rack), VeriruNext::kDump);
  EXPECT_EQ(t.state.seats[0].passed, 0);
  t.state.bagPos = 399; // the refill takes the last letter
  EXPECT_EQ(t.game.FinishTurn(rack), VeriruNext::kEndGame);
  // The bag is rewound so that it no longer ends the game, leaving the score of 50 as the only
  // reason for the next result.
  t.state.bagPos = 0;
  t.state.seats[1].score = 50;
  EXPECT_EQ(t.game.FinishTurn(rack), VeriruNext::kEndGame);
  // Seat 1 still has 50 points, yet the game is not over: with this option on, an empty board
  // decides the end instead of the score.
  t.game.options.endOnClearedBoard = true;
  t.Fix(1, 6, 6, WOD_HORIZONTAL, "AT");
  EXPECT_FALSE(t.game.IsGameOver());
  t.state.ClearBoard();
  EXPECT_TRUE(t.game.IsGameOver());
}

// Action 2 returns placed tiles without judging them, and action 1 with no new tile counts as a
// pass too. A goes back first and T in front of it, giving TAC.
TEST(VeriruGameTest, PassReturnsTilesAndMarks) {
  Table t;
  t.SetRack("C......");
  t.Place(6, 6, WOD_HORIZONTAL, "AT");
  EXPECT_EQ(t.game.EndTurn(2).outcome, VeriruTurnOutcome::kPassed);
  EXPECT_EQ(std::string(t.state.rack, 3), "TAC");
  EXPECT_EQ(t.state.seats[0].passed, 1);
  EXPECT_EQ(t.state.seats[0].lastAction, 2u);
  EXPECT_EQ(t.game.EndTurn(1).outcome, VeriruTurnOutcome::kPassed); // nothing placed
}

// A score of -1 stands for a seat that is not playing. A winner needs the top score alone, so 12,
// 12, 9 gives -1, as does 0, 0.
TEST(VeriruGameTest, WinnerTiesAndStatistics) {
  struct Case {
    int scores[4];
    int winner;
  } cases[] = {{{12, 12, 9, -1}, -1}, {{3, 12, 9, -1}, 1}, {{0, 0, -1, -1}, -1}, {{0, 4, 0, 0}, 1}};
  for (const Case &c : cases) {
    Table t;
    for (int i = 0; i < 4; ++i) {
      t.state.seats[i].playing = c.scores[i] >= 0;
      t.state.seats[i].score = int16_t(c.scores[i] < 0 ? 0 : c.scores[i]);
    }
    EXPECT_EQ(t.game.GetWinner(), c.winner);
  }
  const int scores[4] = {12, 12, 9, -1};
  // A tie concerns only the seats that share the top score: seat 0 with 12 is tied and has not
  // won, while seat 2 with 9 has merely played.
  EXPECT_TRUE(VeriruGame::TallyFor(0, scores, 3).tied);
  EXPECT_FALSE(VeriruGame::TallyFor(0, scores, 3).won);
  EXPECT_FALSE(VeriruGame::TallyFor(2, scores, 3).tied);
  EXPECT_TRUE(VeriruGame::TallyFor(2, scores, 3).played);
  const int alone[4] = {3, 12, 9, -1};
  EXPECT_TRUE(VeriruGame::TallyFor(1, alone, 3).won);
}

// The flag prefers the word across, but only where both directions hold one: at (5, 7) the O has
// no neighbour across, so COD is named even with true.
TEST(VeriruGameTest, LookUpNamesTheFixedWord) {
  Table t;
  t.Fix(1, 5, 6, WOD_HORIZONTAL, "CAT");
  t.Fix(1, 5, 7, WOD_VERTICAL, "OD"); // COD down from C
  EXPECT_EQ(t.game.LookUpWordAt(Sq(6, 6), true), "CAT");
  EXPECT_EQ(t.game.LookUpWordAt(Sq(5, 7), true), "COD");
  EXPECT_EQ(t.game.LookUpWordAt(Sq(5, 6), true), "CAT"); // both count, preference decides
  EXPECT_EQ(t.game.LookUpWordAt(Sq(5, 6), false), "COD");
  // Laid last on purpose, since this S turns the run across into CATS with an unfixed tile, and
  // from then on CAT is no longer named.
  t.Place(8, 6, WOD_HORIZONTAL, "S");
  EXPECT_EQ(t.game.LookUpWordAt(Sq(6, 6), true), ""); // run holds a new tile
  EXPECT_EQ(t.game.LookUpWordAt(Sq(0, 0), true), "");
}
} // namespace
