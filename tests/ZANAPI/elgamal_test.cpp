/*
 * Checks ElGamal key loading, encryption and signature verification against a fixture file of hex
 * items and the openssl tool. Fixture and Item supply keys, messages, cipher texts and signatures
 * by name, and the other helpers adapt the pointer-and-length calls to strings. Cipher texts start
 * with a four-byte block count, low byte first, followed by two numbers of K bytes per block, K
 * being the key length. The verifier key in CryptoSettings is process-wide, so the test that
 * replaces it restores the default.
 */
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/DERReader.h"
#include "ZANAPI/ElGamal.h"
#include "TestUtil.h"

#include <gtest/gtest.h>
#include <map>

using namespace ZANAPI;
using zanapi_test::Hex;
using zanapi_test::Unhex;

namespace {

// The fixture file as name -> bytes (made by tests/ZANAPI/elgamal_fixture.py).
const std::map<std::string, std::string> &Fixture() {
  // Built on first use and kept, so later lookups do not read the file again. Lines without
  // exactly two fields are skipped.
  static const std::map<std::string, std::string> items = [] {
    std::map<std::string, std::string> m;
    for (const auto &line : zanapi_test::FixtureLines("elgamal_fixture.txt"))
      if (line.size() == 2)
        m[line[0]] = Unhex(line[1]);
    return m;
  }();
  return items;
}

std::string Item(const std::string &name) {
  auto it = Fixture().find(name);
  EXPECT_NE(it, Fixture().end()) << "fixture item " << name << " missing";
  return it == Fixture().end() ? std::string() : it->second;
}

ElGamal LoadKey(const std::string &der, bool isPrivate) {
  return ElGamal(der.data(), int32_t(der.size()), isPrivate);
}

std::string Encrypt(ElGamal &key, const std::string &data) {
  std::string out;
  EXPECT_TRUE(key.EncryptBytes(data.data(), uint32_t(data.size()), out));
  return out;
}

bool Decrypt(ElGamal &key, const std::string &cipher, std::string &data) {
  return key.DecryptBytes(cipher.data(), uint32_t(cipher.size()), data);
}

bool Verify(ElGamal &key, const std::string &data, const std::string &signature) {
  return key.Verify(data.data(), uint32_t(data.size()), signature.data(), uint32_t(signature.size()));
}

// Builds a SEQUENCE of INTEGERs with one-byte lengths, so every integer and the whole body must
// stay below 128 bytes; 0x80 and above would mark the long form. The integers 17, 0b, 02 and 04
// give 30 0c, then 02 01 17, 02 01 0b, 02 01 02 and 02 01 04.
std::string Der(std::initializer_list<std::string> integersHex) {
  std::string body;
  for (const std::string &hex : integersHex) {
    std::string value = Unhex(hex);
    body += char(0x02);
    body += char(value.size());
    body += value;
  }
  return std::string(1, char(0x30)) + char(body.size()) + body;
}

const char *const kKeySets[] = {"k1024", "k512"};

} // namespace

TEST(ElGamal, LoadsPublicAndPrivateKeys) {
  ElGamal none;
  EXPECT_FALSE(none.HasPublicKey());
  EXPECT_FALSE(none.HasPrivateKey());
  ElGamal pub = LoadKey(Item("k1024.public"), false), priv = LoadKey(Item("k1024.private"), true);
  EXPECT_TRUE(pub.HasPublicKey());
  EXPECT_FALSE(pub.HasPrivateKey());
  EXPECT_TRUE(priv.HasPublicKey());
  EXPECT_TRUE(priv.HasPrivateKey());
  EXPECT_EQ(priv.GetKeyLength(), 128);
  // A public key has no fifth integer to read as a private key.
  EXPECT_FALSE(LoadKey(Item("k1024.public"), true).HasPublicKey());
}

TEST(ElGamal, DecryptsWhatPythonEncrypted) {
  for (const char *set : kKeySets) {
    ElGamal key = LoadKey(Item(std::string(set) + ".private"), true);
    for (int i = 0; i < 5; ++i) {
      std::string index = std::to_string(i), data;
      ASSERT_TRUE(Decrypt(key, Item(std::string(set) + ".cipher" + index), data)) << set << " cipher " << i;
      EXPECT_EQ(Hex(data), Hex(Item(std::string(set) + ".plain" + index))) << set << " cipher " << i;
    }
  }
}

TEST(ElGamal, BlocksCarryKMinusThreeBytes) {
  ElGamal pub = LoadKey(Item("k1024.public"), false), priv = LoadKey(Item("k1024.private"), true);
  // K is 128, so a block carries 125 bytes and takes 2 * 128 = 256 in the cipher text. 126 bytes
  // need two blocks, 4 + 512 = 516 in all, and no data leaves just the four-byte count.
  struct {
    size_t size, blocks;
  } const cases[] = {{0, 0}, {1, 1}, {125, 1}, {126, 2}, {251, 3}};
  for (auto c : cases) {
    std::string data(c.size, '\0'), back;
    RandomGenerator(std::to_string(c.size)).GetBytes(data);
    if (!data.empty())
      data[0] = 0; // a chunk that begins with zero bytes keeps them
    std::string cipher = Encrypt(pub, data);
    EXPECT_EQ(cipher.size(), 4 + 256 * c.blocks) << c.size;
    EXPECT_EQ(uint8_t(cipher[0]), c.blocks);
    ASSERT_TRUE(Decrypt(priv, cipher, back)) << c.size;
    EXPECT_EQ(back, data);
  }
  EXPECT_NE(Encrypt(pub, "same"), Encrypt(pub, "same")); // fresh ephemeral exponents
}

TEST(ElGamal, BadCipherTextsGiveNothing) {
  ElGamal pub = LoadKey(Item("k1024.public"), false), priv = LoadKey(Item("k1024.private"), true);
  // The marker text in out shows that the refused decryptions below write nothing to it.
  std::string oneBlock = Encrypt(pub, "hello"), out = "untouched";
  std::string claimsTwo = oneBlock;
  claimsTwo[0] = 2;
  EXPECT_FALSE(Decrypt(priv, claimsTwo, out));
  // A count whose size wraps 32 bits (2^24 blocks of 256 bytes) must not pass.
  std::string wraps = oneBlock;
  // Low byte first this reads 0x01000000. Times 256 it is 2^32, which is 0 in 32 bits, so a size
  // worked out that way would seem to fit the buffer.
  wraps[0] = 0, wraps[1] = 0, wraps[2] = 0, wraps[3] = 1;
  EXPECT_FALSE(Decrypt(priv, wraps, out));
  EXPECT_FALSE(Decrypt(priv, oneBlock.substr(0, 3), out));
  EXPECT_FALSE(Decrypt(pub, oneBlock, out)); // no private key
  EXPECT_EQ(out, "untouched");
  ElGamal none;
  EXPECT_FALSE(none.EncryptBytes("x", 1, out));
  std::string negative = oneBlock;
  negative[3] = char(0x80); // a count of 0 or less is an empty result
  // The bytes 01 00 00 80 read as a signed number are negative. This counts as success and clears
  // the marker text.
  ASSERT_TRUE(Decrypt(priv, negative, out));
  EXPECT_TRUE(out.empty());
}

TEST(ElGamal, AChunkLengthAboveKMinusThreeFails) {
  std::string der = Item("k1024.private");
  DERReader reader(der.data(), der.size());
  BigInteger p, q, g, y;
  ASSERT_TRUE(reader.ReadSequenceHeader() && reader.ReadInteger(p) && reader.ReadInteger(q) &&
              reader.ReadInteger(g) && reader.ReadInteger(y));
  const BigInteger k(12345);
  auto fixed = [](const BigInteger &n) { // K = 128 bytes, big-endian
    std::string bytes;
    n.toBinary(bytes);
    // The numbers are below p, so a 129th byte can only be a leading zero and is dropped. Shorter
    // numbers are padded on the left, because each half of a block has a fixed width.
    bytes = bytes.substr(bytes.size() > 128 ? 1 : 0);
    return std::string(128 - bytes.size(), '\0') + bytes;
  };
  // One block whose number's last byte, the chunk length, is the given value.
  auto block = [&](int chunkLength) {
    // The pair is g^k and y^k * m mod p, with m = chunkLength. Such a small m is all zero bytes
    // but the last, so for 125 the block decrypts to 125 zero bytes. The string takes an explicit
    // length because its literal holds zero bytes.
    return std::string("\x01\0\0\0", 4) + fixed(g.modExp(k, p)) + fixed(y.modExp(k, p).mul(BigInteger(chunkLength)).mod(p));
  };
  ElGamal priv = LoadKey(der, true);
  std::string out;
  EXPECT_FALSE(Decrypt(priv, block(126), out));
  ASSERT_TRUE(Decrypt(priv, block(125), out));
  EXPECT_EQ(out, std::string(125, '\0'));
}

TEST(ElGamal, VerifiesPythonSignatures) {
  for (const char *set : kKeySets) {
    ElGamal key = LoadKey(Item(std::string(set) + ".public"), false);
    for (int i = 0; i < 3; ++i) {
      std::string index = std::to_string(i);
      std::string data = Item(std::string(set) + ".message" + index), sig = Item(std::string(set) + ".signature" + index);
      EXPECT_TRUE(Verify(key, data, sig)) << set << " signature " << i;
      std::string otherData = data + "x", otherSig = sig;
      otherSig.back() ^= 1;
      EXPECT_FALSE(Verify(key, otherData, sig)) << set << " signature " << i;
      EXPECT_FALSE(Verify(key, data, otherSig)) << set << " signature " << i;
    }
  }
}

TEST(ElGamal, SignatureShapes) {
  ElGamal key = LoadKey(Item("k1024.public"), false); // q of 160 bits: 20-byte halves
  std::string data = Item("k1024.message1"), sig = Item("k1024.signature1");
  ASSERT_EQ(sig.size(), 40u);
  EXPECT_FALSE(Verify(key, data, sig + '\0'));
  EXPECT_FALSE(Verify(key, data, sig.substr(0, 39)));
  // As in DSA, a first half of zero is out of range and must be refused.
  std::string zeroR = std::string(20, '\0') + sig.substr(20);
  EXPECT_FALSE(Verify(key, data, zeroR));
  ElGamal none;
  EXPECT_FALSE(Verify(none, data, sig));
}

TEST(ElGamal, RefusesKeysItCannotUseAndKeepsNoKeyAfterAFailedLoad) {
  std::string good = Item("k1024.private");
  // A good key is loaded first so that the failed load has something to discard. The public part
  // goes as well, so a caller cannot go on using the old key after a failure.
  ElGamal key = LoadKey(good, true);
  ASSERT_TRUE(key.HasPrivateKey());
  std::string truncated = good.substr(0, good.size() - 10);
  EXPECT_FALSE(key.SetPrivateKey(truncated.data(), int32_t(truncated.size())));
  EXPECT_FALSE(key.HasPublicKey());
  EXPECT_FALSE(key.HasPrivateKey());

  const std::string tinyPrime = Der({"17", "0b", "02", "04"});                       // p = 23
  const std::string oddBits = Der({"01" + std::string(126, 'f') + "ff", "0b", "02", "04"}); // 513 bits
  for (const std::string &der : {tinyPrime, oddBits}) {
    EXPECT_FALSE(key.SetPublicKey(der.data(), int32_t(der.size())));
    EXPECT_FALSE(key.HasPublicKey());
  }
  // An INTEGER with three length bytes.
  std::string longLength = good;
  longLength[4] = char(0x83);
  EXPECT_FALSE(key.SetPrivateKey(longLength.data(), int32_t(longLength.size())));
  EXPECT_FALSE(key.SetPublicKey(nullptr, 10));
}

TEST(ElGamal, TheDefaultVerifierKeyLoads) {
  std::string der = CryptoSettings::GetVerifierKey();
  EXPECT_EQ(der.size(), 817u);
  ElGamal verifier = LoadKey(der, false);
  EXPECT_TRUE(verifier.HasPublicKey());
  EXPECT_EQ(verifier.GetKeyLength(), 256);
  // Replaces a process-wide setting without a fixture to undo it. The checks up to RestoreDefaults
  // are EXPECTs, which do not return early, so the default is back for later tests.
  CryptoSettings::SetVerifierKey(Item("k1024.public"));
  EXPECT_EQ(CryptoSettings::GetVerifierKey(), Item("k1024.public"));
  // SetFromText takes the key as hex, while SetVerifierKey above takes the raw DER bytes.
  EXPECT_TRUE(CryptoSettings::SetFromText("VerifierKey", Hex(Item("k512.public"))));
  EXPECT_EQ(CryptoSettings::GetVerifierKey(), Item("k512.public"));
  CryptoSettings::RestoreDefaults();
  EXPECT_EQ(CryptoSettings::GetVerifierKey(), der);
}

// The reader's integers against openssl's own parse of the same DER.
TEST(ElGamal, KeyIntegersMatchOpensslAsn1parse) {
  zanapi_test::TempDir dir;
  for (const std::string &der : {Item("k1024.private"), Item("k512.public"), CryptoSettings::GetVerifierKey()}) {
    std::string path = dir.File("key.der");
    zanapi_test::WriteFile(path, der);
    std::string parsed = zanapi_test::RunTool(dir, "openssl asn1parse -inform DER -in '" + path + "'");
    ASSERT_NE(parsed.find("SEQUENCE"), std::string::npos) << "openssl asn1parse did not run";
    std::vector<std::string> theirs;
    std::istringstream lines(parsed);
    // asn1parse prints each number after the last colon of its line, and earlier colons belong to
    // the offset and type columns, hence rfind.
    for (std::string line; std::getline(lines, line);)
      if (line.find("INTEGER") != std::string::npos)
        theirs.push_back(line.substr(line.rfind(':') + 1));
    DERReader reader(der.data(), der.size());
    ASSERT_TRUE(reader.ReadSequenceHeader());
    for (const std::string &hex : theirs) {
      BigInteger ours;
      ASSERT_TRUE(reader.ReadInteger(ours));
      EXPECT_EQ(ours, zanapi_test::Number(hex));
    }
    // Reading one more must fail, which also catches an empty list from openssl, since the reader
    // would then still find an integer.
    BigInteger extra;
    EXPECT_FALSE(reader.ReadInteger(extra)); // nothing left that openssl did not see
  }
}
