#include "ZANAPI/DBProxyOp.h"
#include "ZANAPI/ReadBuffer.h"

namespace ZANAPI {
int DBProxyOp::GetNextRequest() {
  WriteBuffer message(GetLengthFieldSize(), true);
  message.AppendByte(5);
  message.AppendShort(kService);
  message.AppendShort(messageType);
  message.AppendShort(subType);
  if (requestData)
    message.AppendBytes(requestData->data(), requestData->length());
  request_ = message.ToByteBuffer(true);
  return WS_ServerReq_Recv;
}

int DBProxyOp::HandleReply() {
  ReadBuffer in(*reply_);
  uint8_t headerType = in.ReadByte();
  uint16_t service = in.ReadShort();
  replyMessageType_ = in.ReadShort();
  replySubType_ = in.ReadShort();
  int status = static_cast<int16_t>(in.ReadShort());
  in.ReadString(replyText_, 2);
  auto more = static_cast<int8_t>(in.ReadByte());
  if (headerType != 5 || service != kService)
    return InvalidReplyHeader();
  uint32_t rest = in.remaining();
  accumulator_.AppendBytes(in.ReadBytes(rest), rest);
  if (more >= 0)
    return WS_ServerReq_Recv;
  replyData_ = accumulator_.ToByteBuffer(true);
  return status;
}
} // namespace ZANAPI
