/*
 * Loads word lists by length from files and gives out single records by number.
 * AnagramsWordFiles::Load tries two places for each file, AnagramsWordFile::Load reads the bytes,
 * and Parse checks them and packs the usable records into one vector. Count and Record then work
 * on the packed sections, so their numbers can differ from those in the file.
 */
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "common/LittleEndian.h"
#include "win32/files.h"

#include <cstdio>
#include <memory>

bool AnagramsWordFile::Parse(const uint8_t *bytes, size_t size, std::string &error) {
  Clear();
  if (!bytes || size < kHeaderSize) {
    error = "shorter than its 32-byte header";
    return false;
  }
  uint32_t offsets[4], counts[4];
  for (int k = 0; k < 4; ++k) {
    offsets[k] = GetLE32(bytes + 8 * k);
    counts[k] = GetLE32(bytes + 8 * k + 4);
    const uint64_t length = static_cast<uint64_t>(k + 3);
    // The sum is formed in 64 bits, since a large count times the record size would wrap in 32 and
    // could pass the test. All four sections are checked before any record is copied; an empty one
    // may have any offset.
    const uint64_t end = offsets[k] + static_cast<uint64_t>(counts[k]) * (length + 1);
    if (counts[k] > 0 && (offsets[k] < kHeaderSize || end > size)) {
      error = "the " + std::to_string(k + 3) + "-letter section lies outside the file";
      return false;
    }
  }
  // Only the records made of letters are kept, each section packed behind the one before.
  std::vector<uint8_t> kept;
  kept.reserve(size - kHeaderSize);
  skipped_ = 0;
  for (int k = 0; k < 4; ++k) {
    const size_t record = static_cast<size_t>(k + 4);
    // Offsets are kept as if the 32-byte header were still in front, and Record takes it off
    // again.
    offsets_[k] = static_cast<uint32_t>(kHeaderSize + kept.size());
    counts_[k] = 0;
    for (uint32_t i = 0; i < counts[k]; ++i) {
      const uint8_t *at = bytes + offsets[k] + i * record;
      bool letters = true;
      // The loop stops before the record's last byte, which may hold anything.
      for (size_t c = 0; c + 1 < record; ++c)
        letters = letters && at[c] >= 'a' && at[c] <= 'z';
      if (!letters) {
        ++skipped_;
        continue;
      }
      kept.insert(kept.end(), at, at + record);
      ++counts_[k];
    }
  }
  words_ = std::move(kept);
  loaded_ = true;
  return true;
}

bool AnagramsWordFile::Load(const char *windowsPath, std::string &error) {
  Clear();
  std::unique_ptr<FILE, int (*)(FILE *)> file(compat::OpenFile(windowsPath, "rb"), std::fclose);
  if (!file) {
    error = "cannot be opened";
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t piece[64000];
  // The size is tested after each piece, so an oversized file is given up early instead of being
  // read whole.
  for (size_t got; (got = std::fread(piece, 1, sizeof piece, file.get())) > 0;) {
    bytes.insert(bytes.end(), piece, piece + got);
    if (bytes.size() > (64u << 20)) {
      error = "larger than any word file";
      return false;
    }
  }
  return Parse(bytes.data(), bytes.size(), error);
}

void AnagramsWordFile::Clear() {
  words_.clear();
  words_.shrink_to_fit();
  for (int k = 0; k < 4; ++k)
    offsets_[k] = counts_[k] = 0;
  skipped_ = 0;
  loaded_ = false;
}

uint32_t AnagramsWordFile::Count(int length) const { return length >= 3 && length <= 6 ? counts_[length - 3] : 0; }

const char *AnagramsWordFile::Record(int length, uint32_t i) const {
  // With 10 three-letter records kept (40 bytes), the four-letter section has offset 72, and its
  // record 2 starts at 72 - 32 + 2 * 5 = 50. Neither length nor i is checked here.
  const size_t at = offsets_[length - 3] - kHeaderSize + static_cast<size_t>(i) * (length + 1);
  return reinterpret_cast<const char *>(words_.data() + at);
}

bool AnagramsWordFiles::Load(const char *programFolder, std::string &error) {
  const char *names[2] = {"ana.dat", "obs.dat"};
  AnagramsWordFile *files[2] = {&ana, &obs};
  error.clear();
  for (int f = 0; f < 2; ++f) {
    std::string why;
    bool loaded = false;
    if (programFolder && *programFolder) {
      std::string folder = programFolder;
      if (folder.back() != '\\')
        folder += '\\';
      loaded = files[f]->Load((folder + "data\\" + names[f]).c_str(), why);
    }
    if (!loaded)
      loaded = files[f]->Load((std::string(".\\data\\") + names[f]).c_str(), why);
    // Only the first failure is kept, so trouble with "ana.dat" is not overwritten by "obs.dat".
    // The text can be set even when the result is true, if only "obs.dat" failed.
    if (!loaded && error.empty())
      error = std::string(names[f]) + ": " + why;
  }
  if (ana.IsLoaded() && ana.Count(6) == 0) {
    ana.Clear();
    error = "ana.dat: holds no six-letter word";
  }
  return CanDrawPuzzle();
}
