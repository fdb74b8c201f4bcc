// A saved game from the fuzzer, read in both forms (the collection's 76-byte seat records
// and the sampler's 31-byte ones): whatever reads must lie inside the file, keep its texts
// terminated within the form's fields and its seats sound, and write back to the bytes it
// came from.
#include "shell/savedgamefile.h"

#include <cstdlib>
#include <cstring>

namespace {
void Check(const uint8_t *bytes, size_t size, ShellForm form) {
  const bool sampler = form == ShellForm::kSampler;
  const int seats = sampler ? 4 : 6;
  const size_t nameBytes = sampler ? savedgame::kSamplerSeatNameBytes : sizeof SavedGameSeat::name;
  const size_t fileBytes = sampler ? savedgame::kSamplerSeatFileBytes : sizeof SavedGameSeat::file;
  SavedGame game;
  const bool header = DecodeSavedGameHeader(bytes, size, seats, game, form);
  if (header && (std::strlen(game.name) >= savedgame::kNameBytes || game.seats.size() != size_t(seats)))
    std::abort();
  for (const SavedGameSeat &seat : header ? game.seats : std::vector<SavedGameSeat>{})
    if (!IsSavedSeatSound(seat) || std::strlen(seat.name) >= nameBytes || std::strlen(seat.file) >= fileBytes)
      std::abort();
  SavedGame whole;
  if (!DecodeSavedGame(bytes, size, seats, whole, form))
    return;
  if (!header)
    std::abort();
  const size_t used =
      savedgame::kHeaderBytes + seats * savedgame::SeatBytes(form) + 8 + whole.block.size() + whole.blob.size();
  if (used > size)
    std::abort();
  // Written back, a game read whole decodes to the same parts.
  std::vector<uint8_t> again = EncodeSavedGame(whole, form);
  SavedGame reread;
  if (!DecodeSavedGame(again.data(), again.size(), seats, reread, form) || reread.block != whole.block ||
      reread.blob != whole.blob || std::strcmp(reread.name, whole.name) != 0)
    std::abort();
  // An empty seat writes only its kind, a computer no file.
  for (int i = 0; i < seats; ++i) {
    const SavedGameSeat &was = whole.seats[i], &is = reread.seats[i];
    const bool person = was.kind == 2 || was.kind == 3;
    if (is.kind != was.kind || (was.kind != 0 && std::strcmp(is.name, was.name) != 0) ||
        (person && std::strcmp(is.file, was.file) != 0))
      std::abort();
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  Check(bytes, size, ShellForm::kGamehall);
  Check(bytes, size, ShellForm::kSampler);
  return 0;
}
