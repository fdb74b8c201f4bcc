/*
 * Checks how a session wraps outgoing messages and opens incoming ones in each of its modes.
 * Expected bytes are made or read back with a separate Blowfish cipher under the same key, so the
 * session's work is not checked by itself. An outgoing message starts with its length field, while
 * an incoming body starts at the type byte, and the tests build their inputs to match.
 */
#include "ZANAPI/AuthSession.h"
#include "ZANAPI/Blowfish.h"
#include "ZANAPI/ZANSocket/CryptTransform.h"
#include "ZANAPI/WriteBuffer.h"
#include "tests/ZANAPI/servers/LoopbackServer.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using zanapi_test::PutShort;

namespace {
const std::string kKey = "session-key-0123";

SecretKey Key() {
  SecretKey key;
  key.Set(kKey);
  return key;
}

// A literal with its zero bytes.
template <size_t N> std::string S(const char (&text)[N]) { return std::string(text, N - 1); }

SmartPtr<ByteBuffer> Buffer(const std::string &bytes) {
  return new ByteBuffer(reinterpret_cast<const uint8_t *>(bytes.data()), uint32_t(bytes.size()));
}

std::string Text(const SmartPtr<ByteBuffer> &b) { return std::string(reinterpret_cast<const char *>(b->data()), b->length()); }

std::string Encipher(const std::string &plain) {
  Blowfish cipher;
  cipher.SetKey(kKey.data(), int32_t(kKey.size()));
  std::string out;
  cipher.EncryptBytes(plain.data(), uint32_t(plain.size()), out);
  return out;
}

std::string Decipher(const std::string &sealed) {
  Blowfish cipher;
  cipher.SetKey(kKey.data(), int32_t(kKey.size()));
  std::string out;
  EXPECT_TRUE(cipher.DecryptBytes(sealed.data(), int32_t(sealed.size()), out));
  return out;
}

std::string Seq(uint16_t n) {
  std::string s;
  PutShort(s, n);
  return s;
}
} // namespace

TEST(AuthSession, SessionModeEnvelopeCarriesIdAndSequenceBothWays) {
  SmartPtr<AuthSession> session = new AuthSession(AuthSession::ModeSession, 0x1234, Key(), 4);
  CryptTransform transform(session);
  // Each round sends one message and receives one, both numbered n. The two directions therefore
  // count separately; with one shared counter the first reply would have to carry 2.
  for (uint16_t n = 1; n <= 2; ++n) {
    // The length of 10 covers the 4 length bytes, the type and the 5 letters.
    SmartPtr<ByteBuffer> message = Buffer(S("\x0a\x00\x00\x00\x05hello"));
    ASSERT_EQ(transform.Encrypt(message), 0);
    std::string sent = Text(message);
    EXPECT_EQ(uint8_t(sent[0]) | uint8_t(sent[1]) << 8, sent.size()) << "length counts the whole message";
    // Type 5 turns into 0x0c, and the id 0x1234 follows in clear, low byte first. The old type
    // byte moves into the enciphered part behind the sequence number.
    EXPECT_EQ(sent.substr(4, 3), "\x0c\x34\x12");
    EXPECT_EQ(Decipher(sent.substr(7)), Seq(n) + "\x05hello") << "first sequence number is 1";

    SmartPtr<ByteBuffer> body = Buffer("\x06\x34\x12" + Encipher(Seq(n) + "abc"));
    ASSERT_EQ(transform.Decrypt(body), 0);
    // The literal is split because a, b and c are hex digits and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(Text(body), "\x05" "abc") << "type 6 becomes 5 before the payload";
  }
  struct Case {
    std::string body;
    int status;
  };
  // Two replies have been taken, so 3 is the number expected now. The cases are a wrong id, number
  // 9 instead of 3, one byte where the sequence number needs two, 7 bytes where Blowfish works in
  // blocks of 8, and a body that ends before the id.
  const Case refused[] = {
      {"\x0c\x35\x12" + Encipher(Seq(3) + "x"), WS_AuthSession_DecryptSessionIdMismatch},
      {"\x0c\x34\x12" + Encipher(Seq(9) + "x"), WS_AuthSession_DecryptInvalidSequenceNum},
      {"\x0c\x34\x12" + Encipher("x"), WS_AuthSession_DecryptBadLen},
      {"\x0c\x34\x12" "1234567", WS_AuthSession_DecryptFailure},
      {"\x0c", WS_AuthSession_DecryptUnpackFailure},
  };
  for (const Case &c : refused) {
    SmartPtr<ByteBuffer> body = Buffer(c.body);
    // Calls the session directly, without the transform used above, to see its exact status.
    EXPECT_EQ(session->Decrypt(body), c.status);
    EXPECT_EQ(Text(body), c.body) << "a refused body stays as it was";
  }
  SmartPtr<ByteBuffer> plain = Buffer("\x05plain");
  EXPECT_EQ(session->Decrypt(plain), 0);
  EXPECT_EQ(Text(plain), "\x05plain") << "type 5 was never enciphered";
}

TEST(AuthSession, EncryptedModeHasNoIdAndOtherModesPassUnchanged) {
  AuthSession encrypted(AuthSession::ModeEncrypted, 0, Key(), 2);
  // With a 2-byte length field the total is 2 + 1 + 4 = 7, and the type is found at index 2.
  SmartPtr<ByteBuffer> message = Buffer(S("\x07\x00\x05" "abcd"));
  ASSERT_EQ(encrypted.Encrypt(message), 0);
  std::string sent = Text(message);
  EXPECT_EQ(sent[2], '\x0c');
  // Neither id nor sequence number here: the old type and the payload are all that is enciphered.
  EXPECT_EQ(Decipher(sent.substr(3)), "\x05" "abcd");
  // Type 4 becomes 3 once opened, as 6 becomes 5 in session mode.
  SmartPtr<ByteBuffer> body = Buffer("\x04" + Encipher("\x01\x02"));
  ASSERT_EQ(encrypted.Decrypt(body), 0);
  EXPECT_EQ(Text(body), "\x03\x01\x02");

  for (int mode : {AuthSession::ModeNone, AuthSession::ModeAuthOnly}) {
    AuthSession clear(mode, 0, Key(), 4);
    SmartPtr<ByteBuffer> m = Buffer(S("\x09\x00\x00\x00\x05" "abcd"));
    EXPECT_EQ(clear.Encrypt(m), 0);
    EXPECT_EQ(Text(m), S("\x09\x00\x00\x00\x05" "abcd"));
  }
  AuthSession keyless(AuthSession::ModeEncrypted, 0, SecretKey(), 4);
  SmartPtr<ByteBuffer> m = Buffer(S("\x06\x00\x00\x00\x05x"));
  // Without a key the message is refused rather than sent in clear.
  EXPECT_EQ(keyless.Encrypt(m), WS_AuthSession_EncryptFailure);
  AuthSession narrow(AuthSession::ModeEncrypted, 0, Key(), 1);
  // The message is 255 bytes long, already the most that one length byte can state, and the
  // envelope makes it longer.
  SmartPtr<ByteBuffer> big = Buffer("\xff" + std::string(254, 'x'));
  EXPECT_EQ(narrow.Encrypt(big), WS_AuthSession_EncryptFailure) << "the result would not fit a 1-byte length";
}
