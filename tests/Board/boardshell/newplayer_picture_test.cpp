// The new-player dialog over Gamehall's main screen with the data set's pictures and texts.
#include "platform/FrameBuffer.h"
#include "shell/NewPlayerDialog.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "gamehall_sandbox.h"
#include "shell/personkeeper.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
// Nobody listed, in the startup form: Cancel is labelled Quit.
class NobodyListed : public PersonRows {
public:
  int CountRows() override { return 0; }
  const char *GetRowName(int) override { return ""; }
  const char *GetRowFile(int) override { return ""; }
  int GetSelectedRow() override { return -1; }
  void AddNewPersonRow(const char *name, const char *fileName) override { added = std::string(name) + " " + fileName; }
  void RemoveRow(int) override {}
  void SelectRow(int) override {}
  bool IsStartupForm() override { return true; }
  int GetRoomToGo() override { return -1; }
  void CloseSignIn() override {}
  std::string added;
};
} // namespace

TEST(GamehallNewPlayer, TheDialogShowsItsTitleFieldAndButtonsAndWritesTheNewPerson) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  NobodyListed persons;
  PersonKeeper keeper(persons);
  keeper.OpenNewPlayer();
  NewPlayerDialog *dialog = keeper.GetNewPlayerDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetWidth(), 256);
  EXPECT_EQ(dialog->GetHeight(), 166);
  EXPECT_EQ(dialog->GetLeft(), (640 - 256) / 2);
  EXPECT_STREQ(dialog->GetButton(0)->GetLabelText(), "OK");
  EXPECT_STREQ(dialog->GetButton(1)->GetLabelText(), "Quit");
  dialog->SetEditBoxText(0, "Ann Example");
  program.RunFrames(2);
  VWindow *window = gApplication->GetWindow();
  ASSERT_NE(window, nullptr);
  window->RedrawAll();
  FrameBuffer &frame = *window->GetFrameBuffer();
  SaveFrameBufferPng(frame, TestPicturePath("gamehall-new-player"));
  // The etched line: shadow, and white one pixel right and lower.
  int x = dialog->GetLeft() + 100, y = dialog->GetTop() + 124;
  EXPECT_EQ(frame.GetPixel(x, y) & 0xFFFFFF, 0x8693A2u);
  EXPECT_EQ(frame.GetPixel(x, y + 1) & 0xFFFFFF, 0xFFFFFFu);

  vokEvent enter; // Enter, typed in the name field, is the OK button's key
  enter.type = kEventKeyTyped;
  enter.key = '\r';
  dialog->HandleEvent(&enter);
  program.RunFrames(1);
  EXPECT_EQ(persons.added, "Ann Example user0.log");
  EXPECT_TRUE(std::filesystem::exists(program.ProgramFolder() / "user0.log"));
  EXPECT_EQ(keeper.GetNewPlayerDialog(), nullptr);
}
