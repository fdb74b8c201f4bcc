/*
 * Packs the game record and the settings into fixed byte blocks and unpacks them again, with Put32
 * and Get32 fixing the byte order whatever the machine's own. Reading a game is strict:
 * ReadChineseRecord checks ranges and duplicates, then IsReachable checks that play could have led
 * there, and one failure refuses the blob. Reading settings is lenient: a start seat or skill out
 * of range falls back to its default. AddChineseGame changes only the unpacked settings, which
 * WriteChineseSettings must then store.
 */
#include "chinesecheckers/rules/ChineseRecords.h"
#include "common/AverageAsRead.h"
#include "common/SaturatingAdd.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseState.h"

#include <cstdint>
#include <cstring>

namespace {
void Put32(uint8_t *at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const uint8_t *at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
// An 8-byte header and six seats of 20 bytes: 8 + 6 * 20 = 128. In a seat, byte 0 is the colour, 1
// the position, 2 the entered flag, 4 to 7 the moves and 8 to 17 the checkers.
const size_t kSeatOffset = 8, kSeatSize = 20;

bool InTarget(const ChineseSeatRecord &seat, int point) {
  return ChineseBoard::GetTriangleIndex((seat.position + 3) % 6, point) != -1;
}

bool Finished(const ChineseSeatRecord &seat) {
  for (int8_t c : seat.checkers)
    if (!InTarget(seat, c))
      return false;
  return true;
}

// The seats in the game set up as a game is, and their moves and checkers as turns in
// clockwise order from the first player leave them; the flags as the turn driver sets them.
bool IsReachable(const ChineseStateRecord &r) {
  // Gathered in seat order with the unused places at the end, as the layouts are: seats 1 and 4 on
  // positions 0 and 3 give {0, 3, -1, -1, -1, -1}.
  int positions[CHINESE_MAX_PLAYERS], n = 0;
  for (const ChineseSeatRecord &seat : r.seats)
    if (seat.position != -1)
      positions[n++] = seat.position;
  for (int i = n; i < CHINESE_MAX_PLAYERS; ++i)
    positions[i] = -1;
  if (!IsChineseLayout(positions))
    return false;
  // Moves of -1 mark a seat that has not begun; the first player's state stands for all. The index
  // needs firstPlayer to be a seat in the game, which the caller checks beforehand.
  const bool begun = r.seats[r.firstPlayer].moves >= 0;
  bool allFinished = true;
  for (const ChineseSeatRecord &seat : r.seats) {
    if (seat.position == -1)
      continue;
    if ((seat.moves >= 0) != begun)
      return false;
    int moved = 0;
    for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i) {
      // Checkers keep their index throughout a game, so checker i is compared with start point i.
      // With 3 moves at most 3 can differ; fewer may, as one checker can move twice or a turn be
      // passed.
      moved += seat.checkers[i] != ChineseBoard::GetStartPoint(seat.position, i);
      if (InTarget(seat, seat.checkers[i]) && !seat.enteredTarget)
        return false;
    }
    if (moved > (seat.moves > 0 ? seat.moves : 0) || (seat.enteredTarget && seat.moves < 1))
      return false;
    allFinished = allFinished && Finished(seat);
  }
  if ((r.startWaited && begun) || (r.computerWaited && (!begun || allFinished)) ||
      (r.gameOverShown && !allFinished) || (r.standingsShown && !r.gameOverShown))
    return false;
  // Clockwise from the first player the unfinished seats have made one move more, then one
  // less; a finished seat stopped at most one move ahead of them.
  int seat = r.firstPlayer, previous = INT32_MAX, most = INT32_MIN, least = INT32_MAX;
  // In this order the counts 5, 5, 4 pass, 5, 4, 5 fail on the rise and 5, 4, 3 on the spread.
  for (int k = 0; k < n; ++k) {
    const ChineseSeatRecord &s = r.seats[seat];
    if (!Finished(s)) {
      if (s.moves > previous)
        return false;
      previous = s.moves;
      most = s.moves > most ? s.moves : most;
      least = s.moves < least ? s.moves : least;
    }
    int next = -1;
    for (int step = 1; step <= 5 && next == -1; ++step)
      for (int t = 0; t < CHINESE_MAX_PLAYERS; ++t)
        if (r.seats[t].position == (s.position + step) % 6)
          next = t;
    if (next == -1)
      return false;
    seat = next;
  }
  // With least still at INT32_MAX every seat has finished, and neither this limit nor the next
  // applies.
  if (least != INT32_MAX && most - least > 1)
    return false;
  for (const ChineseSeatRecord &s : r.seats)
    if (s.position != -1 && Finished(s) && least != INT32_MAX && s.moves > most + 1)
      return false;
  return true;
}
} // namespace

void WriteChineseRecord(const ChineseStateRecord &r, uint8_t *blob) {
  // Zeroes the bytes that no field uses, so they do not carry over what the buffer held.
  std::memset(blob, 0, kChineseBlobSize);
  blob[0] = static_cast<uint8_t>(r.firstPlayer);
  blob[1] = r.startWaited;
  blob[2] = r.computerWaited;
  blob[3] = r.gameOverShown;
  blob[4] = r.standingsShown;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    uint8_t *at = blob + kSeatOffset + kSeatSize * s;
    const ChineseSeatRecord &seat = r.seats[s];
    at[0] = seat.color;
    at[1] = static_cast<uint8_t>(seat.position);
    at[2] = seat.enteredTarget;
    Put32(at + 4, static_cast<uint32_t>(seat.moves));
    for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i)
      at[8 + i] = static_cast<uint8_t>(seat.checkers[i]);
  }
}

bool ReadChineseRecord(const uint8_t *blob, size_t size, ChineseStateRecord &out, const bool *seated) {
  if (!blob || size != kChineseBlobSize)
    return false;
  // Filled apart from `out`, which stays as it was when the blob is refused.
  ChineseStateRecord r;
  r.firstPlayer = static_cast<int8_t>(blob[0]);
  r.startWaited = blob[1];
  r.computerWaited = blob[2];
  r.gameOverShown = blob[3];
  r.standingsShown = blob[4];
  if (r.firstPlayer < -1 || r.firstPlayer >= CHINESE_MAX_PLAYERS)
    return false;
  for (int i = 1; i <= 4; ++i)
    if (blob[i] > 1)
      return false;
  bool positionUsed[6] = {}, colourUsed[6] = {}, pointUsed[CHINESE_NUM_POINTS] = {};
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    const uint8_t *at = blob + kSeatOffset + kSeatSize * s;
    ChineseSeatRecord &seat = r.seats[s];
    seat.color = at[0];
    seat.position = static_cast<int8_t>(at[1]);
    seat.enteredTarget = at[2];
    seat.moves = static_cast<int32_t>(Get32(at + 4));
    for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i)
      seat.checkers[i] = static_cast<int8_t>(at[8 + i]);
    if (seat.position == -1) {
      if (seated && seated[s])
        return false;
      continue;
    }
    // The range tests must stand before the array lookups they guard.
    if (seat.position < 0 || seat.position > 5 || positionUsed[seat.position] || seat.color > 5 ||
        colourUsed[seat.color] || seat.enteredTarget > 1 || seat.moves < -1 || (seated && !seated[s]))
      return false;
    positionUsed[seat.position] = colourUsed[seat.color] = true;
    for (int8_t c : seat.checkers) {
      if (c < 0 || c >= CHINESE_NUM_POINTS || pointUsed[c])
        return false;
      pointUsed[c] = true;
    }
  }
  // A first player of -1 passed the range test above but is refused here, before it can index
  // seats. IsReachable comes last because it relies on the checks before it.
  if (r.firstPlayer == -1 || r.seats[r.firstPlayer].position == -1 || !IsReachable(r))
    return false;
  // The seats outside the game take the free colours, so all six stay distinct.
  int next = 0;
  for (ChineseSeatRecord &seat : r.seats) {
    if (seat.position != -1)
      continue;
    // Each empty seat leaves one colour free, so next stays within 0..5.
    while (colourUsed[next])
      ++next;
    seat.color = static_cast<uint8_t>(next);
    colourUsed[next] = true;
  }
  out = r;
  return true;
}

ChineseSettings ReadChineseSettings(const uint8_t *block) {
  ChineseSettings s;
  if (!block)
    return s;
  const ChineseSettings defaults;
  s.reserved = block[0];
  s.whoStarts = static_cast<int8_t>(block[1]);
  if (s.whoStarts < -1 || s.whoStarts >= CHINESE_MAX_PLAYERS)
    s.whoStarts = defaults.whoStarts;
  s.showTarget = block[2] != 0;
  s.skill = Get32(block + 4);
  if (s.skill < 1 || s.skill > 3)
    s.skill = defaults.skill;
  s.played = Get32(block + 8);
  s.wins = Get32(block + 12);
  s.fewestMoves = Get32(block + 16);
  const uint32_t bits = Get32(block + 20);
  // The float is stored as its 32 bits; memcpy moves them without converting the value.
  std::memcpy(&s.averageMoves, &bits, 4);
  s.averageMoves = AverageAsRead(s.averageMoves);
  return s;
}

void WriteChineseSettings(const ChineseSettings &s, uint8_t *block) {
  if (!block)
    return;
  block[0] = s.reserved;
  block[1] = static_cast<uint8_t>(s.whoStarts);
  block[2] = s.showTarget;
  block[3] = 0;
  Put32(block + 4, s.skill);
  Put32(block + 8, s.played);
  Put32(block + 12, s.wins);
  Put32(block + 16, s.fewestMoves);
  uint32_t bits = 0;
  std::memcpy(&bits, &s.averageMoves, 4);
  Put32(block + 20, bits);
}

void WriteChineseDefaults(uint8_t *block) {
  if (!block)
    return;
  // The same values as the member defaults of ChineseSettings, 0xFF being -1 as int8_t; keep the
  // two in step.
  block[0] = 0;
  block[1] = 0xFF;
  block[2] = 1;
  Put32(block + 4, 2);
}

void ClearChineseStatistics(uint8_t *block) {
  // Bytes 8 to 23: played, wins, fewest moves and the average, whose zero bits read as 0.0.
  if (block)
    std::memset(block + 8, 0, 16);
}

void CopyChineseOptions(const uint8_t *from, uint8_t *to) {
  if (!from || !to)
    return;
  // Going through the reader replaces a start seat or skill out of range before it is copied.
  const ChineseSettings s = ReadChineseSettings(from);
  to[0] = s.reserved;
  to[1] = static_cast<uint8_t>(s.whoStarts);
  to[2] = s.showTarget;
  to[3] = from[3];
  Put32(to + 4, s.skill);
}

ChineseOptions OptionsOf(const ChineseSettings &s) {
  ChineseOptions o;
  o.whoStarts = s.whoStarts;
  o.showTarget = s.showTarget != 0;
  o.skill = s.skill >= 1 && s.skill <= 3 ? static_cast<int>(s.skill) : 2;
  return o;
}

void AddChineseGame(ChineseSettings &s, int32_t moves, bool won) {
  // The mean takes in the games counted before this one, so a count at its top neither
  // wraps to 0 nor is divided by.
  const float before = static_cast<float>(s.played);
  CountUp(s.played);
  CountUp(s.wins, won);
  // A fewest of 0 means none recorded yet, so the next count is taken even though it is larger.
  // Lost games count too.
  if (s.fewestMoves == 0 || (moves >= 0 && static_cast<uint32_t>(moves) < s.fewestMoves))
    s.fewestMoves = static_cast<uint32_t>(moves < 0 ? 0 : moves);
  const float product = before * s.averageMoves;
  const float sum = product + static_cast<float>(moves);
  // With 3 games averaging 40 and a new one of 60, the sum is 3 * 40 + 60 = 180 and the mean 180 /
  // 4 = 45.
  s.averageMoves = sum / (before + 1.0f);
}
