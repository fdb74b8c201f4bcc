/*
 * Fills an IPv4 socket address from text, raw bytes or numbers, and orders such addresses. The
 * text and numeric setters clear the old value first and set the valid flag last, so a failed
 * lookup leaves a zeroed, invalid object. Port and address are held in network byte order
 * throughout.
 */
#include "ZANAPI/ZANSocket/IPAddr.h"

#include <cstdlib>
#include <cstring>

namespace ZANAPI {
namespace {
// The six bytes that tell two servers apart: port, then address, in network order.
void Key(const sockaddr_in &a, uint8_t out[6]) {
  std::memcpy(out, &a.sin_port, 2);
  std::memcpy(out + 2, &a.sin_addr.s_addr, 4);
}
} // namespace

IPAddr::IPAddr() { Clear(); }

void IPAddr::Clear() {
  std::memset(&address_, 0, sizeof address_);
  valid_ = false;
}

bool IPAddr::Set(const std::string &host, uint16_t port) {
  Clear();
  ULONG a = inet_addr(host.c_str());
  if (a == INADDR_NONE) {
    hostent *entry = gethostbyname(host.c_str());
    if (!entry || !entry->h_addr_list || !entry->h_addr_list[0])
      return false;
    // The lookup's result belongs to Winsock and is reused by the thread's next lookup, so the
    // address is copied out at once.
    std::memcpy(&a, entry->h_addr_list[0], 4);
  }
  address_.sin_family = AF_INET;
  address_.sin_addr.s_addr = a;
  address_.sin_port = htons(port);
  valid_ = true;
  return true;
}

bool IPAddr::SetHostPort(const std::string &text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) {
    valid_ = false;
    return false;
  }
  int port = std::atoi(text.c_str() + colon + 1);
  return Set(text.substr(0, colon), static_cast<uint16_t>(port));
}

bool IPAddr::SetHost(const std::string &text, uint16_t defaultPort) {
  if (text.find(':') != std::string::npos)
    return SetHostPort(text);
  return Set(text, defaultPort);
}

void IPAddr::SetRawAddress(const uint8_t raw[6]) {
  Clear();
  address_.sin_family = AF_INET;
  std::memcpy(&address_.sin_addr.s_addr, raw, 4);
  std::memcpy(&address_.sin_port, raw + 4, 2);
  valid_ = true;
}

void IPAddr::SetSockAddr(const sockaddr_in &address) {
  address_ = address;
  valid_ = true;
}

void IPAddr::SetAddress(uint32_t hostOrderAddress, uint16_t port) {
  Clear();
  address_.sin_family = AF_INET;
  address_.sin_addr.s_addr = htonl(hostOrderAddress);
  address_.sin_port = htons(port);
  valid_ = true;
}

void IPAddr::SetPort(uint16_t port) { address_.sin_port = htons(port); }

std::string IPAddr::ToString() const {
  return std::string(inet_ntoa(address_.sin_addr)) + ":" + std::to_string(GetPort());
}

bool IPAddr::operator<(const IPAddr &other) const {
  uint8_t a[6], b[6];
  Key(address_, a);
  Key(other.address_, b);
  return std::memcmp(a, b, 6) < 0;
}

bool IPAddr::operator==(const IPAddr &other) const { return !(*this < other) && !(other < *this); }

IPAddr IPAddr::GetLocalAddress() {
  char name[1024] = {};
  IPAddr result;
  if (gethostname(name, sizeof name) == 0)
    result.Set(name, 0);
  return result;
}
} // namespace ZANAPI
