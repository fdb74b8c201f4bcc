// The characters' line data from a package: a "CLC " count and "CDS " lip-sync entries go
// into the line store, the character script and the lip-sync timing.
#include "shell/CharacterLines.h"
#include "shell/CharacterScript.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"

#include <cstddef>
#include <cstdint>

// Cuts the input into one line-count resource and up to 99 lip-sync resources, then reads them
// back through the line store and the script. The resources must be added before the situation
// table is loaded from them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const int kCharacter = 13, kSituation = 1028;
  ResourceManager resources("none");
  // The first byte picks a count of 0 to 8 bytes, cut to what follows it: a first byte of 7 in a
  // 4-byte input leaves 3 count bytes and no lip-sync data.
  size_t countBytes = size > 0 ? data[0] % 9 : 0;
  if (countBytes + 1 > size)
    countBytes = size > 0 ? size - 1 : 0;
  const uint8_t *rest = data + (size > 0 ? 1 + countBytes : 0);
  size_t restSize = size > 1 + countBytes ? size - 1 - countBytes : 0;
  uint32_t base = static_cast<uint32_t>(CharacterLines::GetLineResourceNumber(kCharacter, kSituation));
  resources.AddResource(new Resource(MakeResType("CLC "), base, data + (size > 0 ? 1 : 0),
                                     static_cast<uint32_t>(countBytes), &resources));
  // The rest is split into the lines' lip-sync data, a length byte before each.
  for (uint32_t line = 0; restSize > 0 && line < 99; ++line) {
    // A length of 0 still adds an empty entry and uses up a line number; a length of 200 with 5
    // bytes left takes those 5.
    size_t length = rest[0];
    ++rest, --restSize;
    if (length > restSize)
      length = restSize;
    resources.AddResource(new Resource(kResCDS, base + line, rest, static_cast<uint32_t>(length), &resources));
    rest += length, restSize -= length;
  }
  CharacterLines lines(&resources);
  lines.LoadSituationTable({kCharacter});
  uint32_t count = lines.GetLineCount(kCharacter, kSituation);
  lines.HasAnyLine(kCharacter, kSituation);
  for (uint32_t i = 0; i < count; ++i) {
    lines.MarkLineSaid(kCharacter, kSituation, static_cast<int>(i));
    // Asked after each mark, so the query meets every stage from one line said to all of them.
    lines.HasUnsaidLine(kCharacter, kSituation);
  }
  CharacterScript script(nullptr);
  for (uint32_t i = 0; i < count; ++i) {
    Resource *sync = resources.GetResource(kResCDS, base + i);
    if (sync && script.LoadEntries(sync->GetData(), sync->GetSize())) {
      int expected = 0;
      bool atOnce = false;
      // Each wait is added to expected for the next call. Entries are two bytes apart: entry 2
      // passes 6 as its first argument, and byte 5 of the data.
      for (int entry = 0; entry < script.GetEntryCount(); ++entry)
        expected += LipSyncWait(entry * 3, expected, sync->GetData()[2 * entry + 1], atOnce);
    }
    // Released even when LoadEntries refuses the data, to pair with GetResource.
    if (sync)
      resources.ReleaseResource(sync);
  }
  return 0;
}
