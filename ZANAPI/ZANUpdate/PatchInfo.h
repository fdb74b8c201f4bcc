// One downloadable update of a version-check reply.
#pragma once
#include <cstdint>
#include <string>

namespace ZANUpdate {
struct PatchInfo {
  std::string name;
  std::string hostName;
  std::string bannerAddress;
  std::string hostText;
  std::string webPage;
  std::string downloadAddress;
  std::string reserved;
  uint32_t webLaunch = 0;
  uint32_t size = 0;
  uint32_t checksum = 0;
  int32_t failures = 0;
  int32_t aborts = 0;
};
} // namespace ZANUpdate
