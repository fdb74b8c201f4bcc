// Boards and dealing: the built-in rounds with no settings file, board sections written by
// Python's configparser, bounded reads, generated boards, the copy for the second racer.
#include "tests/Demo/python_check.h"
#include "tests/Demo/ravuro/ravuro_fixture.h"
#include "Demo/ravuro/rules/PRIniFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

namespace {
// Checks which pieces a board starts with and which come next, from each source: the built-in
// rounds, sections of a settings file, the generator for later rounds, and a copy of another
// board. Most tests set up a RavuroBoard, call NewBoard or MakeRandomBoard and read the cells back
// as text or kind numbers. Settings files are written by Python's configparser, so the reader is
// tried on a file its own code didn't write. Paths get a drive letter and backslashes before they
// go to the board.
std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

// Writes VADADA.INI with configparser from a Python dict literal; gives its Windows path.
std::string WriteIni(const std::string &sections) {
  // A random number in the folder name keeps tests that run at once from writing the same file.
  const std::string folder = testing::TempDir() + "/ravuro-ini-" + std::to_string(std::random_device{}());
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/VADADA.INI";
  // By default configparser turns option names into lower case; optionxform = str keeps names such
  // as NextBoard as given. The sections text is put into the script as Python source, so it has to
  // be a valid dict literal.
  const std::string script = "import configparser\nc = configparser.ConfigParser()\nc.optionxform = str\n"
                             "c.read_dict(" + sections + ")\nwith open('" + file + "', 'w') as f:\n    c.write(f)\n";
  RunPython(script, folder);
  return WindowsPath(file);
}

// All three pieces must exist, so call this after NewBoard has dealt them.
std::vector<int> Waiting(PRBoard &b) { return {b.currentPiece->kind, b.nextPiece->kind, b.thirdPiece->kind}; }
} // namespace

TEST(RavuroDealing, WithoutASettingsFileRoundsOneToFourAreTheBuiltInBoards) {
  // The folder doesn't exist, so no settings can be read and the values below are the defaults.
  RavuroBoard t(true, WindowsPath(testing::TempDir() + "/missing/VADADA.INI"));
  EXPECT_EQ(t.host.credits, 2);
  EXPECT_FALSE(t.host.cheat);
  EXPECT_EQ(PRBoard::randomI, 65);
  EXPECT_EQ(PRBoard::randomH, 45);
  t.board.NewGame();
  struct Round {
    const char *row0, *row2;
    std::vector<int> waiting;
    int ceiling;
  } rounds[] = {
      {"00112244", "55566777", {3, 5, 7}, -1},
      {"---00---", "00123000", {0, 0, 0}, 10},
      {"1234567P", "-----444", {4, 5, 4}, -1},
      {"76444467", "--1234--", {100, 100, 3}, -1},
  };
  for (const Round &r : rounds) {
    // Each NewBoard moves on one round, so four passes go through rounds 1 to 4 in order.
    t.board.Reset();
    t.board.NewBoard(false);
    EXPECT_EQ(t.Row(0), r.row0) << t.board.round;
    EXPECT_EQ(t.Row(2), r.row2) << t.board.round;
    EXPECT_EQ(Waiting(t.board), r.waiting) << t.board.round;
    EXPECT_EQ(t.board.ceilingSeconds, r.ceiling) << t.board.round;
  }
  // "1234567P": a wipe-out piece only in column 7 of the shifted top row; the rest in colour.
  EXPECT_EQ(t.board.round, 4);
  // Round 2 deals colour 0 nine times in all.
  t.board.Reset();
  // NewBoard moves on from the round set here, so this deals round 2 again.
  t.board.round = 1;
  t.board.NewBoard(false);
  int zeros = 0;
  // Counts the current piece, then moves the queue up as the game would. The first three pieces
  // were dealt by NewBoard and the next six are drawn here; those drawn in the last three passes
  // are never counted.
  for (int i = 0; i < 9; i++) {
    zeros += t.board.currentPiece->kind == 0;
    t.board.currentPiece = std::move(t.board.nextPiece);
    t.board.nextPiece = std::move(t.board.thirdPiece);
    t.board.thirdPiece = t.board.NewPiece(t.board.NextDealtKind(true), false);
  }
  EXPECT_EQ(zeros, 9);
}

TEST(RavuroDealing, BoardSectionsChainAndAreReadWithinTheirBounds) {
  const std::string longRow = std::string(40, '1');
  const std::string ini = WriteIni("{'RAVUROZUZIV': {'NextBoard': 'first', 'Credits': '5', 'CheatCode': 'vexillum',"
                                   " 'KeyJoyDelay': '3'},"
                                   " 'first': {'Row1': 'P000000P', 'Row2': '" + longRow + "', 'Row3': '2B2', 'Row4': 'x',"
                                   " 'Row5': '', 'Row6': '', 'Row7': '', 'Row8': '', 'Row9': '', 'Row10': '', 'Row11': '',"
                                   " 'Order': '7BW?3', 'Ceiling': '999999', 'NextBoard': 'second'},"
                                   " 'second': {'Row1': '55', 'Row2': '', 'Row3': '', 'Row4': '', 'Row5': '', 'Row6': '', 'Row7': '',"
                                   " 'Row8': '', 'Row9': '', 'Row10': '', 'Row11': '', 'Ceiling': '20'}}");
  RavuroBoard t(true, ini);
  EXPECT_EQ(t.host.credits, 5);
  EXPECT_FALSE(t.host.cheat); // the code compares case-sensitively
  EXPECT_EQ(t.board.shooter.keyJoyDelay, 3);
  t.board.NewGame();
  t.board.NewBoard(false);
  EXPECT_EQ(t.Row(0), "-000000-"); // a row that starts and ends with "P" has no wipe-out piece
  EXPECT_EQ(t.Row(1), "11111111"); // cut at eight cells
  // A row shorter than eight cells is filled up with empty ones, and in the next row the unknown
  // letter x gives an empty cell too.
  EXPECT_EQ(t.Row(2), "2B2-----");
  EXPECT_EQ(t.Row(3), "--------");
  // The first three letters of the order 7BW?3 are waiting: colour 7, then 100 for the bomb and
  // 101 for the wild piece.
  EXPECT_EQ(Waiting(t.board), (std::vector<int>{7, 100, 101}));
  EXPECT_EQ(t.board.ceilingSeconds, PRIniFile::kMaxCeilingSeconds);
  // The chain goes on to "second", whose "Ceiling" without "Order" keeps the default interval.
  t.board.Reset();
  t.board.NewBoard(false);
  EXPECT_EQ(std::string(PRBoard::nextBoardName), "second");
  EXPECT_EQ(t.board.ceilingSeconds, -1);
  EXPECT_EQ(t.board.round, 2);
  EXPECT_EQ(t.Row(0), "55------");
  // "second" names no next board: the round's own section is missing, so the built-in board.
  t.board.Reset();
  t.board.NewBoard(false);
  // This is the third round, so the row is the one that built-in round 3 starts with.
  EXPECT_EQ(t.Row(0), "1234567P");
}

TEST(RavuroDealing, GeneratedBoardsKeepTheirLimits) {
  for (int round : {5, 8, 11, 14, 17, 20, 25}) {
    for (int seed = 0; seed < 40; seed++) {
      RavuroBoard t;
      // The rounds are all below 31, so seed * 31 + round differs for each pair and no two boards
      // share a random sequence.
      t.host.random.Seed(uint32_t(seed * 31 + round));
      t.board.round = round;
      t.board.MakeRandomBoard();
      int wipes = 0, bombs = 0, lowest = -1;
      for (int r = 0; r < 12; r++)
        for (int c = 0; c < 8; c++) {
          const int k = t.board.GetGrid(r, c)->Kind();
          if (k < 0)
            continue;
          lowest = std::max(lowest, r);
          bombs += k == 100;
          if (k == 102) {
            wipes++;
            // A wipe-out piece may stand only at the outer end of its row: column 0 when the row
            // isn't shifted, column 7 when it is.
            const int shift = t.board.prRows[r]->GetShift();
            EXPECT_TRUE((c == 0 && shift == 0) || (c == 7 && shift == 1)) << round;
          }
        }
      // The number of rows allowed grows by one every three rounds: round 5 gives 3, round 8 gives
      // 4 and round 11 gives 5. Round 14 stays at 5, and from 17 on it is 6. Rows count from zero,
      // so the lowest one used must be below this number.
      const int rows = round <= 13 ? 3 + (round - 5) / 3 : round >= 17 ? 6 : 5;
      EXPECT_LT(lowest, rows) << round;
      EXPECT_LE(wipes, 1) << round;
      EXPECT_LE(bombs, round <= 13 ? 5 : round <= 24 ? 3 : 0) << round;
      if (round >= 25) {
        EXPECT_EQ(wipes, 0);
      }
    }
  }
}

TEST(RavuroDealing, TheSecondRacerCopiesTheFirstWithEveryRowShiftFlipped) {
  TestRavuroHost host;
  PRBoard a(&host, ""), b(&host, "");
  a.Init(-2, -3, 0, false);
  b.Init(321, -3, 1, false);
  a.NewGame();
  a.NewBoard(false);
  // The first board must be dealt before it is copied.
  b.CopyBoard(a);
  for (int r = 0; r < 12; r++) {
    EXPECT_NE(a.prRows[r]->GetShift(), b.prRows[r]->GetShift());
    for (int c = 0; c < 8; c++)
      EXPECT_EQ(a.GetGrid(r, c)->Kind(), b.GetGrid(r, c)->Kind());
  }
  EXPECT_EQ(a.pieceTotal, 32);
  EXPECT_EQ(b.thirdPiece->kind, a.thirdPiece->kind);
  // The kind is copied but the place is not: the waiting pieces stand at fixed distances from the
  // second board's own left edge, 321.
  EXPECT_EQ(b.thirdPiece->x, 321 + 225);
  EXPECT_EQ(b.nextPiece->x, 321 + 185);
}

TEST(RavuroDealing, ChosenColoursComeFromTheBoard) {
  RavuroBoard t;
  t.board.round = 1;
  for (int i = 0; i < 200; i++)
    EXPECT_LT(t.board.ChooseBoardKind(false), 8); // none on the board: any colour
  t.Fill({"33", "3"});
  // Adds one piece of colour 6 beside the three of colour 3, so the choice must come from these
  // two.
  t.board.PlaceNew(0, 5, 6, false);
  // Two hundred draws, half with each value of the flag, make it likely that a colour from outside
  // the board would show up.
  for (int i = 0; i < 200; i++) {
    const int k = t.board.ChooseBoardKind(i % 2 == 0);
    EXPECT_TRUE(k == 3 || k == 6) << k;
  }
}
