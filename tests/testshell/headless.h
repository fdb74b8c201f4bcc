// A headless program for tests: its own drive table in a temporary folder (C: the
// user's folder with the program folder C:\Program, D: a CD-ROM drive that holds the
// data disc, Z: the host root), a fake clock, Board.ini, and the start phases of WinMain.
//
//   HeadlessProgram program;
//   program.WriteSetting("RunFullSpeed", "0");
//   program.Start();          // application, test shell, Init, first room
//   program.RunFrames(10);    // 10 frames of 17 ms each on the fake clock
//   program.Stop();           // ShutDownProgram (also done by the destructor)
#pragma once
#include "testshell.h"
#include "win32/time.h"

class FrameBuffer;
class Player;
class VWindow;

#include <filesystem>
#include <string>
#include <vector>

// A new empty folder under the system's temporary folder, its name begun with the prefix.
std::filesystem::path NewTemporaryTestFolder(const std::string &prefix);

// Copies the files the data set in `disc` ships for one program folder ("Gamehall"), as
// its shipped.txt lists them, into `to`: never a file a person's run left beside them.
void InstallShippedFiles(const std::filesystem::path &disc, const std::string &programFolder,
                         const std::filesystem::path &to);

// The seat's player becomes a person of that name as signing in leaves one: with a player
// file of its own, which the games write the person's settings and statistics to.
void SeatPerson(Player &player, int seat, const char *name);

// The assertion reports among a program's debug output lines.
std::vector<std::string> AssertionReports(const std::vector<std::string> &debugLines);

// Undoes a headless program's stand-in settings (windows, program file, lock folder,
// drives) and removes its temporary folder.
void ClearHeadlessEnvironment(const std::filesystem::path &root);
// The end of a headless program's run, and the whole of WinMain with its shell factory
// already named; `started` tells whether the shell and application are left to stop.
void StopHeadlessProgram(bool &started);
int RunHeadlessWinMain(bool &started);
// WinMain's start steps up to the shell's own start, without the mutex and system checks;
// true when the product's shell may be started.
bool StartHeadlessProgram(bool &started);

class HeadlessProgram {
public:
  explicit HeadlessProgram(TestShellOptions options = {});
  ~HeadlessProgram();
  HeadlessProgram(const HeadlessProgram &) = delete;
  HeadlessProgram &operator=(const HeadlessProgram &) = delete;

  // Board.ini in the program folder, section "Settings".
  void WriteSetting(const char *key, const char *value);
  // The marker file on the data disc (D:) or beside the program.
  void PutMarkerOnDisc();
  void PutMarkerBesideProgram();

  void Start(); // the steps of WinMain up to the main loop, then Shell::Init
  void RunFrames(int frames, DWORD msPerFrame = 17);
  void Stop();
  int RunWinMain(); // the whole of WinMain, with the shell's loop advancing the clock

  TestShell *shell() const { return TestShell::Current(); }
  // The application's window and its frame buffer (null before Start).
  VWindow *window() const;
  FrameBuffer *frameBuffer() const;
  // Saves the frame buffer as build/test-pictures/<name>.png; gives the path.
  std::string SavePicture(const std::string &name) const;
  compat::FakeClock &clock() { return clock_; }
  TestShellOptions &options() { return options_; }
  const std::filesystem::path &root() const { return root_; }
  std::string HostPathOf(const char *windowsPath) const;
  static const char *kMarkerFile;       // "TEST.ID"
  static const char *kProgramFile;      // "C:\Program\Test.exe"

private:
  void PrepareShell();
  std::filesystem::path root_;
  compat::FakeClock clock_;
  TestShellOptions options_;
  bool started_ = false;
};
