// The launcher with the data set: its window, its screens as pictures, and its buttons.
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "platform/VWindow.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokplane.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
int ButtonCount() { return gShell->GetMainPlane()->GetControls(kControlButtons).Size(); }
} // namespace

TEST(DiscstartScreens, TheWindowWaitsForTheFirstScreenAndTakesItsPicturesSize) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  ASSERT_NE(sandbox.window(), nullptr);
  EXPECT_FALSE(sandbox.window()->IsVisible());
  sandbox.RunFrames(2);
  ASSERT_NE(sandbox.room(), nullptr);
  EXPECT_TRUE(sandbox.window()->IsVisible());
  EXPECT_EQ(sandbox.window()->GetWidth(), 600);
  EXPECT_EQ(sandbox.window()->GetHeight(), 420);
  EXPECT_STREQ(sandbox.window()->GetTitle(), "Game Disc: Welcome");
  EXPECT_TRUE(static_cast<Shell *>(gShell)->IsSongPlaying());
  EXPECT_EQ(ButtonCount(), 5);
  EXPECT_TRUE(std::filesystem::exists(sandbox.SavePicture("discstart_initial")));
}

TEST(DiscstartScreens, ButtonsChangeScreensAskAndLeave) {
  DiscstartSandbox sandbox;
  sandbox.Start();
  sandbox.RunFrames(2);
  sandbox.Click(60, 210); // Options
  EXPECT_STREQ(sandbox.room()->GetCurrent().name, "Options");
  EXPECT_STREQ(sandbox.window()->GetTitle(), "Game Disc: Options");
  sandbox.RunFrames(2);
  sandbox.SavePicture("discstart_options");
  sandbox.Click(400, 310); // Back
  EXPECT_STREQ(sandbox.room()->GetCurrent().name, "Initial");
  compat::ScriptMessageBoxAnswers({IDYES});
  sandbox.Click(60, 250); // About, answered Yes
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "Show the screen about the disc?");
  EXPECT_STREQ(sandbox.room()->GetCurrent().name, "About");
  sandbox.RunFrames(2);
  sandbox.SavePicture("discstart_about");
  sandbox.Click(540, 310); // Back
  sandbox.Click(60, 350);  // Exit
  EXPECT_TRUE(sandbox.shell()->IsQuitFlagSet());
}
