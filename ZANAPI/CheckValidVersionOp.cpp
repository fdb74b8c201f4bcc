#include "ZANAPI/CheckValidVersionOp.h"
#include "ZANAPI/ReadBuffer.h"

namespace ZANAPI {
namespace {
SmartPtr<PatchData> ReadRecord(ReadBuffer &record) {
  SmartPtr<PatchData> patch = new PatchData;
  record.ReadString(patch->text4, 2);
  record.ReadString(patch->text5, 2);
  patch->checksum = record.ReadLong();
  patch->size = record.ReadLong();
  record.ReadString(patch->text6, 2);
  record.ReadString(patch->text7, 2);
  record.ReadString(patch->text8, 2);
  record.ReadString(patch->text9, 2);
  patch->recordFlag = record.ReadBool();
  patch->fromVersionCheck = true;
  return patch;
}
} // namespace

CheckValidVersionOp::CheckValidVersionOp(const std::string &productName, const SmartPtr<ServerContext> &context)
    : DBProxyOp(context), product(productName) {
  Reset();
}

void CheckValidVersionOp::Reset() {
  ResetHook();
  SetLengthFieldSize(4);
  versionData = new VersionData;
  replyText1_.clear();
  replyText2_.clear();
  sendFlag = true;
}

bool CheckValidVersionOp::IsAnswered(int status) {
  return status == WS_Success || status == WS_DBProxyServ_OutOfDate || status == WS_DBProxyServ_OutOfDateNoUpdate ||
         status == WS_DBProxyServ_ValidNotLatest;
}

void CheckValidVersionOp::RunHook() {
  messageType = kMessageType;
  subType = versionSubType;
  WriteBuffer data;
  data.AppendString(product, 2);
  data.AppendString(versionData->text1, 2);
  data.AppendString(versionData->text2, 2);
  data.AppendByte(static_cast<uint8_t>(versionData->texts.size()));
  for (const std::string &text : versionData->texts)
    data.AppendString(text, 2);
  data.AppendBool(sendFlag);
  requestData = data.ToByteBuffer(true);
  DBProxyOp::RunHook();
}

int CheckValidVersionOp::HandleReply() {
  int status = DBProxyOp::HandleReply();
  if (!IsAnswered(status))
    return status;
  if (static_cast<int16_t>(GetReplySubType()) != versionSubType + 1)
    return InvalidReplyHeader();
  SmartPtr<ByteBuffer> data = GetReplyData();
  ReadBuffer in(*data);
  in.ReadString(replyText1_, 2);
  in.ReadString(replyText2_, 2);
  uint16_t count = in.ReadShort();
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t length = in.ReadShort();
    ReadBuffer record(in.ReadBytes(length), length); // bytes left over in a record are skipped
    SmartPtr<PatchData> patch = ReadRecord(record);
    patch->text1 = versionData->text1;
    patch->text3 = replyText1_;
    patches_.push_back(patch);
  }
  return status;
}
} // namespace ZANAPI
