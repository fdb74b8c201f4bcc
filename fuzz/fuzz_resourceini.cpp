// A settings resource from the fuzzer: every answer is terminated inside its buffer, and
// a section or key the text lacks gives the default.
#include "platform/ResourceIniFile.h"
#include "platform/resource.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  ResourceIniFile ini(new Resource(kResINI, 1u, bytes, static_cast<uint32_t>(size)));
  const char *sections[] = {"TORSO", "CLOTHING", "Settings"};
  const char *keys[] = {"1", "2", "KelvoPath", "x"};
  for (const char *section : sections) {
    ini.SetSection(section);
    for (const char *key : keys) {
      char buffer[16];
      std::memset(buffer, 'z', sizeof buffer);
      ini.GetString(key, "fallback", buffer, sizeof buffer);
      if (std::memchr(buffer, 0, sizeof buffer) == nullptr)
        std::abort();
      ini.GetInt(key, 0);
    }
  }
  ini.SetSection("no\nline"); // a line break never lies inside a line
  char buffer[16];
  ini.GetString("1", "d", buffer, sizeof buffer);
  if (std::strcmp(buffer, "d") != 0)
    std::abort();
  return 0;
}
