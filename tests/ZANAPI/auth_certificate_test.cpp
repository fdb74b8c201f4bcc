/*
 * Builds certificates and key blocks as raw bytes, parses them and checks validity, signatures,
 * expiry and the match against user, community and trust. The clock is held at one fixed second,
 * so every boundary of expiry can be tested exactly. The damaged inputs are made by cutting or
 * extending good bytes, which shows where parsing gives up. The last test joins the parsed pieces
 * into peer data and checks how a clock difference shortens its life.
 */
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/AuthPeerData.h"
#include "tests/ZANAPI/servers/AuthTestKit.h"
#include "tests/ZANAPI/servers/LoopbackServer.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
constexpr int32_t kNow = 1700000000;

class CertificateTest : public ::testing::Test {
protected:
  // The time source is global, so TearDown must clear it or later tests would run at this fixed
  // time.
  void SetUp() override { SetAuthTimeSource([] { return kNow; }); }
  void TearDown() override { SetAuthTimeSource({}); }

  // Issued 10 seconds ago with 100 seconds left; the expiry checks below count on that 100.
  static CertSpec Spec() {
    CertSpec spec;
    spec.issue = kNow - 10;
    spec.expiry = kNow + 100;
    return spec;
  }
  // The keys given here are the ones the block offers for checking certificates, while the signer
  // is the key that signs the block itself.
  static SmartPtr<AuthPubKeyBlock> KeyBlock(const std::vector<std::string> &keys, const std::string &signer = "verifier") {
    std::string bytes = MakeKeyBlock(3, keys, kNow, kNow + 1000, signer);
    return new AuthPubKeyBlock(bytes.data(), uint32_t(bytes.size()));
  }
  template <typename Cert> static SmartPtr<Cert> Parse(const std::string &bytes) {
    return new Cert(bytes.data(), uint32_t(bytes.size()));
  }
};

// Cuts off the 40 signature bytes at the end. The object must be longer than that, as the
// subtraction is unsigned.
std::string SignedPartOf(const std::string &object) { return object.substr(0, object.size() - 40); }
} // namespace

TEST_F(CertificateTest, FixedCertificateUnpacksVerifiesAndExpires) {
  std::string bytes = MakeCertificate(Spec());
  SmartPtr<AuthCertificate> cert = Parse<AuthCertificate>(bytes);
  ASSERT_TRUE(cert->IsValid());
  EXPECT_EQ(cert->GetUserId(), 1001u);
  EXPECT_EQ(cert->GetCommunityId(), 7u);
  EXPECT_EQ(cert->GetTrustLevel(), 10);
  EXPECT_EQ(cert->GetSignedLength(), bytes.size() - 40) << "a 160-bit q gives 40 signature bytes";
  // The rogue key comes first on purpose: Verify must go on to the next key after one that doesn't
  // match.
  EXPECT_TRUE(KeyBlock({AuthKey("rogue.public"), AuthKey("keyblock.public")})->Verify(*cert)) << "second key signs";
  EXPECT_FALSE(KeyBlock({AuthKey("rogue.public")})->Verify(*cert));
  // The argument is a slack in seconds. With 100 seconds left, a slack of 99 still leaves one, and
  // a slack of 100 leaves none.
  EXPECT_FALSE(cert->IsExpired(99));
  EXPECT_TRUE(cert->IsExpired(100)) << "expired at the exact second";

  // Every field read but no signature byte: not valid, and then expired for any slack.
  SmartPtr<AuthCertificate> unsigned_ = Parse<AuthCertificate>(SignedPartOf(bytes));
  EXPECT_FALSE(unsigned_->IsValid());
  EXPECT_TRUE(unsigned_->IsExpired(-100000));
  CertSpec bad = Spec();
  bad.badSignature = true;
  EXPECT_FALSE(KeyBlock({AuthKey("keyblock.public")})->Verify(*Parse<AuthCertificate>(MakeCertificate(bad))));
  // The last cut is one byte short of the signed part, so the final field is incomplete rather
  // than just the signature missing.
  for (size_t cut : {size_t(5), size_t(21), bytes.size() - 41})
    EXPECT_FALSE(Parse<AuthCertificate>(bytes.substr(0, cut))->IsValid()) << cut;
}

TEST_F(CertificateTest, SectionedCertificateSkipsUnknownSectionsAndRefusesOverruns) {
  SmartPtr<Auth2Certificate> cert = Parse<Auth2Certificate>(MakeCertificate2(Spec(), u"Ann"));
  ASSERT_TRUE(cert->IsValid());
  EXPECT_EQ(cert->GetUserName(), u"Ann");
  EXPECT_EQ(cert->GetCommunityTrust().at(7), 10);
  EXPECT_EQ(cert->GetTextProperties().at(u"Nick"), u"Ann");
  EXPECT_TRUE(KeyBlock({AuthKey("keyblock.public")})->Verify(*cert));

  // A header of 12 bytes: a 16-bit number, two 32-bit times and a 16-bit section count of 0.
  std::string empty;
  PutShort(empty, 1);
  PutLong(empty, kNow);
  PutLong(empty, kNow + 5);
  PutShort(empty, 0);
  EXPECT_TRUE(Parse<Auth2Certificate>(empty + "sig")->IsValid()) << "no sections";

  // Keeps the first 10 bytes and so drops the count of 0, which is replaced by a count of 1. The
  // section then claims 3 bytes while its content needs 8, and the whole certificate is refused.
  std::string overrun = empty.substr(0, 10);
  PutShort(overrun, 1);
  PutShort(overrun, 3); // type 3 holds 8 bytes
  PutShort(overrun, 3);
  PutLong(overrun, 1);
  PutLong(overrun, 2);
  EXPECT_FALSE(Parse<Auth2Certificate>(overrun + "sig")->IsValid());
}

TEST_F(CertificateTest, ValidForUserCommunityAndTrust) {
  SmartPtr<AuthCertificate> fixed = Parse<AuthCertificate>(MakeCertificate(Spec()));
  SmartPtr<Auth2Certificate> sectioned = Parse<Auth2Certificate>(MakeCertificate2(Spec()));
  SmartPtr<Auth2Certificate> noTrust = new Auth2Certificate;
  struct Case {
    uint32_t user, community;
    uint16_t trust;
    bool fixed, sectioned;
  };
  // A user or community of 0 matches any, and the trust asked for is a minimum. The certificate
  // has trust 10, so 10 and 5 pass and 11 fails; community 8 fails even when no trust is asked
  // for.
  const Case cases[] = {
      {0, 0, 10, true, true},  {0, 0, 11, false, false}, {1001, 7, 5, true, true},
      {1002, 0, 0, false, false}, {0, 8, 0, false, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(fixed->IsValidFor(c.user, c.community, c.trust), c.fixed) << c.user << " " << c.community;
    EXPECT_EQ(sectioned->IsValidFor(c.user, c.community, c.trust), c.sectioned) << c.user << " " << c.community;
  }
  // Even a request that names no user, no community and no trust fails here.
  EXPECT_FALSE(noTrust->IsValidFor(0, 0, 0)) << "an empty trust map";
}

TEST_F(CertificateTest, KeyBlocksNeedKeysThatParse) {
  EXPECT_TRUE(KeyBlock({AuthKey("keyblock.public")})->IsValid());
  EXPECT_FALSE(KeyBlock({})->IsValid()) << "no key";
  // One key that doesn't parse spoils the block, although the other one is good.
  EXPECT_FALSE(KeyBlock({AuthKey("keyblock.public"), "not a key"})->IsValid());
}

TEST_F(CertificateTest, PeerDataWithoutCertificatesIsExpiredAndInvalid) {
  SmartPtr<AuthPeerData> none = new AuthPeerData;
  EXPECT_TRUE(none->IsExpired(-1000000));
  EXPECT_EQ(none->SecondsLeft(), 0);
  EXPECT_FALSE(none->IsValid());

  std::string privateKey = AuthKey("user.private");
  ElGamal key(privateKey.data(), int32_t(privateKey.size()), true);
  // The servers' clock runs 50 seconds ahead of ours.
  SmartPtr<AuthPeerData> data = new AuthPeerData(Parse<AuthCertificate>(MakeCertificate(Spec())),
                                                 KeyBlock({AuthKey("keyblock.public")}), key, 50,
                                                 Parse<Auth2Certificate>(MakeCertificate2(Spec())));
  EXPECT_TRUE(data->IsValid());
  // The certificate has 100 seconds left by our clock, and the servers are 50 ahead, so 50 remain.
  // IsExpired then counts its slack against those 50.
  EXPECT_EQ(data->SecondsLeft(), 50);
  EXPECT_FALSE(data->IsExpired(49));
  EXPECT_TRUE(data->IsExpired(50));
}
