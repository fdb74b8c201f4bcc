// The process list: ids as the system has them, each process named by the file its own
// GetModuleFileNameA gives; the built-in process-status and VDM libraries.
#include "win32/psapi.h"
#include "temp_folder.h"
#include "win32/library.h"
#include "win32/process.h"
#include "win32/sync.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

namespace {
// The call takes and returns sizes in bytes, hence the multiplication and the division by
// sizeof(DWORD). More than 4096 processes would be cut off.
std::set<DWORD> OurList() {
  std::vector<DWORD> ids(4096);
  DWORD filled = 0;
  EXPECT_TRUE(compat::EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &filled));
  return std::set<DWORD>(ids.begin(), ids.begin() + filled / sizeof(DWORD));
}

// The empty title after pid= suppresses the heading, so the output is numbers alone and the scan
// runs to its end. If ps cannot be started the set is empty.
std::set<DWORD> PsList() {
  std::set<DWORD> ids;
  FILE *ps = popen("ps -e -o pid=", "r");
  unsigned long pid;
  while (ps && fscanf(ps, "%lu", &pid) == 1)
    ids.insert(DWORD(pid));
  if (ps)
    pclose(ps);
  return ids;
}

std::string NameOf(DWORD pid, DWORD size = 260) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process)
    return "<none>";
  HMODULE module = nullptr;
  DWORD needed = 0;
  EXPECT_TRUE(compat::EnumProcessModules(process, &module, sizeof module, &needed));
  EXPECT_EQ(needed, sizeof(HMODULE));
  std::string name(size, '\0');
  DWORD n = compat::GetModuleFileNameExA(process, module, name.data(), size);
  CloseHandle(process);
  name.resize(n);
  return name;
}

// A host program started apart from the stand-in, with an environment of our choosing.
pid_t RunApart(const std::string &program, const char *moduleFile = nullptr) {
  // The variable is changed in the child alone, after the fork, so the test's own environment
  // stays as it was. The argument 30 keeps a copy of sleep running long enough to be examined.
  pid_t pid = fork();
  if (pid == 0) {
    if (moduleFile)
      setenv("VOK_MODULE_FILE", moduleFile, 1);
    else
      unsetenv("VOK_MODULE_FILE");
    execl(program.c_str(), program.c_str(), "30", nullptr);
    _exit(127);
  }
  usleep(100000); // until it runs its program, not our copy
  return pid;
}

// Waiting after the kill reaps the child, so no zombie stays behind in later process lists.
void End(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
} // namespace

TEST(ProcessList, HoldsTheProcessesThatPsShows) {
  // The three lists are taken in this order, so ours falls between two views by ps. Processes
  // start and end meanwhile, so only an id in both ps lists must also be in ours.
  std::set<DWORD> before = PsList(), ours = OurList(), after = PsList();
  EXPECT_TRUE(ours.count(GetCurrentProcessId()));
  for (DWORD pid : before)
    if (after.count(pid)) { // alive all along
      EXPECT_TRUE(ours.count(pid)) << pid;
    }
  for (DWORD pid : ours) // none made up: any beyond both lists lived only in between
    if (!before.count(pid) && !after.count(pid)) {
      // Signal 0 delivers nothing and merely tests whether the id exists; ESRCH means that the
      // process has ended since.
      EXPECT_TRUE(kill(pid_t(pid), 0) != 0 && errno == ESRCH) << pid;
    }
  // A list that does not fit is filled to its end, as the system does.
  DWORD two[2] = {}, filled = 0;
  // Room for two ids: the call still succeeds and reports just the bytes it filled.
  ASSERT_TRUE(compat::EnumProcesses(two, sizeof two, &filled));
  EXPECT_EQ(filled, sizeof two);
}

TEST(ProcessList, NamesEachProcessByItsOwnModuleFile) {
  TempDrives drives;
  const std::filesystem::path copy = drives.root / "c" / "Waiter.exe";
  // The path is resolved first because /bin/sleep may be a link; the copy gives the process a file
  // name of the test's choosing.
  std::filesystem::copy_file(std::filesystem::canonical("/bin/sleep"), copy);
  pid_t plain = RunApart(copy.string());
  pid_t named = RunApart(copy.string(), (drives.root / "c" / "Other.exe").string().c_str());
  EXPECT_EQ(NameOf(DWORD(plain)), "C:\\Waiter.exe");
  EXPECT_EQ(NameOf(DWORD(named)), "C:\\Other.exe") << "the module-file override";
  // Six bytes hold the five characters of C:\Wa and the terminator.
  EXPECT_EQ(NameOf(DWORD(plain), 6), "C:\\Wa") << "cut to the buffer";
  // A program whose file is replaced while it runs keeps its name.
  std::filesystem::remove(copy);
  // The old file was removed, not overwritten, so the running process keeps its own while a
  // different program now has that path.
  std::filesystem::copy_file(std::filesystem::canonical("/bin/true"), copy);
  EXPECT_EQ(NameOf(DWORD(plain)), "C:\\Waiter.exe");
  End(plain);
  End(named);

  // This process is named by what was set here; the empty name below ends the override for later
  // tests.
  compat::SetModuleFileName("C:\\Me.exe");
  EXPECT_EQ(NameOf(GetCurrentProcessId()), "C:\\Me.exe");
  compat::SetModuleFileName("");
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0), nullptr);
}

// The shell replaces itself with sleep under the same process id, so the running executable is
// neither the script nor the shell. The expected name must therefore come from the file that was
// started.
TEST(ProcessList, AStartedScriptIsNamedByItsFile) {
  TempDrives drives;
  drives.Write("c/Update.exe", "#!/bin/sh\nexec sleep 30\n");
  std::filesystem::permissions(drives.root / "c" / "Update.exe", std::filesystem::perms::owner_all);
  // A writable array, because CreateProcessA takes its command line as a non-const pointer.
  char line[] = "\"C:\\Update.exe\"";
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, nullptr, &info));
  // Gives the child time to get from the fork to the script.
  usleep(100000);
  EXPECT_EQ(NameOf(info.dwProcessId), "C:\\Update.exe");
  EXPECT_EQ(getsid(pid_t(info.dwProcessId)), pid_t(info.dwProcessId)) << "detached: a session of its own";
  kill(pid_t(info.dwProcessId), SIGKILL);
  // The script would sleep for 30 seconds, so it is killed first, and its end is awaited before
  // the handles are closed.
  WaitForSingleObject(info.hProcess, INFINITE);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
}

// The names are given in different letter case and both load. Each library offers just its own
// functions: the VDM one is not found through psapi.
TEST(ProcessList, TheSystemLibrariesAreBuiltIn) {
  HMODULE psapi = LoadLibraryA("psapi.dll");
  HMODULE vdm = LoadLibraryA("VDMDBG.DLL");
  ASSERT_NE(psapi, nullptr);
  ASSERT_NE(vdm, nullptr);
  auto enumProcesses = reinterpret_cast<EnumProcessesProc>(GetProcAddress(psapi, "EnumProcesses"));
  ASSERT_NE(enumProcesses, nullptr);
  EXPECT_NE(GetProcAddress(psapi, "EnumProcessModules"), nullptr);
  EXPECT_NE(GetProcAddress(psapi, "GetModuleFileNameExA"), nullptr);
  EXPECT_EQ(GetProcAddress(psapi, "VDMEnumTaskWOWEx"), nullptr);
  auto tasks = reinterpret_cast<VDMEnumTaskWOWExProc>(GetProcAddress(vdm, "VDMEnumTaskWOWEx"));
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks(GetCurrentProcessId(), nullptr, 0), 0) << "no 16-bit tasks";
  DWORD ids[8], filled = 0;
  // Eight entries may be too few for the whole list; that is no failure, so success alone is
  // checked.
  EXPECT_TRUE(enumProcesses(ids, sizeof ids, &filled));
  EXPECT_TRUE(FreeLibrary(psapi));
  EXPECT_TRUE(FreeLibrary(vdm));
}
