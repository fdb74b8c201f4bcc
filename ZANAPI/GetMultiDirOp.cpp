#include "ZANAPI/GetMultiDirOp.h"
#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/WriteBuffer.h"

namespace ZANAPI {
namespace {
constexpr uint16_t kService = 2;
constexpr uint16_t kQuery = 113;
constexpr uint16_t kReply = 3;

// Counts are unsigned on this wire.
void ReadWide(ReadBuffer &in, std::u16string &out) { in.ReadWStringOfLength(out, in.ReadShort()); }
void ReadShortText(ReadBuffer &in, std::string &out) { in.ReadStringOfLength(out, in.ReadByte()); }
SmartPtr<ByteBuffer> ReadBytes(ReadBuffer &in, uint32_t n) { return new ByteBuffer(in.ReadBytes(n), n); }

bool Has(uint32_t flags, uint32_t bit) { return (flags & bit) != 0; }

SmartPtr<DirEntity> ReadEntity(ReadBuffer &in, uint32_t flags) {
  SmartPtr<DirEntity> e = new DirEntity;
  if (Has(flags, 0x10))
    e->type = in.ReadByte();
  bool dirBits = Has(flags, 0x1) || Has(flags, 0x4);
  if (e->type == 'S' || !dirBits) {
    if (Has(flags, 0x1000000))
      ReadWide(in, e->path);
    if (Has(flags, 0x2000000))
      ReadWide(in, e->name);
    if (Has(flags, 0x4000000))
      e->netAddress = ReadBytes(in, in.ReadByte());
  } else if (e->type == 'D' || !Has(flags, 0x2)) {
    if (Has(flags, 0x10000))
      ReadWide(in, e->path);
    if (Has(flags, 0x20000))
      ReadWide(in, e->name);
    if (Has(flags, 0x40000))
      e->directoryFlag = in.ReadByte() != 0;
  }
  if (Has(flags, 0x20))
    ReadWide(in, e->displayName);
  if (Has(flags, 0x100))
    e->numberA = in.ReadLong();
  if (Has(flags, 0x40))
    e->numberC = in.ReadLong();
  if (Has(flags, 0x80))
    e->numberF = in.ReadLong();
  if (Has(flags, 0x2000))
    e->numberB = in.ReadLong();
  if (Has(flags, 0x8000)) {
    e->pairDFirst = in.ReadLong();
    e->pairDSecond = in.ReadLong();
  }
  if (Has(flags, 0x4000)) {
    e->pairEFirst = in.ReadLong();
    e->pairESecond = in.ReadLong();
  }
  if (Has(flags, 0x800)) {
    uint16_t count = in.ReadShort();
    for (uint16_t i = 0; i < count; ++i) {
      DirEntity::DataObject object;
      ReadShortText(in, object.type);
      if (Has(flags, 0x400))
        object.data = ReadBytes(in, in.ReadShort());
      e->dataObjects.push_back(object);
    }
  }
  if (Has(flags, 0x1000)) {
    uint16_t groups = in.ReadShort();
    for (uint16_t g = 0; g < groups; ++g) {
      uint8_t groupType = in.ReadByte();
      uint16_t count = in.ReadShort();
      for (uint16_t i = 0; i < count; ++i) {
        DirEntity::ACLEntry entry{groupType, 0, 0, 0};
        entry.value1 = in.ReadLong();
        entry.value2 = in.ReadLong();
        entry.value3 = in.ReadShort();
        e->aclEntries.push_back(entry);
      }
    }
  }
  return e;
}
} // namespace

IPAddr DirEntity::GetNetAddress() const {
  IPAddr address;
  if (netAddress && netAddress->length() >= 6)
    address.SetRawAddress(netAddress->data());
  return address;
}

void GetEntityRequest::Pack(WriteBuffer &out, int form) const {
  uint32_t flags = getFlags;
  if (Has(flags, 0x2) && (Has(flags, 0x1) || Has(flags, 0x4)))
    flags |= 0x10;
  out.AppendLong(flags);
  if (form == 0)
    out.AppendShort(0);
  else
    out.AppendByte('D');
  out.AppendWString(path, 2);
  out.AppendShort(static_cast<uint16_t>(dataObjectTypes.size()));
  for (const std::string &type : dataObjectTypes)
    out.AppendString(type, 1);
}

void GetEntityRequest::ClearResults() {
  results.clear();
  index.clear();
}

int GetEntityRequest::ParseReply(const ByteBuffer &reply) {
  ReadBuffer in(reply);
  uint8_t headerType = in.ReadByte();
  uint16_t service = in.ReadShort();
  uint16_t messageType = in.ReadShort();
  if (headerType != 5 || service != kService || messageType != kReply)
    return status = WS_ServerReq_InvalidReplyHeader;
  int replyStatus = static_cast<int16_t>(in.ReadShort());
  if (replyStatus < 0)
    return status = replyStatus;
  uint8_t more = in.ReadByte();
  uint32_t flags = in.ReadLong();
  uint16_t count = in.ReadShort();
  for (uint16_t i = 0; i < count; ++i)
    results.push_back(ReadEntity(in, flags));
  return status = (more & 0x80) ? WS_Success : WS_ServerReq_Recv;
}

GetMultiDirOp::GetMultiDirOp(const SmartPtr<ServerContext> &context) : ServerRequestOp(context) { SetLengthFieldSize(4); }

void GetMultiDirOp::AddPath(const std::u16string &path) {
  SmartPtr<GetEntityRequest> request = new GetEntityRequest;
  request->path = path;
  request->getFlags = getFlags;
  request->dataObjectTypes = dataObjectTypes;
  requests_.push_back(request);
}

int GetMultiDirOp::GetNextRequest() {
  WriteBuffer message(GetLengthFieldSize(), true);
  message.AppendByte(5);
  message.AppendShort(kService);
  message.AppendShort(kQuery);
  message.AppendShort(0);
  message.AppendByte(static_cast<uint8_t>(requests_.size()));
  for (const auto &request : requests_)
    request->Pack(message, 1);
  request_ = message.ToByteBuffer(true);
  current_ = 0;
  return WS_ServerReq_Recv;
}

int GetMultiDirOp::HandleReply() {
  if (current_ >= requests_.size()) {
    GetEntityRequest scratch;
    return scratch.ParseReply(*reply_);
  }
  GetEntityRequest &request = *requests_[current_];
  int status = request.ParseReply(*reply_);
  if (status != WS_ServerReq_Recv) {
    if (status != WS_Success)
      ++failures_;
    ++current_;
  }
  if (current_ < requests_.size())
    return WS_ServerReq_Recv;
  if (failures_ == 0)
    return WS_Success;
  return failures_ == static_cast<int>(requests_.size()) ? WS_DirServ_MultiGetFailedAllRequests
                                                          : WS_DirServ_MultiGetPartialFailure;
}

// The failure count starts again with each server, or failures of a server given up on
// would count against the answers of the next.
void GetMultiDirOp::ResetHook() {
  for (auto &request : requests_)
    request->ClearResults();
  failures_ = 0;
}
} // namespace ZANAPI
