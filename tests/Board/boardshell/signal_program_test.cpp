// Gamehall as its own process on an X server of the test's own: told to end (SIGTERM)
// while a box waits for a person (the shell's own box in the window, or the system's box
// over the window), it ends within 3 seconds, as closing its window ends it, and its files stay
// as they were.
#include "gamehall_sandbox.h"
#include "tests/compat/realprocess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Environment(const GamehallSandbox &program, const realprocess::XServer &server) {
  return {server.Variable(),
          "SDL_VIDEODRIVER=x11",
          "SDL_AUDIODRIVER=dummy",
          "VOK_DRIVES=D=cdrom:" + GamehallSandbox::DiscFolder(),
          "VOK_C_DRIVE=" + (program.root() / "c").string(),
          "VOK_MODULE_FILE=" + (program.ProgramFolder() / "Gamehall.exe").string(),
          "VOK_LOCK_DIR=" + (program.root() / "locks").string(),
          "VOK_DEBUG_OUTPUT=1"}; // the trace lines tell the test where the program is
}

// The program's windows the X server shows: its own window and, while one waits, its box.
size_t VisibleWindows(const realprocess::XServer &server) {
  std::string command = server.Variable() + " xdotool search --onlyvisible --class Gamehall 2>/dev/null";
  size_t count = 0;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char line[64];
    while (std::fgets(line, sizeof line, pipe))
      ++count;
    pclose(pipe);
  }
  return count;
}

bool AnyTemporaryFile(const fs::path &folder) {
  for (const auto &entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".new")
      return true;
  return false;
}
} // namespace

TEST(GamehallSignalUnderABox, ItEndsWhileItsBoxWaits) {
  realprocess::XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("FullScreen", "0");
  const fs::path folder = program.ProgramFolder();
  const std::string damaged(300, '\x7F'); // no player file: the main screen's sign-in says so in a box
  std::ofstream(folder / "user0.log", std::ios::binary) << damaged;
  const std::string settings = ReadText(folder / "Board.ini");
  const std::string output = (program.root() / "output.txt").string();
  realprocess::Program gamehall({std::string(VOK_BINARY_DIR) + "/Board/Gamehall"}, Environment(program, server), output);
  ASSERT_TRUE(realprocess::WaitFor([&] { return fs::exists(folder / "user0.log.damaged") || !gamehall.Running(); }, 60))
      << "the damaged file was never put aside";
  ASSERT_TRUE(realprocess::WaitFor([&] { return ReadText(output).find("is damaged; kept as") != std::string::npos; }, 10));
  std::this_thread::sleep_for(std::chrono::seconds(1)); // the box waits for its answer
  ASSERT_TRUE(gamehall.Running()) << ReadText(output);
  EXPECT_TRUE(gamehall.TerminateWithin(3)) << "still running 3 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(gamehall.Status())) << "ended by the signal itself, not by its own close";
  EXPECT_EQ(ReadText(folder / "user0.log.damaged"), damaged);
  EXPECT_NE(ReadText(folder / "Board.ini").find("SkipMovie=1"), std::string::npos) << ReadText(folder / "Board.ini");
  EXPECT_FALSE(AnyTemporaryFile(folder));
}

// Settings that cannot be saved (Board.ini a folder): the program says so in the system's
// box (MessageBoxA), which stands over its window as a window of its own. The box ends
// with the program, which ends through its own close.
TEST(GamehallSignalUnderABox, ItEndsWhileTheSystemBoxWaits) {
  realprocess::XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  GamehallSandbox program;
  const fs::path folder = program.ProgramFolder();
  fs::remove(folder / "Board.ini");
  fs::create_directory(folder / "Board.ini");
  std::ofstream(folder / "Board.ini" / "kept.txt") << "a file of the person's";
  const std::string output = (program.root() / "output.txt").string();
  realprocess::Program gamehall({std::string(VOK_BINARY_DIR) + "/Board/Gamehall"}, Environment(program, server), output);
  ASSERT_TRUE(realprocess::WaitFor(
      [&] { return ReadText(output).find("could not be saved") != std::string::npos || !gamehall.Running(); }, 60))
      << "the settings were never saved: " << ReadText(output);
  ASSERT_TRUE(realprocess::WaitFor([&] { return VisibleWindows(server) >= 2 || !gamehall.Running(); }, 30))
      << "no box came over the window: " << ReadText(output);
  ASSERT_TRUE(gamehall.Running()) << ReadText(output);
  std::this_thread::sleep_for(std::chrono::seconds(1)); // the box waits for its answer
  EXPECT_TRUE(gamehall.TerminateWithin(3)) << "still running 3 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(gamehall.Status())) << "ended by the signal itself, not by its own close";
  EXPECT_TRUE(fs::is_directory(folder / "Board.ini"));
  EXPECT_EQ(ReadText(folder / "Board.ini" / "kept.txt"), "a file of the person's");
  EXPECT_FALSE(AnyTemporaryFile(folder));
}
