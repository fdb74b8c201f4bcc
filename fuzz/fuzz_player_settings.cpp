// The player file's 888-byte settings record from the fuzzer: its texts are always
// terminated, and written again it keeps every byte but the texts' last ones and the padding.
#include "shell/GameSettings.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t record[kGameSettingsBytes] = {};
  std::memcpy(record, bytes, size < sizeof record ? size : sizeof record);
  GameSettings s;
  DecodeGameSettings(record, s);
  if (strnlen(s.name, sizeof s.name) >= sizeof s.name || strnlen(s.faceFile, sizeof s.faceFile) >= sizeof s.faceFile)
    std::abort();
  uint8_t again[kGameSettingsBytes];
  EncodeGameSettings(s, again);
  // The last bytes of the name and the face file, and the two after the music switch.
  for (size_t at : {size_t(55), size_t(83), size_t(606), size_t(607)})
    again[at] = record[at];
  if (std::memcmp(again, record, sizeof record) != 0)
    std::abort();
  GameSettings reread;
  DecodeGameSettings(again, reread);
  uint8_t twice[kGameSettingsBytes];
  EncodeGameSettings(reread, twice);
  EncodeGameSettings(s, again);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  return 0;
}
