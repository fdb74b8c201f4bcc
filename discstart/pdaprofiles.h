// The handheld profiles of the desktop through the outside install library "INSTAIDE.dll",
// loaded at the first call (and tried again while it is missing): without it every call
// answers as for no profiles.
#pragma once

bool HasPdaProfiles();
int GetPdaProfileCount();
bool GetPdaProfileName(int index, char *buffer, int size);
bool InstallPdaFile(const char *profile, const char *file);
// Frees the library; the next call loads it again.
void ReleasePdaLibrary();
