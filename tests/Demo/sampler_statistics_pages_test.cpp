// Gamesampler's statistics pages read from a person's blocks at their limits: every value
// whole, inside the dialog and a number that its count or score can be.
#include "sampler_sandbox.h"
#include "tests/testshell/statisticspagecheck.h"

#include <gtest/gtest.h>

TEST(SamplerStatisticsPages, EveryPageReadFromBlocksAtTheirLimitsShowsEveryValueWhole) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(1000);
  EXPECT_GE(CheckEveryStatisticsPage(program, *program.shell(), "sample"), 4 * static_cast<int>(BlockFills().size()))
      << "every sample's page";
}

// One field at a time at its top or bottom, the others small: one test a kind of field.
class SamplerStatisticsFieldByField : public ::testing::TestWithParam<FieldFill> {};

TEST_P(SamplerStatisticsFieldByField, EveryPageShowsEveryValueWhole) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(1000);
  EXPECT_GE(CheckEveryStatisticsPageFieldByField(program, *program.shell(), GetParam(), "sample"), 4)
      << "every sample's page";
}

INSTANTIATE_TEST_SUITE_P(Fields, SamplerStatisticsFieldByField, ::testing::ValuesIn(FieldFills()),
                         [](const ::testing::TestParamInfo<FieldFill> &info) { return std::string(info.param.name); });
