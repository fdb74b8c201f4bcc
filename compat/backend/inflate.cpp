// The deflate format of zlib streams: stored, fixed and dynamic Huffman blocks.
#include "backend/png_read.h"

#include <array>

namespace compat {
namespace {
constexpr int kMaxBits = 15;

// A canonical code: count[n] is how many codes have n bits, and symbol lists the symbols by code
// length, then by value. 288 entries fit the largest alphabet, the fixed literal one.
struct Huffman {
  std::array<uint16_t, kMaxBits + 1> count{};
  std::array<uint16_t, 288> symbol{};
};

// Decodes one deflate stream into out_, which is also the window that matches copy from. The order
// of calls is Run, then ChecksumFollows, then Take, which moves the data away. Once failed_ is set
// it stays set, so callers may test it after several reads.
class Inflater {
public:
  Inflater(const uint8_t *bytes, size_t size, size_t expected) : in_(bytes), size_(size), expected_(expected) {
    out_.reserve(expected);
  }

  bool Run() {
    for (;;) {
      int last = Bits(1), kind = Bits(2);
      if (failed_)
        return false;
      // Kind 3 is not a valid block type and ends the stream as an error.
      bool ok = kind == 0 ? Stored() : kind == 1 ? Fixed() : kind == 2 ? Dynamic() : false;
      if (!ok || failed_)
        return false;
      // The output must be exactly the expected size; a shorter result is refused here, a longer
      // one while it is being written.
      if (last)
        return out_.size() == expected_;
    }
  }
  std::vector<uint8_t> Take() { return std::move(out_); }

  // The zlib trailer: the Adler-32 of the data, high byte first, after the last block.
  bool ChecksumFollows() const {
    // Bits fetches a byte only when it needs one, so what is left in the buffer is padding of the
    // last byte and at_ already points at the trailer.
    if (size_ - at_ < 4)
      return false;
    uint32_t a = 1, b = 0;
    for (uint8_t byte : out_)
      a = (a + byte) % 65521, b = (b + a) % 65521;
    uint32_t stored = uint32_t(in_[at_]) << 24 | uint32_t(in_[at_ + 1]) << 16 | uint32_t(in_[at_ + 2]) << 8 | in_[at_ + 3];
    return stored == (b << 16 | a);
  }

private:
  // Takes bits from the low end of each byte. With 0xB5 (10110101), Bits(3) gives 5 and the next
  // Bits(2) gives 2. At most 7 bits stay buffered between calls, and Bits(0) returns 0 without
  // reading.
  int Bits(int need) {
    uint32_t value = bitBuffer_;
    while (bitCount_ < need) {
      if (at_ >= size_) {
        failed_ = true;
        return 0;
      }
      value |= uint32_t(in_[at_++]) << bitCount_;
      bitCount_ += 8;
    }
    bitBuffer_ = value >> need;
    bitCount_ -= need;
    return int(value & ((1u << need) - 1));
  }

  bool Stored() {
    // A stored block starts on a byte boundary, so the rest of the current byte is dropped.
    bitBuffer_ = 0, bitCount_ = 0;
    if (size_ - at_ < 4)
      return false;
    uint32_t length = in_[at_] | in_[at_ + 1] << 8, check = in_[at_ + 2] | in_[at_ + 3] << 8;
    at_ += 4;
    // The second field is the complement of the length: 5 goes with 0xFFFA. The limits are written
    // as subtractions so that they cannot overflow.
    if (length != (~check & 0xFFFF) || size_ - at_ < length || expected_ - out_.size() < length)
      return false;
    out_.insert(out_.end(), in_ + at_, in_ + at_ + length);
    at_ += length;
    return true;
  }

  // Canonical codes from their lengths; false for a set of lengths that over-fills them.
  static bool Build(Huffman &h, const uint8_t *lengths, int n) {
    h.count.fill(0);
    for (int i = 0; i < n; ++i)
      ++h.count[lengths[i]];
    // left is the number of codes still free at each length; it doubles with every bit. Three
    // codes of length 1 give 2 - 3 = -1 and fail. Unused codes are accepted, which the fixed
    // distance code relies on.
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
      left = left * 2 - h.count[len];
      if (left < 0)
        return false;
    }
    // offsets holds where each length's symbols begin. Lengths {2, 1, 2} give offsets 0 for length
    // 1 and 1 for length 2, so symbol becomes 1, 0, 2.
    std::array<uint16_t, kMaxBits + 1> offsets{};
    for (int len = 1; len < kMaxBits; ++len)
      offsets[len + 1] = uint16_t(offsets[len] + h.count[len]);
    for (int i = 0; i < n; ++i)
      if (lengths[i])
        h.symbol[offsets[lengths[i]]++] = uint16_t(i);
    return true;
  }

  // Reads one bit at a time; first is the lowest code of the current length and index its place in
  // symbol. With lengths {2, 1, 2}, the bits 1, 1 miss at length 1, then code 3 against first 2
  // picks symbol[1 + 1], which is 2.
  int Decode(const Huffman &h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      code |= Bits(1);
      if (failed_)
        return -1;
      int count = h.count[len];
      if (code - count < first)
        return h.symbol[index + (code - first)];
      index += count, first += count;
      first <<= 1, code <<= 1;
    }
    // No code matched in 15 bits, which happens when the set has unused codes.
    return -1;
  }

  bool Codes(const Huffman &lengths, const Huffman &distances) {
    static constexpr uint16_t base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr uint8_t extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr uint16_t distanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr uint8_t distanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      int symbol = Decode(lengths);
      if (symbol < 0)
        return false;
      if (symbol < 256) {
        if (out_.size() >= expected_)
          return false;
        out_.push_back(uint8_t(symbol));
      } else if (symbol == 256) {
        return true;
      } else {
        symbol -= 257;
        // The fixed code can also yield 286 and 287, which have no entry in the tables.
        if (symbol >= 29)
          return false;
        // Symbol 266 is entry 9: base 13 plus one extra bit, so a length of 13 or 14.
        size_t length = base[symbol] + size_t(Bits(extra[symbol]));
        int d = Decode(distances);
        if (d < 0 || d >= 30)
          return false;
        size_t distance = distanceBase[d] + size_t(Bits(distanceExtra[d]));
        if (failed_ || distance > out_.size() || expected_ - out_.size() < length)
          return false;
        // Copied byte by byte because source and target may overlap: distance 1 with length 5
        // repeats the last byte five times.
        for (size_t i = 0; i < length; ++i)
          out_.push_back(out_[out_.size() - distance]);
      }
    }
  }

  bool Fixed() {
    uint8_t lengths[288 + 30];
    for (int i = 0; i < 288; ++i)
      lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    for (int i = 0; i < 30; ++i)
      lengths[288 + i] = 5;
    Huffman literal, distance;
    // The results need no check: these lengths fill the literal code exactly and leave two
    // distance codes unused.
    Build(literal, lengths, 288);
    Build(distance, lengths + 288, 30);
    return Codes(literal, distance);
  }

  bool Dynamic() {
    static constexpr uint8_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int literals = Bits(5) + 257, distances = Bits(5) + 1, codeLengths = Bits(4) + 4;
    if (failed_ || literals > 286 || distances > 30)
      return false;
    // The array first holds the 19 code-length lengths. At least 258 entries are then written over
    // them, before the final codes are built.
    uint8_t lengths[286 + 30] = {};
    for (int i = 0; i < codeLengths; ++i)
      lengths[order[i]] = uint8_t(Bits(3));
    Huffman lengthCode;
    if (failed_ || !Build(lengthCode, lengths, 19))
      return false;
    int at = 0;
    while (at < literals + distances) {
      int symbol = Decode(lengthCode);
      if (symbol < 0)
        return false;
      if (symbol < 16) {
        lengths[at++] = uint8_t(symbol);
        continue;
      }
      int repeat, value = 0;
      if (symbol == 16) {
        if (at == 0)
          return false;
        // 16 repeats the previous length 3 to 6 times; 17 and 18 write 3 to 10 and 11 to 138
        // zeros. A run may cross from the literal lengths into the distance lengths, but not pass
        // their common end.
        value = lengths[at - 1], repeat = 3 + Bits(2);
      } else {
        repeat = symbol == 17 ? 3 + Bits(3) : 11 + Bits(7);
      }
      if (failed_ || at + repeat > literals + distances)
        return false;
      while (repeat--)
        lengths[at++] = uint8_t(value);
    }
    if (lengths[256] == 0)
      return false; // no end-of-block code
    Huffman literal, distance;
    return Build(literal, lengths, literals) && Build(distance, lengths + literals, distances) &&
           Codes(literal, distance);
  }

  const uint8_t *in_;
  size_t size_, at_ = 0, expected_;
  uint32_t bitBuffer_ = 0;
  int bitCount_ = 0;
  bool failed_ = false;
  std::vector<uint8_t> out_;
};
} // namespace

// Returns the data only if header, blocks, exact size and checksum all agree, otherwise nothing. A
// header of 78 9C passes: 0x789C is 30876, or 31 * 996.
std::optional<std::vector<uint8_t>> InflateZlib(const uint8_t *bytes, size_t size, size_t expected) {
  // The two-byte header: deflate with a window of at most 32 KB, no preset dictionary.
  if (size < 2 || (bytes[0] & 0x0F) != 8 || (bytes[0] >> 4) > 7 || (bytes[0] << 8 | bytes[1]) % 31 != 0 ||
      (bytes[1] & 0x20))
    return std::nullopt;
  Inflater inflater(bytes + 2, size - 2, expected);
  if (!inflater.Run() || !inflater.ChecksumFollows())
    return std::nullopt;
  return inflater.Take();
}
} // namespace compat
