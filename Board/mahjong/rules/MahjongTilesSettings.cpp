/*
 * Converts between the 64-byte settings block and a struct, and updates the options and
 * statistics. Functions that change a block read it whole, alter some fields and write it whole,
 * so the other fields pass through the reader's corrections on the way. The game counters work on
 * the struct alone, and the caller has to write it back.
 */
#include "mahjong/rules/MahjongTilesSettings.h"
#include "mahjong/rules/MJMahjongState.h"
#include "common/AverageAsRead.h"
#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <cstring>

namespace {
// The name with its NUL takes bytes 7 to 23, right up to the tile set at 24. The last counter, at
// 60, ends the block.
const int kStart = 0, kTimer = 4, kSeconds = 5, kFaceDown = 6, kName = 7, kTileSet = 24, kSoloPlayed = 28,
          kSoloWins = 32, kSoloAverage = 40, kStreak = 48, kChallengePlayed = 52, kChallengeWins = 56,
          kChallengeTies = 60;

// Built from two little-endian words, so the result does not depend on the machine's byte order,
// and the copy avoids an unaligned read.
double GetDouble(const uint8_t *p) {
  uint64_t bits = GetLE32(p) | static_cast<uint64_t>(GetLE32(p + 4)) << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void PutDouble(uint8_t *p, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutLE32(p, static_cast<uint32_t>(bits));
  PutLE32(p + 4, static_cast<uint32_t>(bits >> 32));
}
} // namespace

MahjongTilesSettings ReadMahjongSettings(const uint8_t *b) {
  MahjongTilesSettings s;
  s.startChoice = GetLE32(b + kStart);
  s.useTimer = b[kTimer];
  s.turnSeconds = static_cast<int8_t>(b[kSeconds]);
  s.faceDown = b[kFaceDown];
  std::memcpy(s.layoutName, b + kName, kMahjongLayoutNameChars);
  // Ends a stored name that uses all 16 characters.
  s.layoutName[kMahjongLayoutNameChars] = 0;
  s.tileSet = GetLE32(b + kTileSet);
  s.soloPlayed = GetLE32(b + kSoloPlayed);
  s.soloWins = GetLE32(b + kSoloWins);
  s.soloAverage = AverageAsRead(GetDouble(b + kSoloAverage));
  // With 144 tiles the limit is 72 pairs: 72 is kept, 72.5 becomes 0.
  if (s.soloAverage > MAHJONG_MAXTILES / 2)
    s.soloAverage = 0; // more pairs than a layout holds: as cleared
  s.soloStreak = static_cast<int32_t>(GetLE32(b + kStreak));
  s.challengePlayed = GetLE32(b + kChallengePlayed);
  s.challengeWins = GetLE32(b + kChallengeWins);
  s.challengeTies = GetLE32(b + kChallengeTies);
  return s;
}

void WriteMahjongSettings(const MahjongTilesSettings &s, uint8_t *b) {
  PutLE32(b + kStart, s.startChoice);
  b[kTimer] = s.useTimer;
  b[kSeconds] = static_cast<uint8_t>(s.turnSeconds);
  b[kFaceDown] = s.faceDown;
  // Clears all 17 bytes first, so no tail of a longer old name remains.
  std::memset(b + kName, 0, kMahjongLayoutNameChars + 1);
  std::memcpy(b + kName, s.layoutName, strnlen(s.layoutName, kMahjongLayoutNameChars));
  PutLE32(b + kTileSet, s.tileSet);
  PutLE32(b + kSoloPlayed, s.soloPlayed);
  PutLE32(b + kSoloWins, s.soloWins);
  PutDouble(b + kSoloAverage, s.soloAverage);
  PutLE32(b + kStreak, static_cast<uint32_t>(s.soloStreak));
  PutLE32(b + kChallengePlayed, s.challengePlayed);
  PutLE32(b + kChallengeWins, s.challengeWins);
  PutLE32(b + kChallengeTies, s.challengeTies);
}

void WriteMahjongDefaults(uint8_t *b, const char *classicName) {
  // Reading first carries the statistics over, so the block must hold readable bytes beforehand.
  MahjongTilesSettings s = ReadMahjongSettings(b);
  s.startChoice = 1;
  s.useTimer = 0;
  s.turnSeconds = 30;
  s.faceDown = 0;
  std::memset(s.layoutName, 0, sizeof s.layoutName);
  std::strncpy(s.layoutName, classicName ? classicName : "", kMahjongLayoutNameChars);
  s.tileSet = 0;
  WriteMahjongSettings(s, b);
}

void ClearMahjongStatistics(uint8_t *b) {
  // Reading first keeps the options.
  MahjongTilesSettings s = ReadMahjongSettings(b);
  s.soloPlayed = s.soloWins = 0;
  s.soloAverage = 0.0;
  s.soloStreak = 0;
  s.challengePlayed = s.challengeWins = s.challengeTies = 0;
  WriteMahjongSettings(s, b);
}

int MahjongTurnSeconds(const MahjongTilesSettings &s) {
  const int v = s.turnSeconds;
  return v == 15 || v == 30 || v == 45 || v == 60 ? v : 30;
}

void CountMahjongSoloGame(MahjongTilesSettings &st, int pairs, bool won) {
  // Must run before the played count goes up, as it weights the old mean by the old count. Three
  // games at 20 and then one of 40 give (3 * 20 + 40) / 4 = 25.
  st.soloAverage = (st.soloPlayed * st.soloAverage + pairs) / (st.soloPlayed + 1.0);
  CountUp(st.soloPlayed);
  CountUp(st.soloWins, won);
  // A change of result restarts the streak at 1 or -1: from 4, two losses give -1 and then -2, and
  // a win gives 1.
  if (won)
    st.soloStreak = st.soloStreak <= 0 ? 1 : SaturatingAdd(st.soloStreak, 1);
  else
    st.soloStreak = st.soloStreak > 0 ? -1 : SaturatingAdd(st.soloStreak, -1);
}

void CountMahjongChallengeGame(MahjongTilesSettings &st, bool won, bool tied) {
  CountUp(st.challengePlayed);
  CountUp(st.challengeWins, won);
  CountUp(st.challengeTies, tied);
}

void CopyMahjongOptions(const uint8_t *from, uint8_t *to) {
  const MahjongTilesSettings saved = ReadMahjongSettings(from);
  MahjongTilesSettings s = ReadMahjongSettings(to);
  // Values outside the known choices fall back: a start of 7 becomes 1 and a tile set of 5 becomes
  // 0.
  s.startChoice = saved.startChoice == 3 ? 3 : 1;
  s.useTimer = saved.useTimer != 0;
  s.turnSeconds = static_cast<int8_t>(MahjongTurnSeconds(saved));
  s.faceDown = saved.faceDown != 0;
  // Copies bytes after the NUL too; the writer stops at the NUL and pads with zeros.
  std::memcpy(s.layoutName, saved.layoutName, sizeof s.layoutName);
  s.tileSet = saved.tileSet == 1 ? 1 : 0;
  WriteMahjongSettings(s, to);
}
