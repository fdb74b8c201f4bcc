// Gamehall's help against the running program: every menu path, menu, key and quoted name
// that a topic gives is there in the screen or game it describes (Var Urar Ezuze in each
// of its modes), and every item of every menu bar is named by its game's topic or by
// topic 1, so the help cannot drift from the games.
#include "gamehall_sandbox.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "tests/testshell/placefacts.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const int kVarUrarEzuze = 10, kOnePlayer = 1, kLayoutMaker = 3;

std::string GameName(GamehallSandbox &program, int id) {
  char name[64] = "";
  program.shell()->GetGameName(id, name, sizeof name);
  return name;
}

} // namespace

TEST(GamehallHelpWords, EveryNameTheHelpGivesIsThereAndEveryMenuItemIsNamed) {
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  const auto topics = helpmarks::ReadTopics((program.ProgramFolder() / "board.hlp").string());
  helpmarks::Reading reading{helpmarks::BarButtonNames(std::string(VOK_SOURCE_DIR) + "/data/disc.manifest"),
                             {},
                             [&] { program.RunFrames(1); }};
  for (int id = 1; id < program.shell()->GetNumberOfGames(); ++id)
    reading.gameNames.insert(GameName(program, id));
  auto topicText = [&](unsigned long topic) {
    const auto found = topics.find(topic);
    return found == topics.end() ? std::string() : found->second;
  };
  std::vector<helpmarks::Visit> visits;
  visits.push_back({helpmarks::ReadPlace("main screen", topicText(1), reading, nullptr), 1});
  auto visit = [&](const std::string &name, int id, int mode) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(program.EnterGame(id, mode)) << "the game opens";
    const int context = program.shell()->GetHelpContext(-1);
    const auto topic = static_cast<unsigned long>(context > 0 ? context : 1); // the demonstration: topic 1
    visits.push_back({helpmarks::ReadPlace(name, topicText(topic), reading, nullptr), topic});
  };
  for (int id = 0; id < program.shell()->GetNumberOfGames(); ++id)
    if (id != kVarUrarEzuze)
      visit(id == 0 ? "the demonstration" : GameName(program, id), id, -1);
  visit("Var Urar Ezuze, one player", kVarUrarEzuze, kOnePlayer);
  visit("Var Urar Ezuze's layout maker", kVarUrarEzuze, kLayoutMaker);
  std::string report;
  for (const std::string &problem : helpmarks::CheckHelp(topics, visits))
    report += problem + "\n";
  EXPECT_TRUE(report.empty()) << report;
}
