// The game's part of a saved game (112 bytes, little-endian) and its check.
#pragma once
#include <cstdint>

namespace yacht {
constexpr int kRecordSize = 112;

struct YachtSaveRecord {
  int32_t gamesCompleted = 0;
  int8_t round = 0, currentSeat = 0, rollNumber = 1;
  int8_t faces[5] = {1, 1, 1, 1, 1};
  int8_t kept[5] = {};
  int16_t landedView[5] = {};
  int16_t landedX[5] = {}, landedY[5] = {};
  int32_t sumOfTotals[4] = {};
  int8_t scores[4][12] = {};
};

void WriteRecord(const YachtSaveRecord &record, uint8_t *out);
YachtSaveRecord ReadRecord(const uint8_t *in);

// What a record must agree with besides itself: which seats are seated.
struct RecordContext {
  bool seated[4] = {};
};
// The seats a record itself shows as seated: an empty seat's row is left all zeros, which no
// seated row can be (Choice never scores 0).
RecordContext InferContext(const YachtSaveRecord &record);
// Empty when the record can be restored, else the first fault found.
const char *CheckRecord(const YachtSaveRecord &record, const RecordContext &context);
} // namespace yacht
