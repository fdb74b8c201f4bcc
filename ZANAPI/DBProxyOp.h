// A request to the database-proxy servers (service 14): one message of a message type,
// a sub type and request data; the data of every reply is joined until the last one.
#pragma once
#include "ZANAPI/ServerRequestOp.h"
#include "ZANAPI/WriteBuffer.h"

#include <string>

namespace ZANAPI {
class DBProxyOp : public ServerRequestOp {
public:
  static constexpr uint16_t kService = 14;

  explicit DBProxyOp(const SmartPtr<ServerContext> &context) : ServerRequestOp(context) {}

  uint16_t messageType = 0;
  uint16_t subType = 0;
  SmartPtr<ByteBuffer> requestData;

  uint16_t GetReplyMessageType() const { return replyMessageType_; }
  uint16_t GetReplySubType() const { return replySubType_; }
  const std::string &GetReplyText() const { return replyText_; }
  SmartPtr<ByteBuffer> GetReplyData() const { return replyData_; }

protected:
  int GetNextRequest() override;
  int HandleReply() override;

private:
  uint16_t replyMessageType_ = 0;
  uint16_t replySubType_ = 0;
  WriteBuffer accumulator_;
  SmartPtr<ByteBuffer> replyData_;
  std::string replyText_;
};
} // namespace ZANAPI
