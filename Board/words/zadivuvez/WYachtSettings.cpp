/*
 * Converts the 140-byte block to fields and back, both at fixed little-endian offsets, and keeps
 * the counts behind the statistics. Read repairs options and players that are out of range, while
 * Write stores the fields as they stand. A finished game needs both CountGame and AddScore:
 * AverageScore divides the sum that AddScore builds by the games that CountGame counts. Levels run
 * 0..2, one below the score card's number, and other levels are ignored.
 */
#include "words/zadivuvez/WYachtSettings.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <cstring>

namespace {

// The cast brings the sign back: bytes FF FF give -1.
int16_t I16(const uint8_t *b, int off) { return static_cast<int16_t>(b[off] | b[off + 1] << 8); }
void PutI16(uint8_t *b, int off, int16_t v) {
  b[off] = static_cast<uint8_t>(v);
  b[off + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}
void ReadI16s(const uint8_t *b, int off, int16_t *v, int n) {
  for (int i = 0; i < n; ++i)
    v[i] = I16(b, off + 2 * i);
}
void WriteI16s(uint8_t *b, int off, const int16_t *v, int n) {
  for (int i = 0; i < n; ++i)
    PutI16(b, off + 2 * i, v[i]);
}

} // namespace

void WYachtSettings::Read(const uint8_t *b) {
  ReadI16s(b, 0, scoreCard, 4);
  // A card of 0 or 4 would have no layout or statistics level of its own.
  for (int16_t &c : scoreCard)
    if (c < 1 || c > 3)
      c = 1;
  clearWord = b[8] != 0;
  returnDice = b[9] != 0;
  popupHelp = b[10] != 0;
  reserved11 = b[11];
  numPlayers = I16(b, 12);
  // The fallback comes from the struct's own initializer, so it follows if that default changes.
  if (numPlayers < 1 || numPlayers > 4)
    numPlayers = WYachtSettings{}.numPlayers;
  ReadI16s(b, 14, soloGames, 3);
  ReadI16s(b, 20, multiGames, 3);
  ReadI16s(b, 26, winCount, 3);
  ReadI16s(b, 32, gamesTied, 3);
  ReadI16s(b, 38, highScore, 3);
  ReadI16s(b, 44, lowScore, 3);
  reserved50[0] = b[50];
  reserved50[1] = b[51];
  // The top byte is widened to unsigned before its shift, because a byte of 128 or more shifted by
  // 24 would not fit an int. FF FF FF FF reads as -1.
  for (int i = 0; i < 3; ++i)
    scoreSum[i] = static_cast<int32_t>(b[52 + 4 * i] | b[53 + 4 * i] << 8 | b[54 + 4 * i] << 16 |
                                       static_cast<uint32_t>(b[55 + 4 * i]) << 24);
  mostWords = I16(b, 64);
  ReadI16s(b, 66, yachts, 3);
  ReadI16s(b, 72, bonusWords, 3);
  ReadI16s(b, 78, bestScorer, 3);
  std::memcpy(longWords, b + 84, sizeof longWords);
  for (auto &w : longWords)
    w[10] = 0;
  reserved139 = b[139];
}

// Bytes 11, 50, 51 and 139 are not touched, so the buffer must already hold a block or be cleared
// by the caller.
void WYachtSettings::Write(uint8_t *b) const {
  WriteI16s(b, 0, scoreCard, 4);
  b[8] = clearWord;
  b[9] = returnDice;
  b[10] = popupHelp;
  PutI16(b, 12, numPlayers);
  WriteI16s(b, 14, soloGames, 3);
  WriteI16s(b, 20, multiGames, 3);
  WriteI16s(b, 26, winCount, 3);
  WriteI16s(b, 32, gamesTied, 3);
  WriteI16s(b, 38, highScore, 3);
  WriteI16s(b, 44, lowScore, 3);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k)
      b[52 + 4 * i + k] = static_cast<uint8_t>(static_cast<uint32_t>(scoreSum[i]) >> (8 * k));
  PutI16(b, 64, mostWords);
  WriteI16s(b, 66, yachts, 3);
  WriteI16s(b, 72, bonusWords, 3);
  WriteI16s(b, 78, bestScorer, 3);
  std::memcpy(b + 84, longWords, sizeof longWords);
}

// Going through Read means a damaged source card or player count arrives repaired. Byte 11 and
// everything from byte 14 on stay as they were in the target.
void WYachtSettings::CopyOptions(const uint8_t *from, uint8_t *to) {
  WYachtSettings saved;
  saved.Read(from);
  WriteI16s(to, 0, saved.scoreCard, 4);
  to[8] = saved.clearWord;
  to[9] = saved.returnDice;
  to[10] = saved.popupHelp;
  PutI16(to, 12, saved.numPlayers);
}

int16_t WYachtSettings::ScoreCard(int seat) const {
  return seat >= 0 && seat < 4 && scoreCard[seat] >= 1 && scoreCard[seat] <= 3 ? scoreCard[seat] : 1;
}

void WYachtSettings::SetDefaults() {
  clearWord = returnDice = popupHelp = 1;
  numPlayers = 2;
  for (int16_t &c : scoreCard)
    c = 1;
  mostWords = 0;
}

void WYachtSettings::ClearStatistics() {
  for (int i = 0; i < 3; ++i) {
    soloGames[i] = multiGames[i] = winCount[i] = gamesTied[i] = 0;
    highScore[i] = lowScore[i] = 0;
    scoreSum[i] = 0;
    yachts[i] = bonusWords[i] = bestScorer[i] = 0;
  }
  mostWords = 0;
  std::memset(longWords, 0, sizeof longWords);
}

// The sum's field is 32 bits wide, so its average is too.
int32_t WYachtSettings::AverageScore(int level) const {
  if (level < 0 || level > 2)
    return 0;
  // Added as int, so two full 16-bit counts do not overflow. The lower bound is capped at the
  // highest score because std::clamp needs low <= high: with high 300 and low 350, both bounds
  // become 300.
  int games = soloGames[level] + multiGames[level];
  // A damaged block's sum gives no average above the highest score or below the lowest.
  const int32_t high = highScore[level], low = std::min(lowScore[level], highScore[level]);
  return games > 0 ? std::clamp(scoreSum[level] / games, low, high) : 0;
}

void WYachtSettings::CountGame(int level, bool solo, bool won, bool tied) {
  if (level < 0 || level > 2)
    return;
  // A solo game returns here, so its won and tied flags count for nothing.
  if (solo) {
    CountUp(soloGames[level]);
    return;
  }
  CountUp(multiGames[level]);
  CountUp(winCount[level], won);
  // A win outranks a tie; a game flagged as both counts as won.
  CountUp(gamesTied[level], !won && tied);
}

void WYachtSettings::AddScore(int level, int total, bool yacht, int bonusWords) {
  if (level < 0 || level > 2)
    return;
  CountUp(scoreSum[level], total);
  CountUp(yachts[level], yacht);
  // The parameter hides the member of the same name, hence this->.
  CountUp(this->bonusWords[level], bonusWords);
}
