// The player file's settings record from the fuzzer, in both forms (888 bytes, and the
// sampler's 864): its texts are always terminated, and written again it keeps every byte
// but the texts' last ones and the padding (in the sampler's, the bytes after a text's end).
#include "shell/GameSettings.h"
#include "shell/shellform.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
// The field as the sampler's writer leaves it: the text up to its end (at most the field
// less one byte), zeros after it.
void AsWritten(uint8_t *field, size_t bytes) {
  const size_t length = strnlen(reinterpret_cast<const char *>(field), bytes - 1);
  std::memset(field + length, 0, bytes - length);
}

void CheckSamplerRecord(const uint8_t *bytes, size_t size) {
  uint8_t record[kSamplerGameSettingsBytes] = {};
  std::memcpy(record, bytes, size < sizeof record ? size : sizeof record);
  GameSettings s;
  DecodeSamplerGameSettings(record, s);
  if (static_cast<int>(std::strlen(s.name)) > MostNameCharacters(ShellForm::kSampler) ||
      strnlen(s.faceFile, sizeof s.faceFile) >= sizeof s.faceFile)
    std::abort();
  uint8_t again[kSamplerGameSettingsBytes];
  EncodeSamplerGameSettings(s, again);
  AsWritten(record + 4, 16);                      // the name
  AsWritten(record + 20, 28);                     // the face file
  record[578] = record[579] = 0;                 // after the music switch
  std::memset(record + 852, 0, 4);                // after the background
  if (std::memcmp(again, record, sizeof record) != 0)
    std::abort();
  GameSettings reread;
  DecodeSamplerGameSettings(again, reread);
  uint8_t twice[kSamplerGameSettingsBytes];
  EncodeSamplerGameSettings(reread, twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  CheckSamplerRecord(bytes, size);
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
