// Debian's tinyproxy on a free loopback port, with its configuration, pid file and log in a
// temporary folder; started by the constructor and stopped by the destructor.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace zanapi_test {
class Tinyproxy {
public:
  Tinyproxy();
  ~Tinyproxy();
  Tinyproxy(const Tinyproxy &) = delete;
  Tinyproxy &operator=(const Tinyproxy &) = delete;

  bool Running() const { return pid_ > 0; }
  uint16_t Port() const { return port_; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  // Its log, one line per request among others ("GET http://host:port/path").
  std::string Log() const;

private:
  std::filesystem::path dir_;
  uint16_t port_ = 0;
  int pid_ = 0;
};
} // namespace zanapi_test
