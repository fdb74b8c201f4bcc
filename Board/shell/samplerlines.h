// The sampler's character lines: a fixed table of 54 situations (ids 1000 to 1053) with
// their line counts, and one record per situation for each of its three characters
// (ids 3, 4 and 9) naming the first line's number; a line is that number plus an index
// below the situation's count. Its "extra" lines are said only to a player who likes
// the characters' chatter.
#pragma once
#include <cstdint>

struct SamplerSituation {
  int32_t id;
  char name[64];
  int32_t lineCount;
  int32_t extraLines; // capped at a third of the count when looked up
};

struct SamplerLineRecord {
  int32_t characterId;
  int32_t variant; // -1 throughout
  int32_t situation;
  int32_t firstLine;
};

namespace samplerlines {
constexpr int kSituationCount = 54;
constexpr int kFirstSituation = 1000;
constexpr int kCharacterCount = 3;
constexpr int kRecordCount = kSituationCount * kCharacterCount;
constexpr int kMaxLines = 30; // the marks a record keeps

const SamplerSituation *Situations(); // kSituationCount records, by id
const SamplerSituation *FindSituation(int32_t id); // null outside the table
const int *Characters();                            // kCharacterCount ids
const SamplerLineRecord *Records();                 // kRecordCount records
const SamplerLineRecord *FindRecord(int characterId, int32_t situation); // null without one
int32_t ExtraLines(const SamplerSituation &situation);

// The lines of a pick: the extra lines are left out when the attitude (16: always all)
// is below `draw`, a number from 1 to 15.
int32_t UsableLines(const SamplerSituation &situation, int attitude, int draw);
} // namespace samplerlines
