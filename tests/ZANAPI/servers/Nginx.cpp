/*
 * Starts a private nginx through the shell and gives it files to serve. The constructor writes a
 * configuration into a new temporary folder and launches the daemon; Serve then adds files below
 * that folder's html root, which nginx finds without a restart. The destructor signals the master
 * process, waits for it to end and removes the folder. Start and stop share one command line built
 * by Command, so both refer to the same configuration and pid file.
 */
#include "Nginx.h"
#include "LoopbackServer.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <signal.h>
#include <sstream>
#include <thread>

namespace zanapi_test {
namespace fs = std::filesystem;

namespace {
// The search resumes behind the inserted text, so a replacement that itself contains from is not
// replaced again. from must not be empty, since an empty string matches at every position.
std::string Replace(std::string text, const std::string &from, const std::string &to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

const char *Binary() { return fs::exists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx"; }
} // namespace

Nginx::Nginx(const std::string &extra) {
  dir_ = fs::temp_directory_path() / ("zanapi_nginx_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir_ / "html");
  fs::create_directories(dir_ / "tmp");
  // Started as root, nginx runs its workers under an unprivileged user, which needs read and
  // search rights here to reach html.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // FreePort has closed the port again before nginx binds it, so another process may take it in
  // between; each attempt picks a new port and rewrites the configuration.
  for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
    port_ = LoopbackServer::FreePort();
    std::string d = dir_.string();
    std::ofstream conf(dir_ / "nginx.conf");
    conf << "daemon on;\nmaster_process on;\nworker_processes 1;\n"
         << "pid " << d << "/nginx.pid;\nerror_log " << d << "/error.log warn;\n"
         << "events { worker_connections 64; }\n"
         << "http {\n  access_log off;\n  sendfile on;\n"
         << "  client_body_temp_path " << d << "/tmp/body;\n  proxy_temp_path " << d << "/tmp/proxy;\n"
         << "  fastcgi_temp_path " << d << "/tmp/fastcgi;\n  uwsgi_temp_path " << d << "/tmp/uwsgi;\n"
         << "  scgi_temp_path " << d << "/tmp/scgi;\n"
         << "  types { text/plain txt; application/octet-stream bin; }\n"
         << "  default_type application/octet-stream;\n"
         << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << d << "/html;\n"
         << Replace(extra, "PORT", std::to_string(port_)) << "  }\n}\n";
    // Flushes the text to disk before nginx reads it.
    conf.close();
    running_ = std::system(Command("").c_str()) == 0; // returns once the port listens
  }
}

Nginx::~Nginx() {
  if (running_) {
    // The stop is only a signal: the folder goes once the master has ended, since it
    // removes its pid file on the way out (which would stop the removal half way).
    const std::string pid = FileBytes((dir_ / "nginx.pid").string());
    std::system(Command("-s stop").c_str());
    const pid_t master = pid_t(std::atoi(pid.c_str()));
    // Signal 0 only tests whether the process exists. The wait is at most 500 times 10 ms, or 5
    // seconds. An unreadable pid file gives 0, and kill(0, 0) would address the test's own process
    // group, hence the check for master > 0.
    for (int i = 0; master > 0 && i < 500 && kill(master, 0) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::error_code ignored;
  for (int attempt = 0; attempt < 3 && fs::exists(dir_, ignored); ++attempt)
    fs::remove_all(dir_, ignored);
}

std::string Nginx::Command(const std::string &tail) const {
  std::string d = dir_.string();
  return std::string(Binary()) + " -p '" + d + "' -c '" + d + "/nginx.conf' -e '" + d + "/error.log' " + tail +
         " 2>>'" + d + "/start.log'";
}

void Nginx::Serve(const std::string &name, const std::string &bytes, int64_t modified) {
  fs::path path = dir_ / "html" / name;
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so no late write can change the
  // modification time set below.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  SetModified(path.string(), modified);
}

std::string Nginx::Log() const { return FileBytes((dir_ / "start.log").string()) + FileBytes((dir_ / "error.log").string()); }

std::string FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void SetModified(const std::string &path, int64_t when) {
  using namespace std::chrono;
  fs::last_write_time(path, file_clock::from_sys(system_clock::from_time_t(static_cast<time_t>(when))));
}

// The output line is the hash, a space and more, so the part before the first space is the result;
// a failed command gives an empty string.
std::string Sha256(const std::string &path) {
  std::string out = path + ".sha256";
  if (std::system(("sha256sum '" + path + "' > '" + out + "'").c_str()) != 0)
    return "";
  std::string line = FileBytes(out);
  fs::remove(out);
  return line.substr(0, line.find(' '));
}
} // namespace zanapi_test
