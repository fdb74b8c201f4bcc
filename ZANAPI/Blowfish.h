// Blowfish (64-bit blocks, 16 rounds, keys of 5 to 56 bytes) in CBC mode over the
// library's buffer format: LE32 length, the data, 1 to 8 zero bytes of padding.
#pragma once
#include "ZANAPI/CryptoBuffers.h"

#include <cstdint>
#include <string>

namespace ZANAPI {

class Blowfish {
public:
  Blowfish() = default;

  bool SetKey(const void *key, int32_t length);
  // A random key of the given length from a freshly seeded RandomGenerator.
  bool GenerateKey(int32_t length);

  void EncryptBlock(const uint8_t in[8], uint8_t out[8]) const;
  void DecryptBlock(const uint8_t in[8], uint8_t out[8]) const;

  // The buffer format as byte strings; false when no key is set or the input
  // is not a buffer of the format.
  bool EncryptBytes(const void *data, uint32_t n, std::string &cipherText);
  bool DecryptBytes(const void *cipherText, int32_t length, std::string &data);

#ifdef ZANAPI_HAVE_BYTEBUFFER
  SmartPtr<ByteBuffer> EncryptBuffer(const void *data, uint32_t n);
  SmartPtr<ByteBuffer> DecryptBuffer(const void *cipherText, int32_t length);
#endif

private:
  uint32_t Round(uint32_t x) const {
    return ((s_[0][x >> 24] + s_[1][(x >> 16) & 0xff]) ^ s_[2][(x >> 8) & 0xff]) + s_[3][x & 0xff];
  }
  void Feistel(uint32_t &left, uint32_t &right, const uint32_t keys[18]) const;

  uint32_t s_[4][256] = {};
  uint32_t p_[18] = {};
  uint32_t pReversed_[18] = {}; // the round keys for decryption
  uint8_t chain_[8] = {};
  bool keySet_ = false;
};

} // namespace ZANAPI
