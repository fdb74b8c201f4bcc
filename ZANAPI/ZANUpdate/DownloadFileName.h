// The name under which a download is saved in the patch folder: the last part of its
// address, reduced to a bare file name.
#pragma once
#include <string>

namespace ZANUpdate {
// "Update.exe" when the address ends in nothing usable as a name of its own (empty, ".",
// "..", a drive, or characters that would leave the folder).
std::string DownloadFileName(const std::string &address);
} // namespace ZANUpdate
