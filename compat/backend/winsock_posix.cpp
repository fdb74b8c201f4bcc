/*
 * Thin calls over the host's sockets are joined here by a table of per-descriptor connect state
 * that lets them report what Windows would. Connect enters a non-blocking attempt as connecting,
 * Select settles it into connected or a stored error, GetOption hands that error out once, and
 * Send reads the connected mark to choose its error. Socket, Accept and Close erase a descriptor's
 * old entry, since the host reuses numbers. stateLock guards the table and is not held across
 * poll.
 */
#include "backend/winsock_host.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace compat::hostnet {
namespace {
// Non-blocking connects under way, and the outcome select found for one that failed: the
// host reports a failed connect as writable and clears SO_ERROR when it is read, Windows
// puts it in the except set and keeps the error for getsockopt.
struct ConnectState {
  bool connecting = false;
  int error = 0;
  bool connected = false; // once connected, EPIPE means a broken connection
};
std::mutex stateLock;
std::unordered_map<int, ConnectState> states;

void ForgetState(int fd) {
  std::lock_guard<std::mutex> lock(stateLock);
  states.erase(fd);
}

void MarkConnected(int fd) {
  std::lock_guard<std::mutex> lock(stateLock);
  states[fd].connected = true;
}

sockaddr_in MakeAddress(uint32_t address, uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = port;
  a.sin_addr.s_addr = address;
  return a;
}

struct OptionName {
  int level, name;
};
OptionName HostOption(Option option) {
  switch (option) {
  case Option::ReuseAddress: return {SOL_SOCKET, SO_REUSEADDR};
  case Option::Broadcast: return {SOL_SOCKET, SO_BROADCAST};
  case Option::Linger: return {SOL_SOCKET, SO_LINGER};
  case Option::SendBuffer: return {SOL_SOCKET, SO_SNDBUF};
  case Option::ReceiveBuffer: return {SOL_SOCKET, SO_RCVBUF};
  case Option::Error: return {SOL_SOCKET, SO_ERROR};
  case Option::NoDelay: return {IPPROTO_TCP, TCP_NODELAY};
  }
  return {SOL_SOCKET, 0};
}

// Reading SO_ERROR clears it on the host, so the caller must store the result: a second read would
// give 0. If the query itself fails, its errno serves as the error.
int PendingConnectError(int fd) {
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
    error = errno;
  return error;
}
} // namespace

int Socket(bool stream) {
  int fd = ::socket(AF_INET, (stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, stream ? IPPROTO_TCP : IPPROTO_UDP);
  if (fd >= 0)
    ForgetState(fd);
  return fd;
}

int Close(int fd) {
  // The entry goes before the descriptor does. Once closed, the number can be given to another
  // thread's new socket, and erasing afterwards could wipe that socket's state.
  ForgetState(fd);
  return ::close(fd);
}

int Shutdown(int fd, bool receive, bool send) {
  return ::shutdown(fd, receive && send ? SHUT_RDWR : send ? SHUT_WR : SHUT_RD);
}

int Bind(int fd, uint32_t address, uint16_t port) {
  sockaddr_in a = MakeAddress(address, port);
  return ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
}

int Listen(int fd, int backlog) { return ::listen(fd, backlog); }

// Windows hands out accepted sockets with the listening socket's blocking mode.
int Accept(int fd, uint32_t &address, uint16_t &port) {
  sockaddr_in a{};
  socklen_t length = sizeof a;
  // On Linux an accepted socket does not inherit O_NONBLOCK, so the listener's flag is read here
  // and passed to accept4. If the flags cannot be read, a blocking socket is asked for.
  int flags = fcntl(fd, F_GETFL);
  int client = ::accept4(fd, reinterpret_cast<sockaddr *>(&a), &length,
                         SOCK_CLOEXEC | (flags >= 0 && (flags & O_NONBLOCK) ? SOCK_NONBLOCK : 0));
  if (client >= 0) {
    ForgetState(client);
    MarkConnected(client);
    address = a.sin_addr.s_addr;
    port = a.sin_port;
  }
  return client;
}

int Connect(int fd, uint32_t address, uint16_t port) {
  sockaddr_in a = MakeAddress(address, port);
  int result = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
  if (result == 0)
    MarkConnected(fd);
  if (result != 0 && errno == EINPROGRESS) {
    std::lock_guard<std::mutex> lock(stateLock);
    // Replaces any earlier entry, so a new attempt starts without an old error or connected mark.
    states[fd] = ConnectState{true, 0};
    // Set again because the locking and the map insertion may have changed errno, which the caller
    // reads next.
    errno = EINPROGRESS;
  }
  return result;
}

// The host says EPIPE both for a socket never connected and for a broken connection.
long Send(int fd, const void *data, size_t length) {
  // Without MSG_NOSIGNAL, sending on a broken connection would raise SIGPIPE, which by default
  // ends the process.
  long n = ::send(fd, data, length, MSG_NOSIGNAL);
  if (n < 0 && errno == EPIPE) {
    std::lock_guard<std::mutex> lock(stateLock);
    auto found = states.find(fd);
    errno = found != states.end() && found->second.connected ? ECONNRESET : ENOTCONN;
  }
  return n;
}

long Recv(int fd, void *buffer, size_t length) { return ::recv(fd, buffer, length, 0); }

int SetOption(int fd, Option option, const int *values) {
  OptionName n = HostOption(option);
  if (option == Option::Linger) {
    ::linger l{values[0], values[1]};
    return setsockopt(fd, n.level, n.name, &l, sizeof l);
  }
  return setsockopt(fd, n.level, n.name, values, sizeof(int));
}

int GetOption(int fd, Option option, int *values) {
  if (option == Option::Error) {
    std::lock_guard<std::mutex> lock(stateLock);
    auto found = states.find(fd);
    // An error that Select already took from the host is served from the table and cleared, so it
    // is seen once. With nothing stored, the host's own SO_ERROR is asked below.
    if (found != states.end() && found->second.error != 0) {
      values[0] = std::exchange(found->second.error, 0);
      return 0;
    }
  }
  OptionName n = HostOption(option);
  if (option == Option::Linger) {
    ::linger l{};
    socklen_t length = sizeof l;
    int result = getsockopt(fd, n.level, n.name, &l, &length);
    values[0] = l.l_onoff;
    values[1] = l.l_linger;
    return result;
  }
  socklen_t length = sizeof(int);
  return getsockopt(fd, n.level, n.name, values, &length);
}

int SetNonBlocking(int fd, bool on) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0)
    return -1;
  return fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

int ReadableBytes(int fd, int &count) { return ioctl(fd, FIONREAD, &count); }

int LocalName(int fd, uint32_t &address, uint16_t &port) {
  sockaddr_in a{};
  socklen_t length = sizeof a;
  if (getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length) != 0)
    return -1;
  address = a.sin_addr.s_addr;
  port = a.sin_port;
  return 0;
}

// Answers are written into the watches. The result counts them per kind, so a descriptor found
// both readable and writable adds 2.
int Select(std::vector<Watch> &watches, int timeoutMs) {
  std::vector<pollfd> polls;
  for (const Watch &w : watches) {
    short events = 0;
    if (w.read)
      events |= POLLIN;
    // A connect's outcome shows up on the host as POLLOUT, so except asks for it too; the loop
    // over the answers decides what it means.
    if (w.write || w.except)
      events |= POLLOUT;
    if (w.except)
      events |= POLLPRI;
    polls.push_back({w.fd, events, 0});
  }
  using Clock = std::chrono::steady_clock;
  // A fixed end time keeps signals from stretching the wait: a 500 ms poll interrupted after 200
  // ms resumes with about 300. A negative timeout does not use it.
  Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  int result;
  for (;;) {
    int wait = timeoutMs;
    if (timeoutMs >= 0)
      wait = static_cast<int>(std::max<long long>(
          0, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count()));
    result = ::poll(polls.data(), polls.size(), wait);
    if (result >= 0 || errno != EINTR)
      break;
  }
  if (result < 0)
    return -1;
  int answers = 0;
  std::lock_guard<std::mutex> lock(stateLock);
  for (size_t i = 0; i < watches.size(); ++i) {
    Watch &w = watches[i];
    short r = polls[i].revents;
    w.readable = w.writable = w.exceptional = false;
    // One descriptor that is not open fails the whole call; EBADF reaches the Windows side as
    // WSAENOTSOCK.
    if (r & POLLNVAL) {
      errno = EBADF;
      return -1;
    }
    auto found = states.find(w.fd);
    if (found != states.end() && found->second.connecting) {
      // The attempt has ended, and SO_ERROR says how. Failure answers only the except watch,
      // success the write watch and, with POLLIN, the read watch. A refused connect watched for
      // write and except is thus reported as exceptional alone.
      if (r & (POLLOUT | POLLERR | POLLHUP)) {
        found->second.connecting = false;
        found->second.error = PendingConnectError(w.fd);
        if (found->second.error != 0) {
          w.exceptional = w.except;
        } else {
          found->second.connected = true;
          w.writable = w.write;
          w.readable = w.read && (r & POLLIN);
        }
      }
    } else {
      // Errors and hang-ups count as readable and writable, so the caller goes on to recv or send
      // and meets the condition there.
      w.readable = w.read && (r & (POLLIN | POLLHUP | POLLERR));
      w.writable = w.write && (r & (POLLOUT | POLLHUP | POLLERR));
      w.exceptional = w.except && (r & POLLPRI);
    }
    answers += int(w.readable) + int(w.writable) + int(w.exceptional);
  }
  return answers;
}

int Resolve(const char *name, std::vector<uint32_t> &addresses, std::string &canonical) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_CANONNAME;
  addrinfo *list = nullptr;
  int result = getaddrinfo(name, nullptr, &hints, &list);
  if (result != 0)
    return result == EAI_NONAME || result == EAI_NODATA ? 1 : result == EAI_AGAIN ? 2 : 3;
  canonical = list->ai_canonname ? list->ai_canonname : name;
  for (addrinfo *a = list; a; a = a->ai_next) {
    uint32_t address = reinterpret_cast<sockaddr_in *>(a->ai_addr)->sin_addr.s_addr;
    // Repeats are dropped and the resolver's order is kept; addresses already in the caller's
    // vector count as seen too.
    bool seen = false;
    for (uint32_t known : addresses)
      seen = seen || known == address;
    if (!seen)
      addresses.push_back(address);
  }
  freeaddrinfo(list);
  return addresses.empty() ? 1 : 0;
}

bool ParseDotted(const char *text, uint32_t &address) {
  in_addr a{};
  // inet_aton also takes short forms: "127.1" parses as 127.0.0.1.
  if (inet_aton(text, &a) == 0)
    return false;
  address = a.s_addr;
  return true;
}

std::string FormatDotted(uint32_t address) {
  in_addr a{};
  a.s_addr = address;
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

int HostName(char *name, size_t length) { return gethostname(name, length); }
} // namespace compat::hostnet
