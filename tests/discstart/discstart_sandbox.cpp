/*
 * Runs the launcher without a display in a temporary folder and lets a test drive it frame by
 * frame. The constructor lays out the drives, program files and lock folder; Prepare then
 * registers a factory, through which the start code gets a shell that moves the fake clock and
 * calls the test's hook. Clock and hook reach that shell through two file-level variables, so only
 * one sandbox can be in use at a time. Description file, settings and hook have to be set before
 * Start or RunWinMain.
 */
#include "discstart_sandbox.h"
#include "discstart/DiscstartRoom.h"
#include "discstart/autorun.h"
#include "discstart/identmutex.h"
#include "discstart/launcherglobals.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "platform/WinOS/startup.h"
#include "platform/globals.h"
#include "shell/startphases.h"
#include "tests/testshell/headless.h"
#include "tests/testshell/png.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/registry.h"
#include "win32/sync.h"

#include <fstream>
#include <stdexcept>

namespace {
// Points into the living sandbox and is null outside its lifetime, when Doit leaves the time
// alone.
compat::FakeClock *sandboxClock = nullptr;
// The factory takes no arguments, so Prepare leaves the hook here for it.
std::function<void()> nextAfterFrame;

Shell *CreateSandboxShell() {
  auto *shell = new LauncherSandboxShell;
  shell->afterFrame = nextAfterFrame;
  return shell;
}
} // namespace

void LauncherSandboxShell::Doit() {
  // Time moves before the frame runs, so the frame already sees the new time; 60 frames make 1020
  // ms.
  if (sandboxClock)
    sandboxClock->Advance(17);
  DiscstartShell::Doit();
  // An empty std::function throws when called, hence the test.
  if (afterFrame)
    afterFrame();
}

void SetMachineValue(const std::string &key, const std::string &name, const std::string &value) {
  // Widens byte by byte without decoding, so the texts have to be plain ASCII.
  auto wide = [](const std::string &s) { return std::basic_string<WCHAR>(s.begin(), s.end()); };
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(key).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
      ERROR_SUCCESS)
    throw std::runtime_error("cannot make the key " + key);
  const auto text = wide(value);
  // The size is in bytes and includes the closing zero: "C:\Sync" counts 7 + 1 characters.
  RegSetValueExW(handle, wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                 DWORD((text.size() + 1) * sizeof(WCHAR)));
  RegCloseKey(handle);
}

std::string DiscstartSandbox::DiscFolder() { return std::string(VOK_BINARY_DIR) + "/disc/cd"; }

DiscstartSandbox::DiscstartSandbox() : root_(NewTemporaryTestFolder("vok-discstart-")) {
  std::filesystem::create_directories(root_ / "c");
  InstallShippedFiles(std::string(VOK_BINARY_DIR) + "/disc", "Discstart", ProgramFolder());
  compat::SetDriveTable({{'C', (root_ / "c").string(), DRIVE_FIXED},
                         {'D', DiscFolder(), DRIVE_CDROM},
                         {'Z', "/", DRIVE_FIXED}});
  compat::SetModuleFileName("C:\\Discstart\\Discstart.exe");
  std::filesystem::create_directories(root_ / "locks");
  compat::SetLockFolder((root_ / "locks").string());
  compat::ScriptMessageBoxAnswers({});
  sandboxClock = &clock_;
}

DiscstartSandbox::~DiscstartSandbox() {
  // The program ends first, while its clock and folder still exist.
  Stop();
  sandboxClock = nullptr;
  ClearHeadlessEnvironment(root_);
}

void DiscstartSandbox::WriteAutorun(const std::string &text) {
  std::ofstream(ProgramFolder() / "autorun.inf", std::ios::trunc) << text;
  // Sections read earlier are kept in memory and could otherwise answer with the old text.
  autorun::ForgetKeptSections();
}

void DiscstartSandbox::WriteSetting(const char *key, const char *value) {
  WritePrivateProfileStringA("Settings", key, value, "C:\\Discstart\\Discstart.ini");
}

void DiscstartSandbox::Prepare() {
  nextAfterFrame = afterFrame;
  SetShellFactory(&CreateSandboxShell);
}

void DiscstartSandbox::Start() {
  Prepare();
  if (StartHeadlessProgram(started_))
    shell()->Init();
}

void DiscstartSandbox::RunFrames(int frames) {
  // Checked before each frame, since a frame may end the program; fewer frames than asked for may
  // run.
  for (int i = 0; i < frames && shell() && !shell()->IsQuitFlagSet(); ++i)
    shell()->Doit();
}

void DiscstartSandbox::Stop() { StopHeadlessProgram(started_); }

int DiscstartSandbox::RunWinMain() {
  Prepare();
  return RunHeadlessWinMain(started_);
}

LauncherSandboxShell *DiscstartSandbox::shell() const {
  // Null when no shell exists or when it is of another class.
  return dynamic_cast<LauncherSandboxShell *>(GetProductShell());
}

DiscstartRoom *DiscstartSandbox::room() const { return gLauncher.room; }

VWindow *DiscstartSandbox::window() const { return gApplication ? gApplication->GetWindow() : nullptr; }

std::string DiscstartSandbox::SavePicture(const std::string &name) const {
  std::string path = TestPicturePath(name);
  if (VWindow *w = window(); w && w->GetFrameBuffer())
    SaveFrameBufferPng(*w->GetFrameBuffer(), path);
  // The path comes back even if there was no window and nothing was written.
  return path;
}

void DiscstartSandbox::Click(int x, int y) {
  auto *w = dynamic_cast<Window *>(window());
  if (!w)
    return;
  HWND handle = w->GetHandle();
  compat::InjectMouseMove(handle, x, y);
  compat::InjectMouseButton(handle, x, y, 0, true);
  compat::InjectMouseButton(handle, x, y, 0, false);
  // The injected events are only handled by the frames that follow.
  RunFrames(2);
}

std::filesystem::path DiscstartSandbox::HostPath(const char *windowsPath) const { return compat::HostPath(windowsPath); }
