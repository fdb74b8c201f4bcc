// Windows paths over the drive table (internal to the stand-in).
#pragma once
#include "win32/files.h"
#include <optional>

namespace compat {
struct ResolvedPath {
  Drive drive;
  std::string windowsPath; // full, cleaned: "D:\dir\name"
  std::string hostPath;
};
// Resolves a Windows path (absolute or relative to the current directory).
std::optional<ResolvedPath> ResolvePath(const char *windowsPath);
std::optional<Drive> FindDrive(char letter);
bool IsHostDirectory(const std::string &hostPath);
// Looks at the CD-ROM drives' folders (at most once a second of the stand-in's clock) and
// tells the top-level windows of one that went away (disc_watch.cpp).
void WatchDiscs();
// Whether a file name matches one pattern: "*" any run of characters, "?" one, case ignored.
bool MatchesWildcard(const char *name, const char *pattern);
} // namespace compat
