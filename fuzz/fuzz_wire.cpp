// Replies on the wire from the fuzzer, sent by a loopback server the moment a client
// connects (then the connection closes): an HTTP download's status and header lines and
// body, an FTP download's replies, and CR LF lines read one after another. The first byte
// picks the reader.
#include "ZANAPI/FTPGetOp.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANSocket/QueueSocket.h"
#include "win32/winsock.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace {
using namespace ZANAPI;
constexpr int kTimeLimitMs = 500; // a reply that stops short waits no longer than this

class Server {
public:
  Server() {
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a);
    listen(listener_, 16);
    int length = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &length);
    port_ = ntohs(a.sin_port);
    std::thread([this] { Run(); }).detach();
  }
  void SetReply(std::string reply) {
    std::lock_guard<std::mutex> lock(lock_);
    reply_ = std::move(reply);
  }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

private:
  void Run() {
    for (;;) {
      SOCKET client = accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET)
        continue;
      std::string reply;
      {
        std::lock_guard<std::mutex> lock(lock_);
        reply = reply_;
      }
      for (size_t sent = 0; sent < reply.size();) {
        int n = send(client, reply.data() + sent, static_cast<int>(reply.size() - sent), 0);
        if (n <= 0)
          break;
        sent += size_t(n);
      }
      shutdown(client, SD_SEND);
      closesocket(client);
    }
  }
  SOCKET listener_ = INVALID_SOCKET;
  uint16_t port_ = 0;
  std::mutex lock_;
  std::string reply_;
};

Server &TheServer() {
  static Server server;
  return server;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < 1)
    return 0;
  Server &server = TheServer();
  server.SetReply(std::string(reinterpret_cast<const char *>(bytes) + 1, size - 1));
  switch (bytes[0] % 3) {
  case 0: {
    SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + server.HostPort() + "/x");
    op->RunBlock(kTimeLimitMs);
    break;
  }
  case 1: {
    SmartPtr<FTPGetOp> op = new FTPGetOp("ftp://" + server.HostPort() + "/x", false);
    op->RunBlock(kTimeLimitMs);
    break;
  }
  default: {
    SmartPtr<AsyncSocket> socket = new BlockingSocket(AsyncSocket::Stream);
    if (socket->ConnectBlock(IPAddr(server.HostPort()), kTimeLimitMs) == 0) {
      SmartPtr<ByteBuffer> line;
      for (int i = 0; i < 1000 && socket->RecvCRMsgBlock(line, kTimeLimitMs) == 0; ++i) {
      }
    }
    socket->Close();
    break;
  }
  }
  return 0;
}
