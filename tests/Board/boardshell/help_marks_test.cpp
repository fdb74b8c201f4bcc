// The help files' marks read from a topic's text and held to a small place: menu paths
// through the bar and its submenus, menus, quoted words, keys and the choices a new player
// finds ticked or not; each name the place lacks is reported, and each item of its bar
// that no path or key names.
#include "tests/testshell/helpmarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using helpmarks::Item;

helpmarks::Place Casino() {
  helpmarks::Place place;
  place.name = "casino";
  place.bar = {{"File", {{"Save Game...", "", {}}, {"Exit", "", {}}}},
               {"Games",
                {{"Main Screen", "", {}},
                 {"Video Poker", "", {{"Deuces and Joker", "", {}}, {"Jacks Bonus", "", {}}}, true}}},
               {"Game",
                {{"Pause", "Esc", {}},
                 {"Pause Timer", "", {}},
                 {"Keep Dice", "1-6", {}},
                 {"Undo", "Ctrl+Z", {}},
                 {"Pass", "<Enter>", {}}}}};
  place.words = {"Automatic doubles:", "Arrows + Space", "Use the doubling cube", "Must jump"};
  place.choices = {{"Use the doubling cube", false}, {"Must jump", true}};
  place.keys = {"Left"};
  return place;
}

std::vector<std::string> Problems(const std::string &text, std::set<std::string> *named = nullptr) {
  const helpmarks::Place place = Casino();
  return helpmarks::CheckMarks(helpmarks::FindMarks(text), {&place}, named);
}
} // namespace

TEST(HelpMarks, EachNameATopicGivesIsHeldToThePlace) {
  const struct {
    const char *text;
    size_t problems;
  } cases[] = {
      {"File > Save Game keeps it; File > Save Game... too.", 0},
      {"File > Statistics shows your statistics.", 1},
      {"Games > Video Poker > Deuces and Joker\nhas both.", 0},
      {"Games > Video Poker > Joker Poker has a joker.", 1},
      {"Games > Main Screen > Back opens nothing.", 1},
      {"Options > Environment sets the sound.", 1},
      {"The Game menu and the File menu; the Help menu.", 1},
      {"\"Automatic doubles\" and \"Arrows + Space\"; \"Joker Poker\".", 1},
      {"Game > Undo (Ctrl+Z), keys 1 to 6, Enter, Esc and the Left arrow key.", 0},
      {"\"Arrows + Space\" and \"A, D and S\" name choices, not keys.", 1},
      {"The keys A, D and S turn and shoot.", 3},
      {"Spacebar rolls and Ctrl+Y undoes.", 2},
      {"With \"Use the doubling cube\" (off at first) and \"Must jump\" (on at first: always).", 0},
      {"\"Must jump\" (at first) and \"Use the doubling cube\" (on at first).", 1},
      {"\"Use the doubling cube\" (at first) and \"Automatic doubles\" (off at first).", 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> problems = Problems(c.text);
    std::string all;
    for (const std::string &p : problems)
      all += p + "\n";
    EXPECT_EQ(problems.size(), c.problems) << all;
  }
}

TEST(HelpMarks, ThePathsAndKeysOfATopicNameTheItemsTheyReach) {
  std::set<std::string> named;
  const std::string text = "Game > Pause Timer stops the clock. Games > Video Poker > Jacks Bonus. Press Esc or "
                           "keys 1 to 6.";
  EXPECT_TRUE(Problems(text, &named).empty());
  EXPECT_EQ(named, (std::set<std::string>{"Game > Pause Timer", "Games > Video Poker",
                                          "Games > Video Poker > Jacks Bonus"}));
  const std::vector<std::string> unnamed =
      helpmarks::UnnamedItems(Casino(), named, helpmarks::FindMarks(text).keys);
  // Pause by its key, Keep Dice by its digits; the games list's entry and its choices by nobody.
  EXPECT_EQ(unnamed, (std::vector<std::string>{"File > Save Game", "File > Exit", "Games > Main Screen",
                                               "Game > Undo", "Game > Pass"}));
}
