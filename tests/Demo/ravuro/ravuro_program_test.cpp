// Gamesampler headless into Ravuro Zuziv through the shell's own Save and Restore: a round
// in play saved to a file, the round lost (a credit gone), the file restored (credits and
// round back, announced again), and a damaged file's state refused with play going on.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRRoom.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RavuroProgram, ARoundSavedByTheShellComesBackAfterALostRound) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  me.GetSettings()->playersWanted[DemoShell::kRavuroZuziv] = 1;
  ASSERT_TRUE(me.Write());
  program.RunUntilRoom(1000);
  program.shell()->NewRoom(DemoShell::kRavuroZuziv);
  program.RunUntilRoom(DemoShell::kRavuroZuziv, 60);
  program.RunFrames(40);
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program.RunFrames(2);
  PRRoom *room = PRRoom::Current();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->GetPanels()->HasButton());
  SendToRoom(room, kEventKeyTyped, 13);
  program.RunFrames(10);
  ASSERT_EQ(room->GetState(), 3) << "round 1 in play";
  EXPECT_EQ(room->GetCredits(), 2);

  room->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Ravuro round");
  program.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);

  // Lost: a credit is used and the round is announced again.
  room->DeadZoneReached(0);
  program.RunFrames(200);
  EXPECT_EQ(room->GetCredits(), 1);
  EXPECT_EQ(room->GetState(), 1);

  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  room->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(5);
  compat::ScriptMessageBoxAnswers({});
  ASSERT_EQ(PRRoom::Current(), room);
  EXPECT_EQ(room->GetCredits(), 2);
  EXPECT_EQ(room->GetState(), 1);
  EXPECT_EQ(room->GetPanels()->TextOf(0), "1") << "round 1 announced again";
  EXPECT_FALSE(room->IsGameOver());
  program.SavePicture("ravuro_restored");

  // A damaged state: refused with one message, the game as it was.
  uint8_t state[20];
  room->GetSaveData(state);
  state[0] = 0xFF, state[3] = 0x7F; // credits far out of range
  EXPECT_FALSE(room->CheckSaveData(state));
  const size_t boxes = compat::ShownMessageBoxes().size();
  room->SetSaveData(state);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), boxes + 1);
  EXPECT_EQ(room->GetCredits(), 2);
}
