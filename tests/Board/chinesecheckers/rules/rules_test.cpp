// The star board and the rules against an independent Python model, the seats' layout,
// the turn order, places and the start rotation.
#include "chinesetest.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "common/Random.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {
using namespace chinesetest;

// Runs the geometry script and returns everything it printed. Standard error is merged in, so a
// Python traceback ends up in the returned text and can be shown in a failure message. The
// arguments go to the shell as they are, and a pipe that can't be opened gives an empty string.
std::string RunPython(const std::string &args) {
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/chinesecheckers/rules/geometry.py";
  FILE *pipe = popen(("python3 " + script + " " + args + " 2>&1").c_str(), "r");
  std::string out;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe))
    out += buffer;
  if (pipe)
    pclose(pipe);
  return out;
}

// Each line the script prints is a name followed by integers, so "count 121" becomes
// facts["count"] = {121}. A name that comes twice collects both lines' numbers in one vector, and
// a line without numbers adds no entry.
std::map<std::string, std::vector<int>> Facts() {
  std::map<std::string, std::vector<int>> facts;
  std::istringstream in(RunPython("facts"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    for (int v; words >> v;)
      facts[name].push_back(v);
  }
  return facts;
}

// Tries each checker of the seat against all the points. Each IsLegalMove call may refill
// state.moveArray, so a chain read earlier doesn't survive this count. Two checkers on the same
// point would have their moves counted twice.
int CountLegalMoves(ChineseState &state, int seat) {
  int n = 0;
  for (int8_t c : state.current.seats[seat].checkers)
    for (int end = 0; end < CHINESE_NUM_POINTS; ++end)
      n += state.IsLegalMove(c, end);
  return n;
}

class ChineseRules : public ::testing::Test {
protected:
  // The default table is two players with one person. Tests that need another table call Seat
  // again and then set the game up anew.
  void SetUp() override {
    Seat(2, 1);
    gAsserts.clear();
    state.Init();
  }
  ChineseState state;
};

TEST_F(ChineseRules, GeometryAgreesWithThePythonModel) {
  auto facts = Facts();
  // Checked first and fatally: if the script fails, the facts[...] lookups below would quietly
  // give empty vectors. The script's output is fetched again only when this fails, to show why.
  ASSERT_EQ(facts["count"], std::vector<int>{121}) << RunPython("facts");
  std::vector<int> mine60, mine0;
  for (int d = 0; d < 6; ++d) {
    mine60.push_back(ChineseBoard::GetNeighbour(60, d));
    mine0.push_back(ChineseBoard::GetNeighbour(0, d));
  }
  // The list is in direction order, so entries three apart lie on opposite sides of 60: 69 and 51
  // are +9 and -9, 59 and 61 are -1 and +1, 50 and 70 are -10 and +10.
  EXPECT_EQ(mine60, (std::vector<int>{69, 59, 50, 51, 61, 70}));
  EXPECT_EQ(facts["neighbours60"], mine60);
  EXPECT_EQ(facts["neighbours0"], mine0);
  EXPECT_EQ(mine0, (std::vector<int>{1, -1, -1, -1, -1, 2}));
  EXPECT_EQ(facts["distancemismatches"], std::vector<int>{0});
  // The four sizes together cover the board: 37 + 3 * 28 = 121.
  EXPECT_EQ(facts["classes"], (std::vector<int>{37, 28, 28, 28}));
  EXPECT_EQ(facts["southsum"], std::vector<int>{140});

  // Every neighbour relation goes both ways, in opposite directions.
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p)
    for (int d = 0; d < 6; ++d) {
      if (const int q = ChineseBoard::GetNeighbour(p, d); q != -1) {
        // Direction 0 leads from 60 to 69, for example, so direction 3 must lead from 69 back to
        // 60. Points at the rim give -1 and are skipped.
        EXPECT_EQ(ChineseBoard::GetNeighbour(q, (d + 3) % 6), p);
      }
    }
  for (int a = 0; a < CHINESE_NUM_POINTS; a += 7)
    for (int b = 0; b < CHINESE_NUM_POINTS; ++b)
      EXPECT_EQ(ChineseBoard::GetDistance(a, b) == 1, ChineseBoard::IsAdjacent(a, b)) << a << " " << b;

  // Points are numbered row by row. 120 is the tip opposite 0, sixteen rows away. 98 begins the
  // row twelve below 0, and 10 begins the row four below it, but 10 is that wide row's outer
  // corner and so takes 8 steps instead of 4.
  EXPECT_EQ(ChineseBoard::GetDistance(0, 120), 16);
  EXPECT_EQ(ChineseBoard::GetDistance(0, 98), 12);
  EXPECT_EQ(ChineseBoard::GetDistance(0, 10), 8);

  StartGame(state);
  EXPECT_EQ(state.current.seats[0].position, CHINESE_POS_SOUTH);
  EXPECT_EQ(state.current.seats[1].position, CHINESE_POS_NORTH);
  EXPECT_EQ(facts["southmoves"], std::vector<int>{14});
  // The four checkers in the triangle's front row have two steps each, and the three behind them
  // can each jump over that row to two points: 4 * 2 + 3 * 2 = 14.
  EXPECT_EQ(CountLegalMoves(state, 0), 14);
  // Every seat starts 120 from finishing, whatever its triangle.
  Seat(6, 1);
  StartGame(state);
  for (int s = 0; s < 6; ++s)
    EXPECT_EQ(state.GetDistanceToGo(s), 120) << s;
}

TEST_F(ChineseRules, LegalMovesAndJumpChainsAgreeWithThePythonModel) {
  // Random positions of 6 to 35 occupied points.
  Random random(20261227);
  // The positions pass to Python through this file, one per line. The fixed seed above makes them
  // the same on each run.
  const ScratchFile scratch("chinese_positions.txt");
  const std::filesystem::path file = scratch.path();
  std::vector<std::vector<int>> positions;
  {
    // The enclosing block closes the stream, which flushes the file, before the script is started
    // to read it.
    std::ofstream out(file);
    for (int n = 0; n < 300; ++n) {
      std::set<int> points;
      const int count = 6 + static_cast<int>(random.Next(30));
      // The set drops repeated draws, so the loop goes on until there are enough different points.
      while (static_cast<int>(points.size()) < count)
        points.insert(static_cast<int>(random.Next(CHINESE_NUM_POINTS)));
      positions.emplace_back(points.begin(), points.end());
      for (int p : points)
        out << p << ' ';
      out << '\n';
    }
  }
  std::set<std::tuple<int, int, int>> expected;
  std::map<std::tuple<int, int, int>, int> hops;
  std::istringstream in(RunPython("moves " + file.string()));
  // A row gives the position's number, counted from 0 as in positions, then the start, the end and
  // the number of hops. Reading stops at the first word that is not a number.
  for (int number, start, end, h; in >> number >> start >> end >> h;) {
    expected.insert({number, start, end});
    hops[{number, start, end}] = h;
  }
  // An error message from the script ends the parse with few or no rows. This stops the test here
  // instead of reporting every move as a mismatch.
  ASSERT_GT(expected.size(), 1000u);

  std::set<std::tuple<int, int, int>> found;
  for (size_t number = 0; number < positions.size(); ++number) {
    // Every point of the position is a checker of one of four seats; a seat with fewer
    // points than ten repeats its last one, which leaves the occupied points as they are.
    const std::vector<int> &points = positions[number];
    std::set<int> occupied(points.begin(), points.end());
    // Seats 4 and 5 are off the board. The other four have 40 checkers between them, enough for
    // the largest position of 35 points. With 12 points, seat 0 takes the first ten, seat 1 the
    // last two, and all remaining checkers stand on the twelfth.
    const int8_t triangles[6] = {0, 3, 1, 4, -1, -1};
    size_t next = 0;
    for (int s = 0; s < 6; ++s) {
      state.current.seats[s].position = triangles[s];
      for (int i = 0; i < CHINESE_NUM_CHECKERS && s < 4; ++i)
        state.current.seats[s].checkers[i] = static_cast<int8_t>(next < points.size() ? points[next++] : points.back());
    }
    for (int start : points)
      for (int end = 0; end < CHINESE_NUM_POINTS; ++end) {
        if (!state.IsLegalMove(start, end))
          continue;
        const auto key = std::make_tuple(static_cast<int>(number), start, end);
        found.insert(key);
        // A jump moves two points along a line, so no chain of jumps can end next to its start. An
        // adjacent end is therefore a plain step, and there are no hops to check.
        if (ChineseBoard::IsAdjacent(start, end))
          continue;
        // The chain is single jumps over occupied points onto empty ones, the fewest of them.
        const ChineseMoveArray &chain = state.moveArray;
        // moveArray holds the chain of the IsLegalMove call just made, so it has to be read before
        // the loop asks about the next end.
        const int depth = chain.GetEndDepth();
        EXPECT_EQ(depth, hops[key]) << number << ": " << start << "->" << end;
        int from = start;
        for (int hop = 1; hop <= depth; ++hop) {
          const int to = chain.GetHopPoint(hop);
          bool single = false;
          // A hop is a single jump if, in one and the same direction, the next point is occupied
          // and the one behind it is the landing point.
          for (int d = 0; d < 6; ++d) {
            const int over = ChineseBoard::GetNeighbour(from, d);
            if (over != -1 && occupied.count(over) && ChineseBoard::GetNeighbour(over, d) == to)
              single = true;
          }
          EXPECT_TRUE(single) << number << ": hop " << hop << " " << from << "->" << to;
          // The start counts as occupied too, so a chain that lands on its own start again fails
          // here.
          EXPECT_FALSE(occupied.count(to));
          from = to;
        }
        EXPECT_EQ(from, end);
      }
  }
  // Comparing whole sets catches both moves the rules allow wrongly and moves they miss.
  EXPECT_EQ(found, expected);
}

TEST_F(ChineseRules, StepsJumpsAndRefusedMoves) {
  // Seats 2 to 5 are taken off the board, so only the twenty checkers placed below can block a
  // move or be jumped.
  for (int s = 2; s < 6; ++s)
    state.current.seats[s].position = -1;
  state.current.seats[0].position = 0;
  state.current.seats[1].position = 3;
  // Seat 0: a checker on 60, the rest far south; seat 1: checkers on 61 and 71, the rest north.
  const int8_t south[10] = {60, 119, 118, 117, 116, 115, 114, 113, 112, 111};
  const int8_t north[10] = {61, 71, 0, 1, 2, 3, 4, 5, 6, 7};
  std::copy(south, south + 10, state.current.seats[0].checkers);
  std::copy(north, north + 10, state.current.seats[1].checkers);
  EXPECT_FALSE(state.IsLegalMove(60, 61)) << "a step onto an occupied point";
  EXPECT_TRUE(state.IsLegalMove(60, 59)) << "a step";
  EXPECT_TRUE(state.IsLegalMove(60, 62)) << "a jump over 61";
  EXPECT_FALSE(state.IsLegalMove(60, 58)) << "a jump over an empty point";
  EXPECT_FALSE(state.IsLegalMove(60, 60));
  EXPECT_FALSE(state.IsLegalMove(59, 58)) << "no checker on the start";
  EXPECT_FALSE(state.IsLegalMove(-1, 3));
  EXPECT_FALSE(state.IsLegalMove(60, 121));
  // Asked again because the refused moves above came after the first 60 -> 62, and moveArray has
  // to belong to this move when its depth is read.
  ASSERT_TRUE(state.IsLegalMove(60, 62));
  EXPECT_EQ(state.moveArray.GetEndDepth(), 1);
  // A chain changes direction at a landing point: 60 -> 62 over 61, then 62 -> 81 over 71.
  ASSERT_TRUE(state.IsLegalMove(60, 81));
  // The second jump is straight although the numbers are unevenly spaced: direction 0 adds 9 from
  // 62 to 71 and 10 from 71 to 81, because the rows grow wider there.
  EXPECT_EQ(state.moveArray.GetEndDepth(), 2);
  EXPECT_EQ(state.moveArray.GetHopPoint(1), 62);
  EXPECT_EQ(state.moveArray.GetHopPoint(2), 81);

  // A checker may move out of its own target and through any triangle.
  state.current.seats[0].checkers[0] = 5;
  // From 5, directions 0 and 5 lead to 8 and 9. Seat 1 stands on 0 to 7 within this triangle, so
  // both points are empty.
  EXPECT_TRUE(state.IsLegalMove(5, ChineseBoard::GetNeighbour(5, 0)) ||
              state.IsLegalMove(5, ChineseBoard::GetNeighbour(5, 5)));
}

// The expected triangles are listed in seat order, with empty seats left out. They depend on the
// number of people too: four players with two people give 0, 3, 1, 4, which puts seats 0 and 1 on
// opposite triangles, while one, three or four people give 0, 1, 3, 4.
struct LayoutCase {
  int players, people;
  std::vector<int> positions;
};

TEST_F(ChineseRules, PositionsFollowTheSeatedPlayers) {
  const LayoutCase cases[] = {
      {2, 1, {0, 3}},          {2, 2, {0, 3}},          {3, 1, {0, 2, 4}},       {3, 3, {0, 2, 4}},
      {4, 1, {0, 1, 3, 4}},    {4, 2, {0, 3, 1, 4}},    {4, 3, {0, 1, 3, 4}},    {4, 4, {0, 1, 3, 4}},
      {6, 1, {0, 1, 2, 3, 4, 5}}, {6, 2, {0, 3, 1, 2, 4, 5}}, {6, 3, {0, 2, 4, 1, 3, 5}},
      {6, 4, {0, 1, 3, 4, 2, 5}}, {6, 5, {0, 1, 2, 3, 4, 5}}, {6, 6, {0, 1, 2, 3, 4, 5}},
  };
  for (const LayoutCase &c : cases) {
    Seat(c.players, c.people);
    state.AssignPositions();
    std::vector<int> got;
    for (int s = 0; s < 6; ++s)
      if (state.current.seats[s].position != -1)
        got.push_back(state.current.seats[s].position);
    EXPECT_EQ(got, c.positions) << c.players << " players, " << c.people << " people";
  }
  // An empty seat between seated ones gets no triangle; the seated take the table's slots.
  SeatKinds({2, 0, 1, 0, 1, 1});
  // Four seats are taken, so seats 0, 2, 4 and 5 get the four-player layout 0, 1, 3, 4 in that
  // order, and seats 1 and 3 get -1.
  state.AssignPositions();
  EXPECT_EQ(state.current.seats[1].position, -1);
  EXPECT_EQ(state.current.seats[3].position, -1);
  EXPECT_EQ(state.current.seats[2].position, 1);
  EXPECT_EQ(state.current.seats[4].position, 3);
  EXPECT_EQ(state.current.seats[5].position, 4);
  state.SetUpGame();
  for (int s = 0; s < 6; ++s)
    EXPECT_NE(state.GetPlayerToMove(), 1);
  EXPECT_EQ(state.GetNextPlayer(0), 2);
}

// With six players and one person, seat s sits on triangle s, so clockwise order and seat order
// are the same here.
TEST_F(ChineseRules, TurnOrderGoesClockwiseFromTheFirstPlayer) {
  Seat(6, 1);
  StartGame(state);
  EXPECT_EQ(state.current.firstPlayer, 0);
  // Clockwise board order: south, south-west, north-west, north, north-east, south-east.
  std::vector<int> order;
  for (int i = 0; i < 6; ++i) {
    const int seat = state.GetPlayerToMove();
    order.push_back(seat);
    state.Pass(seat);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Five equal seats after the one that moved: the first clockwise.
  state.current.seats[0].moves = 2;
  for (int s = 1; s < 6; ++s)
    state.current.seats[s].moves = 1;
  EXPECT_EQ(state.GetPlayerToMove(), 1);
  // A finished seat is passed over.
  for (int i = 0; i < 10; ++i)
    state.current.seats[1].checkers[i] = static_cast<int8_t>(state.GetTargetPoint(1, i));
  // Standing on all ten target points is what finishes a seat. Seat 1 still ties for the fewest
  // moves, yet the turn goes to seat 2.
  EXPECT_TRUE(state.IsFinished(1));
  EXPECT_EQ(state.GetPlayerToMove(), 2);
}

TEST_F(ChineseRules, WhoStartsRotatesAndBadValuesReadAsTheRotation) {
  Seat(3, 1);
  std::vector<int> firsts;
  // The rotation carries over from one SetUpGame to the next on the same state. The fourth game
  // shows it wrapping round the three seats.
  for (int game = 0; game < 4; ++game) {
    state.SetUpGame();
    firsts.push_back(state.current.firstPlayer);
  }
  // Seats 0, 1, 2 on south, north-west, north-east: clockwise 0 -> 1 -> 2 -> 0.
  EXPECT_EQ(firsts, (std::vector<int>{0, 1, 2, 0}));
  // -2, 6 and 100 are no seats at all. 4 is a seat number, but nobody sits there in a game of
  // three.
  for (int bad : {-2, 6, 100, 4}) {
    state.options.whoStarts = bad;
    EXPECT_EQ(state.GetWhoStarts(), -1) << bad;
  }
  // The rotation would give seat 1 next, after 0, 1, 2, 0, so a first player of 2 can only come
  // from the option.
  state.options.whoStarts = 2;
  state.SetUpGame();
  EXPECT_EQ(state.current.firstPlayer, 2);
}

TEST_F(ChineseRules, PlacesGoByMovesThenTurnOrder) {
  Seat(4, 1);
  StartGame(state);
  state.current.firstPlayer = 2; // turn order 2, 3, 0, 1 (positions 3, 4, 0, 1)
  // Puts a seat on its target points and sets its move count directly, so a test can choose equal
  // counts without playing a game.
  auto finish = [&](int seat, int moves) {
    for (int i = 0; i < 10; ++i)
      state.current.seats[seat].checkers[i] = static_cast<int8_t>(state.GetTargetPoint(seat, i));
    state.current.seats[seat].moves = moves;
  };
  // With true only finished seats are ranked, and an unfinished one has no place. With false all
  // seats are ranked by their moves.
  EXPECT_EQ(state.GetPlace(0, true), -1);
  finish(0, 40);
  finish(3, 40);
  // Seat 3 comes before seat 0 in the cycle from seat 2, so it finished first.
  EXPECT_EQ(state.GetPlace(3, true), 1);
  EXPECT_EQ(state.GetPlace(0, true), 2);
  EXPECT_EQ(state.GetWinner(), 3);
  state.current.seats[1].moves = 38;
  state.current.seats[2].moves = 39;
  // Among all seats, 38 moves come before seat 2's 39 and the 40 of seats 3 and 0.
  EXPECT_EQ(state.GetPlace(1, false), 1);
  EXPECT_EQ(state.GetPlace(3, true), 1) << "unfinished seats do not count among the finished";
  finish(1, 45);
  finish(2, 45);
  EXPECT_TRUE(state.AreAllFinished());
  // Seats 3 and 0 hold the first two places with 40 moves. Seats 2 and 1 tie on 45, and seat 2
  // comes first in the cycle 2, 3, 0, 1.
  EXPECT_EQ(state.GetPlace(2, false), 3);
  EXPECT_EQ(state.GetPlace(1, false), 4);
  EXPECT_EQ(state.GetDistanceToGo(1), 0);
  EXPECT_EQ(state.CountFinished(), 4);
  EXPECT_EQ(state.GetPlayerToMove(), -1);
}

TEST_F(ChineseRules, PlayersByDistanceAndFreeColours) {
  Seat(4, 1);
  StartGame(state);
  state.current.seats[2].checkers[0] = static_cast<int8_t>(state.GetTargetPoint(2, 5));
  // The argument is a rank counted from 0. Seat 2 leads with one checker already home, and the
  // tied seats 0, 1 and 3 follow in seat order. Past the last rank the answer is -1, below the
  // first it is 0.
  EXPECT_EQ(state.GetPlayerByDistance(0), 2);
  EXPECT_EQ(state.GetPlayerByDistance(1), 0) << "equal scores: the lowest seat";
  EXPECT_EQ(state.GetPlayerByDistance(3), 3);
  EXPECT_EQ(state.GetPlayerByDistance(4), -1);
  EXPECT_EQ(state.GetPlayerByDistance(-1), 0);
  // Two positions and two colours are free; they come in ascending order.
  std::set<int> used;
  for (int s = 0; s < 4; ++s)
    used.insert(state.current.seats[s].color);
  const int c0 = state.GetFreeColour(0), c1 = state.GetFreeColour(1);
  EXPECT_LT(c0, c1);
  EXPECT_FALSE(used.count(c0) || used.count(c1));
  // Four players with one person sit on 0, 1, 3 and 4, which leaves 2 and 5.
  EXPECT_EQ(state.GetFreePosition(0), 2);
  EXPECT_EQ(state.GetFreePosition(1), 5);
}

TEST_F(ChineseRules, MakeMoveCountsAndMarksTheTarget) {
  StartGame(state);
  const int start = state.current.seats[0].checkers[9]; // 111, the triangle's base
  const int end = ChineseBoard::GetNeighbour(start, 3);
  ASSERT_TRUE(state.IsLegalMove(start, end));
  state.MakeMove(0, {start, end});
  EXPECT_EQ(state.current.seats[0].moves, 1);
  EXPECT_EQ(state.current.seats[0].checkers[9], end);
  EXPECT_EQ(state.current.seats[0].enteredTarget, 0);
  // Emptied so that the list afterwards holds just what the refused move adds.
  gAsserts.clear();
  const ChineseStateRecord before = state.current;
  state.MakeMove(0, {60, 61}); // nothing of seat 0 on 60
  EXPECT_EQ(std::vector<std::string>{"false"}, gAsserts);
  // The whole record is compared byte by byte, so a refused move may not change the move count,
  // the turn or anything else in it.
  EXPECT_EQ(0, std::memcmp(&before, &state.current, sizeof before));
  state.current.seats[0].checkers[0] = 20;
  // 9 lies in the north triangle, seat 0's target. No legal move joins 20 and 9, since they are
  // one row apart without being neighbours. The test needs only that MakeMove finds seat 0's
  // checker on the start.
  state.MakeMove(0, {20, 9});
  EXPECT_EQ(state.current.seats[0].enteredTarget, 1);
}
} // namespace
