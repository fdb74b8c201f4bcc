#include "ZANAPI/MD5Digest.h"
#include "common/LittleEndian.h"

#include <cstring>

namespace ZANAPI {
namespace {

constexpr uint32_t kInitial[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// Per step: the sine-derived constant; per round: the four shift amounts.
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

} // namespace

void MD5Digest::Init() {
  std::memcpy(state_, kInitial, sizeof state_);
  bitCount_ = 0;
}

void MD5Digest::Transform(const uint8_t *block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i)
    x[i] = GetLE32(block + 4 * i);
  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int step = 0; step < 64; ++step) {
    int round = step / 16;
    uint32_t f;
    int word;
    switch (round) {
    case 0: f = (b & c) | (~b & d); word = step; break;
    case 1: f = (d & b) | (~d & c); word = (5 * step + 1) % 16; break;
    case 2: f = b ^ c ^ d; word = (3 * step + 5) % 16; break;
    default: f = c ^ (b | ~d); word = (7 * step) % 16; break;
    }
    uint32_t rotated = RotateLeft(a + f + kSine[step] + x[word], kShift[round][step % 4]);
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void MD5Digest::Update(const void *bytes, size_t length) {
  const uint8_t *in = static_cast<const uint8_t *>(bytes);
  size_t used = (bitCount_ / 8) % 64;
  bitCount_ += uint64_t(length) * 8;
  if (used) {
    size_t take = length < 64 - used ? length : 64 - used;
    std::memcpy(pending_ + used, in, take);
    in += take;
    length -= take;
    if (used + take < 64)
      return;
    Transform(pending_);
  }
  for (; length >= 64; in += 64, length -= 64)
    Transform(in);
  std::memcpy(pending_, in, length);
}

void MD5Digest::Final(std::string &out) {
  uint8_t lengthField[8];
  for (int i = 0; i < 8; ++i)
    lengthField[i] = uint8_t(bitCount_ >> (8 * i));
  static const uint8_t kPadding[64] = {0x80};
  size_t used = (bitCount_ / 8) % 64;
  Update(kPadding, used < 56 ? 56 - used : 120 - used);
  Update(lengthField, 8);
  out.resize(16);
  for (int i = 0; i < 4; ++i)
    PutLE32(reinterpret_cast<uint8_t *>(out.data()) + 4 * i, state_[i]);
  Init();
}

} // namespace ZANAPI
