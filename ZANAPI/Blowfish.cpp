#include "ZANAPI/Blowfish.h"

#include "ZANAPI/BlowfishTables.h"
#include "ZANAPI/CryptoSettings.h"
#include "common/LittleEndian.h"
#include "ZANAPI/RandomGenerator.h"

#include <algorithm>
#include <cstring>

namespace ZANAPI {
namespace {

constexpr int32_t kMinKeyBytes = 5;
constexpr int32_t kMaxKeyBytes = 56;
constexpr uint32_t kBlock = 8;
// Largest data length whose buffer (n + 4 + padding) still fits 32 bits.
constexpr uint32_t kMaxBufferData = 0xFFFFFFFFu - 4 - kBlock;

// Blocks are two big-endian halves.
inline uint32_t LoadBE32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

inline void StoreBE32(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

void ResetChain(uint8_t chain[8]) {
  CryptoSettings::BlowfishIV iv = CryptoSettings::GetBlowfishIV();
  std::memcpy(chain, iv.data(), kBlock);
}

} // namespace

// Round by round: two rounds per line keep the halves in place. Decryption is
// the same walk over the round keys in reverse order.
#define BF_ROUNDS(l, r, P0, P1) \
  l ^= keys[P0];                \
  r ^= Round(l);                \
  r ^= keys[P1];                \
  l ^= Round(r)

void Blowfish::Feistel(uint32_t &left, uint32_t &right, const uint32_t keys[18]) const {
  uint32_t l = left, r = right;
  BF_ROUNDS(l, r, 0, 1);
  BF_ROUNDS(l, r, 2, 3);
  BF_ROUNDS(l, r, 4, 5);
  BF_ROUNDS(l, r, 6, 7);
  BF_ROUNDS(l, r, 8, 9);
  BF_ROUNDS(l, r, 10, 11);
  BF_ROUNDS(l, r, 12, 13);
  BF_ROUNDS(l, r, 14, 15);
  left = r ^ keys[17];
  right = l ^ keys[16];
}
#undef BF_ROUNDS

bool Blowfish::SetKey(const void *key, int32_t length) {
  if (!key || length < kMinKeyBytes || length > kMaxKeyBytes)
    return false;
  const uint8_t *bytes = static_cast<const uint8_t *>(key);
  std::memcpy(s_, kBlowfishInitialS, sizeof s_);
  int32_t next = 0;
  for (int i = 0; i < 18; ++i) {
    uint32_t word = 0;
    for (int j = 0; j < 4; ++j) {
      word = word << 8 | bytes[next];
      next = (next + 1) % length;
    }
    p_[i] = kBlowfishInitialP[i] ^ word;
  }
  uint32_t l = 0, r = 0;
  for (int i = 0; i < 18; i += 2) {
    Feistel(l, r, p_);
    p_[i] = l;
    p_[i + 1] = r;
  }
  for (auto &box : s_)
    for (int i = 0; i < 256; i += 2) {
      Feistel(l, r, p_);
      box[i] = l;
      box[i + 1] = r;
    }
  std::reverse_copy(p_, p_ + 18, pReversed_);
  keySet_ = true;
  return true;
}

bool Blowfish::GenerateKey(int32_t length) {
  if (length < kMinKeyBytes || length > kMaxKeyBytes)
    return false;
  std::string key(size_t(length), '\0');
  RandomGenerator().GetBytes(key);
  return SetKey(key.data(), length);
}

void Blowfish::EncryptBlock(const uint8_t in[8], uint8_t out[8]) const {
  uint32_t l = LoadBE32(in), r = LoadBE32(in + 4);
  Feistel(l, r, p_);
  StoreBE32(out, l);
  StoreBE32(out + 4, r);
}

void Blowfish::DecryptBlock(const uint8_t in[8], uint8_t out[8]) const {
  uint32_t l = LoadBE32(in), r = LoadBE32(in + 4);
  Feistel(l, r, pReversed_);
  StoreBE32(out, l);
  StoreBE32(out + 4, r);
}

bool Blowfish::EncryptBytes(const void *data, uint32_t n, std::string &cipherText) {
  if (!keySet_ || n > kMaxBufferData || (!data && n))
    return false;
  uint32_t size = n + 4 + (kBlock - (n + 4) % kBlock);
  std::string plain(size, '\0');
  PutLE32(reinterpret_cast<uint8_t *>(plain.data()), n);
  if (n)
    std::memcpy(plain.data() + 4, data, n);
  cipherText.resize(size);
  ResetChain(chain_);
  auto *out = reinterpret_cast<uint8_t *>(cipherText.data());
  const auto *in = reinterpret_cast<const uint8_t *>(plain.data());
  for (uint32_t at = 0; at < size; at += kBlock) {
    for (uint32_t i = 0; i < kBlock; ++i)
      chain_[i] ^= in[at + i];
    EncryptBlock(chain_, chain_);
    std::memcpy(out + at, chain_, kBlock);
  }
  return true;
}

bool Blowfish::DecryptBytes(const void *cipherText, int32_t length, std::string &data) {
  if (!keySet_ || !cipherText || length <= 0 || length % int32_t(kBlock))
    return false;
  const auto *in = static_cast<const uint8_t *>(cipherText);
  uint8_t plain[kBlock];
  auto decryptNext = [&](uint32_t at) {
    DecryptBlock(in + at, plain);
    for (uint32_t i = 0; i < kBlock; ++i)
      plain[i] ^= chain_[i];
    std::memcpy(chain_, in + at, kBlock);
  };
  ResetChain(chain_);
  decryptNext(0);
  uint32_t n = GetLE32(plain);
  int64_t total = length;
  if (n > total - 4 || (total >= 13 && n < total - 12))
    return false;
  data.assign(reinterpret_cast<const char *>(plain + 4), n < 4 ? n : 4);
  for (uint32_t at = kBlock; data.size() < n; at += kBlock) {
    decryptNext(at);
    size_t take = n - data.size() < kBlock ? n - data.size() : kBlock;
    data.append(reinterpret_cast<const char *>(plain), take);
  }
  return true;
}

#ifdef ZANAPI_HAVE_BYTEBUFFER
SmartPtr<ByteBuffer> Blowfish::EncryptBuffer(const void *data, uint32_t n) {
  std::string cipherText;
  bool ok = EncryptBytes(data, n, cipherText);
  return ToByteBuffer(ok, cipherText);
}

SmartPtr<ByteBuffer> Blowfish::DecryptBuffer(const void *cipherText, int32_t length) {
  std::string data;
  bool ok = DecryptBytes(cipherText, length, data);
  return ToByteBuffer(ok, data);
}
#endif

} // namespace ZANAPI
