#include "ZANAPI/ServerRequestOp.h"
#include "ZANAPI/BufferExceptions.h"
#include "common/LittleEndian.h"
#include "ZANAPI/ZANSocket/CryptTransform.h"
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "ZANAPI/PeerAuthOp.h"

#include <algorithm>

namespace ZANAPI {
namespace {
constexpr int kSocketStep = 1; // tracker param of the ops queued on the connection
constexpr int kPeerAuthStep = 2;
constexpr DWORD kDefaultStepMs = 20000;
} // namespace

void ServerOp::SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs) {
  connectTimeout_ = connectMs;
  sendTimeout_ = sendMs;
  receiveTimeout_ = receiveMs;
}

DWORD ServerOp::StepTimeout(DWORD step) const { return IsAsync() ? step : std::min(step, TimeLeft()); }

ServerRequestOp::ServerRequestOp(const SmartPtr<ServerContext> &context) {
  SetDefaults();
  SetServerContext(context);
}

void ServerRequestOp::SetDefaults() {
  SetTimeouts(kDefaultStepMs, kDefaultStepMs, kDefaultStepMs);
  lengthFieldSize_ = 4;
  authType_ = AuthNone;
}

void ServerRequestOp::RecordStatus(int status) {
  if (lastStatus_ == WS_None)
    sameStatus_ = true;
  else if (status != lastStatus_)
    sameStatus_ = false;
  lastStatus_ = status;
}

int ServerRequestOp::InvalidReplyHeader() {
  RecordStatus(WS_ServerReq_InvalidReplyHeader);
  return WS_ServerReq_TryNextServer;
}

void ServerRequestOp::RunHook() {
  lastStatus_ = certStatus_ = WS_None;
  sameStatus_ = false;
  servers_.clear();
  if (context_)
    context_->GetAddresses(servers_);
  if (servers_.empty()) {
    Finish(WS_ServerReq_NoServersSpecified);
    return;
  }
  nextServer_ = 0;
  encrypted_ = retrySameServer_ = false;
  if (authType_ != AuthNone && !authContext_) {
    Finish(WS_ServerReq_NeedAuthContext);
    return;
  }
  if (IsAsync())
    TryNextServer();
  else
    RunBlocking();
}

void ServerRequestOp::RunBlocking() {
  if (!TryNextServer())
    return;
  for (;;) {
    int r;
    do
      r = SendRequests();
    while (r == WS_ServerReq_Send);
    if (r == WS_ServerReq_Recv) {
      do
        r = ReceiveReplies();
      while (r == WS_ServerReq_Recv);
      if (r == WS_ServerReq_Send)
        continue;
    }
    if (r != WS_ServerReq_TryNextServer && r != WS_ServerReq_SessionExpired) {
      FinishRequest(r);
      return;
    }
    if (TimeLeft() == 0) {
      Finish(WS_TimedOut);
      return;
    }
    if (!TryNextServer())
      return;
  }
}

bool ServerRequestOp::TryNextServer() {
  while (IsPending()) {
    KillTrackedOps();
    ResetHook();
    if (socket_) {
      socket_->Close();
      socket_ = nullptr;
    }
    // The server just given up on goes to the end of the shared list.
    if (nextServer_ > 0 && !retrySameServer_ && context_)
      context_->MoveToBack(currentAddress_);
    if (nextServer_ >= servers_.size()) {
      Finish(sameStatus_ ? lastStatus_ : WS_ServerReq_FailedAllServers);
      return false;
    }
    socket_ = new BlockingSocket(AsyncSocket::Stream);
    socket_->SetLengthFieldSize(lengthFieldSize_);
    currentAddress_ = servers_[nextServer_++];
    bool wasEncrypted = encrypted_;
    encrypted_ = retrySameServer_ = false;
    // A session is reused unless the server just said it expired.
    session_ = !wasEncrypted && authType_ == AuthSession ? authContext_->TakeSession(currentAddress_) : nullptr;
    if (!session_ && authType_ != AuthNone) {
      if (DoPeerAuth())
        return true;
      if (!IsPending())
        return false;
    } else if (DoConnect()) {
      return true;
    }
    if (TimeLeft() == 0) {
      Finish(WS_TimedOut);
      return false;
    }
  }
  return false;
}

bool ServerRequestOp::DoConnect() {
  if (session_) {
    socket_->AddTransform(new CryptTransform(session_));
    encrypted_ = true;
  }
  if (!IsAsync()) {
    int status = socket_->ConnectBlock(currentAddress_, GetConnectTimeout());
    if (status == 0)
      return true;
    RecordStatus(status);
    return false;
  }
  QueueSocketOp(new ConnectOp(socket_.Get(), currentAddress_), connectTimeout_);
  int r = SendRequests();
  if (r != WS_ServerReq_Recv)
    FinishRequest(r);
  return true;
}

// The op connects the socket itself and adds the transform when it enciphers.
bool ServerRequestOp::DoPeerAuth() {
  SmartPtr<PeerAuthOp> auth = new PeerAuthOp(currentAddress_, authContext_, authType_, socket_, useSecondCertificate_);
  auth->SetTimeouts(connectTimeout_, sendTimeout_, receiveTimeout_);
  if (IsAsync()) {
    Track(auth, kPeerAuthStep);
    auth->RunAsync(-1);
    return true;
  }
  if (!auth->RunBlock(static_cast<int>(TimeLeft())))
    return PeerAuthFailed(auth->GetStatus(), auth->GetCertStatus());
  session_ = auth->GetSession();
  encrypted_ = session_ != nullptr;
  return true;
}

// False: this server is given up on, or the whole request ended for want of a certificate.
bool ServerRequestOp::PeerAuthFailed(int status, int certStatus) {
  if (status == WS_PeerAuth_GetCertFailure) {
    certStatus_ = certStatus;
    Finish(WS_ServerReq_GetCertFailure);
  } else {
    RecordStatus(status);
  }
  return false;
}

void ServerRequestOp::QueueSocketOp(SocketOp *op, DWORD timeoutMs) {
  SmartPtr<SocketOp> held = op;
  Track(held, kSocketStep);
  static_cast<QueueSocket *>(socket_.Get())->QueueOp(held, static_cast<int>(timeoutMs));
}

// A GetNextRequest result other than Send or Recv ends the request with that status.
int ServerRequestOp::SendRequests() {
  int r;
  do {
    r = GetNextRequest();
    if (r != WS_ServerReq_Send && r != WS_ServerReq_Recv)
      return r;
    if (IsAsync()) {
      QueueSocketOp(new SendMsgOp(socket_.Get(), request_), sendTimeout_);
    } else if (int status = socket_->SendMsgBlock(request_, GetSendTimeout())) {
      RecordStatus(status);
      return WS_ServerReq_TryNextServer;
    }
  } while (r == WS_ServerReq_Send);
  if (IsAsync())
    QueueSocketOp(new RecvMsgOp(socket_.Get()), receiveTimeout_);
  return WS_ServerReq_Recv;
}

int ServerRequestOp::ReceiveReplies() {
  int r;
  do {
    if (int status = socket_->RecvMsgBlock(reply_, GetReceiveTimeout())) {
      RecordStatus(status);
      return WS_ServerReq_TryNextServer;
    }
    if (IsSessionExpired())
      return WS_ServerReq_SessionExpired;
    r = HandleReplySafely();
  } while (r == WS_ServerReq_Recv);
  return r;
}

// A reply too short for what it promises ends the request with its unpack failure: the
// server answered, and no other server is asked.
int ServerRequestOp::HandleReplySafely() {
  try {
    return HandleReply();
  } catch (const ReadBufferException &) {
    return WS_ServerReq_UnpackFailure;
  }
}

bool ServerRequestOp::IsSessionExpired() {
  if (!encrypted_ || !reply_ || reply_->length() < 10)
    return false;
  if (GetLE32(reply_->data()) != 1 || GetLE32(reply_->data() + 4) != 15)
    return false;
  retrySameServer_ = true;
  --nextServer_;
  return true;
}

void ServerRequestOp::FinishRequest(int status) {
  Finish(status);
  if (authType_ == AuthSession && authContext_)
    authContext_->PutSession(currentAddress_, session_);
  session_ = nullptr;
}

void ServerRequestOp::CallbackHook(const SmartPtr<AsyncOp> &op, int param) {
  if (op->GetStatus() == WS_Killed || op->IsKilled()) {
    Kill(true);
    return;
  }
  if (op->GetStatus() != WS_Success) {
    auto *auth = param == kPeerAuthStep ? dynamic_cast<PeerAuthOp *>(op.Get()) : nullptr;
    if (!PeerAuthFailed(op->GetStatus(), auth ? auth->GetCertStatus() : WS_None) && IsPending())
      TryNextServer();
    return;
  }
  if (param == kPeerAuthStep) {
    if (auto *auth = dynamic_cast<PeerAuthOp *>(op.Get())) {
      session_ = auth->GetSession();
      encrypted_ = session_ != nullptr;
    }
    int r = SendRequests();
    if (r != WS_ServerReq_Recv)
      FinishRequest(r);
    return;
  }
  if (param != kSocketStep)
    return;
  auto *recv = dynamic_cast<RecvMsgOp *>(op.Get());
  if (!recv)
    return; // connect and send: the queue goes on by itself
  reply_ = recv->GetMessage();
  if (IsSessionExpired()) {
    TryNextServer();
    return;
  }
  int r = HandleReplySafely();
  if (r == WS_ServerReq_TryNextServer) {
    TryNextServer();
  } else if (r == WS_ServerReq_Send) {
    r = SendRequests();
    if (r != WS_ServerReq_Recv)
      FinishRequest(r);
  } else if (r == WS_ServerReq_Recv) {
    QueueSocketOp(new RecvMsgOp(socket_.Get()), receiveTimeout_);
  } else if (r != WS_ServerReq_ExitCommunicationLoop) {
    FinishRequest(r);
  }
}

void ServerRequestOp::CleanupHook() {
  KillTrackedOps();
  if (GetStatus() == WS_TimedOut && context_)
    context_->MoveToBack(currentAddress_);
  if (socket_) {
    socket_->Close();
    socket_ = nullptr;
  }
  session_ = nullptr;
}
} // namespace ZANAPI
