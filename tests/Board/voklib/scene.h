// A headless program with its first room running, driven tick by tick on the fake clock.
#pragma once
#include "tests/testshell/headless.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"

#include <gtest/gtest.h>

class Scene : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("FullScreen", "0");
    program.Start();
    Tick(1); // the first room starts
  }
  // Runs frames until the shell's tick count reaches the tick.
  void Tick(int tick) {
    program.clock().Set(static_cast<DWORD>((tick * 50 + 2) / 3));
    gShell->vokShell::Doit();
  }
  void Ticks(int count) { Tick(gShell->GetTicks() + count); }
  // A test that makes a room of its own (the newest room is the current one) keeps the
  // shell's in testRoom first; the shell deletes only the room it made.
  void TearDown() override {
    if (testRoom && gCurrentRoom != testRoom) {
      delete gCurrentRoom;
      gCurrentRoom = testRoom;
    }
  }
  TestRoom *room() { return program.shell()->Room(); }
  HeadlessProgram program;
  vokRoom *testRoom = nullptr;
};

// A mouse event in plane coordinates, the left button by default.
inline vokEvent MouseEvent(int type, int x, int y, int modifiers = kModLeftButton) {
  vokEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.modifiers = modifiers;
  return e;
}
