// Gamehall headless with the data set, driven by presses in its window: a person signs in,
// starts a stand-in game, whose getting-started page leads to the players page and the
// biography; the environment dialog stores the speed; after a restart of the program the
// person's choices are still there.
#include "shell/AIBiographyDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokslider.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {
// Walks one person through a session, a stop and a new start, and compares what the second run
// loads with what the first run chose. Press sends a click through the window's handle and
// RunFrames then gives the program the frames in which to act on it, so a dialog pointer is
// checked after the frames, not right after the press. The global dialog pointers are the shared
// state: which of them are null tells the test where the program stands. Room changes, the
// environment menu and the speed slider are driven by direct calls instead.
const int kMainScreen = 1000, kDominoes = 7; // a stand-in game

// A control's position counts from its plane, so the plane's corner is added: a plane at 100 with
// a control at 20 that is 40 wide is clicked at 100 + 20 + 20 = 140. A null control fails the test
// but ends just this helper, and the caller runs on.
void Press(const vokPlane &plane, const vokFeature *control) {
  ASSERT_NE(control, nullptr);
  HWND handle = dynamic_cast<Window *>(gApplication->GetWindow())->GetHandle();
  InjectClick(handle, plane.GetLeft() + control->GetLeft() + control->GetWidth() / 2,
              plane.GetTop() + control->GetTop() + control->GetHeight() / 2);
}

void SavePicture(const char *name) {
  VWindow *window = gApplication->GetWindow();
  window->RedrawAll();
  SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
}
} // namespace

TEST(SettingsProgram, APersonChoosesOpponentsAndEnvironmentAndFindsThemAfterARestart) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("LastLogin", "Ann");
  program.Start();
  {
    // Ann's file is written before the first frames run, so that row 0 of the sign-in list can be
    // her.
    Player ann;
    ann.Reset(0, kPerson);
    std::snprintf(ann.GetSettings()->name, sizeof ann.GetSettings()->name, "Ann");
    ASSERT_TRUE(ann.SetFileName("user0.log"));
    ASSERT_TRUE(ann.Write());
  }
  program.RunFrames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  gLoginDialog->SelectRow(0);
  Press(*gLoginDialog, gLoginDialog->GetButton(0));
  program.RunFrames(3);
  ASSERT_EQ(gLoginDialog, nullptr);
  ASSERT_STREQ(program.shell()->GetPlayerName(0), "Ann");

  program.shell()->GoToRoom(kDominoes);
  program.RunFrames(4);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kDominoes);
  ASSERT_NE(gGettingStartedDialog, nullptr) << "a game explains itself when it starts";
  SavePicture("gamehall-getting-started");
  Press(*gGettingStartedDialog, gGettingStartedDialog->GetButton(GettingStartedDialog::kPlayers));
  program.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  SettingsDialog &settings = *gSettingsDialog;
  EXPECT_TRUE(settings.GetTab(SettingsDialog::kPlayersTab)->IsChecked());
  EXPECT_FALSE(gGettingStartedDialog->IsShown());
  // The number is copied out because the dialog and its seat copies are gone after OK, while the
  // check after the restart still needs it.
  const int opponent = settings.GetSeatCopy(1)->GetCharacterId();
  ASSERT_GE(opponent, 0) << "the game seated a computer opponent";
  SavePicture("gamehall-settings-players");
  Press(settings, settings.GetButton(SettingsDialog::kFirstBio + 1));
  program.RunFrames(2);
  ASSERT_NE(settings.GetBiography(), nullptr);
  SavePicture("gamehall-settings-biography");
  Press(*settings.GetBiography(), settings.GetBiography()->GetButton(0));
  program.RunFrames(2);
  EXPECT_EQ(settings.GetBiography(), nullptr);
  Press(settings, settings.GetCheckBox(SettingsDialog::kFirstPreferred + 1));
  program.RunFrames(1);
  Press(settings, settings.GetButton(SettingsDialog::kOk));
  program.RunFrames(2);
  EXPECT_EQ(gSettingsDialog, nullptr);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  EXPECT_TRUE(gGettingStartedDialog->IsShown()) << "back after the settings dialog";
  Press(*gGettingStartedDialog, gGettingStartedDialog->GetButton(GettingStartedDialog::kPlay));
  program.RunFrames(2);
  EXPECT_EQ(gGettingStartedDialog, nullptr);

  gCurrentShellRoom->HandleMenuCommand(shellmenu::kEnvironment, 0);
  program.RunFrames(1);
  ASSERT_NE(gEnvironmentDialog, nullptr);
  // The slider's 7 comes back as a stored speed of 3 after the restart, so the two numbers are not
  // on the same scale.
  gEnvironmentDialog->GetSlider(EnvironmentDialog::kSpeed)->SetValue(7, true);
  Press(*gEnvironmentDialog, gEnvironmentDialog->GetCheckBox(EnvironmentDialog::kSpeech));
  program.RunFrames(1);
  SavePicture("gamehall-environment");
  Press(*gEnvironmentDialog, gEnvironmentDialog->GetButton(EnvironmentDialog::kOk));
  program.RunFrames(2);
  EXPECT_EQ(gEnvironmentDialog, nullptr);
  program.Stop();

  program.Start();
  program.RunFrames(2);
  ASSERT_NE(gLoginDialog, nullptr);
  gLoginDialog->SelectRow(gLoginDialog->GetList()->FindItem("Ann"));
  Press(*gLoginDialog, gLoginDialog->GetButton(0));
  program.RunFrames(3);
  Player &ann = *program.shell()->GetMainPlayer();
  EXPECT_STREQ(ann.GetSettings()->name, "Ann");
  EXPECT_EQ(ann.GetSettings()->speed, 3);
  EXPECT_EQ(ann.GetSettings()->speechOn, 0);
  EXPECT_TRUE(ann.IsPreferredCharacter(opponent));
  // The count is kept per game, so entry 7 can be read although the main screen is the current
  // room.
  EXPECT_EQ(ann.GetSettings()->playersWanted[kDominoes], 2);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
}
