// The updater's demo: the directory and database-proxy servers, nginx (messages of the day,
// the update, the hosts' banners) and vsftpd on loopback, a C: drive in a fresh folder with
// a configuration naming them and a product one version behind with an HTTP and an FTP host,
// then LundarUp from its own folder on that drive. With --self-update the updater is one
// version behind too: it downloads its own update, hands it to the restarter and comes back
// as the new version. With --optional the update is optional, with a description to read,
// and a third host offers it only on its web site, opened in a stand-in browser registered
// on the drive that prints the address it got. A tinyproxy on loopback is there to be set on
// the proxy page; its log's requests are printed at the end. The servers stop when the last
// updater has ended.
//   lundarup_demo [--self-update] [--optional] [LUNDARUP] [-- more LundarUp parameters]
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "tests/ZANAPI/servers/FtpServers.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"
#include "tests/ZANAPI/servers/Tinyproxy.h"
#include "win32/files.h"
#include "win32/psapi.h"
#include "win32/registry.h"
#include "win32/version.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zanapi_test;
namespace fs = std::filesystem;

namespace {
// The stand-in update: it writes the version it brings into the installation's version file.
// It is a few megabytes (the script ends before the filler) and the HTTP host sends it at a
// limited rate, so the download's bar and time estimate move on the way.
std::string UpdateScript() {
  std::string bytes = "#!/bin/sh\nprintf '[VersionInfo]\\nCurrentVersion=2.0\\n' > \"$(dirname \"$0\")/version.ini\"\n"
                      "echo 'The Game is now at version 2.0.'\nexit 0\n";
  for (int i = 0; i < 3 * 1024 * 1024; ++i)
    bytes += char('a' + i % 26);
  return bytes + "\n";
}
const std::string kUpdate = UpdateScript();
// The rate of the HTTP host's update files: some fifteen seconds for the product's update.
const char *kRateLimit = "location /files/ { limit_rate 150k; }\n";
constexpr const char *kUpdaterName = "LundarUp";

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

void Write(const fs::path &path, const std::string &bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Bytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t Checksum(const std::string &bytes) {
  ZANUpdate::BuildCRCTable();
  return ZANUpdate::UpdateCRC(ZANUpdate::kCRCInitialValue, reinterpret_cast<const uint8_t *>(bytes.data()),
                              int32_t(bytes.size()));
}

// The program's bytes with the last part of its file version one lower.
std::string OneVersionBack(std::string program) {
  const unsigned char marker[compat::kVersionMarkerSize] = {0x7f, 'V', 'O', 'K', 'F', 'I', 'L', 'E',
                                                            'V',  'E', 'R', 'S', 'I', 'O', 'N', 0x01};
  size_t at = program.find(std::string(reinterpret_cast<const char *>(marker), sizeof marker));
  if (at == std::string::npos)
    return program;
  unsigned char *least = reinterpret_cast<unsigned char *>(&program[at + sizeof marker + 4]);
  uint16_t last = uint16_t(least[0] | least[1] << 8);
  last = uint16_t(last - 1);
  least[0] = uint8_t(last & 0xff);
  least[1] = uint8_t(last >> 8);
  return program;
}

std::string VersionOf(const std::string &program) {
  const unsigned char marker[compat::kVersionMarkerSize] = {0x7f, 'V', 'O', 'K', 'F', 'I', 'L', 'E',
                                                            'V',  'E', 'R', 'S', 'I', 'O', 'N', 0x01};
  size_t at = program.find(std::string(reinterpret_cast<const char *>(marker), sizeof marker));
  if (at == std::string::npos)
    return "0.0.0.0";
  auto word = [&](size_t offset) {
    const auto *b = reinterpret_cast<const unsigned char *>(&program[at + sizeof marker + offset]);
    return b[0] | b[1] << 8;
  };
  return std::to_string(word(2)) + "." + std::to_string(word(0)) + "." + std::to_string(word(6)) + "." +
         std::to_string(word(4));
}

// A 24-bit BMP band for a host's banner: a gradient with a stripe of the host's colour.
std::string Banner(uint8_t red, uint8_t green, uint8_t blue) {
  const int width = 440, height = 50, row = width * 3;
  std::string bmp(54 + size_t(row) * height, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bmp[at + i] = char((v >> (8 * i)) & 0xff);
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(2, uint32_t(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bmp[26] = 1, bmp[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      size_t at = 54 + size_t(y) * row + size_t(x) * 3;
      bool stripe = y >= 20 && y < 30 && x >= 20 && x < width - 20;
      int fade = 255 - x * 160 / width;
      bmp[at] = char(stripe ? blue : fade);
      bmp[at + 1] = char(stripe ? green : fade * 3 / 4);
      bmp[at + 2] = char(stripe ? red : fade / 2);
    }
  return bmp;
}

PatchRecord Record(const std::string &name, const std::string &host, const std::string &address,
                   const std::string &update, const std::string &banner) {
  PatchRecord record;
  record.text1 = name + " (" + host + ")";
  record.text2 = address;
  record.checksum = Checksum(update);
  record.size = uint32_t(update.size());
  record.text3 = host;
  record.text6 = banner;
  return record;
}

// Whether a process runs the updater from the demo's drive or the restarter it left there.
bool UpdaterRuns() {
  std::vector<DWORD> ids(8192);
  DWORD filled = 0;
  if (!compat::EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &filled))
    return false;
  for (size_t i = 0; i < filled / sizeof(DWORD); ++i) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, ids[i]);
    if (!process)
      continue;
    char name[1024] = {};
    compat::GetModuleFileNameExA(process, nullptr, name, sizeof name);
    CloseHandle(process);
    if (strcasecmp(name, "C:\\LundarUp\\LundarUp") == 0 || strcasecmp(name, "C:\\LundarUpRestarter.exe") == 0)
      return true;
  }
  return false;
}

void StopUpdaters() {
  std::vector<DWORD> ids(8192);
  DWORD filled = 0;
  compat::EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &filled);
  for (size_t i = 0; i < filled / sizeof(DWORD); ++i) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, ids[i]);
    if (!process)
      continue;
    char name[1024] = {};
    compat::GetModuleFileNameExA(process, nullptr, name, sizeof name);
    CloseHandle(process);
    if (strcasecmp(name, "C:\\LundarUp\\LundarUp") == 0 || strcasecmp(name, "C:\\LundarUpRestarter.exe") == 0)
      kill(pid_t(ids[i]), SIGTERM);
  }
}

// The default value of a key under HKEY_CLASSES_ROOT.
void SetClassDefault(const std::string &key, const std::string &value) {
  std::vector<WCHAR> name(key.begin(), key.end()), text(value.begin(), value.end());
  name.push_back(0);
  text.push_back(0);
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, name.data(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.data()),
                 static_cast<DWORD>(text.size() * sizeof(WCHAR)));
  RegCloseKey(handle);
}

// A browser for web pages that only says which address it was given, and keeps it.
void RegisterStandInBrowser(const fs::path &drive) {
  Write(drive / "Browser" / "browser",
        "#!/bin/sh\necho \"browser stand-in opened: $1 ($# argument(s))\" >> \"$(dirname \"$0\")/opened.txt\"\n");
  fs::permissions(drive / "Browser" / "browser", fs::perms::owner_all);
  SetClassDefault(".html", "demopage");
  SetClassDefault("demopage\\shell\\open\\command", "\"C:\\Browser\\browser\" \"%1\"");
}

// What the stand-in browser was given. Its own output goes to the updater's trace log, as an
// opener's does, so it keeps a note on the drive.
void PrintOpened(const fs::path &drive) {
  std::ifstream opened(drive / "Browser" / "opened.txt");
  for (std::string line; std::getline(opened, line);)
    std::printf("%s\n", line.c_str());
}

// The requests that went through the proxy, as its log names them.
void PrintProxied(const Tinyproxy &tinyproxy) {
  std::string log = tinyproxy.Log();
  size_t count = 0;
  for (size_t at = log.find("Request ("); at != std::string::npos; at = log.find("Request (", at + 1)) {
    size_t get = log.find("): ", at), end = log.find('\n', at);
    if (get != std::string::npos && get < end) {
      std::printf("through the proxy: %s\n", log.substr(get + 3, end - get - 3).c_str());
      ++count;
    }
  }
  std::printf("requests through the proxy: %zu\n", count);
}
} // namespace

int main(int argc, char **argv) {
  fs::path self = fs::canonical("/proc/self/exe");
  std::string program = (self.parent_path() / "ZANUpdate/LundarUp").string();
  bool selfUpdate = false, optional = false;
  std::string extra;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--") {
      for (int j = i + 1; j < argc; ++j)
        extra += std::string(" ") + argv[j];
      break;
    }
    if (argument == "--self-update")
      selfUpdate = true;
    else if (argument == "--optional")
      optional = true;
    else
      program = argument;
  }

  Nginx nginx(optional ? "" : kRateLimit); // the proxy's run goes at full speed
  Vsftpd ftp;
  Tinyproxy tinyproxy;
  if (!nginx.Running() || !ftp.Running()) {
    std::fprintf(stderr, "%s did not start\n", nginx.Running() ? "vsftpd" : "nginx");
    return 1;
  }
  fs::path drive = fs::temp_directory_path() / ("updater_demo_" + std::to_string(std::random_device{}()));
  const std::string newUpdater = Bytes(program);
  const std::string installed = selfUpdate ? OneVersionBack(newUpdater) : newUpdater;
  Write(drive / "LundarUp" / kUpdaterName, installed);
  fs::permissions(drive / "LundarUp" / kUpdaterName, fs::perms::owner_all);

  nginx.Serve("motd/sys/motd.txt", "1Welcome to the update service demo. Everything runs on this machine.", 1000000000);
  nginx.Serve("motd/game/motd.txt", "1The Game 2.0 is out: new boards and faster opponents.", 1000000000);
  nginx.Serve("motd/LundarUp/motd.txt", "1A new LundarUpdate is out: it updates itself first.", 1000000000);
  nginx.Serve("files/TheGame20.exe", kUpdate, 1000000000);
  nginx.Serve("banners/http.bmp", Banner(40, 160, 60), 1000000000);
  nginx.Serve("banners/ftp.bmp", Banner(200, 120, 20), 1000000000);
  ftp.Serve("TheGame20.exe", kUpdate);
  nginx.Serve("files/TheGame20.txt",
              "The Game 2.0\r\n\r\nThis optional update brings:\r\n- two new boards,\r\n"
              "- faster computer opponents,\r\n- a larger font for the score sheet.\r\n\r\n"
              "Your saved games stay as they are.\r\n",
              1000000000);
  nginx.Serve("site/index.html", "<html><body>The Game 2.0: download it here.</body></html>\n", 1000000000);
  const std::string ftpAddress = "ftp://anonymous:demo@" + ftp.HostPort() + "/";

  DirectoryServer directory;
  DBProxyServer proxy;
  directory.Set(u"/LundarUp/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  directory.Set(u"/game/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  proxy.Set("LundarUp", VersionOf(newUpdater), VersionAnswer{});
  if (selfUpdate) {
    // The updater's own update: a script that puts the new program beside the old one in the
    // folder it is given, checks the copy and renames it over.
    const fs::path payload = drive / "Payload" / kUpdaterName;
    Write(payload, newUpdater);
    std::string script = "#!/bin/sh\nfolder=$(printf '%s' \"$1\" | sed 's|^[Cc]:||; s|\\\\|/|g')\n"
                         "target=\"$VOK_C_DRIVE${folder}" + std::string(kUpdaterName) + "\"\n"
                         "cp '" + payload.string() + "' \"$target.new\" && cmp -s '" + payload.string() +
                         "' \"$target.new\" && chmod +x \"$target.new\" && mv -f \"$target.new\" \"$target\" &&\n"
                         "echo \"LundarUpdate is now at version " + VersionOf(newUpdater) + ".\"\n";
    nginx.Serve("files/LundarUpUpdate.exe", script, 1000000000);
    ftp.Serve("LundarUpUpdate.exe", script);
    VersionAnswer behind;
    behind.status = ZANAPI::WS_DBProxyServ_OutOfDate;
    behind.text1 = VersionOf(newUpdater);
    behind.records.push_back(Record("LundarUpdate " + VersionOf(newUpdater), "HTTP",
                                    nginx.Url("/files/LundarUpUpdate.exe"), script, nginx.Url("/banners/http.bmp")));
    behind.records.push_back(Record("LundarUpdate " + VersionOf(newUpdater), "FTP",
                                    ftpAddress + "LundarUpUpdate.exe", script, nginx.Url("/banners/ftp.bmp")));
    proxy.Set("LundarUp", VersionOf(installed), behind);
  }

  VersionAnswer outOfDate;
  outOfDate.status = ZANAPI::WS_DBProxyServ_OutOfDate;
  outOfDate.text1 = "2.0";
  outOfDate.records.push_back(Record("The Game 2.0", "HTTP", nginx.Url("/files/TheGame20.exe"), kUpdate,
                                     nginx.Url("/banners/http.bmp")));
  outOfDate.records.push_back(
      Record("The Game 2.0", "FTP", ftpAddress + "TheGame20.exe", kUpdate, nginx.Url("/banners/ftp.bmp")));
  if (optional) {
    outOfDate.status = ZANAPI::WS_DBProxyServ_ValidNotLatest;
    outOfDate.text2 = nginx.Url("/files/TheGame20.txt");
    PatchRecord web = Record("The Game 2.0", "Web site only", "", kUpdate, nginx.Url("/banners/http.bmp"));
    web.text4 = nginx.Url("/site/index.html");
    web.flag = true;
    outOfDate.records.push_back(web);
    Write(drive / "Updates" / "PatchSettings.cfg", "[PatchList]\nDefaultHost=Web site only\n");
  }
  if (!optional) // the rate-limited host is chosen first, so the download's progress shows
    Write(drive / "Updates" / "PatchSettings.cfg", "[PatchList]\nDefaultHost=HTTP\n");
  proxy.Set("game", "1.0", outOfDate);
  proxy.Set("game", "2.0", VersionAnswer{}); // after the update: up to date

  std::string config = "[LundarUp]\nProductName game\nDisplayName \"The Game\"\nCurrentVersion 1.0\n"
                       "DirectoryServer 127.0.0.1:" + std::to_string(directory.Port()) + "\nDocumentHost " +
                       nginx.HostPort() + "\nDNSTestHost localhost\nPatchFolder C:\\Updates\\\n"
                       "MonitorPatch PatchSucceededValue 0\nValidateVersionFile C:\\Updates\\version.ini\n";
  Write(drive / "LundarUp.cfg", config);
  std::printf("demo C: drive %s%s%s\n", drive.c_str(), selfUpdate ? " (the updater updates itself first)" : "",
              optional ? " (an optional update, and a host with only a web site)" : "");
  if (tinyproxy.Running())
    std::printf("proxy %s (for the proxy page: Host 127.0.0.1, Port %u)\n", tinyproxy.HostPort().c_str(),
                unsigned(tinyproxy.Port()));
  std::fflush(stdout);
  compat::SetDriveTable({{'C', drive.string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
  compat::ReloadRegistry();
  RegisterStandInBrowser(drive);
  // Without SA_RESTART, so the wait below returns to see the request.
  struct sigaction stop {};
  stop.sa_handler = &RequestStop;
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);

  pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM); // the updater ends with the demo and its servers
    setenv("VOK_C_DRIVE", drive.c_str(), 1);
    unsetenv("VOK_MODULE_FILE"); // the updater is itself, not the demo
    chdir(drive.c_str());
    std::string updater = (drive / "LundarUp" / kUpdaterName).string();
    std::string parameters = "WorkingFolder C:\\" + extra;
    execl("/bin/sh", "sh", "-c", ("exec \"$0\" " + parameters).c_str(), updater.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && !stopRequested) {
  }
  // A self-update leaves the restarter, which starts the new updater: both end first. One
  // look may miss the hand-off (the restarter ends after the list was taken, before the new
  // updater was in it), so only three empty looks in a row, 200 ms apart, mean none is left.
  for (int empty = 0; !stopRequested && empty < 3;) {
    empty = UpdaterRuns() ? 0 : empty + 1;
    if (empty < 3)
      usleep(200000);
  }
  if (stopRequested) {
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    StopUpdaters();
  }
  std::string versions;
  for (const VersionRequest &request : proxy.Seen())
    if (request.product == kUpdaterName)
      versions += " " + request.version;
  std::printf("updater versions checked:%s\n", versions.c_str());
  if (tinyproxy.Running())
    PrintProxied(tinyproxy);
  PrintOpened(drive);
  std::error_code ignored;
  fs::remove_all(drive, ignored);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
