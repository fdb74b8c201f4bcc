/*
 * Exercises the Winsock calls on real loopback sockets and checks both their results and the WSA
 * error numbers they leave. The fixture starts the library before its tests and ends it
 * afterwards, while the last test runs without it because it needs a cleanup that no start
 * precedes. Socket tests get a listener on a free port, connect to it without blocking and wait in
 * select for the outcome. The error number is read straight after the failing call, before another
 * call can replace it.
 */
#include "win32/winsock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {
struct Winsock : ::testing::Test {
  void SetUp() override {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(1, 1), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(1, 1));
  }
  // Starts and cleanups are counted, so each must pair up: a start left over would let the lone
  // WSACleanup of the last test succeed.
  void TearDown() override { EXPECT_EQ(WSACleanup(), 0); }

  static sockaddr_in Loopback(u_short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return a;
  }
  // A listening socket on a free loopback port.
  static SOCKET Listen(u_short &port) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    // Port 0 lets the system choose a free port; getsockname then reads the chosen one back into
    // the same address.
    sockaddr_in a = Loopback(0);
    EXPECT_EQ(bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    EXPECT_EQ(listen(s, 4), 0);
    int length = sizeof a;
    EXPECT_EQ(getsockname(s, reinterpret_cast<sockaddr *>(&a), &length), 0);
    port = ntohs(a.sin_port);
    return s;
  }
  static SOCKET NonBlocking() {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ULONG on = 1;
    EXPECT_EQ(ioctlsocket(s, FIONBIO, &on), 0);
    return s;
  }
  // Waits up to ms for the chosen conditions and returns select's count, 0 on a timeout. A socket
  // ready in two sets counts twice, so 1 with inExcept false after asking for write and except
  // means writable alone.
  static int SelectOne(SOCKET s, bool read, bool write, bool except, long ms, bool &inExcept) {
    fd_set r, w, e;
    FD_ZERO(&r);
    FD_ZERO(&w);
    FD_ZERO(&e);
    if (read)
      FD_SET(s, &r);
    if (write)
      FD_SET(s, &w);
    if (except)
      FD_SET(s, &e);
    // Splits milliseconds into seconds and microseconds: 1500 gives {1, 500000}.
    timeval t{ms / 1000, ms % 1000 * 1000};
    int n = select(0, &r, &w, &e, &t);
    // select leaves only the ready sockets in the sets, so membership now means the condition
    // occurred.
    inExcept = FD_ISSET(s, &e);
    return n;
  }
};
} // namespace

TEST_F(Winsock, RefusedConnectShowsInExceptSetWithItsErrorKeptForSoError) {
  u_short port;
  SOCKET listener = Listen(port);
  closesocket(listener); // nothing listens there now
  SOCKET s = NonBlocking();
  sockaddr_in a = Loopback(port);
  EXPECT_EQ(connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK) << "a non-blocking connect under way";
  bool inExcept = false;
  // Winsock reports a failed connect in the except set and not in the write set, hence exactly 1.
  EXPECT_EQ(SelectOne(s, false, true, true, 2000, inExcept), 1);
  EXPECT_TRUE(inExcept);
  int error = 0, length = sizeof error;
  EXPECT_EQ(getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&error), &length), 0);
  EXPECT_EQ(error, WSAECONNREFUSED);
  closesocket(s);
}

TEST_F(Winsock, WouldBlockPeerCloseAndNoSignalOnABrokenConnection) {
  u_short port;
  SOCKET listener = Listen(port);
  SOCKET s = NonBlocking();
  sockaddr_in a = Loopback(port);
  connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
  bool inExcept = false;
  ASSERT_EQ(SelectOne(s, false, true, true, 2000, inExcept), 1);
  EXPECT_FALSE(inExcept);
  SOCKET peer = accept(listener, nullptr, nullptr);
  ASSERT_NE(peer, INVALID_SOCKET);

  char buffer[16];
  EXPECT_EQ(recv(s, buffer, sizeof buffer, 0), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
  EXPECT_EQ(send(peer, "abc", 3, 0), 3);
  // The bytes may arrive after send has returned, so wait before asking how many are pending.
  ASSERT_EQ(SelectOne(s, true, false, false, 2000, inExcept), 1);
  ULONG pending = 0;
  EXPECT_EQ(ioctlsocket(s, FIONREAD, &pending), 0);
  EXPECT_EQ(pending, 3u);
  EXPECT_EQ(recv(s, buffer, sizeof buffer, 0), 3);

  linger hard{1, 0}; // the peer resets the connection
  setsockopt(peer, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&hard), sizeof hard);
  closesocket(peer);
  ASSERT_EQ(SelectOne(s, true, false, false, 2000, inExcept), 1);
  int result = recv(s, buffer, sizeof buffer, 0);
  EXPECT_TRUE(result == 0 || WSAGetLastError() == WSAECONNRESET);
  std::string big(1 << 16, 'x');
  int sends = 0;
  // Only successful sends are counted, up to 64 of 65536 bytes. A full send buffer would also end
  // the loop, which is why the error number is checked as well.
  while (send(s, big.data(), static_cast<int>(big.size()), 0) != SOCKET_ERROR && ++sends < 64) {
  }
  EXPECT_LT(sends, 64) << "sending on a reset connection fails instead of raising a signal";
  EXPECT_TRUE(WSAGetLastError() == WSAECONNRESET || WSAGetLastError() == WSAECONNABORTED);
  closesocket(s);
  closesocket(listener);
}

TEST_F(Winsock, ErrorsOfBadCallsAreWsaNumbers) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  char byte = 0;
  fd_set none;
  FD_ZERO(&none);
  timeval t{0, 0};
  struct Case {
    const char *what;
    std::function<int()> call;
    int error;
  };
  // Each call must yield SOCKET_ERROR; socket returns a handle, so its case maps INVALID_SOCKET to
  // -1.
  const Case cases[] = {
      {"send on a socket never connected", [&] { return send(s, &byte, 1, 0); }, WSAENOTCONN},
      {"an invalid handle", [] { return closesocket(INVALID_SOCKET); }, WSAENOTSOCK},
      {"select on nothing", [&] { return select(0, &none, nullptr, nullptr, &t); }, WSAEINVAL},
      {"an unknown option", [&] { return setsockopt(s, SOL_SOCKET, 0x7777, &byte, 1); }, WSAENOPROTOOPT},
      {"a family other than IPv4", [] { return socket(AF_UNSPEC, SOCK_STREAM, 0) == INVALID_SOCKET ? -1 : 0; },
       WSAEAFNOSUPPORT},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.call(), SOCKET_ERROR) << c.what;
    EXPECT_EQ(WSAGetLastError(), c.error) << c.what;
  }
  closesocket(s);
}

TEST_F(Winsock, AddressesAndNamesResolveOnManyThreadsAtOnce) {
  EXPECT_EQ(inet_addr("10.0.0.1"), htonl(0x0a000001));
  EXPECT_EQ(inet_addr("not an address"), INADDR_NONE);
  in_addr a;
  a.s_addr = inet_addr("192.168.1.20");
  EXPECT_STREQ(inet_ntoa(a), "192.168.1.20");
  EXPECT_EQ(gethostbyname("no-such-host.invalid"), nullptr);
  EXPECT_EQ(WSAGetLastError(), WSAHOST_NOT_FOUND);

  std::vector<std::thread> threads;
  // Sized before the threads start, and each thread writes its own element only, so no lock is
  // needed.
  std::vector<int> found(8, 0);
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&found, i] {
      for (int round = 0; round < 20; ++round) {
        hostent *e = gethostbyname("localhost");
        ULONG address = 0;
        if (e && e->h_length == 4 && e->h_addr_list[0])
          std::memcpy(&address, e->h_addr_list[0], 4);
        // Adds 1 for each right answer, so a thread without a failed lookup ends at 20.
        found[i] += address == htonl(INADDR_LOOPBACK);
      }
    });
  for (auto &t : threads)
    t.join();
  for (int count : found)
    EXPECT_EQ(count, 20);
}

TEST(WinsockFdSet, CountedArrayKeepsEachSocketOnce) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(5, &set);
  FD_SET(7, &set);
  // Adding 5 again must leave the count at 2.
  FD_SET(5, &set);
  EXPECT_EQ(set.fd_count, 2u);
  EXPECT_TRUE(FD_ISSET(7, &set));
  FD_CLR(5, &set);
  EXPECT_FALSE(FD_ISSET(5, &set));
  EXPECT_EQ(set.fd_count, 1u);
  EXPECT_EQ(WSACleanup(), SOCKET_ERROR) << "a cleanup without a start";
  EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
}
