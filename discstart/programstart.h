// Finding an installed product in the registry, and starting programs, installers,
// documents and web addresses for the launcher's buttons.
#pragma once
#include "win32/types.h"

// Registry folders come back with one trailing backslash, in buffers of at least 300 bytes.
bool GetRegistryFolder(char *folder, const char *path); // "KEY\PATH\ValueName" under the machine
bool GetSetupDirectory(char *folder, const char *name); // "Directory" of the product's setup key
bool GetAppPath(char *folder, const char *name);        // "Path" of the program's App Paths key
bool GetProductFolder(char *folder, const char *registry);

bool FindProgram(const char *registry, const char *exeName);
bool RunProgramInFolder(const char *registry, const char *file);
bool RunCommand(const char *path);
bool FindInstallerOnCd(const char *installer, const char *identFile);
bool OpenDocumentOrUrl(HWND window, const char *target);

// A path from the description file that stays inside the current folder when relative.
bool StaysInFolder(const char *path);
