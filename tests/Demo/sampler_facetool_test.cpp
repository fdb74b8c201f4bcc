// The sampler's older face tool with the data set: pages of eight parts and ten page
// buttons, no side choice or centring button, Open and Save through the face save dialog,
// and a Done that offers to store unsaved changes and closes once they are stored.
#include "sampler_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/GameSettings.h"
#include "shell/KVResourceManager.h"
#include "shell/FacePartButton.h"
#include "shell/KelvoDialog.h"
#include "shell/KelvoDialogKVDialog.h"
#include "shell/FacialFeature.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/KelvoFace.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveFaceDialog.h"
#include "shell/roomdialogs.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Drives the face tool through the global gKelvoDialog. A test starts on the main screen with a
// person signed in and the tool open and unedited. The two counting helpers read that global, so
// they may be called only while the tool is open.
class SamplerFaceToolTest : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.SignInMainPlayer("Faye");
    program.RunUntilRoom(1000);
    gCurrentShellRoom->OpenKelvoDialog(nullptr);
    // A fatal failure here keeps the test body from running, so the tests can use gKelvoDialog
    // without checking it first.
    ASSERT_NE(gKelvoDialog, nullptr);
    program.RunFrames(2);
  }
  // Goes through the whole range of kCells rather than the first eight, so a preview left showing
  // past the end of a page raises the count.
  int ShownPreviews() const {
    int shown = 0;
    for (int cell = 0; cell < KelvoDialog::kCells; ++cell)
      shown += gKelvoDialog->GetPreview(cell)->IsShown() ? 1 : 0;
    return shown;
  }
  // Tries 21 ids in a row. An id with no button in the group gives null and is skipped, and a
  // button that exists but is hidden adds nothing, so the result is what the person sees.
  int ShownPageButtons() const {
    int shown = 0;
    for (int id = KelvoDialog::kFirstPageButton; id < KelvoDialog::kFirstPageButton + 21; ++id)
      if (vokRadioButton *button = gKelvoDialog->GetRadioButton(id, KelvoDialog::kPageGroup))
        shown += button->IsShown() ? 1 : 0;
    return shown;
  }
  SamplerSandbox program;
};
} // namespace

TEST_F(SamplerFaceToolTest, PagesHoldEightPartsAndTheSideChoiceAndCentringAreGone) {
  EXPECT_TRUE(gKelvoDialog->IsOlderTool());
  const KelvoFace *face = gKelvoDialog->GetFace();
  // The outline is the torso's second prop, hence the + 1. It must use the view of the torso part
  // itself, with only the cel telling the older form.
  const FacialFeature *torsoOutline = face->GetProp(KelvoFace::GetFirstProp(kTorso) + 1);
  ASSERT_NE(torsoOutline, nullptr);
  EXPECT_EQ(torsoOutline->GetView(), face->GetPart(kTorso));
  EXPECT_EQ(torsoOutline->GetCel(), 4) << "the older faces' torso outline";
  EXPECT_EQ(gKelvoDialog->Editor().GetPartsAPage(), 8);
  gKelvoDialog->CheckBoxChanged(0); // nothing but a kind tab or side choice answers
  vokRadioButton *hairTab = gKelvoDialog->GetRadioButton(int(KelvoDialog::kFirstTab) + kHair, KelvoDialog::kTabGroup);
  ASSERT_NE(hairTab, nullptr);
  hairTab->Check();
  program.RunFrames(1);
  const int hairs = gKelvoDialog->Catalogue().GetCount(kHair, 0);
  // With eight hairs or fewer there would be no second page, and the paging checks below would
  // prove nothing.
  ASSERT_GT(hairs, 8) << "the data set has more than one page of hair";
  EXPECT_EQ(ShownPreviews(), 8);
  // Adding 7 before dividing rounds up to whole pages: 9 hairs give 16 / 8 = 2 pages, 16 give 23 /
  // 8 = 2, and 17 give 24 / 8 = 3.
  EXPECT_EQ(gKelvoDialog->Editor().GetPageCount(), (hairs + 7) / 8);
  EXPECT_LE(ShownPageButtons(), 10);
  gKelvoDialog->ButtonPressed(KelvoDialog::kNextPage);
  EXPECT_EQ(gKelvoDialog->GetCurrentPage(), 1);
  // Pages and part indexes both count from 0, so page 1 begins at index 1 * 8 = 8.
  EXPECT_EQ(gKelvoDialog->GetPreview(0)->GetIndex(), 8) << "the second page starts at the ninth part";

  vokRadioButton *eyeTab = gKelvoDialog->GetRadioButton(int(KelvoDialog::kFirstTab) + kLeftEye, KelvoDialog::kTabGroup);
  eyeTab->Check();
  program.RunFrames(1);
  // The side buttons are expected to be in the group but hidden, unlike a button that was never
  // made, so the lookup has to find them.
  for (int id : {KelvoDialog::kLeftSide, KelvoDialog::kRightSide, KelvoDialog::kBothSides})
    EXPECT_FALSE(gKelvoDialog->GetRadioButton(id, KelvoDialog::kSideGroup)->IsShown()) << id;
  EXPECT_EQ(gKelvoDialog->Editor().GetSide(), KelvoEditor::kBothSides);
  EXPECT_FALSE(gKelvoDialog->GetButton(KelvoDialog::kResetPosition)->IsShown());
  ASSERT_NE(gKelvoDialog->GetButton(KelvoDialog::kSaveAs), nullptr);
  EXPECT_TRUE(gKelvoDialog->GetButton(KelvoDialog::kSaveAs)->IsShown());
  program.RunFrames(1);
  program.SavePicture("sampler-face-tool");
}

// Save stores the face under a typed name and leaves the tool open; Open then lists it.
TEST_F(SamplerFaceToolTest, SaveAndOpenUseTheFaceSaveDialogInTheirModes) {
  // A random face counts as an unsaved change, which gives the IsModified check after the save
  // something to prove.
  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  gKelvoDialog->ButtonPressed(KelvoDialog::kSaveAs);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  EXPECT_TRUE(gSaveFaceDialog->IsSaveMode());
  gSaveFaceDialog->SetEditBoxText(SaveFaceDialog::kNameId, "Grin");
  gSaveFaceDialog->OnOk();
  program.RunFrames(2);
  EXPECT_EQ(gSaveFaceDialog, nullptr);
  ASSERT_NE(gKelvoDialog, nullptr) << "a plain save leaves the tool open";
  EXPECT_FALSE(gKelvoDialog->IsModified());
  EXPECT_TRUE(std::filesystem::exists(program.ProgramFolder() / "Kelvo" / "Grin.fac"));

  // Open uses the same dialog class as Save, and IsSaveMode tells the two apart. The list shows
  // the name as typed, without the ".fac" of the file.
  gKelvoDialog->ButtonPressed(KelvoDialog::kLoad);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  EXPECT_FALSE(gSaveFaceDialog->IsSaveMode());
  EXPECT_EQ(gKelvoDialogKVDialog, nullptr) << "no load dialog";
  EXPECT_TRUE(gSaveFaceDialog->GetList()->HasItem("Grin", true));
  gSaveFaceDialog->Close();
  program.RunFrames(2);
  EXPECT_NE(gKelvoDialog, nullptr);
}

// Done without changes closes at once; with changes it asks: No closes without storing,
// Yes opens the save dialog, and the tool closes after the save, the face worn.
TEST_F(SamplerFaceToolTest, DoneOffersToStoreUnsavedChanges) {
  // The tool from SetUp has not been edited, so no answer needs to be scripted for this press.
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(2);
  EXPECT_EQ(gKelvoDialog, nullptr) << "an unchanged face closes at once";

  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  // The answer has to be in place before Done is pressed, because the question is asked during the
  // press.
  compat::ScriptMessageBoxAnswers({IDNO});
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(2);
  EXPECT_EQ(gKelvoDialog, nullptr);
  EXPECT_EQ(gSaveFaceDialog, nullptr);
  const std::filesystem::path folder = program.ProgramFolder() / "Kelvo";
  // Also shows that the name is still free, so finding the file at the end proves that the Yes
  // round wrote it.
  EXPECT_FALSE(std::filesystem::exists(folder / "Smile.fac"));

  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  compat::ScriptMessageBoxAnswers({IDYES});
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  EXPECT_TRUE(gSaveFaceDialog->IsSaveMode());
  EXPECT_NE(gKelvoDialog, nullptr) << "the tool waits for the save";
  program.RunFrames(1);
  program.SavePicture("sampler-face-save");
  gSaveFaceDialog->SetEditBoxText(SaveFaceDialog::kNameId, "Smile");
  gSaveFaceDialog->OnOk();
  program.RunFrames(2);
  EXPECT_EQ(gKelvoDialog, nullptr) << "closed after the save";
  EXPECT_TRUE(std::filesystem::exists(folder / "Smile.fac"));
  // Storing the file is not enough for the face to be worn: the person's settings must name it and
  // their kind must become the one with an own face.
  const GameSettings &me = *program.shell()->GetMainPlayer()->GetSettings();
  EXPECT_STREQ(me.faceFile, "Smile.fac");
  EXPECT_EQ(me.kind, kPersonWithOwnFace);
}

// From the sign-in, a face stored by the tool is offered there, without a Delete button.
TEST(SamplerFaceToolSignIn, AStoredFaceIsShownWithoutADeleteButton) {
  // Uses a sandbox of its own because the fixture signs a person in, and this test needs the
  // sign-in dialog still open beneath the tool.
  SamplerSandbox program;
  program.Start();
  program.RunFrames(3);
  ASSERT_NE(gLoginDialog, nullptr) << "nobody is signed in yet";
  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  ASSERT_NE(gKelvoDialog, nullptr);
  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  gKelvoDialog->ButtonPressed(KelvoDialog::kSaveAs);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  gSaveFaceDialog->SetEditBoxText(SaveFaceDialog::kNameId, "Wink");
  gSaveFaceDialog->OnOk();
  // The save has cleared the unsaved changes, so Done closes the tool without a question.
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(2);
  ASSERT_EQ(gKelvoDialog, nullptr);
  ASSERT_NE(gLoginDialog, nullptr);
  // Choosing the own-face radio takes the dialog out of standard mode, so the Delete button is
  // checked in the mode where a stored face is shown.
  gLoginDialog->GetRadioButton(LoginDialog::kOwnFaceRadio, LoginDialog::kFaceKindGroup)->Check();
  EXPECT_FALSE(gLoginDialog->IsStandardMode());
  ASSERT_NE(gLoginDialog->GetButton(99), nullptr);
  EXPECT_FALSE(gLoginDialog->GetButton(99)->IsShown());
}

// The players page's face dialog of a person with a made face: no Delete button, and its
// face tool button starts a new face.
TEST_F(SamplerFaceToolTest, TheFaceDialogHasNoDeleteAndItsToolStartsANewFace) {
  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  // A copy, taken while the tool is still open, since the record is compared again after this
  // dialog has been closed.
  const KelvoRecord made = gKelvoDialog->GetFace()->record;
  // Stores directly, without the save dialog. The name "Beard" becomes the "Beard.fac" handed to
  // the face dialog below.
  ASSERT_TRUE(gKelvoDialog->SaveFace("Beard"));
  gCurrentShellRoom->CloseKelvoDialog();
  program.RunFrames(2);

  auto *dialog = new HumanSettingsDialog(kPersonWithOwnFace, 0, "Beard.fac", "Faye");
  // The test opens this dialog by hand in place of the players page, so it also has to set the
  // global and clear it again at the end.
  gHumanSettingsDialog = dialog;
  dialog->CreateControls();
  dialog->Center(0, 0);
  dialog->Open();
  EXPECT_EQ(dialog->GetRadioButtonGroup(0)->GetSelectedId(), HumanSettingsDialog::kCustomRadio);
  EXPECT_FALSE(dialog->GetButton(HumanSettingsDialog::kDelete)->IsShown());
  dialog->ButtonPressed(HumanSettingsDialog::kFaceTool);
  ASSERT_NE(gKelvoDialog, nullptr);
  // Had the tool loaded Beard.fac, its record would equal the copy made above.
  EXPECT_FALSE(SameFace(gKelvoDialog->GetFace()->record, made)) << "a new face, not the chosen one";
  EXPECT_STREQ(gKelvoDialog->GetFaceFile(), "");
  gCurrentShellRoom->CloseKelvoDialog();
  dialog->Dispose();
  // Cleared before more frames run, so that nothing reaches the disposed dialog through the
  // global.
  gHumanSettingsDialog = nullptr;
  program.RunFrames(2);
}
