/*
 * Starts the sampler program headless for a test, drives it frame by frame on a fake clock and
 * takes it down again. The constructor lays out folders, drives and clock; Start or RunWinMain
 * then goes through Prepare, which loads the texts and sets the shell factory. That factory is a
 * plain function, so the clock and the hook reach the shell through two file-level variables,
 * which suit one live sandbox at a time. A test has to set afterFrame before Start or RunWinMain,
 * because Prepare copies it.
 */
#include "sampler_sandbox.h"
#include "Demo/registry/SampleRegistry.h"
#include "Demo/shell/util.h"
#include "shell/KVResourceManager.h"
#include "shell/Player.h"
#include "shell/startphases.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "platform/globals.h"
#include "tests/testshell/headless.h"
#include "tests/testshell/png.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/sync.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

namespace {
// Points into the live sandbox's clock_, which owns the clock; while it is null, Doit leaves the
// time alone.
compat::FakeClock *sandboxClock = nullptr;
std::function<void()> nextAfterFrame;

Shell *CreateSandboxShell() {
  auto *shell = new SamplerSandboxShell;
  shell->afterFrame = nextAfterFrame;
  return shell;
}
} // namespace

// Time moves before the frame, so the frame already sees the new 17 ms; the hook comes last and
// sees the frame's results.
void SamplerSandboxShell::Doit() {
  if (sandboxClock)
    sandboxClock->Advance(17);
  DemoShell::Doit();
  if (afterFrame)
    afterFrame();
}

// A start of -1 still goes on to DemoShell but is not recorded, so roomsStarted holds real room
// numbers.
void SamplerSandboxShell::StartRoom(int roomNumber) {
  if (roomNumber != -1)
    roomsStarted.push_back(roomNumber);
  DemoShell::StartRoom(roomNumber);
}

RoomInterface *SamplerSandboxShell::GetRoomInterface(int index) {
  RoomInterface *own = descriptorFor ? descriptorFor(index) : nullptr;
  return own ? own : DemoShell::GetRoomInterface(index);
}

std::string SamplerSandbox::DiscFolder() { return std::string(VOK_BINARY_DIR) + "/disc/cd"; }

SamplerSandbox::SamplerSandbox() : root_(NewTemporaryTestFolder("vok-sampler-")) {
  std::filesystem::create_directories(root_ / "c");
  InstallShippedFiles(std::string(VOK_BINARY_DIR) + "/disc", "Gamesampler", ProgramFolder());
  compat::SetDriveTable({{'C', (root_ / "c").string(), DRIVE_FIXED},
                         {'D', DiscFolder(), DRIVE_CDROM},
                         {'Z', "/", DRIVE_FIXED}});
  compat::SetModuleFileName("C:\\Gamesampler\\Gamesampler.exe");
  std::filesystem::create_directories(root_ / "locks");
  compat::SetLockFolder((root_ / "locks").string());
  compat::ScriptMessageBoxAnswers({});
  compat::SetDebugOutput([this](const char *text) { debugLines_.push_back(text); });
  sandboxClock = &clock_.emplace();
}

// The program stops first, while its descriptors, texts and clock still exist. The clock pointer
// and the debug callback, which captures this, are cleared before the members they reach are
// destroyed.
SamplerSandbox::~SamplerSandbox() {
  Stop();
  DeleteSampleDescriptors();
  FreeStringsFile();
  gFramework.sampleEdition = false;
  sandboxClock = nullptr;
  compat::SetDebugOutput({});
  ClearHeadlessEnvironment(root_);
}

void SamplerSandbox::Prepare() {
  LoadStringsFile();
  InitSampleDescriptors();
  nextAfterFrame = afterFrame;
  SetShellFactory(&CreateSandboxShell);
}

void SamplerSandbox::Start() {
  Prepare();
  if (StartHeadlessProgram(started_)) {
    RegisterKelvoPackages();
    shell()->Init();
  }
}

void SamplerSandbox::RunFrames(int frames) {
  for (int i = 0; i < frames && shell() && !shell()->IsQuitFlagSet(); ++i)
    shell()->Doit();
}

// The default 600 frames make a wait of at most 10.2 seconds of fake time. The five closing frames
// follow even when the room never came, so callers check the room themselves.
void SamplerSandbox::RunUntilRoom(int room, int mostFrames) {
  for (int i = 0; i < mostFrames && shell() && shell()->GetCurrentRoomNum() != room; ++i)
    RunFrames(1);
  RunFrames(5);
}

void SamplerSandbox::Stop() { StopHeadlessProgram(started_); }

int SamplerSandbox::RunWinMain() {
  Prepare();
  return RunHeadlessWinMain(started_);
}

void SamplerSandbox::SignInMainPlayer(const char *name) {
  Player &me = *shell()->GetMainPlayer();
  SeatPerson(me, 0, name);
  // A person who has turned the getting-started page off, so games start at once; the
  // getting-started tests turn it on.
  std::fill(std::begin(me.GetSettings()->showGettingStarted), std::end(me.GetSettings()->showGettingStarted), 0);
  me.Write();
}

SamplerSandboxShell *SamplerSandbox::shell() const { return dynamic_cast<SamplerSandboxShell *>(GetProductShell()); }

void SamplerSandbox::SavePicture(const std::string &name) const {
  auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
  if (window && window->GetFrameBuffer())
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
}

HWND SandboxWindow() {
  auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
  return window ? window->GetHandle() : nullptr;
}

void InjectClick(HWND window, int x, int y) {
  compat::InjectMouseMove(window, x, y);
  compat::InjectMouseButton(window, x, y, 0, true);
  compat::InjectMouseButton(window, x, y, 0, false);
}

void InjectTypedCharacter(HWND window, char c) {
  // A letter's key code is its capital's, so 'a' goes down as key 65 while the text stays 'a'. The
  // cast keeps negative chars out of toupper, where they are undefined.
  const int vk = c == ' ' ? VK_SPACE : std::toupper(static_cast<unsigned char>(c));
  compat::InjectKey(window, vk, true);
  compat::InjectText(window, std::string(1, c));
  compat::InjectKey(window, vk, false);
}

void InjectKeyPress(HWND window, int virtualKey) {
  compat::InjectKey(window, virtualKey, true);
  compat::InjectKey(window, virtualKey, false);
}
