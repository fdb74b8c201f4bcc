/*
 * Runs the program headless against a temporary folder set up in the constructor, before any
 * start. Start and RunWinMain both pass through Prepare, which installs the factory that makes the
 * shell a SandboxShell carrying the test's hook. That shell then drives each frame: the fake clock
 * moves, the real frame runs, the hook is called. The clock pointer and the pending hook are
 * file-wide, so sandboxes are used one after another, not side by side.
 */
#include "gamehall_sandbox.h"
#include "shell/KVResourceManager.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "voklib/vokshell.h"
#include "platform/globals.h"
#include "tests/testshell/headless.h"
#include "shell/startphases.h"
#include "platform/WinOS/startup.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/sync.h"
#include "win32/input.h"
#include "win32/window.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <iterator>
#include <cstdio>
#include <fstream>


namespace {
// Points into the living sandbox's clock_, or is null when the host's clock is in use.
compat::FakeClock *sandboxClock = nullptr;
std::function<void()> nextAfterFrame;

// The factory takes no arguments, so the hook reaches the new shell through nextAfterFrame.
Shell *CreateSandboxShell() {
  SandboxShell *shell = GamehallSandbox::makeShell ? GamehallSandbox::makeShell() : new SandboxShell;
  shell->afterFrame = nextAfterFrame;
  return shell;
}
} // namespace

void SandboxShell::Doit() {
  // The clock moves before the frame, so the frame already sees the later time: 300 frames cover
  // 5.1 seconds.
  if (sandboxClock)
    sandboxClock->Advance(17);
  BoardShell::Doit();
  if (afterFrame)
    afterFrame();
}

void SandboxShell::StartRoom(int roomNumber) {
  // The number -1 is still passed on below, but it is no room and stays out of the record.
  if (roomNumber != -1)
    roomsStarted.push_back(roomNumber);
  BoardShell::StartRoom(roomNumber);
}

SandboxShell *(*GamehallSandbox::makeShell)() = nullptr;

std::string GamehallSandbox::DiscFolder() { return std::string(VOK_BINARY_DIR) + "/disc/cd"; }

GamehallSandbox::GamehallSandbox() : root_(NewTemporaryTestFolder("vok-gamehall-")) {
  std::filesystem::create_directories(root_ / "c");
  // Only what the data set ships: nothing a person did with the program reaches a test.
  InstallShippedFiles(std::string(VOK_BINARY_DIR) + "/disc", "Gamehall", ProgramFolder());
  compat::SetDriveTable({{'C', (root_ / "c").string(), DRIVE_FIXED},
                         {'D', DiscFolder(), DRIVE_CDROM},
                         {'Z', "/", DRIVE_FIXED}});
  compat::SetModuleFileName("C:\\Gamehall\\Gamehall.exe");
  std::filesystem::create_directories(root_ / "locks");
  compat::SetLockFolder((root_ / "locks").string());
  compat::ScriptMessageBoxAnswers({});
  compat::SetDebugOutput([this](const char *text) { debugLines_.push_back(text); });
  sandboxClock = &clock_.emplace();
}

// The pointer is cleared before the clock is destroyed, since Doit advances whatever it points to.
void GamehallSandbox::UseRealClock() {
  sandboxClock = nullptr;
  clock_.reset();
}

// The program stops first, while its clock and debug output still work. The output callback holds
// this object, so it is removed before the members go.
GamehallSandbox::~GamehallSandbox() {
  Stop();
  sandboxClock = nullptr;
  compat::SetDebugOutput({});
  ClearHeadlessEnvironment(root_);
}

void GamehallSandbox::WriteSetting(const char *key, const char *value) {
  WritePrivateProfileStringA("Settings", key, value, "C:\\Gamehall\\Board.ini");
}

void GamehallSandbox::Prepare() {
  InitGameRegistry();
  // The hook is copied here, so a test sets afterFrame before the start; a later change does not
  // reach the running shell.
  nextAfterFrame = afterFrame;
  SetShellFactory(&CreateSandboxShell);
}

void GamehallSandbox::Start() {
  Prepare();
  if (StartHeadlessProgram(started_)) {
    RegisterKelvoPackages(); // as RunShell does before the shell starts
    shell()->Init();
  }
}

// Ends early once the shell is gone or wants to quit, so fewer frames than asked may run.
void GamehallSandbox::RunFrames(int frames) {
  for (int i = 0; i < frames && shell() && !shell()->IsQuitFlagSet(); ++i)
    shell()->Doit();
}

void GamehallSandbox::Stop() { StopHeadlessProgram(started_); }

int GamehallSandbox::RunWinMain() {
  Prepare();
  return RunHeadlessWinMain(started_);
}

void GamehallSandbox::SignInMainPlayer(const char *name) {
  Player &me = *shell()->GetMainPlayer();
  SeatPerson(me, 0, name);
  // A person who has turned the getting-started page off, so games start at once; the
  // getting-started tests turn it on.
  std::fill(std::begin(me.GetSettings()->showGettingStarted), std::end(me.GetSettings()->showGettingStarted), 0);
  me.Write();
}

void GamehallSandbox::StartAtMainScreen(const char *name) {
  WriteSetting("SkipMovie", "1");
  Start();
  RunFrames(2);
  SignInMainPlayer(name);
  if (gLoginDialog)
    gCurrentShellRoom->CloseLoginDialog();
  RunFrames(2);
}

bool GamehallSandbox::EnterGame(int id, int mode) {
  shell()->NewRoom(1000);
  RunFrames(3);
  shell()->StartGame(id, mode);
  RunFrames(10);
  const HWND window = static_cast<Window *>(gApplication->GetWindow())->GetHandle();
  // Each Escape should close one box and may reveal the next. If the same box still stands after
  // two frames the loop gives up, and the result is false instead of an endless wait.
  for (vokPlane *modal = gShell->GetModalPlane(); modal; modal = gShell->GetModalPlane()) {
    InjectKeyPress(window, VK_ESCAPE);
    RunFrames(2);
    if (gShell->GetModalPlane() == modal)
      break;
  }
  return shell()->GetCurrentRoomNum() == id && !gShell->GetModalPlane();
}

// The cast holds because Prepare's factory creates no other kind of shell.
SandboxShell *GamehallSandbox::shell() const { return static_cast<SandboxShell *>(GetProductShell()); }

void InjectClick(HWND window, int x, int y) {
  compat::InjectMouseMove(window, x, y);
  compat::InjectMouseButton(window, x, y, 0, true);
  compat::InjectMouseButton(window, x, y, 0, false);
}

void InjectTypedCharacter(HWND window, char c) {
  // A letter's virtual key is its capital's code, so 'a' goes down as 65 while the text sent stays
  // 'a'. The unsigned cast keeps toupper defined for negative characters.
  const int vk = c == ' ' ? VK_SPACE : std::toupper(static_cast<unsigned char>(c));
  compat::InjectKey(window, vk, true);
  compat::InjectText(window, std::string(1, c));
  compat::InjectKey(window, vk, false);
}

void InjectKeyPress(HWND window, int virtualKey) {
  compat::InjectKey(window, virtualKey, true);
  compat::InjectKey(window, virtualKey, false);
}
