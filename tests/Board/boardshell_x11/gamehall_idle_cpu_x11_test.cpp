// What Gamehall costs on an X server while a person looks at it, on the host's clock: 10 s
// at the sign-in screen with the person made, where nothing moves, and 10 s on the main screen after signing in,
// which fades and animates its figure. The cost is the process's CPU time from /proc. Each
// screen is a test of its own that quits once it is measured, so that neither waits near
// its time limit.
#include "tests/Board/boardshell/gamehall_path.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/xserver.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/LoginDialog.h"
#include "shell/MainScreenRoom.h"
#include "shell/NewPlayerDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/Shell.h"
#include "shell/loginplayers.h"
#include "shell/roomdialogs.h"
#include "win32/dib.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kSettle = std::chrono::seconds(1), kMeasured = std::chrono::seconds(10);

// User and system time of the whole process, every thread, in seconds.
double ProcessCpuSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2)); // the name may hold blanks
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14)
      utime = std::stoll(field);
    else if (i == 15)
      stime = std::stoll(field);
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

HWND ProgramWindow() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// One stretch of looking: settles, then counts CPU time and presents for kMeasured.
struct Stretch {
  Clock::time_point start{};
  bool measuring = false;
  double cpuAtStart = 0, shareOfACore = -1;
  int presentsAtStart = 0, presents = -1;
  bool Running() const { return shareOfACore < 0; }
  void Step() {
    const auto now = Clock::now();
    if (start == Clock::time_point{})
      start = now;
    if (!measuring) {
      if (now - start < kSettle)
        return;
      measuring = true, start = now;
      cpuAtStart = ProcessCpuSeconds();
      presentsAtStart = compat::PresentCount(ProgramWindow());
      return;
    }
    if (now - start >= kMeasured) {
      shareOfACore = (ProcessCpuSeconds() - cpuAtStart) / std::chrono::duration<double>(now - start).count();
      presents = compat::PresentCount(ProgramWindow()) - presentsAtStart;
    }
  }
};

std::string gWindowId;
XServer *gServer = nullptr;

std::string WindowId() {
  if (gWindowId.empty())
    gWindowId = CommandOutput("xdotool search --sync --onlyvisible --name '.'");
  return gWindowId;
}
void Click(int x, int y) {
  CommandOutput(XdotoolClick(WindowId(), x, y));
}
void Type(const char *text) {
  CommandOutput("xdotool windowfocus --sync " + WindowId() + " type " + text);
  CommandOutput("xdotool key Return");
}
void AnswerWithReturn() {
  gServer->RunInBackground("for i in $(seq 20); do sleep 0.1; xdotool key --window " + WindowId() + " Return; done");
}

// The sign-in dialog listing the one person made, waiting for OK: nothing on it moves.
bool AtSignIn() {
  if (!gLoginDialog || !gLoginDialog->IsShown() || gLoginDialog->GetPlayerCount() != 1 ||
      (gSetupWizardDialog && gSetupWizardDialog->IsShown()))
    return false;
  NewPlayerDialog *newPlayer = gLoginDialog->Persons().Keeper().GetNewPlayerDialog();
  return !newPlayer || !newPlayer->IsShown();
}
bool OnTheMainScreenSignedIn() {
  Shell *shell = GetProductShell();
  return shell && shell->GetCurrentRoomNum() == 1000 && gMainScreenRoom && !gLoginDialog && shell->IsPlayerHuman(0);
}
} // namespace

// The sanitizers multiply every instruction's cost, so the shares hold only without them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Gamehall along the path until the screen `at` tells of has been looked at, then told to quit.
Stretch LookAt(bool (*at)()) {
  XServer server;
  EXPECT_TRUE(server.Running()) << "Xvfb did not start";
  Stretch stretch;
  if (!server.Running())
    return stretch;
  gServer = &server;
  gWindowId.clear(); // the window of this server's program
  GamehallSandbox program;
  program.UseRealClock();
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("FullScreen", "0");
  static GamehallPath *path = nullptr;
  static Stretch *looking = nullptr;
  static bool (*place)() = nullptr;
  looking = &stretch, place = at;
  GamehallPath driver(Click, Type, AnswerWithReturn, "gamehall-idle-main-screen", 1 << 30);
  path = &driver;
  program.afterFrame = [] {
    if (looking->Running() && place()) {
      looking->Step();
      if (!looking->Running())
        GetProductShell()->RequestQuit(true);
      return;
    }
    if (looking->Running())
      path->AfterFrame();
  };
  EXPECT_EQ(program.RunWinMain(), 0);
  path = nullptr;
  gServer = nullptr;
  return stretch;
}

TEST(GamehallIdleOnX11, StillAtSignInNextToNothing) {
  if (kSanitized)
    GTEST_SKIP() << "CPU shares are measured on a build without sanitizers";
  const Stretch atSignIn = LookAt(AtSignIn);
  std::printf("sign-in screen: %.2f%% of a core, %d presents\n", 100 * atSignIn.shareOfACore, atSignIn.presents);
  ASSERT_FALSE(atSignIn.Running());
  EXPECT_LT(atSignIn.shareOfACore, 0.02);
  EXPECT_EQ(atSignIn.presents, 0) << "nothing changed, nothing was presented";
}

TEST(GamehallIdleOnX11, TheMainScreenLittle) {
  if (kSanitized)
    GTEST_SKIP() << "CPU shares are measured on a build without sanitizers";
  const Stretch atMainScreen = LookAt(OnTheMainScreenSignedIn);
  std::printf("main screen: %.2f%% of a core, %d presents\n", 100 * atMainScreen.shareOfACore, atMainScreen.presents);
  ASSERT_FALSE(atMainScreen.Running());
  EXPECT_LT(atMainScreen.shareOfACore, 0.05);
  EXPECT_GT(atMainScreen.presents, 0) << "the main screen moves";
}
