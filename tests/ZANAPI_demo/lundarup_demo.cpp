// The updater's demo: the directory and database-proxy servers and nginx (messages of the
// day, the update) on loopback, a C: drive in a fresh folder with a configuration naming
// them and a product one version behind, then LundarUp; the servers stop when it ends.
//   lundarup_demo [LUNDARUP] [-- more LundarUp parameters]
#include "ZANAPI/Status.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"

#include "ZANAPI/ZANUpdate/FileCRC.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zanapi_test;
namespace fs = std::filesystem;

namespace {
// The stand-in update: it writes the version it brings into the installation's version file.
const char *kUpdate = "#!/bin/sh\nprintf '[VersionInfo]\\nCurrentVersion=2.0\\n' > \"$(dirname \"$0\")/version.ini\"\n"
                      "echo 'The Game is now at version 2.0.'\n";

void Write(const fs::path &path, const std::string &bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}
} // namespace

int main(int argc, char **argv) {
  fs::path self = fs::canonical("/proc/self/exe");
  std::string program = argc > 1 && std::string(argv[1]) != "--" ? argv[1] : (self.parent_path() / "ZANUpdate/LundarUp").string();
  std::string extra;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--")
      for (int j = i + 1; j < argc; ++j)
        extra += std::string(" ") + argv[j];

  Nginx nginx;
  if (!nginx.Running()) {
    std::fprintf(stderr, "nginx did not start\n");
    return 1;
  }
  nginx.Serve("motd/sys/motd.txt", "1Welcome to the update service demo. Everything runs on this machine.", 1000000000);
  nginx.Serve("motd/game/motd.txt", "1The Game 2.0 is out: new boards and faster opponents.", 1000000000);
  nginx.Serve("files/TheGame20.exe", kUpdate, 1000000000);
  DirectoryServer directory;
  DBProxyServer proxy;
  directory.Set(u"/LundarUp/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  directory.Set(u"/game/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  proxy.Set("LundarUp", "0.0.0.0", VersionAnswer{});

  VersionAnswer outOfDate;
  outOfDate.status = ZANAPI::WS_DBProxyServ_OutOfDate;
  outOfDate.text1 = "2.0";
  std::string update = kUpdate;
  ZANUpdate::BuildCRCTable();
  uint32_t crc = ZANUpdate::UpdateCRC(ZANUpdate::kCRCInitialValue, reinterpret_cast<const uint8_t *>(update.data()),
                                       int32_t(update.size()));
  const std::pair<const char *, std::string> hosts[] = {{"Loopback mirror", nginx.Url("/files/TheGame20.exe")},
                                                        {"Second mirror", nginx.Url("/files/TheGame20.exe")}};
  for (const auto &[host, address] : hosts) {
    PatchRecord record;
    record.text1 = std::string("The Game 2.0 (") + host + ")";
    record.text2 = address;
    record.checksum = crc;
    record.size = uint32_t(update.size());
    record.text3 = host;
    outOfDate.records.push_back(record);
  }
  proxy.Set("game", "1.0", outOfDate);

  fs::path drive = fs::temp_directory_path() / ("lundarup_demo_" + std::to_string(std::random_device{}()));
  std::string config = "[LundarUp]\nProductName game\nDisplayName \"The Game\"\nCurrentVersion 1.0\n"
                       "DirectoryServer 127.0.0.1:" + std::to_string(directory.Port()) + "\nDocumentHost " +
                       nginx.HostPort() + "\nDNSTestHost localhost\nPatchFolder C:\\Updates\\\n"
                       "MonitorPatch PatchSucceededValue 0\nValidateVersionFile C:\\Updates\\version.ini\n";
  Write(drive / "LundarUp.cfg", config);
  std::printf("demo C: drive %s\n", drive.c_str());
  std::fflush(stdout);

  pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM); // the updater ends with the demo and its servers
    setenv("VOK_C_DRIVE", drive.c_str(), 1);
    unsetenv("VOK_MODULE_FILE"); // the updater is itself, not the demo
    chdir(drive.c_str());
    std::string parameters = "WorkingFolder C:\\" + extra;
    execl("/bin/sh", "sh", "-c", ("exec \"$0\" " + parameters).c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::error_code ignored;
  fs::remove_all(drive, ignored);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
