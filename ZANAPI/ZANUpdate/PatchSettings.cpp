// "PatchSettings.cfg": the default host, partial FTP downloads and the last monitored
// version, one profile value per call.
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/profile.h"

#include <cstdio>

namespace ZANUpdate {
namespace {
constexpr const char *kPatchSettingsFile = "PatchSettings.cfg";
constexpr size_t kValueBuffer = 256; // a value built for writing
constexpr size_t kReadBuffer = 260;  // a value read, or built to compare with one

std::string FtpValue(const std::string &newVersion, int32_t size, int32_t checksum) {
  char numbers[40];
  snprintf(numbers, sizeof numbers, " - %d - %d", size, checksum);
  return newVersion + numbers;
}
} // namespace

std::string UpdaterConfig::GetPatchSettingsPath() { return GetPatchFolder() + kPatchSettingsFile; }

void UpdaterConfig::SetDefaultHost(const GUIString &host) {
  std::string value = host.ToStdString();
  if (value.size() >= kReadBuffer)
    return; // it could never be read back whole
  WritePrivateProfileStringA("PatchList", "DefaultHost", value.c_str(), GetPatchSettingsPath().c_str());
}

GUIString UpdaterConfig::GetDefaultHost() {
  char buffer[kReadBuffer] = {0};
  GetPrivateProfileStringA("PatchList", "DefaultHost", "", buffer, sizeof buffer, GetPatchSettingsPath().c_str());
  return GUIString(std::string(buffer));
}

void UpdaterConfig::SetFtpPatchInfo(const std::string &localPath, const std::string &newVersion, int32_t size,
                                    int32_t checksum) {
  std::string value = FtpValue(newVersion, size, checksum);
  if (value.size() >= kValueBuffer || localPath.empty())
    return;
  WritePrivateProfileStringA("FtpPatchInto", localPath.c_str(), value.c_str(), GetPatchSettingsPath().c_str());
}

bool UpdaterConfig::IsFtpPatchInfo(const std::string &localPath, const std::string &newVersion, int32_t size,
                                   int32_t checksum) {
  std::string value = FtpValue(newVersion, size, checksum);
  if (value.size() >= kReadBuffer - 1 || localPath.empty())
    return false; // a stored value that long was cut, so it cannot be the one asked for
  char buffer[kReadBuffer] = {0};
  GetPrivateProfileStringA("FtpPatchInto", localPath.c_str(), "", buffer, sizeof buffer, GetPatchSettingsPath().c_str());
  return value == buffer;
}

void UpdaterConfig::SetLastVersion(const std::string &version) {
  if (version.size() >= kValueBuffer)
    return;
  WritePrivateProfileStringA("Monitored", "LastVersion", version.c_str(), GetPatchSettingsPath().c_str());
}
} // namespace ZANUpdate
