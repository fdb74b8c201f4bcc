// The player's music switch in the sampler: Anagrams' song plays with it on and not with it
// off, the shell's own background music stays off on the main screen either way, and a
// switch the set-up wizard turned off comes back on in the Environment dialog.
#include "tests/Demo/anagrams/anagrams_room_entry.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "shell/EnvironmentDialog.h"
#include "shell/Room.h"
#include "shell/SetupWizardDialog.h"
#include "shell/samplermenutables.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The song number a running round of Anagrams is expected to ask the shell for.
const int kAnagramsSong = 3000;
}

TEST(SamplerMusic, AnagramsSongFollowsThePlayersSwitch) {
  // Each pass builds its own sandbox, so the pass with music off can't inherit a song that the
  // first pass started.
  for (int on : {1, 0}) {
    SCOPED_TRACE(on ? "music on" : "music off");
    SamplerSandbox program;
    ASSERT_EQ(EnterAnagramsRoom(program), "");
    // Written straight into the settings, with no dialog to pass the change on. It therefore has
    // to be in place before the Start button begins the round.
    program.shell()->GetMainPlayer()->GetSettings()->musicOn = uint8_t(on);
    AnagramsRoom *room = AnagramsRoom::Current();
    ASSERT_NE(room, nullptr);
    room->GetDisplay()->GetStartButton()->DoClick();
    program.RunFrames(5);
    // Shows that the round really began. Without this the pass with music off would also succeed
    // if the button did nothing.
    ASSERT_FALSE(room->IsGameOver());
    EXPECT_EQ(program.shell()->IsMusicOn(), on == 1);
    EXPECT_EQ(program.shell()->GetPlayingSong() == kAnagramsSong, on == 1);
    EXPECT_EQ(program.shell()->IsSongPlaying(), on == 1) << "the song streams from the data set";
  }
}

TEST(SamplerMusic, TheMainScreenHasNoBackgroundSong) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.shell()->GetMainPlayer()->GetSettings()->musicOn = 1;
  program.RunUntilRoom(1000);
  // Asks for the music to be brought up to date, so the silence checked below isn't merely the
  // result of nobody having asked.
  program.shell()->UpdateMusic();
  program.RunFrames(2);
  // The switch is still on while no song plays, so the silence belongs to the main screen and not
  // to the setting.
  EXPECT_TRUE(program.shell()->IsMusicOn());
  EXPECT_FALSE(program.shell()->IsSongPlaying());
}

namespace {
// Options > Environment, as a person chooses it in a game room.
EnvironmentDialog *OpenEnvironmentFromTheMenu(SamplerSandbox &program) {
  // A missing menu or a missing item both end in a null result, which the callers check before
  // they use the dialog. The frames after the click give the dialog time to open.
  vokMenu *menu = gCurrentShellRoom->OpenMenu(samplermenu::kGameOptionsMenu, 0, 0, 0, nullptr, false);
  if (!menu || !menu->GetItem(samplermenu::kEnvironment))
    return nullptr;
  menu->GetItem(samplermenu::kEnvironment)->DoClick();
  program.RunFrames(2);
  return gEnvironmentDialog;
}
} // namespace

TEST(SamplerMusic, MusicTheWizardTurnedOffComesBackOnInTheEnvironmentDialog) {
  SamplerSandbox program;
  ASSERT_EQ(EnterAnagramsRoom(program), "");
  Player &me = *program.shell()->GetMainPlayer();
  me.GetSettings()->musicOn = 1;
  AnagramsRoom *room = AnagramsRoom::Current();
  ASSERT_NE(room, nullptr);
  room->GetDisplay()->GetStartButton()->DoClick();
  program.RunFrames(5);
  ASSERT_EQ(program.shell()->GetPlayingSong(), kAnagramsSong);

  // The wizard's music page: the box unchecked, and the text says where it comes back.
  dynamic_cast<Room *>(gCurrentShellRoom)->OpenSetupWizard(nullptr);
  ASSERT_NE(gSetupWizardDialog, nullptr);
  // One step forward from the first page leads to the music page.
  gSetupWizardDialog->ButtonPressed(SetupWizardDialog::kNext);
  const std::string musicText = gSetupWizardDialog->GetText(13)->GetText();
  EXPECT_NE(musicText.find("Environment"), std::string::npos) << musicText;
  vokCheckBox *wizardMusic = gSetupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstCheckBox + 2);
  ASSERT_NE(wizardMusic, nullptr);
  // A check box that is found need not be on the page in view, so its being shown is checked as
  // well.
  ASSERT_TRUE(wizardMusic->IsShown());
  // The setting was 1 when the wizard opened, so the box starts checked and one toggle clears it.
  wizardMusic->Toggle();
  ASSERT_FALSE(wizardMusic->IsChecked());
  gSetupWizardDialog->ButtonPressed(SetupWizardDialog::kNext);
  gSetupWizardDialog->ButtonPressed(SetupWizardDialog::kDone);
  program.RunFrames(2);
  // The setting and the sound are checked apart: the wizard has to store the choice and also stop
  // the song already playing.
  ASSERT_EQ(me.GetSettings()->musicOn, 0);
  ASSERT_FALSE(program.shell()->IsSongPlaying()) << "the wizard stopped the song";

  // Options > Environment: the switch stands in its row, between animations and sounds.
  EnvironmentDialog *dialog = OpenEnvironmentFromTheMenu(program);
  ASSERT_NE(dialog, nullptr);
  vokCheckBox *music = dialog->GetCheckBox(EnvironmentDialog::kMusic);
  ASSERT_NE(music, nullptr) << "the Environment dialog has the music switch";
  EXPECT_STREQ(music->GetLabelText(), "Background music");
  EXPECT_FALSE(music->IsChecked());
  const vokCheckBox *animations = dialog->GetCheckBox(EnvironmentDialog::kAnimations);
  const vokCheckBox *effects = dialog->GetCheckBox(EnvironmentDialog::kSoundEffects);
  ASSERT_NE(animations, nullptr);
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(music->GetX(), animations->GetX());
  // Rows are 25 apart. With animations at 100, music stands at 125 and sound effects at 150.
  EXPECT_EQ(music->GetY(), animations->GetY() + 25);
  EXPECT_EQ(effects->GetY(), music->GetY() + 25);
  music->Toggle();
  dialog->ButtonPressed(EnvironmentDialog::kOk);
  program.RunFrames(3);
  // The dialog is gone after OK, so the pointers taken from it are not used again; the later part
  // opens a new one.
  EXPECT_EQ(gEnvironmentDialog, nullptr);
  EXPECT_EQ(me.GetSettings()->musicOn, 1);
  EXPECT_TRUE(program.shell()->IsMusicOn());
  // The round was never ended, so turning the switch on has to bring back its own song without
  // another press of Start.
  EXPECT_EQ(program.shell()->GetPlayingSong(), kAnagramsSong);
  EXPECT_TRUE(program.shell()->IsSongPlaying()) << "the round's song plays again";
  // A second player object is filled from the file, because the signed-in player would show the
  // new value even if it had not been written. The test owns this object and deletes it.
  Player *stored = program.shell()->NewPlayer();
  ASSERT_TRUE(stored->Read("user0.log"));
  EXPECT_EQ(stored->GetSettings()->musicOn, 1) << "the switch is in the player file";
  delete stored;

  // And off again from there.
  dialog = OpenEnvironmentFromTheMenu(program);
  ASSERT_NE(dialog, nullptr);
  // The reopened dialog must take its state from the setting just stored, so one toggle now turns
  // the music off.
  ASSERT_TRUE(dialog->GetCheckBox(EnvironmentDialog::kMusic)->IsChecked());
  dialog->GetCheckBox(EnvironmentDialog::kMusic)->Toggle();
  dialog->ButtonPressed(EnvironmentDialog::kOk);
  program.RunFrames(3);
  EXPECT_EQ(me.GetSettings()->musicOn, 0);
  EXPECT_FALSE(program.shell()->IsSongPlaying());
  EXPECT_EQ(program.AssertionReports(), std::vector<std::string>{});
}
