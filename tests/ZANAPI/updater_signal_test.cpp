// LundarUp as its own process on an X server of the test's own: told to end (SIGTERM)
// while an error box waits for a person over its wizard, it ends within 3 seconds and
// leaves its folder as it was.
#include "TestUtil.h"
#include "tests/compat/realprocess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The windows shown on the server, first made first.
std::vector<std::string> Windows(const realprocess::XServer &server) {
  std::string command = server.Variable() + " xdotool search --onlyvisible --name . 2>/dev/null";
  std::vector<std::string> windows;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char line[64];
    while (std::fgets(line, sizeof line, pipe))
      windows.emplace_back(line, std::strcspn(line, "\n"));
    pclose(pipe);
  }
  return windows;
}
} // namespace

TEST(UpdaterSignalUnderABox, ItEndsWhileItsErrorBoxWaitsOverTheWizard) {
  realprocess::XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  const fs::path drive = fs::temp_directory_path() / ("updater_signal_" + std::to_string(std::random_device{}()));
  fs::create_directories(drive / "LundarUp");
  fs::create_directories(drive / "locks");
  const fs::path updater = drive / "LundarUp" / "LundarUp";
  fs::copy_file(fs::path(VOK_BINARY_DIR) / "ZANAPI" / "ZANUpdate" / "LundarUp", updater);
  // No service answers and no name resolves: after Continue the wizard says so in a box.
  const std::string config = "[LundarUp]\nProductName game\nDisplayName \"The Game\"\nCurrentVersion 1.0\n"
                             "DirectoryServer 127.0.0.1:9\nDocumentHost 127.0.0.1:9\nDNSTestHost nothing.invalid\n"
                             "PatchFolder C:\\Updates\\\n";
  std::ofstream(drive / "LundarUp.cfg") << config;
  const std::string program = zanapi_test::ReadFile(updater);
  {
    realprocess::Program lundarup({updater.string(), "WorkingFolder", "C:\\"},
                                  {server.Variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                   "VOK_C_DRIVE=" + drive.string(), "VOK_LOCK_DIR=" + (drive / "locks").string(),
                                   "VOK_MODULE_FILE="},
                                  (drive / "output.txt").string());
    std::vector<std::string> windows;
    ASSERT_TRUE(realprocess::WaitFor([&] { return !(windows = Windows(server)).empty() || !lundarup.Running(); }, 30));
    ASSERT_TRUE(lundarup.Running()) << zanapi_test::ReadFile(drive / "output.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string wizard = Windows(server).front();
    std::system((server.Variable() + " xdotool mousemove --sync --window " + wizard + " 416 300 click 1").c_str()); // Continue
    ASSERT_TRUE(realprocess::WaitFor([&] { return Windows(server).size() >= 2 || !lundarup.Running(); }, 30))
        << "no box came over the wizard";
    std::this_thread::sleep_for(std::chrono::seconds(1)); // the box waits for its answer
    ASSERT_TRUE(lundarup.Running()) << zanapi_test::ReadFile(drive / "output.txt");
    EXPECT_TRUE(lundarup.TerminateWithin(3)) << "still running 3 s after SIGTERM";
    EXPECT_TRUE(WIFEXITED(lundarup.Status()));
  }
  EXPECT_EQ(zanapi_test::ReadFile(updater), program);
  EXPECT_EQ(zanapi_test::ReadFile(drive / "LundarUp.cfg"), config);
  for (const auto &entry : fs::recursive_directory_iterator(drive))
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  std::error_code ignored;
  fs::remove_all(drive, ignored);
}
