// Gamehall's shortcuts against their items, room by room: every menu item that shows a
// shortcut is chosen from its menu in one visit and its key is pressed through the window in
// another visit from the same start (the same random numbers, the item enabled), and both
// leave the same room, saved game, dialog, boxes and menus behind, which the item changed.
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "tests/testshell/placefacts.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "doublecross/DblCrossRoom.h"
#include "platform/WinOS/Window.h"
#include "reversi/ReversiGame.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "shell/Player.h"
#include "words/VeriruRoom.h"
#include "tests/Board/boardshell/backgammon_turns.h"
#include "mahjong/rules/MahjongHost.h"
#include "tests/testshell/menukeys.h"
#include "voklib/vokbutton.h"
#include "voklib/vokshell.h"
#include "win32/input.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iostream>

namespace {
const int kMainScreen = 1000;

struct Place {
  int id, mode;
  const char *name;
};

// Reversi: the person's first legal square clicked once the person is to move.
void PlayAReversiMove(const std::function<void()> &nextFrame) {
  for (int frame = 0; frame < 2000 && gReversiGame && !gReversiGame->IsHumanInput(); ++frame)
    nextFrame();
  for (int square = 0; gReversiGame && gReversiGame->IsHumanInput() && square < 64; ++square)
    if (gReversiGame->IsLegalMove(square % 8, square / 8)) {
      int x = 0, y = 0;
      ReversiGame::SquareToScreen(square % 8, square / 8, x, y);
      InjectClick(static_cast<Window *>(gApplication->GetWindow())->GetHandle(), x + 10, y + 10);
      nextFrame();
      return;
    }
}

// What puts a game where its items act, beyond waiting: Backgammon is played on to the
// person's roll of a later turn, Reversi takes the person's first move, Double Cross and
// Veriru start with their buttons.
std::function<void()> Readiness(int id, const std::function<void()> &nextFrame) {
  if (id == VeriruRoom::kGameId)
    return [] {
      const int kStart = 3;
      if (gVeriruRoom)
        gVeriruRoom->ButtonPressed(kStart);
    };
  const int kReversi = 14;
  if (id == kReversi)
    return [nextFrame] { PlayAReversiMove(nextFrame); };
  if (id == BackgammonRoomInterface::kGameId)
    return [nextFrame] { PlayUntilThePersonRolls(nextFrame); };
  if (id == DblCrossRoom::kGameId)
    return [] {
      if (vokButton *start = gDblCrossRoom ? gDblCrossRoom->GetButton(DblCrossRoom::kStartButton) : nullptr)
        start->DoClick();
    };
  return nullptr;
}

class GamehallKeys : public ::testing::TestWithParam<Place> {};

TEST_P(GamehallKeys, EveryShortcutDoesWhatItsItemDoes) {
  const Place place = GetParam();
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  menukeys::Visits visits;
  visits.nextFrame = [&] { program.RunFrames(1); };
  visits.enter = [&] {
    program.shell()->NewRoom(kMainScreen);
    program.RunFrames(3);
    if (place.id != kMainScreen) {
      program.shell()->StartGame(place.id, place.mode);
      program.RunFrames(10);
    }
    return program.shell()->GetCurrentRoomNum() == place.id;
  };
  visits.ready = Readiness(place.id, visits.nextFrame);
  // Backgammon's Resign ends in the closing line, heard to its end, before the score dialog.
  if (place.id == BackgammonRoomInterface::kGameId)
    visits.settle = 400;
  visits.reseed = [&] {
    MahjongHost::SeedDefaultRandom(1);
    // Backgammon's cube is on, so that Double can be offered.
    uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(BackgammonRoomInterface::kGameId);
    backgammon::BackgammonSettings options = backgammon::BackgammonSettings::Read(block);
    options.useCube = true;
    options.WriteOptions(block);
  };
  const std::string report =
      visits.CheckEveryShortcut(helpmarks::BarButtonNames(std::string(VOK_SOURCE_DIR) + "/data/disc.manifest"));
  EXPECT_TRUE(report.empty()) << report;
  char name[64] = "";
  if (place.id != kMainScreen)
    program.shell()->GetGameName(place.id, name, sizeof name);
  std::cout << "Keys of " << (*name ? name : place.name) << ":\n" << visits.Checked();
  compat::SetCalendarClock({});
}

const Place kPlaces[] = {{kMainScreen, -1, "the main screen"},
                         {0, -1, "the demonstration"},
                         {1, -1, "Backgammon"},
                         {2, -1, "Battling Ships"},
                         {3, -1, "game 3"},
                         {4, -1, "game 4"},
                         {5, -1, "game 5"},
                         {6, -1, "game 6"},
                         {7, -1, "game 7"},
                         {8, -1, "game 8"},
                         {9, -1, "game 9"},
                         {10, 1, "Var Urar Ezuze, one player"},
                         {10, 3, "Var Urar Ezuze's layout maker"},
                         {11, -1, "game 11"},
                         {12, -1, "game 12"},
                         {13, -1, "game 13"},
                         {14, -1, "game 14"},
                         {15, -1, "game 15"},
                         {16, -1, "game 16"},
                         {17, -1, "game 17"},
                         {18, -1, "game 18"}};

std::string PlaceName(const ::testing::TestParamInfo<Place> &info) { return menukeys::TestName(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Rooms, GamehallKeys, ::testing::ValuesIn(kPlaces), PlaceName);
} // namespace
