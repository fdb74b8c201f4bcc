// The computer player's tactics on small fixtures.
#include "rumtest.h"
#include "rummysquares/rules/RumAI.h"

#include <gtest/gtest.h>

namespace {
// Faces of the board's lines in scan order, e.g. "r5 r6 r7 | b6 g6 y6".
std::string Lines(const RumState &state, const RumGrid &grid) {
  RumGrid scan(grid);
  RumSet set;
  std::string out;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set)) {
    if (!out.empty())
      out += " | ";
    for (int i = 0; i < set.GetLength(); ++i) {
      const int32_t t = set[i];
      out += (i ? " " : "") + (state.IsJoker(t) ? std::string("J")
                                                : std::string(1, "rbgy"[state.GetColour(t)]) +
                                                      std::to_string(state.GetValue(t)));
    }
  }
  return out;
}

struct AIFixture : RumFixture {
  AIFixture() : RumFixture(2), ai(state) {
    state.record.currentSeat = 1;
    RumState::SetSkillSetting(2);
  }
  ~AIFixture() { RumState::SetSkillSetting(2); }
  RumAI ai;
};
} // namespace

TEST(RumAI, FirstMeldsOfThirtyOrMoreAreLaidWhole) {
  {
    AIFixture f;
    f.Tiles({"r10", "r11", "r12", "b2", "y9"}, 1);
    EXPECT_TRUE(f.ai.Play());
    EXPECT_TRUE(f.state.HasMelded(1));
    EXPECT_EQ(f.state.record.comment, 4);
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "r10 r11 r12");
  }
  {
    AIFixture f;
    f.Tiles({"b8", "b9", "b10", "r2", "y2"}, 1);
    EXPECT_FALSE(f.ai.Play());
    EXPECT_FALSE(f.state.HasMelded(1));
    EXPECT_EQ(f.state.record.comment, 3);
    EXPECT_EQ(f.state.record.commentSeat, 1);
  }
  {
    AIFixture f;
    f.Tiles({"r5", "b5", "g5", "y1", "y2", "y3", "g7", "g8", "g9", "J"}, 1);
    EXPECT_TRUE(f.ai.Play());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "g7 g8 g9 | y1 y2 y3 | r5 b5 g5") << "runs first, then groups";
  }
}

TEST(RumAI, AMeldedSeatExtendsFormsAndSplits) {
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"r7", "r8", "r9"}, Cell(0, 0));
    f.Tiles({"r5", "r6", "b1"}, 1);
    EXPECT_TRUE(f.ai.Play());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "r5 r6 r7 r8 r9");
  }
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"r6", "b6", "g6", "y6"}, Cell(0, 0));
    f.Tiles({"r4", "r5", "b12"}, 1);
    EXPECT_TRUE(f.ai.Play());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "b6 g6 y6 | r4 r5 r6");
  }
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"g1", "g2", "g3", "g4", "g5", "g6"}, Cell(0, 0));
    f.Tiles({"g3", "y13"}, 1);
    EXPECT_TRUE(f.ai.Play());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "g1 g2 g3 | g3 g4 g5 g6");
  }
}

TEST(RumAI, SplitTilesAndRemovableEnds) {
  RumFixture f;
  const RumSet four = f.SetOf({"r3", "r4", "r5", "r6"});
  const RumSet seven = f.SetOf({"b3", "b4", "b5", "b6", "b7", "b8", "b9"});
  for (int v = 3; v <= 6; ++v)
    EXPECT_EQ(four.GetSplitTile(f.state, 0, v), -1);
  for (int v = 3; v <= 9; ++v)
    EXPECT_EQ(seven.GetSplitTile(f.state, 1, v) != -1, v == 6) << v;
  EXPECT_TRUE(four.CanRemove(f.state, 0, 3));
  EXPECT_TRUE(four.CanRemove(f.state, 0, 6));
  EXPECT_FALSE(four.CanRemove(f.state, 0, 4));
  EXPECT_FALSE(f.SetOf({"r3", "r4", "r5"}).CanRemove(f.state, 0, 3));
  EXPECT_TRUE(f.SetOf({"r7", "b7", "g7", "y7"}).CanRemove(f.state, 2, 7));
}

TEST(RumAI, JokersInHandAndSkillGates) {
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"y1", "y2", "y3"}, Cell(0, 0));
    f.Tiles({"J", "r1", "b3", "g5", "y7", "r9", "b11", "g13"}, 1);
    f.ai.BeginTurn();
    EXPECT_FALSE(f.ai.PlayHandJoker()) << "seven or more in hand and no run chance: the joker stays";
  }
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Tiles({"J", "r8", "r9", "b1", "g3", "y5"}, 1);
    f.ai.BeginTurn();
    EXPECT_TRUE(f.ai.PlayHandJoker());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "r8 r9 J");
  }
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"r1", "b5"}, Cell(0, 0)); // a broken line: no play can pass the final check
    f.Tiles({"y10", "y11", "y12"}, 1);
    EXPECT_FALSE(f.ai.Play());
  }
}

namespace {
std::vector<std::string> gReports;
void Record(const char *expression, const char *, int) { gReports.push_back(expression); }
} // namespace

// A special run breaks lines apart only where each value still has a copy on the board:
// b6 leaves its line b6 b7 b8, which is lifted whole, so b7 is no longer on the board; the
// run has no b7, the board is restored and the tactic fails.
TEST(RumAI, ASpecialRunFailsWhenAnEarlierValuesLineTookTheNextValue) {
  AIFixture f;
  RumHost::Hooks hooks;
  hooks.report = Record;
  RumHost::Set(hooks);
  gReports.clear();
  f.state.record.players[1].melded = 1;
  f.Commit({"b6", "b7", "b8"}, Cell(0, 0));
  f.Tiles({"b5", "r1"}, 1);
  f.ai.BeginTurn();
  EXPECT_FALSE(f.ai.SpecialRun(1, 5));
  EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "b6 b7 b8");
  EXPECT_FALSE(f.ai.IsBoardChanged());
  EXPECT_EQ(gReports, std::vector<std::string>{});
}

// A board joker may be replaced by a hand joker; the freed joker then completes the run
// the hand holds two tiles of.
TEST(RumAI, AHandJokerMayTakeABoardJokersPlace) {
  AIFixture f;
  f.state.record.players[1].melded = 1;
  f.Commit({"r5", "J", "r7"}, Cell(0, 0));
  f.Tiles({"J", "b3", "b4", "y12"}, 1);
  f.ai.BeginTurn();
  EXPECT_TRUE(f.ai.SwapBoardJoker());
  EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "r5 J r7 | b3 b4 J");
  EXPECT_TRUE(f.ai.CheckBoard("test"));
  EXPECT_EQ(f.ai.CountHand(), 1);
}

// A board joker freed by its replacement goes to a group with every colour of the highest
// value the hand holds in two or more: with all four colours that group has five tiles, the
// board fails the final check, and the seat draws (Play answers false).
TEST(RumAI, AFreedJokerTakesEveryPresentColourEvenIntoAGroupOfFive) {
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"r5", "J", "r7"}, Cell(0, 0));
    f.Tiles({"r6", "b9", "g9", "y9", "r9"}, 1);
    f.ai.BeginTurn();
    EXPECT_TRUE(f.ai.SwapBoardJoker());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "r5 r6 r7 | g9 b9 y9 r9 J");
    EXPECT_FALSE(f.ai.CheckBoard("test"));
  }
  {
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit({"r5", "J", "r7"}, Cell(0, 0));
    f.Tiles({"r6", "b9", "g9", "y9", "r9"}, 1);
    EXPECT_FALSE(f.ai.Play()) << "the seat draws";
  }
  {
    AIFixture f; // three colours: a group of four, and the play stands
    f.state.record.players[1].melded = 1;
    f.Commit({"r5", "J", "r7"}, Cell(0, 0));
    f.Tiles({"r6", "b9", "g9", "y9"}, 1);
    EXPECT_TRUE(f.ai.Play());
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "r5 r6 r7 | g9 b9 y9 J");
  }
}

// The front of a line that is not a run: the first colour its first four tiles lack, at the
// value of its first tile; a line of four takes none.
TEST(RumAI, TheFrontOfALineThatIsNotARun) {
  struct Case {
    std::vector<std::string> line, hand;
    bool extends;
    std::string after;
  } cases[] = {
      {{"b5", "g5"}, {"r5", "y1"}, true, "r5 b5 g5"},             // two tiles: not yet a group
      {{"b5", "g5", "y5"}, {"r5", "y1"}, true, "r5 b5 g5 y5"},    // a group of three
      {{"J", "b5", "g5"}, {"r5", "y1"}, false, "J b5 g5"},        // the joker's value finds no tile
      {{"r5", "b5", "g5", "y5"}, {"r5", "y1"}, false, "r5 b5 g5 y5"}, // four: none
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.after);
    AIFixture f;
    f.state.record.players[1].melded = 1;
    f.Commit(c.line, Cell(0, 0));
    f.Tiles(c.hand, 1);
    f.ai.BeginTurn();
    EXPECT_EQ(f.ai.ExtendLines(), c.extends);
    EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), c.after);
  }
}

// A line of five or more splits at a duplicate of its colour whether or not it is a run.
TEST(RumAI, ALineSplitsAtADuplicateEvenWhenItIsNoRun) {
  AIFixture f;
  f.state.record.players[1].melded = 1;
  f.Commit({"g1", "g2", "g3", "g5", "g6", "g7"}, Cell(0, 0));
  f.Tiles({"g3", "y13"}, 1);
  f.ai.BeginTurn();
  EXPECT_TRUE(f.ai.ExtendLines());
  EXPECT_EQ(Lines(f.state, f.ai.GetBoard()), "g1 g2 g3 | g3 g5 g6 g7");
  EXPECT_EQ(f.ai.CountHand(), 1);
}
