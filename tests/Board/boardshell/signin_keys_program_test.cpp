// Gamehall with the data set, started with no player: the whole sign-in by keys. Enter in
// the new-player dialog makes the person and opens the setup wizard on top, Enter there is
// Done, and Enter in the sign-in dialog signs the person in.
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/LoginDialog.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/SetupWizardDialog.h"
#include "shell/loginplayers.h"
#include "shell/roomdialogs.h"
#include "voklib/vokshell.h"
#include "win32/input.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

void Type(char c) { InjectTypedCharacter(Handle(), c); }
void Press(int vk) { InjectKeyPress(Handle(), vk); }

NewPlayerDialog *NewPlayer() { return gLoginDialog ? gLoginDialog->Persons().Keeper().GetNewPlayerDialog() : nullptr; }
} // namespace

TEST(SignInKeys, EnterMakesThePersonThenEndsTheWizardThenSignsIn) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  for (int i = 0; i < 600 && !(NewPlayer() && NewPlayer()->IsShown()); ++i)
    program.RunFrames(1);
  ASSERT_TRUE(NewPlayer() && NewPlayer()->IsShown());
  Type('C');
  Type('y');
  Press(VK_RETURN);
  program.RunFrames(30);
  ASSERT_EQ(NewPlayer(), nullptr);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gLoginDialog->GetPlayerCount(), 1);
  ASSERT_NE(gSetupWizardDialog, nullptr);
  EXPECT_EQ(gShell->GetModalPlane(), gSetupWizardDialog);
  const vokList &planes = gShell->GetPlanes();
  EXPECT_EQ(gShell->GetPlaneAt(planes.Size() - 1), gSetupWizardDialog) << "the wizard is drawn over the sign-in dialog";

  Press(VK_RETURN);
  program.RunFrames(30);
  EXPECT_EQ(gSetupWizardDialog, nullptr);
  ASSERT_NE(gLoginDialog, nullptr);
  EXPECT_EQ(gShell->GetModalPlane(), gLoginDialog);

  Press(VK_RETURN);
  program.RunFrames(30);
  EXPECT_EQ(gLoginDialog, nullptr);
  ASSERT_NE(program.shell()->GetMainPlayer(), nullptr);
  EXPECT_STREQ(program.shell()->GetMainPlayer()->GetSettings()->name, "Cy");
}
