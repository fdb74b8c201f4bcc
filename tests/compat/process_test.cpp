#include "win32/process.h"
#include "temp_folder.h"
#include "win32/sync.h"

#include <gtest/gtest.h>

#include <string>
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
