// The single-instance check against another process that holds the product's mutex.
#include "discstart/identmutex.h"
#include "tests/testshell/headless.h"
#include "win32/files.h"
#include "win32/handles.h"
#include "win32/process.h"
#include "win32/sync.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs ProbeIdentMutex against an autorun.inf written under a temporary C: drive, with a forked
// child acting as the other process. SetUp must point the lock folder, the drive table and the
// current folder into that temporary tree before a probe or a fork, since the child inherits these
// settings. Two pipes keep parent and child in step.
class IdentMutex : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = NewTemporaryTestFolder("vok-identmutex-");
    std::filesystem::create_directories(root_ / "locks");
    std::filesystem::create_directories(root_ / "c" / "Launcher");
    compat::SetLockFolder((root_ / "locks").string());
    compat::SetDriveTable({{'C', (root_ / "c").string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    SetCurrentDirectoryA("C:\\Launcher");
  }
  void TearDown() override { ClearHeadlessEnvironment(root_); }
  // The current folder's description file.
  void WriteAutorun(const std::string &text) { std::ofstream(root_ / "c" / "Launcher" / "autorun.inf") << text; }

  // A second process that holds the named mutex until the pipe closes.
  pid_t HoldInOtherProcess(const char *name, int &release) {
    // "ready" brings one byte back once the child has tried for the mutex; "hold" blocks the child
    // until the parent closes its write end.
    int ready[2], hold[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(hold), 0);
    pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      // Without this close the child's own copy of the write end would keep its read from ever
      // seeing end of file.
      close(hold[1]);
      HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
      // The byte is 1 only if this call created the mutex, so a name already in use fails the
      // parent's check.
      char c = mutex && GetLastError() != ERROR_ALREADY_EXISTS ? 1 : 0;
      (void)!write(ready[1], &c, 1);
      (void)!read(hold[0], &c, 1);
      _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char c = 0;
    EXPECT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 1);
    close(ready[0]);
    release = hold[1];
    return child;
  }

  std::filesystem::path root_;
};

TEST_F(IdentMutex, RefusesWhileAnotherProcessHoldsTheNamedMutex) {
  WriteAutorun("[Lundar]\nIdentFile=board.prf\n");
  EXPECT_TRUE(ProbeIdentMutex()); // nobody holds it yet
  int release = -1;
  pid_t child = HoldInOtherProcess("board.prf", release);
  EXPECT_FALSE(ProbeIdentMutex());
  close(release);
  int status = 0;
  // Waiting for the child's end makes sure the mutex's holder is gone before the next probe.
  waitpid(child, &status, 0);
  EXPECT_TRUE(ProbeIdentMutex());
}

TEST_F(IdentMutex, AProbeHoldsNothingSoASecondProbePasses) {
  WriteAutorun("[Lundar]\nIdentFile=Some Product\n");
  EXPECT_TRUE(ProbeIdentMutex());
  EXPECT_TRUE(ProbeIdentMutex());
}

TEST_F(IdentMutex, WithoutTheKeyOrTheFileThereIsNoCheck) {
  EXPECT_TRUE(ProbeIdentMutex());
  WriteAutorun("[Lundar]\nIdentFile=\n");
  EXPECT_TRUE(ProbeIdentMutex());
}
} // namespace
