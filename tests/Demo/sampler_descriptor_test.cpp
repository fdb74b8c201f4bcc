// The sampler's older game descriptors: the shell does not ask them for statistics, legend
// pictures or a seat rollover index, and their one more query reports when a descriptor
// leaves it unanswered. The collection's form asks all three as before.
#include "assert_capture.h"
#include "sampler_sandbox.h"
#include "tests/Board/shell/fakegames.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
const int32_t kLegend[] = {2400015, 0};

// A game that answers the collection's three questions against their defaults.
class AskedGame : public FakeGame {
public:
  AskedGame() : FakeGame(kFakeGames[1]) {}
  bool HasStatistics() override { return false; }
  const int32_t *GetLegendViews() override { return kLegend; }
  int32_t GetSeatRolloverIndex() override { return 5; }
};

struct Answers {
  bool statistics;
  const int32_t *legend;
  int32_t rollover;
};

Answers Ask(RoomInterface &game) {
  return {game.OffersStatistics(), game.LegendViewsOfForm(), game.SeatRolloverIndexOfForm()};
}
} // namespace

TEST(SamplerDescriptorTest, OnlyTheCollectionsFormAsksTheNewerQuestions) {
  AskedGame game;
  const Answers collection = Ask(game); // no shell yet: the collection's form
  EXPECT_FALSE(collection.statistics);
  EXPECT_EQ(collection.legend, kLegend);
  EXPECT_EQ(collection.rollover, 5);

  SamplerSandbox program;
  program.Start();
  const Answers sampler = Ask(game);
  EXPECT_TRUE(sampler.statistics) << "a listed game has statistics";
  EXPECT_EQ(sampler.legend, nullptr);
  EXPECT_EQ(sampler.rollover, -1);
}

TEST(SamplerDescriptorTest, TheQueryAfterStartReportsWhenLeftUnanswered) {
  AskedGame game;
  AssertCapture asserts;
  EXPECT_EQ(game.QueryAfterStart(7), 0);
  ASSERT_EQ(asserts.expressions.size(), 1u);
  EXPECT_EQ(asserts.expressions[0], "false");
}
