/*
 * Packs the state of an Anagrams puzzle into a fixed block of bytes and takes it back only when
 * its parts agree. Write copies the fields out unchecked, while Read first tests each field by
 * itself and then, unless the game-over flag is set, hands the record to CheckPuzzle, which
 * compares the fields with each other. CheckPuzzle counts letters and measures rows, so it relies
 * on ReadRow having accepted them first. Write and Read spell out the same byte positions
 * separately, so a change to one needs the same change in the other.
 */
#include "Demo/anagrams/rules/AnagramsSaveRecord.h"
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "common/LittleEndian.h"

#include <cmath>
#include <cstring>

namespace {
// Each offset follows from the one before: 20 rows of 7 bytes run from 2 to 142, 20 kinds of 2
// bytes to 182, and three rows of 7 bytes to 203, where the target starts.
constexpr int kWords = 2, kKinds = 142, kLetters = 182, kPool = 189, kEntry = 196;

// The signed result lets the range checks in Read catch negative values: the bytes FF FF come back
// as -1, not 65535.
int16_t Get16(const uint8_t *p) { return static_cast<int16_t>(GetLE16(p)); }
void Put16(uint8_t *p, int value) { PutLE16(p, static_cast<uint16_t>(value)); }

// A field of 7 bytes: a NUL within it, before it at most six bytes of the allowed kind.
bool ReadRow(const uint8_t *p, char (&to)[7], bool dashes, bool needsLetters) {
  // The search stops after 7 bytes, so a row without a NUL is refused instead of being read on
  // into the next field.
  const void *end = std::memchr(p, 0, 7);
  if (!end)
    return false;
  const size_t length = static_cast<const uint8_t *>(end) - p;
  if (length > 6 || (needsLetters && length < 3))
    return false;
  for (size_t i = 0; i < length; ++i)
    if (!((p[i] >= 'a' && p[i] <= 'z') || (dashes && p[i] == '-')))
      return false;
  // Clearing all 7 bytes first ends the row with a NUL and drops whatever followed the NUL in the
  // block.
  std::memset(to, 0, 7);
  std::memcpy(to, p, length);
  return true;
}

// How many of each letter a row holds; a dash is counted apart.
struct LetterCount {
  // Slots 0 to 25 are the letters, slot 26 the dashes.
  int n[27] = {};
  explicit LetterCount(const char *row) {
    // The row may hold only 'a' to 'z' and '-', since any other byte would index outside the
    // array.
    for (; *row; ++row)
      ++n[*row == '-' ? 26 : *row - 'a'];
  }
  bool Within(const LetterCount &other) const {
    // The dash slot is left out, so the gaps in a pool never count as letters in excess.
    for (int i = 0; i < 26; ++i)
      if (n[i] > other.n[i])
        return false;
    return true;
  }
};

// How the record's parts agree while a puzzle is on the screen: its six letters give every
// listed word (each once) and the pool with the entry; total and score are the words'
// points; the kinds and end flags are those of a puzzle played, ended or solved.
const char *CheckPuzzle(const AnagramsSaveRecord &r) {
  const LetterCount letters(r.letters);
  if (std::strlen(r.letters) != 6 || r.wordCount < 1)
    return "the puzzle has no six letters or no words";
  int total = 0, score = 0;
  bool hidden = false, revealed = false, allFound = true;
  for (int i = 0; i < r.wordCount; ++i) {
    // Each word is held against all six letters on its own: with "nation", "noon" fails because it
    // needs two o's and there is one.
    if (!LetterCount(r.words[i]).Within(letters))
      return "a listed word is not made of the puzzle's letters";
    for (int j = 0; j < i; ++j)
      if (std::strcmp(r.words[i], r.words[j]) == 0)
        return "a word is listed twice";
    // A word is worth its length less one, from 2 points for three letters to 5 for six.
    const int points = static_cast<int>(std::strlen(r.words[i])) - 1;
    total += points;
    score += r.kinds[i] == Found ? points : 0;
    hidden = hidden || r.kinds[i] == Hidden, revealed = revealed || r.kinds[i] == Revealed;
    allFound = allFound && r.kinds[i] == Found;
  }
  const LetterCount pool(r.pool), entry(r.entry);
  // Pool and entry together must give back the six letters. With letters "tasren" and entry "ten"
  // the pool may be "-asr--": six places, three dashes for three entered letters, and a, s, r plus
  // t, e, n. Testing Within in both directions makes the counts equal, not merely no larger.
  LetterCount both(r.pool);
  for (int i = 0; i < 26; ++i)
    both.n[i] += entry.n[i];
  if (std::strlen(r.pool) != 6 || pool.n[26] != static_cast<int>(std::strlen(r.entry)) || !both.Within(letters) ||
      !letters.Within(both))
    return "the pool and the entry are not the puzzle's letters";
  // Total and score are recomputed from the list, so stored numbers that differ from it are
  // refused. A reached goal needs a score of at least the target.
  if (r.total != total || r.score != score || r.target > r.total || (r.goalReached && r.score < r.target))
    return "the scores are not the listed words' points";
  // Revealed words occur only after the puzzle has stopped, hidden ones only before, and a
  // finished puzzle is a stopped one with every word found.
  if ((revealed && !r.stopped) || (hidden && r.stopped) || (r.finished && (!r.stopped || !allFound)))
    return "the words' kinds and the puzzle's end do not agree";
  return nullptr;
}

void WriteRow(uint8_t *p, const char (&row)[7]) {
  // At most six letters go over the cleared row, so its seventh byte stays NUL as ReadRow
  // requires.
  std::memset(p, 0, 7);
  std::memcpy(p, row, strnlen(row, 6));
}
} // namespace

void AnagramsSaveRecord::Write(uint8_t *b) const {
  b[0] = gameOver;
  b[1] = static_cast<uint8_t>(wordCount);
  for (int i = 0; i < 20; ++i) {
    // Rows past wordCount keep the buffer's old bytes, while all 20 kinds are written. Read looks
    // at neither beyond the count.
    if (i < wordCount)
      WriteRow(b + kWords + 7 * i, words[i]);
    Put16(b + kKinds + 2 * i, kinds[i]);
  }
  WriteRow(b + kLetters, letters);
  WriteRow(b + kPool, pool);
  WriteRow(b + kEntry, entry);
  // The three scores take one byte each, which is enough for the 0 to 100 that Read accepts.
  b[203] = static_cast<uint8_t>(target);
  b[204] = static_cast<uint8_t>(total);
  b[205] = static_cast<uint8_t>(score);
  Put16(b + 206, timerTicks);
  Put16(b + 208, bananaTicks);
  b[210] = goalReached;
  b[211] = finished;
  b[212] = stopped;
  b[213] = solveAutomatically;
  b[214] = static_cast<uint8_t>(fractionPercent);
  b[215] = talkingSkulls;
  b[216] = obscureWords;
  for (int k = 0; k < 2; ++k) {
    Put16(b + 218 + 2 * k, nativeState[k]);
    Put16(b + 224 + 2 * k, nativeSteps[k]);
  }
  Put16(b + 230, monkeyState);
  Put16(b + 232, stepsPassed);
  uint32_t bits;
  std::memcpy(&bits, &stepSize, 4);
  PutLE32(b + 236, bits);
}

bool AnagramsSaveRecord::Read(const uint8_t *b, size_t size, AnagramsSaveRecord &r, std::string &error) {
  auto fail = [&error](const char *why) {
    error = why;
    return false;
  };
  if (!b || size < static_cast<size_t>(kAnagramsSaveSize))
    return fail("the record is shorter than 240 bytes");
  // Starting from a fresh record keeps values of an earlier use out of the fields, including the
  // rows past the word count.
  r = AnagramsSaveRecord{};
  r.gameOver = b[0] != 0;
  // The count must be checked before the loop, because it bounds the writes into the 20-entry
  // arrays.
  r.wordCount = b[1];
  if (r.wordCount > 20)
    return fail("more than 20 words");
  for (int i = 0; i < r.wordCount; ++i) {
    if (!ReadRow(b + kWords + 7 * i, r.words[i], false, true))
      return fail("a listed word is no word of 3 to 6 letters");
    r.kinds[i] = Get16(b + kKinds + 2 * i);
    if (r.kinds[i] < 2 || r.kinds[i] > 4)
      return fail("a listed word has no kind");
  }
  // Unused entries get the kind Hidden (2), whatever the block held there.
  for (int i = r.wordCount; i < 20; ++i)
    r.kinds[i] = 2;
  if (!ReadRow(b + kLetters, r.letters, false, false) || !ReadRow(b + kPool, r.pool, true, false) ||
      !ReadRow(b + kEntry, r.entry, false, false))
    return fail("a letter row holds more than six letters or another byte");
  // 100 is the most a list can be worth: 20 words of six letters at 5 points.
  r.target = b[203], r.total = b[204], r.score = b[205];
  if (r.total > 100 || r.score > r.total || r.target > 100)
    return fail("the scores are out of range");
  r.timerTicks = Get16(b + 206), r.bananaTicks = Get16(b + 208);
  if (r.timerTicks < 0 || r.timerTicks > kAnagramsCountdownTicks || r.bananaTicks < 0 ||
      r.bananaTicks > kAnagramsCountdownTicks)
    return fail("a timer is out of range");
  r.goalReached = b[210] != 0, r.finished = b[211] != 0, r.stopped = b[212] != 0;
  r.solveAutomatically = b[213] != 0;
  r.fractionPercent = b[214];
  if (r.fractionPercent != 33 && r.fractionPercent != 55 && r.fractionPercent != 80)
    return fail("the difficulty is none of 33, 55 and 80");
  r.talkingSkulls = b[215] != 0, r.obscureWords = b[216] != 0;
  for (int k = 0; k < 2; ++k) {
    r.nativeState[k] = Get16(b + 218 + 2 * k);
    r.nativeSteps[k] = Get16(b + 224 + 2 * k);
    if (r.nativeState[k] < 0 || r.nativeState[k] > 5 || r.nativeSteps[k] < 0 || r.nativeSteps[k] > 2)
      return fail("a native's state is out of range");
  }
  r.monkeyState = Get16(b + 230);
  r.stepsPassed = Get16(b + 232);
  if (r.monkeyState < 0 || r.monkeyState > 5 || r.stepsPassed < 0 || r.stepsPassed > 100)
    return fail("the monkey's state is out of range");
  const uint32_t bits = GetLE32(b + 236);
  std::memcpy(&r.stepSize, &bits, 4);
  // The finite test is needed for a NaN, which would slip through both comparisons because each of
  // them is false for it.
  if (!std::isfinite(r.stepSize) || r.stepSize < 0 || r.stepSize > 100)
    return fail("the figures' step size is out of range");
  // A record with the room's game-over flag shows no puzzle.
  if (const char *why = r.gameOver ? nullptr : CheckPuzzle(r))
    return fail(why);
  return true;
}
