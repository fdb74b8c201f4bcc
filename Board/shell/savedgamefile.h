// The saved-game file, little-endian: a header (game id, the given name, a third-size
// picture of the table), one record per seat, the person's block of the game with its size
// and the room's state with its size. Reading checks every size against the bytes left and
// every seat's fields, so a damaged file is refused whole.
#pragma once
#include "shell/shellform.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace savedgame {
const int kMaxNameLength = 20;
const size_t kNameBytes = 21;
const int kPictureWidth = 212, kPictureHeight = 160;
const size_t kPictureRowBytes = kPictureWidth * 4;
const size_t kPictureBytes = kPictureRowBytes * kPictureHeight; // 135680
const size_t kHeaderBytes = 1 + kNameBytes + kPictureBytes;      // 135702
const size_t kSeatBytes = 76, kSeatNameBytes = 52, kSeatFileBytes = 16;
// The sampler's seat record: u8 kind, u8 character, name char[16] at 2, file char[13] at 18.
const size_t kSamplerSeatBytes = 31, kSamplerSeatNameBytes = 16, kSamplerSeatFileBytes = 13;
const int kMaxComputerCharacter = 32;
const int kMaxFiles = 100; // numbers 0 to 99 per person and game
size_t SeatBytes(ShellForm form);
} // namespace savedgame

struct SavedGameSeat {
  uint8_t kind = 0; // 0 empty, 1 computer, 2 or 3 person
  int32_t characterId = 0;
  char name[savedgame::kSeatNameBytes] = {};
  char file[savedgame::kSeatFileBytes] = {}; // a person's player file
};

struct SavedGame {
  uint8_t gameId = 0;
  char name[savedgame::kNameBytes] = {};
  std::vector<uint8_t> picture = std::vector<uint8_t>(savedgame::kPictureBytes); // rows top first
  std::vector<SavedGameSeat> seats;
  std::vector<uint8_t> block; // the person's settings-and-statistics block of the game
  std::vector<uint8_t> blob;  // the room's state
};

std::vector<uint8_t> EncodeSavedGame(const SavedGame &game, ShellForm form = ShellForm::kGamehall);

// The header and the seat records; false when the bytes are too few or a seat is damaged
// (a kind above 3, a computer's character outside 0 to 32, a person's file that is not
// "user0.log" to "user99.log"). Text fields come out terminated.
bool DecodeSavedGameHeader(const uint8_t *bytes, size_t size, int seatCount, SavedGame &game,
                           ShellForm form = ShellForm::kGamehall);
// The whole file: also false when a block or blob size passes the bytes left.
bool DecodeSavedGame(const uint8_t *bytes, size_t size, int seatCount, SavedGame &game,
                     ShellForm form = ShellForm::kGamehall);
bool IsSavedSeatSound(const SavedGameSeat &seat);
