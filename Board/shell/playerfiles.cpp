/*
 * Treats the numbered player files as the record of which persons exist: a number is free when its
 * file is absent. The same file name, cut at its point, gives the folder whose saved games are
 * deleted with the person.
 */
#include "shell/playerfiles.h"
#include "shell/Player.h"
#include "shell/shellfuncs.h"
#include "win32/files.h"
#include "win32/findfiles.h"

#include <cstdio>
#include <cstring>

namespace {
const int kPlayerFiles = 100;
const size_t kMostFolderCharacters = 13;

void PlayerFileName(int number, char *fileName, size_t size) { std::snprintf(fileName, size, "user%d.log", number); }
} // namespace

bool PlayerFileExists(const char *fileName) {
  return fileName && fileName[0] && GetFileAttributesA(fileName) != INVALID_FILE_ATTRIBUTES;
}

bool IsPlayerLimitReached() {
  char fileName[16];
  return !FindFreePlayerFile(fileName, sizeof fileName);
}

// The buffer needs at least 11 bytes for "user99.log" and its end; the lowest free number wins.
bool FindFreePlayerFile(char *fileName, size_t size) {
  if (!fileName || size == 0)
    return false;
  for (int n = 0; n < kPlayerFiles; ++n) {
    PlayerFileName(n, fileName, size);
    if (!PlayerFileExists(fileName))
      return true;
  }
  fileName[0] = '\0';
  return false;
}

void GetPlayerFolder(const char *fileName, char *folder, size_t size) {
  if (!folder || size == 0)
    return;
  // "user12.log" gives 6 characters and so the folder "user12"; a null name gives an empty folder.
  size_t length = fileName ? std::strcspn(fileName, ".") : 0;
  if (length > kMostFolderCharacters)
    length = kMostFolderCharacters;
  std::snprintf(folder, size, "%.*s", static_cast<int>(length), fileName ? fileName : "");
}

void DeleteMatchingFiles(const char *folder, const char *pattern, const char *extension) {
  char search[MAX_PATH], path[2 * MAX_PATH];
  std::snprintf(search, sizeof search, "%s\\%s%s", folder, pattern, extension);
  WIN32_FIND_DATAA found;
  HANDLE handle = FindFirstFileA(search, &found);
  if (handle == INVALID_HANDLE_VALUE)
    return;
  do {
    // In a do loop, continue still runs the condition, so the search moves on to the next file.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      continue;
    std::snprintf(path, sizeof path, "%s\\%s", folder, found.cFileName);
    if (!DeleteFileA(path))
      DebugPrintf("Could not delete %s\n", path);
  } while (FindNextFileA(handle, &found));
  FindClose(handle);
}

bool DeletePlayerFileAndSavedGames(const char *fileName) {
  // Only a player file name: the folder below is derived from it, so nothing else of
  // the working folder can be reached.
  if (!IsPlayerFileName(fileName) || !PlayerFileExists(fileName))
    return false;
  if (!DeleteFileA(fileName))
    DebugPrintf("Could not delete %s\n", fileName);
  // One byte more than the longest folder name, for the terminating zero.
  char folder[kMostFolderCharacters + 1];
  GetPlayerFolder(fileName, folder, sizeof folder);
  DeleteMatchingFiles(folder, "*", ".sav");
  // Comes after the saved games, because Windows removes only an empty folder.
  RemoveDirectoryA(folder); // stays when other files are left in it
  return true;
}
