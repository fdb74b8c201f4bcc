/*
 * Turns the raw bytes of a Hearts block into a HeartsBlock and writes changes back field by field.
 * ReadHeartsBlock is the one place where values are checked, so the copying and recording
 * functions go through it and build on cleaned values. Writers touch their own fields only and
 * need a non-null block of full length.
 */
#include "Demo/hearts/rules/HeartsBlock.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "common/SaturatingAdd.h"

#include <cstdint>
#include <cstdio>

namespace {
// A byte other than 0 or 1 is no answer, so 7 gives the fallback and not true.
bool Flag(uint8_t v, bool fallback) { return v <= 1 ? v != 0 : fallback; }
int32_t Count(int32_t v) { return v < 0 ? 0 : v; }
} // namespace

HeartsBlock ReadHeartsBlock(const uint8_t *b, size_t size) {
  HeartsBlock out;
  if (!b)
    return out;
  // Two size steps: 16 to 31 bytes give the stored options with default statistics, fewer than 16
  // give defaults throughout.
  if (size >= kHeartsOptionsSize) {
    out.queenBreaksHearts = Flag(b[kQueenBreaksHeartsAt], true);
    out.pointsOnFirstTrick = Flag(b[kPointsOnFirstTrickAt], false);
    out.twoOfClubsLeads = Flag(b[kTwoOfClubsLeadsAt], true);
    const int32_t mode = ReadOptionInt(b, kPassModeAt);
    out.passMode = mode >= 0 && mode <= 2 ? mode : 1;
    out.autoFinish = Flag(b[kAutoFinishAt], true);
    out.handOrderAscending = Flag(b[kHandOrderAscendingAt], false);
    const int32_t skill = ReadOptionInt(b, kSkillLevelAt);
    out.skill = skill >= 1 && skill <= 3 ? skill : 2;
  }
  if (size >= kHeartsBlockSize) {
    out.gamesPlayed = Count(ReadOptionInt(b, kGamesPlayedAt));
    out.wins = Count(ReadOptionInt(b, kWinsAt));
    // Keeps the percentage at 100 or below: 9 wins in 5 games read as 5.
    if (out.wins > out.gamesPlayed)
      out.wins = out.gamesPlayed;
    out.lowestWin = Count(ReadOptionInt(b, kLowestWinAt));
    out.moons = Count(ReadOptionInt(b, kMoonsAt));
  }
  return out;
}

void WriteHeartsOptionDefaults(uint8_t *b) {
  uint8_t defaults[kHeartsOptionsSize];
  WriteDefaultHeartsOptions(defaults);
  // Going through a local array leaves the block's unused bytes 3, 10 and 11 alone, which the
  // defaults' memset would zero.
  CopyHeartsOptions(defaults, b);
}

void CopyHeartsOptions(const uint8_t *from, uint8_t *to) {
  // All fields are read before the first write, so from and to may be the same block.
  const HeartsBlock s = ReadHeartsBlock(from, kHeartsOptionsSize);
  to[kQueenBreaksHeartsAt] = s.queenBreaksHearts;
  to[kPointsOnFirstTrickAt] = s.pointsOnFirstTrick;
  to[kTwoOfClubsLeadsAt] = s.twoOfClubsLeads;
  to[kAutoFinishAt] = s.autoFinish;
  to[kHandOrderAscendingAt] = s.handOrderAscending;
  WriteOptionInt(to, kPassModeAt, s.passMode);
  WriteOptionInt(to, kSkillLevelAt, s.skill);
}

void ClearHeartsStatistics(uint8_t *b) {
  WriteOptionInt(b, kGamesPlayedAt, 0);
  WriteOptionInt(b, kWinsAt, 0);
  WriteOptionInt(b, kLowestWinAt, 100);
  WriteOptionInt(b, kMoonsAt, 0);
}

void RecordHeartsGameEnd(uint8_t *b, bool won, int32_t score) {
  const HeartsBlock now = ReadHeartsBlock(b, kHeartsBlockSize);
  // A lost game still counts as played; wins and lowest score change on a win only.
  WriteOptionInt(b, kGamesPlayedAt, SaturatingAdd(now.gamesPlayed, 1));
  if (!won)
    return;
  WriteOptionInt(b, kWinsAt, SaturatingAdd(now.wins, 1));
  if (score < now.lowestWin)
    WriteOptionInt(b, kLowestWinAt, score);
}

void RecordHeartsMoon(uint8_t *b) {
  WriteOptionInt(b, kMoonsAt, SaturatingAdd(ReadHeartsBlock(b, kHeartsBlockSize).moons, 1));
}

std::string HeartsWinsText(int32_t wins, int32_t gamesPlayed) {
  char text[64];
  // Guards the division below.
  if (gamesPlayed <= 0)
    std::snprintf(text, sizeof text, "%d", wins);
  else
    std::snprintf(text, sizeof text, "%d (%.2f%%)", wins, static_cast<double>(wins) / gamesPlayed * 100.0);
  return text;
}
