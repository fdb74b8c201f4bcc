/*
 * Checks the default answers of RoomInterface, the walk over the games and the shell's menu
 * button. GameMenuButton is never handed a shell, yet takes its view and width from the one that
 * the test has on the stack.
 */
#include "shell/RoomInterface.h"
#include "fakegames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class MenuButtonShell : public FakeGameShell {
public:
  int GetGameMenuButtonView() override {
    ++viewAsked;
    return 3300003;
  }
  int GetMenuButtonWidth(int view) override { return view == 3300003 ? 85 : 0; }
  int viewAsked = 0;
};
} // namespace

TEST(RoomInterface, BaseAnswers) {
  FakeGame demo(kFakeGames[0]), backgammon(kFakeGames[1]);
  EXPECT_FALSE(demo.HasStatistics()); // follows IsListed
  EXPECT_TRUE(backgammon.HasStatistics());
  // The qualified call goes past FakeGame's own override to the base answer.
  EXPECT_EQ(backgammon.RoomInterface::GetStringResource(), -1);
  EXPECT_TRUE(backgammon.RoomInterface::IsListed());
  EXPECT_EQ(backgammon.GetLegendViews(), nullptr);
  EXPECT_EQ(backgammon.GetCardFront(), 0);
  EXPECT_TRUE(backgammon.PrepareStart(1, -1));
  EXPECT_EQ(backgammon.GetSeatRolloverIndex(), -1);
}

TEST(RoomInterface, OfferingStopsAtTheFirstGameThatAnswers) {
  FakeGameShell shell;
  std::vector<int> asked;
  bool answered = shell.OfferToGames([&](RoomInterface &game) {
    asked.push_back(game.GetStringResource());
    return game.ShowStatisticsFor(3001000);
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(asked, (std::vector<int>{3018000, 3001000})); // ids 0 and 1, then no more
  // No game answers to 42, so the walk reaches the end and reports false.
  EXPECT_FALSE(shell.OfferToGames([](RoomInterface &game) { return game.ShowStatisticsFor(42); }));

  int visited = 0;
  shell.ForEachGame([&](RoomInterface &) { ++visited; });
  EXPECT_EQ(visited, 19);
}

TEST(RoomInterface, GameMenuButtonIsMadeOnceFromTheShell) {
  MenuButtonShell shell;
  GameMenuButton button;
  MenuBarEntry *first = button.Get(3001000, 3001001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->menuId, 3001001);
  EXPECT_EQ(first->view, 3300003);
  EXPECT_EQ(first->width, 85);
  EXPECT_EQ(button.Get(3001000, 3001001), first);
  EXPECT_EQ(shell.viewAsked, 1);
  // Equal numbers give null, even though the button already holds an entry.
  EXPECT_EQ(button.Get(3001000, 3001000), nullptr);
}

TEST(RoomInterface, ShellFallbacksWithoutADescriptor) {
  FakeGameShell shell;
  // Ids run from 0 to 18, so 19 and -5 get the fallbacks, size 1 and 4 players, while 17 is within
  // range.
  EXPECT_EQ(shell.GetSettingsSize(19), 1);
  EXPECT_EQ(shell.GetDefaultPlayers(-5), 4);
  EXPECT_EQ(shell.GetSettingsSize(17), 140);
}
