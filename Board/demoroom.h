// The self-playing demonstration: a title card (room 0) before each of seven games, which
// play themselves in turn until a key or button press; the signed-in player gives way to
// the guest player "guest.bin" meanwhile, so his statistics stay as they were.
#pragma once
#include "shell/BoardRoom.h"
#include "voklib/vokscript.h"

class DemoRoom : public BoardRoom {
public:
  DemoRoom();
  ~DemoRoom() override;
  bool Init() override;
  bool UsesGameMenuBar() override { return false; }
  bool HasMenuBar() override { return false; }
  bool IsGameOver() override { return true; }
  bool ShowsCharacters() override { return false; }

  static void StartDemo();
  static int NextStep(); // ticks until the next step is due
  static void EndDemo();
  static void StartStepGame();
  static bool IsActive();
  static int GetStep();
  static bool IsStepPending();
  static void SetStepPending();
  static void ResetForTest();
};

class DemoRoomScript : public vokScript {
public:
  void HandleState() override;
};

// The demonstration's timing, run by BoardShell::Doit after every frame.
void RunDemoTiming();
// The menu command: the demonstration starts at the next frame.
void RequestDemo();
// A step's game, or -1; its title-card cel.
int DemoStepGame(int step);
int DemoStepTicks(int step);
