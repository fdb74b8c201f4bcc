// Gamehall started headless with the data set: the packages in the product's order, the
// settings read at start-up, the first room, a clean quit, and a second copy that ends at
// the single-instance mutex.
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "gamehall_sandbox.h"
#include "standin_game.h"
#include "tests/testshell/png.h"
#include "platform/resman.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "shell/shelloptions.h"
#include "voklib/vokevent.h"
#include "voklib/vokroom.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/system.h"
#include "win32/writefaults.h"
#include "platform/VIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
const int kIntroMovie = 1001, kMainScreen = 1000, kExitScreen = 1100;

// The packages found, in the order they were opened, without their folder.
std::vector<std::string> PackagesFound(const std::vector<std::string> &lines) {
  std::vector<std::string> found;
  for (const std::string &line : lines)
    if (line.rfind("Found ", 0) == 0) {
      std::string path = line.substr(6, line.find_first_of("\r\n") - 6);
      found.push_back(path.substr(path.find_last_of("\\:") + 1));
    }
  return found;
}

int IndexOf(const std::vector<std::string> &names, const std::string &name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}
} // namespace

TEST(GamehallStartUp, OpensTheLanguagePackageFirstThenTheProductsPackagesInOrder) {
  GamehallSandbox program;
  program.Start();
  // Then one package per computer character, named by the last word of its name, and last
  // the face tool's ten from the face folder.
  EXPECT_EQ(PackagesFound(program.DebugLines()),
            (std::vector<std::string>{"l8n-en.prf", "optional.prf", "bonus.prf", "fonts.prf", "habits.prf",
                                      "board.prf", "Kovac.prf", "Hollis.prf", "Marceau.prf", "Pike.prf",
                                      "Raman.prf", "Quill.prf", "Penrose.prf", "Fenwick.prf", "Marsh.prf",
                                      "Gray.prf", "1000000.prf", "1000001.prf", "1000002.prf", "1000003.prf",
                                      "1000004.prf", "1000005.prf", "1000006.prf", "1000007.prf", "1000008.prf",
                                      "1000009.prf"}));
  const std::vector<std::string> &named = GetPrfFileNames();
  int product = IndexOf(named, "board.prf");
  ASSERT_GT(product, 0);
  EXPECT_EQ(IndexOf(named, "habits.prf"), product - 1);
  EXPECT_EQ(IndexOf(named, "patch1.prf"), product + 1) << "the placeholder games name no packages";
  EXPECT_EQ(IndexOf(named, "patch10.prf"), product + 10) << "all ten patch names, found or not";
  EXPECT_STREQ(GetShellString("SID_BACKGAMMON_BACKGAMMON"), "Backgammon") << "a game's table is loaded";
  EXPECT_STREQ(GetShellString("SID_BOARD_APPLICATIONNAME"), "Board Games") << "the product's table is loaded";
}

TEST(GamehallStartUp, TheLanguagePackageFollowsTheLanguageCode) {
  struct Case {
    const char *code; // null: absent
    const char *package;
  } cases[] = {{nullptr, "l8n-en.prf"},
               {"de", "l8n-de.prf"},
               {"abcdefghijklmnopqrst", "l8n-abcdefghijklmno.prf"},
               // A code that names no package falls back to the built-in language.
               {"fr", "l8n-en.prf"},
               {"../../x", "l8n-en.prf"}};
  for (const Case &c : cases) {
    GamehallSandbox program;
    for (const char *installed : {"l8n-de.prf", "l8n-abcdefghijklmno.prf"})
      std::filesystem::copy_file(program.ProgramFolder() / "l8n-en.prf", program.ProgramFolder() / installed);
    if (c.code)
      program.WriteSetting("LanguageCode", c.code);
    program.Start();
    ASSERT_FALSE(GetPrfFileNames().empty());
    EXPECT_EQ(GetPrfFileNames().front(), c.package) << (c.code ? c.code : "absent");
    bool traced = false;
    for (const std::string &line : program.DebugLines())
      traced = traced || line.find("names no package") != std::string::npos;
    EXPECT_EQ(traced, c.code && std::string(c.package) == "l8n-en.prf") << (c.code ? c.code : "absent");
    for (const compat::MessageBoxRecord &box : compat::ShownMessageBoxes())
      EXPECT_EQ(box.text.find("SID_"), std::string::npos) << box.text;
  }
}

TEST(GamehallStartUp, PlayUrlFallsBackToTheProductsAddressWhenAbsentOrEmpty) {
  struct Case {
    const char *value; // null: absent
    const char *url;
  } cases[] = {{nullptr, "https://games.example.com/"},
               {"", "https://games.example.com/"},
               {"https://play.example.org/", "https://play.example.org/"}};
  for (const Case &c : cases) {
    GamehallSandbox program;
    if (c.value)
      program.WriteSetting("PlayURL", c.value);
    program.Start();
    EXPECT_STREQ(program.shell()->GetPlayUrl(), c.url);
  }
}

TEST(GamehallStartUp, TheIntroMovieComesFirstUnlessSkipped) {
  struct Case {
    const char *skipMovie;
    std::vector<int> rooms;
  } cases[] = {{"0", {kIntroMovie, kMainScreen}}, {"1", {kMainScreen}}};
  for (const Case &c : cases) {
    GamehallSandbox program;
    program.WriteSetting("SkipMovie", c.skipMovie);
    program.Start();
    program.RunFrames(300); // the data set's two movies play for three seconds
    EXPECT_EQ(program.shell()->roomsStarted, c.rooms) << "SkipMovie=" << c.skipMovie;
    EXPECT_EQ(program.shell()->GetNumSeats(), 6) << "one seat for each player of the largest game";
    EXPECT_NE(program.shell()->GetMainPlayer(), nullptr);
  }
}

TEST(GamehallStartUp, TheMainScreenOffersEveryListedGameAndTakesOneToItsRoom) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  ASSERT_NE(gCurrentRoom, nullptr);
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath("gamehall-main-screen"));
  }
  program.shell()->GetMainPlayer()->Reset(0, kPerson); // a game starts only with a person
  UseStandInGame();
  gCurrentRoom->ButtonPressed(kStandInGame);
  program.RunFrames(2);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kStandInGame);
  EXPECT_EQ(BoardShell::GetLastGameRoom(), static_cast<void *>(gCurrentRoom));
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath("gamehall-game-not-built"));
  }
  gCurrentRoom->ButtonPressed(1000); // back
  program.RunFrames(2);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
}

// The whole program: it reaches the main screen and signs the person on file in, a second
// copy started meanwhile ends at once with one line on its terminal, and a confirmed close request quits through the
// exit screen.
TEST(GamehallProgram, ReachesItsFirstRoomQuitsCleanlyAndASecondCopyEndsAtOnce) {
  GamehallSandbox program;
  compat::ScriptMessageBoxAnswers({IDYES});
  static DWORD secondExit = 99, secondWait = 99;
  static std::string secondCommand;
  secondCommand = std::string("/usr/bin/env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VOK_DRIVES=D=cdrom:") +
                  GamehallSandbox::DiscFolder() + " VOK_C_DRIVE=" + (program.root() / "c").string() +
                  " VOK_MODULE_FILE=" + (program.ProgramFolder() / "Gamehall.exe").string() +
                  " VOK_LOCK_DIR=" + (program.root() / "locks").string() + " /bin/sh -c \"exec " + VOK_BINARY_DIR +
                  "/Board/Gamehall 2>" + (program.root() / "second.err").string() + "\"";
  static int frames = 0;
  static bool asked = false;
  frames = 0;
  asked = false;
  program.afterFrame = [] {
    Shell *shell = GetProductShell();
    ++frames;
    if (frames == 1) { // a person on file, whom the main screen's sign-in offers
      Player ann;
      ann.Reset(0, kPerson);
      std::snprintf(ann.GetSettings()->name, sizeof ann.GetSettings()->name, "Ann");
      ann.SetFileName("user0.log");
      ann.Write();
    }
    if (!asked && shell->GetCurrentRoomNum() == kMainScreen && gLoginDialog) {
      gLoginDialog->ButtonPressed(0);
      return;
    }
    if (!asked && shell->GetCurrentRoomNum() == kMainScreen) {
      asked = true;
      PROCESS_INFORMATION info;
      std::string line = secondCommand;
      if (CreateProcessA("Z:\\usr\\bin\\env", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                         &info)) {
        secondWait = WaitForSingleObject(info.hProcess, 60000); // only a broken mutex waits this long
        GetExitCodeProcess(info.hProcess, &secondExit);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
      }
      ConfirmQuit();
    }
    if (frames > 1000)
      shell->RequestQuit(true); // a program that never quits fails below instead of hanging
  };
  EXPECT_EQ(program.RunWinMain(), 0);
  EXPECT_TRUE(asked) << "the main screen was reached";
  EXPECT_LT(frames, 1000) << "the exit screen ended the program";
  EXPECT_EQ(secondWait, WAIT_OBJECT_0);
  EXPECT_EQ(secondExit, 0u);
  // Its terminal holds one line, and none of the debug traces.
  std::ifstream err(program.root() / "second.err");
  std::string all((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "Gamehall is already running.\n");
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "only the quit question";
  EXPECT_EQ(boxes[0].text, "Do you really want to quit Board Games?");
  EXPECT_EQ(gShell, nullptr) << "the shell was shut down";
}

TEST(GamehallStartUp, TheHiddenToggleTurnsTheSpecialDebugModeOnAndOff) {
  struct Case {
    const char *specialDebugMode;
    bool onAfterChord;
  } cases[] = {{"0", false}, {"1", true}};
  for (const Case &c : cases) {
    GamehallSandbox program;
    program.WriteSetting("SkipMovie", "1");
    program.WriteSetting("SpecialDebugMode", c.specialDebugMode);
    program.Start();
    program.RunFrames(2);
    DebugToggle = false;
    vokEvent release;
    release.type = kEventKeyUp;
    release.key = 'd';
    release.modifiers = kModShift;
    program.shell()->HandleEvent(&release);
    EXPECT_FALSE(DebugToggle) << "Shift alone is no chord";
    release.modifiers = kModShift | kModCtrl;
    program.shell()->HandleEvent(&release);
    EXPECT_TRUE(DebugToggle);
    EXPECT_EQ(IsSpecialDebugOn(), c.onAfterChord) << "SpecialDebugMode=" << c.specialDebugMode;
    program.shell()->HandleEvent(&release);
    EXPECT_FALSE(IsSpecialDebugOn());
  }
}

TEST(GamehallStartUp, TheComputerCharactersPackagesComeLast) {
  GamehallSandbox program;
  program.Start();
  const std::vector<std::string> &named = GetPrfFileNames();
  // Only the face tool's ten packages, named when the shell runs, follow them.
  const int faceTool = 10;
  ASSERT_GE(named.size(), 10u + faceTool);
  EXPECT_EQ(named[named.size() - 10 - faceTool], "Kovac.prf") << "the first character's last name";
  EXPECT_EQ(IndexOf(named, "patch10.prf"), static_cast<int>(named.size()) - 11 - faceTool);
  EXPECT_EQ(named[named.size() - faceTool], "1000000.prf");
}

// A kill (SIGTERM) or Ctrl+C ends the program as closing its window would, without the
// quit question, even while the sign-in is open.
TEST(GamehallProgram, SigtermEndsItWithoutAsking) {
  GamehallSandbox program;
  static int frames = 0;
  static bool raised = false;
  frames = 0;
  raised = false;
  program.afterFrame = [] {
    ++frames;
    if (!raised && GetProductShell()->GetCurrentRoomNum() == kMainScreen) {
      raised = true;
      std::raise(SIGTERM);
    }
    if (frames > 1000)
      GetProductShell()->RequestQuit(true);
  };
  EXPECT_EQ(program.RunWinMain(), 0);
  EXPECT_TRUE(raised);
  EXPECT_LT(frames, 1000) << "ended by the signal";
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "nothing asked";
  EXPECT_EQ(gShell, nullptr);
  compat::ForgetTerminationRequest(); // the tests after this one run on
}

// A settings write on a full disk: the person is told once, and Board.ini keeps its values.
TEST(GamehallProgram, AFailedSettingsSaveIsToldOnceAndChangesNothing) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  const std::string ini = (program.ProgramFolder() / "Board.ini").string();
  std::ifstream in(ini, std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  compat::ScriptMessageBoxAnswers({});
  compat::InjectWriteFailure(ERROR_DISK_FULL);
  gApplication->GetIniFile()->WriteString("LastLogin", "Zed");
  gApplication->GetIniFile()->WriteString("LastLogin", "Zed");
  compat::InjectWriteFailure(ERROR_SUCCESS);
  std::ifstream again(ini, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("could not be saved: There is not enough space on the disk."), std::string::npos)
      << boxes[0].text;
}

// The start check on a screen too small: the data set's warning and question read as one
// text with a blank between them.
TEST(GamehallProgram, ASmallScreenIsWarnedOfInOneSentencePair) {
  GamehallSandbox program;
  compat::SetDesktop(compat::Desktop{639, 480, 32});
  compat::ScriptMessageBoxAnswers({IDNO});
  program.afterFrame = [] { GetProductShell()->RequestQuit(true); };
  program.RunWinMain();
  compat::SetDesktop(std::nullopt);
  const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text, "Board Games needs a screen of at least 640 by 480 pixels. Do you want to go on anyway?");
}
