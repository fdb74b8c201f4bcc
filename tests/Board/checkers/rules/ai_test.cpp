// The computer player: the search frame, moves at every level always legal, whole games of
// the computer against itself, random play's fallback, draws and comments; the rules' move
// lists against a plain generator in Python on random positions.
#include "checkerstest.h"
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersHost.h"
#include "checkers/rules/CheckersMoves.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
bool NobodyHuman(int) { return false; }

std::string Name(int square) { return std::to_string(square); }

// A board where seat 0 has one jump, which the search must make.
const char *const kOneJumpBoard[8] = {
    ".w.w.w.w", //
    "w.w.w.w.", //
    ".......w", //
    "..w.....", //
    ".b......", //
    "b.....b.", //
    ".b.b.b.b", //
    "b.b.b.b.", //
};
} // namespace

TEST(CheckersAI, SearchFrameRootMovesFromTheStart) {
  for (int colour : {-1, 1}) {
    CheckersState s;
    s.options.colour = colour;
    s.Init();
    CheckersAI ai(s);
    std::string listed;
    for (const Tree &t : ai.RootMoves(s.GetCurrentPlayer()))
      listed += Name(t.fromSqr) + "-" + Name(t.toSqr) + " ";
    EXPECT_EQ(listed, "24-20 24-19 23-19 23-18 22-18 22-17 21-17 ") << "colour " << colour;
  }
  for (int player : {0, 1})
    for (int n = 1; n <= 32; ++n)
      EXPECT_EQ(CheckersAI::PointSquare(CheckersAI::SquarePoint(n, player), player), n);
  EXPECT_EQ(CheckersAI::SquarePoint(1, 0), P(1, 0));
  EXPECT_EQ(CheckersAI::SquarePoint(1, 1), P(6, 7));
  EXPECT_EQ(CheckersAI::PointSquare(P(0, 0), 0), 0);
}

TEST(CheckersAI, ComputerGamesAtEveryLevelPairStayLegal) {
  CheckersHost::SetHuman(NobodyHuman);
  CheckersHost::SeedRandom(11);
  for (int first = 0; first <= 3; ++first)
    for (int second = 0; second <= 3; ++second) {
      CheckersState s;
      s.Init();
      CheckersAI ai(s);
      int moves = 0;
      while (!s.IsGameFinished() && moves < 400) {
        const int player = s.GetCurrentPlayer();
        CheckersPoint from, to;
        ASSERT_TRUE(ai.GetMove(player, player == 0 ? first : second, &from, &to));
        int reason = -1;
        ASSERT_TRUE(s.IsMoveLegal(player, from, to, &reason))
            << "levels " << first << "/" << second << " move " << moves << " reason " << reason;
        s.MakeMove(player, from, to);
        ++moves;
      }
    }
  CheckersHost::SetHuman(nullptr);
}

TEST(CheckersAI, SearchMakesTheCompulsoryJump) {
  for (int level : {2, 3}) {
    CheckersState s;
    SetBoard(s, kOneJumpBoard, 0);
    s.position.moveCount = 30;
    CheckersAI ai(s);
    CheckersPoint from, to;
    ASSERT_TRUE(ai.GetMove(0, level, &from, &to));
    EXPECT_EQ(from, P(1, 4)) << "the only jump is compulsory on the search board";
    EXPECT_EQ(to, P(3, 2));
  }
}

// A saved move count past what an int holds, or at the top of its field: the search still
// plays, and the move made leaves the count at the top instead of wrapping to 0.
TEST(CheckersAI, MoveCountsAtTheTopOfTheirField) {
  for (uint32_t count : {0x80000000u, UINT32_MAX}) {
    CheckersState s;
    SetBoard(s, kOneJumpBoard, 0);
    s.position.moveCount = count;
    CheckersAI ai(s);
    CheckersPoint from, to;
    ASSERT_TRUE(ai.GetMove(0, 3, &from, &to)) << count;
    EXPECT_EQ(from, P(1, 4)) << count;
    s.position.moveCount = UINT32_MAX;
    s.MakeMove(0, from, to);
    EXPECT_EQ(s.position.moveCount, UINT32_MAX);
  }
}

// Random play draws from the first 32 legal moves, collected x by x, y by y, in the eight
// target directions; a draw always at the highest index shows where the list ends.
std::vector<std::pair<CheckersPoint, CheckersPoint>> RandomPlayOrder(CheckersState &s, int player) {
  const int targets[8][2] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {2, -2}, {-2, -2}, {2, 2}, {-2, 2}};
  std::vector<std::pair<CheckersPoint, CheckersPoint>> moves;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      for (const auto &t : targets)
        if (s.IsMoveLegal(player, P(x, y), P(x + t[0], y + t[1])))
          moves.push_back({P(x, y), P(x + t[0], y + t[1])});
  return moves;
}

int gLargestDraw = 0;
int HighestIndex(int n) {
  if (n != 5)
    gLargestDraw = std::max(gLargestDraw, n);
  return n - 1; // never 0 for the loose refusal's 5
}

std::string gTrace;
void KeepTrace(const char *line) { gTrace += line; }

int Count(const std::string &text, const std::string &line) {
  int n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
    ++n;
  return n;
}

TEST(CheckersAI, RandomPlayNeverDrawsPastTheThirtySecondMove) {
  // Kings in the open have more than 32 single moves between them.
  const char *open[8] = {
      "........", //
      "B.B.B.B.", //
      "........", //
      "B.B.B.B.", //
      "........", //
      "B.B.B.B.", //
      "........", //
      "..w.....", //
  };
  CheckersState s;
  SetBoard(s, open, 0);
  const auto order = RandomPlayOrder(s, 0);
  ASSERT_GT(order.size(), 33u);
  CheckersAI ai(s);
  CheckersHost::SetRandom(HighestIndex);
  for (bool loose : {true, false}) {
    gLargestDraw = 0;
    CheckersPoint from, to;
    ASSERT_TRUE(ai.PickRandomPlay(0, &from, &to, loose));
    EXPECT_EQ(gLargestDraw, 32) << "loose " << loose;
    EXPECT_EQ(from, order[31].first) << "loose " << loose;
    EXPECT_EQ(to, order[31].second) << "loose " << loose;
  }
  CheckersHost::SetRandom(nullptr);
}

TEST(CheckersAI, RandomPlayTracesItsVulnerabilityCountsAndUnsafePlays) {
  // The man on (3, 6) steps to (2, 5) or (4, 5), where the king on (3, 4) jumps it either
  // way: no move lowers the count of jumpable pieces (0 before, 1 after), none is safe.
  const char *rows[8] = {
      "........", //
      "........", //
      "........", //
      "........", //
      "...W....", //
      "........", //
      "...b....", //
      "........", //
  };
  CheckersState s;
  SetBoard(s, rows, 0);
  ASSERT_EQ(RandomPlayOrder(s, 0).size(), 2u);
  CheckersAI ai(s);
  CheckersHost::SetRandom(HighestIndex);
  CheckersHost::SetTrace(KeepTrace);
  gTrace.clear();
  CheckersPoint from, to;
  ASSERT_TRUE(ai.PickRandomPlay(0, &from, &to, false));
  EXPECT_EQ(from, P(3, 6));
  EXPECT_EQ(to, P(2, 5)) << "the last drawn move, the second in the list";
  EXPECT_EQ(Count(gTrace, "vulnerable: 0 before, 1 after\n"), 6);
  EXPECT_EQ(Count(gTrace, "Picked an unsafe play.\n"), 6);
  // Loose play refuses a draw whose extra number is 0 with the same line.
  CheckersHost::SetRandom([](int n) { return n == 5 ? 0 : n - 1; });
  gTrace.clear();
  ASSERT_TRUE(ai.PickRandomPlay(0, &from, &to, true));
  EXPECT_EQ(Count(gTrace, "Picked an unsafe play.\n"), 12);
  EXPECT_EQ(Count(gTrace, "vulnerable:"), 0);
  CheckersHost::SetTrace(nullptr);
  CheckersHost::SetRandom(nullptr);
}

TEST(CheckersAI, RandomPlayWritesNothingWithoutAMove) {
  const char *blocked[8] = {
      "........", "........", "........", "........", "........", "..w.....", ".w......", "b.......",
  };
  CheckersState t;
  SetBoard(t, blocked, 0);
  CheckersAI tai(t);
  CheckersPoint from{5, 5}, to{5, 5};
  for (int level = 0; level <= 3; ++level)
    EXPECT_FALSE(tai.GetMove(0, level, &from, &to));
  EXPECT_FALSE(tai.GetMove(0, 4, &from, &to));
  EXPECT_EQ(from, P(5, 5));
}

TEST(CheckersAI, MidJumpTheSearchGoesOnWithTheJumper) {
  const char *rows[8] = {
      ".w.w....", //
      "........", //
      "...w.w..", //
      "........", //
      ".w......", //
      "b.......", //
      ".......b", //
      "b.......", //
  };
  for (int level = 0; level <= 3; ++level) {
    CheckersState s;
    SetBoard(s, rows, 0);
    s.position.moveCount = 30;
    s.MakeMove(0, P(0, 5), P(2, 3));
    ASSERT_EQ(s.position.jumper, P(2, 3));
    CheckersAI ai(s);
    CheckersPoint from, to;
    ASSERT_TRUE(ai.GetMove(0, level, &from, &to));
    EXPECT_EQ(from, P(2, 3)) << "level " << level;
    EXPECT_TRUE(s.IsMoveLegal(0, from, to));
  }
}

TEST(CheckersAI, DrawOffersAndComments) {
  CheckersState s;
  s.Init();
  CheckersAI ai(s);
  const struct {
    uint32_t moveCount;
    int removeBlack;
    bool accepts;
  } draws[] = {{14, 0, false}, {15, 0, true}, {15, 1, false}};
  for (const auto &d : draws) {
    s.NewGame();
    s.position.moveCount = d.moveCount;
    if (d.removeBlack)
      s.position.board[5 * 8 + 0] = 0; // one of player 0's men goes: player 1 leads by 2
    EXPECT_EQ(ai.AcceptsDraw(1), d.accepts) << d.moveCount;
  }
  CheckersComment c;
  EXPECT_FALSE(ai.GetComment(0, false, &c));
  EXPECT_FALSE(ai.GetComment(3, true, &c));
  EXPECT_FALSE(ai.GetComment(-1, true, &c));
  s.position.currentPlayer = 1;
  ASSERT_TRUE(ai.GetComment(2, true, &c));
  EXPECT_EQ(c.first, 3035);
  EXPECT_EQ(c.second, 1064);
  const struct {
    uint32_t result;
    int situation;
  } ends[] = {{1, 1167}, {4, 1167}, {3, 1161}, {2, 1091}, {5, 1045}};
  for (const auto &e : ends) {
    s.position.result = e.result;
    ASSERT_TRUE(ai.GetComment(6, true, &c));
    EXPECT_EQ(c.first, e.situation);
  }
}

TEST(CheckersAI, MoveListsMatchAPlainGenerator) {
  CheckersHost::SetHuman(NobodyHuman);
  CheckersHost::SeedRandom(5);
  const ScratchFile scratch("checkers_movelists.txt");
  const std::filesystem::path file = scratch.path();
  {
    std::ofstream out(file);
    for (int game = 0; game < 12; ++game) {
      CheckersState s;
      s.options.colour = game % 2 ? 1 : -1;
      s.options.mustJump = game % 3 != 0;
      s.Init();
      CheckersAI ai(s);
      for (int ply = 0; ply < 60 && !s.IsGameFinished(); ++ply) {
        out << s.GetMainPlayerColor() << ' ' << s.GetCurrentPlayerColor() << ' ' << int(s.IsMustJump()) << ' '
            << int(s.position.jumper.x) << ' ' << int(s.position.jumper.y);
        for (int v : s.position.board)
          out << ' ' << v;
        out << " |";
        for (const auto &m : ListCheckersSingleMoves(s))
          out << ' ' << int(m.first.x) << ',' << int(m.first.y) << ',' << int(m.second.x) << ',' << int(m.second.y);
        out << '\n';
        CheckersPoint from, to;
        ASSERT_TRUE(ai.GetMove(s.GetCurrentPlayer(), ply % 4, &from, &to));
        s.MakeMove(s.GetCurrentPlayer(), from, to);
      }
    }
  }
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/checkers/rules/movelist.py";
  FILE *pipe = popen(("python3 " + script + " " + file.string() + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char line[512];
  while (fgets(line, sizeof line, pipe))
    output += line;
  EXPECT_EQ(pclose(pipe), 0) << output;
  EXPECT_NE(output.find("positions differing: 0"), std::string::npos) << output;
  CheckersHost::SetHuman(nullptr);
}

TEST(CheckersAI, OpeningRepliesFollowTheBook) {
  CheckersHost::SetHuman(NobodyHuman);
  {
    CheckersState s;
    s.options.colour = 1; // player 1, the computer, has -1 and moves first
    s.Init();
    CheckersAI ai(s);
    CheckersPoint from, to;
    ASSERT_TRUE(ai.GetMove(1, 2, &from, &to));
    EXPECT_EQ(from, CheckersAI::SquarePoint(22, 1));
    EXPECT_EQ(to, CheckersAI::SquarePoint(18, 1));
  }
  const struct {
    int oppFrom, oppTo, replyFrom, replyTo, line;
  } replies[] = {{9, 13, 22, 18, 1}, {9, 14, 22, 18, 2}, {10, 14, 22, 17, 3}, {10, 15, 21, 17, 4},
                 {11, 15, 23, 18, 5}, {11, 16, 24, 19, 6}, {12, 16, 24, 20, 7}};
  for (const auto &r : replies) {
    CheckersState s;
    s.Init(); // player 0 moves first
    s.MakeMove(0, CheckersAI::SquarePoint(r.oppFrom, 1), CheckersAI::SquarePoint(r.oppTo, 1));
    CheckersAI ai(s);
    CheckersPoint from, to;
    for (int level : {2, 3}) {
      ASSERT_TRUE(ai.GetMove(1, level, &from, &to));
      EXPECT_EQ(CheckersAI::PointSquare(from, 1), r.replyFrom) << r.oppFrom << "-" << r.oppTo;
      EXPECT_EQ(CheckersAI::PointSquare(to, 1), r.replyTo) << r.oppFrom << "-" << r.oppTo;
      EXPECT_EQ(ai.OpeningLine(), r.line);
    }
  }
  CheckersHost::SetHuman(nullptr);
}

namespace {
// Kings placed by search squares of player 0 (the computer, colour -1): its own and the
// opponent's.
void PlaceKings(CheckersState &s, std::initializer_list<int> mine, std::initializer_list<int> theirs) {
  const char *empty[8] = {"........", "........", "........", "........",
                          "........", "........", "........", "........"};
  SetBoard(s, empty, 0);
  for (int n : mine) {
    const CheckersPoint p = CheckersAI::SquarePoint(n, 0);
    s.position.board[p.y * 8 + p.x] = -2;
  }
  for (int n : theirs) {
    const CheckersPoint p = CheckersAI::SquarePoint(n, 0);
    s.position.board[p.y * 8 + p.x] = 2;
  }
  s.position.moveCount = 60;
}
} // namespace

TEST(CheckersAI, KingEndingsFollowTheirScripts) {
  CheckersHost::SetHuman(NobodyHuman);
  const struct {
    std::initializer_list<int> mine, theirs;
    int from, to; // 0: no script applies
  } cases[] = {
      {{15, 18}, {9}, 15, 10},       {{15, 18}, {13}, 0, 0},        {{1, 10}, {9}, 1, 5},
      {{23, 32}, {27}, 23, 19},      {{6, 15, 19}, {1, 28}, 6, 10}, {{14, 18, 27}, {5, 32}, 27, 23},
      {{6, 15, 19}, {1, 20}, 0, 0},  {{15, 18, 20}, {9}, 0, 0},
  };
  for (const auto &c : cases) {
    CheckersState s;
    PlaceKings(s, c.mine, c.theirs);
    CheckersAI ai(s);
    for (int level : {2, 3}) {
      CheckersPoint from, to;
      ASSERT_TRUE(ai.GetMove(0, level, &from, &to));
      EXPECT_EQ(ai.ScriptedFrom(), c.from) << "level " << level << " scripted " << c.from;
      EXPECT_EQ(ai.ScriptedTo(), c.to);
      if (c.from != 0) {
        EXPECT_EQ(CheckersAI::PointSquare(from, 0), c.from);
        EXPECT_EQ(CheckersAI::PointSquare(to, 0), c.to);
      }
    }
  }
  CheckersHost::SetHuman(nullptr);
}

TEST(CheckersAI, KingEndingPenaltiesKeepTheKingsOffTheEdge) {
  CheckersHost::SetHuman(NobodyHuman);
  // Two kings against one on 1 with no scripted row: the expert moves toward the centre.
  CheckersState s;
  PlaceKings(s, {14, 22}, {1});
  CheckersAI ai(s);
  CheckersPoint from, to;
  ASSERT_TRUE(ai.GetMove(0, 3, &from, &to));
  EXPECT_EQ(ai.ScriptedFrom(), 0);
  const int dest = CheckersAI::PointSquare(to, 0);
  for (int edge : {1, 2, 3, 4, 5, 12, 13, 20, 21, 28, 29, 30, 31, 32})
    EXPECT_NE(dest, edge);
  CheckersHost::SetHuman(nullptr);
}

TEST(CheckersAI, TheBookFollowsItsLinePastTheFirstReply) {
  CheckersHost::SetHuman(NobodyHuman);
  // The computer (player 1) moves second; squares are its search frame, the opponent's men
  // on 1..12. Each line: the opponent's move, the book's reply, and so on.
  const struct {
    int moves[4][2]; // opponent, reply, opponent, reply
    int line1, line3;
  } lines[] = {
      {{{11, 15}, {23, 18}, {8, 11}, {27, 23}}, 5, 17},
      {{{9, 13}, {22, 18}, {12, 16}, {24, 20}}, 1, 10},
  };
  for (const auto &l : lines)
    for (int level : {2, 3}) {
      CheckersState s;
      s.Init(); // player 0 moves first
      CheckersAI ai(s);
      for (int i = 0; i < 4; ++i) {
        const CheckersPoint from = CheckersAI::SquarePoint(l.moves[i][0], 1), to = CheckersAI::SquarePoint(l.moves[i][1], 1);
        if (i % 2 == 0) {
          ASSERT_TRUE(s.IsMoveLegal(0, from, to)) << l.moves[i][0] << "-" << l.moves[i][1];
          s.MakeMove(0, from, to);
          continue;
        }
        CheckersPoint f, t;
        ASSERT_TRUE(ai.GetMove(1, level, &f, &t));
        EXPECT_EQ(CheckersAI::PointSquare(f, 1), l.moves[i][0]) << "move " << i << " level " << level;
        EXPECT_EQ(CheckersAI::PointSquare(t, 1), l.moves[i][1]) << "move " << i << " level " << level;
        EXPECT_EQ(ai.OpeningLine(), i == 1 ? l.line1 : l.line3);
        s.MakeMove(1, f, t);
      }
    }
  CheckersHost::SetHuman(nullptr);
}

// Leaves of the search scored by hand from the evaluation's terms (search squares: red, the
// computer, moves up toward 1..4; rows of four, squares 1..4 the top row).
TEST(CheckersAI, LeafScoresFollowTheEvaluationTerms) {
  const Tree step{20, 16}, jump{22, 15, 18}, advance{29, 25}, other{28, 24};
  const std::vector<int> fullRed = {21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32};
  struct Case {
    const char *what;
    std::vector<int> red, black, redKings, blackKings;
    int level, m, menAtRoot;
    Tree m1, m2, m3;
    int expected;
  } cases[] = {
      // A man on the top row counts as a king does, since the search never crowns.
      {"a lone red man on 3", {3}, {}, {}, {}, 2, 5, 1, {7, 3}, step, step, 60},
      // -40 at level 2; at level 3 the man's -4 on 25..28 and -2 as neither M2 nor M3 jumps.
      {"a black man on 25, level 2", {}, {25}, {}, {}, 2, 5, 1, step, step, step, -40},
      {"a black man on 25, level 3", {}, {25}, {}, {}, 3, 5, 1, step, step, step, -46},
      // Red man on 16: 40, +1 on 13..16. Level 3 adds -2 (no M2/M3 jumps), +999 for black's
      // empty board and +3 for the odd opposition count (one man on row 3) under 24 material.
      {"black has nothing left, level 2", {16}, {}, {}, {}, 2, 5, 1, step, step, step, 41},
      {"black has nothing left, level 3", {16}, {}, {}, {}, 3, 5, 1, step, step, step, 1041},
      // Black's capture at ply 2 left unanswered: -200; it needs M1 and M3 to be steps.
      {"M2 a jump", {16}, {}, {}, {}, 2, 5, 1, step, jump, step, -159},
      {"M2 answered by a jump", {16}, {}, {}, {}, 2, 5, 1, step, jump, jump, 41},
      {"M1 a jump itself", {16}, {}, {}, {}, 2, 5, 1, jump, jump, step, 41},
      // Eleven red men after 29-25 and a black man on 1, m = 5, level 3: the men's terms sum
      // to 485 with +3 each from the 29-25 rule; -40 for the black man; +3 for red's whole
      // guard, -2 (no M2/M3 jumps), +2 for the man on 26 with no king about, and the
      // development bonus +1. The same leaf under 28-24 lacks the 33 and the 1.
      {"M1 29-25 at m = 5", fullRed, {1}, {}, {}, 3, 5, 11, advance, step, step, 449},
      {"M1 28-24 at m = 5", fullRed, {1}, {}, {}, 3, 5, 11, other, step, step, 415},
      // Kings only: red's on 13 (60, +1 on 9..32), black's on 3 (-60, -2 on 1..28); -2 (no
      // M2/M3 jumps), +8 for the odd opposition count with no man on the board, +4 for the
      // black king's square weight. At level 2 only the two kings' 60s, and no bonus.
      {"kings only, level 3", {}, {}, {13}, {3}, 3, 5, 0, step, step, step, 9},
      {"kings only, level 2", {}, {}, {13}, {3}, 2, 5, 0, step, step, step, 0},
  };
  CheckersState s;
  s.Init();
  CheckersAI ai(s);
  for (const Case &c : cases) {
    CheckersAI::Leaf leaf;
    for (int n : c.red)
      leaf.board[n] = REDMAN;
    for (int n : c.black)
      leaf.board[n] = BLACKMAN;
    for (int n : c.redKings)
      leaf.board[n] = REDKING;
    for (int n : c.blackKings)
      leaf.board[n] = BLACKING;
    leaf.m1 = c.m1;
    leaf.m2 = c.m2;
    leaf.m3 = c.m3;
    leaf.moveNumber = c.m;
    leaf.level = c.level;
    leaf.menAtRoot = c.menAtRoot;
    EXPECT_EQ(ai.ScoreLeaf(leaf), c.expected) << c.what;
  }
}
