// The face dialogs in Gamehall headless with the data set's parts: the face tool's controls by
// kind, storing and replacing faces, the load dialog, the sign-in's face choice and the
// players page's face dialog.
#include "shell/FaceSettings.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/KVResourceManager.h"
#include "shell/KelvoDialog.h"
#include "shell/KelvoDialogKVDialog.h"
#include "shell/KelvoFace.h"
#include "shell/LoginDialog.h"
#include "shell/LoginPictureScroll.h"
#include "shell/NewPlayerDialog.h"
#include "shell/FacePartButton.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveFaceDialog.h"
#include "shell/roomdialogs.h"
#include "platform/VApplication.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxtext.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Opens the face dialogs in a sandboxed Gamehall, presses their buttons by id and checks the
// results in the .fac files, the person files and the signed-in player's settings. Faces puts "Me"
// in seat 0 and closes the sign-in dialog, while SignInFaces stops right after start-up so that a
// test can write its persons before that dialog is used. Store and Stored go to the face files
// directly, without the dialogs, and so give an independent view of what a dialog did. Answers to
// message boxes are queued before the press that brings the question up. The page-button test
// builds its own sandbox with a larger catalogue.
const int kMainScreen = 1000;

// Torso and clothing are fixed and the other parts stay as the record's defaults, so two faces
// made here differ only in colour and head. The tests tell by these which file was loaded, kept or
// replaced.
KelvoRecord FaceWithColour(int colour, int32_t head) {
  KelvoRecord record;
  record.parts[kTorso] = 1100000;
  record.parts[kClothing] = 1110000;
  record.parts[kHead] = head;
  record.colour = static_cast<uint8_t>(colour);
  return record;
}

class Faces : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Me");
    // Closed after seat 0 has been filled, so that each test begins on the main screen with a
    // signed-in person and no dialog in the way.
    gCurrentShellRoom->CloseLoginDialog();
    program.RunFrames(1);
  }
  fs::path FaceFolder() const { return program.ProgramFolder() / "Kelvo"; }
  // Writes exactly one encoded record under the given name. The stream is a temporary that closes
  // at the end of the statement, so the file is complete before the next line can read it.
  void Store(const char *fileName, const KelvoRecord &record) {
    uint8_t bytes[kFaceRecordBytes];
    EncodeKelvoRecord(record, bytes);
    std::ofstream(FaceFolder() / fileName, std::ios::binary).write(reinterpret_cast<const char *>(bytes), sizeof bytes);
  }
  // ReadFaceFile is given the bare name and finds the folder itself. If the read fails the test is
  // marked as failed, but the record is still returned and the checks after it run.
  KelvoRecord Stored(const char *fileName) {
    KelvoRecord record;
    EXPECT_TRUE(ReadFaceFile(fileName, record)) << fileName;
    return record;
  }
  // Directory order is unspecified, so the names are sorted to compare with a fixed list. Files
  // with other extensions are left out. The folder has to exist, because directory_iterator throws
  // otherwise.
  std::vector<std::string> FaceFiles() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(FaceFolder()))
      if (entry.path().extension() == ".fac")
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Null opens the tool on a new face, a file name on that stored face. The frame lets the dialog
  // settle before a test touches it.
  KelvoDialog &OpenTool(const char *faceFile = nullptr) {
    gCurrentShellRoom->OpenKelvoDialog(faceFile);
    EXPECT_NE(gKelvoDialog, nullptr);
    program.RunFrames(1);
    return *gKelvoDialog;
  }
  // The tab ids follow the order of the part kinds, so a kind is also the offset from the first
  // tab. Checking the radio button is what switches the list of parts.
  void ChooseTab(KelvoDialog &tool, int kind) {
    tool.GetRadioButton(KelvoDialog::kFirstTab + kind, KelvoDialog::kTabGroup)->Check();
  }
  GameSettings &Me() { return *program.shell()->GetMainPlayer()->GetSettings(); }
  GamehallSandbox program;
};
} // namespace

TEST_F(Faces, TheToolsButtonsFollowTheKind) {
  KelvoDialog &tool = OpenTool();
  // Expected state for a new face, which has torso, clothing and head only. Torso and head cannot
  // be removed, while clothing, nose, eyes and glasses have Remove enabled. The arrows are on for
  // the head alone: the nose, eye and glasses tabs have no part to move yet, and torso and
  // clothing do not move. The side buttons belong to the eyes.
  struct Case {
    int kind;
    bool remove, reset, arrows, nextPage, sides;
    const char *pageText;
  } cases[] = {
      {kTorso, false, false, false, false, false, "Page 1 of 1"},
      {kClothing, true, true, false, false, false, "Page 1 of 1"},
      {kHead, false, true, true, true, false, "Page 1 of 2"},  // 14 heads
      {kNose, true, true, false, true, false, "Page 1 of 2"},  // a new face has no nose
      {kLeftEye, true, true, false, true, true, "Page 1 of 2"}, // nor eyes
      {kGlasses, true, true, false, false, false, "Page 1 of 1"},
  };
  // Only the tab changes between cases and no part is chosen, so one case does not affect the
  // next. Each tab opens on its first page, which is why the previous-page button is off
  // throughout.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ChooseTab(tool, c.kind);
    EXPECT_EQ(tool.Editor().GetListKind(), c.kind);
    EXPECT_EQ(tool.GetButton(KelvoDialog::kRemove)->IsEnabled(), c.remove);
    EXPECT_EQ(tool.GetButton(KelvoDialog::kResetPosition)->IsEnabled(), c.reset);
    // Relies on the four arrow ids being consecutive from kUp to kRight.
    for (int id = KelvoDialog::kUp; id <= KelvoDialog::kRight; ++id)
      EXPECT_EQ(tool.GetButton(id)->IsEnabled(), c.arrows) << id;
    EXPECT_FALSE(tool.GetButton(KelvoDialog::kPreviousPage)->IsEnabled());
    EXPECT_EQ(tool.GetButton(KelvoDialog::kNextPage)->IsEnabled(), c.nextPage);
    EXPECT_EQ(tool.GetRadioButton(KelvoDialog::kBothSides, KelvoDialog::kSideGroup)->IsShown(), c.sides);
    EXPECT_STREQ(tool.GetText(1)->GetText(), c.pageText);
  }
  // The second page of heads holds the last two.
  ChooseTab(tool, kHead);
  tool.ButtonPressed(KelvoDialog::kNextPage);
  EXPECT_STREQ(tool.GetText(1)->GetText(), "Page 2 of 2");
  int shown = 0;
  // Adds up the visible cells. A page holds 12 parts, so 14 heads leave 14 - 12 = 2 on the second
  // page, and the other cells must be hidden.
  for (int cell = 0; cell < KelvoDialog::kCells; ++cell)
    shown += tool.GetPreview(cell)->IsShown();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(tool.GetButton(KelvoDialog::kPreviousPage)->IsEnabled());
  EXPECT_FALSE(tool.GetButton(KelvoDialog::kNextPage)->IsEnabled());
  // Choosing an eye puts both sides on, and the arrows move them.
  ChooseTab(tool, kLeftEye);
  // The side choice has not been touched, so one click on the left eye tab has to fill both eyes.
  // Up then lowers the y offset of each by one, from 0 to -1.
  tool.GetPreview(3)->DoClick();
  EXPECT_GT(tool.GetFace()->GetPart(kLeftEye), 0);
  EXPECT_GT(tool.GetFace()->GetPart(kRightEye), 0);
  EXPECT_TRUE(tool.GetButton(KelvoDialog::kUp)->IsEnabled());
  tool.ButtonPressed(KelvoDialog::kUp);
  EXPECT_EQ(tool.GetFace()->GetYOffset(kLeftEye), -1);
  EXPECT_EQ(tool.GetFace()->GetYOffset(kRightEye), -1);
  EXPECT_TRUE(tool.IsModified());
  program.RunFrames(1);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-tool-eyes"));
}

TEST_F(Faces, ATorsoBringsItsFirstClothingAndRemovingClothingPutsItBack) {
  KelvoDialog &tool = OpenTool();
  KVResourceManager &parts = tool.Catalogue();
  tool.GetPreview(2)->DoClick(); // the torso tab is shown first
  // Cell 2 of the first page shows entry 2 of the catalogue. Clothing is looked up with the torso
  // as a third argument, so index 0 means the first clothing that belongs to this torso and not
  // the first of all.
  const int32_t torso = parts.GetNumber(kTorso, 2);
  EXPECT_EQ(tool.GetFace()->GetPart(kTorso), torso);
  EXPECT_EQ(tool.GetFace()->GetPart(kClothing), parts.GetNumber(kClothing, 0, torso));
  EXPECT_TRUE(tool.GetPreview(2)->IsChecked());
  ChooseTab(tool, kClothing);
  tool.GetPreview(3)->DoClick();
  EXPECT_EQ(tool.GetFace()->GetPart(kClothing), parts.GetNumber(kClothing, 3, torso));
  // Remove is enabled for clothing but does not leave the part empty: it goes back from entry 3 to
  // entry 0 of this torso, and the mark in the list moves with it.
  tool.ButtonPressed(KelvoDialog::kRemove);
  EXPECT_EQ(tool.GetFace()->GetPart(kClothing), parts.GetNumber(kClothing, 0, torso)) << "never without clothing";
  EXPECT_TRUE(tool.GetPreview(0)->IsChecked());
}

TEST_F(Faces, DoneOnAnUnchangedNewFaceWritesNothingAndChangesNobody) {
  KelvoDialog &tool = OpenTool();
  EXPECT_FALSE(tool.IsModified());
  // The tool stores a face only if it was modified. Opening it and pressing Done must therefore
  // create no file and must not turn the person into one with an own face.
  tool.ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(1);
  EXPECT_EQ(gKelvoDialog, nullptr);
  EXPECT_TRUE(FaceFiles().empty());
  EXPECT_EQ(Me().kind, kPerson);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
}

TEST_F(Faces, AChangedStoredFaceAsksAndCancelStoresACopyUnderTheNextNumber) {
  Store("0.fac", FaceWithColour(2, 1120000));
  KelvoDialog &tool = OpenTool("0.fac");
  EXPECT_TRUE(SameFace(tool.GetFace()->record, Stored("0.fac")));
  EXPECT_FALSE(tool.IsModified());
  // Colour buttons have consecutive ids, so this is colour 3. The stored face has colour 2, which
  // makes it a real change and leads Done to ask about replacing.
  tool.ButtonPressed(KelvoDialog::kFirstColour + 3);
  EXPECT_TRUE(tool.IsModified());
  // The answer is queued first because Done asks and acts on the reply within the same call.
  // Cancel here does not abandon the change: the face goes to 1.fac, the next number after 0.fac,
  // and the person wears that copy.
  compat::ScriptMessageBoxAnswers({IDCANCEL});
  tool.ButtonPressed(KelvoDialog::kDone);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "the replace question";
  EXPECT_EQ(FaceFiles(), (std::vector<std::string>{"0.fac", "1.fac"}));
  EXPECT_EQ(Stored("0.fac").colour, 2) << "the stored face is kept";
  EXPECT_EQ(Stored("1.fac").colour, 3);
  EXPECT_EQ(Me().kind, kPersonWithOwnFace);
  EXPECT_STREQ(Me().faceFile, "1.fac");

  // OK replaces the file the tool was opened with.
  program.RunFrames(1);
  KelvoDialog &again = OpenTool("1.fac");
  again.ButtonPressed(KelvoDialog::kFirstColour + 0);
  compat::ScriptMessageBoxAnswers({IDOK});
  // Colour 3 in 1.fac becomes 0 in place. The unchanged list of files shows that no 2.fac was
  // made.
  again.ButtonPressed(KelvoDialog::kDone);
  EXPECT_EQ(FaceFiles(), (std::vector<std::string>{"0.fac", "1.fac"}));
  EXPECT_EQ(Stored("1.fac").colour, 0);
  EXPECT_STREQ(Me().faceFile, "1.fac");
}

TEST_F(Faces, TheLoadDialogShowsTheFirstFaceAndOkLoadsTheOneScrolledTo) {
  // The two faces differ in both colour and head, so the comparisons below cannot succeed with the
  // wrong file loaded.
  Store("0.fac", FaceWithColour(0, 1120000));
  Store("1.fac", FaceWithColour(3, 1120010));
  KelvoDialog &tool = OpenTool();
  tool.ButtonPressed(KelvoDialog::kLoad);
  ASSERT_NE(gKelvoDialogKVDialog, nullptr);
  KelvoDialogKVScroll *scroll = gKelvoDialogKVDialog->GetScroll();
  EXPECT_STREQ(scroll->GetSelectedName(), "0.fac") << "no start name: the first face";
  ASSERT_NE(scroll->GetPreview(), nullptr);
  EXPECT_TRUE(SameFace(scroll->GetPreview()->record, Stored("0.fac")));
  program.RunFrames(1);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-load"));
  // With false as its first argument the scroll moves forward, here from 0.fac to 1.fac. The
  // tool's own face changes only when button 0, the OK of this dialog, is pressed.
  scroll->Scroll(false, 1);
  EXPECT_STREQ(scroll->GetSelectedName(), "1.fac");
  gKelvoDialogKVDialog->ButtonPressed(0);
  program.RunFrames(1);
  EXPECT_EQ(gKelvoDialogKVDialog, nullptr);
  EXPECT_TRUE(SameFace(tool.GetFace()->record, Stored("1.fac")));
  EXPECT_STREQ(tool.GetFaceFile(), "1.fac");
  // Loading counts as a fresh start: the tool takes over the file's name, and the face is
  // unmodified until the next edit.
  EXPECT_FALSE(tool.IsModified());
}

// ---- The sign-in ----

namespace {
class SignInFaces : public Faces {
protected:
  // Replaces the base SetUp without calling it: nobody is signed in and no frame has run yet.
  // Tests write their persons and faces first, and Dialog then runs the frames that bring up the
  // start-up sign-in.
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
  }
  // The kind decides which of the two face fields counts: the number for kPerson, the file name
  // for kPersonWithOwnFace. Both are always written, so a test can also check what becomes of the
  // other one.
  void WritePerson(int number, const char *name, uint32_t kind, int face, const char *faceFile = "") {
    Player player;
    player.Reset(0, kind);
    std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
    player.GetSettings()->builtInFace = face;
    std::snprintf(player.GetSettings()->faceFile, sizeof player.GetSettings()->faceFile, "%s", faceFile);
    char file[16];
    std::snprintf(file, sizeof file, "user%d.log", number);
    ASSERT_TRUE(player.SetFileName(file));
    ASSERT_TRUE(player.Write());
  }
  // Returns a copy of the settings, so the result stays valid after the local Player is gone. It
  // shows the file only, not a choice still pending in the sign-in dialog.
  GameSettings OnFile(int number) {
    Player player;
    player.Reset(0, kPerson);
    char file[16];
    std::snprintf(file, sizeof file, "user%d.log", number);
    EXPECT_TRUE(player.Read(file));
    return *player.GetSettings();
  }
  LoginDialog &Dialog() {
    program.RunFrames(2);
    EXPECT_NE(gLoginDialog, nullptr);
    return *gLoginDialog;
  }
  // The name must be in the list, since the item found is dereferenced. A row holds the face
  // chosen so far in the dialog; the person's file gets it only with OK.
  LoginListBoxItem &Row(const char *name) {
    return *dynamic_cast<LoginListBoxItem *>(gLoginDialog->GetList()->GetItem(gLoginDialog->GetList()->FindItem(name)));
  }
  int SelectedRadio() { return gLoginDialog->GetRadioButtonGroup(LoginDialog::kFaceKindGroup)->GetSelectedId(); }
};
} // namespace

TEST_F(SignInFaces, EachRadioButtonReturnsToTheFaceLastShownAndOkWritesIt) {
  Store("0.fac", FaceWithColour(0, 1120000));
  Store("1.fac", FaceWithColour(1, 1120010));
  WritePerson(0, "Ann", kPerson, 4);
  LoginDialog &dialog = Dialog();
  LoginPictureScroll *scroll = dialog.GetPictureScroll();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->GetSelection(), 4);
  EXPECT_EQ(scroll->GetItemCount(), 53) << "no extra faces";
  // The path through the choices is 4 to 5 among the standard faces, then own face 0.fac to 1.fac,
  // back to 5, and again to 1.fac. Scrolling once on each side makes the remembered face differ
  // from the first one, so a plain reset would show up.
  scroll->Scroll(false, 1);
  EXPECT_EQ(Row("Ann").standardFace, 5) << "browsing changes the row at every step";
  dialog.GetRadioButton(LoginDialog::kOwnFaceRadio, LoginDialog::kFaceKindGroup)->Check();
  EXPECT_FALSE(dialog.IsStandardMode());
  EXPECT_EQ(Row("Ann").faceKind, kPersonWithOwnFace);
  EXPECT_STREQ(Row("Ann").ownFace, "0.fac");
  // Button 99 deletes an own face, so it is shown only while the own faces are listed.
  EXPECT_TRUE(dialog.GetButton(99)->IsShown());
  scroll->Scroll(false, 1);
  EXPECT_STREQ(Row("Ann").ownFace, "1.fac");
  program.RunFrames(1);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-signin-own-face"));
  dialog.GetRadioButton(LoginDialog::kStandardFaceRadio, LoginDialog::kFaceKindGroup)->Check();
  EXPECT_EQ(Row("Ann").faceKind, kPerson);
  EXPECT_EQ(scroll->GetSelection(), 5) << "the standard face last shown";
  EXPECT_FALSE(dialog.GetButton(99)->IsShown());
  dialog.GetRadioButton(LoginDialog::kOwnFaceRadio, LoginDialog::kFaceKindGroup)->Check();
  EXPECT_STREQ(Row("Ann").ownFace, "1.fac") << "the own face last shown";
  dialog.ButtonPressed(0);
  EXPECT_EQ(OnFile(0).kind, kPersonWithOwnFace);
  EXPECT_STREQ(OnFile(0).faceFile, "1.fac");
  EXPECT_STREQ(Me().faceFile, "1.fac") << "signed in with it";
}

TEST_F(SignInFaces, DeletingAnOwnFaceShowsTheOneBeforeItAndTheLastGivesStandardFaceZero) {
  for (const char *name : {"0.fac", "1.fac", "2.fac"})
    Store(name, FaceWithColour(name[0] - '0', 1120000));
  WritePerson(0, "Ann", kPersonWithOwnFace, 0, "2.fac");
  WritePerson(1, "Bob", kPersonWithOwnFace, 0, "0.fac");
  LoginDialog &dialog = Dialog();
  dialog.SelectRow(dialog.GetList()->FindItem("Ann"));
  EXPECT_EQ(SelectedRadio(), LoginDialog::kOwnFaceRadio);
  EXPECT_EQ(dialog.GetPictureScroll()->GetSelection(), 2);
  // One Yes for each of the three deletions below. Ann goes from 2.fac to 1.fac, then 0.fac is
  // selected and deleted and 1.fac becomes the first, and deleting that one leaves no own face, so
  // she gets standard face 0.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES, IDYES});
  dialog.ButtonPressed(99);
  EXPECT_STREQ(Row("Ann").ownFace, "1.fac") << "the one that stood before it";
  dialog.GetPictureScroll()->Select(0);
  dialog.ButtonPressed(99);
  // The latest box is the one for 0.fac. Its caption speaks of use because another person's row,
  // Bob's, names the same file.
  EXPECT_NE(compat::ShownMessageBoxes().back().caption.find("Use"), std::string::npos) << "Bob wears 0.fac";
  EXPECT_STREQ(Row("Ann").ownFace, "1.fac") << "the face now first";
  dialog.ButtonPressed(99);
  EXPECT_EQ(Row("Ann").faceKind, kPerson);
  EXPECT_EQ(Row("Ann").standardFace, 0);
  EXPECT_EQ(SelectedRadio(), LoginDialog::kStandardFaceRadio);
  EXPECT_FALSE(dialog.GetButton(99)->IsShown());
  EXPECT_TRUE(FaceFiles().empty());
  // Cancel repairs the files that named a deleted face (the start-up form asks to quit).
  compat::ScriptMessageBoxAnswers({IDNO});
  // Button 1 is Cancel. Bob's row was never selected, yet his file named the deleted 0.fac, so
  // even Cancel has to rewrite it with kind kPerson, an empty file name and standard face 0.
  dialog.ButtonPressed(1);
  EXPECT_EQ(OnFile(1).kind, kPerson);
  EXPECT_STREQ(OnFile(1).faceFile, "");
  EXPECT_EQ(OnFile(1).builtInFace, 0);
}

TEST_F(SignInFaces, AFaceMadeWhileTheSignInWaitsIsTheSelectedPersonsWithRadioEight) {
  // Number 60 lies past the 53 standard faces, and a person wearing such a face is enough to turn
  // the extra ones on, which gives 90 in the list.
  WritePerson(0, "Ann", kPerson, 60);
  LoginDialog &dialog = Dialog();
  EXPECT_TRUE(gExtraFacesOn) << "a person wearing an extra face";
  EXPECT_EQ(dialog.GetPictureScroll()->GetItemCount(), 90);
  // Radio 8 with no own faces goes to the face tool.
  dialog.GetRadioButton(LoginDialog::kOwnFaceRadio, LoginDialog::kFaceKindGroup)->Check();
  ASSERT_NE(gKelvoDialog, nullptr);
  EXPECT_FALSE(dialog.IsShown());
  // Random is needed to modify the new face, since Done on an unchanged one stores nothing. The
  // first free name is 0.fac.
  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(1);
  EXPECT_EQ(gKelvoDialog, nullptr);
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(SelectedRadio(), LoginDialog::kOwnFaceRadio);
  EXPECT_EQ(Row("Ann").faceKind, kPersonWithOwnFace);
  EXPECT_STREQ(Row("Ann").ownFace, "0.fac");
  EXPECT_EQ(OnFile(0).kind, kPerson) << "written only by OK";
  dialog.ButtonPressed(0);
  EXPECT_STREQ(OnFile(0).faceFile, "0.fac");
}

// ---- The players page's face dialog ----

TEST_F(Faces, TheFaceDialogShowsTheSeatsFaceAndDeletingTheLastMadeFaceGivesStandardFaceZero) {
  Store("0.fac", FaceWithColour(1, 1120000));
  {
    // The first dialog is only built and checked, never opened, and is disposed of before the
    // second one is created.
    HumanSettingsDialog standard(kPerson, 7, "", "Me");
    standard.CreateControls();
    EXPECT_EQ(standard.GetRadioButtonGroup(0)->GetSelectedId(), HumanSettingsDialog::kStandardRadio);
    EXPECT_EQ(standard.GetScroll()->GetSelection(), 7);
    EXPECT_EQ(standard.GetScroll()->GetItemCount(), 53);
    standard.Dispose();
  }
  program.RunFrames(1);
  auto *dialog = new HumanSettingsDialog(kPersonWithOwnFace, 3, "0.fac", "Me");
  // The test opens this dialog itself, so it also sets the global pointer and clears it again
  // after Dispose.
  gHumanSettingsDialog = dialog;
  dialog->CreateControls();
  dialog->Center(0, 0);
  dialog->Open();
  EXPECT_EQ(dialog->GetRadioButtonGroup(0)->GetSelectedId(), HumanSettingsDialog::kCustomRadio);
  ASSERT_NE(dialog->GetScroll()->GetPreview(), nullptr);
  EXPECT_TRUE(SameFace(dialog->GetScroll()->GetPreview()->record, Stored("0.fac")));
  EXPECT_TRUE(dialog->GetButton(HumanSettingsDialog::kDelete)->IsShown());
  program.RunFrames(1);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-dialog"));
  dialog->GetRadioButton(HumanSettingsDialog::kStandardRadio, 0)->Check();
  EXPECT_EQ(dialog->GetKind(), kPerson);
  // The 3 passed in at creation is not taken up while the person wears an own face, so switching
  // to the standard faces starts at 0.
  EXPECT_EQ(dialog->GetStandardFace(), 0) << "no standard face was shown yet: the first";
  dialog->GetRadioButton(HumanSettingsDialog::kCustomRadio, 0)->Check();
  EXPECT_STREQ(dialog->GetFaceFile(), "0.fac");
  compat::ScriptMessageBoxAnswers({IDYES});
  dialog->ButtonPressed(HumanSettingsDialog::kDelete);
  EXPECT_TRUE(FaceFiles().empty());
  EXPECT_EQ(dialog->GetKind(), kPerson);
  EXPECT_EQ(dialog->GetStandardFace(), 0);
  EXPECT_EQ(dialog->GetRadioButtonGroup(0)->GetSelectedId(), HumanSettingsDialog::kStandardRadio);
  EXPECT_FALSE(dialog->GetButton(HumanSettingsDialog::kDelete)->IsShown());
  dialog->Dispose();
  gHumanSettingsDialog = nullptr;
}

TEST_F(SignInFaces, DeletingAFaceThatASeatedPersonWearsWarnsFirst) {
  Store("0.fac", FaceWithColour(0, 1120000));
  WritePerson(0, "Ann", kPersonWithOwnFace, 0, "0.fac");
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  // Changes only the settings in memory of the person in seat 0. The list in the dialog holds just
  // Ann, so the use can be noticed only by looking at the seated players as well. The dialog is
  // closed and opened again so that it starts from this state.
  Me().kind = kPersonWithOwnFace;
  std::snprintf(Me().faceFile, sizeof Me().faceFile, "%s", "0.fac");
  gCurrentShellRoom->CloseLoginDialog();
  gCurrentShellRoom->OpenLoginDialog(0, 1, -1, -1, 0);
  LoginDialog &dialog = Dialog();
  ASSERT_EQ(dialog.GetPlayerCount(), 1);
  EXPECT_TRUE(dialog.IsFaceUsedByOthers()) << "Me, at the table, wears it";
  compat::ScriptMessageBoxAnswers({IDNO});
  dialog.ButtonPressed(99);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Face in Use");
  EXPECT_EQ(FaceFiles(), (std::vector<std::string>{"0.fac"})) << "No keeps it";
}

// ---- Named faces ----

namespace {
// Feeds the text as one key event per character, setting the focus on the box before each. The
// cast keeps characters above 127 from becoming negative key codes.
void Type(vokEditBox &box, const std::string &keys) {
  for (char key : keys) {
    vokEvent event;
    event.type = kEventKeyTyped;
    event.key = static_cast<uint8_t>(key);
    box.GetPlane()->SetFocusFeature(&box);
    box.HandleEvent(&event);
  }
}
} // namespace

TEST_F(Faces, TheSaveDialogTakesOnlyNameKeysAndAsksBeforeReplacingAListedFace) {
  Store("Pirate.fac", FaceWithColour(0, 1120000));
  KelvoDialog &tool = OpenTool();
  tool.ButtonPressed(KelvoDialog::kFirstColour + 2);
  // True opens the dialog for saving the tool's face, false for opening a stored one.
  gCurrentShellRoom->OpenSaveFaceDialog(true);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  SaveFaceDialog &dialog = *gSaveFaceDialog;
  auto *name = dynamic_cast<SavedFacesEditBox *>(dialog.GetEditBox(SaveFaceDialog::kNameId));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(dialog.GetPreview()->GetColour(), 2) << "the tool's face";
  dialog.ButtonPressed(SaveFaceDialog::kOk);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "an empty name";
  EXPECT_NE(gSaveFaceDialog, nullptr);

  // The characters - . and / are dropped, which leaves "Pirate". A space is accepted, as the
  // longer name below shows. The list selection follows the typed text and marks the face that
  // would be replaced.
  Type(*name, "Pi-r.a/te");
  EXPECT_STREQ(dialog.GetTypedName(), "Pirate") << "letters and digits only";
  EXPECT_EQ(dialog.GetList()->GetSelection(), 0) << "the listed face of that name";
  program.RunFrames(1);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-save"));
  dialog.ButtonPressed(SaveFaceDialog::kOk);
  ASSERT_NE(dialog.GetSaveOver(), nullptr) << "the replace question";
  // The stored face has colour 0 and the tool's face colour 2, so the preview in the question must
  // be reading the file and not the tool.
  EXPECT_EQ(dialog.GetSaveOver()->GetPreview()->GetColour(), 0) << "shows the face it would replace";
  program.RunFrames(1);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-save-over"));
  // Button 1 goes back: the question closes, the save dialog stays open with its text, and nothing
  // has been written.
  dialog.GetSaveOver()->ButtonPressed(1);
  EXPECT_EQ(dialog.GetSaveOver(), nullptr);
  EXPECT_EQ(Stored("Pirate.fac").colour, 0) << "going back keeps it";

  // Six backspaces, one for each letter of "Pirate", so the next name starts in an empty box.
  for (int i = 0; i < 6; ++i)
    Type(*name, std::string(1, static_cast<char>(kKeyBackspace)));
  // The twentieth character is the space after "the". It is kept, so the stored file is named with
  // a space before its extension.
  Type(*name, "Captain Hook of the Seven Seas");
  EXPECT_STREQ(dialog.GetTypedName(), "Captain Hook of the ") << "at most 20 characters";
  EXPECT_EQ(dialog.GetList()->GetSelection(), -1);
  dialog.ButtonPressed(SaveFaceDialog::kOk);
  program.RunFrames(1);
  EXPECT_EQ(gSaveFaceDialog, nullptr) << "a new name is stored without a question";
  EXPECT_EQ(Stored("Captain Hook of the .fac").colour, 2);
  EXPECT_FALSE(tool.IsModified());
}

TEST_F(Faces, TheOpenDialogLoadsAndDeletesListedFaces) {
  // The tool has to be open first, because the face chosen in the open dialog is loaded into it.
  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  gCurrentShellRoom->OpenSaveFaceDialog(false);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "no stored faces";
  program.RunFrames(1);
  EXPECT_EQ(gSaveFaceDialog, nullptr);

  // b is written before a, so finding a in row 0 comes from sorting and not from the order of
  // creation. Colour 1 in the preview confirms that the first row is already selected.
  Store("b.fac", FaceWithColour(3, 1120000));
  Store("a.fac", FaceWithColour(1, 1120000));
  gCurrentShellRoom->OpenSaveFaceDialog(false);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  SaveFaceDialog &dialog = *gSaveFaceDialog;
  EXPECT_STREQ(dialog.GetList()->GetItemTextAt(0), "a") << "sorted by name, without the extension";
  EXPECT_EQ(dialog.GetPreview()->GetColour(), 1);
  // The selected row's mark stays inside the list: past its arrows the dialog shows.
  gApplication->GetWindow()->RedrawAll();
  const vokListBoxText &row = *dialog.GetList()->GetRow(0);
  const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
  // Takes two pixels at the middle height of the row: one 2 pixels inside its left edge, where the
  // mark must be, and one 22 pixels past its right edge, beyond the list's arrows. The row's
  // position is relative to the dialog, so the dialog's own is added. The masks drop the top byte
  // and compare colour only.
  const int rowY = dialog.GetTop() + row.GetTop() + row.GetHeight() / 2;
  const uint32_t inRow = frame.GetPixel(dialog.GetLeft() + row.GetLeft() + 2, rowY);
  const uint32_t pastList = frame.GetPixel(dialog.GetLeft() + row.GetLeft() + row.GetWidth() + 22, rowY);
  EXPECT_EQ(inRow & 0xFFFFFF, 0xFFE890u) << "the selected row is marked";
  EXPECT_NE(pastList & 0xFFFFFF, inRow & 0xFFFFFF) << "the mark ends with the list";
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  dialog.ButtonPressed(SaveFaceDialog::kDelete);
  EXPECT_EQ(FaceFiles(), (std::vector<std::string>{"b.fac"}));
  // The row of b.fac is selected explicitly before the second deletion. With the list empty,
  // Delete is greyed and the preview hidden, since there is no face left to act on.
  dialog.GetList()->SetSelection(0, true);
  dialog.ButtonPressed(SaveFaceDialog::kDelete);
  EXPECT_TRUE(FaceFiles().empty());
  EXPECT_FALSE(dialog.GetButton(SaveFaceDialog::kDelete)->IsEnabled());
  EXPECT_TRUE(dialog.GetPreview()->IsHidden());
  dialog.ButtonPressed(SaveFaceDialog::kCancel);

  Store("c.fac", FaceWithColour(2, 1120010));
  gCurrentShellRoom->OpenSaveFaceDialog(false);
  ASSERT_NE(gSaveFaceDialog, nullptr);
  // OK is pressed without choosing a row, so it takes the face selected on opening. Head 1120010
  // differs from the other faces in this test and shows that c.fac reached the tool.
  gSaveFaceDialog->ButtonPressed(SaveFaceDialog::kOk);
  EXPECT_STREQ(gKelvoDialog->GetFaceFile(), "c.fac");
  EXPECT_EQ(gKelvoDialog->GetFace()->GetPart(kHead), 1120010);
}

// A catalogue of 300 heads: 25 pages, so the 21 page buttons form a window round the page.
TEST(FaceToolPages, PastTwentyOnePagesTheButtonsFollowTheCurrentPage) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  // The catalogue's folder is a program setting, so it is written before Start, which is why this
  // test has its own sandbox instead of the fixture. The path C:\ManyFaces corresponds to
  // c/ManyFaces under the sandbox root.
  program.WriteSetting("KelvoPath", "C:\\ManyFaces");
  fs::create_directories(program.root() / "c" / "ManyFaces");
  std::string catalogue = "[TORSO]\n1=1100000 1\n[CLOTHING]\n1=1110000\n[HEAD]\n";
  // 300 entries at 12 to a page make 25 pages. The part numbers repeat with a period of 14, from
  // 1120000 to 1120130, so many entries share a head: entry 14 gives 1120000 and entry 15 gives
  // 1120010.
  for (int n = 1; n <= 300; ++n)
    catalogue += std::to_string(n) + "=" + std::to_string(1120000 + 10 * (n % 14)) + "\n";
  std::ofstream(program.root() / "c" / "ManyFaces" / "kelvo.ini", std::ios::binary) << catalogue;
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(1);
  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  ASSERT_NE(gKelvoDialog, nullptr);
  KelvoDialog &tool = *gKelvoDialog;
  tool.GetRadioButton(int(KelvoDialog::kFirstTab) + kHead, KelvoDialog::kTabGroup)->Check();
  auto Label = [&](int button) {
    return std::string(tool.GetRadioButton(KelvoDialog::kFirstPageButton + button, KelvoDialog::kPageGroup)->GetLabelText());
  };
  EXPECT_EQ(Label(0), "1");
  EXPECT_EQ(Label(20), "21");
  EXPECT_STREQ(tool.GetText(1)->GetText(), "Page 1 of 25");
  // Eleven steps lead from page 1 to page 12. The window then starts at 7, so button i reads 7 +
  // i: button 5 is the current page 12, button 18 is the last page 25, and button 19 would read 26
  // and is hidden.
  for (int i = 0; i < 11; ++i)
    tool.ButtonPressed(KelvoDialog::kNextPage);
  EXPECT_STREQ(tool.GetText(1)->GetText(), "Page 12 of 25");
  EXPECT_EQ(Label(0), "7") << "page 11 passed the tenth button: the window moved on";
  EXPECT_TRUE(tool.GetRadioButton(KelvoDialog::kFirstPageButton + 18, KelvoDialog::kPageGroup)->IsShown()) << "25";
  EXPECT_FALSE(tool.GetRadioButton(KelvoDialog::kFirstPageButton + 19, KelvoDialog::kPageGroup)->IsShown()) << "26";
  EXPECT_TRUE(tool.GetRadioButton(KelvoDialog::kFirstPageButton + 5, KelvoDialog::kPageGroup)->IsChecked()) << "12";
  // A page button goes to the page on its label, not to its place in the row: button 13 reads 7 +
  // 13 = 20.
  tool.ButtonPressed(KelvoDialog::kFirstPageButton + 13); // the button reading 20
  EXPECT_STREQ(tool.GetText(1)->GetText(), "Page 20 of 25");
  // Page 20 has 19 full pages before it, so its first cell shows entry 19 * 12 = 228, counted from
  // 0.
  EXPECT_EQ(tool.GetPreview(0)->GetIndex(), 19 * 12);
}
