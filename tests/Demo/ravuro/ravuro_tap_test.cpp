// Quick taps through the window's own input: a key pressed and released before the next
// frame still fires once or turns the aim one step, for both seats' keys.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/rules/PRBoard.h"
#include "Demo/ravuro/rules/PRSettings.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "win32/input.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <string>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// What a person's quick press posts: the key down, its typed character, the key up.
void Tap(int virtualKey, const char *text) {
  compat::InjectKey(Handle(), virtualKey, true);
  if (text)
    compat::InjectText(Handle(), text);
  compat::InjectKey(Handle(), virtualKey, false);
}
} // namespace

TEST(RavuroTap, AKeyTappedWithinOneFrameFiresOnceOrTurnsOneStepForBothSeats) {
  SamplerSandbox program;
  PRRoom *room = EnterRavuroRoom(program, 2);
  ASSERT_NE(room, nullptr);
  uint8_t *block = program.shell()->GetMainPlayerGameSettings(DemoShell::kRavuroZuziv);
  ASSERT_NE(block, nullptr);
  PRSettings s = ReadPRSettings(block);
  s.controls1 = 0, s.controls2 = 1; // the arrows and Space; A, D and S
  WritePRSettings(s, block);
  room->GetGame()->ApplyControls();
  Tap(VK_RETURN, nullptr); // the round's announcement goes on
  program.RunFrames(8);
  ASSERT_EQ(room->GetState(), 9);
  ASSERT_FALSE(room->GetPanels()->HasButton());
  struct Case {
    int seat, key;
    const char *text;
    int shots, turn;
  } const cases[] = {{0, VK_SPACE, " ", 1, 0}, {0, VK_LEFT, nullptr, 0, -1}, {0, VK_RIGHT, nullptr, 0, 1},
                     {1, 'S', "s", 1, 0},      {1, 'A', "a", 0, -1},        {1, 'D', "d", 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.seat) + " " + std::to_string(c.key));
    PRBoard &b = *room->GetGame()->GetBoard(c.seat);
    for (int i = 0; i < 300 && (b.busy || b.HasRunningEffects() || b.shooter.firing); i++)
      program.RunFrames(1);
    ASSERT_FALSE(b.busy);
    const int shots = b.shotCount, cel = b.shooter.AimIndex();
    Tap(c.key, c.text);
    program.RunFrames(1);
    EXPECT_EQ(b.shotCount - shots, c.shots);
    EXPECT_EQ(b.shooter.AimIndex() - cel, c.turn);
    program.RunFrames(10); // a tap turns once, not on and on
    EXPECT_EQ(b.shooter.AimIndex() - cel, c.turn);
  }
}
