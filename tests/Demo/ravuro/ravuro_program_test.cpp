// Gamesampler headless into Ravuro Zuziv through the shell's own Save and Restore: a round
// in play saved to a file, the round lost (a credit gone), the file restored (credits and
// round back, announced again), and a damaged file's state refused with play going on.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRRoom.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "Demo/ravuro/PRCreditIndicator.h"
#include "common/LittleEndian.h"
#include "platform/resman.h"
#include "platform/restype.h"
#include "platform/resource.h"
#include "platform/VSound.h"
#include "platform/VApplication.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {
// Ann signed in with a player file and her block's controls choice, round 1 of a one-player
// game in play.
PRRoom *PlayRoundOne(SamplerSandbox &program, int controls = 0) {
  program.Start();
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  if (!me.SetFileName("user0.log"))
    return nullptr;
  me.GetSettings()->playersWanted[DemoShell::kRavuroZuziv] = 1;
  PutLE32(program.shell()->GetMainPlayerGameSettings(DemoShell::kRavuroZuziv) + 12, uint32_t(controls));
  if (!me.Write())
    return nullptr;
  program.RunUntilRoom(1000);
  program.shell()->NewRoom(DemoShell::kRavuroZuziv);
  program.RunUntilRoom(DemoShell::kRavuroZuziv, 60);
  program.RunFrames(40);
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program.RunFrames(2);
  PRRoom *room = PRRoom::Current();
  if (!room || !room->GetPanels()->HasButton())
    return nullptr;
  SendToRoom(room, kEventKeyTyped, 13);
  program.RunFrames(10);
  return room->GetState() == 3 ? room : nullptr;
}

// The file the shell's Save wrote.
fs::path SaveThroughTheShell(SamplerSandbox &program, PRRoom *room) {
  std::set<fs::path> before;
  for (const auto &entry : fs::recursive_directory_iterator(program.ProgramFolder()))
    before.insert(entry.path());
  room->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
  if (!gSaveRestoreDialog)
    return {};
  gSaveRestoreDialog->SetEditBoxText(0, "Ravuro round");
  program.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  for (const auto &entry : fs::recursive_directory_iterator(program.ProgramFolder()))
    if (entry.path().extension() == ".sav" && !before.count(entry.path()))
      return entry.path();
  return {};
}

bool CursorShown() {
  const int count = ShowCursor(TRUE);
  ShowCursor(FALSE);
  return count - 1 >= 0;
}
} // namespace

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
  state[0] = 0xFF, state[3] = 0xFF; // credits below 0
  EXPECT_FALSE(room->CheckSaveData(state));
  const size_t boxes = compat::ShownMessageBoxes().size();
  room->SetSaveData(state);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), boxes + 1);
  EXPECT_EQ(room->GetCredits(), 2);

  // A one-player game with a match round won (each field in range) is none this game
  // leaves: refused for one seat, taken for two, whose match it could be.
  room->GetSaveData(state);
  PutLE32(state + 8, 1);
  PutLE32(state + 4, 1);
  PutLE32(state + 12, 1);
  SavedTable one, two;
  one.seated[0] = true;
  two.seated[0] = two.seated[1] = true;
  EXPECT_FALSE(room->CheckSaveDataFor(state, one));
  EXPECT_TRUE(room->CheckSaveDataFor(state, two));
  state[0] = 7; // credits 7, so a taken state would show
  room->SetSaveData(state);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), boxes + 2);
  EXPECT_EQ(room->GetCredits(), 2);
}

// Saved games are named from the short name "dizor"; one whose person's file is gone is
// refused with the shell's message and deleted, and the round in play goes on.
TEST(RavuroProgram, ASaveIsNamedFromDizorAndRefusedOnceItsPersonIsGone) {
  SamplerSandbox program;
  PRRoom *room = PlayRoundOne(program);
  ASSERT_NE(room, nullptr);
  const fs::path file = SaveThroughTheShell(program, room);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.filename().string().rfind("dizor", 0), 0u) << file;
  EXPECT_EQ(file.filename().string(), "dizor0.sav");

  ASSERT_TRUE(fs::remove(program.ProgramFolder() / "user0.log"));
  compat::ScriptMessageBoxAnswers({IDYES, IDOK});
  room->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(3);
  bool told = false;
  for (const auto &box : compat::ShownMessageBoxes())
    told |= box.text == std::string(GetProductShellString("SID_SHELL_RESTOREDELETEDPLAYER"));
  EXPECT_TRUE(told);
  EXPECT_FALSE(fs::exists(file)) << "the saved game is deleted";
  EXPECT_EQ(room->GetState(), 3) << "the round goes on";
  EXPECT_EQ(room->GetCredits(), 2);
}

// A mouse player's cursor is hidden in play; a New game in the middle of the round brings it
// back before the first panel.
TEST(RavuroProgram, ANewGameMidRoundShowsTheMouseCursorOverTheFirstPanel) {
  SamplerSandbox program;
  PRRoom *room = PlayRoundOne(program, 2);
  ASSERT_NE(room, nullptr);
  program.RunFrames(5);
  ASSERT_FALSE(CursorShown()) << "steering by the mouse hides it";
  room->NewGame(true);
  program.RunFrames(35);
  ASSERT_EQ(room->GetState(), 1);
  EXPECT_TRUE(room->GetPanels()->HasButton());
  EXPECT_TRUE(CursorShown());
}

// A round that ends while paused (a push that fills the last row) is reported when play
// resumes; the credit tokens stay shown in play.
TEST(RavuroProgram, ALossUnderThePauseWaitsForTheResume) {
  SamplerSandbox program;
  PRRoom *room = PlayRoundOne(program);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetCreditIndicator()->ShownTokens(), 2) << "the tokens stay in play";
  SendToRoom(room, kEventKeyTyped, 27);
  ASSERT_TRUE(room->GetGame()->paused);
  room->DeadZoneReached(0); // as the board reports the push that filled row 11
  program.RunFrames(200);
  EXPECT_EQ(room->GetState(), 3);
  EXPECT_EQ(room->GetCredits(), 2);
  SendToRoom(room, kEventKeyTyped, 27);
  EXPECT_FALSE(room->GetGame()->paused);
  EXPECT_FALSE(room->playing) << "the round is over at once";
  program.RunFrames(185);
  EXPECT_EQ(room->GetState(), 1) << "the lost round announced again";
  EXPECT_EQ(room->GetCredits(), 1);
}

// Credits past 9999 (the cheat key adds them) and rounds past 10000 are saved and restored.
TEST(RavuroProgram, ItsOwnSavesWithManyCreditsOrALateRoundAreTaken) {
  SamplerSandbox program;
  PRRoom *room = PlayRoundOne(program);
  ASSERT_NE(room, nullptr);
  room->cheatMode = true;
  room->credits = 9999;
  SendToRoom(room, kEventKeyTyped, 3); // Ctrl+C: one more credit
  ASSERT_EQ(room->GetCredits(), 10000);
  room->GetGame()->GetBoard(0)->round = 10002;
  uint8_t state[20];
  room->GetSaveData(state);
  EXPECT_TRUE(room->CheckSaveData(state));
  room->SetSaveData(state);
  program.RunFrames(3);
  EXPECT_EQ(room->GetCredits(), 10000);
  EXPECT_EQ(room->GetState(), 1);
  EXPECT_EQ(room->GetPanels()->TextOf(0), "10002") << "the round in play announced again";
}

// The game brings its 18 pictures and 19 sounds into the cache as it is made, each found in
// the data set.
TEST(RavuroProgram, TheGamePreloadsItsPicturesAndSounds) {
  SamplerSandbox program;
  PRRoom *room = EnterRavuroRoom(program, 1);
  ASSERT_NE(room, nullptr);
  ASSERT_NE(room->GetGame(), nullptr);
  ResourceManager *resources = gApplication->GetResourceManager();
  const uint32_t pictures[] = {2460, 2461, 2462, 2507, 2508, 2450, 2452, 2453, 2469,
                               2532, 2533, 2511, 2512, 2522, 2510, 2514, 2534, 2537};
  const uint32_t sounds[] = {3014410, 3014400, 3014408, 3014401, 3014402, 3014403, 3014404, 3014405, 3014422, 3014423,
                             3014425, 3014421, 3014420, 3014427, 3014030, 3014428, 3014406, 3014407, 3014429};
  auto check = [&](uint32_t type, uint32_t n) {
    EXPECT_TRUE(resources->IsCached(type, n)) << n;
    Resource *r = resources->GetResource(type, n);
    ASSERT_NE(r, nullptr) << n;
    if (type == kResWAV) {
      auto *sound = dynamic_cast<VSound *>(r);
      EXPECT_TRUE(sound && sound->GetFormat() != VSound::kUndecoded) << n << " is a sound of the data set";
    } else {
      EXPECT_GT(r->GetSize(), 0u) << n << " is in the data set";
    }
    resources->ReleaseResource(r);
  };
  for (uint32_t n : pictures)
    check(kResTEX, n);
  for (uint32_t n : sounds)
    check(kResWAV, n);
}
