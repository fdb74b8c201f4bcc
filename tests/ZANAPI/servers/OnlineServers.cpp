/*
 * Decodes the client's length-framed requests and sends the replies a test has prepared. For each
 * connection the LoopbackServer calls Serve on its own thread: Begin applies the behaviour and
 * reads one request, then Serve decodes it, looks up the answer and sends it in one message or
 * two. Tests call Set and Seen from another thread, so the answers and the recorded requests are
 * guarded by the lock, while the behaviour and the request counter are atomic. A std::out_of_range
 * during decoding drops the connection.
 */
#include "OnlineServers.h"

#include <cstring>

namespace zanapi_test {
namespace {
// Seven bytes: Header(2, 3, 0) gives 05, 02 00, 03 00, 00 00.
std::string Header(uint16_t service, uint16_t type, uint16_t subType) {
  std::string out(1, '\x05');
  PutShort(out, service);
  PutShort(out, type);
  PutShort(out, subType);
  return out;
}

// Reads a request, or false when the connection is to be dropped as the behaviour says.
bool Begin(Connection &c, Behaviour behaviour, std::string &request, std::atomic<int> &requests) {
  // Nothing is read here, so the connection is counted but no request is.
  if (behaviour == Behaviour::CloseAtOnce)
    return false;
  if (!c.ReadMessage(request))
    return false;
  // Counted once a whole message has arrived, so stalled and badly answered requests count too.
  ++requests;
  if (behaviour == Behaviour::Stall) {
    c.WaitForClose();
    return false;
  }
  if (behaviour == Behaviour::BadHeader) {
    // Every header field there, of header type 7 (a reply of another kind).
    c.SendMessage(std::string("\x07\x0e\x00\xec\x03\x02\x00\x00\x00\x00\x00\x80", 12));
    c.WaitForClose();
    return false;
  }
  return true;
}

bool Has(uint32_t flags, uint32_t bit) { return (flags & bit) != 0; }

// Writes just the fields whose bits the client set. An entity carries no field names, so the order
// of these checks is the wire format and must not change.
void PutEntity(std::string &out, uint32_t flags, const DirEntry &e) {
  if (Has(flags, 0x10))
    out.push_back(e.type);
  // Without bit 0x1 or 0x4 the service fields are used whatever the entry's type. With flags
  // 0x10011 a 'D' entry gets its type byte and then its path from the directory branch; with
  // 0x10010 it takes the service branch and gets the type byte only.
  bool dirBits = Has(flags, 0x1) || Has(flags, 0x4);
  char type = Has(flags, 0x10) ? e.type : 0;
  if (type == 'S' || !dirBits) {
    if (Has(flags, 0x1000000))
      PutWide(out, e.path);
    if (Has(flags, 0x2000000))
      PutWide(out, e.name);
    if (Has(flags, 0x4000000)) {
      // The length of what follows: four address bytes and two port bytes, copied in network
      // order, unlike the little-endian numbers elsewhere.
      out.push_back(6);
      const sockaddr_in &a = e.address.GetSockAddr();
      out.append(reinterpret_cast<const char *>(&a.sin_addr.s_addr), 4);
      out.append(reinterpret_cast<const char *>(&a.sin_port), 2);
    }
  } else if (type == 'D' || !Has(flags, 0x2)) {
    if (Has(flags, 0x10000))
      PutWide(out, e.path);
    if (Has(flags, 0x20000))
      PutWide(out, e.name);
    if (Has(flags, 0x40000))
      out.push_back(1);
  }
  if (Has(flags, 0x20))
    PutWide(out, e.name);
  // The list is in wire order, not in the order of the bit values; the zeros keep the layout
  // complete for a client that asked for these fields.
  for (uint32_t bit : {0x100u, 0x40u, 0x80u, 0x2000u})
    if (Has(flags, bit))
      PutLong(out, 0);
  for (uint32_t bit : {0x8000u, 0x4000u})
    if (Has(flags, bit))
      out.append(8, '\0');
  if (Has(flags, 0x800))
    PutShort(out, 0);
  if (Has(flags, 0x1000))
    PutShort(out, 0);
}
} // namespace

DirEntry ServiceAt(const std::u16string &name, const ZANAPI::IPAddr &address) {
  DirEntry e;
  e.type = 'S';
  e.name = name;
  e.path = u"/" + name;
  e.address = address;
  return e;
}

// server_ is declared last, so the lock and the answers exist before its thread can call Serve,
// and they outlive the server on destruction. DBProxyServer relies on the same order.
DirectoryServer::DirectoryServer()
    : server_(std::make_unique<LoopbackServer>([this](Connection &c) { Serve(c); })) {}

void DirectoryServer::Set(const std::u16string &path, DirAnswer answer) {
  std::lock_guard<std::mutex> lock(lock_);
  answers_[path] = std::move(answer);
}

// This message has no sub type, so the header is cut after five bytes and the status follows at
// once. first + count must not exceed the number of entries.
std::string DirectoryServer::Reply(uint32_t flags, const DirAnswer &answer, size_t first, size_t count, bool last) {
  std::string out = Header(2, 3, 0).substr(0, 5);
  PutShort(out, static_cast<uint16_t>(answer.status));
  out.push_back(last ? '\x80' : '\x00');
  PutLong(out, flags);
  PutShort(out, static_cast<uint16_t>(count));
  for (size_t i = first; i < first + count; ++i)
    PutEntity(out, flags, answer.entries[i]);
  return out;
}

void DirectoryServer::Serve(Connection &c) {
  std::string request;
  if (!Begin(c, behaviour, request, requests_))
    return;
  try {
    size_t at = 7; // header type, service, message type, sub type
    uint8_t count = static_cast<uint8_t>(request.at(at++));
    for (uint8_t i = 0; i < count; ++i) {
      uint32_t flags = GetLong(request, at);
      ++at; // entity kind
      std::u16string path = GetWide(request, at);
      uint16_t types = GetShort(request, at);
      // Each type is a length byte and that many bytes. They are skipped, as the answer depends on
      // the path alone: a length of 3 at offset 20 moves on to 24.
      for (uint16_t t = 0; t < types; ++t)
        at += 1 + static_cast<uint8_t>(request.at(at));
      DirAnswer answer;
      {
        // The answer is copied under the lock, so a slow send does not block Set. A path without
        // an answer gets status -1200.
        std::lock_guard<std::mutex> lock(lock_);
        auto found = answers_.find(path);
        answer = found != answers_.end() ? found->second : DirAnswer{-1200, {}, false};
      }
      // An error reply ends after the status, with no flags or entities.
      if (answer.status < 0) {
        std::string out = Header(2, 3, 0).substr(0, 5);
        PutShort(out, static_cast<uint16_t>(answer.status));
        c.SendMessage(out);
      } else if (answer.split && answer.entries.size() > 1) {
        // Five entries go out as two and three; the check for more than one entry keeps both parts
        // from being empty.
        size_t half = answer.entries.size() / 2;
        c.SendMessage(Reply(flags, answer, 0, half, false));
        c.SendMessage(Reply(flags, answer, half, answer.entries.size() - half, true));
      } else {
        c.SendMessage(Reply(flags, answer, 0, answer.entries.size(), true));
      }
    }
  } catch (const std::out_of_range &) {
    return; // a request it cannot read: the connection is dropped
  }
  c.WaitForClose();
}

DBProxyServer::DBProxyServer() : server_(std::make_unique<LoopbackServer>([this](Connection &c) { Serve(c); })) {}

void DBProxyServer::Set(const std::string &product, const std::string &version, VersionAnswer answer) {
  std::lock_guard<std::mutex> lock(lock_);
  answers_[{product, version}] = std::move(answer);
}

std::vector<VersionRequest> DBProxyServer::Seen() {
  std::lock_guard<std::mutex> lock(lock_);
  return seen_;
}

void DBProxyServer::Serve(Connection &c) {
  std::string request;
  if (!Begin(c, behaviour, request, requests_))
    return;
  VersionRequest seen;
  try {
    // Skips the header type and the service.
    size_t at = 3;
    seen.messageType = GetShort(request, at);
    seen.subType = GetShort(request, at);
    seen.product = GetText16(request, at);
    seen.language = GetText16(request, at);
    seen.version = GetText16(request, at);
    uint8_t count = static_cast<uint8_t>(request.at(at++));
    for (uint8_t i = 0; i < count; ++i)
      seen.texts.push_back(GetText16(request, at));
    seen.flag = request.at(at) != 0;
  } catch (const std::out_of_range &) {
    return;
  }
  VersionAnswer answer;
  {
    std::lock_guard<std::mutex> lock(lock_);
    // Recorded before the lookup, so requests without a prepared answer show up in Seen as well.
    seen_.push_back(seen);
    auto found = answers_.find({seen.product, seen.version});
    answer = found != answers_.end() ? found->second : VersionAnswer{-2801, "", "", {}, 1, false};
  }
  std::string data;
  PutText16(data, answer.text1);
  PutText16(data, answer.text2);
  PutShort(data, static_cast<uint16_t>(answer.records.size()));
  for (const PatchRecord &r : answer.records) {
    // Built apart because its length, padding included, goes in front of it.
    std::string record;
    PutText16(record, r.text1);
    PutText16(record, r.text2);
    PutLong(record, r.checksum);
    PutLong(record, r.size);
    for (const std::string *t : {&r.text3, &r.text4, &r.text5, &r.text6})
      PutText16(record, *t);
    record.push_back(r.flag ? 1 : 0);
    record += r.padding;
    PutShort(data, static_cast<uint16_t>(record.size()));
    data += record;
  }
  auto reply = [&](const std::string &part, bool last) {
    // An offset of 1 answers sub type 1 with 2; another offset lets a test send a reply of a
    // different sub type.
    std::string out = Header(14, seen.messageType, static_cast<uint16_t>(seen.subType + answer.subTypeOffset));
    PutShort(out, static_cast<uint16_t>(answer.status));
    PutText16(out, last ? "done" : "more");
    out.push_back(last ? '\x80' : '\x00');
    c.SendMessage(out + part);
  };
  // Cuts the bytes in half without regard to records: 101 bytes become 50 and 51, so a text or
  // number may straddle the two replies.
  if (answer.split) {
    reply(data.substr(0, data.size() / 2), false);
    reply(data.substr(data.size() / 2), true);
  } else {
    reply(data, true);
  }
  c.WaitForClose();
}
} // namespace zanapi_test
