// Gamesampler started headless in a temporary folder with the data set: the program
// folder holds the data set's shipped Gamesampler files on C:, the disc build/disc/cd is
// D:, a fake clock runs 17 ms a frame, and a hook runs after every frame.
#pragma once
#include "Demo/DemoShell.h"
#include "win32/time.h"
#include "tests/testshell/headless.h"
#include "win32/window.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class SamplerSandboxShell : public DemoShell {
public:
  void Doit() override;
  void StartRoom(int roomNumber) override;
  // A test's own descriptor for a sample index, in place of the program's.
  RoomInterface *GetRoomInterface(int index) override;
  std::function<RoomInterface *(int)> descriptorFor;
  std::function<void()> afterFrame;
  std::vector<int> roomsStarted;
};

class SamplerSandbox {
public:
  SamplerSandbox();
  ~SamplerSandbox();
  SamplerSandbox(const SamplerSandbox &) = delete;
  SamplerSandbox &operator=(const SamplerSandbox &) = delete;

  void Start(); // the numbered texts, the start phases, then Shell::Init
  void RunFrames(int frames);
  void RunUntilRoom(int room, int mostFrames = 600);
  void Stop();
  void SignInMainPlayer(const char *name); // seat 0 a person, without the sign-in dialog
  int RunWinMain();                        // the whole program; afterFrame decides when it ends
  void SavePicture(const std::string &name) const;

  SamplerSandboxShell *shell() const;
  std::function<void()> afterFrame;
  const std::filesystem::path &root() const { return root_; }
  std::filesystem::path ProgramFolder() const { return root_ / "c" / "Gamesampler"; }
  std::vector<std::string> DebugLines() const { return debugLines_; }
  std::vector<std::string> AssertionReports() const { return ::AssertionReports(debugLines_); }
  static std::string DiscFolder();

private:
  void Prepare();
  std::filesystem::path root_;
  std::optional<compat::FakeClock> clock_;
  std::vector<std::string> debugLines_;
  bool started_ = false;
};

void InjectClick(HWND window, int x, int y);
// A character typed: its key goes down, the character comes, the key goes up.
void InjectTypedCharacter(HWND window, char c);
// A key pressed and released, with no character.
void InjectKeyPress(HWND window, int virtualKey);
HWND SandboxWindow();
