/*
 * Checks the Blowfish class from single blocks up to whole buffers. The block tests compare
 * results with tables of hex text and probe which keys are accepted. The buffer tests cover
 * EncryptBytes and DecryptBytes, whose plain text is a four-byte length, low byte first, then the
 * data, then padding, chained in CBC from the IV in CryptoSettings. That IV is process-wide, so
 * the tests that change it use a fixture that puts the default back.
 */
#include "ZANAPI/Blowfish.h"
#include "ZANAPI/CryptoSettings.h"
#include "TestUtil.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace ZANAPI;
using zanapi_test::Hex;
using zanapi_test::Unhex;

namespace {

struct EcbVector {
  const char *key, *plain, *cipher;
};

// The published Blowfish test vectors (8-byte keys).
const EcbVector kEcbVectors[] = {
    {"0000000000000000", "0000000000000000", "4ef997456198dd78"},
    {"ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
    {"3000000000000000", "1000000000000001", "7d856f9a613063f2"},
    {"1111111111111111", "1111111111111111", "2466dd878b963c9d"},
    {"0123456789abcdef", "1111111111111111", "61f9c3802281b096"},
    {"1111111111111111", "0123456789abcdef", "7d0cc630afda1ec7"},
    {"fedcba9876543210", "0123456789abcdef", "0aceab0fc6a0a28d"},
    {"7ca110454a1a6e57", "01a1d6d039776742", "59c68245eb05282b"},
    {"0131d9619dc1376e", "5cd54ca83def57da", "b1b8cc0b250f09a0"},
    {"07a1133e4a0b2686", "0248d43806f67172", "1730e5778bea1da4"},
    {"3849674c2602319e", "51454b582ddf440a", "a25e7856cf2651eb"},
    {"04b915ba43feb5b6", "42fd443059577fa2", "353882b109ce8f1a"},
    {"0113b970fd34f2ce", "059b5e0851cf143a", "48f4d0884c379918"},
    {"0170f175468fb5e6", "0756d8e0774761d2", "432193b78951fc98"},
    {"43297fad38e373fe", "762514b829bf486a", "13f04154d69d1ae5"},
    {"07a7137045da2a16", "3bdd119049372802", "2eedda93ffd39c79"},
    {"04689104c2fd3b2f", "26955f6835af609a", "d887e0393c2da6e3"},
    {"37d06bb516cb7546", "164d5e404f275232", "5f99d04f5b163969"},
    {"1f08260d1ac2465e", "6b056e18759f5cca", "4a057a3b24d3977b"},
    {"584023641aba6176", "004bd6ef09176062", "452031c1e4fada8e"},
    {"025816164629b007", "480d39006ee762f2", "7555ae39f59b87bd"},
    {"49793ebc79b3258f", "437540c8698f3cfa", "53c55f9cb49fc019"},
    {"4fb05e1515ab73a7", "072d43a077075292", "7a8e7bfa937e89a3"},
    {"49e95d6d4ca229bf", "02fe55778117f12a", "cf9c5d7a4986adb5"},
    {"018310dc409b26d6", "1d9d5c5018f728c2", "d1abb290658bc778"},
    {"1c587f1c13924fef", "305532286d6f295a", "55cb3774d13ef201"},
    {"0101010101010101", "0123456789abcdef", "fa34ec4847b268b2"},
    {"1f1f1f1f0e0e0e0e", "0123456789abcdef", "a790795108ea3cae"},
    {"e0fee0fef1fef1fe", "0123456789abcdef", "c39e072d9fac631d"},
    {"0000000000000000", "ffffffffffffffff", "014933e0cdaff6e4"},
    {"ffffffffffffffff", "0000000000000000", "f21e9a77b71c49bc"},
    {"0123456789abcdef", "0000000000000000", "245946885754369a"},
    {"fedcba9876543210", "ffffffffffffffff", "6b5c5a9c5d9e0a5a"},
};

// The published variable-key vectors: prefixes of one key over FEDCBA9876543210,
// from 5 bytes (the shortest key the cipher takes) up.
const char kLongKey[] = "f0e1d2c3b4a5968778695a4b3c2d1e0f0011223344556677";
// Entry i is the cipher text under the first 5 + i bytes of kLongKey. The 20 entries end at 5 + 19
// = 24 bytes, the whole key, so another entry needs a longer key too.
const char *const kPrefixCiphers[] = {
    "b39e44481bdb1e6e", "9457aa83b1928c0d", "8bb77032f960629d", "e87a244e2cc85e82", "15750e7a4f4ec577",
    "122ba70b3ab64ae0", "3a833c9affc537f6", "9409da87a90f6bf2", "884f80625060b8b4", "1f85031c19e11968",
    "79d9373a714ca34f", "93142887ee3be15c", "03429e838ce2d14b", "a4299e27469ff67b", "afd5aed1c1bc96a8",
    "10851c0e3858da9f", "e6f51ed79b9db21f", "64a6e14afd36b46f", "80c7d7d45a5479ad", "05044b62fa52d080",
};

// The plain text must be 16 hex digits, since EncryptBlock works on a full 8-byte block and is
// given no length.
std::string EncryptBlockHex(Blowfish &bf, const std::string &plainHex) {
  std::string in = Unhex(plainHex), out(8, '\0');
  bf.EncryptBlock(reinterpret_cast<const uint8_t *>(in.data()), reinterpret_cast<uint8_t *>(out.data()));
  return Hex(out);
}

// EXPECT_TRUE is used because gtest's ASSERT macros return void and cannot stand in a function
// that returns a value.
Blowfish KeyedCipher(const std::string &key = "a test key") {
  Blowfish bf;
  EXPECT_TRUE(bf.SetKey(key.data(), int32_t(key.size())));
  return bf;
}

// CBC by hand over blocks, from the IV setting: cipher text of any plain text.
std::string RawCbc(const Blowfish &bf, const std::string &plain) {
  CryptoSettings::BlowfishIV iv = CryptoSettings::GetBlowfishIV();
  uint8_t chain[8];
  std::memcpy(chain, iv.data(), 8);
  std::string out;
  // The plain text must be a multiple of 8 bytes long, because the inner loop reads eight bytes
  // per round without a bounds check. Nothing is padded here.
  for (size_t at = 0; at < plain.size(); at += 8) {
    for (int i = 0; i < 8; ++i)
      chain[i] ^= uint8_t(plain[at + i]);
    // Encrypts in place: chain is then both this cipher block and the value XORed into the next
    // plain block.
    bf.EncryptBlock(chain, chain);
    out.append(reinterpret_cast<const char *>(chain), 8);
  }
  return out;
}

class BlowfishBuffers : public ::testing::Test {
protected:
  // TearDown runs even when an ASSERT ends a test early, so an IV set by one test cannot leak into
  // the next.
  void TearDown() override { CryptoSettings::RestoreDefaults(); }
};

} // namespace

TEST(Blowfish, ReproducesThePublishedEcbVectors) {
  for (const EcbVector &v : kEcbVectors) {
    Blowfish bf;
    std::string key = Unhex(v.key);
    ASSERT_TRUE(bf.SetKey(key.data(), 8));
    EXPECT_EQ(EncryptBlockHex(bf, v.plain), v.cipher) << "key " << v.key;
    // Decryption starts from the table's cipher text rather than the block just encrypted, so an
    // error made alike in both directions would still show.
    std::string in = Unhex(v.cipher), out(8, '\0');
    bf.DecryptBlock(reinterpret_cast<const uint8_t *>(in.data()), reinterpret_cast<uint8_t *>(out.data()));
    EXPECT_EQ(Hex(out), v.plain) << "key " << v.key;
  }
}

TEST(Blowfish, ReproducesThePublishedVariableKeyVectors) {
  std::string key = Unhex(kLongKey);
  for (size_t i = 0; i < std::size(kPrefixCiphers); ++i) {
    Blowfish bf;
    ASSERT_TRUE(bf.SetKey(key.data(), int32_t(5 + i)));
    EXPECT_EQ(EncryptBlockHex(bf, "fedcba9876543210"), kPrefixCiphers[i]) << 5 + i << "-byte key";
  }
}

TEST(Blowfish, KeysOutsideFiveToFiftySixBytesAreRefusedAndKeepTheOldKey) {
  std::string bytes(57, 'k');
  Blowfish bf = KeyedCipher();
  // A block encrypted before and after the three refusals shows that the working key is unchanged,
  // not merely that SetKey returned false.
  std::string before = EncryptBlockHex(bf, "0123456789abcdef");
  EXPECT_FALSE(bf.SetKey(bytes.data(), 4));
  EXPECT_FALSE(bf.SetKey(bytes.data(), 57));
  EXPECT_FALSE(bf.SetKey(nullptr, 8));
  EXPECT_EQ(EncryptBlockHex(bf, "0123456789abcdef"), before);
  EXPECT_TRUE(bf.SetKey(bytes.data(), 5));
  EXPECT_TRUE(bf.SetKey(bytes.data(), 56));
}

TEST(Blowfish, GeneratedKeysAreRandomAndOfAllowedLengths) {
  Blowfish a, b;
  EXPECT_FALSE(a.GenerateKey(4));
  EXPECT_FALSE(a.GenerateKey(57));
  ASSERT_TRUE(a.GenerateKey(16));
  ASSERT_TRUE(b.GenerateKey(16));
  // The keys are compared through their effect: one block encrypted under both differs unless the
  // two results meet by chance, about one in 2^64.
  EXPECT_NE(EncryptBlockHex(a, "0000000000000000"), EncryptBlockHex(b, "0000000000000000"));
}

TEST_F(BlowfishBuffers, SizesFollowTheLengthAndPaddingFormat) {
  // The size is the length field plus the data, padded by 1 to 8 bytes to a multiple of 8. For n =
  // 3, 4 + 3 = 7 takes one byte and gives 8; for n = 4 the sum is already 8, so a whole block is
  // added and gives 16.
  struct {
    uint32_t n, size;
  } const cases[] = {{0, 8}, {3, 8}, {4, 16}, {12, 24}, {13, 24}, {100, 112}, {101, 112}};
  Blowfish bf = KeyedCipher();
  for (auto c : cases) {
    std::string data(c.n, 'd'), cipher, back;
    ASSERT_TRUE(bf.EncryptBytes(data.data(), c.n, cipher)) << c.n;
    EXPECT_EQ(cipher.size(), c.size) << c.n;
    ASSERT_TRUE(bf.DecryptBytes(cipher.data(), int32_t(cipher.size()), back)) << c.n;
    EXPECT_EQ(back, data);
    // Same key, same data: same cipher text (the chain restarts per buffer).
    std::string again;
    bf.EncryptBytes(data.data(), c.n, again);
    EXPECT_EQ(again, cipher);
  }
}

TEST_F(BlowfishBuffers, BadBuffersAndMissingKeysFail) {
  Blowfish none;
  std::string out;
  EXPECT_FALSE(none.EncryptBytes("abc", 3, out));
  EXPECT_FALSE(none.DecryptBytes(std::string(8, '\0').data(), 8, out));

  Blowfish bf = KeyedCipher();
  std::string plain16(16, '\0'), plain8(8, '\0');
  plain16[0] = 2; // two data bytes in a 16-byte buffer: more than a block of padding
  plain8[0] = 5;  // five data bytes claimed in one block: more than it holds
  // EncryptBytes writes a length that matches its data, so buffers with a false length have to be
  // built by RawCbc with the same key and IV.
  std::string twoIn16 = RawCbc(bf, plain16), fiveIn8 = RawCbc(bf, plain8);
  EXPECT_FALSE(bf.DecryptBytes(twoIn16.data(), 16, out));
  EXPECT_FALSE(bf.DecryptBytes(fiveIn8.data(), 8, out));
  // None of these is a positive multiple of 8; -8 divides evenly but is negative. The buffer has
  // 16 bytes, so 9 fails for its shape and not for lack of data.
  for (int32_t length : {0, 7, 9, -8})
    EXPECT_FALSE(bf.DecryptBytes(twoIn16.data(), length, out)) << length;
  // Four data bytes fill the block exactly, 4 + 4 = 8, leaving no padding. DecryptBytes takes this
  // although EncryptBytes would write 16 bytes for the same data.
  plain8[0] = 4;
  std::string fourIn8 = RawCbc(bf, plain8);
  ASSERT_TRUE(bf.DecryptBytes(fourIn8.data(), 8, out));
  EXPECT_EQ(out, std::string(4, '\0'));
}

TEST_F(BlowfishBuffers, CbcAgreesWithPythonCryptographyOnRandomKeysAndIvs) {
  auto cases = zanapi_test::FixtureLines("blowfish_cbc_cases.txt");
  ASSERT_GE(cases.size(), 100u) << "fixture missing: built by tests/ZANAPI/blowfish_cbc_cases.py";
  for (const auto &c : cases) {
    std::string key = Unhex(c[0]), iv = Unhex(c[1]), data = Unhex(c[2]), expected = Unhex(c[3]);
    CryptoSettings::BlowfishIV setting;
    std::memcpy(setting.data(), iv.data(), 8);
    CryptoSettings::SetBlowfishIV(setting);
    Blowfish bf;
    ASSERT_TRUE(bf.SetKey(key.data(), int32_t(key.size())));
    std::string cipher, back;
    ASSERT_TRUE(bf.EncryptBytes(data.data(), uint32_t(data.size()), cipher));
    EXPECT_EQ(Hex(cipher), c[3]) << data.size() << " bytes";
    ASSERT_TRUE(bf.DecryptBytes(expected.data(), int32_t(expected.size()), back));
    EXPECT_EQ(back, data);
  }
}

TEST_F(BlowfishBuffers, TheIvIsASettingWithADefault) {
  Blowfish bf = KeyedCipher();
  std::string withDefault, withOther;
  bf.EncryptBytes("data", 4, withDefault);
  EXPECT_FALSE(CryptoSettings::SetFromText("BlowfishIV", "0011"));
  EXPECT_FALSE(CryptoSettings::SetFromText("BlowfishIV", "00112233445566zz"));
  EXPECT_FALSE(CryptoSettings::SetFromText("NoSuchSetting", "0011223344556677"));
  ASSERT_TRUE(CryptoSettings::SetFromText("BlowfishIV", "0011223344556677"));
  EXPECT_EQ(Hex(std::string(reinterpret_cast<const char *>(CryptoSettings::GetBlowfishIV().data()), 8)),
            "0011223344556677");
  // The cipher object is not keyed again, so a different result shows that the IV is read for each
  // buffer and not stored by SetKey.
  bf.EncryptBytes("data", 4, withOther);
  EXPECT_NE(withOther, withDefault);
  CryptoSettings::RestoreDefaults();
  std::string restored;
  bf.EncryptBytes("data", 4, restored);
  EXPECT_EQ(restored, withDefault);
}
