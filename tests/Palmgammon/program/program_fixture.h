// The backgammon program started headless through the kit's shell: its own C: folder
// (the registry with the preference record), a fake clock, taps on the screen and
// scripted answers for the dialogs it opens.
#pragma once
#include "tests/handheld/kit/kit_sandbox.h"
#include "Palmgammon/program/palmgammon_program.h"
#include "handheld/kit/program_shell.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/time.h"
#include "wince/dialog.h"
#include "wince/screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

class ProgramTest : public ::testing::Test {
public:
  // An answer for a dialog, by control id; `look` runs first with the dialog open.
  struct Answer {
    int control;
    std::function<void(HWND)> look;
  };

protected:
  ProgramTest();
  ~ProgramTest() override;

  void Start();
  void Stop(); // as the user closing the program: the window goes, the record is saved
  void Ticks(int count);
  // A tap at a point of the display window (below the title bar).
  void Tap(int x, int y);
  void Menu(uint16_t command);
  // Answers for the next dialogs, in the order they open.
  void AnswerDialogs(std::deque<Answer> answers);
  int DialogsLeft() const;

  // Taps roll until the human may move (the computer moves when it wins the opening roll).
  void PlayUntilHumanMoves();
  // Opens the game form and plays until the human may make a move on one die; null when
  // none was reached.
  const gammon::Move *OpenGameAtAHumanMove();
  gammon::PreferencesRecord StoredRecord();
  void StoreRecord(const std::array<uint8_t, gammon::kPreferencesBytes> &bytes, uint16_t size);

  gammon::ProgramState &program() { return gammon::Program(); }
  gammon::GammonGame &game() { return gammon::Program().game; }

  KitSandbox sandbox_{"vok-palmgammon-"};
  compat::FakeClock clock_{1000};
  HWND window_ = nullptr;
};
