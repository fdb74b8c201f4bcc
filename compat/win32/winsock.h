// Windows Sockets 1.1 as the online-service library calls it, over the host's sockets.
// Errors are the WSA numbers through WSAGetLastError; a failed non-blocking connect shows in
// select's except set (its SO_ERROR kept until read); sending never raises a signal;
// gethostbyname resolves through the thread-safe resolver into a per-thread result.
#pragma once
#include "win32/types.h"

// The C library declares its own select, fd_set and timeval through <cstdlib>. Its timeval
// has Windows' fields and serves as it is; Windows' fd_set is a counted array, so ours takes
// a name of its own behind a macro.
#include <cstdlib>
#undef FD_SETSIZE
#undef FD_SET
#undef FD_CLR
#undef FD_ZERO
#undef FD_ISSET
#define fd_set WSAfd_set

typedef UINT_PTR SOCKET;
typedef unsigned short u_short;
typedef unsigned char u_char;
typedef unsigned int u_int;

#define INVALID_SOCKET ((SOCKET)(~0))
#define SOCKET_ERROR (-1)

#define AF_UNSPEC 0
#define AF_INET 2
#define SOCK_STREAM 1
#define SOCK_DGRAM 2
#define IPPROTO_TCP 6
#define IPPROTO_UDP 17

#define INADDR_ANY ((ULONG)0x00000000)
#define INADDR_LOOPBACK ((ULONG)0x7f000001)
#define INADDR_NONE ((ULONG)0xffffffff)

#define SOL_SOCKET 0xffff
#define SO_REUSEADDR 0x0004
#define SO_BROADCAST 0x0020
#define SO_LINGER 0x0080
#define SO_SNDBUF 0x1001
#define SO_RCVBUF 0x1002
#define SO_ERROR 0x1007
#define TCP_NODELAY 0x0001

#define FIONREAD 0x4004667FL
#define FIONBIO 0x8004667EL

#define SD_RECEIVE 0
#define SD_SEND 1
#define SD_BOTH 2

#define SOMAXCONN 0x7fffffff

#define WSABASEERR 10000
#define WSAEINTR 10004
#define WSAEBADF 10009
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEDESTADDRREQ 10039
#define WSAEMSGSIZE 10040
#define WSAEPROTOTYPE 10041
#define WSAENOPROTOOPT 10042
#define WSAEPROTONOSUPPORT 10043
#define WSAESOCKTNOSUPPORT 10044
#define WSAEOPNOTSUPP 10045
#define WSAEPFNOSUPPORT 10046
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAENETRESET 10052
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETOOMANYREFS 10059
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAELOOP 10062
#define WSAENAMETOOLONG 10063
#define WSAEHOSTDOWN 10064
#define WSAEHOSTUNREACH 10065
#define WSAENOTEMPTY 10066
#define WSAEPROCLIM 10067
#define WSAEUSERS 10068
#define WSAEDQUOT 10069
#define WSAESTALE 10070
#define WSAEREMOTE 10071
#define WSASYSNOTREADY 10091
#define WSAVERNOTSUPPORTED 10092
#define WSANOTINITIALISED 10093
#define WSAEDISCON 10101
#define WSAHOST_NOT_FOUND 11001
#define WSATRY_AGAIN 11002
#define WSANO_RECOVERY 11003
#define WSANO_DATA 11004

#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | ((WORD)((BYTE)(b))) << 8))

struct in_addr {
  union {
    struct {
      u_char s_b1, s_b2, s_b3, s_b4;
    } S_un_b;
    struct {
      u_short s_w1, s_w2;
    } S_un_w;
    ULONG S_addr;
  } S_un;
};
#define s_addr S_un.S_addr

struct sockaddr {
  u_short sa_family;
  char sa_data[14];
};

struct sockaddr_in {
  short sin_family;
  u_short sin_port;
  struct in_addr sin_addr;
  char sin_zero[8];
};

struct linger {
  u_short l_onoff;
  u_short l_linger;
};

struct hostent {
  char *h_name;
  char **h_aliases;
  short h_addrtype;
  short h_length;
  char **h_addr_list;
};
#define h_addr h_addr_list[0]

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128
struct WSADATA {
  WORD wVersion;
  WORD wHighVersion;
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char *lpVendorInfo;
};
typedef WSADATA *LPWSADATA;

// A counted array of sockets, as on Windows; its size is fixed, so callers that watch more
// sockets split them over several calls.
#define FD_SETSIZE 1024
struct WSAfd_set {
  u_int fd_count;
  SOCKET fd_array[FD_SETSIZE];
};

namespace compat {
void FdSetAdd(SOCKET s, fd_set *set);
void FdSetRemove(SOCKET s, fd_set *set);
int FdSetHas(SOCKET s, const fd_set *set);
} // namespace compat
#define FD_ZERO(set) (((fd_set *)(set))->fd_count = 0)
#define FD_SET(s, set) compat::FdSetAdd((SOCKET)(s), (set))
#define FD_CLR(s, set) compat::FdSetRemove((SOCKET)(s), (set))
#define FD_ISSET(s, set) compat::FdSetHas((SOCKET)(s), (set))

int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup();
int WSAGetLastError();
void WSASetLastError(int error);

SOCKET socket(int family, int type, int protocol);
int closesocket(SOCKET s);
int shutdown(SOCKET s, int how);
int bind(SOCKET s, const struct sockaddr *address, int length);
int listen(SOCKET s, int backlog);
SOCKET accept(SOCKET s, struct sockaddr *address, int *length);
int connect(SOCKET s, const struct sockaddr *address, int length);
int send(SOCKET s, const char *data, int length, int flags);
int recv(SOCKET s, char *buffer, int length, int flags);
int setsockopt(SOCKET s, int level, int name, const char *value, int length);
int getsockopt(SOCKET s, int level, int name, char *value, int *length);
int ioctlsocket(SOCKET s, LONG command, ULONG *argument);
int getsockname(SOCKET s, struct sockaddr *address, int *length);
// nfds is ignored, as on Windows; a null timeout waits for good.
int select(int nfds, fd_set *readSet, fd_set *writeSet, fd_set *exceptSet, const struct timeval *timeout);

ULONG inet_addr(const char *text);
// Dotted text of the address in a per-thread buffer.
char *inet_ntoa(struct in_addr address);
// The result lives in per-thread storage until the same thread's next call.
struct hostent *gethostbyname(const char *name);
int gethostname(char *name, int length);

inline u_short htons(u_short v) { return static_cast<u_short>((v << 8) | (v >> 8)); }
inline u_short ntohs(u_short v) { return htons(v); }
inline ULONG htonl(ULONG v) { return __builtin_bswap32(v); }
inline ULONG ntohl(ULONG v) { return htonl(v); }
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the byte-order helpers assume a little-endian host");
