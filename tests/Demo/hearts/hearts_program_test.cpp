// Gamesampler headless into Hearts: a person at South against three computer seats,
// driven through real mouse events where a person would click, with PNGs of the screens.
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsReviewTricksDialog.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

namespace {
const int kMainScreen = 1000;

class HeartsProgram : public testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.SignInMainPlayer("Ann");
    Player &me = *program.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    program.RunUntilRoom(kMainScreen);
    gCurrentRoom->ButtonPressed(DemoShell::kHearts);
    program.RunUntilRoom(DemoShell::kHearts, 60);
    ASSERT_NE(heartsRoom, nullptr);
    if (gGettingStartedDialog)
      heartsRoom->CloseGettingStarted();
    program.RunFrames(2);
  }
  HeartsState &s() { return *heartsState; }

  // Runs frames until the condition holds; false when it never does.
  bool RunUntil(const std::function<bool()> &done, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
      if (done())
        return true;
      program.RunFrames(1);
    }
    return done();
  }
  void RightClick(const vokFeature &card) {
    const RECT r = card.GetRect();
    const int x = (r.left + std::min<int>(r.right, r.left + 15)) / 2, y = (r.top + r.bottom) / 2;
    compat::InjectMouseMove(SandboxWindow(), x, y);
    compat::InjectMouseButton(SandboxWindow(), x, y, 1, true);
    compat::InjectMouseButton(SandboxWindow(), x, y, 1, false);
    program.RunFrames(2);
  }

  SamplerSandbox program;
};
} // namespace

TEST_F(HeartsProgram, ThePersonPassesByRightClicks) {
  const bool reached = RunUntil([&] { return s().GetNextPlayerToPass() == 0 && !heartsRoom->HasChildScript(); }, 3000);
  vokScript *script = heartsRoom->GetScript();
  ASSERT_TRUE(reached) << "trick " << s().GetTrickNumber() << " next " << s().GetNextPlayerToPass() << " child "
                       << heartsRoom->HasChildScript() << " waking " << (script && script->IsWaking()) << " state "
                       << (script ? script->GetNextState() : -9) << " leader " << s().GetLeader();
  program.SavePicture("hearts-pass");
  HeartsPlayerDisplay *south = heartsDisplay->Panel(0);
  for (int i = 0; i < 3; i++)
    RightClick(*south->HandSprite(0));
  int chosen = 0;
  for (int i = 0; i < 3; i++)
    chosen += s().GetCardsToPass(0)[i] != EMPTY_CARD;
  EXPECT_EQ(chosen, 3);
  program.SavePicture("hearts-pass-chosen");
}
