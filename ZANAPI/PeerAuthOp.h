// Authenticates one connection to a server before its first request: connects the
// socket, runs the peer exchange and installs the session on the socket. A server that
// finds the client's certificate expired or unacceptable gets one fresh certificate and
// one more try.
#pragma once
#include "ZANAPI/PeerAuthClient.h"
#include "ZANAPI/ServerRequestOp.h"

namespace ZANAPI {
class PeerAuthOp : public ServerOp {
public:
  PeerAuthOp(const IPAddr &server, const SmartPtr<AuthContext> &context, int authType,
             const SmartPtr<AsyncSocket> &socket, bool useSecondCertificate);

  // Auth types 1 and 2 after success; none for 3.
  const SmartPtr<AuthSession> &GetSession() const { return client_.GetSession(); }
  int GetCertStatus() const { return certStatus_; }

protected:
  void RunHook() override;
  void CallbackHook(const SmartPtr<AsyncOp> &op, int param) override;

private:
  void RunBlocking();
  int Exchange();
  bool RefreshBlocking();
  void StartFetch();
  void SendRequest();
  void QueueStep(SocketOp *op, DWORD timeoutMs);
  void HandleFetchEnd(AsyncOp &fetch);
  void HandleReceived(const ByteBuffer &message);
  void InstallSession();

  int authType_;
  uint8_t lengthWidth_ = 4;
  IPAddr server_;
  int certStatus_ = WS_None;
  SmartPtr<AuthPeerData> peerData_;
  PeerAuthClient client_;
};
} // namespace ZANAPI
