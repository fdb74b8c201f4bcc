#include "ZANAPI/ElGamal.h"

#include "ZANAPI/DERReader.h"
#include "common/LittleEndian.h"
#include "ZANAPI/MD5Digest.h"

namespace ZANAPI {
namespace {

// Smaller primes give no security and, below 4 bytes, no room for a chunk.
constexpr int kMinPrimeBits = 512;
constexpr uint32_t kCountBytes = 4;
// Each plain-text number: zeros, the chunk, one byte of chunk length.
constexpr int32_t kBlockOverhead = 3;
constexpr int kDigestBits = 128;

// Exactly width bytes, big-endian: left-padded, or cut to the last width bytes.
void AppendFixed(std::string &out, const BigInteger &value, int32_t width) {
  std::string bytes;
  value.toBinary(bytes);
  if (bytes.size() >= size_t(width))
    out.append(bytes, bytes.size() - size_t(width), size_t(width));
  else
    out.append(size_t(width) - bytes.size(), '\0').append(bytes);
}

void AppendLE32(std::string &out, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(char(uint8_t(value >> (8 * i))));
}

BigInteger FromBytes(const uint8_t *bytes, size_t count) {
  BigInteger value;
  value.fromBinary(bytes, count);
  return value;
}

} // namespace

ElGamal::ElGamal(const void *data, int32_t length, bool isPrivate) {
  if (isPrivate)
    SetPrivateKey(data, length);
  else
    SetPublicKey(data, length);
}

bool ElGamal::SetPublicKey(const void *data, int32_t length) { return LoadKey(data, length, false); }

bool ElGamal::SetPrivateKey(const void *data, int32_t length) { return LoadKey(data, length, true); }

bool ElGamal::LoadKey(const void *data, int32_t length, bool withPrivate) {
  hasPublic_ = hasPrivate_ = false;
  if (!data || length <= 0)
    return false;
  DERReader reader(data, size_t(length));
  if (!reader.ReadSequenceHeader() || !reader.ReadInteger(p_) || !reader.ReadInteger(q_) ||
      !reader.ReadInteger(g_) || !reader.ReadInteger(y_) || (withPrivate && !reader.ReadInteger(x_)))
    return false;
  int bits = p_.bitLength();
  if (bits < kMinPrimeBits || bits % 8)
    return false;
  try {
    pRecipBits_ = BigInteger::recip(pRecip_, p_);
  } catch (const ArithmeticException &) {
    return false;
  }
  keyLen_ = bits / 8;
  hasPublic_ = true;
  hasPrivate_ = withPrivate;
  return true;
}

BigInteger ElGamal::PowerModP(const BigInteger &base, const BigInteger &exponent) const {
  BigInteger result;
  BigInteger::modExp(result, base, exponent, p_, pRecip_, pRecipBits_);
  return result;
}

bool ElGamal::EncryptNumber(const BigInteger &m, BigInteger &a, BigInteger &b) {
  try {
    BigInteger pMinusOne = p_.sub(BigInteger(1)), k;
    do {
      k = BigInteger(p_.bitLength() - 1, random_);
      k.setBit(0);
    } while (!(k.gcd(pMinusOne) == BigInteger(1)));
    a = PowerModP(g_, k);
    BigInteger::modMulRecip(b, PowerModP(y_, k), m, p_, pRecip_, pRecipBits_);
    return true;
  } catch (const ArithmeticException &) {
    return false;
  }
}

bool ElGamal::DecryptNumber(const BigInteger &a, const BigInteger &b, BigInteger &m) const {
  try {
    BigInteger inverse;
    BigInteger::inverseModN(inverse, PowerModP(a, x_), p_);
    // b is reduced first: a block from outside may hold a value above p.
    BigInteger::modMulRecip(m, inverse, b.mod(p_), p_, pRecip_, pRecipBits_);
    return true;
  } catch (const ArithmeticException &) {
    return false;
  }
}

bool ElGamal::EncryptBytes(const void *data, uint32_t length, std::string &cipherText) {
  if (!hasPublic_ || (!data && length))
    return false;
  const int32_t K = keyLen_, chunk = K - kBlockOverhead;
  uint64_t blocks = (uint64_t(length) + uint32_t(chunk) - 1) / uint32_t(chunk);
  if (kCountBytes + 2 * uint64_t(K) * blocks > 0xFFFFFFFFu)
    return false;
  const auto *in = static_cast<const uint8_t *>(data);
  std::string out;
  out.reserve(size_t(kCountBytes + 2 * uint64_t(K) * blocks));
  AppendLE32(out, uint32_t(blocks));
  std::string number(size_t(K - 1), '\0');
  for (uint32_t at = 0; at < length; at += uint32_t(chunk)) {
    uint32_t size = length - at < uint32_t(chunk) ? length - at : uint32_t(chunk);
    std::fill(number.begin(), number.end(), '\0');
    number.replace(size_t(K - 2) - size, size, reinterpret_cast<const char *>(in + at), size);
    number[size_t(K - 2)] = char(size);
    BigInteger a, b;
    if (!EncryptNumber(BigInteger(number), a, b))
      return false;
    AppendFixed(out, a, K);
    AppendFixed(out, b, K);
  }
  cipherText = std::move(out);
  return true;
}

bool ElGamal::DecryptBytes(const void *cipherText, uint32_t length, std::string &data) {
  if (!hasPrivate_ || !cipherText || length < kCountBytes)
    return false;
  const auto *in = static_cast<const uint8_t *>(cipherText);
  int32_t count = int32_t(GetLE32(in));
  if (count <= 0) {
    data.clear();
    return true;
  }
  const int32_t K = keyLen_;
  // 64-bit sum: a huge count must not wrap around and pass the check.
  if (kCountBytes + 2 * uint64_t(K) * uint64_t(count) > length)
    return false;
  std::string out, number;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t *block = in + kCountBytes + 2 * size_t(K) * size_t(i);
    BigInteger m;
    if (!DecryptNumber(FromBytes(block, size_t(K)), FromBytes(block + K, size_t(K)), m))
      return false;
    number.clear();
    AppendFixed(number, m, K - 1);
    uint8_t chunk = uint8_t(number[size_t(K - 2)]);
    if (chunk > K - kBlockOverhead)
      return false;
    out.append(number, size_t(K - 2) - chunk, chunk);
  }
  data = std::move(out);
  return true;
}

#ifdef ZANAPI_HAVE_BYTEBUFFER
SmartPtr<ByteBuffer> ElGamal::Encrypt(const void *data, uint32_t length) {
  std::string cipherText;
  bool ok = EncryptBytes(data, length, cipherText);
  return ToByteBuffer(ok, cipherText);
}

SmartPtr<ByteBuffer> ElGamal::Decrypt(const void *cipherText, uint32_t length) {
  std::string data;
  bool ok = DecryptBytes(cipherText, length, data);
  return ToByteBuffer(ok, data);
}
#endif

bool ElGamal::Verify(const void *data, uint32_t dataLength, const void *signature, uint32_t signatureLength) {
  if (!hasPublic_ || (!data && dataLength) || !signature)
    return false;
  const uint32_t half = uint32_t(q_.byteLength());
  if (signatureLength != 2 * half)
    return false;
  std::string digest;
  MD5Digest hasher;
  hasher.Update(data, dataLength);
  hasher.Final(digest);
  BigInteger h;
  if (q_.bitLength() > kDigestBits) {
    h = BigInteger(digest);
  } else {
    h = BigInteger(digest.substr(0, half));
    h.shiftRight(int(8 * half) - q_.bitLength() + 1);
  }
  const auto *sig = static_cast<const uint8_t *>(signature);
  BigInteger r = FromBytes(sig, half), s = FromBytes(sig + half, half);
  if (r.isZero())
    return false;
  try {
    BigInteger product;
    BigInteger::modMulRecip(product, PowerModP(g_, s), PowerModP(y_, r), p_, pRecip_, pRecipBits_);
    return product.add(h).mod(q_) == r;
  } catch (const ArithmeticException &) {
    return false;
  }
}

} // namespace ZANAPI
