/*
 * Packs a saved-game record into a fixed little-endian byte layout, unpacks it, and checks that it
 * describes a position the game can be in. WriteRecord and ReadRecord repeat the same literal
 * offsets, so a change to one needs the same change in the other. ReadRecord accepts whatever the
 * bytes hold; CheckRecord does the judging, with a context of seated seats that InferContext can
 * derive from the record itself.
 */
#include "yacht/rules/YachtRecord.h"
#include "common/LittleEndian.h"
#include "yacht/rules/YachtConstants.h"
#include "yacht/rules/YachtScoring.h"

namespace yacht {
void WriteRecord(const YachtSaveRecord &r, uint8_t *out) {
  // Clearing first gives byte 17, which lies between the kept flags (12 to 16) and the landed
  // views (from 18) and has no field, a fixed value.
  for (int i = 0; i < kRecordSize; ++i)
    out[i] = 0;
  PutLE32(out, uint32_t(r.gamesCompleted));
  out[4] = uint8_t(r.round);
  out[5] = uint8_t(r.currentSeat);
  out[6] = uint8_t(r.rollNumber);
  for (int d = 0; d < kNumDice; ++d) {
    out[7 + d] = uint8_t(r.faces[d]);
    out[12 + d] = uint8_t(r.kept[d]);
    PutLE16(out + 18 + 2 * d, uint16_t(r.landedView[d]));
    PutLE16(out + 28 + 2 * d, uint16_t(r.landedX[d]));
    PutLE16(out + 38 + 2 * d, uint16_t(r.landedY[d]));
  }
  for (int s = 0; s < kNumSeats; ++s) {
    PutLE32(out + 48 + 4 * s, uint32_t(r.sumOfTotals[s]));
    // Seat rows of 12 bytes start at 64, so seat 3's last category lands on 64 + 36 + 11 = 111,
    // the final byte of the record.
    for (int c = 0; c < kNumCategories; ++c)
      out[64 + 12 * s + c] = uint8_t(r.scores[s][c]);
  }
}

YachtSaveRecord ReadRecord(const uint8_t *in) {
  YachtSaveRecord r;
  r.gamesCompleted = int32_t(GetLE32(in));
  r.round = int8_t(in[4]);
  r.currentSeat = int8_t(in[5]);
  r.rollNumber = int8_t(in[6]);
  for (int d = 0; d < kNumDice; ++d) {
    r.faces[d] = int8_t(in[7 + d]);
    r.kept[d] = int8_t(in[12 + d]);
    r.landedView[d] = int16_t(GetLE16(in + 18 + 2 * d));
    r.landedX[d] = int16_t(GetLE16(in + 28 + 2 * d));
    r.landedY[d] = int16_t(GetLE16(in + 38 + 2 * d));
  }
  for (int s = 0; s < kNumSeats; ++s) {
    r.sumOfTotals[s] = int32_t(GetLE32(in + 48 + 4 * s));
    // The cast to int8_t restores the sign: an open category, -1, is stored as byte 255.
    for (int c = 0; c < kNumCategories; ++c)
      r.scores[s][c] = int8_t(in[64 + 12 * s + c]);
  }
  return r;
}

namespace {
// Accepts the views that LandDie can give a die: one of three distance bases plus a path number.
bool IsDieView(int view) {
  for (int p = 0; p < kNumPaths; ++p)
    if (view == kFarView + p || view == kNearView + p || view == kMiddleView + p)
      return true;
  return false;
}
} // namespace

RecordContext InferContext(const YachtSaveRecord &r) {
  RecordContext context;
  for (int s = 0; s < kNumSeats; ++s) {
    bool zeros = r.sumOfTotals[s] == 0;
    for (int c = 0; c < kNumCategories; ++c)
      zeros = zeros && r.scores[s][c] == 0;
    context.seated[s] = !zeros;
  }
  return context;
}

const char *CheckRecord(const YachtSaveRecord &r, const RecordContext &context) {
  // The games counter counts up from 0; records that kept only its low byte read -128..127.
  if (r.gamesCompleted < -128)
    return "games completed";
  if (r.round < 0 || r.round > 13)
    return "round";
  // This range check must stay ahead of the next one, which uses the seat as an index.
  if (r.currentSeat < 0 || r.currentSeat >= kNumSeats)
    return "current seat";
  if (r.round <= kLastRound && !context.seated[r.currentSeat])
    return "current seat is empty";
  if (r.rollNumber < 1 || r.rollNumber > 4)
    return "roll number";
  // Before the first roll the faces and landing places aren't checked, but the kept flags still
  // are.
  const bool rolled = r.rollNumber >= 2;
  for (int d = 0; d < kNumDice; ++d) {
    if (r.kept[d] != 0 && r.kept[d] != 1)
      return "kept flag";
    if (!rolled)
      continue;
    if (r.faces[d] < 1 || r.faces[d] > 6)
      return "face";
    if (!IsDieView(r.landedView[d]))
      return "landed view";
    if (r.landedX[d] < -64 || r.landedX[d] > 640 || r.landedY[d] < -64 || r.landedY[d] > 480)
      return "landed position";
  }
  for (int s = 0; s < kNumSeats; ++s) {
    if (!context.seated[s])
      continue;
    if (r.sumOfTotals[s] < 0) // totals are never negative
      return "sum of totals";
    int used = 0;
    for (int c = 0; c < kNumCategories; ++c) {
      if (!IsPossibleScore(c, r.scores[s][c]))
        return "score";
      used += r.scores[s][c] != -1;
    }
    // One category a round: the seats before the current one have scored this round, the
    // others not yet; an ended game has every category scored.
    const int round = r.round > kLastRound ? kLastRound + 1 : r.round;
    // In round 5 with seat 2 to play, seats 0 and 1 need 4 + 1 = 5 scored categories and seats 2
    // and 3 need 4.
    const int expected = round == 0 ? 0 : round > kLastRound ? kNumCategories : round - 1 + (s < r.currentSeat);
    if (used != expected)
      return "categories scored";
  }
  return "";
}
} // namespace yacht
