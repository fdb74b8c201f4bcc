// The hand-off to the restarter when an update replaces the updater itself: the restarter and
// its library written from the program's resources, its settings file, its start.
#pragma once
#include <string>

namespace ZANUpdate {
constexpr const char *kRestarterFile = "LundarUpRestarter.exe";
constexpr const char *kRestarterLibraryFile = "LundarUpPsapi.dll";
constexpr const char *kRestarterSettingsFile = ".\\LundarUpRestarter.ini";

// Writes an RCDATA resource of the program to a temporary file beside `path`, reads it back
// and renames it over `path`, so a broken write never replaces a good file.
bool ExtractResourceFile(int number, const std::string &path);
bool PrepareRestarter();
// The restarter's part of a command line: the parameters after the program's name.
std::string RestartParameters(const std::string &commandLine, const std::string &programName);
bool LaunchRestarter(const std::string &updateFile);
void DeleteRestarterFiles();
} // namespace ZANUpdate
