// Two games of the strength tool against the reference program, a test each: both end,
// refereed by our board model, with the reference's every play inside our list; its cube
// verdicts are read.
#include "tests/gnubgref/gnubg_runner.h"
#include "tools/backgammon/StrengthMatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace backgammon {
namespace {

// One game a seed: each waits on the reference program, which takes most of the time.
class BackgammonStrengthGame : public testing::TestWithParam<uint32_t> {};

TEST_P(BackgammonStrengthGame, AgainstTheReferenceEnds) {
  const std::string program = gnubgref::FindProgram();
  if (program.empty()) GTEST_SKIP() << "the reference program is not installed";
  // A folder of this run's own: other runs of the suite may share the temporary folder.
  const auto folder =
      std::filesystem::path(testing::TempDir()) / ("backgammon-strength-" + std::to_string(std::random_device{}()));
  const uint32_t seed = GetParam();
  strength::Summary summary;
  const strength::GameResult r = strength::PlayGame({program}, 1, true, seed, folder);
  EXPECT_FALSE(r.setApart) << "seed " << seed << ": " << r.note;
  if (!r.setApart) {
    EXPECT_NE(r.points, 0);
  }
  summary.Add(r);
  EXPECT_EQ(summary.games + summary.setApart, 1);
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BackgammonStrengthGame, testing::Values(1u, 2u));

// A reference that never answers: the game is set apart and counted as unanswered once the
// answer's limit has passed.
TEST(BackgammonStrength, AReferenceThatNeverAnswersSetsTheGameApart) {
  const auto folder =
      std::filesystem::path(testing::TempDir()) / ("backgammon-silent-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const auto silent = folder / "silent-reference";
  std::ofstream(silent) << "#!/bin/sh\nexec sleep 600\n";
  std::filesystem::permissions(silent, std::filesystem::perms::owner_all);
  for (bool cube : {false, true}) {
    const strength::GameResult r = strength::PlayGame({silent.string(), 200}, 2, cube, 7, folder / "answers");
    EXPECT_TRUE(r.setApart);
    EXPECT_TRUE(r.unanswered) << r.note;
    strength::Summary summary;
    summary.Add(r);
    EXPECT_EQ(summary.setApart, 1);
    EXPECT_EQ(summary.unanswered, 1);
    EXPECT_EQ(summary.games, 0);
  }
  std::filesystem::remove_all(folder);
}

// The reference plays the game's rules: no Jacoby rule, and cubeless play without a cube.
TEST(BackgammonStrength, TheReferencePlaysOurRules) {
  for (bool cube : {false, true}) {
    const std::string settings = strength::PeerSettings(cube);
    EXPECT_NE(settings.find("set jacoby off"), std::string::npos);
    EXPECT_NE(settings.find(cube ? "cubeful on" : "cubeful off"), std::string::npos) << settings;
    EXPECT_NE(settings.find(cube ? "set cube use on" : "set cube use off"), std::string::npos) << settings;
  }
}

TEST(BackgammonStrength, ReadsTheReferenceCubeVerdicts) {
  struct Case {
    const char *action;
    bool known, doubles, takes;
  };
  const Case cases[] = {
      {"Double, pass", true, true, false},          {"Double, take", true, true, true},
      {"Redouble, take", true, true, true},         {"No double, take", true, false, true},
      {"No redouble, take", true, false, true},     {"Too good to double, pass", true, false, false},
      {"Too good to redouble, take", true, false, true}, {"Never double, take", true, false, true},
      {"Double, beaver", true, true, true},         {"", false, false, false},
      {"Double", false, false, false},              {"Double, maybe", false, false, false},
  };
  for (const Case &c : cases) {
    const strength::CubeVerdict v = strength::ReadCubeAction(c.action);
    EXPECT_EQ(v.known, c.known) << c.action;
    EXPECT_EQ(v.doubles, c.doubles) << c.action;
    EXPECT_EQ(v.takes, c.takes) << c.action;
  }
}

} // namespace
} // namespace backgammon
