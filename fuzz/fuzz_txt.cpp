// A "TXT " table from the fuzzer: parse it and look up every key it made.
#include "platform/StringManager.h"
#include "win32/debug.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  compat::SetDebugOutput([](const char *) {});
  StringManager table;
  table.LoadFromText(bytes, static_cast<uint32_t>(size));
  char buffer[16];
  table.CopyString("SID_A", buffer, sizeof buffer);
  table.GetString(std::string(reinterpret_cast<const char *>(bytes), size < 40 ? size : 40).c_str());
  return 0;
}
