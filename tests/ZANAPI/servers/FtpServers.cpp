/*
 * Runs real FTP server processes for the client tests. The base class owns a temporary folder with
 * the served files and logs; the derived constructors start a process and fill in pid_ and port_.
 * A failed start does not throw: port_ stays 0, so callers must check Running(). The derived
 * destructors stop the process before the base destructor removes the folder.
 */
#include "FtpServers.h"
#include "LoopbackServer.h"
#include "Nginx.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace zanapi_test {
namespace fs = std::filesystem;

namespace {
constexpr auto kStartLimit = std::chrono::seconds(5);

// Sets the mode to exactly 0755. The daemon may serve files under another account, which needs to
// enter and read the folder but not write to it.
void MakeReadable(const fs::path &path) {
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

// Tries a real connection and closes it at once. Each try takes a new socket. FreePort, called
// earlier for the port, has already started Winsock.
bool Listens(uint16_t port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  bool ok = connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
  closesocket(s);
  return ok;
}

// The daemon gives no sign once it listens, so its port is tried until then.
bool WaitUntilListening(uint16_t port) {
  auto end = std::chrono::steady_clock::now() + kStartLimit;
  while (!Listens(port)) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Quotes a path for the shell, so spaces are harmless; the path itself must hold no single quote.
std::string Quote(const fs::path &path) { return "'" + path.string() + "'"; }

const char *Python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }
} // namespace

FtpServer::FtpServer(const std::string &kind) {
  // The random number keeps test processes that run at the same time out of each other's folders.
  dir_ = fs::temp_directory_path() / ("zanapi_" + kind + "_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir_ / "root");
  fs::create_directories(dir_ / "empty");
  MakeReadable(dir_);
  MakeReadable(dir_ / "root");
}

FtpServer::~FtpServer() {
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

// Clearing pid_ makes a second call do nothing, so it cannot signal an unrelated process that
// later gets the same number.
void FtpServer::Stop() {
  if (!pid_.empty())
    std::system(("kill " + pid_ + " 2>/dev/null").c_str());
  pid_.clear();
  port_ = 0;
}

void FtpServer::Serve(const std::string &path, const std::string &bytes) {
  fs::path file = dir_ / "root" / path;
  // Climbs from the file's folder to the root so every level becomes readable: for "a/b/f" first
  // b, then a. The path must be relative; an absolute one would replace the root, and the climb
  // would never meet it.
  for (fs::path folder = file.parent_path(); folder != dir_ / "root"; folder = folder.parent_path()) {
    fs::create_directories(folder);
    MakeReadable(folder);
  }
  // The stream is a temporary, so the file is flushed and closed before its permissions are set.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
}

std::string FtpServer::Log() const { return FileBytes((dir_ / "server.log").string()); }

Vsftpd::Vsftpd() : FtpServer("vsftpd") {
  std::ofstream(dir_ / "banner.txt") << "Welcome to the test host.\nDownloads only.\n";
  bool root = std::system("test \"$(id -u)\" -eq 0") == 0;
  // FreePort releases the port before the daemon binds it, so another process can take it in
  // between; each attempt uses a new port.
  for (int attempt = 0; attempt < 3 && !Running(); ++attempt) {
    uint16_t port = LoopbackServer::FreePort();
    std::ofstream conf(dir_ / "vsftpd.conf");
    conf << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << port << "\nbackground=NO\n"
         << "anonymous_enable=YES\nlocal_enable=NO\nwrite_enable=NO\nno_anon_password=NO\n"
         << "anon_root=" << (dir_ / "root").string() << "\nsecure_chroot_dir=" << (dir_ / "empty").string() << "\n"
         << "seccomp_sandbox=NO\npasv_enable=YES\npasv_address=" << kAnnouncedAddress << "\n"
         << "banner_file=" << (dir_ / "banner.txt").string() << "\n"
         << "syslog_enable=NO\nxferlog_enable=YES\nvsftpd_log_file=" << (dir_ / "server.log").string() << "\n"
         << "log_ftp_protocol=YES\nidle_session_timeout=30\ndata_connection_timeout=30\n"
         << (root ? "" : "run_as_launching_user=YES\n");
    // The configuration must be on disk before the daemon starts and reads it.
    conf.close();
    std::string pidFile = (dir_ / "vsftpd.pid").string();
    // The shell puts the daemon in the background and writes its process id to a file;
    // background=NO keeps the daemon in that process. The exit status is that of echo, so a daemon
    // that fails to start is noticed only by WaitUntilListening.
    std::string command = "/usr/sbin/vsftpd " + Quote(dir_ / "vsftpd.conf") + " >>" + Quote(dir_ / "start.log") +
                          " 2>&1 & echo $! > '" + pidFile + "'";
    if (std::system(command.c_str()) != 0)
      continue;
    pid_ = FileBytes(pidFile);
    // The id goes into the middle of a kill command, which echo's newline would cut in two.
    while (!pid_.empty() && (pid_.back() == '\n'))
      pid_.pop_back();
    if (WaitUntilListening(port))
      port_ = port;
    else
      Stop();
  }
}

PyFtpd::PyFtpd() : FtpServer("pyftpd") {
  std::string script = VOK_SOURCE_DIR "/tests/ZANAPI/servers/ftp_quirks.py";
  // exec replaces the shell with the script, so no shell stays between the pipe and the server.
  std::string command = std::string("exec ") + Python() + " '" + script + "' " + Quote(dir_ / "root") + " " +
                        Quote(dir_ / "commands.log") + " 2>>" + Quote(dir_ / "server.log");
  pipe_ = popen(command.c_str(), "r");
  char line[64] = {};
  // Blocks until the script prints its line. If it exits first, fgets returns null and Running()
  // stays false.
  if (!pipe_ || !std::fgets(line, sizeof line, pipe_)) // "pid port" once it listens
    return;
  unsigned pid = 0, port = 0;
  if (std::sscanf(line, "%u %u", &pid, &port) == 2) {
    pid_ = std::to_string(pid);
    port_ = static_cast<uint16_t>(port);
  }
}

PyFtpd::~PyFtpd() {
  // Must come before pclose, which waits for the process to end and would hang on a running
  // server.
  Stop();
  if (pipe_)
    pclose(pipe_);
}

std::string PyFtpd::Commands() const { return FileBytes((dir_ / "commands.log").string()); }
} // namespace zanapi_test
