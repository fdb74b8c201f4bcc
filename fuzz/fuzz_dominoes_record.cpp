// A saved Dominoes game from the fuzzer: the record's check, and on a record it accepts,
// the rebuilt table holds every bone once and plays on.
#include "DominoesFuzzHost.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::vector<uint8_t> record(dom::kRecordSize, 0);
  std::memcpy(record.data(), bytes, size < record.size() ? size : record.size());
  DominoesFuzzHost host;
  WriteDominoesDefaults(host.block);
  if (size > dom::kRecordSize) {
    host.block[12] = static_cast<uint8_t>(1 + bytes[dom::kRecordSize] % 4);
    host.occupied[2] = host.occupied[3] = bytes[dom::kRecordSize] & 0x10;
  }
  DominoesTable table(host);
  host.Play(table, 12); // a game under way
  table.savedGame = ReadDominoesRecord(record.data());
  if (!table.RestoreGame())
    return 0;
  DominoesFuzzHost::CheckPlaces(table);
  bool numbers[28] = {};
  for (int i = 0; i < 28; ++i) {
    const int n = table.Bones()[i]->GetNumber();
    if (n < 0 || n > 27 || numbers[n])
      std::abort();
    numbers[n] = true;
  }
  host.Play(table, 40);
  return 0;
}
