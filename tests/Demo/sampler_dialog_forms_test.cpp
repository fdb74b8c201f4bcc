// The shell's dialogs in the sampler's older form, with the data set: the sign-in's
// picture, radio-button places, face tool and line-viewer room, and the etched lines every
// dialog draws, Backgammon's score dialog among them, in the sampler's two colours (pixels
// read from the window).
#include "sampler_sandbox.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/ScoreDialog.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/AboutDialog.h"
#include "shell/KelvoDialog.h"
#include "shell/LoginDialog.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/facefiles.h"
#include "shell/personkeeper.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {
const uint32_t kShadow = 0x709EC4, kLight = 0xF2F6FC; // (112, 158, 196), (242, 246, 252)
const int kMainScreen = 1000;

uint32_t PixelAt(int x, int y) {
  VWindow *window = gApplication->GetWindow();
  window->RedrawAll();
  return window->GetFrameBuffer()->GetPixel(x, y) & 0xFFFFFF;
}

void WritePerson(const char *file, const char *name, const char *ownFace) {
  Player player;
  player.Reset(0, ownFace ? kPersonWithOwnFace : kPerson);
  std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
  if (ownFace)
    std::snprintf(player.GetSettings()->faceFile, sizeof player.GetSettings()->faceFile, "%s", ownFace);
  ASSERT_TRUE(player.SetFileName(file));
  ASSERT_TRUE(player.Write());
}

class NobodyListed : public PersonRows {
public:
  int CountRows() override { return 0; }
  const char *GetRowName(int) override { return ""; }
  const char *GetRowFile(int) override { return ""; }
  int GetSelectedRow() override { return -1; }
  void AddNewPersonRow(const char *, const char *) override {}
  void RemoveRow(int) override {}
  void SelectRow(int) override {}
  bool IsStartupForm() override { return false; }
  int GetRoomToGo() override { return -1; }
  void CloseSignIn() override {}
};

// Gamesampler on its main screen with a person signed in; Fay, on file, has a face of her own.
class SamplerDialogForms : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.SignInMainPlayer("Ann");
    program.RunUntilRoom(kMainScreen);
    std::ofstream(program.ProgramFolder() / "Kelvo" / "face01.fac", std::ios::binary)
        << std::string(kFaceRecordBytes, '\0');
    WritePerson("user1.log", "Fay", "face01.fac");
  }
  LoginDialog &OpenSignIn() {
    gCurrentShellRoom->OpenLoginDialog(0, 1, -1, -1, 0);
    EXPECT_NE(gLoginDialog, nullptr);
    program.RunFrames(1);
    return *gLoginDialog;
  }
  SamplerSandbox program;
};
} // namespace

TEST_F(SamplerDialogForms, SignInHasTheOlderPictureRadioPlacesAndColours) {
  LoginDialog &dialog = OpenSignIn();
  EXPECT_EQ(dialog.GetPicture(), 3300215);
  struct Radio {
    int id, x, y;
  };
  for (const Radio r : {Radio{LoginDialog::kStandardFaceRadio, 345, 198}, Radio{LoginDialog::kOwnFaceRadio, 345, 223}}) {
    const vokRadioButton *button = dialog.GetRadioButton(r.id, LoginDialog::kFaceKindGroup);
    ASSERT_NE(button, nullptr) << r.id;
    EXPECT_EQ(button->GetX(), r.x) << r.id;
    EXPECT_EQ(button->GetY(), r.y) << r.id;
  }
  program.SavePicture("sampler-sign-in");
  // The vertical etched line at (259, 35) and the horizontal one at (3, 384).
  const int left = dialog.GetLeft(), top = dialog.GetTop();
  EXPECT_EQ(PixelAt(left + 259, top + 100), kShadow);
  EXPECT_EQ(PixelAt(left + 260, top + 100), kLight);
  EXPECT_EQ(PixelAt(left + 100, top + 384), kShadow);
  EXPECT_EQ(PixelAt(left + 100, top + 385), kLight);
}

// Fay's own face is shown and its radio button chosen, yet the older tool starts on no face.
TEST_F(SamplerDialogForms, SignInOpensTheFaceToolWithNoFace) {
  LoginDialog &dialog = OpenSignIn();
  dialog.SelectRow(dialog.GetList()->FindItem("Fay"));
  program.RunFrames(1);
  const LoginListBoxItem *fay = dialog.GetSelectedItem();
  ASSERT_NE(fay, nullptr);
  ASSERT_EQ(fay->faceKind, kPersonWithOwnFace);
  ASSERT_EQ(dialog.GetRadioButtonGroup(LoginDialog::kFaceKindGroup)->GetSelectedId(), LoginDialog::kOwnFaceRadio);
  dialog.ButtonPressed(4);
  ASSERT_NE(gKelvoDialog, nullptr);
  EXPECT_STREQ(gKelvoDialog->GetFaceFile(), "");
  EXPECT_FALSE(dialog.IsShown()) << "the tool covers the dialog";
}

TEST_F(SamplerDialogForms, SignInsLineViewerButtonGoesToTheSamplersLineViewer) {
  OpenSignIn().ButtonPressed(1000);
  program.RunUntilRoom(1004, 60);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), 1004);
  EXPECT_EQ(gLoginDialog, nullptr);
}

// The framework's etched line (a shadow, then a light line a pixel right and lower) in the
// dialogs that draw it: the about box, the new-player dialog and Backgammon's score dialog,
// which also takes the sampler's picture.
TEST_F(SamplerDialogForms, EtchedLinesOfTheSmallDialogsTakeTheSamplersColours) {
  struct Case {
    const char *name, *picture;
    std::function<vokPlane *()> open;
    std::function<void()> close;
  };
  NobodyListed persons;
  PersonKeeper keeper(persons);
  const Case cases[] = {
      {"about box", "sampler-about-box-line",
       [] {
         gCurrentShellRoom->HandleMenuCommand(samplermenu::kAbout, samplermenu::kHelpMenu);
         return gShell->GetModalPlane();
       },
       [] { gCurrentShellRoom->CloseAbout(); }},
      {"new player", "sampler-new-player",
       [&] {
         keeper.OpenNewPlayer();
         return static_cast<vokPlane *>(keeper.GetNewPlayerDialog());
       },
       [&] { keeper.CancelNewPlayer(); }},
      {"backgammon score", "sampler-backgammon-score-dialog",
       [&] {
         gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
         program.RunUntilRoom(DemoShell::kBackgammon, 60);
         if (!roomBack)
           return static_cast<vokPlane *>(nullptr);
         roomBack->OpenScoreDialog();
         return static_cast<vokPlane *>(roomBack->GetScoreDialog());
       },
       [] { roomBack->CloseScoreDialog(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    vokPlane *dialog = c.open();
    ASSERT_NE(dialog, nullptr);
    program.RunFrames(1);
    EXPECT_EQ(dialog->GetPicture(), 3300243);
    // Every one draws its line 252 long at (2, 124).
    for (int along : {0, 125, 251}) {
      const int x = dialog->GetLeft() + 2 + along, y = dialog->GetTop() + 124;
      EXPECT_EQ(PixelAt(x, y), kShadow) << along;
      EXPECT_EQ(PixelAt(x + 1, y + 1), kLight) << along;
    }
    program.SavePicture(c.picture);
    c.close();
    program.RunFrames(2);
  }
}

// Quit answered Yes in the sign-in at the start brings the music up to date on the way out:
// the sampler has no background music of the shell's, so a song that plays stops.
TEST(SamplerSignInQuit, QuitAnsweredYesClosesTheDialogAndUpdatesTheMusic) {
  SamplerSandbox program;
  program.Start();
  program.RunUntilRoom(kMainScreen);
  ASSERT_NE(gLoginDialog, nullptr) << "nobody is signed in";
  Shell &shell = *program.shell();
  shell.PlaySong(3000); // Anagrams' song
  ASSERT_TRUE(shell.IsSongPlaying());
  compat::ScriptMessageBoxAnswers({IDYES});
  gLoginDialog->ButtonPressed(1);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "the quit question";
  EXPECT_EQ(gLoginDialog, nullptr) << "Yes closes the dialog";
  EXPECT_FALSE(shell.IsSongPlaying()) << "the music was brought up to date";
}
