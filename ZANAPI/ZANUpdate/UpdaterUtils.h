// Free functions the updater shares: files and folders by 8-bit Windows path, a message
// pump, the number format of sizes, the FTP address test and two line functions.
#pragma once
#include "ZANAPI/GUIString.h"
#include <cstdint>
#include <string>

namespace ZANUpdate {
using ZANAPI::GUIString;

// The version that stands for no version at all.
extern const char *const kNoVersion;

uint32_t PumpMessagesFor(uint32_t ms);
// Cuts at the last "." of the file name only, then appends "." and the extension.
std::string ReplaceExtension(const std::string &path, const std::string &extension);
// A new, empty file in the temporary folder with the given extension, made exclusively so
// no other program can take the name; empty when none could be made.
std::string MakeTempFileName(const std::string &prefix, const std::string &extension);
uint32_t GetSizeOfFile(const std::string &path);
uint64_t GetFileWriteTime(const std::string &path);
void SetFileWriteTime(const std::string &path, uint64_t time);
bool FileExists(const std::string &path);
bool FolderExists(const std::string &path);
bool CreateFolderPath(const std::string &path);
std::string MakeFullPath(const std::string &path);
bool IsFtpAddress(const GUIString &address);
GUIString FormatNumber(int32_t n);
bool IsLineStart(const GUIString &text, int32_t pos);
int32_t FindNextLineStart(const GUIString &text, int32_t from);
// The thousands separator FormatNumber uses, read once from the user's locale (',' when
// the locale has none); tests may set it.
char16_t GetThousandsSeparator();
void SetThousandsSeparator(char16_t separator);
} // namespace ZANUpdate
