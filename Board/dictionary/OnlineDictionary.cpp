/*
 * Looks words up in a sorted, scrambled definitions file, reading from disk as needed instead of
 * loading it whole. The constructor fixes the file size and record count, which RecordOffset uses
 * to bound each access before ReadWord or ReadDefinition unscrambles a field. FindWord does a
 * binary search through ReadWord and can also collect neighbouring words. The records must be in
 * the order of CompareWordsLettersOnly, or the search misses words.
 */
#include "dictionary/OnlineDictionary.h"
#include "win32/files.h"

#include <cstring>
#include <new>
#include <string>

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int LowerLetter(char c) { return !IsLetter(c) ? 0 : (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }
int LowerOrZero(char c) { return c ? LowerLetter(c) : 0; }

// skip picks the characters passed over on both sides. The end of a string counts as 0, so a
// prefix sorts first: "cat" against "cats" gives 0 - 's', which is negative. Skipping non-letters
// makes "co-op" equal "coop"; skipping blanks only, the hyphen counts as 0 and "co-op" sorts
// before "coop".
template <class Skip> int CompareSkipping(const char *a, const char *b, Skip skip) {
  while (*a && skip(*a))
    ++a;
  while (*b && skip(*b))
    ++b;
  while (*a && *b) {
    int d = LowerLetter(*a) - LowerLetter(*b);
    if (d != 0)
      return d;
    for (++a; *a && skip(*a); ++a) {
    }
    for (++b; *b && skip(*b); ++b) {
    }
  }
  return LowerOrZero(*a) - LowerOrZero(*b);
}

uint32_t Get32(const uint8_t *p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
} // namespace

int CompareWordsLettersOnly(const char *a, const char *b) {
  return CompareSkipping(a, b, [](char c) { return !IsLetter(c); });
}

int CompareWordsIgnoringBlanks(const char *a, const char *b) {
  return CompareSkipping(a, b, [](char c) { return c == ' '; });
}

// Each byte was mixed with the stored byte before it, so the stored value is kept before being
// overwritten. With seed 0x5B, "CA" (0x43, 0x41) is stored as 0x18, 0x59, and 0x59 ^ 0x18 gives
// back 0x41.
void OnlineDictionary::Unscramble(uint8_t *bytes, size_t length, uint8_t seed) {
  uint8_t previous = seed;
  for (size_t i = 0; i < length; ++i) {
    uint8_t stored = bytes[i];
    bytes[i] = static_cast<uint8_t>(stored ^ previous);
    previous = stored;
  }
}

// Chains on the scrambled output, where Unscramble chains on its input; both must start at the
// field's first byte with the same seed.
void OnlineDictionary::Scramble(uint8_t *bytes, size_t length, uint8_t seed) {
  uint8_t previous = seed;
  for (size_t i = 0; i < length; ++i)
    previous = bytes[i] = static_cast<uint8_t>(bytes[i] ^ previous);
}

OnlineDictionary::OnlineDictionary(const char *path) {
  file_ = compat::OpenFile(path, "rb");
  if (!file_)
    return;
  long size = fseek(file_, 0, SEEK_END) == 0 ? ftell(file_) : -1;
  uint8_t head[4];
  if (size < 4 || size > 0x7fffffffL || !ReadAt(0, head, 4))
    return; // open but without records
  size_ = static_cast<uint32_t>(size);
  // The table's count is trusted only as far as the file holds the table.
  records_ = Get32(head) / 4;
  // The head's count is cut to the entries that fit: a 100-byte file claiming 100 records keeps
  // (100 - 4) / 4 = 24.
  if (records_ > (size_ - 4) / 4)
    records_ = (size_ - 4) / 4;
}

OnlineDictionary::~OnlineDictionary() {
  if (file_)
    fclose(file_);
}

bool OnlineDictionary::ReadAt(long offset, void *bytes, size_t length) {
  return file_ && fseek(file_, offset, SEEK_SET) == 0 && fread(bytes, 1, length, file_) == length;
}

bool OnlineDictionary::RecordOffset(uint32_t i, uint32_t *offset) {
  uint8_t field[4];
  if (i < 1 || i > records_ || !ReadAt(static_cast<long>(4 + 4 * (i - 1)), field, 4))
    return false;
  *offset = Get32(field);
  // Comparing the offset with the size first keeps the subtraction from wrapping. A record needs
  // at least 24 bytes, the word and its length field.
  return *offset <= size_ && size_ - *offset >= kWordField + 4;
}

bool OnlineDictionary::ReadWord(uint32_t i, char *buffer) {
  uint32_t offset;
  if (!buffer || !RecordOffset(i, &offset) || !ReadAt(static_cast<long>(offset), buffer, kWordField))
    return false;
  Unscramble(reinterpret_cast<uint8_t *>(buffer), kWordField, kWordSeed);
  return true;
}

bool OnlineDictionary::ReadDefinition(uint32_t i, std::unique_ptr<char[]> *text) {
  uint32_t offset;
  uint8_t field[4];
  if (!text || !RecordOffset(i, &offset) || !ReadAt(static_cast<long>(offset + kWordField), field, 4))
    return false;
  // Widened to 64 bits before negating, since the lowest 32-bit value has no positive counterpart.
  int64_t length = -static_cast<int64_t>(static_cast<int32_t>(Get32(field)));
  if (length < 1 || length > static_cast<int64_t>(size_ - offset - kWordField - 4))
    return false;
  std::unique_ptr<char[]> bytes(new (std::nothrow) char[static_cast<size_t>(length)]());
  if (!bytes || !ReadAt(static_cast<long>(offset + kWordField + 4), bytes.get(), static_cast<size_t>(length)))
    return false;
  Unscramble(reinterpret_cast<uint8_t *>(bytes.get()), static_cast<size_t>(length), kTextSeed);
  bytes[static_cast<size_t>(length) - 1] = 0; // a damaged text still ends
  *text = std::move(bytes);
  return true;
}

uint32_t OnlineDictionary::FindWord(const char *given, WordBlock *matches, int count) {
  // Cleared first, so a return without a file or a word leaves no old list behind.
  if (matches)
    matches->reset();
  if (!file_ || !given)
    return 0;
  std::string word(given);
  for (char &c : word)
    c = static_cast<char>(LowerLetter(c) ? LowerLetter(c) : c);
  // ReadWord fills 20 bytes; the 21st stays zero and ends even a full-length word.
  char buffer[kWordSlot] = {};
  // Signed, because a match at record 1 gives position 0 and the backward loop then starts at -1
  // and does not run.
  int64_t low = 1, high = records_, middle = 0, position = -1;
  bool found = false;
  while (low <= high) {
    // Remembers the place near which a missing word would stand, for the list of neighbours.
    if (high - low < 2)
      position = low;
    middle = low + (high - low) / 2;
    if (!ReadWord(static_cast<uint32_t>(middle), buffer))
      break; // a damaged record ends the search as not found
    int order = CompareWordsLettersOnly(word.c_str(), buffer);
    if (order < 0)
      high = middle - 1;
    else if (order > 0)
      low = middle + 1;
    else {
      found = true;
      break;
    }
  }
  uint32_t result = 0;
  if (found) {
    // Several records can share the same letters, and the search may hit any of them, so it walks
    // back to the first.
    int64_t first = middle;
    while (first > 1 && ReadWord(static_cast<uint32_t>(first - 1), buffer) &&
           CompareWordsLettersOnly(word.c_str(), buffer) == 0)
      --first;
    position = first - 1;
    result = static_cast<uint32_t>(first);
  }
  if (count <= 0 || !matches)
    return result;
  // The extra zero byte ends the block even when all count slots are filled.
  WordBlock block(new (std::nothrow) char[static_cast<size_t>(count) * kWordSlot + 1]());
  if (!block)
    return result;
  // Back from the place to half the count of distinct words, then forward from there.
  char last[kWordSlot] = {};
  int64_t start = 1;
  int distinct = 0;
  for (int64_t r = position - 1; r >= 1; --r) {
    if (!ReadWord(static_cast<uint32_t>(r), buffer))
      continue;
    if (strcmp(buffer, last) != 0) {
      memcpy(last, buffer, kWordSlot);
      ++distinct;
    }
    // For count 20 and a match at record 100 among distinct words, the walk starts at 98 and stops
    // at 89, so records 89 to 108 are listed.
    if (distinct >= count / 2) {
      start = r;
      break;
    }
  }
  last[0] = 0;
  int taken = 0;
  // Forward up to the last record but one: the last is never listed.
  for (int64_t r = start; r < static_cast<int64_t>(records_) && taken < count; ++r) {
    // Repeats are neighbours in the sorted file, so comparing with the last word taken is enough
    // to list each spelling once per run.
    if (!ReadWord(static_cast<uint32_t>(r), buffer) || buffer[0] == 0 || strcmp(buffer, last) == 0)
      continue;
    memcpy(last, buffer, kWordSlot);
    memcpy(block.get() + taken * kWordSlot, buffer, kWordSlot);
    ++taken;
  }
  *matches = std::move(block);
  return result;
}
