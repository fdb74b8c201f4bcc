// A package file from the fuzzer: open it and read every entry it lists.
#include "platform/prf.h"
#include "win32/debug.h"
#include "win32/files.h"

#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  // The process id in the name keeps fuzzer processes that run side by side from overwriting each
  // other's package; within one process each input truncates and reuses the same file.
  static const std::string host = "/tmp/vok-fuzz-prf-" + std::to_string(getpid()) + ".prf";
  static const std::string path = compat::WindowsPath(host);
  compat::SetDebugOutput([](const char *) {});
  if (FILE *file = std::fopen(host.c_str(), "wb")) {
    std::fwrite(bytes, 1, size, file);
    std::fclose(file);
  }
  PRF prf;
  if (prf.Open(path.c_str(), "rb"))
    for (int i = 0; i < prf.GetCount(); ++i) {
      uint8_t *data = nullptr;
      uint32_t length = 0;
      // A successful Read leaves an array in data that belongs to this loop.
      if (prf.Read(prf.GetEntry(i).type, prf.GetEntry(i).number, data, length))
        delete[] data;
    }
  return 0;
}
