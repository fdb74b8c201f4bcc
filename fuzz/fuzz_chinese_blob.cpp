// A saved Chinese Checkers game and a settings block from the fuzzer: the blob check, and on
// a blob it accepts, the rules and the computer at every skill on its position.
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseHost.h"
#include "chinesecheckers/rules/ChineseRecords.h"
#include "chinesecheckers/rules/ChineseState.h"

#include <cstdlib>
#include <cstring>

namespace {
// Carries the occupied seats from an accepted record to SeatKind, one bit per seat, so that the
// rules and the computer see the players the record has. With value 5, seats 0 and 2 are computers
// and the others empty.
uint8_t gSeated = 0;
int SeatKind(int seat) { return gSeated >> seat & 1 ? ChineseHost::kComputer : ChineseHost::kEmpty; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  // The settings and the game record are both read from the start of the input, each with its own
  // check.
  if (size >= kChineseBlockSize) {
    const ChineseOptions o = OptionsOf(ReadChineseSettings(bytes));
    if (o.skill < 1 || o.skill > 3)
      std::abort();
  }
  ChineseState state;
  state.Init();
  if (!ReadChineseRecord(bytes, size, state.current))
    return 0;
  // The mask is global, so seats from the previous input would otherwise remain.
  gSeated = 0;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (state.current.seats[s].position != -1)
      gSeated |= static_cast<uint8_t>(1 << s);
  ChineseHost::SetSeats(SeatKind);
  uint8_t again[kChineseBlobSize];
  WriteChineseRecord(state.current, again);
  ChineseStateRecord reread;
  if (!ReadChineseRecord(again, sizeof again, reread))
    std::abort();
  ChineseAI ai(state);
  const int seat = state.GetPlayerToMove();
  // With -1 there is no seat to choose a move for, and only the queries at the end run.
  if (seat != -1) {
    for (int skill = 1; skill <= 3; ++skill) {
      // Choosing may not alter the position, which is compared byte by byte with this copy at
      // every skill.
      const ChineseStateRecord before = state.current;
      const ChineseMove move = ai.ChooseMove(seat, skill);
      if (std::memcmp(&before, &state.current, sizeof before) != 0)
        std::abort();
      // A start of -1 must mean exactly that the seat has no legal move; otherwise the move must
      // be legal and start from a piece of that seat.
      if ((move.start != -1) != state.HasLegalMove(seat) ||
          (move.start != -1 && (state.GetOwner(move.start) != seat || !state.IsLegalMove(move.start, move.end))))
        std::abort();
      ChineseComment comment;
      if (move.start != -1)
        ai.ChooseComment(1, &comment, move.start, move.end);
    }
  }
  state.GetPlace(0, false);
  state.GetWinner();
  state.GetPlayerByDistance(0);
  // Undoes SetSeats before the next input; the early returns above come before it was set.
  ChineseHost::SetSeats(nullptr);
  return 0;
}
