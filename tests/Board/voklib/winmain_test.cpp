/*
 * Runs the program's whole WinMain without a visible window and checks how it starts and ends: a
 * normal quit, missing data, the leak report, the exception filter and a second copy. Each test
 * sets its options, marker and settings first, because RunWinMain returns only when the program
 * has ended. What happens inside the run is observed through the onInit hook, which leaves its
 * findings in static variables. These outlive a test, so they are reset before a run that reads
 * them. The second copy is this same test executable, started as a child process.
 */
#include "platform/VApplication.h"
#include "platform/WinOS/ExceptionReport.h"
#include "platform/globals.h"
#include "platform/blockalloc.h"
#include "tests/testshell/headless.h"
#include "win32/debug.h"
#include "win32/exceptions.h"
#include "win32/process.h"
#include "win32/sync.h"
#include "voklib/vokobject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>

namespace {
// Tells whether a run got as far as the onInit hook. The exit code cannot, since a start that ends
// early also returns 0.
bool shellInitRan = false;

// Gives the value of the first argument of the form name=value. A missing argument and an empty
// value both give an empty string.
std::string ArgumentValue(const std::string &name) {
  // Searching back from position 0 makes this a prefix test, and the added "=" keeps a name from
  // matching a longer one that begins the same way.
  for (const auto &arg : ::testing::internal::GetArgvs())
    if (arg.rfind(name + "=", 0) == 0)
      return arg.substr(name.size() + 1);
  return "";
}
} // namespace

TEST(WinMain, AHeadlessStartRunsTicksUntilAskedToQuit) {
  HeadlessProgram program;
  program.PutMarkerOnDisc();
  program.options().quitAfterTicks = 5;
  EXPECT_EQ(program.RunWinMain(), 0);
  EXPECT_EQ(gShell, nullptr) << "the shell is deleted at the end";
  EXPECT_EQ(gApplication, nullptr);
}

TEST(WinMain, MissingDataStopsBeforeTheLoop) {
  HeadlessProgram program;
  shellInitRan = false;
  // No marker was put on the disc, so the start must end before this hook is reached.
  program.options().onInit = [] { shellInitRan = true; };
  EXPECT_EQ(program.RunWinMain(), 0);
  EXPECT_FALSE(shellInitRan);
}

TEST(WinMain, ShowMemoryStatsReportsADeliberateLeak) {
  HeadlessProgram program;
  program.PutMarkerOnDisc();
  program.WriteSetting("ShowMemoryStats", "1");
  program.options().quitAfterTicks = 2;
  static void *leak = nullptr;
  program.options().onInit = [] {
    // Both branches leave one unfreed block of the same size, so the expected report line is the
    // same whether or not the block allocator serves global new.
    leak = BlockAllocatorIsGlobal() ? static_cast<void *>(new vokObject) : BlockAlloc(sizeof(vokObject));
  };
  std::string report;
  compat::SetDebugOutput([&](const char *text) {
    if (std::strncmp(text, "Memory Leak:", 12) == 0)
      report += text;
  });
  EXPECT_EQ(program.RunWinMain(), 0);
  // The sink holds a reference to the local report, so it must be removed before the test returns.
  compat::SetDebugOutput({});
  char expected[64];
  // This has to match the report's layout character for character: the size is padded to five
  // places, so 48 would appear as three spaces and 48.
  std::snprintf(expected, sizeof expected, "Size %5i\tPtr 0x%lx\t", static_cast<int>(sizeof(vokObject)),
                reinterpret_cast<unsigned long>(leak));
  EXPECT_NE(report.find(expected), std::string::npos) << report.substr(0, 2000);
  BlockFree(leak);
}

namespace {
// The sampler's shell, as its own does, says at its making that the program is the sampler.
class SamplerLikeShell : public TestShell {
public:
  // The flag is global and outlives the shell, so the test that uses this class sets it back after
  // each run.
  SamplerLikeShell() : TestShell(nextOptions) { gFramework.sampleEdition = true; }
  static Shell *Create() { return new SamplerLikeShell; }
};

LPTOP_LEVEL_EXCEPTION_FILTER filterWhileRunning = nullptr;
void NoteFilter() {
  // Setting a filter returns the previous one, so the current filter is read by swapping in null
  // and then putting it back.
  filterWhileRunning = SetUnhandledExceptionFilter(nullptr);
  SetUnhandledExceptionFilter(filterWhileRunning);
}
} // namespace

// Gamehall runs inside the crash report's frame; the sampler's WinMain has none.
TEST(WinMain, OnlyTheFullProgramRunsInsideTheCrashReportsFrame) {
  for (bool sampler : {false, true}) {
    // Clearing the filter first means that whatever NoteFilter finds was installed during the run.
    // The old one is put back afterwards.
    LPTOP_LEVEL_EXCEPTION_FILTER before = SetUnhandledExceptionFilter(nullptr);
    HeadlessProgram program;
    program.PutMarkerOnDisc();
    program.options().quitAfterTicks = 2;
    if (sampler)
      program.options().factory = &SamplerLikeShell::Create;
    filterWhileRunning = nullptr;
    program.options().onInit = &NoteFilter;
    EXPECT_EQ(program.RunWinMain(), 0);
    SetUnhandledExceptionFilter(before);
    gFramework.sampleEdition = false;
    EXPECT_EQ(filterWhileRunning, sampler ? nullptr : &ReportUnhandledException) << (sampler ? "sampler" : "full");
  }
}

// The second copy: started by the test below while the first holds the mutex.
TEST(SecondCopy, EndsAtTheMutex) {
  std::string mutexName = ArgumentValue("--mutex-name"), resultFile = ArgumentValue("--result-file");
  // In an ordinary run of all tests there is no such argument, so the test skips itself.
  if (mutexName.empty())
    GTEST_SKIP() << "runs only as the second copy";
  HeadlessProgram program;
  program.PutMarkerOnDisc();
  program.options().mutexName = mutexName;
  compat::SetLockFolder(ArgumentValue("--lock-folder")); // the first copy's
  shellInitRan = false;
  program.options().onInit = [] { shellInitRan = true; };
  int result = program.RunWinMain();
  // The outcome goes through a file because the process's exit code is 0 for a skipped test as
  // well.
  std::ofstream(resultFile) << (result == 0 && !shellInitRan ? "ended early" : "ran");
}

TEST(WinMain, ASecondCopyEndsWhileTheFirstHoldsTheMutex) {
  char self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof self), 0u);
  HeadlessProgram program;
  program.PutMarkerOnDisc();
  program.options().quitAfterTicks = 1;
  std::string resultFile = (program.root() / "second-copy.txt").string();
  static std::string commandLine;
  commandLine = std::string("\"") + self + "\" --gtest_filter=SecondCopy.EndsAtTheMutex --mutex-name=" +
                program.options().mutexName + " --result-file=" + resultFile +
                " --lock-folder=" + (program.root() / "locks").string();
  // Stays 99 if the child cannot be started, so the check for 0 below then fails.
  static DWORD childExit = 99;
  program.options().onInit = [] {
    PROCESS_INFORMATION info;
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info))
      return;
    // The first copy waits inside its own start, which keeps the mutex held for the child's whole
    // life.
    WaitForSingleObject(info.hProcess, INFINITE);
    GetExitCodeProcess(info.hProcess, &childExit);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  };
  EXPECT_EQ(program.RunWinMain(), 0);
  EXPECT_EQ(childExit, 0u);
  std::ifstream in(resultFile);
  std::string outcome((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(outcome, "ended early");
}
