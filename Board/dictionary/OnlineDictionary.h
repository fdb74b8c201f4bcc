// The reader of the definitions file "dictol.dat": a table of record offsets, then per
// record a scrambled 20-byte word, its text length stored negated, and the scrambled text.
// Records are sorted by CompareWordsLettersOnly, one record per meaning.
#pragma once
#include "common/Object.h"

#include <cstdint>
#include <cstdio>
#include <memory>

// A block of 21-byte slots, each a word with its terminator, ended by an empty slot.
using WordBlock = std::unique_ptr<char[]>;
const int kWordSlot = 21;

// Both compare letter by letter without regard to case. The first skips every non-letter;
// the second skips blanks only and counts other non-letters as 0.
int CompareWordsLettersOnly(const char *a, const char *b);
int CompareWordsIgnoringBlanks(const char *a, const char *b);

class OnlineDictionary : public Object {
public:
  static const uint8_t kWordSeed = 0x5B, kTextSeed = 0xC6;
  static const int kWordField = 20;

  explicit OnlineDictionary(const char *path = ".\\data\\dictol.dat");
  ~OnlineDictionary() override;

  bool IsOpen() const { return file_ != nullptr; }
  uint32_t GetRecordCount() const { return records_; }
  // Record i (from 1): its word into 20 bytes (the caller adds the 21st, the terminator).
  bool ReadWord(uint32_t i, char *buffer);
  // Record i's definition text, ending in a zero byte.
  bool ReadDefinition(uint32_t i, std::unique_ptr<char[]> *text);
  // The first record whose word equals the word (letters only), or 0; with a count, the
  // closest words of the file around its place into matches (always set when count > 0).
  uint32_t FindWord(const char *word, WordBlock *matches, int count);

  static void Unscramble(uint8_t *bytes, size_t length, uint8_t seed);
  static void Scramble(uint8_t *bytes, size_t length, uint8_t seed);

private:
  bool ReadAt(long offset, void *bytes, size_t length);
  bool RecordOffset(uint32_t i, uint32_t *offset);

  FILE *file_ = nullptr;
  uint32_t size_ = 0;
  uint32_t records_ = 0;
};
