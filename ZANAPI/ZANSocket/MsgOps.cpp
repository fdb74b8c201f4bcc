/*
 * Adds message framing on top of the plain byte operations. A sent message passes through the
 * socket's transforms and then the ordinary send loop. A received one takes two reads on the same
 * operation, length then body, with a state number telling Continue which read it is resuming.
 * Lines are read bytewise until CR LF.
 */
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "common/LittleEndian.h"

namespace ZANAPI {
int SendMsgOp::Start() {
  SmartPtr<ByteBuffer> bytes = data_;
  if (int status = socket_->ApplySendTransforms(bytes))
    return status;
  SetSendBytes(bytes);
  return Continue();
}

int RecvMsgOp::Start() {
  state_ = 1;
  message_ = nullptr;
  width_ = socket_->GetLengthFieldSize();
  SetLengthWanted(width_);
  if (width_ != 1 && width_ != 2 && width_ != 4)
    return WS_RecvMsg_InvalidLengthFieldSize;
  if (int status = RecvBytesOp::Start())
    return status;
  return LengthStep();
}

int RecvMsgOp::Continue() {
  if (int status = RecvBytesOp::Continue())
    return status;
  return state_ == 1 ? LengthStep() : BodyStep();
}

int RecvMsgOp::LengthStep() {
  // Set before the body read starts, so that if it returns WS_TimedOut, the next Continue goes on
  // to BodyStep.
  state_ = 2;
  SmartPtr<ByteBuffer> field = GetResult();
  uint32_t length = GetLE(field->data(), field->length());
  // A length equal to the width would leave 0 wanted, which RecvBytesOp takes as "until the peer
  // closes". With width 2, the field 0A 00 means 10, so 8 body bytes follow.
  if (length <= width_ || length >= kLengthLimit)
    return WS_RecvMsg_InvalidMessageLength;
  SetLengthWanted(length - width_);
  if (int status = RecvBytesOp::Start())
    return status;
  return BodyStep();
}

int RecvMsgOp::BodyStep() {
  message_ = GetResult();
  return socket_->ApplyRecvTransforms(message_);
}

RecvCRMsgOp::RecvCRMsgOp(AsyncSocket *socket) : SocketOp(socket) { SetWants(true, false, false); }

int RecvCRMsgOp::Start() {
  line_.Reset();
  result_ = nullptr;
  return Continue();
}

int RecvCRMsgOp::Continue() {
  for (;;) {
    socket_->WaitForReadable(TimeLeft());
    uint8_t byte = 0;
    uint32_t n = 0;
    // One byte at a time, so nothing after the line's end is taken from the socket.
    int status = socket_->Recv(&byte, 1, n);
    if (status == WS_TimedOut) {
      if (TimeLeft() > 0)
        continue;
      return WS_TimedOut;
    }
    if (status != WS_Success)
      return status;
    if (line_.length() >= kMaxLineBytes)
      return WS_InvalidMessage;
    line_.AppendByte(byte);
    uint32_t length = line_.length();
    if (byte == '\n' && length >= 2 && line_.data()[length - 2] == '\r') {
      // "ab" CR LF has length 4: index 2 becomes zero and the size 3, leaving "ab" and its zero
      // byte.
      line_.SetByte(length - 2, 0);
      line_.Resize(length - 1);
      result_ = line_.ToByteBuffer(true);
      return 0;
    }
  }
}
} // namespace ZANAPI
