// Motions of an actor on the main plane, stepped on the fake clock.
#include "animation.h"
#include "viewscene.h"
#include "voklib/vokactor.h"
#include "voklib/vokmotion.h"

#include <functional>
#include <utility>
#include <vector>

namespace {
class Motions : public ViewScene {
protected:
  // Each call registers sprite 700 and returns a shown actor that has no motion yet.
  vokActor *Actor(int x, int y) {
    AddSprite(700, {{{4, 4, 30}}});
    auto *actor = new vokActor;
    actor->Init(700, x, y, 1, 1);
    actor->Show();
    return actor;
  }
};
using Points = std::vector<std::pair<int, int>>;
// Must differ from -1, which is itself a tick count under test.
const int kPlain = -1000; // a vokMotionTo rather than a timed motion
} // namespace

TEST_F(Motions, StepsTowardsTheTargetAndLandOnIt) {
  const struct {
    const char *what;
    int speed, stepSize, toX, toY, timedTicks;
    // At speed 4 a step comes on every fourth tick. A motion lands early when the step would leave
    // less than the step size: 96 goes 24, 48 and then, as 72 would leave 24 of 25, straight to
    // 96. The timed move goes from 80 to 100 for the same reason, 10 being less than 11.
    Points everyTick; // the origin after each tick until the motion is gone
    // A timed move replaces the actor's own values and leaves them changed, here 4 and 25 by 1 and
    // 11. With 0 ticks they stay as they were.
    int speedAfter, stepSizeAfter;
  } cases[] = {
      {"100 right", 4, 25, 100, 0, kPlain,
       {{0, 0}, {0, 0}, {0, 0}, {25, 0}, {25, 0}, {25, 0}, {25, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {75, 0},
        {75, 0}, {75, 0}, {75, 0}, {100, 0}},
       4, 25},
      {"96 right: steps of 24, the third lands", 1, 25, 96, 0, kPlain, {{24, 0}, {48, 0}, {96, 0}}, 1, 25},
      {"30, 40 in one step", 1, 25, 30, 40, kPlain, {{30, 40}}, 1, 25},
      {"speed 0: the whole move at once", 0, 25, 300, 200, kPlain, {{300, 200}}, 0, 25},
      {"the origin itself", 1, 25, 0, 0, kPlain, {{0, 0}}, 1, 25},
      {"timed: 100 in 10 ticks", 4, 25, 100, 0, 10,
       {{10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {100, 0}}, 1, 11},
      {"timed -1 is an ordinary move", 1, 50, 100, 0, -1, {{50, 0}, {100, 0}}, 1, 50},
      {"step size 0 ends at once", 1, 0, 80, 10, kPlain, {}, 1, 0},
      {"a negative step size ends at once", 1, -5, 80, 10, kPlain, {}, 1, -5},
      {"a timed move of 0 ticks ends at once", 4, 25, 80, 10, 0, {}, 4, 25},
  };
  for (const auto &c : cases) {
    vokActor *actor = Actor(0, 0);
    actor->SetMoveSpeed(c.speed);
    actor->SetStepSize(c.stepSize);
    CueCounter caller;
    actor->SetMotion(c.timedTicks == kPlain ? new vokMotionTo(&caller, c.toX, c.toY, false)
                                            : new vokMotionToTimed(&caller, c.toX, c.toY, c.timedTicks, false));
    Points seen;
    // A motion that ends within SetMotion is gone before the first tick, so seen stays empty
    // although the actor is at its target. The limit of 100 stops a motion that never ends.
    for (int tick = 0; actor->GetMotion() && tick < 100; ++tick) {
      Ticks(1);
      seen.emplace_back(actor->GetX(), actor->GetY());
    }
    EXPECT_EQ(seen, c.everyTick) << c.what;
    EXPECT_EQ(actor->GetX(), c.toX) << c.what;
    EXPECT_EQ(actor->GetY(), c.toY) << c.what;
    // Exactly one cue is due, also for motions that end at once.
    EXPECT_EQ(caller.cues, 1) << c.what;
    EXPECT_EQ(actor->GetMoveSpeed(), c.speedAfter) << c.what;
    EXPECT_EQ(actor->GetStepSize(), c.stepSizeAfter) << c.what;
    delete actor;
  }
}

TEST_F(Motions, AStepSizeThatDropsToZeroMidwayEndsTheMove) {
  vokActor *actor = Actor(0, 0);
  actor->SetMoveSpeed(1);
  CueCounter caller;
  actor->SetMotion(new vokMotionTo(&caller, 200, 0, true));
  Ticks(1);
  EXPECT_EQ(actor->GetX(), 25);
  // Without a step size the target could not be reached by stepping, so the next tick puts the
  // actor on it and finishes normally.
  actor->SetStepSize(0);
  Ticks(1);
  EXPECT_EQ(actor->GetMotion(), nullptr);
  EXPECT_EQ(actor->GetX(), 200);
  EXPECT_TRUE(actor->IsHidden()) << "hide at end";
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(Motions, APausedActorNeitherMovesNorCycles) {
  vokActor *actor = Actor(0, 0);
  CueCounter caller;
  actor->SetMotion(new vokMotionTo(&caller, 100, 0, false));
  Ticks(4);
  EXPECT_EQ(actor->GetX(), 25);
  actor->SetPaused(true);
  // Three steps' worth of ticks at speed 4. The time still counts, which is why a step is due as
  // soon as the pause ends.
  Ticks(12);
  EXPECT_EQ(actor->GetX(), 25);
  actor->SetPaused(false);
  Ticks(1);
  EXPECT_EQ(actor->GetX(), 50) << "the next step comes at the first unpaused tick";
  actor->SetMotion(nullptr);
  EXPECT_EQ(caller.cues, 0) << "a removed motion cues nobody";
}
