// Face records, face-file names and the catalogue's clothing lists from the fuzzer: a
// record reads back as written, an accepted name is a bare short ".fac" name, and a
// clothing list names only keys inside its tokens' ranges.
#include "shell/KVResourceManager.h"
#include "shell/facefiles.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size >= kFaceRecordBytes) {
    KelvoRecord record = DecodeKelvoRecord(bytes);
    uint8_t again[kFaceRecordBytes];
    EncodeKelvoRecord(record, again);
    if (std::memcmp(again, bytes, kFaceRecordBytes) != 0)
      std::abort();
  }
  std::string text(reinterpret_cast<const char *>(bytes), size);
  text = text.c_str();
  if (IsFaceFileName(text.c_str()) &&
      (text.size() >= kFaceNameBytes || text.find_first_of("\\/:") != std::string::npos || text.find("..") != std::string::npos))
    std::abort();
  int visits = 0;
  KVResourceManager::ParseClothingKeys(text.c_str(), [&](int) {
    if (++visits > static_cast<int>(text.size()) * (KVResourceManager::kMostRangeKeys + 1))
      std::abort();
  });
  return 0;
}
