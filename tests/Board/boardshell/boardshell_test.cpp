// The product's shell: the registry in product order, help topics, the room factory with
// a missing descriptor, and the product's tables at their edges.
#include "shell/BoardRoom.h"
#include "shell/RoomInterface.h"
#include "Board/boardshell.h"
#include "shell/gameregistry.h"
#include "shell/MainScreenRoom.h"

#include "voklib/vokplane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Builds a fresh BoardShell for each test on a newly initialised game registry, then asks it for
// rooms, game interfaces, table entries and strings and compares the answers with literal values.
// The registry and its descriptors are reached through free functions, so they are state beside
// the shell object and not part of it. No test runs a frame, so whatever a call creates stays
// until the test deletes it.
class BoardShellTest : public ::testing::Test {
protected:
  // The registry is filled before the shell is constructed, and both are renewed for each test.
  void SetUp() override {
    InitGameRegistry();
    shell = std::make_unique<BoardShell>();
  }
  // ShutDown runs while the object is still whole; only then does reset destroy it.
  void TearDown() override {
    shell->ShutDown();
    shell.reset();
  }
  std::unique_ptr<BoardShell> shell;
};

// One expected registry row. The help context has its own field because it can differ from the
// string base: game 9 has base 3019000 but help 3005003.
struct RegistryRow {
  int gameId, base, defaultPlayers, maxPlayers, blockSize, helpContext;
  const char *shortName;
};
// The order of rows matters: row i is compared with registry[i]. The ids run from 0 to 18 without
// a gap but not in ascending order, so index 6 holds game 9.
const RegistryRow kRows[] = {
    {1, 3001000, 2, 2, 44, 3001000, "Backg"},   {2, 3007000, 2, 2, 24, 3007000, "battl"},
    {4, 3003000, 2, 2, 32, 3003000, "check"},   {5, 3006000, 2, 2, 28, 3006000, "chess"},
    {6, 3004000, 6, 6, 24, 3004000, "cchck"},   {7, 3002000, 2, 4, 28, 3002000, "dom"},
    {9, 3019000, 1, 1, 36, 3005003, "mjgrav"},  {10, 3005000, 1, 2, 64, 3005000, "mahj"},
    {11, 3011000, 2, 2, 36, 3011000, "manc"},   {12, 3015000, 2, 2, 44, 3015000, "mastm"},
    {14, 3012000, 2, 2, 28, 3012000, "rev"},    {15, 3016000, 4, 4, 28, 3016000, "rumsq"},
    {13, 3009000, 4, 4, 20, 3009000, "pach"},   {18, 3010000, 4, 4, 40, 3010000, "ycht"},
    {16, 3309000, 4, 4, 28, 3309000, "wdox"},   {8, 3301000, 4, 4, 60, 3301000, "dbl"},
    {17, 3308000, 4, 4, 140, 3308000, "yacht"}, {3, 3017000, 4, 4, 36, 3418000, "bump"},
    {0, 3018000, 1, 1, 0, 3010000, "Demo"}};
} // namespace

// Two keys are in play here: the registry is read by position, while GetRoomInterface and
// GetHelpContext take the game id found in that row.
TEST_F(BoardShellTest, EveryRegisteredGameAnswersWithItsRowInProductOrder) {
  const GameRecord *registry = GetGameRegistry();
  // Fatal on mismatch, because the loop below indexes the registry up to 18.
  ASSERT_EQ(shell->GetNumberOfGames(), 19);
  EXPECT_EQ(shell->GetNumberOfGameSettings(), 19);
  for (int i = 0; i < 19; ++i) {
    const RegistryRow &row = kRows[i];
    SCOPED_TRACE(row.shortName);
    EXPECT_EQ(registry[i].gameId, row.gameId) << "table order";
    RoomInterface *game = shell->GetRoomInterface(row.gameId);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetStringResource(), row.base);
    EXPECT_STREQ(game->GetShortName(), row.shortName);
    EXPECT_EQ(game->GetDefaultPlayers(), row.defaultPlayers);
    EXPECT_EQ(game->GetMaxPlayers(), row.maxPlayers);
    EXPECT_EQ(game->GetSettingsSize(), row.blockSize);
    EXPECT_EQ(shell->GetHelpContext(row.gameId), row.helpContext);
    EXPECT_EQ(game->IsListed(), row.gameId != 0) << "the demonstration is no game of the list";
  }
  // 19 is the first number past the highest game id, and it yields null.
  EXPECT_EQ(shell->GetRoomInterface(19), nullptr);
  EXPECT_EQ(shell->GetHelpContext(1000), 0) << "a shell screen has no help topic";
}

// Creating the main screen, room 1000, leaves the last game room null; creating game room 0 sets
// it.
TEST_F(BoardShellTest, TheFactoryMakesGameRoomsThroughTheirDescriptorsAndRemembersThem) {
  vokRoom *main = shell->CreateRoom(1000);
  ASSERT_NE(dynamic_cast<MainScreenRoom *>(main), nullptr);
  EXPECT_EQ(BoardShell::GetLastGameRoom(), nullptr);
  delete main;

  vokRoom *demo = shell->CreateRoom(0);
  ASSERT_NE(dynamic_cast<BoardRoom *>(demo), nullptr);
  // Compared while the room still exists, since it is deleted two lines on.
  EXPECT_EQ(BoardShell::GetLastGameRoom(), demo);
  EXPECT_EQ(demo->GetPicture(), 2300099) << "the table picture of every game room";
  delete demo;

  // A number with no room gives null, and the last game room then reads null instead of still
  // naming the deleted demonstration.
  EXPECT_EQ(shell->CreateRoom(1234), nullptr);
  EXPECT_EQ(BoardShell::GetLastGameRoom(), nullptr);
}

TEST_F(BoardShellTest, AGameWithoutADescriptorGetsNoRoomAndNoCrash) {
  // Only the descriptor of game 5 is taken away, so its room fails while game 1 still gets one.
  SetGameDescriptor(5, nullptr);
  EXPECT_EQ(shell->CreateRoom(5), nullptr);
  EXPECT_EQ(BoardShell::GetLastGameRoom(), nullptr);
  EXPECT_NE(shell->CreateRoom(1), nullptr) << "the other games still have rooms";
  // The pointer returned for game 1 was not kept, so the room is deleted through gCurrentRoom.
  delete gCurrentRoom;
}

// Each table is asked at its first or last index and one past the end. The answer past the end is
// -1 for characters but 0 for music, frames and wizard pages.
TEST_F(BoardShellTest, ProductTablesAnswerAtTheirEnds) {
  struct Case {
    const char *what;
    // The getters run while the array is being filled, before the first comparison. The fonts row
    // packs three numbers into one: 31 * 10000 + 69 * 100 + 66 = 316966.
    int got, expected;
  } cases[] = {
      {"first computer character", shell->GetAICharacterId(0), 13},
      {"last computer character", shell->GetAICharacterId(9), 11},
      {"past the characters", shell->GetAICharacterId(10), -1},
      {"characters", shell->GetNumAICharacters(), 10},
      {"first music", shell->GetMusicChoice(0), 2405004},
      {"last music", shell->GetMusicChoice(8), 2405011},
      {"past the music", shell->GetMusicChoice(9), 0},
      {"music choices", shell->GetNumMusicChoices(), 9},
      {"first menu frame", shell->GetMenuFrameView(0), 3300005},
      {"last menu frame", shell->GetMenuFrameView(3), 3300008},
      {"past the menu frames", shell->GetMenuFrameView(4), 0},
      {"drop-list frame", shell->GetDropListFrameView(0), 3300005},
      {"past the drop-list frame", shell->GetDropListFrameView(1), 0},
      {"menu fonts", shell->GetMenuFont() * 10000 + shell->GetMenuPressedFont() * 100 + shell->GetMenuDisabledFont(),
       316966},
      {"wizard page 3", shell->GetWizardPagePicture(3), 3000252},
      {"past the wizard pages", shell->GetWizardPagePicture(4), 0},
      {"product block", shell->GetSizeOfProductSpecificSettings(), 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(BoardShellTest, TheLoadingPictureIsLeftOutWhileTheDemonstrationRuns) {
  EXPECT_EQ(shell->GetLoadingPicture(), 3000400);
  shell->SetDemoRunning(true);
  EXPECT_EQ(shell->GetLoadingPicture(), 0);
}

// One key is swapped for the product's own, and a neighbouring key passes through unchanged, which
// shows that the swap does not catch the whole key family.
TEST_F(BoardShellTest, TheRolloverSoundsTextIsTheProductsOwn) {
  // Without tables a text is its key, so the key that was asked shows through.
  EXPECT_STREQ(shell->GetString("SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS"), "SID_BOARD_ENVIRONMENT_ROLLOVER_SOUNDS");
  EXPECT_STREQ(shell->GetString("SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE"),
               "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE");
}

// Buttons 0 to 17 lead to listed games, and 18 and 19 to other rooms. Eighteen distinct listed
// rooms cover every row of kRows but the demonstration.
TEST_F(BoardShellTest, TheMainScreenButtonsLeadToEveryListedGameAndTheTwoExtras) {
  ASSERT_EQ(shell->GetNumMainScreenButtons(), 20);
  std::vector<int> games;
  for (int button = 0; button < 18; ++button) {
    int room = shell->GetMainScreenButtonRoom(button);
    ASSERT_NE(shell->GetRoomInterface(room), nullptr) << "button " << button;
    EXPECT_TRUE(shell->GetRoomInterface(room)->IsListed());
    games.push_back(room);
    // Cels advance by two per button, so button 5 starts at cel 10.
    EXPECT_EQ(shell->GetMainScreenButtonCel(button), 2 * button);
  }
  // std::unique only drops neighbouring duplicates, so the rooms must be sorted first.
  std::sort(games.begin(), games.end());
  EXPECT_EQ(std::unique(games.begin(), games.end()), games.end()) << "each game once";
  EXPECT_EQ(shell->GetMainScreenButtonRoom(18), 2001);
  EXPECT_EQ(shell->GetMainScreenButtonRoom(19), 2000);
  // The answer past the end, 0, is also the demonstration's room number, so the button count is
  // what bounds a valid index.
  EXPECT_EQ(shell->GetMainScreenButtonRoom(20), 0);
  EXPECT_EQ(shell->FindMainScreenButton(), 18) << "the face tool's button";
  for (int button = 0; button < 20; ++button) {
    // Button 6 is the exception whose two sounds differ; it is checked after the loop.
    if (button != 6) {
      EXPECT_EQ(shell->GetMainScreenButtonSound2(button), shell->GetMainScreenButtonSound(button)) << button;
    }
  }
  EXPECT_EQ(shell->GetMainScreenButtonSound(6), 3000107);
  EXPECT_EQ(shell->GetMainScreenButtonSound2(6), 3000115);
}

TEST_F(BoardShellTest, TheDictionaryIsTheOnlyProductCommand) {
  const MenuItemRecord *items = shell->GetProductMenuItems();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items[0].command, 100107);
  // A command of -1 ends the list, so it holds one real entry.
  EXPECT_EQ(items[1].command, -1);
  // Handling the command opens a modal plane, which the test fetches from the shell and deletes.
  EXPECT_TRUE(shell->HandleProductMenuCommand(100107, -1));
  vokPlane *lookUp = shell->GetModalPlane(); // the word look-up, which no tick closes here
  EXPECT_NE(lookUp, nullptr);
  delete lookUp;
  // A command the product does not own is answered with false.
  EXPECT_FALSE(shell->HandleProductMenuCommand(100106, -1));
}
