// Gamehall with the data set: in every game, keys typed into each dialog the game opens
// (save, restore, look-up, settings, statistics, the shell's box) stay in the dialog and the
// game is as it was; Enter in the save dialog saves and Escape cancels the others. Veriru
// waits for the person, whose Space and Enter used to pass or submit under a dialog.
#include "dictionary/WordGamesHost.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/hostcalls.h"
#include "platform/WinOS/Window.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokshell.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "words/VeriruRoom.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// Space, letters that games take as their own keys (draw, resign, match, undo), digits.
const char kTypedKeys[] = " adrmz70 ";

void Type(char c) { InjectTypedCharacter(Handle(), c); }
void Press(int vk) { InjectKeyPress(Handle(), vk); }

struct GameState {
  int room = -1;
  std::vector<uint8_t> blob;
  bool operator==(const GameState &) const = default;
};

GameState StateOf(GamehallSandbox &program) {
  GameState s;
  s.room = program.shell()->GetCurrentRoomNum();
  Room *room = program.shell()->GetCurrentGameRoom();
  if (!room)
    return s;
  const int size = room->GetSaveDataSize();
  if (size > 1) {
    s.blob.resize(static_cast<size_t>(size));
    room->GetSaveData(s.blob.data());
  }
  return s;
}

void VeriruPersonToMove(GamehallSandbox &program) {
  program.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
  gVeriruRoom->ButtonPressed(3);
  for (int i = 0; i < 60 * 300 && !gVeriruRoom->HumanToMove(); ++i)
    program.RunFrames(1);
  ASSERT_TRUE(gVeriruRoom->HumanToMove());
}

struct Dialog {
  const char *name;
  std::function<void(Room &)> open;
};

class KeysUnderDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Me");
    Player &me = *program.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
  }
  size_t SavedFiles() const {
    const fs::path folder = program.ProgramFolder() / "user0";
    return fs::exists(folder) ? static_cast<size_t>(std::distance(fs::directory_iterator(folder), {})) : 0;
  }
  // Types every key into the open dialog: the dialog stays, the game is unchanged.
  void TypeInto(const char *game, const char *dialog) {
    vokPlane *modal = gShell->GetModalPlane();
    ASSERT_NE(modal, nullptr) << game << ", " << dialog;
    const GameState before = StateOf(program);
    for (const char *c = kTypedKeys; *c; ++c) {
      Type(*c);
      program.RunFrames(1);
    }
    EXPECT_EQ(gShell->GetModalPlane(), modal) << game << ", " << dialog;
    EXPECT_TRUE(StateOf(program) == before) << game << ", " << dialog;
  }
  GamehallSandbox program;
};

TEST_F(KeysUnderDialogs, EveryGameAndEveryDialogKeepsTheKeys) {
  const Dialog dialogs[] = {
      {"settings", [](Room &r) { r.OpenSettingsDialog(3); }},
      {"statistics", [](Room &r) { r.OpenStatistics(); }},
      {"look-up", [](Room &) { WordGamesHost::Get()->OpenWordLookUp(""); }},
  };
  for (int id = 1; id < program.shell()->GetNumberOfGames(); ++id) {
    program.shell()->StartGame(id, -1);
    program.RunFrames(10);
    if (program.shell()->GetCurrentRoomNum() != id)
      continue; // a game that opens through a selection first
    char name[64] = "";
    program.shell()->GetGameName(id, name, sizeof name);
    const std::string game = name;
    for (vokPlane *modal = gShell->GetModalPlane(); modal; modal = gShell->GetModalPlane()) {
      Press(VK_ESCAPE); // the getting-started page
      program.RunFrames(2);
      if (gShell->GetModalPlane() == modal)
        break;
    }
    if (id == VeriruRoom::kGameId)
      VeriruPersonToMove(program);
    if (gShell->GetModalPlane())
      continue; // a game that starts with a dialog of its own (its set-up)
    Room &room = *program.shell()->GetCurrentGameRoom();
    for (const Dialog &d : dialogs) {
      d.open(room);
      program.RunFrames(2);
      TypeInto(game.c_str(), d.name);
      Press(VK_ESCAPE);
      program.RunFrames(2);
      EXPECT_EQ(gShell->GetModalPlane(), nullptr) << game << ", " << d.name << ": Escape cancels";
    }
    // The shell's own box: the keys are its, Escape answers No.
    const GameState beforeBox = StateOf(program);
    for (const char *c = kTypedKeys; *c; ++c)
      Type(*c); // read by the box's own loop
    Press(VK_ESCAPE);
    EXPECT_EQ(ShowMessageBox("Keys?", "Box", MB_YESNO), IDNO) << game;
    EXPECT_TRUE(StateOf(program) == beforeBox) << game << ", box";
    // The save dialog: the name typed, Enter saves.
    const size_t files = SavedFiles();
    room.OpenSaveRestoreDialog(true);
    if (gSaveRestoreDialog) {
      program.RunFrames(2);
      TypeInto(game.c_str(), "save");
      EXPECT_STREQ(gSaveRestoreDialog->GetEditBoxText(0), " adrmz70 ") << game;
      Press(VK_RETURN);
      program.RunFrames(2);
      EXPECT_EQ(gSaveRestoreDialog, nullptr) << game << ": Enter saves";
      EXPECT_EQ(SavedFiles(), files + 1) << game;
      room.OpenSaveRestoreDialog(false);
      program.RunFrames(2);
      TypeInto(game.c_str(), "restore");
      Press(VK_ESCAPE);
      program.RunFrames(2);
      EXPECT_EQ(gSaveRestoreDialog, nullptr) << game;
    }
    if (id == VeriruRoom::kGameId) {
      EXPECT_TRUE(gVeriruRoom->HumanToMove()) << "neither Space nor Enter ended the person's turn";
    }
  }
}
} // namespace
