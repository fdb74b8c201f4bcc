// Stand-ins for the authentication servers (service 12: key block, login, challenge and
// login reply) and for a server reached with authentication (the peer exchange of
// service 203, then enciphered requests answered in kind), on loopback.
#pragma once
#include "AuthTestKit.h"
#include "LoopbackServer.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zanapi_test {
struct LoginSeen {
  uint32_t kind = 0;
  std::u16string user, password, newPassword;
  std::string loginData, proofs;
};

class AuthServer {
public:
  AuthServer();
  ZANAPI::IPAddr Address() const { return server_->Address(); }

  std::atomic<int> lifetime{3600}; // of the certificates handed out, in seconds
  std::atomic<int> loginStatus{0};
  std::atomic<bool> challenge{false};     // asks one login challenge first
  std::atomic<bool> forgeKeyBlock{false}; // its key block signed by another key than the verifier
  std::atomic<bool> omitCertificate2{false};
  std::atomic<bool> expiredCertificates{false};

  int KeyBlockRequests() const { return keyBlockRequests_; }
  int Logins() const { return logins_; }
  LoginSeen LastLogin();
  std::string LastChallenge();

private:
  void Serve(Connection &c);
  void Login(Connection &c, const std::string &request, size_t at);
  std::string LoginReply(const std::string &loginKey);

  std::atomic<int> keyBlockRequests_{0}, logins_{0};
  std::mutex lock_;
  LoginSeen lastLogin_;
  std::string lastChallenge_;
  std::unique_ptr<LoopbackServer> server_;
};

// What the server's certificate in the peer exchange is like.
enum class ServerCert { Good, Forged, Expired, LowTrust, BadSignature, Truncated };

class PeerServer {
public:
  PeerServer();
  ZANAPI::IPAddr Address() const { return server_->Address(); }

  std::atomic<ServerCert> certificate{ServerCert::Good};
  std::atomic<int> refuseCertificates{0}; // answers -19 to this many requests
  std::atomic<bool> expireSessionOnce{false};

  int Handshakes() const { return handshakes_; }       // requests (message 50) read
  int Authenticated() const { return authenticated_; } // exchanges completed
  int Requests() const { return requests_; }           // enciphered requests answered

private:
  struct Session {
    int mode = 0;
    std::string key;
    uint16_t in = 0, out = 0;
  };
  void Serve(Connection &c);
  bool Handshake(Connection &c, const std::string &request, Session &session, uint16_t &id);
  void Answer(Connection &c, Session &session, uint16_t id, std::string body);
  std::string ServerCertificate();

  std::atomic<int> handshakes_{0}, authenticated_{0}, requests_{0};
  std::mutex lock_;
  std::map<uint16_t, Session> sessions_;
  uint16_t nextId_ = 40;
  std::unique_ptr<LoopbackServer> server_;
};
} // namespace zanapi_test
