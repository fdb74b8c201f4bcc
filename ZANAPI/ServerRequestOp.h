// A request to a list of equivalent servers: tried one after another until one gives a
// usable answer; on each, connect, send what the subclass builds, hand it each reply.
#pragma once
#include "ZANAPI/AsyncOpWithTracker.h"
#include "ZANAPI/AuthContext.h"
#include "ZANAPI/ZANSocket/QueueSocket.h"
#include "ZANAPI/ServerContext.h"

#include <vector>

namespace ZANAPI {
class ServerOp : public AsyncOpWithTracker {
public:
  void SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs);
  // The step's limit; in blocking mode no more than the time left.
  DWORD GetConnectTimeout() const { return StepTimeout(connectTimeout_); }
  DWORD GetSendTimeout() const { return StepTimeout(sendTimeout_); }
  DWORD GetReceiveTimeout() const { return StepTimeout(receiveTimeout_); }
  void SetAuthContext(const SmartPtr<AuthContext> &context) { authContext_ = context; }

protected:
  DWORD StepTimeout(DWORD step) const;

  SmartPtr<AsyncSocket> socket_;
  SmartPtr<AuthContext> authContext_;
  DWORD connectTimeout_ = 60000, sendTimeout_ = 60000, receiveTimeout_ = 60000;
};

class ServerRequestOp : public ServerOp {
public:
  enum AuthType { AuthNone = 0, AuthSession = 1, AuthEncrypted = 2, AuthOnly = 3 };

  explicit ServerRequestOp(const SmartPtr<ServerContext> &context);

  void SetServerContext(const SmartPtr<ServerContext> &context) { context_ = context; }
  void SetLengthFieldSize(uint8_t width) { lengthFieldSize_ = width; }
  uint8_t GetLengthFieldSize() const { return lengthFieldSize_; }
  void SetAuthType(int type) { authType_ = type; }
  void SetUseSecondCertificate(bool on) { useSecondCertificate_ = on; }
  const IPAddr &GetCurrentAddress() const { return currentAddress_; }
  // The certificate request's status when the request ended with WS_ServerReq_GetCertFailure.
  int GetCertStatus() const { return certStatus_; }

protected:
  void RunHook() override;
  void CleanupHook() override;
  void CallbackHook(const SmartPtr<AsyncOp> &op, int param) override;

  // Puts the next request (a whole message) in request_; WS_ServerReq_Send when more
  // follow, WS_ServerReq_Recv when replies are read next.
  virtual int GetNextRequest() { return WS_ServerReq_Recv; }
  // Reads reply_: a final status, WS_ServerReq_Send, _Recv or _TryNextServer.
  virtual int HandleReply() { return 0; }
  virtual void ResetHook() {}

  void RecordStatus(int status);
  int InvalidReplyHeader();
  void SetDefaults();

  SmartPtr<ByteBuffer> request_;
  SmartPtr<ByteBuffer> reply_;

private:
  bool TryNextServer();
  bool DoConnect();
  bool DoPeerAuth();
  bool PeerAuthFailed(int status, int certStatus);
  int SendRequests();
  int ReceiveReplies();
  bool IsSessionExpired();
  int HandleReplySafely();
  void FinishRequest(int status);
  void QueueSocketOp(SocketOp *op, DWORD timeoutMs);
  void RunBlocking();

  uint8_t lengthFieldSize_ = 4;
  int authType_ = AuthNone;
  bool useSecondCertificate_ = true;
  SmartPtr<ServerContext> context_;
  std::vector<IPAddr> servers_;
  size_t nextServer_ = 0;
  IPAddr currentAddress_;
  SmartPtr<ZANAPI::AuthSession> session_; // the class, not the auth type of that name
  bool encrypted_ = false;
  bool retrySameServer_ = false;
  int lastStatus_ = WS_None;
  bool sameStatus_ = false;
  int certStatus_ = WS_None;
};
} // namespace ZANAPI
