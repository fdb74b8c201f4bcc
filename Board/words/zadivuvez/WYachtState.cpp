/*
 * Packs the game state into its 988-byte record, unpacks it and judges whether a record can be
 * played on. Write and Read walk the fields in the same order, while Check and its helpers address
 * the raw bytes by offset, so a layout change must be made in all of them. Read does no range
 * checks, so a blob from outside goes through Check first. The turn's words are kept as one text
 * with '#' after each word.
 */
#include "words/zadivuvez/WYachtState.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kTurnTicks = 7200; // two minutes

// Advances its pointer without a bounds check; the buffer must hold the whole record.
struct Writer {
  uint8_t *p;
  void U8(uint8_t v) { *p++ = v; }
  void U16(uint16_t v) { U8(static_cast<uint8_t>(v)); U8(static_cast<uint8_t>(v >> 8)); }
  void U32(uint32_t v) { U16(static_cast<uint16_t>(v)); U16(static_cast<uint16_t>(v >> 16)); }
  void Bytes(const void *src, size_t n) { std::memcpy(p, src, n); p += n; }
  void Skip(size_t n) { std::memset(p, 0, n); p += n; }
};

struct Reader {
  const uint8_t *p;
  uint8_t U8() { return *p++; }
  uint16_t U16() { uint16_t v = static_cast<uint16_t>(p[0] | p[1] << 8); p += 2; return v; }
  // The low half is read in a statement of its own because the operands of | may be evaluated in
  // either order.
  uint32_t U32() { uint32_t lo = U16(); return lo | static_cast<uint32_t>(U16()) << 16; }
  void Bytes(void *dst, size_t n) { std::memcpy(dst, p, n); p += n; }
  void Skip(size_t n) { p += n; }
};

int16_t I16(const uint8_t *b, int off) { return static_cast<int16_t>(b[off] | b[off + 1] << 8); }

bool Terminated(const uint8_t *b, int off, int size) { return std::memchr(b + off, 0, size) != nullptr; }

// Stops at the first zero, so an empty text passes. '#' is allowed as the separator in the turn's
// words.
bool Letters(const uint8_t *b, int off, int size) {
  for (int i = 0; i < size && b[off + i]; ++i) {
    uint8_t c = b[off + i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '#'))
      return false;
  }
  return true;
}


// The phase (4 is saved as 1), the option bytes, the clock and the turn's end flag; the
// score cards of the empty seats (the settings' or none), every seat's bonus in whole
// bonuses (or stopped at the top) and its total the sum of its entered points.
bool CheckOptionsAndScores(const uint8_t *b, int n) {
  const int32_t phase = static_cast<int32_t>(b[12] | b[13] << 8 | b[14] << 16 | static_cast<uint32_t>(b[15]) << 24);
  if (phase < 0 || phase > 5 || phase == 4)
    return false;
  if (b[6] > 1 || b[7] > 1 || b[8] > 1 || b[106] > 1)
    return false;
  // Compared as unsigned, so a value with its top bit set counts as too large and not as negative.
  if (static_cast<uint16_t>(I16(b, 104)) > kTurnTicks)
    return false;
  for (int p = n; p < 4; ++p) {
    const uint16_t card = static_cast<uint16_t>(I16(b, 16 + 2 * p));
    if (card != 0xFFFF && card > 3)
      return false;
  }
  for (int p = 0; p < n; ++p) {
    int sum = 0;
    // A category at -1 adds nothing to the sum.
    for (int c = 0; c < 9; ++c)
      sum += std::max<int>(I16(b, 24 + 18 * p + 2 * c), 0);
    const int total = I16(b, 96 + 2 * p); // a total counts up to 32767 and stays there
    // Scores of 20 and 15, a bonus of 50 and -1 elsewhere need a total of 85. A total of 32767
    // also accepts a larger sum.
    if (I16(b, 24 + 18 * p + 16) % 50 != 0 || (sum != total && !(total == INT16_MAX && sum > total)))
      return false;
  }
  return true;
}

// The dice as a roll and the moves after it leave them: every die on a spot 0..9 of its
// area and no two on one spot, the home spots the roll's ring (die k at start + k). Before
// the roll and after the category (phases 0, 1) the dice are not laid out: only the ranges.
bool CheckDice(const uint8_t *b) {
  // The low byte is enough, since CheckOptionsAndScores refuses a phase whose other bytes are not
  // zero.
  const int32_t phase = b[12];
  const bool laidOut = phase == 2 || phase == 3 || phase == 5;
  bool taken[2][10] = {};
  for (int k = 0; k < 10; ++k) {
    const uint8_t spot = b[727 + k], home = b[737 + k];
    if (spot > 9 || (home > 9 && home != 0xFF))
      return false;
    if (!laidOut)
      continue;
    // The area byte is used as an index, so Check must have limited it to 0 or 1 before this runs.
    // With die 0 at home 7, dice 1 to 4 must have homes 8, 9, 0 and 1. A home of 0xFF fails here
    // and passes only while the dice are not laid out.
    if (taken[b[717 + k]][spot] || home != (b[737] + k) % 10)
      return false;
    taken[b[717 + k]][spot] = true;
  }
  return true;
}

} // namespace

// Offsets that Check relies on: phase 12, score cards 16, category scores 24, totals 96, clock
// 104, end flag 106, turn words 107, dice 707, human flags 757, longest words 761, most words 981.
// The skipped bytes are written as zeros.
void WYachtState::Write(uint8_t out[WYACHT_STATE_SIZE]) const {
  Writer w{out};
  w.U16(numPlayers); w.U16(curPlayer); w.U16(round);
  w.U8(optClearWord); w.U8(optReturnDice); w.U8(optPopupHelp); w.Skip(3);
  w.U32(static_cast<uint32_t>(displayPhase));
  for (uint16_t c : scoreCard) w.U16(c);
  for (auto &seat : catScore) for (int16_t s : seat) w.U16(static_cast<uint16_t>(s));
  for (int16_t t : total) w.U16(static_cast<uint16_t>(t));
  w.U16(timeLeft); w.U8(turnEnded);
  w.Bytes(turnWords, sizeof turnWords);
  w.Bytes(dieFace, 10); w.Bytes(dieInWork, 10); w.Bytes(dieSpot, 10); w.Bytes(dieHome, 10); w.Bytes(dieUsed, 10);
  w.Bytes(isHuman, 4);
  w.Bytes(longWords, sizeof longWords);
  w.Bytes(mostWords, 4);
  w.Skip(3);
}

void WYachtState::Read(const uint8_t in[WYACHT_STATE_SIZE]) {
  Reader r{in};
  numPlayers = static_cast<int16_t>(r.U16()); curPlayer = static_cast<int16_t>(r.U16());
  round = static_cast<int16_t>(r.U16());
  optClearWord = r.U8(); optReturnDice = r.U8(); optPopupHelp = r.U8(); r.Skip(3);
  displayPhase = static_cast<int32_t>(r.U32());
  for (uint16_t &c : scoreCard) c = r.U16();
  for (auto &seat : catScore) for (int16_t &s : seat) s = static_cast<int16_t>(r.U16());
  for (int16_t &t : total) t = static_cast<int16_t>(r.U16());
  timeLeft = r.U16(); turnEnded = r.U8();
  r.Bytes(turnWords, sizeof turnWords);
  // The last byte is forced to zero so that AppendTurnWord's strlen stays inside the array.
  turnWords[sizeof turnWords - 1] = 0;
  r.Bytes(dieFace, 10); r.Bytes(dieInWork, 10); r.Bytes(dieSpot, 10); r.Bytes(dieHome, 10); r.Bytes(dieUsed, 10);
  r.Bytes(isHuman, 4);
  r.Bytes(longWords, sizeof longWords);
  for (auto &seat : longWords) for (auto &w : seat) w[10] = 0;
  r.Bytes(mostWords, 4);
}

bool WYachtState::Check(const uint8_t *b, int size) {
  if (!b || size < WYACHT_STATE_SIZE)
    return false;
  int16_t n = I16(b, 0), cur = I16(b, 2), round = I16(b, 4);
  if (n < 1 || n > 4 || cur < 0 || cur >= n || round < 0 || round > 8)
    return false;
  for (int p = 0; p < 4; ++p) {
    uint16_t card = static_cast<uint16_t>(I16(b, 16 + 2 * p));
    uint8_t human = b[757 + p];
    if (p < n) {
      if (card < 1 || card > 3 || human > 1)
        return false;
      for (int c = 0; c < 9; ++c) {
        // The eight categories may hold -1, but the bonus in slot 8 starts at 0.
        int16_t s = I16(b, 24 + 18 * p + 2 * c);
        if (s < (c == 8 ? 0 : -1))
          return false;
      }
      if (I16(b, 96 + 2 * p) < 0 || static_cast<int8_t>(b[981 + p]) < 0)
        return false;
    }
    // Runs for empty seats too, because Read copies the texts of all four.
    for (int k = 0; k < 5; ++k)
      if (!Terminated(b, 761 + 55 * p + 11 * k, 11) || !Letters(b, 761 + 55 * p + 11 * k, 11))
        return false;
  }
  if (!Terminated(b, 107, WYACHT_TURNWORDS_SIZE) || !Letters(b, 107, WYACHT_TURNWORDS_SIZE))
    return false;
  for (int k = 0; k < 10; ++k)
    if (b[707 + k] > 5 || b[717 + k] > 1 || b[747 + k] > 1)
      return false;
  // Must come after the loop above, whose limits CheckDice needs for its indexing.
  return CheckDice(b) && CheckOptionsAndScores(b, n);
}

bool WYachtState::AppendTurnWord(const char *word) {
  size_t have = std::strlen(turnWords), add = std::strlen(word);
  // Leaves room for '#' and the terminator: with 595 characters held, a 3-letter word puts the
  // terminator in byte 599, the last one, and a 4-letter word is refused.
  if (have + add + 1 >= sizeof turnWords)
    return false;
  std::memcpy(turnWords + have, word, add);
  turnWords[have + add] = '#';
  turnWords[have + add + 1] = 0;
  return true;
}

// Needs a list already sorted by length. Once the word finds its place, each later entry moves
// down one and the fifth drops out. HORSE put into HOUSES, TABLE, CAT gives HOUSES, HORSE, TABLE,
// CAT. A null word changes no entry, and a word over 10 letters is cut to 10.
void InsertLongWord(char list[5][11], const char *word) {
  char carry[11] = {};
  std::strncpy(carry, word ? word : "", 10);
  size_t len = std::strlen(carry);
  for (int k = 0; k < 5; ++k) {
    list[k][10] = 0;
    // len stays that of the new word: the entries after its place are no longer than it, so the
    // test keeps passing and the shift goes on.
    if (std::strlen(list[k]) <= len) {
      char tmp[11];
      std::memcpy(tmp, list[k], 11);
      std::memcpy(list[k], carry, 11);
      std::memcpy(carry, tmp, 11);
    }
  }
}
