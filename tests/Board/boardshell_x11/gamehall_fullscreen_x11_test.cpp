// Gamehall full screen on a 1280 x 1024 X server: the 640 x 480 picture scaled to the
// display with its shape kept (twice the size, centred between black bands), the window's
// frame buffer pixel for pixel; clicks on the display land on the buttons under them.
#include "tests/Board/boardshell/gamehall_path.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/xserver.h"
#include "win32/dib.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
constexpr int kDisplayWidth = 1280, kDisplayHeight = 1024, kScale = 2;
constexpr int kTop = (kDisplayHeight - 480 * kScale) / 2; // the black band above the picture

std::string gWindowId;
XServer *gServer = nullptr;

std::string WindowId() {
  if (gWindowId.empty())
    gWindowId = CommandOutput("xdotool search --sync --onlyvisible --name '.'");
  return gWindowId;
}

// A click on the display where the picture shows the window's point (x, y).
void ClickOnTheDisplay(int x, int y) {
  CommandOutput(XdotoolClick("", x * kScale + kScale / 2, kTop + y * kScale + kScale / 2));
}

void Type(const char *text) {
  CommandOutput("xdotool windowfocus --sync " + WindowId() + " type " + text);
  CommandOutput("xdotool key Return");
}

void AnswerWithReturn() {
  gServer->RunInBackground("for i in $(seq 20); do sleep 0.1; xdotool key --window " + WindowId() + " Return; done");
}

// The X server's whole screen as 0x00RRGGBB.
std::vector<uint32_t> DisplayPixels() {
  std::string file = (std::filesystem::temp_directory_path() / ("vok-fullscreen-" + std::to_string(::getpid()))).string();
  CommandOutput("import -window root -depth 8 rgb:" + file);
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> rgb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  std::vector<uint32_t> out;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    out.push_back(uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
  return out;
}

struct Comparison {
  bool done = false;
  int mismatches = -1, bandPixelsLit = -1, width = 0, height = 0, picturePixelsLit = 0;
};

void CompareTheDisplay(Comparison &c) {
  HWND window = GetForegroundWindow();
  compat::ScreenPixels frame = compat::ReadWindowPixels(window);
  std::vector<uint32_t> display = DisplayPixels();
  c.done = true;
  c.width = frame.width, c.height = frame.height;
  if (display.size() != size_t(kDisplayWidth) * kDisplayHeight || frame.width != 640 || frame.height != 480)
    return;
  c.mismatches = 0, c.bandPixelsLit = 0;
  for (int y = 0; y < kDisplayHeight; ++y)
    for (int x = 0; x < kDisplayWidth; ++x) {
      uint32_t shown = display[size_t(y) * kDisplayWidth + x];
      int py = (y - kTop) / kScale, px = x / kScale;
      if (y < kTop || py >= frame.height)
        c.bandPixelsLit += shown != 0;
      else
        c.mismatches += shown != (frame.At(px, py) & 0xFFFFFF), c.picturePixelsLit += shown != 0;
    }
}
} // namespace

TEST(GamehallFullScreenOnX11, ThePictureIsScaledToTheDisplayAndClicksLandOnItsButtons) {
  XServer server("1280x1024x24");
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  gServer = &server;
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("FullScreen", "1");
  static GamehallPath *path = nullptr;
  static Comparison *comparison = nullptr;
  static int mainScreenFrames = 0;
  Comparison seen;
  comparison = &seen;
  mainScreenFrames = 0;
  GamehallPath driver(ClickOnTheDisplay, Type, AnswerWithReturn, "gamehall-fullscreen-main-screen", 30000);
  path = &driver;
  program.afterFrame = [] {
    // First the picture, once the program has drawn its first screen; then the path.
    // First the picture, once the program has drawn its first screen; then the path.
    if (!comparison->done) {
      if (++mainScreenFrames == 60)
        CompareTheDisplay(*comparison);
      return;
    }
    path->AfterFrame();
  };
  EXPECT_EQ(program.RunWinMain(), 0);
  path = nullptr;
  comparison = nullptr;
  ASSERT_TRUE(seen.done);
  EXPECT_EQ(seen.width, 640);
  EXPECT_EQ(seen.height, 480) << "full screen keeps the picture's own size";
  EXPECT_GT(seen.picturePixelsLit, 100000) << "a screen was drawn";
  EXPECT_EQ(seen.mismatches, 0) << "the display shows the frame buffer scaled twice";
  EXPECT_EQ(seen.bandPixelsLit, 0) << "the bands above and below are black";
  EXPECT_FALSE(driver.GaveUp());
  EXPECT_EQ(driver.RoomsSeen(), (std::vector<int>{1000, 17, 1000, 1100})) << "every click landed on its button";
}
