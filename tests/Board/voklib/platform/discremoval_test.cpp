// The data disc (D:, a folder standing for a CD-ROM drive) taken away under a running
// program: the window asks whether to quit; No waits five seconds and asks again until
// the disc's marker file opens.
#include "tests/testshell/headless.h"
#include "platform/globals.h"
#include "platform/WinOS/Window.h"
#include "platform/WinOS/startup.h"
#include "voklib/vokshell.h"
#include "win32/dbt.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

class DiscRemoval : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("FullScreen", "0");
    program.PutMarkerOnDisc();
    program.Start();
    ASSERT_TRUE(FindDataDisc());
    ASSERT_EQ(gFramework.dataDiscDrive, 'd');
    disc = program.root() / "disc";
    RunFrames(3);
  }
  void TearDown() override { compat::SetSleeper(nullptr); }
  void RunFrames(int frames) { program.RunFrames(frames, 400); } // the drives are looked at each second
  // Sleeping puts the disc back on the `back`-th wait.
  void PutBackOnWait(int back) {
    compat::SetSleeper([this, back](DWORD ms) {
      program.clock().Advance(ms);
      waits.push_back(ms);
      if (int(waits.size()) == back && fs::exists(disc.string() + ".out"))
        fs::rename(disc.string() + ".out", disc);
    });
  }
  HeadlessProgram program;
  fs::path disc;
  std::vector<DWORD> waits;
};
} // namespace

TEST_F(DiscRemoval, NoWaitsFiveSecondsAndAsksAgainUntilTheDiscIsBack) {
  compat::ScriptMessageBoxAnswers({IDNO, IDNO, IDNO});
  PutBackOnWait(2);
  fs::rename(disc, disc.string() + ".out"); // the disc leaves its drive
  RunFrames(5);
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u); // asked, waited, asked again, waited: the disc is back
  for (const auto &box : boxes) {
    EXPECT_EQ(box.type & MB_YESNO, MB_YESNO);
    EXPECT_EQ(box.type & MB_TASKMODAL, MB_TASKMODAL);
  }
  EXPECT_EQ(waits, (std::vector<DWORD>{5000, 5000}));
  EXPECT_FALSE(gShell->IsQuitFlagSet()); // the program goes on
  RunFrames(5);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 2u); // the disc is in its drive again
}

// As an unmounted disc leaves its mount point behind: the drive's folder is another one.
TEST_F(DiscRemoval, AnotherFolderInTheDiscsPlaceIsNoDisc) {
  compat::ScriptMessageBoxAnswers({IDNO, IDNO});
  compat::SetSleeper([this](DWORD ms) {
    program.clock().Advance(ms);
    waits.push_back(ms);
    if (fs::exists(disc.string() + ".out")) {
      fs::remove(disc);
      fs::rename(disc.string() + ".out", disc);
    }
  });
  fs::rename(disc, disc.string() + ".out");
  fs::create_directory(disc);
  RunFrames(5);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(waits, (std::vector<DWORD>{5000}));
}

// Asked whether the disc may go, the window refuses for the data disc's volume only.
TEST_F(DiscRemoval, TheQuestionBeforeARemovalIsRefusedForTheDiscOnly) {
  HWND window = static_cast<Window *>(program.window())->GetHandle();
  const struct {
    DWORD unitMask, deviceType;
    LRESULT answer;
  } cases[] = {{1u << ('D' - 'A'), DBT_DEVTYP_VOLUME, BROADCAST_QUERY_DENY},
               {1u << ('E' - 'A'), DBT_DEVTYP_VOLUME, 0},
               {(1u << ('D' - 'A')) | 1u << ('E' - 'A'), DBT_DEVTYP_VOLUME, 0},
               {1u << ('D' - 'A'), 5, 0}};
  for (const auto &c : cases) {
    DEV_BROADCAST_VOLUME volume{sizeof volume, c.deviceType, 0, c.unitMask, 0};
    EXPECT_EQ(SendMessageA(window, WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, reinterpret_cast<LPARAM>(&volume)),
              c.answer)
        << std::hex << c.unitMask << " " << c.deviceType;
  }
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

TEST_F(DiscRemoval, YesEndsTheProgramWithExitCodeMinusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The program ends mid-run, its objects left: no leak report may change its exit code.
  const char *asan = std::getenv("ASAN_OPTIONS");
  const std::string before = asan ? asan : "";
  setenv("ASAN_OPTIONS", (before.empty() ? std::string() : before + ":").append("detect_leaks=0").c_str(), 1);
  EXPECT_EXIT(
      {
        compat::ScriptMessageBoxAnswers({IDYES});
        fs::rename(disc, disc.string() + ".out");
        RunFrames(5);
      },
      ::testing::ExitedWithCode(255), "");
  asan ? setenv("ASAN_OPTIONS", before.c_str(), 1) : unsetenv("ASAN_OPTIONS");
}
