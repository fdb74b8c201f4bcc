// Gamesampler started headless with the data set: the main screen with its eight
// buttons, the samples and their stand-ins, Backgammon, the about screen and the quit.
#include "sampler_sandbox.h"
#include "Demo/DemoRoom.h"
#include "Demo/shell/shelltextnumbers.h"
#include "Demo/shell/util.h"
#include "shell/MainScreenRoom.h"
#include "shell/Room.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
const int kMainScreen = 1000;

int CountButtonsOnMainPlane() {
  vokPlane *plane = GetProductShell()->GetMainPlane();
  return plane ? plane->GetControls(kControlButtons).Size() : 0;
}

bool HasLine(const std::vector<std::string> &lines, const std::string &part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.find(part) != std::string::npos; });
}
} // namespace

TEST(SamplerProgram, StartsAtTheMainScreenWithEightButtons) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Tester");
  program.RunUntilRoom(kMainScreen);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  EXPECT_EQ(program.shell()->roomsStarted.front(), kMainScreen) << "no intro movie first";
  EXPECT_GE(CountButtonsOnMainPlane(), 8);
  program.SavePicture("sampler-main-screen");
  EXPECT_FALSE(HasLine(program.DebugLines(), "iStringIndex")) << "a text asked for is missing";
}
