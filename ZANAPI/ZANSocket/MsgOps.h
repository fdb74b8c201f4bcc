// The online service's length-prefixed messages and the downloads' CR LF lines.
// A message on the wire: [length, the socket's width (1, 2 or 4), itself included][body];
// received lengths must lie above the width and below 256000.
#pragma once
#include "ZANAPI/ZANSocket/RecvBytesOp.h"

#include <string>

namespace ZANAPI {
class SendMsgOp : public SendBytesOp {
public:
  // message: the whole message with its length field; the socket's transforms apply.
  SendMsgOp(AsyncSocket *socket, const SmartPtr<ByteBuffer> &message) : SendBytesOp(socket, message) {}
  int Start() override;
};

class RecvMsgOp : public RecvBytesOp {
public:
  static constexpr uint32_t kLengthLimit = 256000;

  explicit RecvMsgOp(AsyncSocket *socket) : RecvBytesOp(0, socket) {}
  int Start() override;
  int Continue() override;
  SocketOp *Clone() override { return new RecvMsgOp(socket_.Get()); }
  // The body without its length field, after the socket's receive transforms.
  SmartPtr<ByteBuffer> GetMessage() const { return message_; }

private:
  int LengthStep();
  int BodyStep();

  SmartPtr<ByteBuffer> message_;
  int state_ = 1;
  uint8_t width_ = 4;
};

class RecvCRMsgOp : public SocketOp {
public:
  // A longer line fails the op (WS_InvalidMessage), so a peer cannot grow it without end.
  static constexpr uint32_t kMaxLineBytes = 16384;

  explicit RecvCRMsgOp(AsyncSocket *socket);
  int Start() override;
  int Continue() override;
  SocketOp *Clone() override { return new RecvCRMsgOp(socket_.Get()); }
  // The line without CR LF, followed by one zero byte.
  SmartPtr<ByteBuffer> GetLine() const { return result_; }
  // Such a line as text, without its zero byte.
  static std::string LineText(const ByteBuffer &line) {
    return std::string(reinterpret_cast<const char *>(line.data()), line.length() ? line.length() - 1 : 0);
  }

private:
  WriteBuffer line_;
  SmartPtr<ByteBuffer> result_;
};
} // namespace ZANAPI
