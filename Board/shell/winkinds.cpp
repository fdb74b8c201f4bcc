// The routines of win animation kinds 7 to 11: actors, slot sounds and their states.
#include "shell/WinAnimation.h"
#include "shell/Room.h"
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/restype.h"
#include "voklib/vokcycle.h"
#include "voklib/vokmotion.h"
#include "voklib/voksound.h"

namespace {
// Roles in the actor pool, by kind.
enum { kRiser = 0, kFlasher = 1 };                                   // kind 7
// kStill and kBurst each start a run of four roles, 0 to 3 and 4 to 7, so this kind needs ten
// entries in the pool.
enum { kStill = 0, kBurst = 4, kFront = 8, kCover = 9 };             // kind 8
enum { kCentre = 0, kTopPiece = 1, kLeftPiece = 2, kRightPiece = 3 }; // kind 9
enum { kWalker = 0 };                                                 // kind 10
// The first of five roles, 0 to 4.
enum { kLayer = 0 };                                                  // kind 11
} // namespace

// Runs at the head of each kind's routine, thus again for each state, so a slot that exists is
// kept. The view range includes both ends, and slots beyond kSlots are not made.
void WinAnimation::Preload(std::initializer_list<int32_t> sounds, int32_t firstView, int32_t lastView, int slots) {
  if (ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr) {
    for (int32_t sound : sounds)
      resources->PreloadResource(kResWAV, static_cast<uint32_t>(sound));
    for (int32_t view = firstView; view <= lastView; ++view)
      resources->PreloadResource(kResTEX, static_cast<uint32_t>(view));
  }
  for (int slot = 0; slot < slots && slot < kSlots; ++slot)
    if (!slots_[slot])
      slots_[slot] = new vokSound();
}

// Builds the actor hidden, so the caller chooses when it appears. The pool keeps it: an actor
// already in the role is deleted, and pointers to that one are no longer valid. The role is not
// checked and must lie within the pool.
vokActor *WinAnimation::MakeActor(int role, int32_t view, int x, int y, int priority) {
  vokActor *actor = new vokActor;
  actor->SetPlane(GetPlane());
  actor->SetView(view);
  actor->Attach();
  actor->Init(view, x, y, priority, 0);
  actor->Hide();
  delete actors_[role];
  actors_[role] = actor;
  return actor;
}

void WinAnimation::PlaySlot(int slot, int32_t sound) {
  if (slot >= 0 && slot < kSlots && slots_[slot]) {
    slots_[slot]->SetLoops(0);
    slots_[slot]->Play(sound);
  }
}

void WinAnimation::StopSlots(std::initializer_list<int> slots) {
  for (int slot : slots)
    if (slot >= 0 && slot < kSlots && slots_[slot])
      slots_[slot]->Stop(true);
}

// With cueing the motion gets the script, so that its end can lead to the next state; without it
// the caller queues the next state with a wait.
void WinAnimation::MoveTo(vokActor *actor, int x, int y, bool cueing) {
  if (actor)
    actor->SetMotion(new vokMotionTo(cueing ? GetScript() : nullptr, x, y, false));
}

// Each call plays one state and names the next, so what must last between states is kept in the
// pool, in counter_ or in the script. The riser moves from y 329 to 0, the flasher plays, and the
// riser leaves for 340. A state without a case finishes the animation.
void WinAnimation::PlayKind7(int state) {
  Preload({8019, 8020, 8021}, 2400032, 2400033, 4);
  vokScript *script = GetScript();
  vokActor *riser = actors_[kRiser], *flasher = actors_[kFlasher];
  switch (state) {
  case 0:
    counter_ = 0;
    // Assigned to the local too, which was read from the pool before this actor existed.
    riser = MakeActor(kRiser, 2400032, 0, 329, 59000);
    PlaySlot(0, 8019);
    riser->Show();
    riser->SetMoveSpeed(2);
    riser->SetStepSize(10);
    script->QueueState(1, 30);
    break;
  case 1:
    MoveTo(riser, 0, 0, false);
    script->QueueState(2, 90);
    break;
  case 2:
    flasher = MakeActor(kFlasher, 2400033, 0, 0, 60000);
    PlaySlot(1, 8020);
    flasher->Show();
    flasher->SetCycle(new vokCycleForwardWithCue(script));
    script->SetNextState(3);
    break;
  case 3:
    flasher->SetCycle(nullptr);
    PlaySlot(2, 8021);
    flasher->SetCel(44);
    script->QueueState(4, 30);
    break;
  case 4:
    // The first three visits find 0, 1 and 2 and go back to state 3; the fourth finds 3 and
    // leaves. Cel 44 is thus set four times and cel 25 three times.
    if (counter_++ == 3) {
      script->QueueState(5, 0);
    } else {
      flasher->SetCel(25);
      script->QueueState(3, 30);
    }
    break;
  case 5:
    flasher->Hide();
    MoveTo(riser, 0, 340, true);
    script->SetNextState(6);
    break;
  default:
    StopSlots({0, 1, 2});
    Finish();
    break;
  }
}

// Four bursts play in turn, and each ends by showing a still that replaces the one before. Slot 0
// is stopped in state 2 and used again in state 7.
void WinAnimation::PlayKind8(int state) {
  Preload({8014, 8015, 8016, 8017, 8018}, 2400034, 2400043, 4);
  for (int i = 0; i < 4; ++i) {
    // The test keeps later states from replacing actors in use, as this loop runs on every call.
    if (!actors_[kStill + i])
      MakeActor(kStill + i, 2400034 + i, 0, 0, 60000);
    if (!actors_[kBurst + i])
      MakeActor(kBurst + i, 2400038 + i, 0, 0, 60001);
  }
  vokScript *script = GetScript();
  auto burst = [&](int i) {
    actors_[kBurst + i]->Show();
    actors_[kBurst + i]->SetCycle(new vokCycleForwardWithCue(script));
  };
  auto burstDone = [&](int i) {
    actors_[kBurst + i]->Hide();
    actors_[kBurst + i]->SetCycle(nullptr);
    actors_[kStill + i]->Show();
  };
  switch (state) {
  case 0:
    MakeActor(kFront, 2400042, 0, 0, 59001)->Show();
    MakeActor(kCover, 2400043, 0, 0, 59000)->Show();
    script->QueueState(1, 30);
    break;
  case 1:
    PlaySlot(0, 8014);
    PlaySlot(1, 8015);
    burst(0);
    script->SetNextState(2);
    break;
  case 2:
    StopSlots({0});
    actors_[kCover]->Hide();
    burstDone(0);
    script->QueueState(3, 120);
    break;
  case 3:
  case 5:
    PlaySlot(2, 8016);
    // State 3 plays burst 1 and leads to 4; state 5 plays burst 2 and leads to 6.
    burst(state == 3 ? 1 : 2);
    script->SetNextState(state + 1);
    break;
  case 4:
    StopSlots({2});
    PlaySlot(3, 8017);
    actors_[kStill]->Hide();
    burstDone(1);
    script->QueueState(5, 1);
    break;
  case 6:
    StopSlots({2});
    actors_[kStill + 1]->Hide();
    burstDone(2);
    script->QueueState(7, 1);
    break;
  case 7:
    PlaySlot(0, 8018);
    burst(3);
    script->SetNextState(8);
    break;
  case 8:
    actors_[kStill + 2]->Hide();
    burstDone(3);
    script->QueueState(9, 210);
    break;
  default:
    StopSlots({0, 1, 3});
    Finish();
    break;
  }
}

// The numbers do not give the order: states 0, 1 and 2 are followed by 30 and 40 in turns, then
// 50, then 3 and 4 in turns, then 5 onwards.
void WinAnimation::PlayKind9(int state) {
  Preload({8023, 8024}, 2400044, 2400047, 1);
  vokScript *script = GetScript();
  vokActor *centre = actors_[kCentre];
  // The offsets serve twice: the pieces move from them to (0, 0), and in state 6 back out to them.
  const struct {
    int role;
    int32_t view;
    int x, y, priority;
  } pieces[] = {{kTopPiece, 2400045, 0, -43, 60000}, {kLeftPiece, 2400046, -43, 0, 59000},
                {kRightPiece, 2400047, 43, 0, 59000}};
  switch (state) {
  case 0:
    counter_ = 0;
    centre = MakeActor(kCentre, 2400044, 0, 149, 60000);
    centre->Show();
    centre->SetMoveSpeed(3);
    centre->SetStepSize(10);
    for (const auto &p : pieces) {
      vokActor *piece = MakeActor(p.role, p.view, p.x, p.y, p.priority);
      piece->SetMoveSpeed(3);
      // At the same move speed the distances match: 149 in steps of 10 and 43 in steps of 3 both
      // come to 15 steps.
      piece->SetStepSize(3);
      piece->Show();
    }
    PlayKindSound();
    script->QueueState(1, 30);
    break;
  case 1:
    MoveTo(centre, 0, 0, false);
    for (const auto &p : pieces)
      MoveTo(actors_[p.role], 0, 0, false);
    script->QueueState(2, 90);
    break;
  case 2:
    PlaySlot(0, 8024);
    centre->SetCycle(new vokCycleForwardTo(3, script));
    script->SetNextState(30);
    break;
  case 30:
    centre->SetCycle(nullptr);
    centre->SetCel(4);
    script->QueueState(40, 10);
    break;
  case 40:
    // Goes back to state 30 four times and leaves on the fifth visit, with counter_ at 5.
    if (counter_++ == 4) {
      script->QueueState(50, 0);
    } else {
      centre->SetCel(5);
      script->QueueState(30, 10);
    }
    break;
  case 50:
    centre->SetCycle(new vokCycleForwardTo(6, script));
    script->SetNextState(3);
    break;
  case 3:
    centre->SetCycle(nullptr);
    centre->SetCel(7);
    script->QueueState(4, 10);
    break;
  case 4:
    // counter_ goes on from the 5 left by state 40: the values 5 to 12 go back to state 3, eight
    // times, and 13 leaves. A reset in between would make it thirteen times.
    if (counter_++ == 13) {
      script->QueueState(5, 0);
    } else {
      centre->SetCel(8);
      script->QueueState(3, 10);
    }
    break;
  case 5:
    centre->SetCycle(new vokCycleReverseTo(0, script));
    script->QueueState(6, 30);
    break;
  case 6:
    MoveTo(centre, 0, 149, false);
    for (const auto &p : pieces)
      MoveTo(actors_[p.role], p.x, p.y, false);
    script->QueueState(7, 6);
    break;
  case 7:
    script->QueueState(8, 60);
    break;
  default:
    Finish();
    break;
  }
}

void WinAnimation::PlayKind10(int state) {
  Preload({8022}, 2400048, 2400048, 0);
  vokScript *script = GetScript();
  vokActor *walker = actors_[kWalker];
  auto cycleTo28 = [&] { walker->SetCycle(new vokCycleForwardTo(28, script)); };
  switch (state) {
  case 0:
    walker = MakeActor(kWalker, 2400048, 39, 0, 60000);
    walker->SetMoveSpeed(5);
    walker->SetStepSize(7);
    walker->Show();
    MoveTo(walker, 0, 0, false);
    script->QueueState(1, 60);
    break;
  case 1:
    walker->SetCel(1);
    walker->SetMoveSpeed(2);
    walker->SetStepSize(8);
    script->QueueState(2, 30);
    break;
  case 2:
    MoveTo(walker, 31, 0, false);
    PlayKindSound();
    script->QueueState(3, 30);
    break;
  case 3:
    walker->SetCel(22);
    walker->SetX(166);
    walker->SetMoveSpeed(4);
    cycleTo28();
    script->SetNextState(4);
    break;
  case 4:
    walker->Hide();
    walker->SetMoveSpeed(6);
    // The walker is hidden while x jumps from 166 to -18, so the jump is not seen.
    walker->SetX(-18);
    walker->Show();
    walker->SetCel(5);
    MoveTo(walker, -26, 0, false);
    script->QueueState(5, 6);
    break;
  case 5:
    walker->SetCel(2);
    rememberedX_ = walker->GetX() - 8;
    script->QueueState(6, 4);
    break;
  case 6:
    walker->SetCel(3);
    // States 5 and 6 walk left 8 at a time. If each move has arrived when state 5 reads x, the
    // targets run from -34 down to -154; the next, -162, is past the limit, and state 7 sets x to
    // -156 itself.
    if (rememberedX_ < -156) {
      script->QueueState(7, 6);
    } else {
      MoveTo(walker, rememberedX_, 0, false);
      script->QueueState(5, 6);
    }
    break;
  case 7:
    walker->SetX(-156);
    walker->SetCel(4);
    script->QueueState(8, 6);
    break;
  case 8:
    walker->SetCel(6);
    script->QueueState(9, 6);
    break;
  case 9:
    walker->SetCel(7);
    script->QueueState(10, 15);
    break;
  case 10:
    cycleTo28();
    script->SetNextState(11);
    break;
  case 11:
  case 12:
    // Each pass lies 137 further left than the last, from -156 to -293 to -430, and starts at cel
    // 22.
    walker->SetX(state == 11 ? -293 : -430);
    walker->SetCel(22);
    cycleTo28();
    script->SetNextState(state + 1);
    break;
  case 13:
    walker->Hide();
    script->QueueState(14, 15);
    break;
  default:
    Finish();
    break;
  }
}

void WinAnimation::PlayKind11(int state) {
  Preload({8025, 8026, 8027, 8028}, 2400049, 2400053, 4);
  vokScript *script = GetScript();
  // Points into the pool itself and not at an actor, so it also sees the actors that state 0 makes
  // below.
  vokActor **layers = &actors_[kLayer];
  switch (state) {
  case 0: {
    const int x[5] = {0, 0, 30, 30, 0}, priority[5] = {60000, 55000, 50000, 50000, 50000};
    for (int i = 0; i < 5; ++i)
      MakeActor(kLayer + i, 2400049 + i, x[i], 0, priority[i]);
    PlaySlot(0, 8025);
    layers[0]->Show();
    layers[1]->Show();
    layers[0]->SetCycle(new vokCycleForwardTo(13, script));
    layers[1]->SetCycle(new vokCycleForwardToEnd(nullptr));
    script->SetNextState(1);
    break;
  }
  case 1:
  case 2:
    PlaySlot(state, state == 1 ? 8026 : 8027);
    // Layer 0 sets the pace, with stops at 13, 18 and 48. Only its cycle gets the script; the
    // layer shown beside it, 2 or 3, gets none and cannot move the states on.
    layers[0]->SetCycle(new vokCycleForwardTo(state == 1 ? 18 : 48, script));
    layers[state + 1]->Show();
    layers[state + 1]->SetCycle(new vokCycleForwardToEnd(nullptr));
    script->SetNextState(state + 1);
    break;
  case 3:
    PlaySlot(3, 8028);
    layers[0]->SetCycle(new vokCycleForwardToEnd(nullptr));
    layers[4]->Show();
    // Here the script goes to layer 4, so the end of its cycle and not of layer 0's leads to state
    // 4.
    layers[4]->SetCycle(new vokCycleForwardToEnd(script));
    script->SetNextState(4);
    break;
  case 4:
    script->QueueState(5, 30);
    break;
  case 5:
    // The limit and the step belong together: from 255, ten steps of 25 reach exactly 5, so the
    // subtraction does not go below zero. The layers take the animation's own alpha, which also
    // carries the fade from one call to the next.
    if (GetAlpha() <= 5) {
      script->SetNextState(6);
    } else {
      SetAlpha(static_cast<uint8_t>(GetAlpha() - 25));
      for (int i = 0; i < 5; ++i)
        layers[i]->SetAlpha(GetAlpha());
      script->SetNextState(5);
    }
    script->SetTicks(7);
    break;
  default:
    StopSlots({0, 1, 2, 3});
    Finish();
    break;
  }
}
