// The headless command end to end: configuration, the five steps on loopback, the update
// list, and validating and running the stand-in update it names.
#include "UpdaterTestUtil.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "tests/ZANAPI/servers/Nginx.h"
#include "tests/ZANAPI/servers/OnlineServers.h"

#include <cstdlib>

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
// Runs the command as a separate process, so a test sees just its exit code and its output, with
// standard error merged in.
class CommandTest : public UpdaterFixture {
protected:
  // Runs the command with C: in this test's folder; its output.
  std::string Run(const std::string &arguments) {
    std::string out = dir.File("out.txt");
    std::string command = "VOK_C_DRIVE='" + dir.File("c") + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                          std::string(VOK_LUNDARUP_CHECK) + "' " + arguments + " > '" + out + "' 2>&1";
    // std::system returns a wait status, from which the exit code has to be extracted.
    exitCode = WEXITSTATUS(std::system(command.c_str()));
    return ReadFile(out);
  }
  int exitCode = -1;
};
} // namespace

TEST_F(CommandTest, ChecksListsValidatesAndRunsTheUpdate) {
  Nginx nginx;
  ASSERT_TRUE(nginx.Running());
  nginx.Serve("motd/sys/motd.txt", "1System news", 1000000000);
  nginx.Serve("motd/game/motd.txt", "1Game news", 1000000000);
  DirectoryServer directory;
  DBProxyServer proxy;
  // Both directory paths lead to the same proxy, which tells the updater's own check from the
  // product's by product name and version.
  directory.Set(u"/LundarUp/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  directory.Set(u"/game/Patch", DirAnswer{0, {ServiceAt(u"Patch Server", proxy.Address())}, false});
  // A default answer has status 0 and no records, which the command reports as up to date.
  proxy.Set("LundarUp", "1.0.0.0", VersionAnswer{});

  // The update is a shell script that writes version.ini next to itself. That is the file
  // ValidateVersionFile names below, so "current version: 2.0" can appear only if the script has
  // run.
  WriteFile(C("update.exe"), "#!/bin/sh\nprintf '[VersionInfo]\\nCurrentVersion=2.0\\n' > \"$(dirname \"$0\")/version.ini\"\n");
  std::filesystem::permissions(C("update.exe"), std::filesystem::perms::owner_all);
  VersionAnswer outOfDate;
  outOfDate.status = ZANAPI::WS_DBProxyServ_OutOfDate;
  outOfDate.text1 = "2.0";
  PatchRecord record;
  record.text1 = "Game 2.0";
  record.text2 = "http://mirror/update.exe";
  // Checksum and size come from the script as written, so this has to follow WriteFile; any later
  // change to the script's text is picked up here.
  record.checksum = ComputeFileCRC("C:\\update.exe", nullptr, kCRCInitialValue);
  record.size = GetSizeOfFile("C:\\update.exe");
  record.text3 = "mirror";
  outOfDate.records = {record};
  proxy.Set("game", "1.0", outOfDate);

  WriteFile(C("LundarUp.cfg"), "[LundarUp]\nProductName game\nDisplayName \"The Game\"\nCurrentVersion 1.0\n"
                               "DirectoryServer 127.0.0.1:" + std::to_string(directory.Port()) +
                                   "\nDocumentHost " + nginx.HostPort() +
                                   "\nDNSTestHost localhost\nPatchFolder C:\\\nMonitorPatch PatchSucceededValue 0\n"
                                   "ValidateVersionFile C:\\version.ini\n");
  // Arguments after "--" are configuration parameters, as in the configuration file.
  std::string out = Run("--validate C:\\update.exe -- WorkingFolder C:\\");
  EXPECT_EQ(exitCode, 0) << out;
  // Each text is searched for in the whole output, so their order is not checked; the patch line
  // stops before its remaining fields.
  for (const char *line : {"step dns: Success\n", "step motd: Success\n", "step lookup: Success\n", "step self: Success\n",
                           "step product: Update found\n", "updater: up to date\n", "product: update required\n",
                           "newest version: 2.0\n", "patch 1: Game 2.0 | http://mirror/update.exe | host mirror | ",
                           "box (5) Validation: Validating Update File, Please Wait...\n", "validation: 2\n",
                           "apply: 6\n", "current version: 2.0\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

// With no configuration file and a product name given, the display name is the first required
// setting missing. The output is compared whole, so nothing else may be printed.
TEST_F(CommandTest, AnIncompleteConfigurationIsAParameterError) {
  std::string out = Run("-- WorkingFolder C:\\ ProductName game");
  EXPECT_EQ(exitCode, 2);
  EXPECT_EQ(out, "LundarUpdate Parameter Error: Invalid Parameter: No Display Name supplied\n");
}
