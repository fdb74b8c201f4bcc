// Libraries by a bare name beside the program or in the current folder, routines by
// ordinal, and a library that calls the loading program's own routines.
#include "temp_folder.h"
#include "win32/files.h"
#include "win32/library.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
typedef unsigned (*CurrentFolder)(char *buffer, unsigned size);

// The current folder as the library sees it, or "" when it is not found.
std::string AskLibrary(const char *name) {
  HMODULE library = LoadLibraryA(name);
  if (!library)
    return "";
  auto ordinal = reinterpret_cast<CurrentFolder>(GetProcAddress(library, MAKEINTRESOURCEA(7)));
  EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCEA(8)), nullptr);
  char folder[260] = {};
  const std::string answer = ordinal && ordinal(folder, sizeof folder) ? folder : "no ordinal 7";
  FreeLibrary(library);
  return answer;
}

TEST(Library, ABareNameIsFoundBesideTheProgramThenInTheCurrentFolder) {
  TempDrives drives;
  std::filesystem::create_directories(drives.root / "c/Program");
  std::filesystem::create_directories(drives.root / "c/Work");
  compat::SetModuleFileName("C:\\Program\\program.exe");
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Work"));
  EXPECT_EQ(AskLibrary("ordinals.dll"), "");
  std::filesystem::copy_file(VOK_TEST_LIBRARY, drives.root / "c/Work/Ordinals.dll");
  EXPECT_EQ(AskLibrary("ordinals.dll"), "C:\\Work"); // the current folder, names without regard to case
  std::filesystem::copy_file(VOK_TEST_LIBRARY, drives.root / "c/Program/ordinals.dll");
  std::filesystem::remove(drives.root / "c/Work/Ordinals.dll");
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  EXPECT_EQ(AskLibrary("ordinals.dll"), "C:\\"); // beside the program
  EXPECT_EQ(AskLibrary("C:\\Program\\ORDINALS.DLL"), "C:\\");
  EXPECT_EQ(LoadLibraryA("C:\\Program\\missing.dll"), nullptr);
  compat::SetModuleFileName("");
}
} // namespace
