/*
 * Checks what an authentication context keeps between requests: sessions per server, login tokens
 * in a file, and the data sent with a login. Time is a plain member of the fixture that the tests
 * move forward, so ages of sessions and tokens are exact. The file and message tests compare whole
 * byte strings, which pins down the layout and its order.
 */
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/AuthContext.h"
#include "ZANAPI/MD5Digest.h"
#include "ZANAPI/ReadBuffer.h"
#include "TestUtil.h"
#include "ZANAPI/WriteBuffer.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
class AuthContextTest : public ::testing::Test {
protected:
  // The lambda reads the fixture's own member, so it must be removed in TearDown before the
  // fixture is destroyed.
  void SetUp() override { SetAuthTimeSource([this] { return now; }); }
  void TearDown() override { SetAuthTimeSource({}); }

  SmartPtr<AuthSession> Session(uint16_t id) { return new AuthSession(AuthSession::ModeSession, id, SecretKey(), 4); }

  int32_t now = 1000000;
  SmartPtr<AuthContext> context = new AuthContext(new ServerContext);
  IPAddr server{"127.0.0.1", 4000};
};

std::string Token(char c) { return std::string(8, c); }
} // namespace

TEST_F(AuthContextTest, SessionsAreReusedOldestFirstWhileFresh) {
  EXPECT_FALSE(context->TakeSession(server));
  // A null session is ignored: the next session taken is the first real one.
  context->PutSession(server, nullptr);
  SmartPtr<AuthSession> first = Session(1), second = Session(2);
  context->PutSession(server, first);
  context->PutSession(server, second);
  // Taking a session also removes it from the cache, so the third call finds none.
  EXPECT_EQ(context->TakeSession(server), first);
  EXPECT_EQ(context->TakeSession(server), second);
  EXPECT_FALSE(context->TakeSession(server));

  SmartPtr<AuthSession> stale = Session(3);
  context->PutSession(server, stale);
  now += 301;
  SmartPtr<AuthSession> fresh = Session(4);
  context->PutSession(server, fresh);
  // The stale session is now 600 seconds old and the fresh one 299. The older one is looked at
  // first, so it must be skipped, not returned and not taken as the end of the search.
  now += 299;
  EXPECT_EQ(context->TakeSession(server), fresh) << "the stale one is dropped on the way";

  context->PutSession(server, Session(5));
  context->SetPeerData(new AuthPeerData);
  EXPECT_FALSE(context->TakeSession(server)) << "a new certificate discards the cache";
}

TEST_F(AuthContextTest, TokenFileIsTheOwnersAloneAndKeepsItsRecords) {
  TempDir dir;
  std::string file = dir.File("tokens.bin");
  context->SetTokenFile(file);
  EXPECT_FALSE(context->LoadTokens()) << "no file yet: an empty list";
  context->AddToken(Token('a'));
  context->AddToken(Token('b'));
  auto perms = std::filesystem::status(file).permissions();
  using std::filesystem::perms;
  EXPECT_EQ(perms & (perms::group_all | perms::others_all), perms::none);
  // A count byte, then for each token a 32-bit time and its 8 bytes, the newest first: 1 + 2 * 12
  // = 25 bytes. The times are still 0 because no login has set them.
  EXPECT_EQ(ReadFile(file), std::string("\x02\0\0\0\0bbbbbbbb\0\0\0\0aaaaaaaa", 25));

  context->RemoveToken(Token('b'));
  context->UpdateTokenTimes(5000, 600);
  SmartPtr<AuthContext> later = new AuthContext(new ServerContext);
  later->SetTokenFile(file);
  ASSERT_TRUE(later->LoadTokens());
  ASSERT_EQ(later->GetTokens().size(), 1u);
  // The time is the issue time plus the lifetime plus 120 more seconds: 5000 + 600 + 120 = 5720.
  EXPECT_EQ(later->GetTokens()[0].time, 5000u + 600 + 120);
  // The new issue time equals the token's time, and equal already counts as past.
  later->UpdateTokenTimes(5720, 600);
  EXPECT_TRUE(later->GetTokens().empty()) << "a token whose time has come goes";

  // The count says 5, but the 15 bytes hold the count, one record of 12 bytes and 2 bytes of the
  // next. The incomplete record is ignored.
  WriteFile(file, std::string("\x05\x01\0\0\0cccccccc\x02\0", 15));
  ASSERT_TRUE(later->LoadTokens());
  EXPECT_EQ(later->GetTokens().size(), 1u) << "a short file gives the records it holds";
}

TEST_F(AuthContextTest, LoginDataAndProofsFollowTheirLayout) {
  AuthContext::HashFile sent;
  sent.data = new ByteBuffer(reinterpret_cast<const uint8_t *>("DATA"), 4);
  sent.send = true;
  sent.proof = "P";
  sent.hashInput = "salt";
  AuthContext::HashFile quiet;
  context->SetHashFile(u"a", sent);
  context->SetHashFile(u"b", quiet);
  context->SetLoginText(u"lang", u"en");
  context->SetLoginText(u"flag", u"");
  TempDir dir;
  context->SetTokenFile(dir.File("t"));
  context->AddToken(Token('t'));

  WriteBuffer out;
  context->WriteLoginData(out);
  // Both file names are listed first, followed by a 16-bit count of the 5 parts. Each part has a
  // type byte, a 16-bit little-endian length and its content: 16 for the last one, from 2 + 8 for
  // the name and 2 + 4 for the value. File "b" has nothing to send and gets no part.
  std::string expected = std::string("\0\x02\x01\0a\0\x01\0b\0\x05\0", 12) +
                         std::string("\x01\x08\0\x01\0a\0DATA", 11) +          // hash file data
                         std::string("\x06\x09\0\x01", 4) + Token('t') +     // tokens
                         std::string("\x04\x0a\0\x04\0f\0l\0a\0g\0", 13) +  // "flag": name only
                         std::string("\x04\x0a\0\x04\0l\0a\0n\0g\0", 13) +
                         std::string("\x03\x10\0\x04\0l\0a\0n\0g\0\x02\0e\0n\0", 19);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(out.data()), out.length()), expected);

  WriteBuffer proofs;
  std::string challenge(16, 'C');
  context->WriteProofs(proofs, challenge);
  std::string digest;
  MD5Digest md5;
  md5.Update(challenge + "salt");
  md5.Final(digest);
  // One entry, for "a": its name, its proof and the MD5 of the challenge followed by the file's
  // hash input. The order matters, as swapping the two would give another digest. File "b" has
  // neither proof nor input and is left out.
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(proofs.data()), proofs.length()),
            std::string("\x01\x01\x01\0a\0P", 7) + digest);
}
