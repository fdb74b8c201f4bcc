// A saved Mancala game from the fuzzer, its parts fed apart: the first bytes are the saved
// player block (whose stones per pit the restore lays out), the rest the saved state. The
// check accepts exactly what the restore takes; a refused state changes nothing, and an
// accepted one holds every stone its options lay out. The state's own copy of the stones
// per pit is only checked for its range: any other value in range gives the same verdict.
#include "MancalaFuzzHost.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  MancalaFuzzHost host;
  const size_t optionBytes = size < sizeof host.block ? size : sizeof host.block;
  std::memcpy(host.block, bytes, optionBytes);
  std::vector<uint8_t> blob(kMancalaSaveSize, 0);
  const size_t rest = size - optionBytes;
  std::memcpy(blob.data(), bytes + optionBytes, rest < blob.size() ? rest : blob.size());

  const MancalaSettings options = ReadMancalaSettings(host.block);
  const MancalaSaveBlock state = ReadMancalaSaveBlock(blob.data());
  const bool accepted = MancalaGame::CheckSaveBlock(state, options.stonesPerPit);
  if (state.stonesPerPit >= 3 && state.stonesPerPit <= 6) {
    MancalaSaveBlock ownCopy = state;
    ownCopy.stonesPerPit = static_cast<int16_t>(state.stonesPerPit == 3 ? 6 : 3);
    if (MancalaGame::CheckSaveBlock(ownCopy, options.stonesPerPit) != accepted)
      std::abort();
  } else if (accepted) {
    std::abort(); // a copy out of range is refused
  }

  MancalaGame game(host);
  game.Init();
  const int moves = game.moveCount;
  game.saveBlock = state;
  if (game.RestoreFromSaveBlock() != accepted)
    std::abort();
  if (!accepted) {
    if (game.moveCount != moves)
      std::abort();
    return 0;
  }
  if (game.moveCount != state.count || game.stoneTotal != 12 * options.stonesPerPit)
    std::abort();
  int total = 0;
  for (int p = 0; p < 14; ++p)
    total += game.CountInPit(p);
  if (total != game.stoneTotal)
    std::abort();
  return 0;
}
