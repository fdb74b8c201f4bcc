// Keys, signatures and signed objects for the authentication tests. The keys come from
// auth_keys.py (fixed seed) and are trusted by nothing but these tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zanapi_test {
// "verifier", "keyblock", "server", "user" or "rogue", with ".public" or ".private".
std::string AuthKey(const std::string &name);
// r | s over the data with the named key pair's private half.
std::string Sign(const std::string &signer, const std::string &data);

struct CertSpec {
  uint32_t userId = 1001;
  uint32_t community = 7;
  uint16_t trust = 10;
  int32_t issue = 0, expiry = 0;
  std::string key = "user"; // whose public key it binds
  std::string signer = "keyblock";
  bool badSignature = false; // one bit of the signature flipped
};

std::string MakeCertificate(const CertSpec &spec);
// Sections: 0 (user, key, name, community trust), 2 (a text property), 9 (skipped).
std::string MakeCertificate2(const CertSpec &spec, const std::u16string &userName = u"tester");
std::string MakeKeyBlock(uint16_t blockId, const std::vector<std::string> &keys, int32_t issue, int32_t expiry,
                         const std::string &signer = "verifier");
} // namespace zanapi_test
