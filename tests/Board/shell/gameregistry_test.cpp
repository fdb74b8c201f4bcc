/*
 * Checks the order of the game registry, its lookup of descriptors by id and its help contexts.
 * RegisteredGames fills the registry with fakes for one test and clears it afterwards, while
 * DebugOutput catches the assertion text that bad ids produce. The registry is shared by the whole
 * process, so a test that left descriptors behind would disturb the ones after it.
 */
#include "shell/gameregistry.h"
#include "fakegames.h"
#include "win32/debug.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Collects the debugger output, where assertion reports go.
class DebugOutput {
public:
  DebugOutput() {
    // The callback holds this, so the destructor has to unhook it before text_ is gone.
    compat::SetDebugOutput([this](const char *text) { text_ += text; });
  }
  ~DebugOutput() { compat::SetDebugOutput({}); }
  const std::string &text() const { return text_; }

private:
  std::string text_;
};

// The fake descriptors by id, handed to the registry for one test.
class RegisteredGames {
public:
  RegisteredGames() {
    for (const FakeGameData &data : kFakeGames)
      SetGameDescriptor(data.gameId, new FakeGame(data));
  }
  // The last test expects no descriptor for game 5, which depends on this clean-up when the tests
  // share a process.
  ~RegisteredGames() { DeleteGameDescriptors(); }
};
} // namespace

TEST(GameRegistry, ListsTheGamesInProductOrderWithTheirBaseNumbers) {
  RegisteredGames games;
  const int expectedOrder[kRegisteredGames] = {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 13, 18, 16, 8, 17, 3, 0};
  const GameRecord *registry = GetGameRegistry();
  for (int i = 0; i < kRegisteredGames; ++i)
    EXPECT_EQ(registry[i].gameId, expectedOrder[i]) << i;
  for (const FakeGameData &data : kFakeGames) {
    RoomInterface *descriptor = FindGameDescriptor(data.gameId);
    ASSERT_NE(descriptor, nullptr) << data.gameId;
    EXPECT_EQ(descriptor->GetStringResource(), data.base) << data.gameId;
  }
}

TEST(GameRegistry, HelpContexts) {
  const struct {
    int gameId, helpContext;
  } cases[] = {{9, 3005003}, {3, 3418000}, {0, 3010000}, {18, 3010000}, {1, 3001000}, {16, 3309000}};
  for (const auto &c : cases)
    EXPECT_EQ(FindHelpContext(c.gameId), c.helpContext) << c.gameId;
}

TEST(GameRegistry, UnknownIdsReportAndGiveNothing) {
  DebugOutput output;
  EXPECT_EQ(FindHelpContext(1000), 0);
  // 19 is the first id past the table and -1 lies just below it, so both ends are tried.
  EXPECT_EQ(FindGameDescriptor(19), nullptr);
  EXPECT_EQ(FindGameDescriptor(-1), nullptr);
  EXPECT_NE(output.text().find("Assert: false"), std::string::npos);
}

TEST(GameRegistry, AGameNotYetRegisteredHasNoDescriptor) {
  EXPECT_EQ(FindGameDescriptor(5), nullptr);
}
