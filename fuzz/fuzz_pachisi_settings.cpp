// The 20-byte Pachisi block of a player file or a saved game: whatever it holds reads as
// options in range, and the table's colours stay distinct.
#include "PachisiFuzzHost.h"

#include <cstring>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  PachisiFuzzHost host;
  std::memset(host.block, 0, sizeof host.block);
  std::memcpy(host.block, bytes, size < sizeof host.block ? size : sizeof host.block);
  const PachisiSettings s = ReadPachisiSettings(host.block);
  if (s.skill < 1 || s.skill > 3 || s.colour < 0 || s.colour > 3)
    std::abort();
  host.seated = size > 20 ? 1 + bytes[20] % 4 : 4;
  PachisiTable table(host);
  std::set<int> colours;
  for (int seat = 0; seat < 4; ++seat)
    colours.insert(table.GetSeatColour(seat));
  if (colours.size() != 4 || *colours.begin() < 0 || *colours.rbegin() > 3)
    std::abort();
  return 0;
}
