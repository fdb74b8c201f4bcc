#include "ZANAPI/ZANUpdate/restarter/RestartSettings.h"
#include "ZANAPI/ZANUpdate/restarter/Restarter.h"
#include "win32/files.h"
#include "win32/profile.h"

#include <vector>

namespace ZANUpdate {
namespace {
constexpr const char *kSection = "Restart";
// Values are read whole: one that does not fit a command line is refused when it is started,
// never cut.
constexpr DWORD kValueSize = 32768;

std::string Text(const char *key, const std::string &path) {
  std::vector<char> buffer(kValueSize);
  GetPrivateProfileStringA(kSection, key, "", buffer.data(), kValueSize, path.c_str());
  return buffer.data();
}

std::string ShortForm(const std::string &path) {
  if (path.empty())
    return path;
  std::vector<char> buffer(kValueSize);
  DWORD n = GetShortPathNameA(path.c_str(), buffer.data(), kValueSize);
  return n > 0 && n < kValueSize ? std::string(buffer.data(), n) : path;
}
} // namespace

void RestartSettings::Read(const std::string &path) {
  waitTime = int32_t(GetPrivateProfileIntA(kSection, "WaitTime", 2000, path.c_str()));
  waitApp = ShortForm(Text("WaitApp", path));
  restartParams = Text("RestartParams", path);
  updateApp = ShortForm(Text("UpdateApp", path));
  updateParams = Text("UpdateParams", path);
  SetRestarterLog(GetPrivateProfileIntA(kSection, "Debug", 0, path.c_str()) != 0);
}
} // namespace ZANUpdate
