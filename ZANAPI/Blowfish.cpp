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

// Blocks are two big-endian halves; memcpy and a byte swap are one load or store.
inline uint32_t LoadBE32(const uint8_t *p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap32(v);
#endif
  return v;
}

inline void StoreBE32(uint8_t *p, uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap32(v);
#endif
  std::memcpy(p, &v, 4);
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
  cipherText.resize(size);
  ResetChain(chain_);
  auto *out = reinterpret_cast<uint8_t *>(cipherText.data());
  const auto *bytes = static_cast<const uint8_t *>(data);
  uint32_t l = LoadBE32(chain_), r = LoadBE32(chain_ + 4);
  // The plain text is the LE32 length, the data and zeros; only the first and the
  // last blocks need assembling, the ones between are read from the data in place.
  auto assembled = [&](uint32_t at, uint8_t block[kBlock]) {
    for (uint32_t i = 0; i < kBlock; ++i) {
      uint32_t pos = at + i;
      block[i] = pos < 4 ? uint8_t(n >> (8 * pos)) : pos - 4 < n ? bytes[pos - 4] : 0;
    }
  };
  for (uint32_t at = 0; at < size; at += kBlock) {
    uint8_t block[kBlock];
    const uint8_t *in;
    if (at >= 4 && at + kBlock <= n + 4) {
      in = bytes + (at - 4);
    } else {
      assembled(at, block);
      in = block;
    }
    l ^= LoadBE32(in);
    r ^= LoadBE32(in + 4);
    Feistel(l, r, p_);
    StoreBE32(out + at, l);
    StoreBE32(out + at + 4, r);
  }
  StoreBE32(chain_, l);
  StoreBE32(chain_ + 4, r);
  return true;
}

bool Blowfish::DecryptBytes(const void *cipherText, int32_t length, std::string &data) {
  if (!keySet_ || !cipherText || length <= 0 || length % int32_t(kBlock))
    return false;
  const auto *in = static_cast<const uint8_t *>(cipherText);
  ResetChain(chain_);
  uint32_t chainL = LoadBE32(chain_), chainR = LoadBE32(chain_ + 4);
  auto decryptAt = [&](uint32_t at, uint8_t *plain) {
    uint32_t cl = LoadBE32(in + at), cr = LoadBE32(in + at + 4), l = cl, r = cr;
    Feistel(l, r, pReversed_);
    StoreBE32(plain, l ^ chainL);
    StoreBE32(plain + 4, r ^ chainR);
    chainL = cl;
    chainR = cr;
  };
  uint8_t first[kBlock];
  decryptAt(0, first);
  uint32_t n = GetLE32(first);
  int64_t total = length;
  if (n > total - 4 || (total >= 13 && n < total - 12)) {
    StoreBE32(chain_, chainL);
    StoreBE32(chain_ + 4, chainR);
    return false;
  }
  data.resize(n);
  auto *out = reinterpret_cast<uint8_t *>(data.data());
  std::memcpy(out, first + 4, n < 4 ? n : 4);
  uint32_t done = n < 4 ? n : 4;
  for (uint32_t at = kBlock; done < n; at += kBlock) {
    uint32_t take = n - done < kBlock ? n - done : kBlock;
    if (take == kBlock) {
      decryptAt(at, out + done);
    } else {
      uint8_t last[kBlock];
      decryptAt(at, last);
      std::memcpy(out + done, last, take);
    }
    done += take;
  }
  StoreBE32(chain_, chainL);
  StoreBE32(chain_ + 4, chainR);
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
