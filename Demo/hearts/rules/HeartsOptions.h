// The Hearts options inside the signed-in player's Hearts block (offsets from its start)
// and their defaults.
#pragma once
#include <cstdint>

constexpr int kHeartsOptionsSize = 16;
constexpr int kQueenBreaksHeartsAt = 0, kPointsOnFirstTrickAt = 1, kTwoOfClubsLeadsAt = 2, kPassModeAt = 4,
              kAutoFinishAt = 8, kHandOrderAscendingAt = 9, kSkillLevelAt = 12;

void WriteDefaultHeartsOptions(uint8_t *block); // kHeartsOptionsSize bytes
int32_t ReadOptionInt(const uint8_t *block, int at);
void WriteOptionInt(uint8_t *block, int at, int32_t value);
