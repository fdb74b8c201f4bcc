// The computer player on hand-made boards: thinking, searching, laying words, giving up.
#include "doublecross_fixture.h"

#include "doublecross/rules/DblCrossEngine.h"

#include <gtest/gtest.h>

namespace {

// Steps the computer's turn to its end; the messages it posted.
std::vector<std::unique_ptr<DblCrossMessage>> ComputerTurn(Game &g, int *steps = nullptr) {
  std::vector<std::unique_ptr<DblCrossMessage>> all;
  g.client.SetComputerTurn(true);
  int n = 0;
  while (g.Srv().GetServerState() == DSS_COMPUTER && n < 100000) {
    g.client.Doit(-1);
    ++n;
  }
  g.client.Doit(-1); // the turn change
  for (auto &m : g.Drain())
    all.push_back(std::move(m));
  if (steps)
    *steps = n;
  return all;
}

int Count(const std::vector<std::unique_ptr<DblCrossMessage>> &m, int type) {
  int n = 0;
  for (const auto &x : m)
    n += x->GetType() == type;
  return n;
}

} // namespace

TEST(DblCrossComputer, ExchangesAHopelessRackWhenItFindsNoWord) {
  struct Case {
    const char *rack;
    bool exchange;
  } cases[] = {{"FGJPVQ", true}, {"AEIOUY", true}, {"BCDFGH", true}, {"QAEBCD", true},
               {"QUEENS", false}, {"CATSEA", false}, {"XZ", true}, {"", false}};
  for (const Case &c : cases) {
    Game g;
    g.SetRack(0, c.rack);
    EXPECT_EQ(g.Srv().GetEngine()->ShouldExchange(), c.exchange) << c.rack;
  }
  Game g;
  g.SetBoard({});
  g.SetRack(0, "AEIOUY");
  auto m = ComputerTurn(g);
  EXPECT_EQ(Count(m, DCM_PLAY_REPORT), 0) << "no stable letter in reach";
  EXPECT_EQ(Count(m, DCM_RACK_EXCHANGED), 1);
  EXPECT_EQ(g.S().turnEnd, 2);
}

TEST(DblCrossComputer, WithNothingToExchangeItPasses) {
  Game g;
  g.SetBoard({});
  while (DblCrossTile *t = g.Srv().GetBag()->DrawTile())
    delete t;
  auto m = ComputerTurn(g);
  EXPECT_EQ(Count(m, DCM_PLAY_REPORT), 0);
  EXPECT_EQ(Count(m, DCM_RACK_EXCHANGED), 0);
  EXPECT_EQ(g.S().turnEnd, 1);
}

TEST(DblCrossComputer, ThinksByTheClockThenLaysAWordThroughAStableLetter) {
  Game g;
  g.SetBoard({"", "", "", "", "", "", "", "CAT"});
  g.SetRack(0, "TSQZXJ");
  int steps = 0;
  auto m = ComputerTurn(g, &steps);
  EXPECT_GE(steps, (45 / 10) * (10 * 1 + 40)) << "it thinks before its word";
  ASSERT_GE(Count(m, DCM_PLAY_REPORT), 1);
  int words = 0;
  for (const auto &x : m)
    for (const DblCrossStep &s : Game::StepsOf(*x))
      words += s.kind == DCS_WORD;
  EXPECT_EQ(words, 1);
  EXPECT_EQ(g.host.asserts, "");
  const std::string row = g.Row(7);
  EXPECT_TRUE(row.find("CATS") != std::string::npos || row.find("SCAT") != std::string::npos) << row;
}

TEST(DblCrossComputer, ASlicedSearchFindsWhatAWholeOneFinds) {
  std::string boards[2];
  uint32_t slices[2];
  for (int sliced = 0; sliced < 2; ++sliced) {
    Game g(2, RuleWords(), 11);
    g.host.ticksPerRead = sliced ? 1 : 0;
    g.SetBoard({"", "", "", "", "", ".....S", "", "...CARET", "", "....E", "....A"});
    g.SetRack(0, "STONEA");
    ComputerTurn(g);
    for (int y = 0; y < 15; ++y)
      boards[sliced] += g.Row(y) + "\n";
    slices[sliced] = g.Srv().GetEngine()->Slices();
  }
  EXPECT_EQ(boards[0], boards[1]);
  EXPECT_GT(slices[1], slices[0]);
}

TEST(DblCrossComputer, PlaysAHeldBombAcrossARowOfOpponentsLetters) {
  Game g;
  g.SetBoard({"", "", "", ".cat.tea.ant"});
  for (int x = 1; x < 12; ++x)
    if (g.S().IsLetter(x, 3))
      g.SetOwner(x, 3, 1);
  g.S().bombRack[0][0] = 'E';
  auto m = ComputerTurn(g);
  ASSERT_GE(Count(m, DCM_PLAY_REPORT), 1);
  std::vector<DblCrossStep> first;
  for (const auto &x : m)
    if (x->GetType() == DCM_PLAY_REPORT && first.empty())
      first = Game::StepsOf(*x);
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[1].kind, DCS_BOMB_PLAYED);
  EXPECT_EQ(first[1].y, 3);
  EXPECT_EQ(g.Row(3), "...............");
}
