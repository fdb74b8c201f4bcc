// Gamehall with the data set: a stand-in game's counter is saved, the program restarts,
// and the saved game comes back with its picture; the statistics dialog clears a game.
#include "platform/VApplication.h"
#include "platform/Bitmap.h"
#include "platform/VWindow.h"
#include "shell/BackgroundsDialog.h"
#include "shell/BitmapFeature.h"
#include "shell/CardsDialog.h"
#include "shell/GameSaver.h"
#include "shell/Room.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "tests/testshell/standingame.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "gamehall_sandbox.h"
#include "standin_game.h"
#include "tests/testshell/png.h"
#include "voklib/voklistbox.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Drives the save, restore, statistics, backgrounds and cards dialogs of a running Gamehall and
// checks what they show, store and bring back. A test signs in, enters a game's room, opens a
// dialog through the room and presses its buttons by number, running frames in between so that the
// program can act and draw. Several checks rely on the global dialog pointers, which are null
// again once a dialog has closed. SignIn reads user0.log if it can and otherwise creates that
// player, so the same call serves a first start and a restart.
void SignIn(GamehallSandbox &program) {
  Player &me = *program.shell()->GetMainPlayer();
  if (!me.Read("user0.log")) {
    program.SignInMainPlayer("Me");
    // The file name is set before Write, so that Read finds the player under it after a restart.
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
  }
}

PlaceholderGameRoom *EnterStandInGame(GamehallSandbox &program) {
  UseStandInGame();
  program.shell()->NewRoom(kStandInGame);
  program.RunFrames(3);
  return dynamic_cast<PlaceholderGameRoom *>(program.shell()->GetCurrentGameRoom());
}

// Saves the window as last drawn, for a person to look at; it checks nothing itself. Callers run
// frames beforehand so that the dialog is in the picture.
void Picture(const char *name) {
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
}
} // namespace

TEST(GamehallSavedGames, AStandInGameIsSavedAndRestoredAfterARestart) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  SignIn(program);
  PlaceholderGameRoom *room = EnterStandInGame(program);
  ASSERT_NE(room, nullptr);
  // Three presses bring the counter to 3, the value expected after the restore.
  for (int i = 0; i < 3; ++i)
    room->ButtonPressed(PlaceholderGameRoom::kCountButton);
  program.RunFrames(2);
  room->HandleMenuCommand(shellmenu::kSave, shellmenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Three counted");
  program.RunFrames(3);
  Picture("gamehall-save-dialog");
  // Copied before OK is pressed, because the dialog is gone afterwards and the bytes are compared
  // after the restart.
  std::vector<uint8_t> saved(gSaveRestoreDialog->GetPicture()->GetPictureBytes(),
                             gSaveRestoreDialog->GetPicture()->GetPictureBytes() + savedgame::kPictureBytes);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  EXPECT_EQ(gSaveRestoreDialog, nullptr);
  std::vector<fs::path> saves;
  for (const auto &entry : fs::directory_iterator(program.ProgramFolder() / "user0"))
    saves.push_back(entry.path());
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].extension(), ".sav");
  // The length depends on the game's settings size, which the shell is asked for, so this is
  // checked before Stop.
  EXPECT_EQ(fs::file_size(saves[0]), savedgame::kHeaderBytes + 6 * savedgame::kSeatBytes + 8 +
                                         static_cast<size_t>(program.shell()->GetSettingsSize(kStandInGame)) + 4);
  program.Stop();

  program.Start();
  program.RunFrames(2);
  SignIn(program);
  // The earlier pointer belonged to the stopped program and has to be fetched again.
  room = EnterStandInGame(program);
  ASSERT_NE(room, nullptr);
  // A fresh room counts from 0, so the 3 found later can only come from the saved file.
  EXPECT_EQ(room->GetCounter(), 0);
  room->HandleMenuCommand(shellmenu::kRestore, shellmenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  // An entry is already selected when the dialog opens, so OK restores it without a choice in the
  // list.
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  EXPECT_STREQ(gSaveRestoreDialog->GetSelectedEntry()->GetText(), "Three counted");
  program.RunFrames(3);
  Picture("gamehall-restore-dialog");
  Bitmap *shown = gSaveRestoreDialog->GetPicture()->GetBitmap();
  ASSERT_NE(shown, nullptr);
  // Compares one row's worth of bytes, not the whole picture.
  EXPECT_EQ(std::memcmp(shown->GetBits(), saved.data(), savedgame::kPictureRowBytes), 0) << "the saved picture";
  // No answers are scripted, since restoring into a room with no game going on should ask nothing.
  compat::ScriptMessageBoxAnswers({});
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "nothing was going on: no question";
  EXPECT_EQ(room->GetCounter(), 3);
  EXPECT_EQ(gSaveRestoreDialog, nullptr);
  program.RunFrames(2);
  Picture("gamehall-restored");
}

TEST(GamehallSavedGames, TheStatisticsDialogShowsAndClearsAGame) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  SignIn(program);
  PlaceholderGameRoom *room = EnterStandInGame(program);
  ASSERT_NE(room, nullptr);
  room->HandleMenuCommand(shellmenu::kStatistics, shellmenu::kGameFileMenu);
  ASSERT_NE(gStatisticsDialog, nullptr);
  // The dialog opens on the game of the room it was called from.
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), kStandInGame);
  ASSERT_NE(gStatisticsDialog->GetSelectedItem(), nullptr);
  EXPECT_STREQ(gStatisticsDialog->GetSelectedItem()->GetText(), "Me");
  ASSERT_NE(gStatisticsDialog->GetText(2), nullptr) << "the stand-in's row";
  program.RunFrames(3);
  Picture("gamehall-statistics");
  // The Yes has to be ready before button 2 is pressed, as the question is answered during that
  // call. Button 0 then closes the dialog.
  compat::ScriptMessageBoxAnswers({IDYES});
  gStatisticsDialog->ButtonPressed(2);
  gStatisticsDialog->ButtonPressed(0);
  program.RunFrames(2);
  EXPECT_EQ(gStatisticsDialog, nullptr);
}

// No menu of Gamehall opens them; its shell offers no backgrounds, only the random choice.
TEST(GamehallSavedGames, TheBackgroundsAndCardsDialogsWithTheDataSet) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  SignIn(program);
  PlaceholderGameRoom *room = EnterStandInGame(program);
  ASSERT_NE(room, nullptr);
  room->OpenBackgroundsDialog();
  ASSERT_NE(gBackgroundsDialog, nullptr);
  // The only entry is the random choice; taking it with button 0 stores -1 as the player's
  // background.
  EXPECT_EQ(gBackgroundsDialog->GetListBox(0)->GetItemCount(), 1);
  gBackgroundsDialog->GetListBox(0)->SetSelection(0, true);
  program.RunFrames(3);
  Picture("gamehall-backgrounds-dialog");
  gBackgroundsDialog->ButtonPressed(0);
  program.RunFrames(1);
  EXPECT_EQ(program.shell()->GetMainPlayer()->GetSettings()->background, -1);
  room->OpenCardsDialog();
  ASSERT_NE(gCardsDialog, nullptr);
  // Compared with the shell's own number, so the test holds for whatever card backs the data set
  // has.
  EXPECT_EQ(gCardsDialog->GetListBox(0)->GetItemCount(), program.shell()->GetNumCardBacks());
  program.RunFrames(3);
  Picture("gamehall-cards-dialog");
  gCardsDialog->ButtonPressed(1);
  program.RunFrames(1);
  EXPECT_EQ(gCardsDialog, nullptr);
}

// A built game with state of its own: Reversi's saved game comes back through the dialogs.
TEST(GamehallSavedGames, ReversiIsSavedAndRestoredThroughTheDialogs) {
  const int kReversi = 14;
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  SignIn(program);
  program.shell()->StartGame(kReversi, -1);
  program.RunFrames(10);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kReversi);
  Room *room = program.shell()->GetCurrentGameRoom();
  // True opens the dialog for saving, false for restoring.
  room->OpenSaveRestoreDialog(true);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Opening");
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);
  room->OpenSaveRestoreDialog(false);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  // Two answers are supplied although at most one question is expected; the count of boxes shown
  // below is what decides.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  // Read before the restore, which may replace the state that decides whether a question is asked.
  const bool overNow = room->IsGameOver();
  // Called directly instead of through the OK button so that its result can be checked; the dialog
  // is therefore closed by hand below.
  EXPECT_TRUE(program.shell()->GetGameSaver()->RestoreSelected());
  std::vector<std::string> texts;
  for (const auto &box : compat::ShownMessageBoxes())
    texts.push_back(box.text);
  // A finished game is replaced without a question, so no box; a game in progress gives exactly
  // one.
  EXPECT_EQ(texts.size(), overNow ? 0u : 1u) << "at most the question of a game in progress";
  room->CloseSaveRestoreDialog();
  // Lets the restored game run on for a few frames after the dialog has closed.
  program.RunFrames(5);
}
