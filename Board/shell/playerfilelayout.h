// Where each part of a player file lies: a u32 size word, then that many bytes, for the
// settings record, the product block and each game block in order. A size word that
// differs from the part's size is told apart from damage by the words after it: a part
// stored at another size (by another build) leaves a file whose size words still lead
// exactly to its end; a corrupt word, random bytes or a cut leave one that does not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct PlayerFilePart {
  enum Kind { kClean, kOtherSize, kDamaged } kind = kDamaged;
  size_t at = 0; // the part's first byte when clean
};

struct PlayerFileLayout {
  std::vector<PlayerFilePart> parts; // one per expected part
  bool damaged = false;              // anything did not read cleanly: keep a copy of the file
};

PlayerFileLayout LayOutPlayerFile(const std::vector<uint8_t> &bytes, const std::vector<size_t> &partSizes);
