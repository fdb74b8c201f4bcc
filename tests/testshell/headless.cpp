/*
 * Runs the application inside a test process. The constructor makes a temporary folder and points
 * the Win32 layer's drives, module name and locks at it; Start or RunWinMain then brings up the
 * application and its shell, RunFrames steps them on the fake clock, and Stop shuts them down
 * before the destructor removes the folder. The drive table, shell factory, next options and
 * application pointers are shared by the whole process, so programs must run one after another.
 */
#include "headless.h"
#include "common/Random.h"
#include "platform/VApplication.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "png.h"
#include "platform/globals.h"
#include "shell/Player.h"
#include "shell/startphases.h"
#include "platform/WinOS/startup.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/sync.h"
#include "win32/window.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>

const char *HeadlessProgram::kMarkerFile = "TEST.ID";
const char *HeadlessProgram::kProgramFile = "C:\\Program\\Test.exe";

std::filesystem::path NewTemporaryTestFolder(const std::string &prefix) {
  // The counter keeps two calls within one clock tick apart, and being atomic it does so across
  // threads as well.
  static std::atomic<int> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  auto path = std::filesystem::temp_directory_path() /
              (prefix + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path);
  return path;
}

namespace {
void Touch(const std::filesystem::path &path) { std::ofstream(path) << "marker\n"; }
} // namespace

HeadlessProgram::HeadlessProgram(TestShellOptions options) : root_(NewTemporaryTestFolder("vok-test-")), options_(std::move(options)) {
  std::filesystem::create_directories(root_ / "c" / "Program");
  std::filesystem::create_directories(root_ / "disc");
  compat::SetDriveTable({{'C', (root_ / "c").string(), DRIVE_FIXED},
                         {'D', (root_ / "disc").string(), DRIVE_CDROM},
                         {'Z', "/", DRIVE_FIXED}});
  compat::SetModuleFileName(kProgramFile);
  compat::ScriptMessageBoxAnswers({});
  std::filesystem::create_directories(root_ / "locks");
  compat::SetLockFolder((root_ / "locks").string());
  // Defaults are filled in only where the test gave no string of its own.
  if (options_.strings.find("SID_BOARD_CDIDENTIFYINGFILE") == options_.strings.end())
    options_.strings["SID_BOARD_CDIDENTIFYINGFILE"] = kMarkerFile;
  if (options_.strings.find("SID_BOARD_APPNAME") == options_.strings.end())
    options_.strings["SID_BOARD_APPNAME"] = "Test Product";
  // Unique per program, so parallel test processes never share the single-instance mutex.
  options_.mutexName = "VokTest-" + root_.filename().string();
}

void SeatPerson(Player &player, int seat, const char *name) {
  player.Reset(seat, kPerson);
  // snprintf cuts a name too long for the field and still ends it with a null.
  std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
  player.WriteNewFile();
}

std::vector<std::string> AssertionReports(const std::vector<std::string> &debugLines) {
  std::vector<std::string> reports;
  for (const std::string &line : debugLines)
    if (line.rfind("Assert: ", 0) == 0)
      reports.push_back(line.substr(0, line.find_last_not_of("\r\n") + 1));
  return reports;
}

void ClearHeadlessEnvironment(const std::filesystem::path &root) {
  compat::ResetWindowing();
  compat::SetModuleFileName("");
  compat::SetLockFolder("");
  compat::SetDriveTable({});
  // The error code overload keeps a failed removal from throwing, which would end the process when
  // called from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

HeadlessProgram::~HeadlessProgram() {
  // The shutdown comes first, while the drives, lock folder and files it may use still exist.
  Stop();
  ClearHeadlessEnvironment(root_);
}

std::string HeadlessProgram::HostPathOf(const char *windowsPath) const { return compat::HostPath(windowsPath); }

void HeadlessProgram::WriteSetting(const char *key, const char *value) {
  WritePrivateProfileStringA("Settings", key, value, "C:\\Program\\Board.ini");
}

void HeadlessProgram::PutMarkerOnDisc() { Touch(root_ / "disc" / kMarkerFile); }
void HeadlessProgram::PutMarkerBesideProgram() { Touch(root_ / "c" / "Program" / kMarkerFile); }

// Hands over the options as they are now, so a test changes them before Start or RunWinMain. The
// shell gets a pointer to this object's clock, the one RunFrames advances.
void HeadlessProgram::PrepareShell() {
  options_.clock = &clock_;
  TestShell::nextOptions = options_;
  SetShellFactory(options_.factory ? options_.factory : &TestShell::Create);
}

namespace {
// The application seeds its generator from the clock; a headless run takes a fixed seed so
// that every run of a test sees the same dice, deals and moves ($VOK_TEST_SEED picks another).
void SeedForTests() {
  if (!gApplication || !gApplication->GetRandom())
    return;
  const char *chosen = std::getenv("VOK_TEST_SEED");
  // A value that is not a number reads as seed 0.
  gApplication->GetRandom()->Seed(chosen ? static_cast<uint32_t>(std::strtoul(chosen, nullptr, 10)) : 20261227u);
}
} // namespace

// Unlike StartHeadlessProgram, it does not itself look for the data disc or register package files
// before it goes on to Init.
void HeadlessProgram::Start() {
  PrepareShell();
  InitFrameworkGlobals();
  StoreProgramFolder();
  CreateApplicationAndShell();
  // The generator belongs to the application, so seeding has to follow its creation, and it
  // precedes Init so that anything drawn there is repeatable too.
  SeedForTests();
  RegisterResourceFolders();
  started_ = true;
  shell()->Init();
}

// Ends early once the shell is gone or asked to quit. Ten frames at the default 17 ms move the
// clock by 170 ms.
void HeadlessProgram::RunFrames(int frames, DWORD msPerFrame) {
  for (int i = 0; i < frames && shell() && !shell()->IsQuitFlagSet(); ++i) {
    clock_.Advance(msPerFrame);
    // The qualified name calls vokShell's own Doit, past any override in TestShell; the clock has
    // already moved for this frame.
    static_cast<vokShell *>(shell())->vokShell::Doit();
  }
}

void StopHeadlessProgram(bool &started) {
  // The globals are looked at as well as the flag, so whatever a partial start left behind is also
  // shut down.
  if (started || gShell || gApplication)
    ShutDownProgram();
  started = false;
}

bool StartHeadlessProgram(bool &started) {
  InitFrameworkGlobals();
  StoreProgramFolder();
  // Set before the creation, so that a start failing there is still cleaned up by
  // StopHeadlessProgram.
  started = true;
  if (!CreateApplicationAndShell())
    return false;
  SeedForTests();
  // Each step runs only if the one before it succeeded.
  return RegisterResourceFolders() && FindDataDisc() && RegisterPackageFiles();
}

int RunHeadlessWinMain(bool &started) {
  int result = WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
  started = gShell || gApplication; // a stop before the mutex leaves them to us
  return result;
}

void HeadlessProgram::Stop() { StopHeadlessProgram(started_); }

int HeadlessProgram::RunWinMain() {
  PrepareShell();
  return RunHeadlessWinMain(started_);
}

VWindow *HeadlessProgram::window() const { return gApplication ? gApplication->GetWindow() : nullptr; }

FrameBuffer *HeadlessProgram::frameBuffer() const { return window() ? window()->GetFrameBuffer() : nullptr; }

// The path is returned even without a frame buffer, when no picture is written.
std::string HeadlessProgram::SavePicture(const std::string &name) const {
  std::string path = TestPicturePath(name);
  if (FrameBuffer *fb = frameBuffer())
    SaveFrameBufferPng(*fb, path);
  return path;
}

void InstallShippedFiles(const std::filesystem::path &disc, const std::string &programFolder,
                         const std::filesystem::path &to) {
  // For the folder "Gamehall" the entry "Gamehall/a/b.dat" lands in `to`/a/b.dat. The slash in the
  // prefix keeps out a folder such as "Gamehall2". A list that cannot be opened copies nothing,
  // whereas a listed file that is absent makes copy_file throw.
  std::ifstream list(disc / "shipped.txt");
  std::string prefix = programFolder + "/";
  for (std::string file; std::getline(list, file);) {
    if (file.rfind(prefix, 0) != 0)
      continue;
    std::filesystem::path target = to / file.substr(prefix.size());
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(disc / file, target, std::filesystem::copy_options::overwrite_existing);
  }
}
