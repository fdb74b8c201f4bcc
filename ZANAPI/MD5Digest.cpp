#include "ZANAPI/MD5Digest.h"
#include "common/LittleEndian.h"

#include <cstring>

namespace ZANAPI {
namespace {

constexpr uint32_t kInitial[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// A block's word; memcpy compiles to one load on little-endian hosts at any alignment.
inline uint32_t Word(const uint8_t *block, int i) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint32_t w;
  std::memcpy(&w, block + 4 * i, 4);
  return w;
#else
  return GetLE32(block + 4 * i);
#endif
}

} // namespace

void MD5Digest::Init() {
  std::memcpy(state_, kInitial, sizeof state_);
  bitCount_ = 0;
}

// The four rounds written out, RFC 1321's step functions; F and G in their
// one-operation-shorter equivalent forms.
#define MD5_STEP(f, a, b, c, d, x, k, s) a = b + RotateLeft(a + f(b, c, d) + x + k, s)
#define MD5_F(b, c, d) (d ^ (b & (c ^ d)))
#define MD5_G(b, c, d) (c ^ (d & (b ^ c)))
#define MD5_H(b, c, d) (b ^ c ^ d)
#define MD5_I(b, c, d) (c ^ (b | ~d))

void MD5Digest::Transform(const uint8_t *block) {
  const uint32_t x0 = Word(block, 0), x1 = Word(block, 1), x2 = Word(block, 2), x3 = Word(block, 3),
                 x4 = Word(block, 4), x5 = Word(block, 5), x6 = Word(block, 6), x7 = Word(block, 7),
                 x8 = Word(block, 8), x9 = Word(block, 9), x10 = Word(block, 10), x11 = Word(block, 11),
                 x12 = Word(block, 12), x13 = Word(block, 13), x14 = Word(block, 14), x15 = Word(block, 15);
  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];

  MD5_STEP(MD5_F, a, b, c, d, x0, 0xd76aa478, 7);
  MD5_STEP(MD5_F, d, a, b, c, x1, 0xe8c7b756, 12);
  MD5_STEP(MD5_F, c, d, a, b, x2, 0x242070db, 17);
  MD5_STEP(MD5_F, b, c, d, a, x3, 0xc1bdceee, 22);
  MD5_STEP(MD5_F, a, b, c, d, x4, 0xf57c0faf, 7);
  MD5_STEP(MD5_F, d, a, b, c, x5, 0x4787c62a, 12);
  MD5_STEP(MD5_F, c, d, a, b, x6, 0xa8304613, 17);
  MD5_STEP(MD5_F, b, c, d, a, x7, 0xfd469501, 22);
  MD5_STEP(MD5_F, a, b, c, d, x8, 0x698098d8, 7);
  MD5_STEP(MD5_F, d, a, b, c, x9, 0x8b44f7af, 12);
  MD5_STEP(MD5_F, c, d, a, b, x10, 0xffff5bb1, 17);
  MD5_STEP(MD5_F, b, c, d, a, x11, 0x895cd7be, 22);
  MD5_STEP(MD5_F, a, b, c, d, x12, 0x6b901122, 7);
  MD5_STEP(MD5_F, d, a, b, c, x13, 0xfd987193, 12);
  MD5_STEP(MD5_F, c, d, a, b, x14, 0xa679438e, 17);
  MD5_STEP(MD5_F, b, c, d, a, x15, 0x49b40821, 22);

  MD5_STEP(MD5_G, a, b, c, d, x1, 0xf61e2562, 5);
  MD5_STEP(MD5_G, d, a, b, c, x6, 0xc040b340, 9);
  MD5_STEP(MD5_G, c, d, a, b, x11, 0x265e5a51, 14);
  MD5_STEP(MD5_G, b, c, d, a, x0, 0xe9b6c7aa, 20);
  MD5_STEP(MD5_G, a, b, c, d, x5, 0xd62f105d, 5);
  MD5_STEP(MD5_G, d, a, b, c, x10, 0x02441453, 9);
  MD5_STEP(MD5_G, c, d, a, b, x15, 0xd8a1e681, 14);
  MD5_STEP(MD5_G, b, c, d, a, x4, 0xe7d3fbc8, 20);
  MD5_STEP(MD5_G, a, b, c, d, x9, 0x21e1cde6, 5);
  MD5_STEP(MD5_G, d, a, b, c, x14, 0xc33707d6, 9);
  MD5_STEP(MD5_G, c, d, a, b, x3, 0xf4d50d87, 14);
  MD5_STEP(MD5_G, b, c, d, a, x8, 0x455a14ed, 20);
  MD5_STEP(MD5_G, a, b, c, d, x13, 0xa9e3e905, 5);
  MD5_STEP(MD5_G, d, a, b, c, x2, 0xfcefa3f8, 9);
  MD5_STEP(MD5_G, c, d, a, b, x7, 0x676f02d9, 14);
  MD5_STEP(MD5_G, b, c, d, a, x12, 0x8d2a4c8a, 20);

  MD5_STEP(MD5_H, a, b, c, d, x5, 0xfffa3942, 4);
  MD5_STEP(MD5_H, d, a, b, c, x8, 0x8771f681, 11);
  MD5_STEP(MD5_H, c, d, a, b, x11, 0x6d9d6122, 16);
  MD5_STEP(MD5_H, b, c, d, a, x14, 0xfde5380c, 23);
  MD5_STEP(MD5_H, a, b, c, d, x1, 0xa4beea44, 4);
  MD5_STEP(MD5_H, d, a, b, c, x4, 0x4bdecfa9, 11);
  MD5_STEP(MD5_H, c, d, a, b, x7, 0xf6bb4b60, 16);
  MD5_STEP(MD5_H, b, c, d, a, x10, 0xbebfbc70, 23);
  MD5_STEP(MD5_H, a, b, c, d, x13, 0x289b7ec6, 4);
  MD5_STEP(MD5_H, d, a, b, c, x0, 0xeaa127fa, 11);
  MD5_STEP(MD5_H, c, d, a, b, x3, 0xd4ef3085, 16);
  MD5_STEP(MD5_H, b, c, d, a, x6, 0x04881d05, 23);
  MD5_STEP(MD5_H, a, b, c, d, x9, 0xd9d4d039, 4);
  MD5_STEP(MD5_H, d, a, b, c, x12, 0xe6db99e5, 11);
  MD5_STEP(MD5_H, c, d, a, b, x15, 0x1fa27cf8, 16);
  MD5_STEP(MD5_H, b, c, d, a, x2, 0xc4ac5665, 23);

  MD5_STEP(MD5_I, a, b, c, d, x0, 0xf4292244, 6);
  MD5_STEP(MD5_I, d, a, b, c, x7, 0x432aff97, 10);
  MD5_STEP(MD5_I, c, d, a, b, x14, 0xab9423a7, 15);
  MD5_STEP(MD5_I, b, c, d, a, x5, 0xfc93a039, 21);
  MD5_STEP(MD5_I, a, b, c, d, x12, 0x655b59c3, 6);
  MD5_STEP(MD5_I, d, a, b, c, x3, 0x8f0ccc92, 10);
  MD5_STEP(MD5_I, c, d, a, b, x10, 0xffeff47d, 15);
  MD5_STEP(MD5_I, b, c, d, a, x1, 0x85845dd1, 21);
  MD5_STEP(MD5_I, a, b, c, d, x8, 0x6fa87e4f, 6);
  MD5_STEP(MD5_I, d, a, b, c, x15, 0xfe2ce6e0, 10);
  MD5_STEP(MD5_I, c, d, a, b, x6, 0xa3014314, 15);
  MD5_STEP(MD5_I, b, c, d, a, x13, 0x4e0811a1, 21);
  MD5_STEP(MD5_I, a, b, c, d, x4, 0xf7537e82, 6);
  MD5_STEP(MD5_I, d, a, b, c, x11, 0xbd3af235, 10);
  MD5_STEP(MD5_I, c, d, a, b, x2, 0x2ad7d2bb, 15);
  MD5_STEP(MD5_I, b, c, d, a, x9, 0xeb86d391, 21);

  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}
#undef MD5_STEP
#undef MD5_F
#undef MD5_G
#undef MD5_H
#undef MD5_I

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
