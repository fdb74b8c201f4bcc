// One game of the strength tool against the reference: it ends with legal moves only, and
// the tally's Elo interval holds its estimate.
#include "tools/chess/ChessMatch.h"

#include <gtest/gtest.h>

TEST(ChessMatch, OneGameAgainstTheReferenceKeepsToItsMoves) {
  const std::string reference = FindChessReference();
  ASSERT_FALSE(reference.empty()) << "the stockfish package";
  const ChessMatchGame game = PlayChessMatchGame(reference, 0, 0, 0, 40);
  EXPECT_FALSE(game.setApart) << "every move of ours is in the reference's list";
  EXPECT_GE(game.moves.size(), 3u);
  EXPECT_LE(game.moves.size(), 40u);
  if (game.state == 0) {
    EXPECT_EQ(game.moves.size(), 40u) << "only the cap ends a game in progress";
  }
}

TEST(ChessMatch, TheTallyCountsAndBracketsItsElo) {
  std::vector<ChessMatchGame> games(10);
  for (int i = 0; i < 10; ++i)
    games[static_cast<size_t>(i)].result = i < 6 ? 1 : i < 8 ? 0 : -1;
  games[9].setApart = true;
  const ChessMatchTally t = TallyChessMatch(games);
  EXPECT_EQ(t.wins, 6);
  EXPECT_EQ(t.draws, 2);
  EXPECT_EQ(t.losses, 1);
  EXPECT_EQ(t.apart, 1);
  EXPECT_GT(t.elo, 0);
  EXPECT_LT(t.eloLow, t.elo);
  EXPECT_GT(t.eloHigh, t.elo);
}
