#include "ZANAPI/ZANUpdate/DownloadFileName.h"

namespace ZANUpdate {
std::string DownloadFileName(const std::string &address) {
  static const std::string fallback = "Update.exe";
  size_t cut = address.find_last_of('/');
  if (cut == std::string::npos)
    cut = address.find_last_of('\\');
  if (cut == std::string::npos)
    return fallback;
  std::string name = address.substr(cut + 1);
  if (name.empty() || name == "." || name == "..")
    return fallback;
  for (unsigned char c : name)
    if (c == '\\' || c == '/' || c == ':' || c < 0x20)
      return fallback;
  return name;
}
} // namespace ZANUpdate
