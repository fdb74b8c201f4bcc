#include "ZANAPI/MD5Digest.h"
#include "ZANAPI/RandomGenerator.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using zanapi_test::Hex;

namespace {

std::string DigestHex(const std::string &text) {
  MD5Digest md5;
  std::string out;
  md5.Digest(out, text);
  return Hex(out);
}

struct Vector {
  const char *text;
  const char *digest;
};

// The test suite of RFC 1321.
const Vector kRfcSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

} // namespace

TEST(MD5Digest, ReproducesTheRfcSuite) {
  for (const Vector &v : kRfcSuite)
    EXPECT_EQ(DigestHex(v.text), v.digest) << '"' << v.text << '"';
}

TEST(MD5Digest, PiecesOfAnySizeGiveTheSameDigest) {
  std::string text(1000, '\0');
  RandomGenerator("pieces").GetBytes(text);
  std::string whole = DigestHex(text);
  for (size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 127u, 999u}) {
    MD5Digest md5;
    for (size_t at = 0; at < text.size(); at += piece)
      md5.Update(text.data() + at, std::min(piece, text.size() - at));
    std::string out;
    md5.Final(out);
    EXPECT_EQ(Hex(out), whole) << "pieces of " << piece;
  }
}

TEST(MD5Digest, FinalStartsOver) {
  MD5Digest md5;
  std::string first, second;
  md5.Update("junk that must not leak into the next digest");
  md5.Final(first);
  md5.Digest(second, "abc");
  EXPECT_EQ(Hex(second), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Digest, AgreesWithMd5sumOnRandomFiles) {
  zanapi_test::TempDir dir;
  RandomGenerator random("md5sum files");
  for (size_t size : {0u, 1u, 55u, 56u, 57u, 64u, 119u, 120u, 4096u, 100003u, (1u << 20) + 7}) {
    std::string bytes(size, '\0');
    random.GetBytes(bytes);
    std::string path = dir.File("random.bin");
    zanapi_test::WriteFile(path, bytes);
    std::string listing = zanapi_test::RunTool(dir, "md5sum '" + path + "'");
    ASSERT_GE(listing.size(), 32u) << "md5sum did not run";
    EXPECT_EQ(DigestHex(bytes), listing.substr(0, 32)) << size << " bytes";
  }
}
