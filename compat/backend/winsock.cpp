/*
 * Winsock calls for IPv4 TCP and UDP are served here by reducing their arguments to plain values,
 * passing them to compat::hostnet and translating the outcome back. A SOCKET is the host
 * descriptor widened to the Windows type, so there is no handle table. Host failures reported
 * through errno become a WSA code in a per-thread slot that WSAGetLastError reads. Addresses and
 * ports stay in network order throughout. select folds its three sets into one watch per
 * descriptor, then shrinks the sets to the sockets that answered.
 */
#include "win32/winsock.h"

#include "backend/winsock_host.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {
// Per thread, so one thread's failure does not overwrite the code another is about to read.
// Successful calls leave it alone, so it has meaning only after a reported failure.
thread_local int lastError = 0;
std::mutex startupLock;
int startups = 0;

struct ErrnoToWsa {
  int host, wsa;
};
// Scanned in order, first match wins. EAGAIN and EWOULDBLOCK are the same number on Linux, which a
// table tolerates.
constexpr ErrnoToWsa kErrors[] = {
    {EINTR, WSAEINTR},
    {EBADF, WSAENOTSOCK},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EWOULDBLOCK, WSAEWOULDBLOCK},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEWOULDBLOCK}, // a non-blocking connect under way, as Windows reports it
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETOOMANYREFS, WSAETOOMANYREFS},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {ELOOP, WSAELOOP},
    {ENAMETOOLONG, WSAENAMETOOLONG},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
    {ENOTEMPTY, WSAENOTEMPTY},
    {EUSERS, WSAEUSERS},
    {EDQUOT, WSAEDQUOT},
    {ESTALE, WSAESTALE},
    {EREMOTE, WSAEREMOTE},
};

int ToWsa(int hostError) {
  for (const ErrnoToWsa &e : kErrors)
    if (e.host == hostError)
      return e.wsa;
  return WSAEINVAL;
}

// Records the host's errno as the thread's WSA error; returns SOCKET_ERROR for the caller.
int Fail() {
  // errno must still be the failed host call's, so callers run nothing between that call and Fail.
  lastError = ToWsa(errno);
  return SOCKET_ERROR;
}

int FailWith(int wsaError) {
  lastError = wsaError;
  return SOCKET_ERROR;
}

// Narrows a SOCKET to a host descriptor. The Windows type is unsigned, so INVALID_SOCKET, all bits
// set, exceeds INT_MAX and is refused here; whether a smaller number is an open socket is left for
// the host to find out.
bool ToFd(SOCKET s, int &fd) {
  if (s > static_cast<SOCKET>(INT_MAX)) {
    lastError = WSAENOTSOCK;
    return false;
  }
  fd = static_cast<int>(s);
  return true;
}

// On failure lastError is set and ip and port stay unwritten, so bind and connect must stop on
// false.
bool ReadAddress(const sockaddr *address, int length, uint32_t &ip, uint16_t &port) {
  if (!address || length < static_cast<int>(sizeof(sockaddr_in))) {
    lastError = WSAEFAULT;
    return false;
  }
  sockaddr_in a;
  std::memcpy(&a, address, sizeof a);
  if (a.sin_family != AF_INET) {
    lastError = WSAEAFNOSUPPORT;
    return false;
  }
  ip = a.sin_addr.s_addr;
  port = a.sin_port;
  return true;
}

// Quietly writes nothing when the buffer is absent or too small. accept relies on that, because
// the peer address is optional there and the new socket must still be returned; getsockname makes
// the same test first and reports WSAEFAULT.
void WriteAddress(sockaddr *address, int *length, uint32_t ip, uint16_t port) {
  if (!address || !length || *length < static_cast<int>(sizeof(sockaddr_in)))
    return;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = port;
  a.sin_addr.s_addr = ip;
  std::memcpy(address, &a, sizeof a);
  *length = sizeof a;
}

struct OptionEntry {
  int level, name;
  compat::hostnet::Option option;
};
constexpr OptionEntry kOptions[] = {
    {SOL_SOCKET, SO_REUSEADDR, compat::hostnet::Option::ReuseAddress},
    {SOL_SOCKET, SO_BROADCAST, compat::hostnet::Option::Broadcast},
    {SOL_SOCKET, SO_LINGER, compat::hostnet::Option::Linger},
    {SOL_SOCKET, SO_SNDBUF, compat::hostnet::Option::SendBuffer},
    {SOL_SOCKET, SO_RCVBUF, compat::hostnet::Option::ReceiveBuffer},
    {SOL_SOCKET, SO_ERROR, compat::hostnet::Option::Error},
    {IPPROTO_TCP, TCP_NODELAY, compat::hostnet::Option::NoDelay},
};

// Level and name must both match. Anything else fails with WSAENOPROTOOPT before the caller's
// value is looked at.
const OptionEntry *FindOption(int level, int name) {
  for (const OptionEntry &e : kOptions)
    if (e.level == level && e.name == name)
      return &e;
  lastError = WSAENOPROTOOPT;
  return nullptr;
}

// The per-thread result of gethostbyname.
struct HostEntry {
  hostent entry{};
  std::string name;
  std::vector<ULONG> addresses;
  std::vector<char *> list;
  char *noAliases[1] = {nullptr};
};
thread_local HostEntry hostEntry;
} // namespace

namespace compat {
// A socket already present is not added again. With FD_SETSIZE entries in the set, a new one is
// dropped without notice.
void FdSetAdd(SOCKET s, fd_set *set) {
  for (u_int i = 0; i < set->fd_count; ++i)
    if (set->fd_array[i] == s)
      return;
  if (set->fd_count < FD_SETSIZE)
    set->fd_array[set->fd_count++] = s;
}

void FdSetRemove(SOCKET s, fd_set *set) {
  for (u_int i = 0; i < set->fd_count; ++i)
    if (set->fd_array[i] == s) {
      // The last entry fills the gap, so order is not kept: removing 5 from {5, 7, 9} leaves {9,
      // 7}.
      set->fd_array[i] = set->fd_array[--set->fd_count];
      return;
    }
}

int FdSetHas(SOCKET s, const fd_set *set) {
  for (u_int i = 0; i < set->fd_count; ++i)
    if (set->fd_array[i] == s)
      return 1;
  return 0;
}
} // namespace compat

int WSAStartup(WORD versionRequested, LPWSADATA data) {
  // The low byte is the major version: 0x0002 (2.0) passes and is answered with 1.1, while 0x0100
  // (0.1) is refused. Failures are the return value itself and leave lastError untouched.
  if ((versionRequested & 0xff) < 1)
    return WSAVERNOTSUPPORTED;
  if (!data)
    return WSAEFAULT;
  std::memset(data, 0, sizeof *data);
  data->wVersion = MAKEWORD(1, 1);
  data->wHighVersion = MAKEWORD(1, 1);
  std::strcpy(data->szDescription, "Sockets stand-in");
  std::strcpy(data->szSystemStatus, "Running");
  data->iMaxSockets = 32767;
  data->iMaxUdpDg = 65467;
  std::lock_guard<std::mutex> lock(startupLock);
  ++startups;
  return 0;
}

int WSACleanup() {
  std::lock_guard<std::mutex> lock(startupLock);
  if (startups == 0)
    return FailWith(WSANOTINITIALISED);
  --startups;
  return 0;
}

int WSAGetLastError() { return lastError; }
void WSASetLastError(int error) { lastError = error; }

SOCKET socket(int family, int type, int protocol) {
  if (family != AF_INET) {
    lastError = WSAEAFNOSUPPORT;
    return INVALID_SOCKET;
  }
  bool stream = type == SOCK_STREAM;
  // Protocol 0 means the default for the type; otherwise the two must agree, so SOCK_STREAM with
  // IPPROTO_UDP is refused.
  if ((!stream && type != SOCK_DGRAM) || (protocol != 0 && protocol != (stream ? IPPROTO_TCP : IPPROTO_UDP))) {
    lastError = WSAEPROTONOSUPPORT;
    return INVALID_SOCKET;
  }
  int fd = compat::hostnet::Socket(stream);
  if (fd < 0) {
    Fail();
    return INVALID_SOCKET;
  }
  return static_cast<SOCKET>(fd);
}

int closesocket(SOCKET s) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  return compat::hostnet::Close(fd) == 0 ? 0 : Fail();
}

int shutdown(SOCKET s, int how) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  if (how < SD_RECEIVE || how > SD_BOTH)
    return FailWith(WSAEINVAL);
  // Each direction is closed unless the opposite one alone was named, so SD_BOTH closes both.
  return compat::hostnet::Shutdown(fd, how != SD_SEND, how != SD_RECEIVE) == 0 ? 0 : Fail();
}

int bind(SOCKET s, const sockaddr *address, int length) {
  int fd;
  uint32_t ip;
  uint16_t port;
  if (!ToFd(s, fd) || !ReadAddress(address, length, ip, port))
    return SOCKET_ERROR;
  return compat::hostnet::Bind(fd, ip, port) == 0 ? 0 : Fail();
}

int listen(SOCKET s, int backlog) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  return compat::hostnet::Listen(fd, backlog > 4096 ? 4096 : backlog) == 0 ? 0 : Fail();
}

SOCKET accept(SOCKET s, sockaddr *address, int *length) {
  int fd;
  if (!ToFd(s, fd))
    return INVALID_SOCKET;
  uint32_t ip = 0;
  uint16_t port = 0;
  int client = compat::hostnet::Accept(fd, ip, port);
  if (client < 0) {
    Fail();
    return INVALID_SOCKET;
  }
  WriteAddress(address, length, ip, port);
  return static_cast<SOCKET>(client);
}

int connect(SOCKET s, const sockaddr *address, int length) {
  int fd;
  uint32_t ip;
  uint16_t port;
  if (!ToFd(s, fd) || !ReadAddress(address, length, ip, port))
    return SOCKET_ERROR;
  // On a non-blocking socket a connect that has only begun also ends in Fail: EINPROGRESS becomes
  // WSAEWOULDBLOCK, and the caller learns the outcome through select.
  return compat::hostnet::Connect(fd, ip, port) == 0 ? 0 : Fail();
}

int send(SOCKET s, const char *data, int length, int flags) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  // No flag is taken, so MSG_OOB gives WSAEOPNOTSUPP. A negative length has to be caught before
  // the cast to size_t would make it huge.
  if (length < 0 || flags != 0)
    return FailWith(length < 0 ? WSAEINVAL : WSAEOPNOTSUPP);
  long n = compat::hostnet::Send(fd, data, static_cast<size_t>(length));
  return n < 0 ? Fail() : static_cast<int>(n);
}

int recv(SOCKET s, char *buffer, int length, int flags) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  if (length < 0 || flags != 0)
    return FailWith(length < 0 ? WSAEINVAL : WSAEOPNOTSUPP);
  long n = compat::hostnet::Recv(fd, buffer, static_cast<size_t>(length));
  return n < 0 ? Fail() : static_cast<int>(n);
}

int setsockopt(SOCKET s, int level, int name, const char *value, int length) {
  int fd;
  const OptionEntry *entry;
  if (!ToFd(s, fd) || !(entry = FindOption(level, name)))
    return SOCKET_ERROR;
  int values[2] = {0, 0};
  if (entry->option == compat::hostnet::Option::Linger) {
    if (!value || length < static_cast<int>(sizeof(linger)))
      return FailWith(WSAEFAULT);
    linger l;
    std::memcpy(&l, value, sizeof l);
    values[0] = l.l_onoff;
    values[1] = l.l_linger;
  } else {
    if (!value || length < 1)
      return FailWith(WSAEFAULT);
    // Windows takes a BOOL or int; a single byte counts as a boolean too.
    if (length >= static_cast<int>(sizeof(int)))
      std::memcpy(&values[0], value, sizeof(int));
    else
      values[0] = value[0] != 0;
  }
  return compat::hostnet::SetOption(fd, entry->option, values) == 0 ? 0 : Fail();
}

int getsockopt(SOCKET s, int level, int name, char *value, int *length) {
  int fd;
  const OptionEntry *entry;
  if (!ToFd(s, fd) || !(entry = FindOption(level, name)))
    return SOCKET_ERROR;
  int values[2] = {0, 0};
  if (compat::hostnet::GetOption(fd, entry->option, values) != 0)
    return Fail();
  // The value of SO_ERROR is itself a host errno and needs translating. Zero is kept apart because
  // ToWsa, finding no row for it, would turn "no error" into WSAEINVAL.
  if (entry->option == compat::hostnet::Option::Error)
    values[0] = values[0] == 0 ? 0 : ToWsa(values[0]);
  if (!value || !length)
    return FailWith(WSAEFAULT);
  if (entry->option == compat::hostnet::Option::Linger) {
    if (*length < static_cast<int>(sizeof(linger)))
      return FailWith(WSAEFAULT);
    linger l{static_cast<u_short>(values[0]), static_cast<u_short>(values[1])};
    std::memcpy(value, &l, sizeof l);
    *length = sizeof l;
    return 0;
  }
  if (*length < static_cast<int>(sizeof(int)))
    return FailWith(WSAEFAULT);
  std::memcpy(value, &values[0], sizeof(int));
  *length = sizeof(int);
  return 0;
}

int ioctlsocket(SOCKET s, LONG command, ULONG *argument) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  if (!argument)
    return FailWith(WSAEFAULT);
  // The argument is an input for FIONBIO, nonzero meaning non-blocking, and an output for
  // FIONREAD, written only on success.
  if (command == static_cast<LONG>(FIONBIO))
    return compat::hostnet::SetNonBlocking(fd, *argument != 0) == 0 ? 0 : Fail();
  if (command == static_cast<LONG>(FIONREAD)) {
    int count = 0;
    if (compat::hostnet::ReadableBytes(fd, count) != 0)
      return Fail();
    *argument = static_cast<ULONG>(count);
    return 0;
  }
  return FailWith(WSAEINVAL);
}

int getsockname(SOCKET s, sockaddr *address, int *length) {
  int fd;
  if (!ToFd(s, fd))
    return SOCKET_ERROR;
  if (!address || !length || *length < static_cast<int>(sizeof(sockaddr_in)))
    return FailWith(WSAEFAULT);
  uint32_t ip;
  uint16_t port;
  if (compat::hostnet::LocalName(fd, ip, port) != 0)
    return Fail();
  WriteAddress(address, length, ip, port);
  return 0;
}

// The first argument is ignored, as on Windows. The caller's sets change only once the host has
// answered, so an error leaves them as they were, while a timeout returns 0 and empties them.
int select(int, fd_set *readSet, fd_set *writeSet, fd_set *exceptSet, const struct timeval *timeout) {
  std::vector<compat::hostnet::Watch> watches;
  auto add = [&](fd_set *set, int kind) {
    if (!set)
      return true;
    for (u_int i = 0; i < set->fd_count; ++i) {
      int fd;
      if (!ToFd(set->fd_array[i], fd))
        return false;
      compat::hostnet::Watch *w = nullptr;
      // A socket in several sets shares one Watch: 7 in both readSet and writeSet gives a single
      // entry with read and write set.
      for (auto &known : watches)
        if (known.fd == fd)
          w = &known;
      if (!w)
        w = &watches.emplace_back(compat::hostnet::Watch{fd, false, false, false, false, false, false});
      (kind == 0 ? w->read : kind == 1 ? w->write : w->except) = true;
    }
    return true;
  };
  if (!add(readSet, 0) || !add(writeSet, 1) || !add(exceptSet, 2))
    return SOCKET_ERROR;
  if (watches.empty())
    return FailWith(WSAEINVAL); // Windows refuses a select on nothing
  int waitMs = -1;
  if (timeout) {
    // Microseconds round up to whole milliseconds: 1 becomes 1 ms, 1500 become 2 ms. The clamp
    // keeps a large tv_sec from wrapping into a negative number, which the host side would take as
    // an endless wait.
    long long ms = static_cast<long long>(timeout->tv_sec) * 1000 + (timeout->tv_usec + 999) / 1000;
    waitMs = ms < 0 ? 0 : ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
  }
  int result = compat::hostnet::Select(watches, waitMs);
  if (result < 0)
    return Fail();
  // Compacts a set in place and in order. Since watches holds a descriptor once, kept never passes
  // i and no entry is overwritten before it is read. If 4 and 8 of {4, 6, 8} answered, the set
  // ends as {4, 8} with fd_count 2.
  auto keep = [&](fd_set *set, int kind) {
    if (!set)
      return;
    u_int kept = 0;
    for (u_int i = 0; i < set->fd_count; ++i) {
      int fd = static_cast<int>(set->fd_array[i]);
      for (const auto &w : watches)
        if (w.fd == fd && (kind == 0 ? w.readable : kind == 1 ? w.writable : w.exceptional))
          set->fd_array[kept++] = set->fd_array[i];
    }
    set->fd_count = kept;
  };
  keep(readSet, 0);
  keep(writeSet, 1);
  keep(exceptSet, 2);
  return result;
}

ULONG inet_addr(const char *text) {
  uint32_t address;
  if (!text || !compat::hostnet::ParseDotted(text, address))
    return INADDR_NONE;
  return address;
}

char *inet_ntoa(in_addr address) {
  thread_local char text[16];
  std::string dotted = compat::hostnet::FormatDotted(address.s_addr);
  // Dotted text has at most 15 characters; the sixteenth byte stays zero from the buffer's
  // initialisation and ends the string. The next call on the same thread overwrites the text.
  std::strncpy(text, dotted.c_str(), sizeof text - 1);
  return text;
}

hostent *gethostbyname(const char *name) {
  HostEntry &e = hostEntry;
  e.addresses.clear();
  std::vector<uint32_t> found;
  int result = name ? compat::hostnet::Resolve(name, found, e.name) : 1;
  if (result != 0) {
    lastError = result == 1 ? WSAHOST_NOT_FOUND : result == 2 ? WSATRY_AGAIN : WSANO_RECOVERY;
    return nullptr;
  }
  // The addresses must be complete before list takes pointers into them: growing the vector later
  // could move its elements and leave the pointers dangling.
  e.addresses.assign(found.begin(), found.end());
  e.list.clear();
  for (ULONG &a : e.addresses)
    e.list.push_back(reinterpret_cast<char *>(&a));
  e.list.push_back(nullptr);
  e.entry.h_name = e.name.data();
  e.entry.h_aliases = e.noAliases;
  e.entry.h_addrtype = AF_INET;
  e.entry.h_length = 4;
  e.entry.h_addr_list = e.list.data();
  return &e.entry;
}

int gethostname(char *name, int length) {
  // Refusing zero and negative lengths here keeps the cast below from producing a huge size.
  if (!name || length <= 0)
    return FailWith(WSAEFAULT);
  return compat::hostnet::HostName(name, static_cast<size_t>(length)) == 0 ? 0 : Fail();
}
