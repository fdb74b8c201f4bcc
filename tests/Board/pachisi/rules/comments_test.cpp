// Who comments on a turn and with what: nobody when every seat is a person, a computer
// onlooker for a capture between two people, the mover or the captured seat otherwise.
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <gtest/gtest.h>

using namespace pach;

namespace {
struct Game {
  FakeHost host;
  PachisiTable table{host};
  explicit Game(std::vector<int> kinds) {
    for (int s = 0; s < 4; ++s)
      host.kinds[s] = s < int(kinds.size()) ? kinds[s] : 0;
    table.Init();
    table.SetFreshGame(false);
    table.SetCurrentPlayer(0);
  }
  // Seat 0 takes a piece of seat 1 standing three squares ahead, then the capture is reported.
  void Capture() {
    table.Player(0)->pieces[0].square = 20;
    table.Player(1)->pieces[0].square = 23;
    table.SetDiceForTest(3, 4);
    table.FindLegalMoves(table.Player(0));
    table.PostMove(GMPA_MOVEPIECE, 20, 23);
    host.comments.clear();
    host.waking = false;
    table.ReportEvent(4);
  }
};
} // namespace

TEST(PachisiComments, NobodyTalksWithoutAComputer) {
  Game g({2, 2});
  g.table.SetDiceForTest(1, 6); // no 5: nothing can move
  g.host.waking = false;
  g.table.ReportEvent(1);
  EXPECT_TRUE(g.host.comments.empty());
  EXPECT_TRUE(g.host.waking) << "the script goes straight on";
  g.Capture();
  EXPECT_TRUE(g.host.comments.empty());
  EXPECT_TRUE(g.host.waking);
}

TEST(PachisiComments, WhoCommentsACapture) {
  struct Case {
    std::vector<int> kinds;
    std::string speaker, general;
  };
  const Case cases[] = {
      {{2, 2, 1}, "2", "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN"}, // an onlooker between two people
      {{1, 2}, "0", "GENERIC_GOOD_RESULT_FOR_ME"},                // the computer that took the piece
      {{2, 1}, "1", "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN"},    // the computer that lost it
  };
  for (const Case &c : cases) {
    Game g(c.kinds);
    g.Capture();
    ASSERT_EQ(g.host.comments.size(), 1u);
    const std::string &said = g.host.comments[0];
    EXPECT_EQ(said.substr(0, said.find(':')), c.speaker);
    EXPECT_EQ(said.substr(said.find('/') + 1), c.general);
  }
}

TEST(PachisiComments, TheStartingComputerGreets) {
  Game g({2, 1});
  g.table.SetCurrentPlayer(1);
  g.table.StartComment();
  ASSERT_EQ(g.host.comments.size(), 1u);
  EXPECT_EQ(g.host.comments[0], "1:-/GENERIC_I_START_GAME");
  g.host.comments.clear();
  g.table.SetCurrentPlayer(0);
  g.table.StartComment();
  EXPECT_TRUE(g.host.comments.empty()) << "a person starting says nothing";
}

// Event 2: the moved piece joins another of its seat's on one square, wherever that square
// is. Seat 0 plays colour 0 (home column 671-677), seat 1 colour 2 with two seats. A person's
// join is said by the computer at once; the computer's own only once both dice are used.
TEST(PachisiComments, AJoinedPairIsAnOwnBlockadeOnTheTrackAndInTheHomeColumn) {
  struct Case {
    const char *what;
    int mover, kinds0, kinds1, from, to, other, die1, die2;
    const char *said; // empty: nothing
  };
  const Case cases[] = {
      {"a person's pair on the track", 0, 2, 1, 20, 23, 23, 3, 4, "1:GENERIC_YOU_MAKE_MULTI_PIECE_BLOCK"},
      {"a person's pair in the home column", 0, 2, 1, 672, 674, 674, 2, 4, "1:GENERIC_YOU_MAKE_MULTI_PIECE_BLOCK"},
      {"the computer's pair in its home column, both dice used", 1, 2, 1, 332, 334, 334, 2, 0,
       "1:GENERIC_I_MAKE_MULTI_PIECE_BLOCK"},
      {"the computer's pair with a die left", 1, 2, 1, 332, 334, 334, 2, 4, ""},
      {"a person's piece alone in the home column", 0, 2, 1, 672, 674, 676, 2, 4, ""},
  };
  for (const Case &c : cases) {
    Game g({c.kinds0, c.kinds1});
    g.table.SetCurrentPlayer(c.mover);
    PachisiPlayer *p = g.table.Player(c.mover);
    p->pieces[0].square = int16_t(c.from);
    p->pieces[1].square = int16_t(c.other);
    g.table.SetDiceForTest(c.die1, c.die2);
    ASSERT_GT(g.table.FindLegalMoves(p), 0) << c.what;
    g.table.PostMove(GMPA_MOVEPIECE, c.from, c.to);
    ASSERT_EQ(p->pieces[0].square, c.to) << c.what;
    g.host.comments.clear();
    g.host.waking = false;
    g.table.ReportEvent(2);
    const std::string said = g.host.comments.empty() ? "" : g.host.comments[0];
    EXPECT_EQ(said.substr(0, said.find('/')), c.said) << c.what;
    EXPECT_TRUE(g.host.waking) << c.what;
  }
}
