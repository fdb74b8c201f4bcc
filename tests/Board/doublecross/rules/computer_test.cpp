// The computer player on hand-made boards: thinking, searching, laying words, giving up.
#include "doublecross_fixture.h"

#include "doublecross/rules/DblCrossEngine.h"
#include "tools/doublecross/DoubleCrossHeldPlays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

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
  std::string boards[2], traces[2];
  uint32_t slices[2];
  int cut = 0;
  for (int sliced = 0; sliced < 2; ++sliced) {
    Game g(2, RuleWords(), 11);
    g.host.ticksPerRead = sliced ? 1 : 0;
    g.SetBoard({"", "", "", "", "", ".....S", "", "...CARET", "", "....E", "....A"});
    g.SetRack(0, "STONEA");
    std::ostringstream trace;
    g.Srv().GetEngine()->SetTrace(&trace);
    ComputerTurn(g);
    for (int y = 0; y < 15; ++y)
      boards[sliced] += g.Row(y) + "\n";
    slices[sliced] = g.Srv().GetEngine()->Slices();
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);)
      if (line.find("slice over") == std::string::npos)
        traces[sliced] += line + "\n";
      else
        cut += sliced ? 1 : 100;
  }
  EXPECT_GT(cut, 0);
  EXPECT_LT(cut, 100) << "the whole search was cut";
  EXPECT_EQ(boards[0], boards[1]);
  EXPECT_GT(slices[1], slices[0]);
  // Each slice goes on where the last one stopped: the same nodes, cuts and words in the same order.
  EXPECT_EQ(traces[0], traces[1]);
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

// The line of the seed 7 game (2 seats, skill 3) that ended with everybody passing and 52 tiles
// in the bag: a stable C after a stable GIANT, and a rack that makes CLOD after the C.
TEST(DblCrossComputer, FollowsItsWindowsPastAWordItCouldLayAfterAStableLetter) {
  std::map<std::string, int> words = {{"CLOD", 0}, {"COLD", 0}, {"CLOUD", 0}, {"GIANT", 0}};
  const std::vector<std::string> board = {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "..GIANT..C"};
  Game g(2, words);
  g.SetBoard(board);
  g.SetRack(0, "NLUODO");
  DblCrossEngine &engine = *g.Srv().GetEngine();
  // The windows: the C's line across starts at 0, 1 and 2; the one on the stable G ends the
  // starts, so none starts on the C itself.
  engine.AnalyseBoard();
  for (int criterion = 1; criterion <= 3; ++criterion)
    for (int i = 0; i < engine.List(criterion).Count(); ++i) {
      const DblCrossAnalysis &a = engine.List(criterion).At(i);
      if (a.x == 9 && a.y == 14 && a.dir == 2) {
        EXPECT_GE(a.anchorOffset, 7) << "list " << criterion << " #" << i << " " << a.pattern;
      }
    }
  // The turn, told step by step: three passes without a candidate, then the rack is exchanged or
  // the turn passed.
  std::ostringstream trace;
  engine.SetTrace(&trace);
  auto m = ComputerTurn(g);
  const std::string t = trace.str();
  EXPECT_NE(t.find("TRACE line across C(9,14): walk from 0, squares 0..14, run 9..9, n 3, rack 6\n"
                   "TRACE   start 0 \"--GIANT--C--\""),
            std::string::npos);
  EXPECT_NE(t.find("TRACE   starts 3..9 not tried (this window starts on a stable letter), the anchor's own among "
                   "them\n"),
            std::string::npos);
  for (const char *end : {"TRACE pass 1 ends", "TRACE pass 2 ends", "TRACE pass 3 ends", "TRACE give up: placed 0"})
    EXPECT_NE(t.find(end), std::string::npos) << end;
  EXPECT_EQ(t.find(": candidate"), std::string::npos);
  EXPECT_EQ(Count(m, DCM_PLAY_REPORT), 0);
  EXPECT_TRUE(g.S().turnEnd == 1 || g.S().turnEnd == 2);
  // The play it held: L, O and D after the C make CLOD.
  Game held(2, words);
  held.SetBoard(board);
  held.SetRack(0, "NLUODO");
  held.client.PlayTile('L', 10, 14, 0, 1);
  held.client.PlayTile('O', 11, 14, 0, 3);
  held.client.PlayTile('D', 12, 14, 0, 4);
  bool made = false;
  for (const DblCrossStep &s : Game::Steps(held.Drain()))
    made = made || (s.kind == DCS_WORD && std::string(s.text) == "Made Word: CLOD.");
  EXPECT_TRUE(made);
}

// A window starting on the anchor itself, after an unstable letter of its run, scores from the
// run's first letter as every other window does.
TEST(DblCrossComputer, ScoresTheAnchorsOwnWindowFromTheFirstLetterOfItsRun) {
  Game g;
  g.SetBoard({"", "", "", "", "", "", "", "..aC"});
  g.SetRack(0, "QZXJVW");
  DblCrossEngine &engine = *g.Srv().GetEngine();
  engine.AnalyseBoard();
  const DblCrossAnalysis *own = nullptr;
  for (int i = 0; i < engine.List(1).Count(); ++i) {
    const DblCrossAnalysis &a = engine.List(1).At(i);
    if (a.x == 3 && a.y == 7 && a.dir == 2 && a.anchorOffset == 0)
      own = &a;
  }
  ASSERT_NE(own, nullptr);
  // "C------": six empty squares, 4 points each within 3 of the C, else 2 (18), less 1 for the
  // a before it, less the C's weight 2 and 2 for the player's own a.
  EXPECT_EQ(own->pointScore, 18 - 1 - 2 - 2);
}

namespace {

// The seed 7 game (2 seats, skill 3) as saved at the start of seat 1's last turn when the
// search still refused a word with a letter before it: rack N L U O D O, 52 tiles in the bag.
const char kSeedSevenLastPass[] =
    "0f0002000100ffff000000000200010000000300010000003400011b000000000000001c0000001d001b000000000000"
    "0000000000000000000000000000000000000000001d1c0000000000000000000000000000000000000037230000001c"
    "00000000000000002729212e1400000300000000000000213a30001200000f001c0000000026300000d2c5d3c5d40000"
    "00000008150500120d0e34270500000000000f2e3300000004152f130000000000172700220000293200000000000000"
    "0c290f0e0000252400000000000000330000250000003901100000000000001c00000000000000001c000000001b0000"
    "00000000000000000000001b00000000000000008007c80a9013e0e2814782000780081c000000000044494c4949484e"
    "4c554f444f2d2d2d2d2d2d2d2d2d2d2d2d00000000000000000000000000000000000000840000008600000000000000"
    "00000000010000000200000003000000040000000100ffff03030303ffffffffffffffff00002b0e002c0e0e2b000e2c"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffff030a240a0d240d02240408240800240b0624010d24"
    "0804240c0226000826060b260c0026020526060926ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff2d2d2d2d2d2d2d2d00000000000800"
    "0900080009000200050049524141534b514545455248534e4b59454d5254454f45415449425458414342414d46565955"
    "41544d4a4749444f454f494c564100000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000";

std::vector<uint8_t> Bytes(const char *hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
    out.push_back(static_cast<uint8_t>(std::strtoul(std::string(hex + i, 2).c_str(), nullptr, 16)));
  return out;
}

} // namespace

// Windows start on a stable letter right after the seat's own unstable ones on purpose, and a
// word there is legal when each letter laid passes the placement test: the C after seat 1's
// own w at (3,4) and the I after the stable L at (0,11) give CON, CONDO, ION and IDOL.
TEST(DblCrossComputer, TakesAWordThatStartsRightAfterALetterOfTheLine) {
  Game g(2, std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data", 7);
  const std::vector<uint8_t> saved = Bytes(kSeedSevenLastPass);
  ASSERT_EQ(saved.size(), static_cast<size_t>(DBLCROSS_SAVED_SIZE));
  ASSERT_TRUE(g.client.RestoreGame(saved.data(), static_cast<int>(saved.size())));
  g.Drain();
  ASSERT_EQ(g.S().curPlayer, 1);
  ASSERT_EQ(g.Row(4).substr(3, 2), "wC");
  ASSERT_EQ(g.Row(11).substr(0, 4), "LION");
  std::ostringstream trace;
  g.Srv().GetEngine()->SetTrace(&trace);
  auto m = ComputerTurn(g);
  const std::string t = trace.str();
  EXPECT_EQ(t.find("refused: a letter right before"), std::string::npos);
  for (const char *word : {"ION", "IDOL", "CON", "CONDO"})
    EXPECT_NE(t.find(std::string("TRACE     ") + word + ": candidate"), std::string::npos) << word;
  // The ratings, read from the rules (bonus value 15): length - 3 + 1, and a bonus space under
  // the word adds its length and the bonus value. CON lays two plain squares; CONDO runs onto
  // the bonus at (8,4); ION and IDOL down from (1,11) cross the bonus at (1,13).
  for (const char *rating : {"rate ION: 19", "rate IDOL: 21", "rate CON: 1", "rate CONDO: 23"})
    EXPECT_NE(t.find(rating), std::string::npos) << rating;
  bool made = false;
  for (const auto &x : m)
    for (const DblCrossStep &st : Game::StepsOf(*x))
      made = made || (st.kind == DCS_WORD && std::string(st.text) == "Made Word: CONDO.");
  EXPECT_TRUE(made) << "the best rated candidate is laid";
  EXPECT_EQ(g.Row(4).substr(3, 6), "wConDO");
  EXPECT_EQ(g.host.asserts, "");
  // The driver's HELD finder lists the same plays, made for real on a copy of the game.
  DoubleCrossHeldPlays finder(g.host.main.data());
  int found = 0;
  for (const DoubleCrossHeldPlay &p : finder.Find(saved.data()))
    found += (p.word == "CON" && p.x == 4 && p.y == 4 && p.dir == 2) ||
             (p.word == "ION" && p.x == 1 && p.y == 11 && p.dir == 1);
  EXPECT_EQ(found, 2) << "CON after the w, ION under the L";
}

// The anchor's own window after the seat's own unstable letter: C after its own a (blocks
// above and below it), and CAT laid on from the C.
TEST(DblCrossComputer, LaysAWordOnTheAnchorsOwnWindowAfterItsOwnUnstableLetter) {
  Game g;
  g.SetBoard({"", "", "", "", "", "", "...#", "..aC", "...#"});
  g.SetRack(0, "TAQZXJ");
  std::ostringstream trace;
  g.Srv().GetEngine()->SetTrace(&trace);
  auto m = ComputerTurn(g);
  EXPECT_NE(trace.str().find("TRACE     CAT: candidate"), std::string::npos);
  bool made = false;
  for (const auto &x : m)
    for (const DblCrossStep &st : Game::StepsOf(*x))
      made = made || (st.kind == DCS_WORD && std::string(st.text) == "Made Word: CAT.");
  EXPECT_TRUE(made);
  EXPECT_EQ(g.Row(7).substr(3, 3), "CAT");
}
