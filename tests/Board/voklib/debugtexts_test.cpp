/*
 * Checks the debug texts on the main plane: a frame rate at the top left, a build banner at the
 * top right and three mouse positions at the bottom right. The fixture writes the settings, starts
 * a headless program and then sets its clock by hand, so the rates follow from chosen tick numbers
 * and not from the machine's speed. The tests reach the texts through global pointers, which are
 * null when the settings are off.
 */
#include "tests/testshell/headless.h"
#include "platform/WinOS/Window.h"
#include "voklib/vokdebugtexts.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "win32/user.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class DebugTexts : public ::testing::Test {
protected:
  void Start(bool on) {
    // The settings come before the start, because the room decides by them whether to make the
    // texts.
    program.WriteSetting("FullScreen", "0");
    for (const char *key : {"ShowFrameRate", "ShowBuildVersion", "ShowMousePosition"})
      program.WriteSetting(key, on ? "1" : "0");
    program.Start();
    Tick(1);
  }
  void Tick(int tick) {
    // A tick lasts 50/3 ms, rounded up to a whole millisecond: tick 1 is at 17 ms, tick 3 at 50
    // and tick 60 at exactly 1000.
    program.clock().Set(static_cast<DWORD>((tick * 50 + 2) / 3));
    gShell->vokShell::Doit();
  }
  static std::string TextOf(const vokText *t) { return t && t->GetText() ? t->GetText() : ""; }
  HeadlessProgram program;
};
} // namespace

TEST_F(DebugTexts, OffTheRoomMakesNone) {
  Start(false);
  EXPECT_EQ(gFrameRateText, nullptr);
  EXPECT_EQ(gBuildVersionText, nullptr);
  for (vokText *t : gMousePositionTexts)
    EXPECT_EQ(t, nullptr);
}

TEST_F(DebugTexts, TheyStandWhereTheRoomPutsThem) {
  Start(true);
  vokPlane *main = gShell->GetMainPlane();
  ASSERT_NE(gFrameRateText, nullptr);
  EXPECT_EQ(gFrameRateText->GetPlane(), main);
  EXPECT_EQ(gFrameRateText->GetLeft(), 0);
  EXPECT_EQ(gFrameRateText->GetTop(), 0);
  EXPECT_EQ(gFrameRateText->GetPriority(), 9999);

  ASSERT_NE(gBuildVersionText, nullptr);
  const std::string banner = TextOf(gBuildVersionText);
  EXPECT_NE(banner.find("\nBuilt: "), std::string::npos) << banner;
  EXPECT_EQ(gBuildVersionText->GetLeft() + gBuildVersionText->GetWidth(), main->GetWidth()); // top right
  EXPECT_EQ(gBuildVersionText->GetTop(), 0);
  EXPECT_EQ(gBuildVersionText->GetWidth(), gBuildVersionText->GetUnwrappedWidth() + 8);

  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(gMousePositionTexts[i], nullptr);
    // Three texts of 90 make 270 and end at the right edge: on a plane 640 wide they start at 370,
    // 460 and 550.
    EXPECT_EQ(gMousePositionTexts[i]->GetLeft(), main->GetWidth() - 270 + 90 * i);
    EXPECT_EQ(gMousePositionTexts[i]->GetTop(), main->GetHeight() - 15);
    EXPECT_EQ(gMousePositionTexts[i]->GetWidth(), 90);
    EXPECT_EQ(gMousePositionTexts[i]->GetHeight(), 15);
  }
}

TEST_F(DebugTexts, TheRateCountsTheTicksOfEachSecond) {
  Start(true);
  for (int t = 2; t <= 62; ++t)
    Tick(t);
  // Searching backwards from position 0 can match only at the very start, so whatever follows the
  // prefix is free to vary.
  EXPECT_EQ(TextOf(gFrameRateText).rfind("60 doits.   ODDR ", 0), 0u) << TextOf(gFrameRateText);
  EXPECT_EQ(gFrameRateText->GetHeight(), gFrameRateText->GetLineHeight() + 2);
  EXPECT_EQ(gFrameRateText->GetWidth(), gFrameRateText->GetUnwrappedWidth() + 8);
  // Two ticks a frame for the next second: still 60 ticks a second.
  for (int t = 64; t <= 124; t += 2)
    Tick(t);
  EXPECT_EQ(TextOf(gFrameRateText).rfind("60 doits.", 0), 0u) << TextOf(gFrameRateText);
  // A stall of more than a second counts one tick: the ticks since the report at 120 (the
  // frames at 122 and 124, two each, and the stall's one) over four whole seconds.
  Tick(400);
  // Tick 400 is at 6667 ms, 4667 after the report at 2000, so five ticks over four seconds give 1
  // in whole numbers.
  EXPECT_EQ(TextOf(gFrameRateText).rfind("1 doits.", 0), 0u) << TextOf(gFrameRateText);
}

TEST_F(DebugTexts, TheMouseTextsFollowThePointer) {
  Start(true);
  const RECT game = program.window()->GetGameRect();
  POINT origin{0, 0};
  ClientToScreen(static_cast<Window *>(program.window())->GetHandle(), &origin);
  SetCursorPos(origin.x + game.left + 50, origin.y + game.top + 60);
  Tick(2);
  EXPECT_EQ(TextOf(gMousePositionTexts[0]),
            " Screen: " + std::to_string(origin.x + game.left + 50) + "," + std::to_string(origin.y + game.top + 60));
  EXPECT_EQ(TextOf(gMousePositionTexts[1]), " Client: 50,60");
  EXPECT_EQ(TextOf(gMousePositionTexts[2]), " Dialog: 50,60");
  SetCursorPos(origin.x + game.left + 300, origin.y + game.top + 200);
  auto *dialog = new vokPlane(true, gShell->GetMainPlane(), 200, 100);
  dialog->MoveTo(100, 50);
  dialog->Show();
  Tick(3);
  EXPECT_EQ(TextOf(gMousePositionTexts[1]), " Client: 300,200");
  // This is (300, 200) less the dialog's corner at (100, 50). The point lies outside the dialog's
  // 200 x 100 area, yet it is still measured from that corner.
  EXPECT_EQ(TextOf(gMousePositionTexts[2]), " Dialog: 200,150");
  delete dialog;
}

TEST(BuildBanner, TheCompilersDateBecomesMonthDayYear) {
  char banner[64];
  // The compiler's date pads a one-digit day with a blank, which has to come out as a zero.
  FormatBuildBanner(banner, sizeof banner, "Label", "Dec  3 2026", "01:02:03");
  EXPECT_STREQ(banner, "Label\nBuilt: 12/03/26 01:02:03");
  FormatBuildBanner(banner, sizeof banner, "Label", "Jan 21 2009", "23:59:59");
  EXPECT_STREQ(banner, "Label\nBuilt: 01/21/09 23:59:59");
}
