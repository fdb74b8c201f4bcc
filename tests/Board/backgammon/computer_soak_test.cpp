// Seeded games of the computer against itself at every pair of skills, with and without the
// cube: every game ends, every chosen move is on a mark, no check of the chooser fires and
// the whole turns of the first hundred games are allowed plays.
#include "backgammon_test_support.h"

#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonMatch.h"
#include "common/Random.h"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

struct SoakResult {
  bool ended = false;
  int fallbacks = 0;
  std::vector<std::string> faults;
};

// Skill 0 stands for the old stand-in: the first marked move, rearmost stones first.
// With `checkPlays` every whole turn must end in one of the plays the rules allow (the
// enumeration that the reference test holds against the reference program's lists).
SoakResult PlayComputerGame(uint32_t seed, int skill0, int skill1, bool cube, int *winner = nullptr,
                            bool checkPlays = false) {
  Random random(seed);
  BackgammonSettings options;
  options.useCube = cube;
  options.autoDoubles = cube ? 2 : 0;
  BackgammonMatch match;
  match.NewGame(options, false, false);
  auto die = [&] { return static_cast<int>(random.Next(6)) + 1; };
  SoakResult result;
  const int skills[2] = {skill0, skill1};
  BackPosition turnStart;
  for (int step = 0; step < 5000 && !match.GameWon(); ++step) {
    if (match.OpeningPending()) {
      match.OpeningRoll(die(), die());
      turnStart = match.Position();
      continue;
    }
    const int seat = match.SeatToMove();
    if (match.AwaitingRoll()) {
      if (match.ComputerOffersDouble(skills[seat], random)) {
        match.Double(match.ComputerTakesDouble());
        if (match.GameWon()) break;
      }
      if (!match.Roll(die(), die())) result.faults.push_back("roll refused");
      turnStart = match.Position();
      continue;
    }
    ComputerReport report;
    const BackPosition before = match.Position();
    const auto move = skills[seat] == 0 ? PlayFirstLegal(before, match.Marks())
                                        : match.ChooseComputerMove(skills[seat], random, &report);
    for (const std::string &text : report.assertions) result.faults.push_back(text);
    result.fallbacks += report.fellBack;

    if (!move) {
      result.faults.push_back("no move although the side can move");
      match.PassTurn();
      continue;
    }
    if (LegalSlot(before, match.Marks(), move->from, move->to) < 0) result.faults.push_back("move off the marks");
    if (before.StonesOf(before.mover, move->from) == 0) result.faults.push_back("move from a point without a stone");
    if (!match.Move(move->from, move->to)) {
      result.faults.push_back("move refused");
      match.PassTurn();
    }
    const bool turnEnded = match.GameWon() || match.SeatToMove() != seat;
    if (checkPlays && turnEnded && !test::FinalPositions(turnStart).count(match.Position().counts))
      result.faults.push_back("a whole turn outside the allowed plays");
  }
  result.ended = match.GameWon();
  if (winner) *winner = match.WinnerSeat();
  return result;
}

// Seeds 1 to 1000 in four tests of 250, each within its time limit under the sanitizers.
class BackgammonComputerSoakSeeds : public testing::TestWithParam<uint32_t> {};

TEST_P(BackgammonComputerSoakSeeds, EveryPairOfSkillsPlaysToTheEndOnTheMarks) {
  int fallbacks = 0;
  for (uint32_t seed = GetParam(); seed < GetParam() + 250; ++seed) {
    const int skill0 = 1 + static_cast<int>(seed % 3), skill1 = 1 + static_cast<int>(seed / 3 % 3);
    const SoakResult r = PlayComputerGame(seed, skill0, skill1, seed % 2 == 0, nullptr, seed <= 100);
    ASSERT_TRUE(r.ended) << "seed " << seed;
    ASSERT_TRUE(r.faults.empty()) << "seed " << seed << ": " << r.faults.front();
    fallbacks += r.fallbacks;
  }
  RecordProperty("fallbacks", fallbacks);
}

INSTANTIATE_TEST_SUITE_P(FromSeed, BackgammonComputerSoakSeeds, testing::Values(1u, 251u, 501u, 751u));

TEST(BackgammonComputerSoak, EverySkillBeatsTheFirstLegalMove) {
  for (int skill = 1; skill <= 3; ++skill) {
    int wins = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      int winner = -1;
      const bool first = seed % 2 == 0; // the chooser plays either seat
      ASSERT_TRUE(PlayComputerGame(seed, first ? skill : 0, first ? 0 : skill, false, &winner).ended);
      wins += winner == (first ? 0 : 1);
    }
    EXPECT_GT(wins, 120) << "skill " << skill;
  }
}

} // namespace
} // namespace backgammon
