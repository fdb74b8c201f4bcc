// Gamehall's help: the Game menu's rules of every game, the product's help and the face
// tool's open their topic of the data set's help file, each in a box with its own title.
#include "gamehall_sandbox.h"
#include "platform/WinOS/Window.h"
#include "platform/globals.h"
#include "shell/gameregistry.h"
#include "win32/help.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

TEST(GamehallHelp, EveryGamesRulesAndTheProductsHelpHaveTheirTopic) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  // The program's start finds the help file in its folder as here.
  ASSERT_LT(std::snprintf(gFramework.helpFilePath, sizeof gFramework.helpFilePath, "%sboard.hlp", gFramework.programFolder),
            int(sizeof gFramework.helpFilePath));
  std::vector<unsigned long> topics = {1, 8};
  for (int i = 0; i < kRegisteredGames; ++i)
    topics.push_back(static_cast<unsigned long>(GetGameRegistry()[i].helpContext));
  for (unsigned long topic : topics) {
    SCOPED_TRACE(topic);
    compat::ScriptMessageBoxAnswers({IDOK});
    ShowHelpTopic(topic);
    auto shown = compat::ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].caption, "Help") << shown[0].text;
    EXPECT_GT(shown[0].text.size(), 40u);
  }
  compat::TakeHelpRequests();
}
