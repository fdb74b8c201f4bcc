// Discstart started headless in a temporary folder with the data set: the program folder
// holds the data set's shipped Discstart files on C:, the disc build/disc/cd is D:, a fake
// clock runs 17 ms a frame, and a hook runs after every frame of the main loop.
#pragma once
#include "discstart/DiscstartShell.h"
#include "win32/time.h"
#include "win32/window.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class DiscstartRoom;

// A REG_SZ value of a key under HKEY_LOCAL_MACHINE, the key made when missing (throws when
// it cannot be made).
void SetMachineValue(const std::string &key, const std::string &name, const std::string &value);
class FrameBuffer;
class VWindow;

class LauncherSandboxShell : public DiscstartShell {
public:
  void Doit() override;
  std::function<void()> afterFrame;
};

class DiscstartSandbox {
public:
  DiscstartSandbox();
  ~DiscstartSandbox();
  DiscstartSandbox(const DiscstartSandbox &) = delete;
  DiscstartSandbox &operator=(const DiscstartSandbox &) = delete;

  // Replaces the program folder's "autorun.inf" (before Start).
  void WriteAutorun(const std::string &text);
  void WriteSetting(const char *key, const char *value); // Discstart.ini, section "Settings"
  void Start(); // the start phases, then Shell::Init (the room follows at the first frame)
  void RunFrames(int frames);
  void Stop();
  int RunWinMain(); // the whole program with its start check; afterFrame decides when it ends

  LauncherSandboxShell *shell() const;
  DiscstartRoom *room() const;
  VWindow *window() const;
  std::string SavePicture(const std::string &name) const; // build/test-pictures/<name>.png
  void Click(int x, int y);                                // a left click in the window
  std::function<void()> afterFrame; // given to the shell of the next start
  compat::FakeClock &clock() { return clock_; }
  const std::filesystem::path &root() const { return root_; }
  std::filesystem::path ProgramFolder() const { return root_ / "c" / "Discstart"; }
  std::filesystem::path HostPath(const char *windowsPathOnC) const; // "C:\..." on the host
  static std::string DiscFolder();

private:
  void Prepare();
  std::filesystem::path root_;
  compat::FakeClock clock_;
  bool started_ = false;
};
