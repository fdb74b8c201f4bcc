// Stand-ins for the online service's directory and database-proxy servers, speaking the
// client's message framing (4-byte lengths) on loopback.
#pragma once
#include "LoopbackServer.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zanapi_test {
// How a server treats a connection.
enum class Behaviour { Answer, CloseAtOnce, Stall, BadHeader };

struct DirEntry {
  char type = 'S';
  std::u16string path, name;
  ZANAPI::IPAddr address; // services only
};

struct DirAnswer {
  int16_t status = 0;
  std::vector<DirEntry> entries;
  bool split = false; // the entries in two replies (more = 0, then 0x80)
};

// Service 2, query 113: one reply per path (type 3), in the flags the client asked for.
class DirectoryServer {
public:
  DirectoryServer();
  void Set(const std::u16string &path, DirAnswer answer);
  std::atomic<Behaviour> behaviour{Behaviour::Answer};
  uint16_t Port() const { return server_->Port(); }
  ZANAPI::IPAddr Address() const { return server_->Address(); }
  int Connections() const { return server_->Connections(); }
  int Requests() const { return requests_; }

private:
  void Serve(Connection &c);
  std::string Reply(uint32_t flags, const DirAnswer &answer, size_t first, size_t count, bool last);

  std::mutex lock_;
  std::map<std::u16string, DirAnswer> answers_;
  std::atomic<int> requests_{0};
  std::unique_ptr<LoopbackServer> server_;
};

struct PatchRecord {
  std::string text1, text2;
  uint32_t checksum = 0, size = 0;
  std::string text3, text4, text5, text6;
  bool flag = false;
  std::string padding; // extra bytes at the end of the record
};

struct VersionAnswer {
  int16_t status = 0;
  std::string text1, text2;
  std::vector<PatchRecord> records;
  int subTypeOffset = 1; // the reply carries the request's sub type plus this
  bool split = false;    // the data in two replies
};

struct VersionRequest {
  uint16_t messageType = 0, subType = 0;
  std::string product, language, version;
  std::vector<std::string> texts;
  bool flag = false;
};

// Service 14, message 1004: answers version checks by product and installed version.
class DBProxyServer {
public:
  DBProxyServer();
  void Set(const std::string &product, const std::string &version, VersionAnswer answer);
  std::atomic<Behaviour> behaviour{Behaviour::Answer};
  uint16_t Port() const { return server_->Port(); }
  ZANAPI::IPAddr Address() const { return server_->Address(); }
  int Connections() const { return server_->Connections(); }
  int Requests() const { return requests_; }
  std::vector<VersionRequest> Seen();

private:
  void Serve(Connection &c);

  std::mutex lock_;
  std::map<std::pair<std::string, std::string>, VersionAnswer> answers_;
  std::vector<VersionRequest> seen_;
  std::atomic<int> requests_{0};
  std::unique_ptr<LoopbackServer> server_;
};

// The directory entity of a service at an address, as a directory server carries it.
DirEntry ServiceAt(const std::u16string &name, const ZANAPI::IPAddr &address);
} // namespace zanapi_test
