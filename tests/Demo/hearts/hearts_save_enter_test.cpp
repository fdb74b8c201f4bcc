// Hearts' save dialog saves on Enter as on OK; keys typed into it leave the table as it was.
#include "hearts_program_fixture.h"
#include "shell/SaveRestoreDialog.h"
#include "win32/input.h"

#include <filesystem>
#include <vector>

namespace {
// The folder may not exist before the first save, and iterating a missing directory throws, so
// that case counts as 0.
size_t Saves(const std::filesystem::path &folder) {
  return std::filesystem::exists(folder)
             ? static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}))
             : 0;
}
} // namespace

TEST_F(HeartsProgram, TheSaveDialogSavesOnEnter) {
  ASSERT_TRUE(RunUntil([] { return gCurrentShellRoom && !heartsRoom->HasChildScript(); }));
  const std::filesystem::path folder = program.ProgramFolder() / "user0";
  const size_t before = Saves(folder);
  auto blob = [] {
    std::vector<uint8_t> b(static_cast<size_t>(heartsRoom->GetSaveDataSize()));
    heartsRoom->GetSaveData(b.data());
    return b;
  };
  const std::vector<uint8_t> table = blob();
  heartsRoom->OpenSaveRestoreDialog(true);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  // The text contains a digit and a space, and the comparison below expects all of it in the edit
  // box.
  compat::InjectText(SandboxWindow(), "hand 2 ");
  program.RunFrames(2);
  EXPECT_STREQ(gSaveRestoreDialog->GetEditBoxText(0), "hand 2 ");
  compat::InjectKey(SandboxWindow(), VK_RETURN, true);
  compat::InjectKey(SandboxWindow(), VK_RETURN, false);
  program.RunFrames(2);
  EXPECT_EQ(gSaveRestoreDialog, nullptr);
  EXPECT_EQ(Saves(folder), before + 1);
  // Covers the whole saved state, so it fails if a typed key reached the table or if the game
  // moved on behind the dialog.
  EXPECT_EQ(blob(), table);
}
