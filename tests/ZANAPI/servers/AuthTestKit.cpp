/*
 * Builds the signed objects the authentication tests exchange, from key pairs read out of a text
 * file. The Make functions lay out their fields with the Put helpers, then WithSignature appends a
 * signature over exactly those bytes. The signature is last and has no length field. Certificates
 * are signed by "keyblock" unless told otherwise, and key blocks by "verifier", which gives a
 * two-step chain.
 */
#include "AuthTestKit.h"
#include "LoopbackServer.h"

#include "ZANAPI/BigInteger.h"
#include "ZANAPI/DERReader.h"
#include "ZANAPI/MD5Digest.h"
#include "ZANAPI/RandomGenerator.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

// The benchmark and thread-checking builds that share this folder read no keys.
#ifndef VOK_BINARY_DIR
#define VOK_BINARY_DIR "."
#endif

namespace zanapi_test {
namespace {
using ZANAPI::BigInteger;

// Loaded once on first use; initialisation of a local static is thread-safe, so test and server
// threads may then read it without a lock. If the file is missing the map is empty, and AuthKey
// throws at the first lookup.
const std::map<std::string, std::string> &Keys() {
  static const std::map<std::string, std::string> keys = [] {
    std::map<std::string, std::string> m;
    std::ifstream in(std::string(VOK_BINARY_DIR) + "/tests/ZANAPI/auth_keys.txt");
    std::string name, hex;
    while (in >> name >> hex) {
      std::string bytes;
      for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      m[name] = bytes;
    }
    return m;
  }();
  return keys;
}

// Strips leading zeros, then pads on the left to the width: 0x1234 in four bytes is 00 00 12 34.
// The value must fit the width, or the subtraction wraps around.
std::string Fixed(const BigInteger &value, size_t width) {
  std::string bytes;
  value.toBinary(bytes);
  size_t first = bytes.find_first_not_of('\0');
  bytes = first == std::string::npos ? std::string() : bytes.substr(first);
  return std::string(width - bytes.size(), '\0') + bytes;
}

// Ten bytes that open every signed object; the fields of each kind start at offset 10.
std::string Header(int32_t issue, int32_t expiry) {
  std::string out;
  PutShort(out, 1);
  PutLong(out, static_cast<uint32_t>(issue));
  PutLong(out, static_cast<uint32_t>(expiry));
  return out;
}

std::string WithSignature(const std::string &signedPart, const CertSpec &spec) {
  std::string signature = Sign(spec.signer, signedPart);
  if (spec.badSignature)
    signature.back() = static_cast<char>(signature.back() ^ 1);
  return signedPart + signature;
}
} // namespace

std::string AuthKey(const std::string &name) {
  auto found = Keys().find(name);
  if (found == Keys().end())
    throw std::runtime_error("no test key " + name);
  return found->second;
}

// The cipher's signature: r = (g^k mod p + h) mod q, s = k - x r mod q.
std::string Sign(const std::string &signer, const std::string &data) {
  std::string der = AuthKey(signer + ".private");
  ZANAPI::DERReader reader(der.data(), der.size());
  // The order of the integers in the key file; y is read just to get to x.
  BigInteger p, q, g, y, x;
  if (!reader.ReadSequenceHeader() || !reader.ReadInteger(p) || !reader.ReadInteger(q) || !reader.ReadInteger(g) ||
      !reader.ReadInteger(y) || !reader.ReadInteger(x))
    throw std::runtime_error("bad test key");
  ZANAPI::MD5Digest md5;
  md5.Update(data);
  std::string digest;
  md5.Final(digest);
  BigInteger h(digest); // q has more than 128 bits: the digest is used whole
  // The servers sign on their own threads and share this generator, so drawing from it is locked.
  // Its seed is fixed, so the values of k depend only on the order of the calls.
  static std::mutex lock;
  static ZANAPI::RandomGenerator random(std::string("auth test signatures"));
  std::lock_guard<std::mutex> hold(lock);
  for (;;) {
    // One bit fewer than q keeps k below q without a reduction. A zero k or r gives no usable
    // signature and is drawn again.
    BigInteger k(q.bitLength() - 1, random);
    if (k.isZero())
      continue;
    BigInteger r = g.modExp(k, p).add(h).mod(q);
    if (r.isZero())
      continue;
    BigInteger xr = x.mul(r).mod(q);
    // Adds q first where the difference would be negative: with q = 11, k = 3 and xr = 7 it
    // computes 3 + 11 - 7 = 7.
    BigInteger s = BigInteger::compare(k, xr) >= 0 ? k.sub(xr) : k.add(q).sub(xr);
    // Both halves are as wide as q, so a reader can split the signature without a length: 20 + 20
    // bytes for a 160-bit q.
    size_t half = static_cast<size_t>(q.byteLength());
    return Fixed(r, half) + Fixed(s, half);
  }
}

// The key's length field is at offset 20 and the key at 22, after the header, two longs and a
// short.
std::string MakeCertificate(const CertSpec &spec) {
  std::string part = Header(spec.issue, spec.expiry);
  PutLong(part, spec.userId);
  PutLong(part, spec.community);
  PutShort(part, spec.trust);
  PutText16(part, AuthKey(spec.key + ".public"));
  return WithSignature(part, spec);
}

std::string MakeCertificate2(const CertSpec &spec, const std::u16string &userName) {
  std::string identity;
  PutLong(identity, spec.userId);
  PutText16(identity, AuthKey(spec.key + ".public"));
  PutWide(identity, userName);
  identity.push_back(1);
  PutLong(identity, spec.community);
  PutShort(identity, spec.trust);
  std::string property;
  PutWide(property, u"Nick");
  PutWide(property, userName);
  std::string part = Header(spec.issue, spec.expiry);
  // Must equal the number of sections in the loop below. Each has a type and a length, which lets
  // a reader step over a type it does not know, such as 9.
  PutShort(part, 3);
  for (auto [type, contents] : {std::pair<uint16_t, std::string>{0, identity}, {2, property}, {9, "??"}}) {
    PutShort(part, type);
    PutText16(part, contents);
  }
  return WithSignature(part, spec);
}

std::string MakeKeyBlock(uint16_t blockId, const std::vector<std::string> &keys, int32_t issue, int32_t expiry,
                         const std::string &signer) {
  std::string part = Header(issue, expiry);
  PutShort(part, blockId);
  PutShort(part, static_cast<uint16_t>(keys.size()));
  for (const std::string &key : keys)
    PutText16(part, key);
  // Only the signer matters here; the dates are already in the part being signed.
  CertSpec spec;
  spec.signer = signer;
  return WithSignature(part, spec);
}
} // namespace zanapi_test
