/*
 * Drives one socket operation from its first try to its final status. Start tries the work; on
 * WS_TimedOut a blocking run waits inside Continue, while an asynchronous one is handed to the
 * socket thread, which calls ContinueStep until it returns true. The send operation keeps its
 * position between these calls.
 */
#include "ZANAPI/ZANSocket/SocketOp.h"
#include "ZANAPI/ZANAPICore.h"

namespace ZANAPI {
SocketOp::SocketOp(AsyncSocket *socket) : socket_(socket) {}

SocketOp::~SocketOp() = default;

void SocketOp::SetWants(bool read, bool write, bool except) {
  wants_[Read] = read;
  wants_[Write] = write;
  wants_[Except] = except;
}

void SocketOp::RunHook() {
  if (!socket_) {
    Finish(WS_SocketOp_InvalidSocket);
    return;
  }
  int status = Start();
  if (status == WS_TimedOut) {
    if (IsAsync()) {
      ZANAPICore::AddSocketOp(this);
      // Returns without Finish: the operation stays pending until a ContinueStep, a timeout or a
      // kill ends it.
      return;
    }
    status = Continue();
  }
  Finish(status);
}

bool SocketOp::ContinueStep() {
  if (!IsPending()) { // finished by the timer thread, killed, or finished elsewhere
    registered_ = false;
    return true;
  }
  int status = Continue();
  if (status != WS_TimedOut) {
    // Cleared before Finish so that CleanupHook does not call RemoveSocketOp; the stepping thread
    // drops the operation itself when it gets true.
    registered_ = false;
    Finish(status);
  }
  return !IsPending();
}

void SocketOp::CleanupHook() {
  if (registered_)
    ZANAPICore::RemoveSocketOp(this);
}

ConnectOp::ConnectOp(AsyncSocket *socket, const IPAddr &destination) : SocketOp(socket), destination_(destination) {
  // Winsock's select reports a completed connect as writable and a failed one in the except set,
  // so both are needed.
  SetWants(false, true, true);
}

int ConnectOp::Start() { return socket_->Connect(destination_); }

int ConnectOp::Continue() { return socket_->WaitForConnect(TimeLeft()); }

int CloseOp::Continue() {
  socket_->Close();
  return 0;
}

SendBytesOp::SendBytesOp(AsyncSocket *socket, const SmartPtr<ByteBuffer> &data) : SocketOp(socket), data_(data) {
  SetWants(false, true, false);
}

void SendBytesOp::SetSendBytes(const SmartPtr<ByteBuffer> &bytes) {
  sending_ = bytes;
  position_ = 0;
}

int SendBytesOp::Start() {
  SetSendBytes(data_);
  return Continue();
}

int SendBytesOp::Continue() {
  uint32_t length = sending_ ? sending_->length() : 0;
  // Covers null or empty data, and also a last part that was sent just as the time ran out.
  if (position_ >= length)
    return 0;
  for (;;) {
    socket_->WaitForWritable(TimeLeft());
    int sent = 0;
    int status = socket_->Send(sending_->data() + position_, static_cast<int>(length - position_), sent);
    if (sent > 0)
      position_ += static_cast<uint32_t>(sent);
    if (status != WS_TimedOut)
      return status;
    if (TimeLeft() == 0)
      return WS_TimedOut;
    if (position_ >= length)
      return 0;
  }
}
} // namespace ZANAPI
