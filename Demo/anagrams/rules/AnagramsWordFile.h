// The word files "ana.dat" (the puzzles' words) and "obs.dat" (obscure words): a 32-byte
// header of four {offset, count} pairs for the lengths 3 to 6 (32-bit little-endian), then
// sections of count fixed records of L + 1 bytes each: L letters 'a'-'z' and a free byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AnagramsWordFile {
public:
  static constexpr size_t kHeaderSize = 32;

  // Takes a whole file; a file shorter than its header or a section outside it leaves the
  // file empty and gives false with the reason. A record with a byte outside 'a'-'z' is
  // skipped: the others are kept in their order.
  bool Parse(const uint8_t *bytes, size_t size, std::string &error);
  // Reads the file at a Windows path; false (empty) when it is missing or bad.
  bool Load(const char *windowsPath, std::string &error);
  void Clear();

  bool IsLoaded() const { return loaded_; }
  uint32_t Count(int length) const; // 0 for a length outside 3 to 6
  uint32_t Skipped() const { return skipped_; } // records left out for a byte that is no letter
  // The `length` letters of record i (not NUL-terminated); i below Count(length).
  const char *Record(int length, uint32_t i) const;

private:
  std::vector<uint8_t> words_; // the file from offset 32 on
  uint32_t offsets_[4] = {};
  uint32_t counts_[4] = {};
  uint32_t skipped_ = 0;
  bool loaded_ = false;
};

// Both files, looked for in the program folder's data\ first, then the working folder's.
struct AnagramsWordFiles {
  AnagramsWordFile ana, obs;
  // Gives true when a puzzle can be drawn ("ana.dat" sound with six-letter words); a bad
  // or missing "obs.dat" only means no obscure words.
  bool Load(const char *programFolder, std::string &error);
  bool CanDrawPuzzle() const { return ana.IsLoaded() && ana.Count(6) > 0; }
};
