// A chess position record from the fuzzer: the check, and on a record it accepts, the round
// trip and the engine's rules and move on its position.
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessRecord.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  ChessRecord record;
  if (!ReadChessRecord(bytes, size, record, nullptr))
    return 0;
  (void)CheckChessSave(record, nullptr);
  uint8_t again[kChessRecordSize];
  WriteChessRecord(record, again);
  ChessRecord reread;
  if (!ReadChessRecord(again, sizeof again, reread, nullptr) ||
      std::memcmp(reread.board, record.board, sizeof record.board) != 0)
    std::abort();
  static auto engine = [] {
    auto e = std::make_unique<ChessEngine>();
    e->Init();
    return e;
  }();
  ChessCore *core = engine->GetCore();
  engine->NewGame();
  engine->SetBoard(record.board);
  core->SetUpPositionForSide(record.sideToMove);
  core->SetLevel(0);
  core->SetSearchDepth(2);
  if (!core->BothKingsInCheck() && engine->GetGameState() == CHESS_IN_PROGRESS)
    (void)(record.sideToMove == CHSWHITE ? engine->GetWhiteMove() : engine->GetBlackMove());
  return 0;
}
