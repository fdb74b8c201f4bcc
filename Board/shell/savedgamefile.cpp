/*
 * Converts a SavedGame to the bytes of its file and back, for both forms of the program, which
 * differ only in the seat records. Encoding lays out the fixed header and seats in a zeroed
 * buffer, then appends block and blob, each behind its size. Decoding goes the same way:
 * DecodeSavedGameHeader checks the length and each seat, and DecodeSavedGame carries on from where
 * the seats end. The file holds no seat count or form, so the caller must pass the same ones that
 * were used for writing.
 */
#include "shell/savedgamefile.h"
#include "common/LittleEndian.h"
#include "shell/Player.h"

#include <algorithm>
#include <cstring>

using namespace savedgame;

namespace {
// Leaves the rest of the field untouched; the terminator comes from the zero-filled buffer of
// EncodeSavedGame.
void PutText(uint8_t *to, const char *text, size_t bytes) {
  size_t length = strnlen(text, bytes - 1);
  std::memcpy(to, text, length);
}

void TakeText(char *to, const uint8_t *from, size_t bytes) {
  std::memcpy(to, from, bytes - 1);
  to[bytes - 1] = '\0';
}

void PutSeat(uint8_t *record, const SavedGameSeat &seat, ShellForm form) {
  record[0] = seat.kind;
  // Only the kind byte is written, so a name left in an empty seat does not reach the file.
  if (seat.kind == kEmptySeat)
    return;
  const bool person = seat.kind == kPerson || seat.kind == kPersonWithOwnFace;
  if (form == ShellForm::kSampler) {
    // The id is cut to one byte: -1 becomes 0xFF, which TakeSeat turns back into -1.
    record[1] = static_cast<uint8_t>(seat.characterId);
    PutText(record + 2, seat.name, kSamplerSeatNameBytes);
    if (person)
      PutText(record + 18, seat.file, kSamplerSeatFileBytes);
    return;
  }
  PutLE32(record + 4, static_cast<uint32_t>(seat.characterId));
  PutText(record + 8, seat.name, kSeatNameBytes);
  if (person)
    PutText(record + 60, seat.file, kSeatFileBytes);
}

void TakeSeat(const uint8_t *record, SavedGameSeat &seat, ShellForm form) {
  seat.kind = record[0];
  if (form == ShellForm::kSampler) {
    seat.characterId = record[1] == 0xFF ? -1 : record[1];
    TakeText(seat.name, record + 2, kSamplerSeatNameBytes);
    TakeText(seat.file, record + 18, kSamplerSeatFileBytes);
    return;
  }
  seat.characterId = static_cast<int32_t>(GetLE32(record + 4));
  TakeText(seat.name, record + 8, kSeatNameBytes);
  TakeText(seat.file, record + 60, kSeatFileBytes);
}

void PutSized(std::vector<uint8_t> &out, const std::vector<uint8_t> &data) {
  // An offset is kept, not a pointer, because resize may move the buffer. Three bytes of data add
  // seven: 03 00 00 00 and the data.
  size_t at = out.size();
  out.resize(at + 4 + data.size());
  PutLE32(out.data() + at, static_cast<uint32_t>(data.size()));
  if (!data.empty())
    std::memcpy(out.data() + at + 4, data.data(), data.size());
}

// A size word and that many bytes from `at`, within `size`.
bool TakeSized(const uint8_t *bytes, size_t size, size_t &at, std::vector<uint8_t> &data) {
  // Needs at <= size, or the unsigned subtraction would wrap.
  if (size - at < 4)
    return false;
  uint32_t length = GetLE32(bytes + at);
  at += 4;
  // Comparing with the bytes left avoids adding the untrusted length to `at`, which could
  // overflow.
  if (length > size - at)
    return false;
  data.assign(bytes + at, bytes + at + length);
  at += length;
  return true;
}
} // namespace

bool IsSavedSeatSound(const SavedGameSeat &seat) {
  switch (seat.kind) {
  case kEmptySeat:
    return true;
  case kComputerPlayer:
    // An id of -1 from the sampler's 0xFF is refused here, though a person may carry it, since
    // that case looks only at the file name.
    return seat.characterId >= 0 && seat.characterId <= kMaxComputerCharacter;
  case kPerson:
  case kPersonWithOwnFace:
    return IsPlayerFileName(seat.file) && std::strcmp(seat.file, "guest.bin") != 0;
  default:
    return false;
  }
}

size_t savedgame::SeatBytes(ShellForm form) { return form == ShellForm::kSampler ? kSamplerSeatBytes : kSeatBytes; }

std::vector<uint8_t> EncodeSavedGame(const SavedGame &game, ShellForm form) {
  const size_t seatBytes = SeatBytes(form);
  std::vector<uint8_t> out(kHeaderBytes + game.seats.size() * seatBytes, 0);
  out[0] = game.gameId;
  PutText(out.data() + 1, game.name, kNameBytes);
  // A shorter picture leaves zero bytes behind it; a longer one is cut, so the seats start at
  // kHeaderBytes either way.
  std::memcpy(out.data() + 1 + kNameBytes, game.picture.data(), std::min(game.picture.size(), kPictureBytes));
  uint8_t *record = out.data() + kHeaderBytes;
  for (const SavedGameSeat &seat : game.seats) {
    PutSeat(record, seat, form);
    record += seatBytes;
  }
  PutSized(out, game.block);
  PutSized(out, game.blob);
  return out;
}

bool DecodeSavedGameHeader(const uint8_t *bytes, size_t size, int seatCount, SavedGame &game, ShellForm form) {
  const size_t seatBytes = SeatBytes(form);
  // The negative test must precede the cast, which would make a huge count of it.
  if (!bytes || seatCount < 0 || size < kHeaderBytes + static_cast<size_t>(seatCount) * seatBytes)
    return false;
  game.gameId = bytes[0];
  TakeText(game.name, bytes + 1, kNameBytes);
  game.picture.assign(bytes + 1 + kNameBytes, bytes + kHeaderBytes);
  game.seats.assign(static_cast<size_t>(seatCount), SavedGameSeat{});
  const uint8_t *record = bytes + kHeaderBytes;
  for (SavedGameSeat &seat : game.seats) {
    TakeSeat(record, seat, form);
    // Fields read so far stay in `game`, so its contents mean nothing after false.
    if (!IsSavedSeatSound(seat))
      return false;
    record += seatBytes;
  }
  return true;
}

bool DecodeSavedGame(const uint8_t *bytes, size_t size, int seatCount, SavedGame &game, ShellForm form) {
  if (!DecodeSavedGameHeader(bytes, size, seatCount, game, form))
    return false;
  size_t at = kHeaderBytes + static_cast<size_t>(seatCount) * SeatBytes(form);
  // The block must be taken first, as it moves `at` on to the blob's size word. Bytes after the
  // blob are ignored.
  return TakeSized(bytes, size, at, game.block) && TakeSized(bytes, size, at, game.blob);
}
