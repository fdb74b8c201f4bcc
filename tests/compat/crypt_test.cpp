/*
 * Takes a provider, fills buffers from it and releases it, then checks that calls without a valid
 * handle or handle pointer fail.
 */
#include "win32/crypt.h"

#include <gtest/gtest.h>
#include <string>

TEST(CryptGenRandom, FillsBuffersFromTheSystem) {
  HCRYPTPROV provider = 0;
  ASSERT_TRUE(CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT));
  std::string a(64, '\0'), b(64, '\0');
  EXPECT_TRUE(CryptGenRandom(provider, 64, reinterpret_cast<BYTE *>(a.data())));
  EXPECT_TRUE(CryptGenRandom(provider, 64, reinterpret_cast<BYTE *>(b.data())));
  // Two random 64-byte buffers match by chance once in 2^512, so equality means that they were not
  // filled independently.
  EXPECT_NE(a, b);
  EXPECT_NE(a, std::string(64, '\0'));
  EXPECT_TRUE(CryptGenRandom(provider, 0, nullptr));
  EXPECT_TRUE(CryptReleaseContext(provider, 0));
}

TEST(CryptGenRandom, RefusesAProviderItDidNotHandOut) {
  BYTE byte = 0;
  EXPECT_FALSE(CryptGenRandom(0, 1, &byte));
  EXPECT_FALSE(CryptAcquireContextA(nullptr, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT));
}
