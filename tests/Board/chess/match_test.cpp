// The strength tool: one game against the reference keeps to legal moves and reference moves
// from a finished search; the reference's output is read as it prints it; the tally's score
// interval holds its estimate and stays inside 0 to 1.
#include "tools/chess/ChessMatch.h"

#include <gtest/gtest.h>

TEST(ChessMatch, OneGameAgainstTheReferenceKeepsToItsMoves) {
  const std::string reference = FindChessReference();
  ASSERT_FALSE(reference.empty()) << "the stockfish package";
  ChessReference engine;
  ASSERT_TRUE(engine.Start(reference));
  EXPECT_NE(engine.Settings().find("Skill Level 0"), std::string::npos);
  const ChessMatchGame game = PlayChessMatchGame(engine, 0, 0, 0, 40);
  EXPECT_FALSE(game.setApart) << game.note;
  EXPECT_GE(game.leastDepth, 1) << "every reference move comes from a finished depth";
  EXPECT_GE(game.moves.size(), 3u);
  EXPECT_LE(game.moves.size(), 40u);
  if (game.state == 0) {
    EXPECT_EQ(game.moves.size(), 40u) << "only the cap ends a game in progress";
  }
}

TEST(ChessMatch, ReadsTheReferenceOutput) {
  const ChessReferenceReply searched = ParseChessReference(
      "Stockfish by the authors\r\n"
      "e2e4: 1\nb1c3: 1\ne7e8q: 1\n\nNodes searched: 3\n\n"
      "info string NNUE evaluation enabled\n"
      "info depth 1 seldepth 1 multipv 1 score cp 20 nodes 20 pv e2e4\n"
      "info depth 7 seldepth 9 multipv 1 score cp 15 nodes 7607 pv c7c5 g1f3\n"
      "info depth 8 seldepth 9 multipv 1 score cp 30 upperbound nodes 8000 pv c7c5\n"
      "bestmove c7c5 ponder g1f3\n");
  EXPECT_EQ(searched.legal, (std::vector<std::string>{"e2e4", "b1c3", "e7e8q"}));
  EXPECT_EQ(searched.best, "c7c5");
  EXPECT_EQ(searched.depth, 7) << "a bound line is no finished depth";

  // A search stopped at once: a move but no depth; a mated side: no move.
  EXPECT_EQ(ParseChessReference("info depth 0 score mate 0\nbestmove (none)\n").best, "");
  const ChessReferenceReply stopped = ParseChessReference("bestmove a7a6\n");
  EXPECT_EQ(stopped.best, "a7a6");
  EXPECT_EQ(stopped.depth, 0);
  EXPECT_TRUE(stopped.legal.empty());
}

TEST(ChessMatch, TheTallyScoresWithAnIntervalInsideZeroToOne) {
  struct Case {
    int wins, draws, losses;
    double score, low, high; // expected, the interval to 0.01
  };
  // Wilson's interval at 95 %: 40 losses still leave room above 0; 2 wins of 40.
  const Case cases[] = {{6, 2, 1, 7.0 / 9, 0.45, 0.94}, {0, 0, 40, 0.0, 0.0, 0.088}, {2, 0, 38, 0.05, 0.014, 0.165},
                        {40, 0, 0, 1.0, 0.912, 1.0}};
  for (const Case &c : cases) {
    std::vector<ChessMatchGame> games;
    for (int i = 0; i < c.wins + c.draws + c.losses; ++i)
      games.emplace_back().result = i < c.wins ? 1 : i < c.wins + c.draws ? 0 : -1;
    games.emplace_back().setApart = true;
    const ChessMatchTally t = TallyChessMatch(games);
    SCOPED_TRACE(testing::Message() << c.wins << "-" << c.draws << "-" << c.losses);
    EXPECT_EQ(t.wins, c.wins);
    EXPECT_EQ(t.draws, c.draws);
    EXPECT_EQ(t.losses, c.losses);
    EXPECT_EQ(t.apart, 1) << "a game set apart is not scored";
    EXPECT_NEAR(t.score, c.score, 1e-9);
    EXPECT_NEAR(t.scoreLow, c.low, 0.01);
    EXPECT_NEAR(t.scoreHigh, c.high, 0.01);
    EXPECT_LE(t.eloLow, t.elo);
    EXPECT_GE(t.eloHigh, t.elo);
  }
}
