// The restarter's settings: section "Restart" of the profile file the updater writes.
#pragma once
#include <cstdint>
#include <string>

namespace ZANUpdate {
struct RestartSettings {
  int32_t waitTime = 2000;
  std::string waitApp, restartParams, updateApp, updateParams;

  // Reads the keys in order; the two programs become their short forms. The log switch is
  // set last, so nothing is logged while reading.
  void Read(const std::string &path);
};
} // namespace ZANUpdate
