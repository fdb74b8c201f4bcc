// A saved Checkers position and a settings block from the fuzzer: the blob check, and on a
// blob it accepts, the rules and the computer at every level on its position.
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersRecords.h"
#include "checkers/rules/CheckersSettings.h"
#include "checkers/rules/CheckersState.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size >= kCheckersBlockSize) {
    const CheckersSettings s = ReadCheckersSettings(bytes);
    if (s.boardType > 2 || s.skill > 3 || (s.colour != 1 && s.colour != -1)) // skill 0 is loose random play
      std::abort();
  }
  const int colour = size > kCheckersBlobSize && bytes[kCheckersBlobSize] & 1 ? 1 : -1;
  CheckersState state;
  state.options.colour = colour;
  if (!ReadCheckersBlob(bytes, size, colour, state.position) || state.IsGameFinished())
    return 0;
  CheckersAI ai(state);
  for (int level = 0; level <= 3; ++level) {
    const CheckersPosition before = state.position;
    CheckersPoint from, to;
    const bool moved = ai.GetMove(state.GetCurrentPlayer(), level, &from, &to);
    if (std::memcmp(&before, &state.position, sizeof before) != 0)
      std::abort();
    if (moved != state.HasAnyMove(state.GetCurrentPlayer(), false) ||
        (moved && !state.IsMoveLegal(state.GetCurrentPlayer(), from, to)))
      std::abort();
  }
  return 0;
}
