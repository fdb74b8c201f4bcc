#include "win32/process.h"
#include "temp_folder.h"
#include "win32/sync.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

TEST(Process, CommandLinesSplitByTheSystemsRules) {
  struct Case {
    const char *line;
    std::vector<std::string> words;
  } cases[] = {
      {"a b  c", {"a", "b", "c"}},
      {"\"a b\" c", {"a b", "c"}},
      {"a\\\\b", {"a\\\\b"}},
      {"\"a\\\"b\"", {"a\"b"}},
      {"\"a\\\\\" b", {"a\\", "b"}},
      {"x;rm -rf y", {"x;rm", "-rf", "y"}},
      {"", {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(compat::SplitCommandLine(c.line), c.words) << c.line;
}

TEST(Process, ProgramsStartWithAnArgumentVectorAndReportTheirExit) {
  // "test" compares its arguments: equal only when the quoted words arrive whole.
  char line[] = "test \"a b;c\" = \"a b;c\"";
  PROCESS_INFORMATION info;
  ASSERT_TRUE(CreateProcessA("Z:\\usr\\bin\\test", line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  DWORD code = 99;
  ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 0u);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);

  char unequal[] = "test a = b";
  ASSERT_TRUE(CreateProcessA(nullptr, unequal, nullptr, nullptr, FALSE, 0, nullptr, "Z:\\", nullptr, &info) == FALSE)
      << "a bare name is looked up only as a path, never on a search path";
  char full[] = "Z:\\usr\\bin\\test a = b";
  ASSERT_TRUE(CreateProcessA(nullptr, full, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
  WaitForSingleObject(info.hProcess, INFINITE);
  GetExitCodeProcess(info.hProcess, &code);
  EXPECT_EQ(code, 1u);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  EXPECT_FALSE(CreateProcessA("Z:\\no\\such\\program.exe", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              nullptr, &info));
}

namespace {
// The process's state letter from /proc ('Z' for a zombie), or 0 once it is gone (reaped).
char ProcessState(DWORD pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.rfind(')') == std::string::npos || line.rfind(')') + 2 >= line.size())
    return 0;
  return line[line.rfind(')') + 2];
}

bool GoneWithin(DWORD pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (ProcessState(pid) != 0)
    if (std::chrono::steady_clock::now() > end)
      return false;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return true;
}
} // namespace

// A child ends when the test writes a line into its pipe: after its handle was closed, or
// while the handle is still held. Either way it is reaped at its end, not left a zombie
// until the starter ends, and a held handle still gives its exit code.
TEST(Process, AChildIsReapedWhenItEndsWhetherItsHandleIsClosedOrHeld) {
  TempDrives folder;
  const std::filesystem::path fifo = folder.root / "c" / "go";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "handle held" : "handle closed");
    const std::string shell = "sh -c \"read line < " + fifo.string() + "; exit 3\"";
    std::vector<char> command(shell.begin(), shell.end());
    command.push_back(0);
    PROCESS_INFORMATION info;
    ASSERT_TRUE(CreateProcessA("Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                               &info));
    CloseHandle(info.hThread);
    if (!held)
      CloseHandle(info.hProcess);
    EXPECT_NE(ProcessState(info.dwProcessId), 'Z');
    std::ofstream(fifo) << "go\n"; // waits for the child to open its end
    EXPECT_TRUE(GoneWithin(info.dwProcessId, std::chrono::seconds(10))) << "state " << ProcessState(info.dwProcessId);
    if (held) {
      EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_OBJECT_0);
      DWORD code = 0;
      ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &code));
      EXPECT_EQ(code, 3u);
      CloseHandle(info.hProcess);
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {
// The address space this process has mapped, in bytes.
size_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  statm >> pages;
  return pages * size_t(sysconf(_SC_PAGESIZE));
}
} // namespace

// Each child is watched by a thread of its own until it ends. Under an address-space limit
// that 200 threads of the default stack would overrun, every child is still reaped at its
// end. The limit is set in a forked copy of this process, so the test runner keeps its own.
TEST(Process, TwoHundredChildrenAreReapedUnderAnAddressSpaceLimit) {
  TempDrives folder;
  const std::filesystem::path fifo = folder.root / "c" / "go";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t copy = fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    const rlimit limit{MappedBytes() + (400u << 20), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
      _exit(100);
    const std::string shell = "sh -c \"read line < " + fifo.string() + "\"";
    std::vector<DWORD> children;
    for (int i = 0; i < 200; ++i) {
      std::vector<char> command(shell.begin(), shell.end());
      command.push_back(0);
      PROCESS_INFORMATION info;
      if (!CreateProcessA("Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                          &info))
        _exit(101);
      CloseHandle(info.hThread);
      CloseHandle(info.hProcess);
      children.push_back(info.dwProcessId);
    }
    // Each opening of the pipe's writing end lets the waiting readers go.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t left = children.size();
    while (left > 0 && std::chrono::steady_clock::now() < end) {
      const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0)
        close(writer);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      left = 0;
      for (DWORD pid : children)
        left += ProcessState(pid) != 0;
    }
    _exit(int(std::min<size_t>(left, 99)));
  }
  int status = 0;
  ASSERT_EQ(waitpid(copy, &status, 0), copy);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "children not reaped (99: that many or more; 100, 101: no limit, no start)";
}
#endif

TEST(Process, ShellExecuteGoesToTheOpener) {
  std::vector<std::string> opened;
  compat::SetShellOpener([&](const std::string &op, const std::string &target) -> intptr_t {
    opened.push_back(op + " " + target);
    return 42;
  });
  HINSTANCE r = ShellExecuteA(nullptr, "open", "http://example.invalid/", nullptr, ".", SW_SHOWNORMAL);
  compat::SetShellOpener({});
  EXPECT_GT(reinterpret_cast<intptr_t>(r), 32);
  EXPECT_EQ(opened, std::vector<std::string>{"open http://example.invalid/"});
}

TEST(Process, ModuleFileNameIsCutToTheBuffer) {
  compat::SetModuleFileName("C:\\Program\\Test.exe");
  char small[8], full[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 8u);
  EXPECT_STREQ(small, "C:\\Prog");
  EXPECT_EQ(GetModuleFileNameA(nullptr, full, sizeof full), 19u);
  EXPECT_STREQ(full, "C:\\Program\\Test.exe");
  compat::SetModuleFileName("");
  EXPECT_GT(GetModuleFileNameA(nullptr, full, sizeof full), 3u) << "the running executable by default";
}

TEST(Mutex, ASecondHandleToANameSeesItExists) {
  TempDrives folder;
  compat::SetLockFolder(folder.root.string());
  std::string name = "VokCompatTest-" + std::to_string(reinterpret_cast<uintptr_t>(&name));
  HANDLE first = CreateMutexA(nullptr, FALSE, name.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  HANDLE second = CreateMutexA(nullptr, FALSE, name.c_str());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(second);
  CloseHandle(first);
  HANDLE again = CreateMutexA(nullptr, FALSE, name.c_str());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "closing the holder frees the name";
  CloseHandle(again);
  EXPECT_FALSE(CloseHandle(again));
  compat::SetLockFolder("");
}
