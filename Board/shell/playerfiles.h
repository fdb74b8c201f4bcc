// The persons' player files "user0.log" to "user99.log" in the working folder: which
// numbers are free, and removing one person's file with their saved games and folder.
#pragma once
#include <cstddef>

// Asked of the file system, never answered by a failed open: a file that exists but
// cannot be read still holds its number.
bool PlayerFileExists(const char *fileName);
bool IsPlayerLimitReached(); // all 100 files exist
// The first free "user%d.log"; false and "" when all 100 exist.
bool FindFreePlayerFile(char *fileName, size_t size);
// The person's folder: the file name before its first point, at most 13 characters.
void GetPlayerFolder(const char *fileName, char *folder, size_t size);
// Deletes every file "folder\<pattern><extension>".
void DeleteMatchingFiles(const char *folder, const char *pattern, const char *extension);
// The player file itself, the saved games (".sav") in its folder, then the folder when
// nothing else is left in it; false, and nothing touched, for a name that is no player
// file or a file that does not exist.
bool DeletePlayerFileAndSavedGames(const char *fileName);
