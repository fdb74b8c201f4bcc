// The shell's dialogs in the launcher, with the data set: their pictures numbered 300000
// higher (the message box's default, the about box, getting started) and their etched
// lines in the launcher's two colours (pixels read from the window).
#include "discstart_sandbox.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "shell/AboutDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/vokmessagebox.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const uint32_t kShadow = 0x709EC4, kLight = 0xF2F6FC; // (112, 158, 196), (242, 246, 252)

class LauncherDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    sandbox.Start();
    sandbox.RunFrames(2);
    ASSERT_NE(sandbox.room(), nullptr);
  }
  uint32_t PixelAt(int x, int y) {
    sandbox.window()->RedrawAll();
    return sandbox.window()->GetFrameBuffer()->GetPixel(x, y) & 0xFFFFFF;
  }
  DiscstartSandbox sandbox;
};
} // namespace

// The box takes the size of the data set's picture, and its button lies inside it.
TEST_F(LauncherDialogs, TheMessageBoxsDefaultPictureIsTheLaunchersOwn) {
  vokMessageBox box(true, nullptr);
  compat::InjectKey(nullptr, VK_RETURN, true);
  compat::InjectKey(nullptr, VK_RETURN, false);
  box.Run("Caption", "A message", MB_OK, -1);
  EXPECT_EQ(box.GetPicture(), 3300224);
  EXPECT_EQ(box.GetWidth(), 258);
  EXPECT_EQ(box.GetHeight(), 160);
  EXPECT_EQ(box.GetAnswer(), IDOK);
  const vokButton *ok = box.GetButton(0);
  ASSERT_NE(ok, nullptr);
  EXPECT_LE(ok->GetY() + ok->GetHeight(), box.GetHeight());
}

TEST_F(LauncherDialogs, TheAboutBoxAndGettingStartedTakeTheLaunchersPicturesAndColours) {
  struct Line {
    int x, y;
  };
  struct Case {
    const char *name;
    vokDialogBox *dialog;
    int picture;
    Line shadow; // the light line is a pixel right of and below it
  };
  const Case cases[] = {{"about box", new AboutDialog, 3300243, {100, 124}},
                        {"getting started", new GettingStartedDialog(false), 3300246, {219, 100}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.dialog->CreateControls();
    c.dialog->Center(0, 0);
    c.dialog->Show();
    sandbox.RunFrames(1);
    EXPECT_EQ(c.dialog->GetPicture(), c.picture);
    EXPECT_GT(c.dialog->GetWidth(), 0) << "the data set has the picture";
    const int x = c.dialog->GetLeft() + c.shadow.x, y = c.dialog->GetTop() + c.shadow.y;
    EXPECT_EQ(PixelAt(x, y), kShadow);
    EXPECT_EQ(PixelAt(x + 1, y + 1), kLight);
    sandbox.SavePicture(std::string("launcher-") + (c.picture == 3300243 ? "about-box" : "getting-started"));
    c.dialog->Dispose();
    sandbox.RunFrames(1);
  }
}
