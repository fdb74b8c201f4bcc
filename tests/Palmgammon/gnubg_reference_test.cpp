// Our full plays against the move lists of an outside backgammon program, run in its
// text mode on a few hundred random positions and rolls.
#include "gammon_test_support.h"
#include "tests/gnubgref/gnubg_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

namespace gammon {
namespace {

namespace fs = std::filesystem;

// The program numbers points from the side on roll: its 24 is that side's farthest point.
int OurIndex(int side, int point) { return side == kComputer ? point : 25 - point; }

std::string SimpleBoard(const Board &b) {
  int side = int(b.sideToMove), opp = Opponent(side);
  std::ostringstream out;
  out << b.StonesOf(side, BarOf(side));
  for (int n = 1; n <= 24; ++n) {
    int i = OurIndex(side, n);
    out << ' ' << (b.StonesOf(side, i) - b.StonesOf(opp, i));
  }
  out << ' ' << -b.StonesOf(opp, BarOf(opp));
  return out.str();
}

// Applies one listed play ("24/20*/16 13/9(2) bar/22 6/off") to the board.
Board ApplyListed(Board b, const std::string &play) {
  int side = int(b.sideToMove), opp = Opponent(side);
  auto index = [&](int n) {
    if (n == 25) return BarOf(side);
    if (n == 0) return TrayOf(side);
    return OurIndex(side, n);
  };
  for (const gnubgref::Leg &leg : gnubgref::PlayLegs(play)) {
    int from = index(leg.from), to = index(leg.to);
    if (to >= 1 && to <= 24 && b.StonesOf(opp, to) == 1) {
      b.entries[to] = {};
      b.entries[BarOf(opp)] = {uint32_t(opp), uint16_t(b.Count(BarOf(opp)) + 1)};
    }
    if (--b.entries[from].count == 0) b.entries[from].owner = 0;
    b.entries[to] = {uint32_t(side), uint16_t(b.Count(to) + 1)};
  }
  return b;
}

// Random positions of three kinds: open contact with stones on the bar at times, a bear-off,
// and a few stones of the side on roll against points made in pairs, where often not every
// die can be played.
Board RandomPosition(std::mt19937 &rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  enum Kind { kContact, kBearOff, kBlocked };
  Kind kind = Kind(pick(0, 2));
  Board b;
  int side = pick(1, 2);
  for (int s : {side, Opponent(side)}) {
    bool mover = s == side;
    int onBoard = mover && kind != kContact ? pick(1, kind == kBearOff ? 15 : 3) : kStonesPerSide;
    int bar = kind != kBearOff && pick(0, 4) == 0 ? std::min(onBoard, pick(1, 2)) : 0;
    if (kind == kBearOff && mover) bar = 0;
    int stack = kind == kBlocked && !mover ? 2 : 1;
    b.entries[BarOf(s)] = {uint32_t(s), uint16_t(bar)};
    b.entries[TrayOf(s)] = {uint32_t(s), uint16_t(kStonesPerSide - onBoard)};
    for (int placed = bar; placed < onBoard;) {
      int pip = kind == kBearOff && mover ? pick(1, 6) : pick(1, 24);
      int point = s == kHuman ? 25 - pip : pip;
      int n = std::min(stack, onBoard - placed);
      if (b.Owns(point, Opponent(s))) continue;
      b.entries[point] = {uint32_t(s), uint16_t(b.Count(point) + n)};
      placed += n;
    }
  }
  b.turnState = kMoving;
  b.sideToMove = uint32_t(side);
  b.firstTurnMark = 2;
  b.dice = {uint8_t(pick(1, 6)), uint8_t(pick(1, 6))};
  uint8_t uses = b.dice[0] == b.dice[1] ? 2 : 1;
  b.uses = {uses, uses};
  return b;
}

TEST(GammonReference, FullPlaysMatchTheOutsideProgram) {
  std::string program = gnubgref::FindProgram();
  ASSERT_FALSE(program.empty()) << "the reference program is not installed (./run installs gnubg)";
  fs::path dir = fs::temp_directory_path() / ("palmgammon_ref_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "_" + std::to_string(std::random_device{}()));

  std::mt19937 rng(20240615);
  std::vector<Board> positions;
  std::vector<gnubgref::Query> queries;
  for (int i = 0; i < 300; ++i) {
    positions.push_back(RandomPosition(rng));
    queries.push_back({SimpleBoard(positions.back()), positions.back().dice[0], positions.back().dice[1]});
  }
  std::vector<std::vector<std::string>> listed = gnubgref::ListPlays(program, queries, dir);
  ASSERT_EQ(listed.size(), positions.size());

  int compared = 0, withPlays = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Board &b = positions[i];
    std::set<std::string> theirs;
    for (const std::string &play : listed[i]) theirs.insert(test::PositionKey(ApplyListed(b, play)));
    if (listed[i].empty()) theirs.insert(test::PositionKey(b));
    EXPECT_EQ(theirs.size(), std::max<std::size_t>(1, listed[i].size())) << "position " << i;
    std::set<std::string> ours = test::OurFullPlays(b);
    EXPECT_EQ(ours, theirs) << "position " << i << ": simple " << SimpleBoard(b) << " dice " << int(b.dice[0])
                            << "-" << int(b.dice[1]) << " side " << b.sideToMove;
    ++compared;
    withPlays += !listed[i].empty();
  }
  EXPECT_EQ(compared, 300);
  EXPECT_GT(withPlays, 200);
  fs::remove_all(dir);
}

} // namespace
} // namespace gammon
