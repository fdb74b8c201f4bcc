// A saved Pachisi game from the fuzzer: the block's check, and on a block it accepts, the
// rebuilt table keeps a sound board and plays on, its undo included.
#include "PachisiFuzzHost.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::vector<uint8_t> block(pach::kSaveSize, 0);
  std::memcpy(block.data(), bytes, size < block.size() ? size : block.size());
  PachisiFuzzHost host;
  if (size > pach::kSaveSize)
    host.seated = 2 + bytes[pach::kSaveSize] % 3;
  PachisiTable table(host);
  table.Init();
  host.Play(table, 30);
  if (!table.CheckBlock(block.data()))
    return 0;
  table.saveBlock = ReadPachisiSaveBlock(block.data());
  if (!table.RestoreState())
    std::abort(); // the check and the restore agree
  PachisiFuzzHost::CheckBoard(table);
  if (table.CanUndo() && table.GetInputState() == 3)
    table.Undo();
  PachisiFuzzHost::CheckBoard(table);
  host.waking = true;
  host.Play(table, 200);
  return 0;
}
