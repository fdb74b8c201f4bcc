#include "ZANAPI/AuthContext.h"
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/GetCertOp.h"

namespace ZANAPI {
namespace {
constexpr int32_t kSessionIdleSeconds = 300;
constexpr int kSweepStep = 5;

void Wipe(std::u16string &text) {
  text.assign(text.size(), u'\0');
  text.clear();
}
} // namespace

AuthContext::AuthContext(const SmartPtr<ServerContext> &authServers, const SmartPtr<AuthPubKeyBlock> &keyBlock)
    : sweepCursor_(sessions_.end()), peerData_(new AuthPeerData(keyBlock)), authServers_(authServers) {}

AuthContext::~AuthContext() { Wipe(password_); }

void AuthContext::SetUserName(const std::u16string &name) {
  AutoCrit lock(lock_);
  userName_ = name;
}

void AuthContext::SetPassword(const std::u16string &password) {
  AutoCrit lock(lock_);
  Wipe(password_);
  password_ = password;
}

void AuthContext::SetAutoRefresh(bool on) {
  AutoCrit lock(lock_);
  autoRefresh_ = on;
  if (!on)
    CancelRefreshTimer();
}

void AuthContext::SetHashFile(const std::u16string &name, const HashFile &entry) {
  AutoCrit lock(lock_);
  hashFiles_[name] = entry;
}

void AuthContext::SetLoginText(const std::u16string &name, const std::u16string &value) {
  AutoCrit lock(lock_);
  loginTexts_[name] = value;
}

void AuthContext::SetTokenFile(const std::string &path) {
  AutoCrit lock(lock_);
  tokenFile_ = path;
}

SmartPtr<AuthPeerData> AuthContext::GetPeerData() {
  AutoCrit lock(lock_);
  return peerData_;
}

// Sessions were built on the old certificate.
void AuthContext::SetPeerData(const SmartPtr<AuthPeerData> &data) {
  AutoCrit lock(lock_);
  peerData_ = data ? data : SmartPtr<AuthPeerData>(new AuthPeerData);
  sessions_.clear();
  sweepCursor_ = sessions_.begin();
}

SmartPtr<ServerContext> AuthContext::GetServerContext() {
  AutoCrit lock(lock_);
  return authServers_;
}

void AuthContext::PutSession(const IPAddr &server, const SmartPtr<AuthSession> &session) {
  if (!session)
    return;
  AutoCrit lock(lock_);
  int32_t now = AuthTimeNow();
  SessionEntry &entry = sessions_[server];
  entry.lastUse = now;
  entry.sessions.push_back(session);
  SweepSessions(now);
}

// A few entries per call, so that no call walks the whole cache.
void AuthContext::SweepSessions(int32_t now) {
  for (int seen = 0; seen < kSweepStep; ++seen) {
    if (sweepCursor_ == sessions_.end()) {
      sweepCursor_ = sessions_.begin();
      return;
    }
    if (now - sweepCursor_->second.lastUse > kSessionIdleSeconds)
      sweepCursor_ = sessions_.erase(sweepCursor_);
    else
      ++sweepCursor_;
  }
}

SmartPtr<AuthSession> AuthContext::TakeSession(const IPAddr &server) {
  AutoCrit lock(lock_);
  auto found = sessions_.find(server);
  if (found == sessions_.end())
    return nullptr;
  int32_t now = AuthTimeNow();
  SessionEntry &entry = found->second;
  entry.lastUse = now;
  while (!entry.sessions.empty()) {
    SmartPtr<AuthSession> session = entry.sessions.front();
    entry.sessions.pop_front();
    if (now - session->GetLastUse() < kSessionIdleSeconds)
      return session;
  }
  return nullptr;
}
} // namespace ZANAPI
