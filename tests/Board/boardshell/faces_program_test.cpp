// Gamehall's face tool with the data set: opened from the room, a random face stored by
// Done becomes the signed-in person's, and a stand-in game room seats him with it.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/KelvoDialog.h"
#include "shell/KelvoFace.h"
#include "shell/FacialFeature.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
const int kStandInGame = 11;
} // namespace

TEST(GamehallFaces, ARandomFaceStoredByDoneIsWornAtTheTable) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  Shell &shell = *program.shell();
  ASSERT_NE(gCurrentShellRoom, nullptr);
  gCurrentShellRoom->CloseLoginDialog(); // signed in without it

  // With nullptr no stored face is named, yet torso, clothing and head must each already hold a
  // part number above 0. The later call at the table passes a file name instead.
  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  ASSERT_NE(gKelvoDialog, nullptr) << "the data set's catalogue has parts";
  program.RunFrames(2);
  KelvoFace *face = gKelvoDialog->GetFace();
  EXPECT_GT(face->GetPart(kTorso), 0);
  EXPECT_GT(face->GetPart(kClothing), 0);
  EXPECT_GT(face->GetPart(kHead), 0);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-tool"));

  gKelvoDialog->ButtonPressed(KelvoDialog::kRandom);
  program.RunFrames(2);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-tool-random"));
  // Copied by value while the tool is open: Done closes the dialog that handed out face, so that
  // pointer must not be read afterwards. The later comparisons all use this copy.
  const KelvoRecord made = face->record;
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(2);
  EXPECT_EQ(gKelvoDialog, nullptr) << "Done closes the tool";

  // The file must be exactly kFaceRecordBytes long, so a short write or any extra byte around the
  // record fails here.
  const std::filesystem::path stored = program.ProgramFolder() / "Kelvo" / "0.fac";
  ASSERT_TRUE(std::filesystem::exists(stored));
  EXPECT_EQ(std::filesystem::file_size(stored), kFaceRecordBytes);
  // Bound by reference, so the faceFile check after the second Done reads the settings as they are
  // then, without fetching them again.
  const GameSettings &settings = *shell.GetMainPlayer()->GetSettings();
  EXPECT_EQ(settings.kind, kPersonWithOwnFace);
  EXPECT_STREQ(settings.faceFile, "0.fac");

  // The room is checked only after some frames have run. Seat 0 is then expected to wear the main
  // player's face, and the ASSERTs keep a missing character or face from being dereferenced.
  shell.NewRoom(kStandInGame);
  program.RunFrames(3);
  ASSERT_EQ(shell.GetCurrentRoomNum(), kStandInGame);
  Character *character = shell.GetCharacter(0);
  ASSERT_NE(character, nullptr);
  ASSERT_NE(character->GetMadeFace(), nullptr);
  EXPECT_TRUE(SameFace(character->GetMadeFace()->record, made));
  EXPECT_TRUE(character->GetMadeFace()->IsShown());
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-face-at-table"));

  // At the table the tool opens with his face; a changed one replaces it at his seat.
  gCurrentShellRoom->OpenKelvoDialog(settings.faceFile);
  ASSERT_NE(gKelvoDialog, nullptr);
  EXPECT_TRUE(SameFace(gKelvoDialog->GetFace()->record, made));
  // Steps to the next of four colours, wrapping round: colour 1 presses kFirstColour + 2, colour 3
  // presses kFirstColour + 0. For colours 0 to 3 the result differs from made, so the last
  // comparison can tell the new face from the old one.
  gKelvoDialog->ButtonPressed(KelvoDialog::kFirstColour + (made.colour + 1) % 4);
  const KelvoRecord changed = gKelvoDialog->GetFace()->record;
  // The answer has to be scripted before Done is pressed, so that it is ready for a message box
  // raised by that press.
  compat::ScriptMessageBoxAnswers({IDOK});
  gKelvoDialog->ButtonPressed(KelvoDialog::kDone);
  program.RunFrames(2);
  EXPECT_EQ(gKelvoDialog, nullptr);
  // The name stays the same after the change: the altered face is kept under 0.fac and not under a
  // second file name.
  EXPECT_STREQ(settings.faceFile, "0.fac");
  // Fetched again because the earlier pointer need not outlive the change of face at the seat.
  character = shell.GetCharacter(0);
  ASSERT_NE(character, nullptr);
  ASSERT_NE(character->GetMadeFace(), nullptr);
  EXPECT_TRUE(SameFace(character->GetMadeFace()->record, changed)) << "the seat wears the new face";
  EXPECT_TRUE(character->GetMadeFace()->IsShown());
}

// Without packaged catalogues the numbers tried are expected misses: no line each.
TEST(GamehallFaces, ALooseCatalogueOpensTheToolWithoutALineForEveryNumberTried) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  // The setting holds a Windows path, while the folder is made under the sandbox root, where "c"
  // stands for drive C.
  program.WriteSetting("KelvoPath", "C:\\LooseFaces");
  std::filesystem::create_directories(program.root() / "c" / "LooseFaces");
  // The stream is a temporary, destroyed at the end of this statement, so the catalogue is flushed
  // and closed before Start. Each section offers a single part.
  std::ofstream(program.root() / "c" / "LooseFaces" / "kelvo.ini", std::ios::binary)
      << "[TORSO]\n1=1100000 1\n[CLOTHING]\n1=1110000\n[HEAD]\n1=1120000\n";
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(1);
  // Counted just before the tool opens, so lines logged during start-up and sign-in are left out
  // of the check.
  const size_t before = program.DebugLines().size();
  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  ASSERT_NE(gKelvoDialog, nullptr);
  // 1120000 is the only [HEAD] entry written above, so finding it shows that the loose catalogue
  // was really read.
  EXPECT_EQ(gKelvoDialog->GetFace()->GetPart(kHead), 1120000);
  const std::vector<std::string> lines = program.DebugLines();
  // A line fails the test only if it holds both "INI" and "failed to load"; other new lines are
  // allowed.
  for (size_t i = before; i < lines.size(); ++i)
    EXPECT_FALSE(lines[i].find("INI") != std::string::npos && lines[i].find("failed to load") != std::string::npos)
        << lines[i];
}
