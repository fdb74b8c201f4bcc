// One public or private key over a prime p with subgroup order q: ElGamal
// encryption in blocks, decryption, and verification of signatures over q with
// MD5 as the digest. Keys are DER SEQUENCEs of p, q, g, y (and x).
#pragma once
#include "ZANAPI/BigInteger.h"
#include "ZANAPI/CryptoBuffers.h"
#include "ZANAPI/RandomGenerator.h"

#include <cstdint>
#include <string>

namespace ZANAPI {

class ElGamal {
public:
  ElGamal() = default;
  ElGamal(const void *data, int32_t length, bool isPrivate);

  // False, leaving no key, for a bad encoding or a prime too small or not a
  // whole number of bytes.
  bool SetPublicKey(const void *data, int32_t length);
  bool SetPrivateKey(const void *data, int32_t length);
  bool HasPrivateKey() const { return hasPrivate_; }
  bool HasPublicKey() const { return hasPublic_; }
  // K, the bytes of each number in the cipher text.
  int32_t GetKeyLength() const { return keyLen_; }

  // The cipher text format as byte strings; false on any failure.
  bool EncryptBytes(const void *data, uint32_t length, std::string &cipherText);
  bool DecryptBytes(const void *cipherText, uint32_t length, std::string &data);

#ifdef ZANAPI_HAVE_BYTEBUFFER
  SmartPtr<ByteBuffer> Encrypt(const void *data, uint32_t length);
  SmartPtr<ByteBuffer> Decrypt(const void *cipherText, uint32_t length);
#endif

  bool Verify(const void *data, uint32_t dataLength, const void *signature, uint32_t signatureLength);

private:
  bool LoadKey(const void *data, int32_t length, bool withPrivate);
  bool EncryptNumber(const BigInteger &m, BigInteger &a, BigInteger &b);
  bool DecryptNumber(const BigInteger &a, const BigInteger &b, BigInteger &m) const;
  BigInteger PowerModP(const BigInteger &base, const BigInteger &exponent) const;

  RandomGenerator random_;
  BigInteger p_, q_, g_, y_, x_;
  BigInteger pRecip_;
  int32_t pRecipBits_ = 0;
  int32_t keyLen_ = 0;
  bool hasPrivate_ = false;
  bool hasPublic_ = false;
};

} // namespace ZANAPI
