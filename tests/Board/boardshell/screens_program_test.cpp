// Gamehall's intro movie, credits and exit screen with the data set: both placeholder
// movies play from the disc and lead to the main screen, the credits and the goodbye
// picture show, and the exit screen ends the program.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "tests/testshell/screenpixels.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokview.h"
#include "win32/gdi.h"

#include <gtest/gtest.h>

namespace {
const int kMainScreen = 1000, kIntroMovie = 1001, kCredits = 1002, kExitScreen = 1100;
}

TEST(GamehallScreens, TheIntroPlaysFromTheDiscThenCreditsAndGoodbyeShow) {
  GamehallSandbox program;
  program.Start();
  program.RunFrames(30);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kIntroMovie);
  VWindow *window = gApplication->GetWindow();
  SaveWindowScreen(window, "gamehall-intro-movie");
  // The logo movie, 240 x 120 in (16, 32, 64), centred in the 640 x 480 window.
  EXPECT_EQ(WindowScreenPixel(window, 202, 182), RGB(0x10, 0x20, 0x40));
  EXPECT_EQ(WindowScreenPixel(window, 199, 182), RGB(0, 0, 0));
  program.RunFrames(300);
  EXPECT_EQ(program.shell()->roomsStarted, (std::vector<int>{kIntroMovie, kMainScreen}));
  EXPECT_TRUE(window->IsBlittingEnabled());

  program.shell()->NewRoom(kCredits);
  program.RunFrames(60);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kCredits);
  vokPlane *plane = program.shell()->GetMainPlane();
  ASSERT_NE(plane->GetView(0), nullptr);
  EXPECT_EQ(plane->GetView(0)->GetHeight(), 640) << "the credits picture of the data set";
  EXPECT_NE(plane->GetView(1), nullptr) << "the title band";
  window->RedrawAll();
  SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath("gamehall-credits"));

  program.shell()->NewRoom(kExitScreen);
  program.RunFrames(3);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kExitScreen);
  EXPECT_EQ(gCurrentRoom->GetPicture(), 2500000) << "the goodbye picture";
  window->RedrawAll();
  SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath("gamehall-exit-screen"));
  program.RunFrames(320);
  EXPECT_TRUE(program.shell()->IsQuitFlagSet());
}
