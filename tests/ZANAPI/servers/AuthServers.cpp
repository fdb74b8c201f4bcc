/*
 * Plays the server side of the authentication protocols on loopback so client code can be tested
 * against real sockets. AuthServer hands out a signed key block and answers logins; PeerServer
 * runs the certificate exchange and then echoes requests. Each runs its Serve on the thread of its
 * own LoopbackServer, one connection at a time. Tests steer them through atomic flags and read
 * back counters, or the last login under lock_. The helpers here throw on input they cannot open,
 * and Serve turns that into a dropped connection.
 */
#include "AuthServers.h"

#include "ZANAPI/AuthCertificate.h"
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/Blowfish.h"
#include "ZANAPI/ElGamal.h"
#include "ZANAPI/RandomGenerator.h"

#include <stdexcept>

namespace zanapi_test {
namespace {
using ZANAPI::AuthTimeNow;

ZANAPI::ElGamal Key(const std::string &name, bool isPrivate) {
  std::string der = AuthKey(name + (isPrivate ? ".private" : ".public"));
  return ZANAPI::ElGamal(der.data(), static_cast<int32_t>(der.size()), isPrivate);
}

std::string Seal(ZANAPI::ElGamal key, const std::string &plain) {
  std::string out;
  if (!key.EncryptBytes(plain.data(), static_cast<uint32_t>(plain.size()), out))
    throw std::runtime_error("test server cannot encrypt");
  return out;
}

std::string Open(ZANAPI::ElGamal key, const std::string &sealed) {
  std::string out;
  if (!key.DecryptBytes(sealed.data(), static_cast<uint32_t>(sealed.size()), out))
    throw std::runtime_error("test server cannot decrypt");
  return out;
}

// Uses a new cipher object for each call, so no chaining state carries over from one message to
// the next.
std::string Encipher(const std::string &key, const std::string &plain) {
  ZANAPI::Blowfish cipher;
  std::string out;
  cipher.SetKey(key.data(), static_cast<int32_t>(key.size()));
  cipher.EncryptBytes(plain.data(), static_cast<uint32_t>(plain.size()), out);
  return out;
}

std::string Decipher(const std::string &key, const std::string &sealed) {
  ZANAPI::Blowfish cipher;
  std::string out;
  cipher.SetKey(key.data(), static_cast<int32_t>(key.size()));
  if (!cipher.DecryptBytes(sealed.data(), static_cast<int32_t>(sealed.size()), out))
    throw std::runtime_error("test server cannot decipher");
  return out;
}

std::string Random(size_t n) {
  std::string bytes(n, '\0');
  ZANAPI::RandomGenerator().GetBytes(bytes);
  return bytes;
}

// Builds five bytes, shorts low byte first: AuthHeader(2) is 05 0C 00 02 00. That is why readers
// find the type at offset 3 and the contents at offset 5.
std::string AuthHeader(uint16_t type) {
  std::string out(1, '\x05');
  PutShort(out, 12);
  PutShort(out, type);
  return out;
}

void PutSection(std::string &out, uint8_t type, const std::string &contents) {
  out.push_back(static_cast<char>(type));
  PutText16(out, contents);
}

// Eight bytes in all, so the contents of a peer message start at offset 8.
std::string PeerHeader(uint32_t type) {
  std::string out;
  PutLong(out, 203);
  PutLong(out, type);
  return out;
}
} // namespace

// server_ is the last member declared: its thread starts once the counters and the lock exist, and
// is joined before they are destroyed. Keep it last.
AuthServer::AuthServer() : server_(std::make_unique<LoopbackServer>([this](Connection &c) { Serve(c); })) {}

LoginSeen AuthServer::LastLogin() {
  std::lock_guard<std::mutex> hold(lock_);
  return lastLogin_;
}

std::string AuthServer::LastChallenge() {
  std::lock_guard<std::mutex> hold(lock_);
  return lastChallenge_;
}

// Loops so that a client can fetch the key block and log in over the same connection. A login or
// an unknown type ends it; the socket closes when the handler returns.
void AuthServer::Serve(Connection &c) {
  try {
    std::string request;
    while (c.ReadMessage(request)) {
      size_t at = 3;
      uint16_t type = GetShort(request, at);
      if (type == 1) {
        ++keyBlockRequests_;
        int32_t now = AuthTimeNow();
        std::string reply = AuthHeader(2);
        PutShort(reply, 0);
        // The block carries the "keyblock" public key, whose private half opens the login key in
        // Login and signs the certificates by default. It is valid for a day from now.
        PutText16(reply, MakeKeyBlock(3, {AuthKey("keyblock.public")}, now, now + 86400,
                                      forgeKeyBlock ? "rogue" : "verifier"));
        c.SendMessage(reply);
      } else if (type == 3) {
        Login(c, request, at);
        return;
      } else {
        return;
      }
    }
  } catch (const std::exception &) {
    // a request it cannot read: the connection is dropped
  }
}

// Unwraps two layers: the private "keyblock" key opens the login key, and that key deciphers the
// login itself. The caller passes the offset just past the message type.
void AuthServer::Login(Connection &c, const std::string &request, size_t at) {
  // Counted before parsing, so a login that cannot be read counts too.
  ++logins_;
  // Read only to move the offset on; the value is not compared with the id handed out.
  GetShort(request, at); // block id
  std::string loginKey = Open(Key("keyblock", true), GetText16(request, at));
  std::string login = Decipher(loginKey, GetText16(request, at));
  LoginSeen seen;
  size_t in = 4; // key check, block id
  seen.kind = GetLong(login, in);
  seen.user = GetWide(login, in);
  seen.password = GetWide(login, in);
  seen.newPassword = GetWide(login, in);
  // The login data has no length of its own: it is whatever follows the three wide strings.
  seen.loginData = login.substr(in);
  if (challenge) {
    std::string challengeBytes = Random(16);
    std::string reply = AuthHeader(4);
    // The client receives 23 bytes of plaintext, 16 random and 7 of filler, while LastChallenge
    // returns just the 16.
    PutText16(reply, Encipher(loginKey, challengeBytes + "padding"));
    c.SendMessage(reply);
    std::string answer;
    // Without an answer nothing is recorded, and LastLogin keeps the login before this one.
    if (!c.ReadMessage(answer))
      return;
    size_t a = 5;
    seen.proofs = Decipher(loginKey, GetText16(answer, a));
    std::lock_guard<std::mutex> hold(lock_);
    lastChallenge_ = challengeBytes;
  }
  {
    // Recorded before the reply goes out, so a test whose client has its reply already finds this
    // login in LastLogin.
    std::lock_guard<std::mutex> hold(lock_);
    lastLogin_ = seen;
  }
  c.SendMessage(LoginReply(loginKey));
  c.WaitForClose();
}

// A negative status ends the reply right after the status field. Otherwise a text, the
// certificates and an enciphered secret follow; the secret has no length and runs to the end of
// the message.
std::string AuthServer::LoginReply(const std::string &loginKey) {
  std::string reply = AuthHeader(6);
  PutShort(reply, static_cast<uint16_t>(loginStatus.load()));
  if (loginStatus < 0)
    return reply;
  reply.push_back(1); // one text, skipped by the client
  PutText16(reply, "welcome");
  CertSpec spec;
  spec.issue = AuthTimeNow();
  spec.expiry = expiredCertificates ? spec.issue : spec.issue + lifetime;
  // This count must match the number of sections appended below.
  reply.push_back(omitCertificate2 ? 1 : 2);
  PutSection(reply, 1, MakeCertificate(spec));
  if (!omitCertificate2)
    PutSection(reply, 6, MakeCertificate2(spec));
  // The first byte counts the two sections that follow: the user's private key and the login key
  // behind two fixed bytes. Enciphering under the login key lets the client that chose it read
  // them.
  std::string secret(1, '\x02');
  PutSection(secret, 2, AuthKey("user.private"));
  PutSection(secret, 4, "\x01\x02" + loginKey);
  return reply + Encipher(loginKey, secret);
}

PeerServer::PeerServer() : server_(std::make_unique<LoopbackServer>([this](Connection &c) { Serve(c); })) {}

// Each kind spoils one property and leaves the rest good, so a test sees the client react to that
// property alone. Truncated is not handled here; Handshake cuts the finished certificate.
std::string PeerServer::ServerCertificate() {
  CertSpec spec;
  spec.userId = 1;
  spec.trust = 200;
  spec.key = "server";
  spec.issue = AuthTimeNow() - 60;
  spec.expiry = spec.issue + 7200;
  // Read once, so a test that changes the setting meanwhile cannot get a mixture of two kinds.
  ServerCert kind = certificate;
  // Forged carries a correct signature by the wrong key; BadSignature has the right signer and one
  // flipped bit.
  if (kind == ServerCert::Forged)
    spec.signer = "rogue";
  if (kind == ServerCert::Expired)
    spec.expiry = AuthTimeNow() - 1;
  if (kind == ServerCert::LowTrust)
    spec.trust = 10; // what a user's certificate carries
  spec.badSignature = kind == ServerCert::BadSignature;
  return MakeCertificate2(spec, u"server");
}

// The first byte picks the path: 12 resumes a stored session by its id, anything else starts a
// handshake. ReadMessage never succeeds with an empty body, so message[0] exists.
void PeerServer::Serve(Connection &c) {
  try {
    std::string message;
    if (!c.ReadMessage(message))
      return;
    Session session;
    uint16_t id = 0;
    if (static_cast<uint8_t>(message[0]) == 12) {
      size_t at = 1;
      id = GetShort(message, at);
      std::lock_guard<std::mutex> hold(lock_);
      auto found = sessions_.find(id);
      if (found == sessions_.end())
        return;
      // A copy: Answer changes its counters and stores it back after each reply in mode 1.
      session = found->second;
    } else {
      if (!Handshake(c, message, session, id))
        return;
      // After a handshake, message still holds the handshake request, so the first real request is
      // read here. A resumed session already has its request in hand, hence the do-while.
      if (!c.ReadMessage(message))
        return;
    }
    do {
      Answer(c, session, id, message);
    } while (c.ReadMessage(message));
  } catch (const std::exception &) {
    // a message it cannot read: the connection is dropped
  }
}

// Runs the exchange in four messages: the client's certificate, a challenge with the sealed
// session key, the client's proof, and the final status. False means the caller drops the
// connection.
bool PeerServer::Handshake(Connection &c, const std::string &request, Session &session, uint16_t &id) {
  ++handshakes_;
  size_t at = 8;
  uint8_t kind = static_cast<uint8_t>(request.at(at++));
  bool encrypt = request.at(at++) != 0;
  GetShort(request, at);
  std::string raw = GetText16(request, at);
  // Mode 1 is enciphered with a session id and sequence numbers and outlives the connection; mode
  // 2 is enciphered without them; mode 3 is in the clear.
  session.mode = kind == 2 ? 1 : encrypt ? 2 : 3;
  ZANAPI::Auth2Certificate client(raw.data(), static_cast<uint32_t>(raw.size()));
  ZANAPI::ElGamal keyBlockKey = Key("keyblock", false);
  // The counter is tested first, so a requested refusal does not depend on the certificate. Set to
  // 2, it refuses two handshakes and the third is judged on its certificate.
  if (refuseCertificates > 0 || !client.VerifyIfValid(keyBlockKey) || client.IsExpired(0)) {
    --refuseCertificates;
    std::string refusal = PeerHeader(53);
    // As an unsigned short -19 is 0xFFED, sent as ED FF.
    PutShort(refusal, static_cast<uint16_t>(-19));
    PutShort(refusal, 1);
    PutText16(refusal, "certificate expired");
    c.SendMessage(refusal);
    // Leaves closing to the client, so that it can read the refusal first.
    c.WaitForClose();
    return false;
  }
  ZANAPI::ElGamal clientKey;
  client.LoadPublicKey(clientKey);
  session.key = Random(16);
  std::string secret;
  PutText16(secret, session.key);
  std::string challenge = PeerHeader(51);
  PutText16(challenge, Seal(clientKey, secret));
  std::string certificate = ServerCertificate();
  // The local certificate hides the member, hence this->. The length field announces the full size
  // but half the bytes follow: 300 announced, 150 sent. The message's own length is still correct,
  // so the client's certificate parsing has to notice.
  if (this->certificate == ServerCert::Truncated) {
    PutShort(challenge, static_cast<uint16_t>(certificate.size()));
    challenge += certificate.substr(0, certificate.size() / 2);
  } else {
    PutText16(challenge, certificate);
  }
  c.SendMessage(challenge);

  std::string answer;
  if (!c.ReadMessage(answer))
    return false;
  size_t a = 8;
  std::string proof = Open(Key("server", true), GetText16(answer, a));
  size_t p = 0;
  // Returning the session key proves the client holds the private half of its certificate's key.
  // The rest of the proof is the client's own secret, which goes back sealed to show that the
  // server could open it.
  if (GetText16(proof, p) != session.key)
    return false;
  std::string clientSecret = proof.substr(p);
  {
    std::lock_guard<std::mutex> hold(lock_);
    id = nextId_++;
  }
  std::string done = PeerHeader(53);
  PutShort(done, 0);
  std::string proven;
  PutText16(proven, clientSecret);
  PutText16(done, Seal(clientKey, proven));
  // An id is used up in every mode, but only mode 1 has a use for it and is told.
  if (session.mode == 1)
    PutShort(done, id);
  c.SendMessage(done);
  ++authenticated_;
  return true;
}

// Deciphers a request and echoes it enciphered. With expireSessionOnce it answers, in
// the clear, that the session expired.
void PeerServer::Answer(Connection &c, Session &session, uint16_t id, std::string body) {
  if (session.mode == 1 || session.mode == 2) {
    size_t at = 1;
    // Reading the id also moves the offset, so the enciphered part starts at 3 in mode 1 and at 1
    // in mode 2.
    if (session.mode == 1 && GetShort(body, at) != id)
      throw std::runtime_error("wrong session");
    std::string plain = Decipher(session.key, body.substr(at));
    if (session.mode == 1) {
      size_t s = 0;
      // Numbers start at 1 and must rise by exactly one. A mismatch throws before the session is
      // stored, so the saved counters stay as they were.
      if (GetShort(plain, s) != ++session.in)
        throw std::runtime_error("wrong sequence");
      plain = plain.substr(2);
    }
    body = plain;
  }
  ++requests_;
  // exchange takes the flag in one step, so a single request gets this answer. The request is
  // already counted in requests_.
  if (expireSessionOnce.exchange(false)) {
    std::string expired;
    PutLong(expired, 1);
    PutLong(expired, 15);
    PutShort(expired, 0);
    c.SendMessage(expired);
    std::lock_guard<std::mutex> hold(lock_);
    // Makes a later connection that names this id find nothing and be dropped. In the other modes
    // the id was never stored and this does nothing.
    sessions_.erase(id);
    return;
  }
  std::string reply = body;
  if (session.mode == 1 || session.mode == 2) {
    std::string plain;
    if (session.mode == 1)
      PutShort(plain, ++session.out);
    std::string envelope(1, '\x0c');
    if (session.mode == 1)
      PutShort(envelope, id);
    reply = envelope + Encipher(session.key, plain + reply);
  }
  c.SendMessage(reply);
  // Saves the counters so another connection can go on with them. The server thread accepts no new
  // client until this handler returns, so a resuming client finds them up to date.
  if (session.mode == 1) {
    std::lock_guard<std::mutex> hold(lock_);
    sessions_[id] = session;
  }
}
} // namespace zanapi_test
