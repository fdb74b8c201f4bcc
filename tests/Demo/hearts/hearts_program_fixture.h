// Gamesampler headless in the Hearts room with a person at South: a fixture that plays as
// the person would (right clicks on the cards, the Pass button, the standings' OK).
#pragma once
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsReviewTricksDialog.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

inline constexpr int kHeartsMainScreen = 1000;

class HeartsProgram : public testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.SignInMainPlayer("Ann");
    Player &me = *program.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    program.RunUntilRoom(kHeartsMainScreen);
    gCurrentRoom->ButtonPressed(DemoShell::kHearts);
    program.RunUntilRoom(DemoShell::kHearts, 60);
    ASSERT_NE(heartsRoom, nullptr);
    if (gGettingStartedDialog)
      heartsRoom->CloseGettingStarted();
    program.RunFrames(2);
  }
  HeartsState &s() { return *heartsState; }
  std::vector<std::string> Asserts() const { return program.AssertionReports(); }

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

  // One thing a person would do now, when there is one: choose a pass card, press Pass,
  // play the first legal card, or close the standings. True when something was done.
  bool ActAsPerson() {
    if (heartsRoom->HasChildScript())
      return false;
    HeartsStandingsDialog *standings = heartsDisplay->Standings();
    HeartsStandingsDialog *replay = heartsDisplay->ReplayStandings();
    for (HeartsStandingsDialog *d : {replay, standings})
      if (d->IsShown()) {
        d->ButtonPressed(0);
        return true;
      }
    if (s().GetNextPlayerToPass() == 0) {
      if (s().GetCardsToPass(0)[2] != EMPTY_CARD) {
        heartsRoom->ButtonPressed(HeartsDisplay::kPassButton);
        return true;
      }
      RightClick(*heartsDisplay->Panel(0)->HandSprite(0));
      return true;
    }
    if (s().IsPassingDone() && s().GetFlag(kPassExchangeStarted) && s().GetNextPlayerToPlay() == 0 &&
        !s().IsTrickComplete() && s().GetTrickNumber() <= 13)
      for (int i = 0; i < 13; i++) {
        HeartsCardDisplay *card = heartsDisplay->Panel(0)->HandSprite(i);
        int reason = 0;
        if (!card->IsHidden() && s().IsLegalPlay(0, card->card, &reason)) {
          RightClick(*card);
          return true;
        }
      }
    return false;
  }
  // Plays as the person until the condition holds.
  bool PlayUntil(const std::function<bool()> &done, int frames = 400000) {
    for (int i = 0; i < frames; ++i) {
      if (done())
        return true;
      if (!ActAsPerson())
        program.RunFrames(1);
    }
    return done();
  }
  const uint8_t *Block() { return program.shell()->GetMainPlayerGameSettings(HeartsRoom::kGameId); }
  int32_t BlockInt(int at) {
    const uint8_t *b = Block();
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
  }

  SamplerSandbox program;
};
