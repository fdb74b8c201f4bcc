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
  explicit InstalledProgram(const Program &p) : program_(p), root_(NewTemporaryTestFolder("vok-program-")) {
    std::filesystem::create_directories(Folder());
    std::filesystem::create_directories(root_ / "locks");
    InstallShippedFiles(Disc(), p.folder, Folder());
  }
  ~InstalledProgram() { std::filesystem::remove_all(root_); }
  std::filesystem::path Folder() const { return root_ / "c" / program_.folder; }
  void StartOn(XServer &server) const {
    server.RunInBackground("cd " + Quote(Folder().string()) + " && VOK_C_DRIVE=" + Quote((root_ / "c").string()) +
                           " VOK_DRIVES=" + Quote("D=cdrom:" + (Disc() / "cd").string()) +
                           " VOK_MODULE_FILE=" + Quote((Folder() / program_.moduleFile).string()) +
                           " VOK_LOCK_DIR=" + Quote((root_ / "locks").string()) + " SDL_AUDIODRIVER=dummy exec " +
                           Quote(program_.executable));
  }

private:
  static std::string Quote(const std::string &s) { return "'" + s + "'"; }
  static std::filesystem::path Disc() { return std::filesystem::path(VOK_BINARY_DIR) / "disc"; }
  Program program_;
  std::filesystem::path root_;
};
