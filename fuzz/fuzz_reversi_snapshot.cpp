// A saved Reversi game from the fuzzer: the blob check, and on a blob it accepts, the round
// trip and the rules and computer on its position.
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiRecords.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  ReversiSnapshot snapshot;
  if (!ReadReversiSnapshot(bytes, size, snapshot))
    return 0;
  uint8_t again[kReversiSnapshotSize];
  WriteReversiSnapshot(snapshot, again);
  ReversiSnapshot reread;
  if (!ReadReversiSnapshot(again, sizeof again, reread) || std::memcmp(&reread.position, &snapshot.position,
                                                                     sizeof snapshot.position) != 0)
    std::abort();
  const ReversiRules rules(size > kReversiSnapshotSize && bytes[kReversiSnapshotSize] & 1 ? 2 : 1);
  ReversiPosition replayed;
  rules.Replay(snapshot.history, snapshot.moveCount, replayed);
  if (rules.CountLegalMoves(snapshot.position) > 0) {
    static auto ai = std::make_unique<ReversiAI>();
    ai->Prepare(rules, snapshot.position, snapshot.moveCount, 3);
    ai->Search();
    if (!rules.IsLegalMove(snapshot.position, ai->BestX(), ai->BestY()))
      std::abort();
  }
  return 0;
}
