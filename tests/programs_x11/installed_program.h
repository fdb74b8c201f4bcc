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
  // A program told to end with its server may still be writing its settings as it goes: its
  // exit code is awaited (a few seconds at most) before the folder goes.
  ~InstalledProgram() {
    for (int i = 0; started_ && i < 100 && !std::filesystem::exists(ExitCodeFile()); ++i)
      CommandOutput("sleep 0.05");
    std::error_code ignored;
    for (int i = 0; i < 5 && std::filesystem::exists(root_, ignored); ++i)
      std::filesystem::remove_all(root_, ignored);
  }
  std::filesystem::path Folder() const { return root_ / "c" / program_.folder; }
  // The named mutexes' folder: by default one of the test's own; a test may name one that
  // does not exist.
  void SetLockFolder(const std::filesystem::path &folder) { lockFolder_ = folder; }
  std::filesystem::path Root() const { return root_; }
  std::filesystem::path DiscLink() const { return root_ / "disc"; }
  // The program's exit code, written there when it ends.
  std::filesystem::path ExitCodeFile() const { return root_ / "exit-code"; }
  void StartOn(XServer &server) const {
    started_ = true;
    const auto disc = std::filesystem::is_symlink(DiscLink()) ? DiscLink() : Disc() / "cd";
    server.RunInBackground("cd " + Quote(Folder().string()) + " && VOK_C_DRIVE=" + Quote((root_ / "c").string()) +
                           " VOK_DRIVES=" + Quote("D=cdrom:" + disc.string()) +
                           " VOK_MODULE_FILE=" + Quote((Folder() / program_.moduleFile).string()) +
                           " VOK_LOCK_DIR=" + Quote(lockFolder_.string()) + " SDL_AUDIODRIVER=dummy" +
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
  std::filesystem::path lockFolder_ = root_ / "locks";
  mutable bool started_ = false;
};
