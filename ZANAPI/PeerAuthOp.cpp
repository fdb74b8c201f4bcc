/*
 * Drives a PeerAuthClient over a socket, either in a blocking loop or as queued steps whose ends
 * arrive in CallbackHook. Both ways refresh the certificate first when it is about to expire, and
 * answer a refusal with a new certificate on a new connection. In the asynchronous way certStatus_
 * records how far the fetch has got, and with the client's state it decides whether a refusal or a
 * finished fetch sends the request again. Success ends in InstallSession, except that type 0
 * finishes asynchronously once connected.
 */
#include "ZANAPI/PeerAuthOp.h"
#include "ZANAPI/ZANSocket/CryptTransform.h"
#include "ZANAPI/LightGetCertOp.h"
#include "ZANAPI/ZANSocket/MsgOps.h"

namespace ZANAPI {
namespace {
constexpr int kSocketStep = 1;
constexpr int kFetchStep = 2;
constexpr int32_t kBlockingSlack = 30;
constexpr int32_t kBackgroundSlack = 120;
// Any value other than 0, WS_None and WS_Pending would serve: HandleReceived takes it to mean that
// no further try is left.
constexpr int kResent = WS_CommServ_InvalidParameters; // certificate status after a resend

bool CertificateRefused(int status) {
  return status == WS_CommServ_InvalidParameters || status == WS_CommServ_ExpiredPeerCertificate;
}
} // namespace

PeerAuthOp::PeerAuthOp(const IPAddr &server, const SmartPtr<AuthContext> &context, int authType,
                       const SmartPtr<AsyncSocket> &socket, bool useSecondCertificate)
    : authType_(authType), server_(server) {
  socket_ = socket;
  authContext_ = context;
  client_.SetUseSecondCertificate(useSecondCertificate);
}

void PeerAuthOp::RunHook() {
  lengthWidth_ = socket_->GetLengthFieldSize();
  if (authType_ != 0)
    peerData_ = authContext_->GetPeerData();
  if (!IsAsync()) {
    RunBlocking();
    return;
  }
  certStatus_ = WS_None;
  if (authType_ != 0) {
    // Within the larger slack a fetch starts but the request still goes out with the present
    // certificate. Within the smaller one nothing is sent until HandleFetchEnd. This needs the
    // larger slack to report expiry whenever the smaller does, or the return below would leave
    // nothing under way.
    if (peerData_->IsExpired(kBackgroundSlack))
      StartFetch();
    if (peerData_->IsExpired(kBlockingSlack))
      return; // the request waits for the fetch
  }
  SendRequest();
}

bool PeerAuthOp::RefreshBlocking() {
  certStatus_ = authContext_->RefreshBlock(static_cast<int>(TimeLeft()));
  if (certStatus_ != 0) {
    Finish(WS_PeerAuth_GetCertFailure);
    return false;
  }
  peerData_ = authContext_->GetPeerData();
  return true;
}

void PeerAuthOp::RunBlocking() {
  if (authType_ != 0 && peerData_->IsExpired(kBlockingSlack) && !RefreshBlocking())
    return;
  bool refreshed = false;
  for (;;) {
    int status = Exchange();
    // The flag limits this to one retry; a second refusal falls through and ends the operation
    // with the server's status.
    if (CertificateRefused(status) && !refreshed) {
      refreshed = true;
      client_.Reset();
      socket_->Close();
      if (!RefreshBlocking())
        return;
      continue; // a new connection with the new certificate
    }
    if (status != 0) {
      Finish(status);
      return;
    }
    InstallSession();
    return;
  }
}

// One connection's exchange, blocking: 0 when authenticated.
int PeerAuthOp::Exchange() {
  if (int status = socket_->ConnectBlock(server_, GetConnectTimeout()))
    return status;
  if (authType_ == 0)
    return 0;
  SmartPtr<ByteBuffer> request = client_.Start(peerData_, authType_, lengthWidth_);
  // HandleMessage puts the next message into request, or null once the completion is accepted,
  // which ends the loop.
  while (request) {
    if (int status = socket_->SendMsgBlock(request, GetSendTimeout()))
      return status;
    SmartPtr<ByteBuffer> reply;
    if (int status = socket_->RecvMsgBlock(reply, GetReceiveTimeout()))
      return status;
    if (int status = client_.HandleMessage(*reply, request))
      return status;
  }
  return 0;
}

void PeerAuthOp::StartFetch() {
  certStatus_ = WS_Pending;
  SmartPtr<LightGetCertOp> fetch = new LightGetCertOp;
  Track(fetch, kFetchStep);
  authContext_->RefreshAsync(fetch, -1);
}

// The socket must be a QueueSocket on this path, as the cast is unchecked. The tag lets
// CallbackHook tell socket steps from the fetch.
void PeerAuthOp::QueueStep(SocketOp *op, DWORD timeoutMs) {
  SmartPtr<SocketOp> held = op;
  Track(held, kSocketStep);
  static_cast<QueueSocket *>(socket_.Get())->QueueOp(held, static_cast<int>(timeoutMs));
}

void PeerAuthOp::SendRequest() {
  QueueStep(new ConnectOp(socket_.Get(), server_), connectTimeout_);
  if (authType_ == 0)
    return;
  // Start runs while the step is being queued, not when it is sent, so the client leaves Idle at
  // once. HandleFetchEnd relies on that to know that a request is out.
  QueueStep(new SendMsgOp(socket_.Get(), client_.Start(peerData_, authType_, lengthWidth_)), sendTimeout_);
  QueueStep(new RecvMsgOp(socket_.Get()), receiveTimeout_);
}

void PeerAuthOp::CallbackHook(const SmartPtr<AsyncOp> &op, int param) {
  if (param == kFetchStep) {
    HandleFetchEnd(*op);
    return;
  }
  if (op->IsKilled() || op->GetStatus() != 0) {
    Finish(op->IsKilled() ? WS_Killed : op->GetStatus());
    return;
  }
  if (authType_ == 0) {
    Finish(0);
    return;
  }
  // The ends of connects and sends need no action, since the next step is already queued.
  if (auto *recv = dynamic_cast<RecvMsgOp *>(op.Get()))
    HandleReceived(*recv->GetMessage());
}

void PeerAuthOp::HandleFetchEnd(AsyncOp &fetch) {
  certStatus_ = fetch.GetStatus();
  if (auto *light = dynamic_cast<LightGetCertOp *>(&fetch); light && light->GetResult())
    peerData_ = light->GetResult();
  // The new certificate is kept with status 0, so a later refusal can resend at once without
  // another fetch.
  if (client_.GetState() != PeerAuthClient::Idle)
    return; // the request went out already
  if (certStatus_ != 0) {
    Finish(WS_PeerAuth_GetCertFailure);
    return;
  }
  certStatus_ = kResent;
  socket_->Close();
  SendRequest();
}

void PeerAuthOp::HandleReceived(const ByteBuffer &message) {
  SmartPtr<ByteBuffer> reply;
  int status = client_.HandleMessage(message, reply);
  if (CertificateRefused(status)) {
    client_.Reset();
    // Status 0 means a background fetch has already brought a newer certificate, so it is used
    // now. WS_None means none was fetched, so one is. While a fetch is pending, the Reset above
    // makes HandleFetchEnd resend. Anything else is a failed fetch or a used-up retry.
    if (certStatus_ == 0) {
      certStatus_ = kResent;
      socket_->Close();
      SendRequest();
    } else if (certStatus_ == WS_None) {
      StartFetch();
    } else if (certStatus_ != WS_Pending) {
      Finish(WS_PeerAuth_GetCertFailure);
    }
    return;
  }
  if (status != 0) {
    Finish(status);
    return;
  }
  if (!reply) {
    InstallSession();
    return;
  }
  QueueStep(new SendMsgOp(socket_.Get(), reply), sendTimeout_);
  QueueStep(new RecvMsgOp(socket_.Get()), receiveTimeout_);
}

void PeerAuthOp::InstallSession() {
  // The transform goes on before Finish, so it is in place when the operation is reported done.
  if (client_.GetSession() && (authType_ == 1 || authType_ == 2))
    socket_->AddTransform(new CryptTransform(client_.GetSession()));
  Finish(0);
}
} // namespace ZANAPI
