/*
 * Checks searches by pattern and the removal of folders in a temporary drive tree. Found runs a
 * whole search and returns the names in the order they were delivered, so a comparison covers both
 * the matches and their order. Searches that should fail are called directly, because their error
 * codes matter.
 */
#include "temp_folder.h"
#include "win32/findfiles.h"
#include "win32/handles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<std::string> Found(const char *pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(pattern, &data);
  if (search == INVALID_HANDLE_VALUE)
    return names;
  // FindFirstFileA has already filled in the first match, so the name is stored before the next
  // one is asked for.
  do
    names.emplace_back(data.cFileName);
  while (FindNextFileA(search, &data));
  // Read before FindClose, which could change the last error.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(FindClose(search));
  return names;
}
} // namespace

TEST(FindFiles, PatternsMatchWithoutRegardToCaseInNameOrder) {
  TempDrives drives;
  drives.Write("c/user3/b.sav", "12345");
  drives.Write("c/user3/A.SAV", "");
  drives.Write("c/user3/a.sav.bak", "");
  drives.Write("c/user3/notes.txt", "");
  using Names = std::vector<std::string>;
  // The pattern has to match the whole name, so a.sav.bak stays out although it contains ".sav".
  EXPECT_EQ(Found("C:\\USER3\\*.sav"), (Names{"A.SAV", "b.sav"}));
  EXPECT_EQ(Found("C:\\user3\\?.sav"), (Names{"A.SAV", "b.sav"}));
  EXPECT_EQ(Found("C:\\user3\\*"), (Names{"A.SAV", "a.sav.bak", "b.sav", "notes.txt"}));
  // The list holds no "." or ".." entries.
  EXPECT_EQ(Found("C:\\*"), (Names{"user3"}));

  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA("C:\\user3\\b*", &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
  FindClose(search);

  // A folder without a match and a missing folder are told apart by their error codes. Neither
  // search yields a handle, so there is nothing to close.
  EXPECT_EQ(FindFirstFileA("C:\\user3\\*.fac", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFileA("C:\\missing\\*", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
  EXPECT_FALSE(FindClose(nullptr));
}

TEST(FindFiles, OnlyAnEmptyFolderIsRemoved) {
  TempDrives drives;
  drives.Write("c/user3/keep.txt", "");
  EXPECT_FALSE(RemoveDirectoryA("C:\\user3"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  ASSERT_TRUE(DeleteFileA("C:\\user3\\keep.txt"));
  // Deleting the one file left the folder empty, which is what lets the same call succeed now.
  EXPECT_TRUE(RemoveDirectoryA("C:\\USER3"));
  EXPECT_FALSE(std::filesystem::exists(drives.root / "c/user3"));
  EXPECT_FALSE(RemoveDirectoryA("C:\\user3"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}
