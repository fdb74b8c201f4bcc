/*
 * Runs a private tinyproxy from a configuration in a new temporary folder. The constructor starts
 * it through the shell and waits until it has written its pid file and accepts connections. Only
 * then is the pid kept, which is what Running reports and the destructor kills.
 */
#include "Tinyproxy.h"
#include "LoopbackServer.h"
#include "Nginx.h"

#include "win32/winsock.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace zanapi_test {
namespace fs = std::filesystem;

namespace {
bool Accepts(uint16_t port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(0x7F000001);
  bool ok = connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
  closesocket(s);
  return ok;
}
} // namespace

Tinyproxy::Tinyproxy() {
  dir_ = fs::temp_directory_path() / ("zanapi_tinyproxy_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir_);
  // A new port for each attempt, as another process may take one between FreePort and the start.
  for (int attempt = 0; attempt < 3 && pid_ <= 0; ++attempt) {
    port_ = LoopbackServer::FreePort();
    std::string d = dir_.string();
    std::ofstream(dir_ / "tinyproxy.conf") << "Port " << port_ << "\nListen 127.0.0.1\nTimeout 60\n"
                                           << "LogFile \"" << d << "/tinyproxy.log\"\nLogLevel Info\n"
                                           << "PidFile \"" << d << "/tinyproxy.pid\"\nMaxClients 20\n"
                                           << "Allow 127.0.0.1\n";
    // A pid file left by an earlier attempt would otherwise pass for the new process's.
    fs::remove(dir_ / "tinyproxy.pid");
    std::string command = "tinyproxy -c '" + d + "/tinyproxy.conf' 2>>'" + d + "/start.log'";
    if (std::system(command.c_str()) != 0)
      continue;
    // It forks into the background: wait for its pid file and its port.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      // A missing or empty file reads as 0, which means not ready yet.
      int pid = std::atoi(FileBytes((dir_ / "tinyproxy.pid").string()).c_str());
      if (pid > 0 && Accepts(port_)) {
        pid_ = pid;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
}

Tinyproxy::~Tinyproxy() {
  if (pid_ > 0)
    std::system(("kill " + std::to_string(pid_)).c_str());
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string Tinyproxy::Log() const { return FileBytes((dir_ / "tinyproxy.log").string()); }
} // namespace zanapi_test
