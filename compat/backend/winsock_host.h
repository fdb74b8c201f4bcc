// The host side of the sockets stand-in, in plain types: the Windows-shaped structures of
// win32/winsock.h and the host's own cannot meet in one source file. Addresses and ports are
// in network order; failures return -1 (or a negative count) with errno set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace compat::hostnet {
enum class Option { ReuseAddress, Broadcast, Linger, SendBuffer, ReceiveBuffer, Error, NoDelay };

int Socket(bool stream);
int Close(int fd);
int Shutdown(int fd, bool receive, bool send);
int Bind(int fd, uint32_t address, uint16_t port);
int Listen(int fd, int backlog);
int Accept(int fd, uint32_t &address, uint16_t &port);
// A non-blocking connect under way fails with EINPROGRESS and is watched for its outcome.
int Connect(int fd, uint32_t address, uint16_t port);
long Send(int fd, const void *data, size_t length);
long Recv(int fd, void *buffer, size_t length);
// Linger takes {on, seconds}; the others one int. Error gives the WSA-free errno value.
int SetOption(int fd, Option option, const int *values);
int GetOption(int fd, Option option, int *values);
int SetNonBlocking(int fd, bool on);
int ReadableBytes(int fd, int &count);
int LocalName(int fd, uint32_t &address, uint16_t &port);

struct Watch {
  int fd;
  bool read, write, except;            // asked for
  bool readable, writable, exceptional; // answered
};
// timeoutMs < 0 waits for good; the result is the number of answers, or -1.
int Select(std::vector<Watch> &watches, int timeoutMs);

// 0, or an EAI-free reason: 1 not found, 2 try again, 3 failed.
int Resolve(const char *name, std::vector<uint32_t> &addresses, std::string &canonical);
bool ParseDotted(const char *text, uint32_t &address);
std::string FormatDotted(uint32_t address);
int HostName(char *name, size_t length);
} // namespace compat::hostnet
