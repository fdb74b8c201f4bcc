// A program as built, started on the test's X server from its data-set folder installed on
// a C: drive of the test's own (as ./run installs it), with the disc as D:.
#pragma once
#include "tests/testshell/headless.h"
#include "tests/testshell/xserver.h"

#include <filesystem>
#include <string>

struct Program {
  const char *name;
  const char *executable;
  const char *folder; // its folder of the data set, installed on C:
  const char *moduleFile;
};

class InstalledProgram {
public:
  // The disc is the data set's, or (disc folder true) a link to it of the test's own,
  // `DiscLink()`, which a test may take away.
  explicit InstalledProgram(const Program &p, bool discLink = false)
      : program_(p), root_(NewTemporaryTestFolder("vok-program-")) {
    if (discLink)
      std::filesystem::create_directory_symlink(Disc() / "cd", DiscLink());
    std::filesystem::create_directories(Folder());
    std::filesystem::create_directories(root_ / "locks");
    InstallShippedFiles(Disc(), p.folder, Folder());
  }
  ~InstalledProgram() { std::filesystem::remove_all(root_); }
  std::filesystem::path Folder() const { return root_ / "c" / program_.folder; }
  std::filesystem::path DiscLink() const { return root_ / "disc"; }
  // The program's exit code, written there when it ends.
  std::filesystem::path ExitCodeFile() const { return root_ / "exit-code"; }
  void StartOn(XServer &server) const {
    const auto disc = std::filesystem::is_symlink(DiscLink()) ? DiscLink() : Disc() / "cd";
    server.RunInBackground("cd " + Quote(Folder().string()) + " && VOK_C_DRIVE=" + Quote((root_ / "c").string()) +
                           " VOK_DRIVES=" + Quote("D=cdrom:" + disc.string()) +
                           " VOK_MODULE_FILE=" + Quote((Folder() / program_.moduleFile).string()) +
                           " VOK_LOCK_DIR=" + Quote((root_ / "locks").string()) + " SDL_AUDIODRIVER=dummy" +
                           // a program told to end mid-run leaves its objects: its exit code is the test's
                           " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 " +
                           Quote(program_.executable) + " & child=$!; trap 'kill $child' TERM; wait $child; echo $? > " +
                           Quote(ExitCodeFile().string()));
  }

private:
  static std::string Quote(const std::string &s) { return "'" + s + "'"; }
  static std::filesystem::path Disc() { return std::filesystem::path(VOK_BINARY_DIR) / "disc"; }
  Program program_;
  std::filesystem::path root_;
};
