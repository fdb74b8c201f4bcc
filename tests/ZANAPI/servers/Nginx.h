// Debian's nginx on a free loopback port, with its own configuration, files and logs in a
// temporary folder; started as a daemon by the constructor and stopped by the destructor.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace zanapi_test {
class Nginx {
public:
  // extra: more lines for the server block; "PORT" in them is replaced by the port.
  explicit Nginx(const std::string &extra = "");
  ~Nginx();
  Nginx(const Nginx &) = delete;
  Nginx &operator=(const Nginx &) = delete;

  bool Running() const { return running_; }
  uint16_t Port() const { return port_; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Url(const std::string &path) const { return "http://" + HostPort() + path; }
  // Writes a served file and gives it the modification time.
  void Serve(const std::string &name, const std::string &bytes, int64_t modified);
  std::string Log() const;

private:
  std::string Command(const std::string &tail) const;

  std::filesystem::path dir_;
  uint16_t port_ = 0;
  bool running_ = false;
};

std::string FileBytes(const std::string &path);
void SetModified(const std::string &path, int64_t when);
// The sha256 of a file as sha256sum prints it.
std::string Sha256(const std::string &path);
} // namespace zanapi_test
