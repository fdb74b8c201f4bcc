// An IPv4 address with port, as every connection of the library uses it.
#pragma once
#include "win32/winsock.h"

#include <cstdint>
#include <string>

namespace ZANAPI {
class IPAddr {
public:
  IPAddr();
  explicit IPAddr(const sockaddr_in &address) { SetSockAddr(address); }
  IPAddr(const std::string &host, uint16_t port) { Set(host, port); }
  explicit IPAddr(const std::string &hostPort) { SetHostPort(hostPort); }

  // Dotted text, else a name looked up (thread-safe); false leaves the address invalid.
  bool Set(const std::string &host, uint16_t port);
  // "host:port"; without a colon the address is invalid.
  bool SetHostPort(const std::string &text);
  // "host:port", or a host with the default port.
  bool SetHost(const std::string &text, uint16_t defaultPort);
  // Four address bytes then two port bytes, both in network order.
  void SetRawAddress(const uint8_t raw[6]);
  void SetSockAddr(const sockaddr_in &address);
  void SetAddress(uint32_t hostOrderAddress, uint16_t port);
  void SetPort(uint16_t port);

  bool IsValid() const { return valid_; }
  const sockaddr_in &GetSockAddr() const { return address_; }
  uint16_t GetPort() const { return ntohs(address_.sin_port); }
  std::string ToString() const; // "a.b.c.d:port", for logs and tests

  // Bytewise over port then address, both in network order.
  bool operator<(const IPAddr &other) const;
  bool operator==(const IPAddr &other) const;

  static IPAddr GetLocalAddress();

private:
  void Clear();

  sockaddr_in address_;
  bool valid_ = false;
};
} // namespace ZANAPI
