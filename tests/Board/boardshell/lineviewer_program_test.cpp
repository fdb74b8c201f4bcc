// Gamehall's line viewer with the data set: a character's situations, their lines and the
// missing ones; a selected line plays with lip sync; the buttons step through lines and
// characters.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/SyncViewerRoom.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokroom.h"

#include <gtest/gtest.h>
#include <cstring>

TEST(GamehallLineViewer, ListsACharactersLinesAndPlaysTheSelectedOne) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  Shell &shell = *program.shell();
  shell.GetMainPlayer()->GetSettings()->speechOn = 1;
  shell.NewRoom(1003);
  program.RunFrames(3);
  ASSERT_EQ(shell.GetCurrentRoomNum(), 1003);
  auto *viewer = static_cast<SyncViewerRoom *>(gCurrentRoom);
  EXPECT_EQ(viewer->GetCharacterId(), 13) << "RoomChar 0: the first computer character";
  vokListBox *situations = viewer->GetSituationList();
  ASSERT_GT(situations->GetItemCount(), 300);
  EXPECT_GT(viewer->GetReportList()->GetItemCount(), 0);
  EXPECT_EQ(std::strncmp(viewer->GetReportList()->GetItemTextAt(0), "Missing:", 8), 0);
  // Next with nothing chosen: the next situation (the first) and its first line.
  ASSERT_EQ(situations->GetSelection(), -1);
  viewer->ButtonPressed(5);
  EXPECT_EQ(situations->GetSelection(), 0);
  EXPECT_EQ(viewer->GetInstanceList()->GetSelection(), viewer->GetInstanceList()->GetItemCount() > 0 ? 0 : -1);
  EXPECT_EQ(viewer->GetCharacterId(), 13);
  int happy = situations->FindItem("GENERIC_POSITIVE_HAPPY");
  ASSERT_GE(happy, 0);
  situations->SetSelection(happy, true);
  situations->NotifySelectionChanged();
  vokListBox *lines = viewer->GetInstanceList();
  ASSERT_EQ(lines->GetItemCount(), 3);
  EXPECT_STREQ(lines->GetItemTextAt(0), "0");
  lines->SetSelection(1, true);
  lines->NotifySelectionChanged();
  Character *character = viewer->GetPlayer()->GetCharacter();
  program.RunFrames(1);
  EXPECT_TRUE(character->IsTalking());
  program.RunFrames(20);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-line-viewer"));
  viewer->ButtonPressed(5); // the next line
  EXPECT_EQ(lines->GetSelection(), 2);
  viewer->ButtonPressed(5); // past the last: the next situation, the character locked
  EXPECT_EQ(situations->GetSelection(), happy + 1);
  EXPECT_EQ(lines->GetSelection(), 0);
  EXPECT_EQ(viewer->GetCharacterId(), 13);
  viewer->ButtonPressed(1); // the previous character wraps to the last
  EXPECT_EQ(viewer->GetCharacterId(), 11);
  InjectClick(static_cast<Window *>(gApplication->GetWindow())->GetHandle(), 30, 110); // "blinks"
  program.RunFrames(1);
  ASSERT_EQ(situations->GetItemCount(), 1);
  EXPECT_STREQ(situations->GetItemTextAt(0), "<blinks>");
  // Every character's every situation has its count in the data set: none fails to load.
  for (int character = 0; character < 20; ++character) {
    viewer->ButtonPressed(1);
    program.RunFrames(1);
  }
  for (const std::string &line : program.DebugLines())
    EXPECT_EQ(line.find("failed to load"), std::string::npos) << line;
  viewer->ButtonPressed(0);
  program.RunFrames(2);
  EXPECT_EQ(shell.GetCurrentRoomNum(), 1000);
}
