// Server replies from the fuzzer, as each request reads them: the directory's entity
// replies, the version check's patch list, the database proxy's header and the
// certificate server's key block, challenge and login replies. The first byte picks one.
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/CheckValidVersionOp.h"
#include "ZANAPI/DBProxyOp.h"
#include "ZANAPI/GetCertOp.h"
#include "ZANAPI/GetMultiDirOp.h"

namespace {
using namespace ZANAPI;

// Hands the reply to the op's own reader, as the request loop does (an unpack failure is
// the loop's to catch).
template <typename Op> struct Fed : Op {
  using Op::Op;
  int Feed(const uint8_t *bytes, uint32_t size) {
    this->reply_ = new ByteBuffer(bytes, size);
    try {
      return this->HandleReply();
    } catch (const ReadBufferException &) {
      return -1;
    }
  }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < 1)
    return 0;
  const uint8_t *reply = bytes + 1;
  auto length = static_cast<uint32_t>(size - 1);
  SmartPtr<ServerContext> servers = new ServerContext;
  switch (bytes[0] % 4) {
  case 0: {
    GetEntityRequest request;
    try {
      request.ParseReply(ByteBuffer(reply, length));
    } catch (const ReadBufferException &) {
    }
    break;
  }
  case 1: {
    SmartPtr<Fed<CheckValidVersionOp>> op = new Fed<CheckValidVersionOp>("product", servers);
    op->versionData = new VersionData;
    op->Feed(reply, length);
    break;
  }
  case 2: {
    SmartPtr<Fed<DBProxyOp>> op = new Fed<DBProxyOp>(servers);
    op->Feed(reply, length);
    break;
  }
  default: {
    SmartPtr<Fed<GetCertOp>> op = new Fed<GetCertOp>(new AuthContext(servers));
    // Each step reads its own reply: the key block, the challenge, the login.
    for (int step = 0; step < 3 && length > 0; ++step)
      if (op->Feed(reply, length) < 0)
        break;
    break;
  }
  }
  return 0;
}
