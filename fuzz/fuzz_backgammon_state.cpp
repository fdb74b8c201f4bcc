// A saved Backgammon game from the fuzzer: the record check, and on a record it accepts, the
// round trip and the computer's next stone move on its position.
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonMatch.h"
#include "common/Random.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  using namespace backgammon;
  if (size < static_cast<size_t>(kStateRecordSize)) return 0;
  BackgammonMatch match;
  match.NewGame(BackgammonSettings(), size > static_cast<size_t>(kStateRecordSize) && (bytes[kStateRecordSize] & 1), false);
  uint8_t before[kStateRecordSize] = {}, after[kStateRecordSize] = {};
  match.CaptureState(before);
  if (!match.RebuildFromState(bytes)) {
    match.CaptureState(after);
    if (std::memcmp(before, after, sizeof before) != 0) std::abort(); // a refused record changes nothing
    return 0;
  }
  uint8_t again[kStateRecordSize] = {};
  match.CaptureState(again);
  BackgammonMatch reread;
  reread.NewGame(BackgammonSettings(), false, false);
  if (!reread.RebuildFromState(again) || !(reread.Position() == match.Position())) std::abort();
  Random random(1);
  if (auto move = match.ChooseComputerMove(2, random))
    if (LegalSlot(match.Position(), match.Marks(), move->from, move->to) < 0) std::abort();
  return 0;
}
