// Gamehall started headless in a temporary folder with the data set: the program folder
// holds the data set's shipped Gamehall files on C:, the disc build/disc/cd is D:, a fake clock runs
// 17 ms a frame, and a hook runs after every frame of the main loop.
#pragma once
#include "Board/boardshell.h"
#include "win32/time.h"
#include "tests/testshell/headless.h"
#include "win32/window.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SandboxShell : public BoardShell {
public:
  void Doit() override;
  std::function<void()> afterFrame;
  std::vector<int> roomsStarted;
  void StartRoom(int roomNumber) override;
};

class GamehallSandbox {
public:
  GamehallSandbox();
  ~GamehallSandbox();
  GamehallSandbox(const GamehallSandbox &) = delete;
  GamehallSandbox &operator=(const GamehallSandbox &) = delete;

  void WriteSetting(const char *key, const char *value); // Board.ini, section "Settings"
  void Start();                                          // the start phases, then Shell::Init
  void RunFrames(int frames);
  void Stop();
  // Seat 0 becomes a person of that name, signed in without the sign-in dialog.
  void SignInMainPlayer(const char *name);
  // Started without the movie, that person signed in, the sign-in dialog closed: the main screen.
  void StartAtMainScreen(const char *name);
  int RunWinMain(); // the whole program; afterFrame decides when it ends
  // Game ID (MODE -1: none) as a person finds it after choosing it on the main screen, its
  // opening boxes closed with Escape: true when its room stands with no box open.
  bool EnterGame(int id, int mode);

  SandboxShell *shell() const;
  std::function<void()> afterFrame; // given to the shell of the next start
  static SandboxShell *(*makeShell)(); // a test's own kind of shell for the next start (null: SandboxShell)
  const std::filesystem::path &root() const { return root_; }
  std::filesystem::path ProgramFolder() const { return root_ / "c" / "Gamehall"; }
  std::vector<std::string> DebugLines() const { return debugLines_; }
  std::vector<std::string> AssertionReports() const { return ::AssertionReports(debugLines_); }
  static std::string DiscFolder(); // the data set's disc
  void UseRealClock(); // the host's clock instead of 17 ms a frame, before the start

private:
  void Prepare();
  std::filesystem::path root_;
  std::optional<compat::FakeClock> clock_;
  std::vector<std::string> debugLines_;
  bool started_ = false;
};

// A left click at (x, y): the pointer moved there, pressed and released.
void InjectClick(HWND window, int x, int y);
// A character typed: its key goes down, the character comes, the key goes up.
void InjectTypedCharacter(HWND window, char c);
// A key pressed and released, with no character.
void InjectKeyPress(HWND window, int virtualKey);
