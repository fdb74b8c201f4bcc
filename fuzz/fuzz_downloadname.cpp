// A download address from the fuzzer: the name it is saved under must stay a bare file name
// inside the patch folder.
#include "ZANAPI/ZANUpdate/DownloadFileName.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::string address(reinterpret_cast<const char *>(bytes), size);
  std::string name = ZANUpdate::DownloadFileName(address);
  bool bare = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
  for (unsigned char c : name)
    bare = bare && c >= 0x20;
  if (!bare)
    std::abort();
  return 0;
}
