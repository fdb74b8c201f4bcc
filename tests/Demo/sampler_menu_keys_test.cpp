// Gamesampler's shortcuts against their items, place by place: every menu item that shows a
// shortcut is chosen from its menu in one visit and its key is pressed through the window in
// another visit from the same start, and both leave the same place behind, which the item
// changed.
#include "sampler_sandbox.h"
#include "Demo/DemoShell.h"
#include "tests/Board/boardshell/backgammon_turns.h"
#include "tests/testshell/menukeys.h"
#include "tests/testshell/placefacts.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>

namespace {
const int kMainScreen = 1000;

struct Place {
  int room;
  const char *name;
  int part = 0, parts = 1; // a long bar's shortcuts checked in parts, a test each
};

class SamplerKeys : public ::testing::TestWithParam<Place> {};

TEST_P(SamplerKeys, EveryShortcutDoesWhatItsItemDoes) {
  const Place place = GetParam();
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(kMainScreen);
  menukeys::Visits visits;
  visits.part = place.part;
  visits.parts = place.parts;
  visits.nextFrame = [&] { program.RunFrames(1); };
  visits.enter = [&] {
    program.shell()->NewRoom(kMainScreen);
    program.RunUntilRoom(kMainScreen, 120);
    if (place.room != kMainScreen) {
      program.shell()->NewRoom(place.room);
      program.RunUntilRoom(place.room, 120);
    }
    return program.shell()->GetCurrentRoomNum() == place.room;
  };
  if (place.room == DemoShell::kBackgammon)
    visits.ready = [&] { PlayUntilThePersonRolls(visits.nextFrame); };
  const std::string report =
      visits.CheckEveryShortcut(helpmarks::BarButtonNames(std::string(VOK_SOURCE_DIR) + "/data/disc.manifest"));
  EXPECT_TRUE(report.empty()) << report;
  std::cout << "Keys of " << place.name << ":\n" << visits.Checked();
  compat::SetCalendarClock({});
}

const Place kPlaces[] = {{kMainScreen, "the main screen"},
                         {DemoShell::kAnagrams, "Anagrams"},
                         {DemoShell::kBackgammon, "Backgammon"},
                         {DemoShell::kHearts, "Hearts"},
                         {DemoShell::kRavuroZuziv, "Ravuro Zuziv"},
                         {DemoShell::kCasinoFloor, "the casino floor"},
                         {DemoShell::kVideoPoker, "Video Poker 1", 0, 4},
                         {DemoShell::kVideoPoker, "Video Poker 2", 1, 4},
                         {DemoShell::kVideoPoker, "Video Poker 3", 2, 4},
                         {DemoShell::kVideoPoker, "Video Poker 4", 3, 4},
                         {DemoShell::kCasinoAbout, "the casino's about screen"}};

std::string PlaceName(const ::testing::TestParamInfo<Place> &info) { return menukeys::TestName(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Places, SamplerKeys, ::testing::ValuesIn(kPlaces), PlaceName);
} // namespace
