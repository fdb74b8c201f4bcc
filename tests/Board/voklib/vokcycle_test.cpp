// Every cycle kind on a prop of the main plane, stepped on the fake clock.
#include "animation.h"
#include "platform/resource.h"
#include "viewscene.h"
#include "voklib/vokcycle.h"
#include "voklib/vokprop.h"

#include <functional>
#include <vector>

namespace {
class Cycles : public ViewScene {
protected:
  // The view number is 600 plus the cel count, so loops of different lengths get different views.
  // The start cel is set last, after Init and Show. The caller gets a raw pointer, which the table
  // test deletes itself.
  vokProp *Prop(int cels, int startCel) {
    std::vector<FlatCel> loop;
    for (int c = 0; c < cels; ++c)
      loop.push_back({6, 6, 10 + c});
    AddSprite(static_cast<uint32_t>(600 + cels), {loop});
    auto *prop = new vokProp;
    prop->Init(600 + cels, 10, 10, 1, 1);
    prop->Show();
    prop->SetCel(startCel);
    return prop;
  }
};
} // namespace

TEST_F(Cycles, CelSequencesStepOncePerCycleSpeed) {
  const struct {
    const char *what;
    int cels, startCel;
    // A factory rather than a ready cycle, so each case builds its own once its prop and caller
    // exist.
    std::function<vokCycle *(vokScript *)> make;
    std::vector<int> cels4; // the cel after each 4 ticks
    int cues;
    // True when the prop has let go of its cycle by the end. Standing still is not enough: forward
    // count 1 halts at cel 0, yet it keeps its cycle and gives no cue.
    bool finished;
  } cases[] = {
      {"forward", 3, 0, [](vokScript *s) { return new vokCycleForward(s); }, {1, 2, 0, 1, 2, 0}, 0, false},
      {"forward with cue", 3, 0, [](vokScript *s) { return new vokCycleForwardWithCue(s); }, {1, 2, 0, 1, 2, 0}, 2,
       false},
      {"reverse", 3, 0, [](vokScript *s) { return new vokCycleReverse(s); }, {2, 1, 0, 2, 1, 0}, 0, false},
      {"reverse with cue", 3, 2, [](vokScript *s) { return new vokCycleReverseWithCue(s); }, {1, 0, 2, 1, 0, 2}, 2,
       false},
      {"forward to end", 5, 0, [](vokScript *s) { return new vokCycleForwardToEnd(s); }, {1, 2, 3, 4, 4, 4}, 1, true},
      {"forward to end from the last cel", 5, 4, [](vokScript *s) { return new vokCycleForwardToEnd(s); },
       {4, 4, 4}, 0, false},
      {"forward to 2", 5, 0, [](vokScript *s) { return new vokCycleForwardTo(2, s); }, {1, 2, 2}, 1, true},
      {"reverse to 1", 5, 4, [](vokScript *s) { return new vokCycleReverseTo(1, s); }, {3, 2, 1, 1}, 1, true},
      {"reverse to zero", 4, 3, [](vokScript *s) { return new vokCycleReverseToZero(s); }, {2, 1, 0, 0}, 1, true},
      {"to end cel -1", 4, 3, [](vokScript *s) { return new vokCycleForwardTo(-1, s); }, {0, 0}, 1, true},
      {"oscillate", 4, 0, [](vokScript *) { return new vokCycleOscillate; }, {1, 2, 3, 3, 2, 1, 0, 0, 1}, 0, false},
      {"toggle", 8, 4, [](vokScript *) { return new vokCycleToggle(2, 7); }, {2, 7, 2, 7}, 0, false},
      {"forward count 2", 3, 0, [](vokScript *s) { return new vokCycleForwardCount(2, s); }, {1, 2, 0, 1, 2, 0, 0},
       0, false},
      {"forward count 1", 4, 0, [](vokScript *s) { return new vokCycleForwardCount(1, s); }, {1, 2, 3, 0, 0, 0},
       0, false},
      {"forward count 0", 4, 0, [](vokScript *s) { return new vokCycleForwardCount(0, s); }, {1, 2, 3, 0, 0, 0},
       0, false},
  };
  // No case sets a speed, so a step per 4 ticks is the prop's own default. Six steps over 3 cels
  // wrap twice, hence the 2 cues of the cue kinds. Oscillate holds an end cel for two steps (3, 3
  // and 0, 0).
  for (const auto &c : cases) {
    vokProp *prop = Prop(c.cels, c.startCel);
    auto *caller = new CueCounter;
    prop->SetCycle(c.make(caller));
    std::vector<int> seen;
    for (size_t i = 0; i < c.cels4.size(); ++i) {
      Ticks(4);
      seen.push_back(prop->GetCel());
    }
    EXPECT_EQ(seen, c.cels4) << c.what;
    EXPECT_EQ(caller->cues, c.cues) << c.what;
    EXPECT_EQ(prop->GetCycle() == nullptr, c.finished) << c.what;
    // The prop goes first: an unfinished cycle was built with the caller's pointer, so the caller
    // has to outlive it.
    delete prop;
    delete caller;
  }
}

TEST_F(Cycles, AStepWaitsForTheCycleSpeedAndSkipsPausedProps) {
  vokProp *prop = Prop(3, 0);
  prop->SetCycleSpeed(2);
  prop->SetCycle(new vokCycleForward);
  Ticks(1);
  EXPECT_EQ(prop->GetCel(), 0);
  Ticks(1);
  EXPECT_EQ(prop->GetCel(), 1);
  prop->SetPaused(true);
  Ticks(6);
  EXPECT_EQ(prop->GetCel(), 1);
  prop->SetPaused(false);
  // The pause holds back the step but not the clock. The first tick after it therefore steps at
  // once, and a new interval of 2 starts there, so the next tick changes nothing.
  Ticks(1);
  EXPECT_EQ(prop->GetCel(), 2) << "the interval passed while paused";
  Ticks(1);
  EXPECT_EQ(prop->GetCel(), 2);
}

TEST_F(Cycles, FadeAndFlashWorkOnAlphaAndVisibility) {
  vokProp *prop = Prop(1, 0);
  prop->SetCycleSpeed(1);
  CueCounter caller;
  // Each tick takes 25 off 255, so ten steps reach 5. The eleventh would go below zero; alpha
  // stays at 5 and the prop ends up hidden.
  prop->SetCycle(new vokCycleFade(&caller, 25, true, -1));
  std::vector<int> alphas;
  for (int i = 0; i < 11; ++i) {
    Ticks(1);
    alphas.push_back(prop->GetAlpha());
  }
  EXPECT_EQ(alphas, (std::vector<int>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 5}));
  EXPECT_TRUE(prop->IsHidden());
  EXPECT_EQ(caller.cues, 1);
  EXPECT_EQ(prop->GetCycle(), nullptr);

  // The fade left the prop hidden at alpha 5, so both are restored before flashing. The cue
  // counter is not reset and adds up across all four cycles.
  prop->SetAlpha(255);
  prop->Show();
  prop->SetCycle(new vokCycleFlash(2, true, false, &caller, 0));
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    Ticks(1);
    shown.push_back(prop->IsShown());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(caller.cues, 2);
  EXPECT_EQ(prop->GetCycle(), nullptr);

  prop->SetCycle(new vokCycleFlash(1, false, false, &caller, 40)); // off by alpha, ends hidden
  Ticks(1);
  // With 40 as the last argument the off phase only lowers alpha and the prop still counts as
  // shown; with 0, as above, it is hidden instead.
  EXPECT_EQ(prop->GetAlpha(), 40);
  EXPECT_TRUE(prop->IsShown());
  Ticks(1);
  EXPECT_TRUE(prop->IsHidden());
  EXPECT_EQ(caller.cues, 3);

  prop->SetCycle(new vokCycleFlash(0, true, false, &caller, 0));
  Ticks(1);
  EXPECT_EQ(caller.cues, 4) << "a count of 0 finishes at the first Doit";
  // The flash before left the prop hidden, so this shows that the final state is applied even when
  // nothing flashed.
  EXPECT_TRUE(prop->IsShown());
}

TEST_F(Cycles, SyncCyclesFollowTheirCelsAndDurations) {
  vokProp *prop = Prop(8, 0);
  const uint8_t entries[] = {3, 10, 5, 20};
  ResourceManager *manager = gApplication->GetResourceManager();
  auto *cds = new Resource(kResCDS, 77, entries, sizeof entries, manager);
  manager->AddResource(cds);
  CueCounter caller;
  prop->SetCycle(new vokCycleSync(77, &caller));
  // The bytes work as pairs of cel and ticks: 10 ticks pass before cel 5 appears, then 20 more
  // before the cycle ends. Stopping at 9 and 19 pins each change to its exact tick.
  Ticks(9);
  EXPECT_EQ(prop->GetCel(), 0) << "entry 0's cel is not shown";
  Ticks(1);
  EXPECT_EQ(prop->GetCel(), 5);
  Ticks(19);
  EXPECT_NE(prop->GetCycle(), nullptr);
  Ticks(1);
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_EQ(caller.cues, 1);
  EXPECT_EQ(manager->GetReferenceCount(cds), 1) << "given back by the cycle";

  prop->SetCycle(new vokCycleSyncLoop(77, &caller));
  Ticks(10);
  EXPECT_EQ(prop->GetCel(), 5);
  Ticks(20);
  EXPECT_EQ(prop->GetCel(), 3) << "starts again at entry 0";
  Ticks(10);
  EXPECT_EQ(prop->GetCel(), 5);
  EXPECT_EQ(caller.cues, 1);

  // 60 ticks are twice the 30 that the other resource lasts, yet the cycle neither ends nor cues.
  prop->SetCycle(new vokCycleSync(78, &caller)); // no such resource
  Ticks(60);
  EXPECT_NE(prop->GetCycle(), nullptr);
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(Cycles, RandomCelsStayInTheLoop) {
  vokProp *prop = Prop(4, 0);
  prop->SetCycleSpeed(1);
  prop->SetCycle(new vokCycleRandom);
  std::vector<bool> seen(4);
  for (int i = 0; i < 60; ++i) {
    Ticks(1);
    // These have to be fatal, because the cel indexes the four-element vector below.
    ASSERT_GE(prop->GetCel(), 0);
    ASSERT_LE(prop->GetCel(), 3);
    seen[static_cast<size_t>(prop->GetCel())] = true;
  }
  EXPECT_EQ(seen, std::vector<bool>(4, true));
}
