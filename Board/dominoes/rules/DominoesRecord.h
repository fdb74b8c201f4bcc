// The 1292-byte saved game: whose turn, the spinner, the computer's memory, every hand with
// its score, every branch, the pick pile and the boneyard as lists of bone numbers.
#pragma once
#include <cstddef>
#include <cstdint>

namespace dom {
constexpr int kRecordSize = 1292;
} // namespace dom

struct DomBoneListRecord {
  int32_t count = 0;
  int32_t bones[28] = {};
  int32_t score = 0, handWins = 0;
};

struct DominoesRecord {
  int32_t currentSeat = 0;
  int32_t handPhase = 0;
  uint8_t firstPlay = 0;
  int32_t spinner = -1;
  int32_t spinnerFreeSides = 4;
  uint8_t firstDoublet = 0;
  int32_t memory[7] = {};
  DomBoneListRecord seats[4];
  DomBoneListRecord branches[4];
  DomBoneListRecord shufflerList;
  DomBoneListRecord boneyard;
};

void WriteDominoesRecord(const DominoesRecord &record, uint8_t *bytes); // 1292 bytes
DominoesRecord ReadDominoesRecord(const uint8_t *bytes);
// The checks a record must pass before a restore: counts 0..28, bones 0..27, each bone
// listed once but the root in its branches, the current seat in the game, hand phase 0/1/6,
// spinner -1..27, free sides 0..4, no boneyard in Block, at most two bones listed nowhere,
// scores and hand wins 0 or more and only in the seats in the game. seatsInGame[s] tells
// the seats.
bool IsDominoesRecordSound(const DominoesRecord &record, const bool seatsInGame[4], int gameType);
