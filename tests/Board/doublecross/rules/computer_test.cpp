// The computer player on hand-made boards: thinking, searching, laying words, giving up.
#include "doublecross_fixture.h"

#include "doublecross/rules/DblCrossEngine.h"
#include "tools/doublecross/DoubleCrossHeldPlays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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

namespace {

// The play reports among the messages whose tile was refused as it was laid: no text
// on its placement, and the tile taken off again in the next step.
int RefusedTiles(const std::vector<std::unique_ptr<DblCrossMessage>> &messages) {
  int refused = 0;
  for (const auto &m : messages) {
    const std::vector<DblCrossStep> steps = Game::StepsOf(*m);
    refused += steps.size() > 1 && steps[0].kind == DCS_PLACE && steps[0].value8 != 27 && !steps[0].text[0] &&
               steps[1].kind == DCS_REMOVE && steps[1].x == steps[0].x && steps[1].y == steps[0].y;
  }
  return refused;
}

} // namespace

// A prefix that reaches the anchor is complete when it is a word, whatever square follows the
// window: CAT from the stable C ends right before the stable E. Laid, the line reads CATE, and
// the placement test judges that: an entry when a word holds it (LOCATE), else the T is refused
// before the word becomes a candidate.
TEST(DblCrossComputer, AWordEndingRightBeforeABoardLetterIsLeftToThePlacementTest) {
  for (bool entry : {true, false}) {
    std::map<std::string, int> words = {{"CAT", 0}};
    if (entry)
      words["LOCATE"] = 0;
    Game g(2, words);
    g.SetBoard({"", "", "", "", "", "", "", "...C..E", "...#"}); // the block keeps CAT from running down
    g.SetRack(0, "ATQZXJ");
    std::ostringstream trace;
    g.Srv().GetEngine()->SetTrace(&trace);
    auto m = ComputerTurn(g);
    const std::string t = trace.str();
    EXPECT_EQ(RefusedTiles(m), 0) << entry;
    if (entry) {
      EXPECT_NE(t.find("TRACE     CAT: candidate"), std::string::npos);
      EXPECT_EQ(g.Row(7), "...CatE........") << "CATE is no word: the tiles stay unstable";
    } else {
      EXPECT_NE(t.find("TRACE     CAT refused: its letter T at (5,7): CATE is not a legal partial word."),
                std::string::npos)
          << t;
      EXPECT_EQ(Count(m, DCM_PLAY_REPORT), 0);
      EXPECT_EQ(g.Row(7), "...C..E........");
    }
    EXPECT_EQ(g.host.asserts, "");
  }
}

// Each letter is judged with what the letters laid before it made: E after the opponent's k and
// i and the stable B makes KIBE, which stabilises the line, so the D after it would read KIBED
// alone. BED rates above KIBE (it runs through none of the opponent's letters) and passes when
// each letter is judged on the bare board, and its D was refused as it was laid; judged as the
// server judges it, BED is refused in the search and KIBE is laid whole.
TEST(DblCrossComputer, JudgesEachLetterAfterTheWordsTheLettersBeforeItMade) {
  Game g(2, {{"KIBE", 0}, {"BED", 0}});
  g.SetBoard({"", "", "", "", "", "", "", "kiB", "..#"}); // the block keeps BED from running down
  g.SetOwner(0, 7, 1);
  g.SetOwner(1, 7, 1);
  g.SetRack(0, "EDQZXJ");
  std::ostringstream trace;
  g.Srv().GetEngine()->SetTrace(&trace);
  auto m = ComputerTurn(g);
  const std::string t = trace.str();
  EXPECT_NE(t.find("TRACE     BED refused: its letter D at (4,7): KIBED is not a legal partial word."),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("TRACE     KIBE: candidate"), std::string::npos);
  EXPECT_EQ(RefusedTiles(m), 0);
  EXPECT_EQ(g.Row(7), "KIBE...........");
  EXPECT_EQ(g.host.asserts, "");
}

namespace {

// Saved at the start of the turns in which a computer's tile was refused as it was laid, when
// each letter was judged on the bare board: seed 20 (2 seats, skill 1), seat 1 to move, where E
// made KIBE after "kiB" and the D then read KIBED; seed 6 (4 seats, skill 2), seat 0 to move,
// where U made GNU and the D then read GNUD.
const char kSeedTwentyTurnSeven[] =
    "190003000100ffff000000000200010000000300000000004100011b000000000000000b0902001d001b000000000000"
    "000000000f0000001c000000000000000000000100000000001d0000003a000000001400001c00000000000039000003"
    "011314000000000000000027252e1225000100000000001d00002f0000050000100000000000000000c4d2cfd7ce0000"
    "0000000000000000000f0000000000001c000000000c09051300000000000000000000002f002c052126001c00000000"
    "0000002700000000000000000000000000000000000000001d001d000000001c000000000000000000000000001b0000"
    "00000000000000000000001b00200040008001000b00fa012403e002003c004e008000000000000000554952544e4f43"
    "5344454b4d2d2d2d2d2d2d2d2d2d2d2d2d000000060000000000000000000000000000006b0000004000000000000000"
    "00000000010000000200000003000000040000000100ffff01010101ffffffffffffffff00002b0e002c0e0e2b000e2c"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffff0d0824010d240504240a0a240e0124030824080024"
    "0d03240b0c26010326060926090c260c0026020626ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff2d2d2d2d2d2d2d2d00000000000300"
    "09000400090008000200414f485849534453544d4c4e56455245414645594344494550595451544955424d4552564949"
    "574d45424e5345484c4f554a474852545041474f41524944494e41000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000";
const char kSeedSixTurnTwelve[] =
    "320005000100ffff000000000400000000000300000000001900011b000000001d00000049545949001b000000000000"
    "0000670045002b000000000000000000000000520f0f06130000000000000000352153006d2905000000000000000025"
    "172500002e0100000000000000022f0100000025520000000000080005000900000000530053000000c5d8c1c3d40000"
    "00001c1d5407120f17000d000000000000000021000f722e00536f616b00000000002c25012e1c000000000000000000"
    "002c000462000000000000000000007a4970001c00000000000000000000004f000000000000001d0000000000474e00"
    "00000000000000000000001b0020014000f802100e20288150a3e03d00a3c1e002800e000800100000554c4145444149"
    "4e59594f554d54505250424843434e5351000000000000000000000000000000050000007f00000059000000a8000000"
    "30000000010000000200000003000000040000000100000002020202ffffffffffffffff00002b0e002c0e0e2d000e2e"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffff090024010724040c240803240e0724050a240a0224"
    "010924030926090d260c0326000826050026090426ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff2d2d2d2d2d2d2d2d00000000000800"
    "09000200080001000900545644494554524f47554545545244494944495646414c4d4800000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000";

// Saved at the start of seed 87's ninth turn (2 seats, skill 1), seat 0 to move with A and S
// for SAW down from (5,5); then O O on the mystery space at (4,5), whose outcome is the rack
// filler, and the one before it make OOSA across.
const char kSeedEightySevenTurnEight[] =
    "190003000100ffff000000000200000000000300000000004400011b000000000000000000000000001b000000001c00"
    "000000000000000000000000001d0000000000001c0000000000000000000000000000000000001c0000000000000000"
    "000000001d00000000001d00001001390f260000000000000000002c09232500000000000000000000d7c5ccccd30000"
    "000000001c0000000024050000001d000000000000000000000001090d000000000000000000232f290e003528000000"
    "001d000000000401390024292d0000000000000000000000000030322f2a0000000000001c00000000000000001b1d00"
    "00000000000000000000001b000000000000000000002800d003e0010001c01e8005c0014000000000534f4f55414149"
    "49464253582d2d2d2d2d2d2d2d2d2d2d2d00000000000000050000000000000000000000310000005e00000000000000"
    "00000000010000000200000003000000040000000100ffff01010101ffffffffffffffff00002b0e002c0e0e2b000e2c"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffff000424060b240b0224010824060d240b05240e0c24"
    "0401240d0426010b260402260b0826010e26040526ffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff2d2d2d2d2d2d2d2d00000000000000"
    "0900130006000800090059444f544e4c45564e544b4d5252414241544e435a57484554524753414f454e494f54454552"
    "5453495148554545414149474542524e4d4b535650454549445447554752000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000";

} // namespace

// From those turns the play the search passes is laid whole: the word whose later letter the
// server would refuse is refused in the search.
TEST(DblCrossComputer, FromTheSavedTurnsNoTileIsRefused) {
  struct Case {
    const char *saved;
    int seats;
    uint32_t seed;
    const char *refusal;
  } cases[] = {
      {kSeedTwentyTurnSeven, 2, 20, "its letter D at (12,0): KIBED is not a legal partial word."},
      {kSeedSixTurnTwelve, 4, 6, "its letter D at (3,14): GNUD is not a legal partial word."},
  };
  for (const Case &c : cases) {
    Game g(c.seats, std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data", c.seed);
    const std::vector<uint8_t> saved = Bytes(c.saved);
    ASSERT_EQ(saved.size(), static_cast<size_t>(DBLCROSS_SAVED_SIZE));
    ASSERT_TRUE(g.client.RestoreGame(saved.data(), static_cast<int>(saved.size())));
    g.Drain();
    std::ostringstream trace;
    g.Srv().GetEngine()->SetTrace(&trace);
    auto m = ComputerTurn(g);
    EXPECT_NE(trace.str().find(c.refusal), std::string::npos) << c.seed;
    EXPECT_EQ(RefusedTiles(m), 0) << c.seed;
    EXPECT_EQ(g.host.asserts, "") << c.seed;
  }
}

// The letter test refills the rack where the server does: the first O of OOSA lands on the rack
// filler, the A makes SAP and its trim takes both O tiles off, so the next square to lay is the
// emptied (4,5) again and the refilled rack holds an O for it, which reads OSAP, no partial
// word. The letter test gives what the server then does with the word.
TEST(DblCrossComputer, TheLetterTestLaysTheRackFillersRefill) {
  Game g(2, std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data", 87);
  const std::vector<uint8_t> saved = Bytes(kSeedEightySevenTurnEight);
  ASSERT_EQ(saved.size(), static_cast<size_t>(DBLCROSS_SAVED_SIZE));
  ASSERT_TRUE(g.client.RestoreGame(saved.data(), static_cast<int>(saved.size())));
  g.Drain();
  const int cur = g.S().curPlayer;
  ASSERT_EQ(g.S().Cell(4, 5), DBL_MYSTERY_SPACE);
  const int k = FindSpecial(g.S(), 4, 5);
  ASSERT_EQ(g.Srv().valueTable.Outcome(g.Srv().MysteryOutcome(k - 21)), 300) << "the rack filler";
  for (const auto &[letter, y] : {std::pair{'A', 6}, std::pair{'S', 5}}) {
    const char *slot = static_cast<const char *>(std::memchr(g.S().rack[cur], letter, 6));
    ASSERT_NE(slot, nullptr) << letter;
    g.client.PlayTile(letter, 5, y, static_cast<int16_t>(cur), static_cast<int16_t>(slot - g.S().rack[cur]));
  }
  g.Drain();
  ASSERT_TRUE(g.S().IsStable(5, 5)) << "SAW made";
  const std::string bag = g.Srv().GetBag()->Letters();
  std::ostringstream trace;
  DblCrossEngine *engine = g.Srv().GetEngine();
  engine->SetTrace(&trace);
  int16_t mask = 0;
  const bool passed = engine->TryWordOnBoard("OOSA", 5, 5, 2, 2, &mask);
  engine->SetTrace(nullptr);
  EXPECT_EQ(g.Srv().GetBag()->Letters(), bag) << "the trial draws nothing";
  EXPECT_EQ(g.S().Cell(4, 5), DBL_MYSTERY_SPACE);
  std::vector<std::unique_ptr<DblCrossMessage>> laid;
  for (int n = 0; n < 8 && g.Srv().GetServerState() != DSS_NEXT_TURN &&
                  engine->PlaceNextLetter(cur, 5, 5, 2, 2, mask, "OOSA");
       ++n)
    for (auto &m : g.Drain())
      laid.push_back(std::move(m));
  const int refused = RefusedTiles(laid);
  EXPECT_EQ(refused, 1) << "the server refuses the refilled O";
  EXPECT_EQ(passed, refused == 0);
  EXPECT_NE(trace.str().find("OOSA refused: its letter O at (4,5): OSAP is not a legal partial word."),
            std::string::npos)
      << trace.str();
  EXPECT_EQ(g.host.asserts, "");
}
