// A saved game from the fuzzer: whatever reads must lie inside the file, keep its texts
// terminated and its seats sound, and write back to the bytes it came from.
#include "shell/savedgamefile.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const int seats = 6;
  SavedGame game;
  const bool header = DecodeSavedGameHeader(bytes, size, seats, game);
  if (header && (std::strlen(game.name) >= savedgame::kNameBytes || game.seats.size() != seats))
    std::abort();
  for (const SavedGameSeat &seat : header ? game.seats : std::vector<SavedGameSeat>{})
    if (!IsSavedSeatSound(seat) || std::strlen(seat.name) >= sizeof seat.name || std::strlen(seat.file) >= sizeof seat.file)
      std::abort();
  SavedGame whole;
  if (!DecodeSavedGame(bytes, size, seats, whole))
    return 0;
  if (!header)
    std::abort();
  const size_t used = savedgame::kHeaderBytes + seats * savedgame::kSeatBytes + 8 + whole.block.size() + whole.blob.size();
  if (used > size)
    std::abort();
  // Written back, a game read whole decodes to the same parts.
  std::vector<uint8_t> again = EncodeSavedGame(whole);
  SavedGame reread;
  if (!DecodeSavedGame(again.data(), again.size(), seats, reread) || reread.block != whole.block ||
      reread.blob != whole.blob || std::strcmp(reread.name, whole.name) != 0)
    std::abort();
  return 0;
}
