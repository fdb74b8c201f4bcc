// A server on 127.0.0.1 and a free port, run on a thread of its own: it serves one
// connection at a time with the given handler and stops when destroyed. Every wait is
// bounded, so a stuck peer cannot hold it up for long.
#pragma once
#include "ZANAPI/ZANSocket/IPAddr.h"
#include "win32/winsock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace zanapi_test {
class Connection {
public:
  Connection(SOCKET s, std::chrono::milliseconds limit);
  ~Connection();
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;

  bool ReadExact(size_t n, std::string &out);
  // One message of the online service: 4-byte length (itself included), then the body.
  bool ReadMessage(std::string &body);
  // Up to and including the blank line that ends a request's headers.
  bool ReadHttpRequest(std::string &head);
  bool SendAll(const std::string &bytes);
  void SendMessage(const std::string &body); // adds the 4-byte length
  // Waits until the peer closes or the connection's time is up.
  void WaitForClose();
  void Close();

private:
  bool WaitReadable();

  SOCKET socket_;
  std::chrono::steady_clock::time_point deadline_;
};

class LoopbackServer {
public:
  using Handler = std::function<void(Connection &)>;
  explicit LoopbackServer(Handler handler, std::chrono::milliseconds perConnection = std::chrono::seconds(5));
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer &) = delete;
  LoopbackServer &operator=(const LoopbackServer &) = delete;

  uint16_t Port() const { return port_; }
  ZANAPI::IPAddr Address() const;
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  int Connections() const { return connections_; }

  // A port on which nothing listens (bound, then closed).
  static uint16_t FreePort();

private:
  void Run();

  Handler handler_;
  std::chrono::milliseconds perConnection_;
  SOCKET listener_ = INVALID_SOCKET;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// Little-endian fields for the servers' replies.
void PutShort(std::string &out, uint16_t v);
void PutLong(std::string &out, uint32_t v);
void PutText16(std::string &out, const std::string &text); // u16 byte count, bytes
void PutWide(std::string &out, const std::u16string &text); // u16 unit count, UTF-16LE
uint16_t GetShort(const std::string &in, size_t &at);
uint32_t GetLong(const std::string &in, size_t &at);
std::string GetText16(const std::string &in, size_t &at);
std::u16string GetWide(const std::string &in, size_t &at); // u16 unit count, UTF-16LE
} // namespace zanapi_test
