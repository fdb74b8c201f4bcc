// The environment dialog and the setup wizard in a running Gamehall: values read when the
// dialog opens and stored at OK or Apply, the music list, what is greyed without the disc,
// the music they start and stop, and the wizard's pages for the signed-in or a new person.
#include "shell/EnvironmentDialog.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SetupWizardDialog.h"
#include "shell/roomdialogs.h"
#include "shell/shellglobals.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/voktext.h"
#include "voklib/vokslider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <strings.h>
#include <string>
#include <vector>

namespace {
// Runs a sandboxed Gamehall with a person read from a file, works the controls of the environment
// dialog and setup wizard by id, and compares the outcome in three places: the signed-in player's
// settings in memory, his file read back from disk, and the song the shell reports as playing.
// Start comes first in each test, because it boots the program and ties seat 0 to user0.log. The
// dialogs are reached through globals that turn null on closing, so a reference taken from one is
// not to be used after OK, Cancel or Done.
const int kMainScreen = 1000, kGame = 7; // a stand-in game room

// The 16-byte name buffer leaves seven characters for the number besides "user", ".log" and the
// terminator. A failed ASSERT here returns from this helper only, and the calling test goes on.
void WritePerson(int number, const char *name, uint8_t musicOn) {
  Player player;
  player.Reset(0, kPerson);
  std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
  player.GetSettings()->musicOn = musicOn;
  char file[16];
  std::snprintf(file, sizeof file, "user%d.log", number);
  ASSERT_TRUE(player.SetFileName(file));
  ASSERT_TRUE(player.Write());
}

// Reads into a new Player, so the result shows what is on disk and nothing of the signed-in
// player's state in memory. The check is an EXPECT because gtest's ASSERT macros cannot be used in
// a function that returns a value.
Player Reread(const char *file) {
  Player player;
  EXPECT_TRUE(player.Read(file));
  return player;
}

class EnvironmentTest : public ::testing::Test {
protected:
  // Gamehall with "Me" (user0.log) signed in, on the main screen or in a game room.
  void Start(int room, uint8_t musicOn = 1) {
    // Has to be 1 before the program starts: the intro movie test relies on the box being
    // unchecked when the dialog first opens.
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    WritePerson(0, "Me", musicOn);
    // Reading the file into the main player makes user0.log the file that OK, Apply and Done
    // write, which is where the tests look for stored values.
    ASSERT_TRUE(program.shell()->GetMainPlayer()->Read("user0.log"));
    std::fill(std::begin(program.shell()->GetMainPlayer()->GetSettings()->showGettingStarted),
              std::end(program.shell()->GetMainPlayer()->GetSettings()->showGettingStarted), 0);
    // The sign-in dialog may or may not be up at this point, so it is closed only if it exists,
    // before the room changes.
    if (gLoginDialog)
      gCurrentShellRoom->CloseLoginDialog();
    program.shell()->NewRoom(room);
    program.RunFrames(3);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), room);
  }
  // The reference holds until OK or Cancel sets gEnvironmentDialog to null; Apply leaves the same
  // object open. A test that needs the dialog afterwards calls Open again.
  EnvironmentDialog &Open() {
    gCurrentShellRoom->OpenEnvironmentDialog();
    return *gEnvironmentDialog;
  }
  GameSettings &Mine() { return *program.shell()->GetMainPlayer()->GetSettings(); }
  // Runs a frame and redraws the whole window so that the picture shows the current controls. The
  // picture is only saved for viewing; no test compares it.
  void SavePicture(const char *name) {
    program.RunFrames(1);
    if (VWindow *window = gApplication->GetWindow()) {
      window->RedrawAll();
      SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
    }
  }
  // gFramework is global and outlives the fixture, so the flag set by the disc test would
  // otherwise carry over and disable the media boxes in later tests.
  void TearDown() override { gFramework.fullCopy = false; }
  GamehallSandbox program;
};
} // namespace

TEST_F(EnvironmentTest, TheSpeedSliderIsTenMinusTheStoredSpeed) {
  Start(kGame);
  struct Case {
    int stored, slider;
  };
  // The middle case is followed by both ends of the range: a stored 0 shows as 10 and a stored 10
  // as 0. The speed is set afresh in each round, so what the previous OK stored does not matter.
  for (const Case c : {Case{3, 7}, Case{0, 10}, Case{10, 0}}) {
    Mine().speed = static_cast<uint8_t>(c.stored);
    EnvironmentDialog &dialog = Open();
    EXPECT_EQ(dialog.GetSlider(EnvironmentDialog::kSpeed)->GetValue(), c.slider) << c.stored;
    // Putting the slider on the old stored number always moves it here and tests the reverse
    // conversion: with 3 stored the slider opens at 7, is moved to 3, and OK writes 10 - 3 = 7.
    dialog.GetSlider(EnvironmentDialog::kSpeed)->SetValue(c.stored, true);
    dialog.ButtonPressed(EnvironmentDialog::kOk);
    EXPECT_EQ(gEnvironmentDialog, nullptr);
    EXPECT_EQ(Reread("user0.log").GetSettings()->speed, 10 - c.stored);
    program.RunFrames(1);
  }
}

TEST_F(EnvironmentTest, ApplyThenCancelKeepsWhatApplyWrote) {
  Start(kGame);
  EnvironmentDialog &dialog = Open();
  SavePicture("environment-in-game");
  dialog.GetCheckBox(EnvironmentDialog::kSoundEffects)->Uncheck();
  dialog.GetSlider(EnvironmentDialog::kAttitude)->SetValue(2, true);
  dialog.ButtonPressed(EnvironmentDialog::kApply);
  ASSERT_EQ(gEnvironmentDialog, &dialog) << "Apply leaves it open";
  // Apply has already written 2, so this 9 exists only in the control. Cancel drops it, and the
  // file must still read 2.
  dialog.GetSlider(EnvironmentDialog::kAttitude)->SetValue(9, true);
  dialog.GetCheckBox(EnvironmentDialog::kIntroMovie)->Uncheck();
  dialog.ButtonPressed(EnvironmentDialog::kCancel);
  EXPECT_EQ(gEnvironmentDialog, nullptr);
  Player stored = Reread("user0.log");
  EXPECT_EQ(stored.GetSettings()->soundEffectsOn, 0);
  EXPECT_EQ(stored.GetSettings()->attitude, 2);
  EXPECT_FALSE(gShellGlobals.introMovieWanted) << "Cancel stores nothing more";
}

TEST_F(EnvironmentTest, TheIntroMovieBoxIsTheSkipMovieKey) {
  Start(kGame);
  EnvironmentDialog &dialog = Open();
  EXPECT_FALSE(dialog.GetCheckBox(EnvironmentDialog::kIntroMovie)->IsChecked()) << "SkipMovie is 1";
  dialog.GetCheckBox(EnvironmentDialog::kIntroMovie)->Check();
  dialog.ButtonPressed(EnvironmentDialog::kOk);
  // The box has the opposite sense of the key: checked is stored as 0. The default of 1 makes a
  // missing key fail the check too.
  EXPECT_EQ(gApplication->GetIniFile()->GetInt("SkipMovie", 1), 0);
  EXPECT_TRUE(gShellGlobals.introMovieWanted);
}

TEST_F(EnvironmentTest, TheMusicListIsSortedWithRandomLastAndChangesTheSong) {
  Start(kGame);
  EnvironmentDialog &dialog = Open();
  vokListBox *list = dialog.GetListBox(EnvironmentDialog::kMusicList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), program.shell()->GetNumMusicChoices() + 1);
  // Compares neighbouring rows without regard to case and stops before the last row, because the
  // random entry stands last whatever its text. With four rows, only 0 with 1 and 1 with 2 are
  // compared.
  for (int i = 1; i + 1 < list->GetItemCount(); ++i)
    EXPECT_LE(strcasecmp(list->GetItemTextAt(i - 1), list->GetItemTextAt(i)), 0) << i;
  EXPECT_STREQ(list->GetItemTextAt(list->GetItemCount() - 1), program.shell()->GetString("SID_SHELL_RANDOM"));
  EXPECT_TRUE(list->IsEnabled()) << "inside a game the choice can change";
  // Two less than the count is the last real piece, just above the random entry. The row is not
  // taken for a song number: the dialog translates it, and that value is what the settings and the
  // shell must show.
  const int last = list->GetItemCount() - 2;
  list->SetSelection(last, true);
  const int chosen = dialog.GetSelectedMusic();
  dialog.ButtonPressed(EnvironmentDialog::kApply);
  EXPECT_EQ(Mine().musicChoice, chosen);
  EXPECT_EQ(program.shell()->GetPlayingSong(), chosen);
  dialog.GetCheckBox(EnvironmentDialog::kMusic)->Uncheck();
  dialog.ButtonPressed(EnvironmentDialog::kOk);
  EXPECT_EQ(program.shell()->GetPlayingSong(), -1) << "music off stops it";
}

TEST_F(EnvironmentTest, OnTheMainScreenTheMusicListIsDisabledAndWithoutTheDiscTheMediaBoxesToo) {
  Start(kMainScreen);
  EnvironmentDialog &dialog = Open();
  EXPECT_FALSE(dialog.GetListBox(EnvironmentDialog::kMusicList)->IsEnabled());
  EXPECT_TRUE(dialog.GetCheckBox(EnvironmentDialog::kSpeech)->IsEnabled());
  SavePicture("environment-main-screen");
  dialog.ButtonPressed(EnvironmentDialog::kCancel);
  program.RunFrames(1);
  // Set while no dialog is open, and followed by a move into a game room. The music list is
  // enabled there with the flag off, so finding it disabled below can only come from this flag and
  // not from the room.
  gFramework.fullCopy = true;
  program.shell()->NewRoom(kGame);
  program.RunFrames(3);
  EnvironmentDialog &again = Open();
  for (int id : {EnvironmentDialog::kSpeech, EnvironmentDialog::kAnimations, EnvironmentDialog::kMusic})
    EXPECT_FALSE(again.GetCheckBox(id)->IsEnabled()) << id;
  EXPECT_TRUE(again.GetCheckBox(EnvironmentDialog::kSoundEffects)->IsEnabled());
  EXPECT_FALSE(again.GetListBox(EnvironmentDialog::kMusicList)->IsEnabled()) << "even inside a game";
}

TEST_F(EnvironmentTest, TheWizardsNextAndBackStopAtTheEnds) {
  Start(kMainScreen);
  gCurrentShellRoom->OpenSetupWizard(nullptr);
  ASSERT_NE(gSetupWizardDialog, nullptr);
  SetupWizardDialog &wizard = *gSetupWizardDialog;
  // A null argument makes the wizard edit the signed-in player himself rather than a copy.
  EXPECT_EQ(wizard.GetPlayer(), program.shell()->GetMainPlayer());
  EXPECT_FALSE(wizard.GetButton(SetupWizardDialog::kBack)->IsEnabled());
  EXPECT_TRUE(wizard.GetCheckBox(3)->IsShown());
  EXPECT_FALSE(wizard.GetCheckBox(4)->IsShown());
  SavePicture("wizard-page-1");
  wizard.ButtonPressed(SetupWizardDialog::kNext);
  EXPECT_TRUE(wizard.GetCheckBox(4)->IsShown());
  EXPECT_FALSE(wizard.GetCheckBox(3)->IsShown());
  EXPECT_TRUE(wizard.GetButton(SetupWizardDialog::kNext)->IsEnabled());
  // Pages count from 0, so the second Next reaches page 2, the last one. Box 3, box 4 and text 14
  // each mark one page, which is how the test sees that a page's controls are shown and hidden.
  wizard.ButtonPressed(SetupWizardDialog::kNext);
  EXPECT_EQ(wizard.GetPage(), 2);
  EXPECT_FALSE(wizard.GetButton(SetupWizardDialog::kNext)->IsEnabled());
  EXPECT_TRUE(wizard.GetText(14)->IsShown());
  wizard.ButtonPressed(SetupWizardDialog::kBack);
  EXPECT_TRUE(wizard.GetButton(SetupWizardDialog::kNext)->IsEnabled());
  EXPECT_EQ(wizard.GetPage(), 1);
  wizard.ButtonPressed(SetupWizardDialog::kDone);
  EXPECT_EQ(gSetupWizardDialog, nullptr);
}

TEST_F(EnvironmentTest, DoneOnTheFirstPageStoresEveryPageAndStopsTheMusicItTurnedOff) {
  Start(kMainScreen);
  program.shell()->UpdateMusic();
  // Without a song playing here, the -1 expected at the end would prove nothing about Done
  // stopping it.
  ASSERT_NE(program.shell()->GetPlayingSong(), -1);
  gCurrentShellRoom->OpenSetupWizard(nullptr);
  SetupWizardDialog &wizard = *gSetupWizardDialog;
  wizard.GetCheckBox(3)->Uncheck();              // speech, on this page
  wizard.GetSlider(0)->SetValue(8, true);        // attitude
  // Controls on pages not yet visited exist already and can be changed. Done reads them all, so an
  // untouched one such as animations is written back with the value it had.
  wizard.GetCheckBox(5)->Uncheck();              // music, on a page never shown
  wizard.ButtonPressed(SetupWizardDialog::kDone);
  Player stored = Reread("user0.log");
  EXPECT_EQ(stored.GetSettings()->speechOn, 0);
  EXPECT_EQ(stored.GetSettings()->attitude, 8);
  EXPECT_EQ(stored.GetSettings()->musicOn, 0);
  EXPECT_EQ(stored.GetSettings()->animationsOn, 1);
  EXPECT_EQ(program.shell()->GetPlayingSong(), -1);
}

TEST_F(EnvironmentTest, ANewPersonsWizardEditsThatPersonAndLeavesTheMusicAlone) {
  Start(kMainScreen);
  program.shell()->UpdateMusic();
  const int song = program.shell()->GetPlayingSong();
  ASSERT_NE(song, -1);
  gCurrentShellRoom->OpenLoginDialog(0, 1, -1, -1, 0);
  // The wizard keeps a pointer to this very object, so it has to live until Done. It has a file
  // name and a file of its own, which lets the test tell its stored music flag from that of
  // user0.log.
  Player newcomer;
  newcomer.Reset(0, kPerson);
  std::snprintf(newcomer.GetSettings()->name, sizeof newcomer.GetSettings()->name, "New");
  ASSERT_TRUE(newcomer.SetFileName("user5.log"));
  ASSERT_TRUE(newcomer.Write());
  gCurrentShellRoom->OpenSetupWizard(&newcomer);
  ASSERT_NE(gSetupWizardDialog, nullptr);
  EXPECT_EQ(gSetupWizardDialog->GetPlayer(), &newcomer);
  gSetupWizardDialog->GetCheckBox(5)->Uncheck();
  gSetupWizardDialog->ButtonPressed(SetupWizardDialog::kDone);
  EXPECT_EQ(Reread("user5.log").GetSettings()->musicOn, 0);
  EXPECT_EQ(Reread("user0.log").GetSettings()->musicOn, 1) << "the signed-in person is untouched";
  EXPECT_EQ(program.shell()->GetPlayingSong(), song) << "the sign-in dialog is open";
}

TEST_F(EnvironmentTest, SwitchingToAPersonWithoutMusicStopsIt) {
  Start(kMainScreen);
  // Quiet's file is written before the sign-in dialog opens, since the dialog's list is searched
  // for that name straight away.
  WritePerson(1, "Quiet", 0);
  program.shell()->UpdateMusic();
  ASSERT_NE(program.shell()->GetPlayingSong(), -1);
  gCurrentShellRoom->OpenLoginDialog(0, 1, -1, -1, 0);
  ASSERT_NE(gLoginDialog, nullptr);
  gLoginDialog->SelectRow(gLoginDialog->GetList()->FindItem("Quiet"));
  gLoginDialog->OnOk();
  EXPECT_STREQ(program.shell()->GetPlayerName(0), "Quiet");
  EXPECT_EQ(program.shell()->GetPlayingSong(), -1);
}

TEST_F(EnvironmentTest, TheHelpBoxNamesTheControlUnderThePointerAndRandomMusicPlaysAPiece) {
  Start(kGame);
  EnvironmentDialog &dialog = Open();
  struct Case {
    const vokFeature *control;
    const char *key;
  };
  vokListBox *list = dialog.GetListBox(EnvironmentDialog::kMusicList);
  // The slider and the list are given by an inner part, the ruler and the background, whose
  // rectangle supplies the pointer position. The expected text is looked up by key, so the test
  // does not depend on its wording.
  const Case cases[] = {
      {dialog.GetButton(EnvironmentDialog::kApply), "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY"},
      {dialog.GetCheckBox(EnvironmentDialog::kSoundEffects), "SID_BOARD_ENVIRONMENT_ROLLOVER_SOUNDS"},
      {dialog.GetSlider(EnvironmentDialog::kSpeed)->GetRuler(), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED"},
      {list->GetBackground(), "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE"},
  };
  for (const Case &c : cases) {
    ASSERT_NE(c.control, nullptr) << c.key;
    vokEvent event;
    event.type = kEventMouseMoved;
    const RECT r = c.control->GetRect();
    event.x = (r.left + r.right) / 2; // in the dialog's own coordinates, as it hands events on
    event.y = (r.top + r.bottom) / 2;
    EXPECT_TRUE(dialog.ShowRolloverHelp(&event)) << c.key;
    EXPECT_STREQ(dialog.GetHelpBox()->GetHelpText()->GetText(), program.shell()->GetString(c.key)) << c.key;
  }
  list->SetSelection(list->GetItemCount() - 1, true);
  ASSERT_EQ(dialog.GetSelectedMusic(), -1);
  dialog.ButtonPressed(EnvironmentDialog::kApply);
  EXPECT_EQ(Mine().musicChoice, -1);
  // Which piece is drawn is not known beforehand, so the test only asks whether the playing song
  // is among the choices. The setting itself stays -1 and does not take the number of the drawn
  // piece.
  const int playing = program.shell()->GetPlayingSong();
  bool listed = false;
  for (int i = 0; i < program.shell()->GetNumMusicChoices(); ++i)
    listed = listed || program.shell()->GetMusicChoice(i) == playing;
  EXPECT_TRUE(listed) << "a piece drawn from the choices plays";
}
