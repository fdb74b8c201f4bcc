// The shared authentication context of a user: credentials, the current certificates
// and private key, the authentication servers, the login data, the token list, the
// certificate request in flight with its waiters, the refresh timer and a cache of live
// sessions per server. One re-entrant lock guards it all; it is always taken before an
// operation's own lock.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/AuthPeerData.h"
#include "ZANAPI/AuthSession.h"
#include "ZANAPI/ZANSocket/IPAddr.h"
#include "ZANAPI/ServerContext.h"

#include <deque>
#include <list>
#include <map>
#include <set>
#include <string>

namespace ZANAPI {
class GetCertOp;
class WriteBuffer;

class AuthContext : public RefCount {
public:
  struct HashFile {
    SmartPtr<ByteBuffer> data; // may be empty
    bool send = false;         // the data goes into every login
    std::string proof;         // sent unchanged in the challenge answer
    std::string hashInput;     // hashed with the challenge
  };
  struct Token {
    uint32_t time = 0; // 0: not yet confirmed; else the server time it is dropped after
    std::string bytes; // 8 bytes
  };

  explicit AuthContext(const SmartPtr<ServerContext> &authServers, const SmartPtr<AuthPubKeyBlock> &keyBlock = nullptr);
  ~AuthContext() override;

  void SetUserName(const std::u16string &name);
  void SetPassword(const std::u16string &password);
  void SetAutoRefresh(bool on);
  void SetHashFile(const std::u16string &name, const HashFile &entry);
  void SetLoginText(const std::u16string &name, const std::u16string &value);
  void SetTokenFile(const std::string &path);

  SmartPtr<AuthPeerData> GetPeerData();
  void SetPeerData(const SmartPtr<AuthPeerData> &data);
  SmartPtr<ServerContext> GetServerContext();

  void PutSession(const IPAddr &server, const SmartPtr<AuthSession> &session);
  SmartPtr<AuthSession> TakeSession(const IPAddr &server);

  // The login's user name and password as wide texts.
  void WriteCredentials(WriteBuffer &out);
  void WriteLoginData(WriteBuffer &out);
  void WriteProofs(WriteBuffer &out, const std::string &challenge);
  bool LoadTokens();
  bool SaveTokens();
  void AddToken(const std::string &token);
  void RemoveToken(const std::string &token);
  void UpdateTokenTimes(uint32_t serverNow, uint32_t lifetime);
  std::deque<Token> GetTokens();

  // Joins the waiter (may be null) to the certificate request in flight, starting one.
  void RefreshAsync(const SmartPtr<AsyncOp> &waiter, int timeoutMs);
  // Fetches certificates on the caller's thread; the request's status.
  int RefreshBlock(int timeoutMs);
  void ScheduleRefresh(bool force);
  void CancelRefreshTimer();
  int GetLastCertStatus();
  SmartPtr<AsyncOp> GetRefreshTimer();

  static void OnCertificateReply(SmartPtr<AsyncOp> op, SmartPtr<RefCount> context);
  static void OnRefreshTimer(SmartPtr<AsyncOp> op, SmartPtr<RefCount> context);

private:
  struct SessionEntry {
    int32_t lastUse = 0;
    std::list<SmartPtr<AuthSession>> sessions;
  };
  using SessionCache = std::map<IPAddr, SessionEntry>;
  struct ByAddress {
    bool operator()(const SmartPtr<AsyncOp> &a, const SmartPtr<AsyncOp> &b) const { return a.Get() < b.Get(); }
  };
  using WaitingOps = std::set<SmartPtr<AsyncOp>, ByAddress>;

  void SweepSessions(int32_t now);

  CriticalSection lock_;
  WaitingOps waitingOps_;
  SmartPtr<GetCertOp> certRequest_;
  SmartPtr<AsyncOp> refreshTimer_;
  int lastCertStatus_ = WS_None;
  bool autoRefresh_ = false;
  SessionCache sessions_;
  SessionCache::iterator sweepCursor_;
  SmartPtr<AuthPeerData> peerData_;
  std::u16string userName_;
  std::u16string password_;
  std::map<std::u16string, HashFile> hashFiles_;
  std::map<std::u16string, std::u16string> loginTexts_;
  std::string tokenFile_;
  std::deque<Token> tokens_;
  SmartPtr<ServerContext> authServers_;
};
} // namespace ZANAPI
