// Asks one directory server (service 2), in one message, for the contents of several
// paths; each path's replies become a list of DirEntity records.
#pragma once
#include "ZANAPI/ServerRequestOp.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ZANAPI {
class DirEntity : public RefCount {
public:
  struct DataObject {
    std::string type;
    SmartPtr<ByteBuffer> data;
  };
  struct ACLEntry {
    uint8_t groupType;
    uint32_t value1, value2;
    uint16_t value3;
  };

  // Empty unless the net address holds at least 6 bytes (address, then port).
  IPAddr GetNetAddress() const;

  uint8_t type = 0; // 'D' directory, 'S' service
  std::u16string path, name, displayName;
  uint32_t numberA = 0, numberB = 0, numberC = 0;
  uint32_t pairDFirst = 0, pairEFirst = 0, numberF = 0, pairDSecond = 0, pairESecond = 0;
  bool directoryFlag = false;
  SmartPtr<ByteBuffer> netAddress;
  std::vector<DataObject> dataObjects;
  std::vector<ACLEntry> aclEntries;
};

class GetEntityRequest : public RefCount {
public:
  static constexpr uint32_t kDefaultFlags = 0x06020837;

  void Pack(class WriteBuffer &out, int form) const;
  // Stores and returns the result: 0 after the last reply, WS_ServerReq_Recv before it.
  int ParseReply(const ByteBuffer &reply);
  void ClearResults();

  uint32_t getFlags = kDefaultFlags;
  std::u16string path;
  std::set<std::string> dataObjectTypes;
  std::vector<SmartPtr<DirEntity>> results;
  std::map<std::u16string, std::list<SmartPtr<DirEntity>>> index;
  int status = WS_None;
};

class GetMultiDirOp : public ServerRequestOp {
public:
  explicit GetMultiDirOp(const SmartPtr<ServerContext> &context);

  void AddPath(const std::u16string &path);
  const std::vector<SmartPtr<GetEntityRequest>> &GetRequests() const { return requests_; }

  uint32_t getFlags = GetEntityRequest::kDefaultFlags;
  std::set<std::string> dataObjectTypes;

protected:
  int GetNextRequest() override;
  int HandleReply() override;
  void ResetHook() override;

private:
  std::vector<SmartPtr<GetEntityRequest>> requests_;
  size_t current_ = 0;
  int failures_ = 0;
};
} // namespace ZANAPI
