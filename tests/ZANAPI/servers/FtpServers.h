// FTP peers on free loopback ports, each with its files in a temporary folder: Debian's
// vsftpd as it is deployed (anonymous, passive, restart, a multi-line greeting, a PASV
// reply that names a foreign address), and a scripted pyftpdlib server whose user
// names pick deviations (see ftp_quirks.py). Started by the constructor, stopped by
// the destructor.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace zanapi_test {
class FtpServer {
public:
  FtpServer(const FtpServer &) = delete;
  FtpServer &operator=(const FtpServer &) = delete;

  bool Running() const { return port_ != 0; }
  uint16_t Port() const { return port_; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  // A served file under the root, folders made as needed.
  void Serve(const std::string &path, const std::string &bytes);
  std::string Log() const;

protected:
  explicit FtpServer(const std::string &kind);
  ~FtpServer();
  void Stop();

  std::filesystem::path dir_;
  uint16_t port_ = 0;
  std::string pid_;
};

class Vsftpd : public FtpServer {
public:
  static constexpr const char *kAnnouncedAddress = "203.0.113.9"; // reaches nothing
  Vsftpd();
  ~Vsftpd() { Stop(); }
};

class PyFtpd : public FtpServer {
public:
  PyFtpd();
  ~PyFtpd();
  // The command lines the server received, one a line, in order.
  std::string Commands() const;

private:
  std::FILE *pipe_ = nullptr;
};
} // namespace zanapi_test
