#include "LoopbackServer.h"

#include <algorithm>
#include <stdexcept>

namespace zanapi_test {
namespace {
sockaddr_in Loopback(uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  return a;
}

// Held in function-local statics, so Winsock starts before the first socket and is released at
// exit. Winsock counts its startups, so the two statics do not disturb each other.
struct WinsockUser {
  WinsockUser() {
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
  }
  ~WinsockUser() { WSACleanup(); }
};
} // namespace

// The limit covers the whole connection, not each read.
Connection::Connection(SOCKET s, std::chrono::milliseconds limit)
    : socket_(s), deadline_(std::chrono::steady_clock::now() + limit) {}

Connection::~Connection() { Close(); }

void Connection::Close() {
  if (socket_ != INVALID_SOCKET)
    closesocket(socket_);
  socket_ = INVALID_SOCKET;
}

// Waits for what is left of the limit: 1500 ms becomes 1 s and 500000 us. A close by the peer also
// counts as readable; recv then returns 0.
bool Connection::WaitReadable() {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  if (left.count() <= 0 || socket_ == INVALID_SOCKET)
    return false;
  fd_set set;
  FD_ZERO(&set);
  FD_SET(socket_, &set);
  timeval t{};
  t.tv_sec = static_cast<long>(left.count() / 1000);
  t.tv_usec = static_cast<long>(left.count() % 1000 * 1000);
  return select(0, &set, nullptr, nullptr, &t) == 1;
}

// recv may return less than asked for, hence the loop. It never asks for more than is missing, so
// bytes of the next message stay in the socket. On failure out may hold a partial read.
bool Connection::ReadExact(size_t n, std::string &out) {
  out.clear();
  while (out.size() < n) {
    if (!WaitReadable())
      return false;
    char block[4096];
    int want = static_cast<int>(std::min(n - out.size(), sizeof block));
    int got = recv(socket_, block, want, 0);
    if (got <= 0)
      return false;
    out.append(block, static_cast<size_t>(got));
  }
  return true;
}

// The length field counts its own four bytes: a body of 10 bytes is announced as 14. Lengths up to
// 4 or above 1 MiB are refused, so success means a body that is not empty.
bool Connection::ReadMessage(std::string &body) {
  std::string field;
  if (!ReadExact(4, field))
    return false;
  size_t at = 0;
  uint32_t length = GetLong(field, at);
  if (length <= 4 || length > (1u << 20))
    return false;
  return ReadExact(length - 4, body);
}

// Reads single bytes so that nothing past the blank line is taken from the socket. Gives up at 64
// KiB.
bool Connection::ReadHttpRequest(std::string &head) {
  head.clear();
  std::string byte;
  while (head.size() < 65536) {
    if (!ReadExact(1, byte))
      return false;
    head += byte;
    if (head.size() >= 4 && head.compare(head.size() - 4, 4, "\r\n\r\n") == 0)
      return true;
  }
  return false;
}

bool Connection::SendAll(const std::string &bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    int n = send(socket_, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (n <= 0)
      return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

void Connection::SendMessage(const std::string &body) {
  std::string message;
  PutLong(message, static_cast<uint32_t>(body.size() + 4));
  SendAll(message + body);
}

// Discards input until the peer closes or the deadline passes.
void Connection::WaitForClose() {
  std::string ignored;
  while (ReadExact(1, ignored)) {
  }
}

LoopbackServer::LoopbackServer(Handler handler, std::chrono::milliseconds perConnection)
    : handler_(std::move(handler)), perConnection_(perConnection) {
  static WinsockUser winsock;
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  // Port 0 lets the system pick a free port; getsockname then tells which.
  sockaddr_in a = Loopback(0);
  if (listener_ == INVALID_SOCKET || bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
      listen(listener_, 16) != 0)
    throw std::runtime_error("test server cannot listen");
  int length = sizeof a;
  getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &length);
  port_ = ntohs(a.sin_port);
  // Started last, when the socket listens and port_ is set, so Address() is good as soon as the
  // constructor returns.
  thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  // Joined before the listener is closed, as Run still uses it. This also waits for a handler that
  // is at work.
  thread_.join();
  closesocket(listener_);
}

ZANAPI::IPAddr LoopbackServer::Address() const {
  ZANAPI::IPAddr a;
  a.SetAddress(INADDR_LOOPBACK, port_);
  return a;
}

void LoopbackServer::Run() {
  while (!stop_) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(listener_, &set);
    timeval t{0, 20000}; // looks at the stop flag this often
    if (select(0, &set, nullptr, nullptr, &t) != 1)
      continue;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET)
      continue;
    ++connections_;
    Connection connection(client, perConnection_);
    // Runs on the accepting thread, so further clients wait in the backlog until it returns. The
    // handler must catch its own exceptions: one that left this thread would end the process.
    handler_(connection);
  }
}

// The port is free again on return, so the caller should bind it soon and be ready for it to be
// taken.
uint16_t LoopbackServer::FreePort() {
  static WinsockUser winsock;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a = Loopback(0);
  bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
  int length = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr *>(&a), &length);
  closesocket(s);
  return ntohs(a.sin_port);
}

// Low byte first: 0x1234 becomes 34 12.
void PutShort(std::string &out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void PutLong(std::string &out, uint32_t v) {
  PutShort(out, static_cast<uint16_t>(v));
  PutShort(out, static_cast<uint16_t>(v >> 16));
}

// The length has 16 bits, so the text may be at most 65535 bytes long.
void PutText16(std::string &out, const std::string &text) {
  PutShort(out, static_cast<uint16_t>(text.size()));
  out += text;
}

// The length counts characters, not bytes: u"Nick" is 04 00 and then eight bytes.
void PutWide(std::string &out, const std::u16string &text) {
  PutShort(out, static_cast<uint16_t>(text.size()));
  for (char16_t c : text)
    PutShort(out, static_cast<uint16_t>(c));
}

// Checks before it reads, so at is unchanged when it throws.
uint16_t GetShort(const std::string &in, size_t &at) {
  if (at + 2 > in.size())
    throw std::out_of_range("short request");
  uint16_t v = static_cast<uint8_t>(in[at]) | static_cast<uint16_t>(static_cast<uint8_t>(in[at + 1]) << 8);
  at += 2;
  return v;
}

uint32_t GetLong(const std::string &in, size_t &at) {
  // Read in a statement of its own: within one expression the order of the two GetShort calls
  // would not be fixed, and the halves could be swapped.
  uint32_t low = GetShort(in, at);
  return low | static_cast<uint32_t>(GetShort(in, at)) << 16;
}

std::string GetText16(const std::string &in, size_t &at) {
  uint16_t n = GetShort(in, at);
  if (at + n > in.size())
    throw std::out_of_range("short request");
  std::string text = in.substr(at, n);
  at += n;
  return text;
}
} // namespace zanapi_test
