/*
 * Exercises the timing of vokScript: when a queued state is entered, what a cue does, how a child
 * holds up its caller and how quitting stops changes. Recorder notes each state it is given with
 * the shell's tick, and Ticks runs frames so that the shell drives the scripts.
 */
#include "scene.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"

#include <utility>
#include <vector>

namespace {
using Seen = std::vector<std::pair<int, int>>; // state, tick

struct Recorder : vokScript {
  explicit Recorder(Seen *seen, vokScript *caller = nullptr) : vokScript(caller), seen_(seen) {}
  void HandleState() override { seen_->push_back({GetState(), gShell->GetTicks()}); }
  Seen *seen_;
};

class Scripts : public Scene {};
} // namespace

TEST_F(Scripts, AScriptGivenBeforeTheRoomRunsEntersStateZeroInThatTick) {
  Seen seen;
  room()->SetScript(new Recorder(&seen));
  Ticks(1);
  EXPECT_EQ(seen, (Seen{{0, 2}}));
}

TEST_F(Scripts, AWakeUpDueAtTickZeroIsKept) {
  HeadlessProgram fresh; // its own clock starts at 0: the first frames run at tick 0
  // The scene's own program is stopped first, so that gShell and the clock belong to fresh from
  // here on.
  program.Stop();
  fresh.Start();
  fresh.clock().Set(0);
  Seen seen;
  auto *script = new Recorder(&seen);
  EXPECT_EQ(gShell->GetTicks(), 0);
  gShell->SetScript(script); // state 0 due at tick 0
  EXPECT_TRUE(script->IsWaking());
  EXPECT_EQ(script->GetWakeTick(), 0);
  // At 60 ticks a second, 17 milliseconds make 1.02 ticks, so the shell stands at tick 1, past the
  // wake-up due at 0.
  fresh.clock().Set(17);
  // The qualified name calls vokShell's own Doit and skips any override.
  gShell->vokShell::Doit();
  EXPECT_EQ(seen, (Seen{{0, 1}}));
}

TEST_F(Scripts, TimingAndCueing) {
  Seen seen;
  auto *script = new Recorder(&seen);
  room()->SetScript(script);
  Ticks(1);
  const int start = gShell->GetTicks();
  script->QueueStateSeconds(3, 2);
  Ticks(119);
  EXPECT_EQ(seen.size(), 1u) << "not before 120 ticks";
  Ticks(1);
  EXPECT_EQ(seen.back(), std::make_pair(3, start + 120));
  script->QueueState(5, -1);
  Ticks(300);
  EXPECT_EQ(seen.size(), 2u) << "no timer: waits for a cue";
  script->QueueStateSeconds(6, -1);
  EXPECT_FALSE(script->IsWaking()) << "-60 ticks is below -1: no timer either";
  script->SetTicks(0);
  script->SetTicks(0); // two finishers in one tick: one change
  Ticks(1);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.back().first, 6);
  script->SetSeconds(0);
  Ticks(1);
  EXPECT_EQ(seen.back().first, 6) << "cued again without a new next state: the same state";
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Scripts, AChildRunsInsteadOfItsParentAndCuesItWhenDeleted) {
  Seen parentSeen, childSeen;
  auto *parent = new Recorder(&parentSeen);
  room()->SetScript(parent);
  Ticks(1);
  // Due after 5 ticks, but the 20 run below pass without it because the child takes the parent's
  // turns.
  parent->QueueState(1, 5);
  auto *child = new Recorder(&childSeen, parent);
  parent->SetScript(child);
  child->QueueState(7, 10);
  Ticks(20);
  EXPECT_EQ(parentSeen.size(), 1u) << "the parent's timer waits while the child runs";
  EXPECT_EQ(childSeen.back().first, 7);
  parent->SetScript(nullptr); // deleting the child cues its caller
  Ticks(1);
  EXPECT_EQ(parentSeen.back().first, 1);
}

TEST_F(Scripts, NoStateChangesOnceTheQuitFlagIsSet) {
  Seen seen;
  auto *script = new Recorder(&seen);
  room()->SetScript(script);
  Ticks(1);
  // Due on the next tick, yet with the flag set neither Doit, Cue nor the running frames enter it;
  // state 0 stays the only entry.
  script->QueueState(2, 1);
  gShell->RequestQuit(true);
  script->Doit();
  script->Cue();
  Ticks(5);
  EXPECT_EQ(seen.size(), 1u);
}
