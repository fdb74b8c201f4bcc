/*
 * Exercises the registry calls against a text file on a temporary C: drive: changes have to reach
 * the file, and failed ones have to leave it alone. Tests make keys and values through the wide
 * calls, then often call ReloadRegistry so that the next read comes from the file and not from
 * memory. Some write the file directly, to stand for damage or for another program, and one forks
 * two processes that change it together. The fixture reloads around each test because the
 * registry's state in memory belongs to the process, while the drive lasts for one test.
 */
#include "win32/registry.h"
#include "win32/handles.h"
#include "win32/writefaults.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <atomic>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Meant for ASCII: where plain char is signed, a byte from 0x80 up would widen to a wrong code
// unit.
std::basic_string<WCHAR> W(const char *s) { return std::basic_string<WCHAR>(s, s + std::char_traits<char>::length(s)); }

class Registry : public ::testing::Test {
protected:
  // As a member it exists before SetUp and until after TearDown, so neither reload meets a missing
  // drive.
  TempDrives drives_;
  void SetUp() override { compat::ReloadRegistry(); }
  void TearDown() override { compat::ReloadRegistry(); }
  // The caller closes the handle. A failure is only recorded, so the test goes on, with a null key
  // if the call left it alone.
  HKEY Create(const char *path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, W(path).c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }
};
} // namespace

TEST_F(Registry, ValuesSurviveTheFileAndNamesIgnoreCase) {
  HKEY key = Create("Software\\Maker\\Game");
  DWORD version = 0x12345678;
  const BYTE blob[] = {0, 1, 0xFE, 0xFF};
  // The quotes also delimit names in the registry file, so this text checks that they and the
  // backslash come through saving and loading.
  auto text = W("C:\\Games \"x\"");
  // A null name sets the key's default value; the read below asks for the same one with an empty
  // name.
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<BYTE *>(&version), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, W("prefs").c_str(), 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, W("Dir").c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                           DWORD((text.size() + 1) * 2)),
            ERROR_SUCCESS);
  RegCloseKey(key);
  // From here on the values can only come from the file.
  compat::ReloadRegistry();

  HKEY again = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("SOFTWARE\\maker\\GAME").c_str(), 0, KEY_READ, &again), ERROR_SUCCESS);
  DWORD type = 0, read = 0, size = 4;
  ASSERT_EQ(RegQueryValueExW(again, W("").c_str(), nullptr, &type, reinterpret_cast<BYTE *>(&read), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_DWORD));
  EXPECT_EQ(read, version);
  BYTE back[8] = {};
  size = sizeof back;
  ASSERT_EQ(RegQueryValueExW(again, W("PREFS").c_str(), nullptr, &type, back, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof blob);
  // Only the bytes reported are compared, since back is larger than the blob.
  EXPECT_EQ(std::basic_string<BYTE>(back, size), std::basic_string<BYTE>(blob, sizeof blob));
  WCHAR dir[32] = {};
  size = sizeof dir;
  ASSERT_EQ(RegQueryValueExW(again, W("dir").c_str(), nullptr, &type, reinterpret_cast<BYTE *>(dir), &size), ERROR_SUCCESS);
  EXPECT_EQ(std::basic_string<WCHAR>(dir), text);
  RegCloseKey(again);
}

TEST_F(Registry, SizesMissingValuesAndSmallBuffers) {
  HKEY key = Create("Software\\Sizes");
  const BYTE blob[10] = {};
  RegSetValueExW(key, W("b").c_str(), 0, REG_BINARY, blob, sizeof blob);
  DWORD size = 0;
  // Without a buffer the call succeeds and just gives the size.
  EXPECT_EQ(RegQueryValueExW(key, W("b").c_str(), nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 10u);
  BYTE small[4];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExW(key, W("b").c_str(), nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  // The size needed, not the 4 bytes offered.
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(RegQueryValueExW(key, W("absent").c_str(), nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  DWORD odd = 0;
  // A REG_DWORD has to be exactly 4 bytes long, so 2 are refused.
  EXPECT_EQ(RegSetValueExW(key, W("d").c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&odd), 2), ERROR_INVALID_PARAMETER);
  RegCloseKey(key);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, DeletingAKeyTakesItsSubkeysAndLeavesItsHandlesDead) {
  HKEY key = Create("Software\\Tree\\Leaf\\Deeper");
  // Its path starts with the same letters as the deleted key's, so a deletion matching by bare
  // prefix, without the separator, would take it too.
  HKEY sibling = Create("Software\\TreeHouse");
  ASSERT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, W("Software\\Tree").c_str()), ERROR_SUCCESS);
  HKEY probe = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Tree\\Leaf").c_str(), 0, 0, &probe), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\TreeHouse").c_str(), 0, 0, &probe), ERROR_SUCCESS);
  DWORD v = 1;
  // The handle was opened before the deletion; writing through it must fail rather than bring the
  // key back.
  EXPECT_NE(RegSetValueExW(key, W("x").c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&v), 4), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, W("Software\\Tree").c_str()), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key), RegCloseKey(sibling), RegCloseKey(probe);
}

TEST_F(Registry, DamagedLinesAreSkipped) {
  // One good value stands among a bad hex digit, a line of no known form, a dword with 2 digits
  // instead of 8 and a section under an unknown root. The stream is a temporary, so it is flushed
  // and closed at the end of this statement, before the reload.
  std::ofstream(compat::RegistryFilePath()) << "[HKEY_LOCAL_MACHINE\\Software\\Good]\n"
                                               "\"a\"=dword:0000002a\n"
                                               "\"b\"=hex:zz,01\n"
                                               "garbage line\n"
                                               "\"c\"=dword:12\n"
                                               "[NOWHERE\\Key]\n"
                                               "\"d\"=dword:00000001\n";
  compat::ReloadRegistry();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Good").c_str(), 0, 0, &key), ERROR_SUCCESS);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(key, W("a").c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(&value), &size), ERROR_SUCCESS);
  // 0x2a is 2 * 16 + 10 = 42.
  EXPECT_EQ(value, 42u);
  // A damaged value is absent altogether, not present with a partial or zero content.
  for (const char *bad : {"b", "c"})
    EXPECT_EQ(RegQueryValueExW(key, W(bad).c_str(), nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND) << bad;
  RegCloseKey(key);
}

namespace {
LONG SetDword(HKEY key, const std::string &name, DWORD value) {
  return RegSetValueExW(key, W(name.c_str()).c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&value), 4);
}

// False for a missing value as well as for a different one, so it serves both to prove presence
// and absence.
bool HasDword(HKEY key, const std::string &name, DWORD expected) {
  DWORD value = 0, size = 4;
  return RegQueryValueExW(key, W(name.c_str()).c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(&value), &size) ==
             ERROR_SUCCESS &&
         value == expected;
}
} // namespace

// Two programs on one C: drive: neither loses the other's changes.
TEST_F(Registry, TwoProcessesChangingAtOnceKeepEveryChange) {
  // Two processes with 2 threads of 200 changes write 800 different names, such as p1t0n5, so any
  // lost update leaves a gap.
  const int kThreads = 2, kChanges = 200;
  // Made before the fork, so the children only have to open it.
  RegCloseKey(Create("Software\\Shared"));
  std::vector<pid_t> children;
  for (int process = 0; process < 2; ++process) {
    // Each child gets a copy of the drive table in memory, and so works on the same registry file
    // as its sibling.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      std::vector<std::thread> threads;
      std::atomic<int> failures{0};
      for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
          HKEY key = nullptr;
          if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Shared").c_str(), 0, KEY_WRITE, &key) != ERROR_SUCCESS)
            ++failures;
          for (int i = 0; i < kChanges; ++i) {
            std::string name = "p" + std::to_string(process) + "t" + std::to_string(t) + "n" + std::to_string(i);
            if (SetDword(key, name, DWORD(i)) != ERROR_SUCCESS)
              ++failures;
          }
          RegCloseKey(key);
        });
      for (auto &thread : threads)
        thread.join();
      ok = failures == 0;
      // Ends the child without unwinding, so ~TempDrives does not remove the folder that the
      // others still use, and the child runs no further tests. The exit status carries the result
      // to the parent.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The parent's state in memory dates from before the fork.
  compat::ReloadRegistry();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Shared").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  int missing = 0;
  for (int process = 0; process < 2; ++process)
    for (int t = 0; t < kThreads; ++t)
      for (int i = 0; i < kChanges; ++i)
        missing += !HasDword(key, "p" + std::to_string(process) + "t" + std::to_string(t) + "n" + std::to_string(i),
                             DWORD(i));
  EXPECT_EQ(missing, 0);
  RegCloseKey(key);
}

// A change another program saved after this one read the file is seen, and kept.
TEST_F(Registry, AChangeFromAnotherProgramIsReadBeforeTheNext) {
  HKEY key = Create("Software\\Palm");
  ASSERT_EQ(SetDword(key, "Mine", 1), ERROR_SUCCESS);
  std::string text = drives_.Read("c/registry.txt");
  // Goes past the registry calls, so the state in memory knows nothing of the new section.
  drives_.Write("c/registry.txt", text + "[HKEY_LOCAL_MACHINE\\Software\\Other]\n\"Saved\"=dword:00000007\n");
  // This saves the file again; unless it first took in the section added above, that section would
  // be overwritten.
  ASSERT_EQ(SetDword(key, "Mine", 2), ERROR_SUCCESS);
  compat::ReloadRegistry();
  HKEY other = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Other").c_str(), 0, KEY_READ, &other), ERROR_SUCCESS);
  EXPECT_TRUE(HasDword(other, "Saved", 7));
  // The handle was opened before the reload and has to keep working after it.
  EXPECT_TRUE(HasDword(key, "Mine", 2));
  RegCloseKey(other);
  RegCloseKey(key);
}

TEST_F(Registry, AFailedWriteIsReportedAndChangesNothing) {
  HKEY key = Create("Software\\Full");
  ASSERT_EQ(SetDword(key, "Kept", 1), ERROR_SUCCESS);
  std::string before = drives_.Read("c/registry.txt");
  for (DWORD error : {DWORD(ERROR_DISK_FULL), DWORD(ERROR_ACCESS_DENIED)}) {
    // The failure stays on until it is cleared with ERROR_SUCCESS, so all three calls below meet
    // it.
    compat::InjectWriteFailure(error);
    EXPECT_EQ(SetDword(key, "Lost", 2), LONG(error));
    EXPECT_EQ(RegDeleteValueW(key, W("Kept").c_str()), LONG(error));
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyExW(key, W("New").c_str(), 0, nullptr, 0, 0, nullptr, &sub, nullptr), LONG(error));
    compat::InjectWriteFailure(ERROR_SUCCESS);
    // Compares the whole file, so even a partly written change would show.
    EXPECT_EQ(drives_.Read("c/registry.txt"), before);
    EXPECT_FALSE(HasDword(key, "Lost", 2)); // not reported as there
    EXPECT_TRUE(HasDword(key, "Kept", 1));
  }
  RegCloseKey(key);
}

TEST_F(Registry, AFileThatCannotBeReadIsNeverReplaced) {
  std::filesystem::create_directory(drives_.root / "c" / "registry.txt"); // exists, cannot be read as a file
  compat::ReloadRegistry();
  HKEY key = nullptr;
  // Treating the unreadable file as an empty registry would let this call succeed and save over
  // it.
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, W("Software\\X").c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
            ERROR_ACCESS_DENIED);
  EXPECT_TRUE(std::filesystem::is_directory(drives_.root / "c" / "registry.txt"));
}
