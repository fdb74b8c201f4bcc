// The tile game started headless through the kit's shell: its own C: and lock folders, a
// fake clock, taps on the handheld screen, and scripted answers to its modal dialogs.
#pragma once
#include "Palmtiles/rules/TileRules.h"
#include "Palmtiles/forms/TilesProgram.h"
#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_resources.h"
#include "tests/handheld/kit/kit_sandbox.h"
#include "handheld/kit/kit_state.h"
#include "win32/time.h"
#include "wince/dialog.h"
#include "wince/screen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tiles_program_test {
using namespace tiles;

// A test clock that runs only when told to, except while a modal dialog is up: then each
// reading moves it on by a millisecond, so the dialog's own loop sees time pass.
class DialogClock {
public:
  explicit DialogClock(DWORD start);
  ~DialogClock();
  DialogClock(const DialogClock &) = delete;
  DialogClock &operator=(const DialogClock &) = delete;
  void Advance(DWORD ms) { now_ += ms; }
  DWORD Now() const { return now_; }

private:
  std::atomic<DWORD> now_;
};

class ProgramTest : public ::testing::Test {
protected:
  ProgramTest();
  ~ProgramTest() override;

  void Start();           // creates the main window: the program starts
  void Stop();            // closes it: the program saves and stops
  bool Pump();            // dispatches what is queued; false once the program quit
  void Run(int milliseconds); // the clock runs on in steps of 10 ms, every message dispatched
  void Tap(int x, int y);     // a tap in the main window's client coordinates
  void Menu(uint16_t command);
  // Each action runs, in turn, once a modal dialog is up.
  void AnswerDialogs(std::deque<std::function<void(HWND)>> actions);
  static void Press(HWND dialog, int id); // a button of the dialog pressed

  // A free tile with its partner, as the hint finds them.
  std::pair<int, int> HintPair() const;
  // A point that taps exactly this tile: inside it, with no higher slot over it.
  std::pair<int, int> TapPoint(int slot) const;
  void SaveScreen(const std::string &name) const; // a PNG under the build folder
  uint32_t ScreenAt(int x, int y) const;          // client coordinates, 0x00RRGGBB
  // A point of a screen taken once (compat::HandheldScreenPixels), for many points at a time.
  static uint32_t ScreenAt(const std::vector<uint32_t> &screen, int x, int y);

  TilesProgram &P() const { return Program(); }
  TilesRecord &R() const { return Program().game.Record(); }

  DialogClock clock_{1000};
  KitSandbox sandbox_{"vok-palmtiles-"}; // own C: and lock folders; the kit reset on leaving
  HWND window_ = nullptr;
};
} // namespace tiles_program_test
