// The hand-off to the restarter (its files, settings and start) and the restarter program
// itself with real processes: it waits for the updater, runs the update with its folder,
// starts the updater again, and ends with its exit codes and log lines.
#include "UpdaterTestUtil.h"
#include "ZANAPI/ZANUpdate/RestarterHandOff.h"
#include "ZANAPI/ZANUpdate/restarter/Restarter.h"
#include "win32/cmdline.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/psapi.h"
#include "win32/resources.h"
#include "win32/sync.h"
#include "win32/time.h"

#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
class RestarterTest : public UpdaterFixture {
protected:
  ~RestarterTest() override {
    compat::SetCommandLine("");
    compat::SetModuleFileName("");
  }
  std::string Setting(const char *key) const {
    char value[1024] = {};
    GetPrivateProfileStringA("Restart", key, "<none>", value, sizeof value, "C:\\LundarUpRestarter.ini");
    return value;
  }
  static std::string Resource(int id) {
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(id), RT_RCDATA);
    if (!resource)
      return "";
    return std::string(static_cast<const char *>(LockResource(LoadResource(nullptr, resource))),
                       SizeofResource(nullptr, resource));
  }
  void Script(const std::string &name, const std::string &body) {
    WriteFile(C(name), "#!/bin/sh\n" + body);
    chmod(C(name).c_str(), 0755);
  }
  // Runs the restarter from C:\ with the arguments; its exit code as the system gives it.
  int RunRestarter(const std::string &arguments) {
    std::filesystem::copy_file(VOK_LUNDARUP_RESTARTER, C("LundarUpRestarter.exe"),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(VOK_LUNDARUP_PSAPI, C("LundarUpPsapi.dll"), std::filesystem::copy_options::overwrite_existing);
    std::string line = "\"C:\\LundarUpRestarter.exe\" " + arguments;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info))
      return 1000;
    WaitForSingleObject(info.hProcess, 60000);
    DWORD code = 1000;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return int8_t(code); // the host keeps 8 bits of the code
  }
  // Waits until the file holds the text (a program started detached writes it).
  bool WaitForText(const std::string &name, const std::string &text, int seconds = 15) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (ReadFile(C(name)).find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end)
        return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }
};

TEST(RestartParameters, AreWhatFollowsTheProgramsName) {
  struct Case {
    const char *line, *name, *parameters;
  } cases[] = {
      {"\"C:\\Game\\LundarUp.exe\" Debug ProductName X", "LundarUp.exe", "Debug ProductName X"},
      {"C:\\Game\\LundarUp.exe /x", "LundarUp.exe", "/x"},
      {"C:\\Game\\LundarUp.exe", "LundarUp.exe", ""},
      {"C:\\GAME\\LUNDARUP.EXE a", "LundarUp.exe", "a"},
      {"C:\\Game\\LUNDAR~1.EXE a", "LundarUp.exe", "C:\\Game\\LUNDAR~1.EXE a"},
      // A folder of the program's name is not the program.
      {"/tmp/LundarUp/LundarUp WorkingFolder C:\\", "LundarUp", "WorkingFolder C:\\"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(RestartParameters(c.line, c.name), c.parameters) << c.line;
}

TEST_F(RestarterTest, PrepareWritesBothProgramsIntoTheCurrentFolderAndKeepsAGoodFileOnFailure) {
  compat::SetModuleFileName("C:\\Elsewhere\\LundarUp.exe");
  UpdaterConfig::Get().debug = true;
  WriteFile(C("LundarUpRestarter.exe"), "old");
  ASSERT_TRUE(PrepareRestarter());
  EXPECT_TRUE(boxes.empty());
  const std::string restarter = Resource(kRestarterResource), library = Resource(kRestarterLibraryResource);
  ASSERT_GT(restarter.size(), 1000u);
  EXPECT_EQ(restarter.compare(0, 4, "\x7f" "ELF"), 0);
  EXPECT_EQ(ReadFile(C("LundarUpRestarter.exe")), restarter);
  EXPECT_EQ(ReadFile(C("LundarUpPsapi.dll")), library);
  struct stat info {};
  ASSERT_EQ(stat(C("LundarUpRestarter.exe").c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IXUSR) << "the host runs only executable files";
  EXPECT_FALSE(std::filesystem::exists(C("LundarUpRestarter.exe.new")));

  // The library cannot be written: its box, and the good file there stays.
  std::filesystem::create_directories(C("LundarUpPsapi.dll.new"));
  EXPECT_FALSE(PrepareRestarter());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unable to extract PSAPI");
  EXPECT_EQ(boxes[0].title, "Error");
  EXPECT_EQ(boxes[0].type, 0);
  EXPECT_EQ(ReadFile(C("LundarUpPsapi.dll")), library);
  EXPECT_NE(Log().find("Error - Unable to create file LundarUpPsapi.dll for resource extraction"), std::string::npos);

  EXPECT_FALSE(ExtractResourceFile(9999, "x.bin"));
  EXPECT_NE(Log().find("Error - Unable to locate embedded resource file 9999 -> x.bin "), std::string::npos);
}

TEST_F(RestarterTest, LaunchWritesTheSettingsAndReportsAMissingRestarter) {
  std::filesystem::create_directories(C("Game"));
  compat::SetModuleFileName("C:\\Game\\LundarUp.exe");
  compat::SetCommandLine("\"C:\\Game\\LundarUp.exe\" Debug ProductName X");
  UpdaterConfig::Get().debug = true;
  EXPECT_FALSE(LaunchRestarter(".\\Update.exe"));
  EXPECT_EQ(Setting("WaitTime"), "1000");
  EXPECT_EQ(Setting("WaitApp"), "C:\\Game\\LundarUp.exe");
  EXPECT_EQ(Setting("RestartParams"), "Debug ProductName X");
  EXPECT_EQ(Setting("UpdateApp"), "C:\\Update.exe");
  EXPECT_EQ(Setting("UpdateParams"), "C:\\Game\\");
  EXPECT_EQ(Setting("Debug"), "1");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error: unable to run the LundarUpdate Restarter, could not find it");
  EXPECT_EQ(boxes[0].title, "Restarter Failed");
  const std::string log = Log();
  for (const char *line : {"Preparing to launch restarter (applying update file: .\\Update.exe)\n",
                           "LundarUpdate folder: C:\\Game\\\n", "LundarUpdate executable: LundarUp.exe\n",
                           "New Command Line (for restart) = 'Debug ProductName X'\n",
                           "Full update path = 'C:\\Update.exe'\n", "Launching LundarUpRestarter\n",
                           "Error Starting LundarUpRestarter: Error: unable to run the LundarUpdate Restarter, could "
                           "not find it\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(RestarterTest, TheNextStartDeletesTheFilesAndKeepsTheSettingsWhileDebugging) {
  for (bool debug : {true, false}) {
    for (const char *name : {"LundarUpRestarter.exe", "LundarUpPsapi.dll", "LundarUpRestarter.ini"})
      WriteFile(C(name), "x");
    UpdaterConfig::Get().debug = debug;
    DeleteRestarterFiles();
    EXPECT_FALSE(std::filesystem::exists(C("LundarUpRestarter.exe")));
    EXPECT_FALSE(std::filesystem::exists(C("LundarUpPsapi.dll")));
    EXPECT_EQ(std::filesystem::exists(C("LundarUpRestarter.ini")), debug);
  }
}

// The updater (a script that runs a while), then the update with the updater's folder, then
// the updater again with its parameters; the hand-off's own settings file and start.
TEST_F(RestarterTest, WaitsForTheUpdaterRunsTheUpdateAndRestartsIt) {
  std::filesystem::create_directories(C("Game"));
  // The first updater and the update each run until the restarter has seen them (at most
  // about 30 s), so a slow start of the restarter on a busy machine misses neither.
  const std::string untilSeen = "n=0; while ! grep -qF \"Found a running instance of $1\" \"$2\" 2>/dev/null && "
                                "[ $n -lt 300 ]; do sleep 0.1; n=$((n+1)); done\n";
  Script("Game/LundarUp.exe", "echo \"updater $*\" >> \"$(dirname \"$0\")/../runs.txt\"\n"
                              "wait_seen() { " + untilSeen + "}\n"
                              "[ \"$1\" = first ] && wait_seen 'C:\\Game\\LundarUp.exe' \"$(dirname \"$0\")/../LundarUpdate.log\"\n"
                              "echo \"updater ended\" >> \"$(dirname \"$0\")/../runs.txt\"\n");
  Script("Update.exe", "echo \"update $*\" >> \"$(dirname \"$0\")/runs.txt\"\n"
                       "wait_seen() { " + untilSeen + "}\n"
                       "wait_seen 'C:\\Update.exe' \"$(dirname \"$0\")/LundarUpdate.log\"\n"
                       "echo \"update ended\" >> \"$(dirname \"$0\")/runs.txt\"\n");
  std::string updater = "\"C:\\Game\\LundarUp.exe\" first Debug";
  PROCESS_INFORMATION running{};
  ASSERT_TRUE(CreateProcessA(nullptr, updater.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &running));
  ASSERT_TRUE(WaitForText("runs.txt", "updater first"));

  compat::SetModuleFileName("C:\\Game\\LundarUp.exe");
  compat::SetCommandLine("\"C:\\Game\\LundarUp.exe\" again Debug");
  UpdaterConfig::Get().debug = true;
  ASSERT_TRUE(PrepareRestarter());
  ASSERT_TRUE(LaunchRestarter(".\\Update.exe")) << (boxes.empty() ? "" : boxes[0].text);
  ASSERT_TRUE(WaitForText("LundarUpdate.log", "Shutting down LundarUpRestarter")) << Log();
  ASSERT_TRUE(WaitForText("runs.txt", "updater again Debug\nupdater ended\n")) << ReadFile(C("runs.txt"));
  WaitForSingleObject(running.hProcess, 5000);
  CloseHandle(running.hThread);
  CloseHandle(running.hProcess);
  EXPECT_EQ(ReadFile(C("runs.txt")), "updater first Debug\nupdater ended\nupdate C:\\Game\\\nupdate ended\n"
                                     "updater again Debug\nupdater ended\n");
  const std::string log = Log();
  for (const char *line : {"LundarUpRestarter started:\n", "    .\\LundarUpRestarter.ini\n", "    Wait Time      = 1000\n",
                           "    Wait App       = C:\\Game\\LundarUp.exe\n", "    Restart Params = again Debug\n",
                           "    Update App     = C:\\Update.exe\n", "    Update Params  = C:\\Game\\\n",
                           "  Checking for a running instance of C:\\Game\\LundarUp.exe\n",
                           "  Found a running instance of C:\\Game\\LundarUp.exe \n  Instance has shut down.\n"
                           "  Spinning for 1000 milliseconds.\n",
                           "  Attempting to start \"C:\\Update.exe\" C:\\Game\\\n  Application was started.\n",
                           "  Found a running instance of C:\\Update.exe \n",
                           "  Attempting to start \"C:\\Game\\LundarUp.exe\" again Debug\n",
                           "  Shutting down LundarUpRestarter (success).\n\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(RestarterTest, EndsWithItsCodesWhenSomethingIsMissingOrDoesNotFit) {
  Script("Update.exe", "echo update >> \"$(dirname \"$0\")/runs.txt\"\n");
  Script("Updater.exe", "echo updater >> \"$(dirname \"$0\")/runs.txt\"\n");
  const std::string longParameters(300, 'p');
  struct Case {
    const char *name;
    std::string settings;
    int code;
    const char *runs, *logLine;
  } cases[] = {
      {"no update program", "WaitApp=C:\\Updater.exe\nDebug=1\n", -1, "",
       "  Shutting down LundarUpRestarter (Parsing failure).\n\n"},
      {"update not found", "WaitApp=C:\\Updater.exe\nUpdateApp=C:\\Missing.exe\nDebug=1\n", -2, "",
       "  Error: unable to start application, could not find it.\n"
       "  Shutting down LundarUpRestarter (Unable to start update).\n\n"},
      {"updater not found", "WaitTime=10\nWaitApp=C:\\Gone.exe\nUpdateApp=C:\\Update.exe\nDebug=1\n", -3,
       "update\n", "  Shutting down LundarUpRestarter (Unable to restart LundarUpdate).\n\n"},
      {"parameters too long", "WaitTime=10\nWaitApp=C:\\Updater.exe\nRestartParams=" + longParameters +
                                  "\nUpdateApp=C:\\Update.exe\nDebug=1\n",
       -3, "update\n", "does not fit in 259 characters.\n"},
      {"update command line too long", "WaitApp=C:\\Updater.exe\nUpdateApp=C:\\Update.exe\nUpdateParams=" +
                                           longParameters + "\nDebug=1\n",
       -2, "", "  Shutting down LundarUpRestarter (Unable to start update).\n\n"},
      {"no wait time", "WaitApp=C:\\Updater.exe\nUpdateApp=C:\\Update.exe\nDebug=1\n", 0, "update\nupdater\n",
       "    Wait Time      = 2000\n"},
  };
  for (const Case &c : cases) {
    std::filesystem::remove(C("runs.txt"));
    std::filesystem::remove(C("LundarUpdate.log"));
    // A settings path with a blank, passed unquoted, arrives whole.
    WriteFile(C("my settings.ini"), "[Restart]\n" + c.settings);
    EXPECT_EQ(RunRestarter("C:\\my settings.ini"), c.code) << c.name;
    if (*c.runs) {
      EXPECT_TRUE(WaitForText("runs.txt", c.runs, 5)) << c.name;
    }
    EXPECT_EQ(ReadFile(C("runs.txt")), c.runs) << c.name;
    EXPECT_NE(Log().find(c.logLine), std::string::npos) << c.name << "\n" << Log();
  }
  // Without arguments nothing is read, nothing logged: -1.
  std::filesystem::remove(C("LundarUpdate.log"));
  EXPECT_EQ(RunRestarter(""), -1);
  EXPECT_FALSE(std::filesystem::exists(C("LundarUpdate.log")));
  // With Debug 0 the log stays empty.
  WriteFile(C("quiet.ini"), "[Restart]\nWaitApp=C:\\Updater.exe\nUpdateApp=C:\\Missing.exe\nDebug=0\n");
  EXPECT_EQ(RunRestarter(".\\quiet.ini"), -2);
  EXPECT_FALSE(std::filesystem::exists(C("LundarUpdate.log")));
}
} // namespace

namespace {
// The wait compares without regard to case and polls until the program has gone; a program
// that does not run ends the wait at once, without a pause.
TEST_F(RestarterTest, TheWaitFindsTheProgramWrittenInAnotherCase) {
  Script("Waiter.exe", "exec sleep 1\n");
  std::string line = "\"C:\\Waiter.exe\"";
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
  Sleep(100);
  SetRestarterLog(true);
  EXPECT_TRUE(WaitForInstance("c:\\WAITER.EXE", 0));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_OBJECT_0) << "it returns once the program has ended";
  EXPECT_FALSE(WaitForInstance("C:\\Nothing.exe", 5000));
  SetRestarterLog(false);
  EXPECT_EQ(Log().find("Spinning"), std::string::npos) << "no pause after a program not seen, nor with 0";
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  EXPECT_NE(Log().find("  Checking for a running instance of c:\\WAITER.EXE\n"
                       "  Found a running instance of C:\\Waiter.exe \n  Instance has shut down.\n"
                       "  Checking for a running instance of C:\\Nothing.exe\n  Instance has shut down.\n"),
            std::string::npos)
      << Log();
}
} // namespace

namespace {
// Two C: drives, each with its own updater running: the wait of this drive's restart sees
// only the updater whose program lies on this drive.
TEST_F(RestarterTest, TheWaitSeesOnlyTheUpdaterOfItsOwnDrive) {
  const std::string other = dir.File("other");
  std::filesystem::create_directories(other + "/LundarUp");
  std::filesystem::create_directories(C("LundarUp"));
  // Programs, not scripts, so each process is named by its own file, as the updater is.
  for (const std::string &file : {other + "/LundarUp/LundarUp", C("LundarUp/LundarUp")})
    std::filesystem::copy_file("/bin/sleep", file);
  // The other drive's updater, started from a program whose C: is that drive.
  compat::SetDriveTable({{'C', other, DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
  std::string line = "\"C:\\LundarUp\\LundarUp\" 8";
  PROCESS_INFORMATION stranger{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &stranger));
  compat::SetDriveTable({{'C', dir.File("c"), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
  Sleep(100);
  EXPECT_FALSE(WaitForInstance("C:\\LundarUp\\LundarUp", 0)) << "another drive's updater holds no restart here";
  // The restarter program too, with its own process-status library.
  Script("Update.exe", "echo update >> \"$(dirname \"$0\")/runs.txt\"\n");
  WriteFile(C("restart.ini"), "[Restart]\nWaitTime=10\nWaitApp=C:\\LundarUp\\LundarUp\nRestartParams=0\n"
                              "UpdateApp=C:\\Update.exe\nDebug=1\n");
  EXPECT_EQ(RunRestarter("C:\\restart.ini"), 0);
  EXPECT_EQ(Log().find("Found a running instance of C:\\LundarUp"), std::string::npos) << Log();
  EXPECT_EQ(WaitForSingleObject(stranger.hProcess, 0), WAIT_TIMEOUT) << "the restart did not wait for the stranger";
  PROCESS_INFORMATION own{};
  line = "\"C:\\LundarUp\\LundarUp\" 1";
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &own));
  Sleep(100);
  EXPECT_TRUE(WaitForInstance("C:\\LundarUp\\LundarUp", 0)) << "this drive's updater is waited for";
  EXPECT_EQ(WaitForSingleObject(own.hProcess, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(stranger.hProcess, 0), WAIT_TIMEOUT) << "the stranger still runs";
  kill(pid_t(stranger.dwProcessId), SIGTERM);
  for (PROCESS_INFORMATION *info : {&stranger, &own}) {
    CloseHandle(info->hThread);
    CloseHandle(info->hProcess);
  }
}
} // namespace

namespace {
// A private X server, as the demo's Xvfb session has; no server when Xvfb cannot start.
class PrivateXServer {
public:
  PrivateXServer() {
    int ready[2];
    if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(ready) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 2);
      const std::string fd = std::to_string(ready[1]);
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset",
            nullptr);
      _exit(127);
    }
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char number[16] = {};
    if (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], number, sizeof number - 1) > 0)
      display_ = ":" + std::string(number, std::strcspn(number, "\n"));
    close(ready[0]);
  }
  ~PrivateXServer() { Stop(); }
  const std::string &Display() const { return display_; }
  void Stop() {
    if (pid_ <= 0)
      return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

private:
  pid_t pid_ = 0;
  std::string display_;
};

// The processor time (user and system) of a process in seconds; negative once it has ended
// (gone, or a zombie that its new parent has not collected yet).
double ProcessorSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');
  if (close == std::string::npos)
    return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string state, skip;
  fields >> state;
  if (state == "Z" || state == "X")
    return -1;
  for (int i = 0; i < 10; ++i) // ppid up to cmajflt
    fields >> skip;
  unsigned long long user = 0, system = 0;
  fields >> user >> system;
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// The process that runs this drive's updater, 0 when none does.
pid_t RunningUpdater() {
  std::vector<DWORD> ids(8192);
  DWORD filled = 0;
  compat::EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &filled);
  for (size_t i = 0; i < filled / sizeof(DWORD); ++i) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, ids[i]);
    if (!process)
      continue;
    char name[1024] = {};
    compat::GetModuleFileNameExA(process, nullptr, name, sizeof name);
    CloseHandle(process);
    if (strcasecmp(name, "C:\\LundarUp\\LundarUp") == 0)
      return pid_t(ids[i]);
  }
  return 0;
}

class SavedEnvironment {
public:
  explicit SavedEnvironment(const char *name) : name_(name) {
    if (const char *value = std::getenv(name))
      value_ = value, had_ = true;
  }
  ~SavedEnvironment() { had_ ? setenv(name_, value_.c_str(), 1) : unsetenv(name_); }

private:
  const char *name_;
  std::string value_;
  bool had_ = false;
};

// The self-update demo's end while its restarter still works: the restarter starts the new
// updater, which finds no configuration (its box is up), then the demo's drive goes and, with
// the demo's Xvfb session, its X server. The updater neither spins nor ignores SIGTERM: it
// ends, or idles and ends within 3 s of SIGTERM.
TEST_F(RestarterTest, AnUpdaterRestartedAfterItsDemoHasGoneNeitherSpinsNorIgnoresSigterm) {
  if (access("/usr/bin/Xvfb", X_OK) != 0)
    GTEST_SKIP() << "Xvfb is not installed";
  SavedEnvironment display("DISPLAY"), video("SDL_VIDEODRIVER"), audio("SDL_AUDIODRIVER");
  for (bool xServerGoes : {false, true}) {
    SCOPED_TRACE(xServerGoes ? "the X server goes too" : "the X server stays");
    PrivateXServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(C("LundarUp"));
    std::filesystem::copy_file(VOK_LUNDARUP, C("LundarUp/LundarUp"), std::filesystem::copy_options::overwrite_existing);
    Script("Update.exe", "exit 0\n");
    WriteFile(C("restart.ini"), "[Restart]\nWaitTime=10\nWaitApp=C:\\LundarUp\\LundarUp\n"
                                "RestartParams=WorkingFolder C:\\ Debug\nUpdateApp=C:\\Update.exe\nDebug=1\n");
    ASSERT_EQ(RunRestarter("C:\\restart.ini"), 0) << Log();
    pid_t updater = 0;
    for (int i = 0; i < 150 && !(updater = RunningUpdater()); ++i)
      Sleep(100);
    ASSERT_NE(updater, 0) << Log();
    ASSERT_TRUE(WaitForText("LundarUpdate.log", "Starting LundarUpdate")) << Log();
    Sleep(1500); // its box about the missing product name is up
    std::filesystem::remove_all(dir.File("c"));
    if (xServerGoes)
      x.Stop();
    const double before = ProcessorSeconds(updater);
    Sleep(5000);
    const double after = ProcessorSeconds(updater);
    if (before >= 0 && after >= 0) {
      EXPECT_LT(after - before, 0.5) << "processor seconds over 5 s of waiting";
      kill(updater, SIGTERM);
      auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (ProcessorSeconds(updater) >= 0 && std::chrono::steady_clock::now() < end)
        Sleep(50);
      EXPECT_LT(ProcessorSeconds(updater), 0) << "the updater still runs 3 s after SIGTERM";
    } else {
      EXPECT_TRUE(xServerGoes) << "with its X server there the updater waits for its box to be answered";
    }
    if (ProcessorSeconds(updater) >= 0)
      kill(updater, SIGKILL); // never leave it behind
    std::filesystem::create_directories(dir.File("c"));
  }
}
} // namespace
