// Every sequence of marked moves against the legal plays listed by an outside backgammon
// program, on seeded positions and rolls of both colours.
#include "backgammon_test_support.h"
#include "tests/gnubgref/gnubg_runner.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace backgammon {
namespace {

namespace fs = std::filesystem;

// The program's point n (1 to 24) of the side on roll is its relative point n - 1.
int OurPoint(int colour, int n) {
  // The two numbers outside 1 to 24 stand for places off the points: 25 is the side's own bar and
  // 0 its tray.
  if (n == 25) return BarOf(colour);
  if (n == 0) return TrayOf(colour);
  return Relative(colour, n - 1);
}

std::string SimpleBoard(const BackPosition &p) {
  int own = p.mover, other = OtherColour(own);
  std::ostringstream out;
  // The line holds 26 numbers seen from the side on roll: its bar, points 1 to 24, then the other
  // bar. Own stones count as positive and the opponent's as negative, whichever colour is to move.
  out << p.StonesOf(own, BarOf(own));
  for (int n = 1; n <= 24; ++n) {
    int point = OurPoint(own, n);
    out << ' ' << (p.StonesOf(own, point) - p.StonesOf(other, point));
  }
  out << ' ' << -p.StonesOf(other, BarOf(other));
  return out.str();
}

test::Stones ApplyListed(BackPosition p, const std::string &play) {
  int own = p.mover, other = OtherColour(own);
  // Stones of colour 1 are stored as positive counts and those of colour 0 as negative, so one
  // sign serves both colours.
  int sign = own == 1 ? 1 : -1;
  for (const gnubgref::Leg &leg : gnubgref::PlayLegs(play)) {
    int from = OurPoint(own, leg.from), to = OurPoint(own, leg.to);
    if (to < kBoardPoints && p.StonesOf(other, to) == 1) {
      // A hit stone must leave before the mover lands, otherwise -1 and +1 would cancel to an
      // empty point. Trays are kept out by the test on the board points.
      p.counts[to] = 0;
      p.counts[BarOf(other)] -= sign;
    }
    p.counts[from] -= sign;
    p.counts[to] += sign;
  }
  return p.counts;
}

TEST(BackgammonReference, MarkedMovesReachTheOutsideProgramsPlays) {
  std::string program = gnubgref::FindProgram();
  ASSERT_FALSE(program.empty()) << "the reference program is not installed (./run installs gnubg)";
  fs::path dir = fs::temp_directory_path() / ("backgammon_ref_" + std::to_string(std::random_device{}()));

  // The fixed seed repeats the same positions on each run; the random device above only names the
  // working directory.
  std::mt19937 rng(20261227);
  std::vector<BackPosition> positions;
  std::vector<gnubgref::Query> queries;
  for (int i = 0; i < 1000; ++i) {
    positions.push_back(test::RandomPosition(rng));
    queries.push_back({SimpleBoard(positions.back()), positions.back().dieOne, positions.back().dieTwo});
  }
  std::vector<std::vector<std::string>> listed = gnubgref::ListPlays(program, queries, dir);
  fs::remove_all(dir);
  // Answers are matched to positions by index, so a missing one would shift all that follow.
  ASSERT_EQ(listed.size(), positions.size());

  int withPlays = 0, colourOne = 0, doubles = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const BackPosition &p = positions[i];
    std::set<test::Stones> theirs;
    // Different plays can end with the same stones, and the set keeps such a result once.
    for (const std::string &play : listed[i]) theirs.insert(ApplyListed(p, play));
    // With no legal play the stones stay where they are, and that unchanged position is the one
    // expected result.
    if (listed[i].empty()) theirs.insert(p.counts);
    EXPECT_EQ(test::FinalPositions(p), theirs) << "position " << i << ": simple " << SimpleBoard(p) << " dice "
                                               << p.dieOne << "-" << p.dieTwo << " colour " << p.mover;
    withPlays += !listed[i].empty();
    colourOne += p.mover == 1;
    doubles += p.doubles;
  }
  // These floors make sure that the sample really held playable rolls, both colours and doubles.
  EXPECT_GT(withPlays, 700);
  EXPECT_GT(colourOne, 400);
  EXPECT_GT(doubles, 100);
}

} // namespace
} // namespace backgammon
