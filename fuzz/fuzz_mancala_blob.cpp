// A saved Mancala game from the fuzzer: the blob's check, and on a blob it accepts, the
// replayed game holds every stone and plays on; a refused blob changes nothing.
#include "MancalaFuzzHost.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::vector<uint8_t> blob(kMancalaSaveSize, 0);
  std::memcpy(blob.data(), bytes, size < blob.size() ? size : blob.size());
  MancalaFuzzHost host;
  if (size > blob.size())
    host.block[2] = static_cast<uint8_t>(3 + bytes[blob.size()] % 4);
  MancalaGame game(host);
  host.Play(game, 2); // a game under way
  const int moves = game.moveCount;
  game.saveBlock = ReadMancalaSaveBlock(blob.data());
  const bool accepted = MancalaGame::CheckSaveBlock(game.saveBlock, host.block[2]);
  if (game.RestoreFromSaveBlock() != accepted)
    std::abort();
  if (!accepted && game.moveCount != moves)
    std::abort();
  if (accepted && game.moveCount != game.saveBlock.count)
    std::abort();
  host.wake = true;
  host.Play(game, 20);
  return 0;
}
