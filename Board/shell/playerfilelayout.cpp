/*
 * Walks a player file part by part and decides for each whether it is clean, stored at another
 * size or damaged. LayOutPlayerFile keeps the position, and Walk answers its bounds and look-ahead
 * questions without changing anything.
 */
#include "shell/playerfilelayout.h"
#include "common/LittleEndian.h"

namespace {
class Walk {
public:
  Walk(const std::vector<uint8_t> &bytes, const std::vector<size_t> &sizes) : bytes_(bytes), sizes_(sizes) {}

  // Compares by subtraction, after checking that `at` is within the file, so a huge position
  // cannot wrap round.
  bool HasWord(size_t at) const { return at <= bytes_.size() && bytes_.size() - at >= 4; }
  uint32_t Word(size_t at) const { return GetLE32(bytes_.data() + at); }
  // HasWord has to be asked first, or the subtraction of 4 could go below zero.
  bool Fits(size_t at, uint64_t size) const { return HasWord(at) && bytes_.size() - at - 4 >= size; }

  // The stored size words from `at` land exactly on the end after at least the parts
  // from `part` on.
  bool ChainEndsCleanly(size_t at, size_t part) const {
    size_t blocks = 0;
    while (at != bytes_.size()) {
      if (!HasWord(at) || !Fits(at, Word(at)))
        return false;
      at += 4 + Word(at);
      ++blocks;
    }
    return blocks >= sizes_.size() - part;
  }

  // The part after `part` would start cleanly at `at`.
  bool NextLooksRight(size_t at, size_t part) const {
    if (part + 1 == sizes_.size())
      return at == bytes_.size();
    return HasWord(at) && Word(at) == sizes_[part + 1];
  }

private:
  const std::vector<uint8_t> &bytes_;
  const std::vector<size_t> &sizes_;
};
} // namespace

PlayerFileLayout LayOutPlayerFile(const std::vector<uint8_t> &bytes, const std::vector<size_t> &partSizes) {
  Walk walk(bytes, partSizes);
  PlayerFileLayout layout;
  size_t at = 0;
  for (size_t part = 0; part < partSizes.size(); ++part) {
    PlayerFilePart found;
    size_t expected = partSizes[part];
    if (!walk.HasWord(at)) {
      found.kind = PlayerFilePart::kDamaged;
    } else if (uint32_t stored = walk.Word(at); stored == expected && walk.Fits(at, expected)) {
      found = {PlayerFilePart::kClean, at + 4};
      at += 4 + expected;
    } else if (stored != expected && walk.Fits(at, stored) &&
               (walk.ChainEndsCleanly(at, part) || walk.NextLooksRight(at + 4 + stored, part))) {
      // With parts of 8 and 4 bytes, an 18-byte file may hold the word 6, 6 bytes, the word 4 and
      // 4 bytes. The chain runs 0, 10, 18 in two blocks, so the first part has another size and
      // the second is clean at 14.
      found.kind = PlayerFilePart::kOtherSize;
      at += 4 + stored;
    } else if (walk.Fits(at, expected)) {
      found.kind = PlayerFilePart::kDamaged; // a corrupt size word: the part is taken as its own size
      at += 4 + expected;
    } else {
      found.kind = PlayerFilePart::kDamaged;
      // Nothing more can be placed, so the remaining parts find no word and are damaged too.
      at = bytes.size();
    }
    layout.damaged = layout.damaged || found.kind == PlayerFilePart::kDamaged;
    layout.parts.push_back(found);
  }
  if (at != bytes.size() && !walk.ChainEndsCleanly(at, partSizes.size()))
    layout.damaged = true;
  return layout;
}
