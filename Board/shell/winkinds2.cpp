// The routines of win animation kinds 12 to 15.
#include "shell/WinAnimation.h"
#include "shell/Shell.h"
#include "shell/util.h"
#include "platform/hostcalls.h"
#include "voklib/vokcycle.h"
#include "voklib/vokplane.h"

namespace {
// These values index actors_, so the numbers must match the slots that state 0 fills through
// MakeActor.
enum { kBack = 0, kMiddle = 1, kWalker = 2, kSecond = 3 }; // kind 12
enum { kPicture = 0, kSparkle = 1 };                      // kind 13
enum { kA = 0, kB, kC, kD, kE, kF, kG, kH, kJ };          // kind 14
// Each value is the first slot of a run in actors_: risers take 0 to 11, sparks 12 to 23, fallers
// 24 to 26. More risers or sparks would run into the next group's slots unless the bases move too.
enum { kRiser = 0, kSpark = 12, kFaller = 24 };           // kind 15

// A null plane, or one whose size isn't positive, counts as 640 by 480, so positions worked out
// from it stay usable.
int PlaneWidth(vokPlane *plane) { return plane && plane->GetWidth() > 0 ? plane->GetWidth() : 640; }
int PlaneHeight(vokPlane *plane) { return plane && plane->GetHeight() > 0 ? plane->GetHeight() : 480; }
} // namespace

// Each call plays one state and names the one to follow. Timed steps use QueueState with a number
// of ticks; steps that last as long as a cycle or a move hand the script to it and only set the
// next state, which begins when that cycle or move reports its end.
void WinAnimation::PlayKind12(int state) {
  Preload({8029, 8030, 8031, 8032, 8033}, 2400054, 2400057, 4);
  vokScript *script = GetScript();
  // Both are read before state 0 has made the actors, which is why that state assigns them again
  // before use.
  vokActor *walker = actors_[kWalker], *second = actors_[kSecond];
  auto cel = [&](vokActor *actor, int c, int next, int ticks) {
    actor->SetCel(c);
    script->QueueState(next, ticks);
  };
  switch (state) {
  case 0:
    MakeActor(kBack, 2400054, 0, 0, 50000)->Show();
    MakeActor(kMiddle, 2400055, -30, -2, 55000)->Show();
    walker = MakeActor(kWalker, 2400056, 170, 0, 59000);
    second = MakeActor(kSecond, 2400057, -40, 0, 60000);
    walker->Show();
    walker->SetMoveSpeed(6);
    walker->SetStepSize(10);
    second->SetMoveSpeed(6);
    second->SetStepSize(8);
    PlaySlot(0, 8029);
    script->QueueState(1, 60);
    break;
  case 1:
    // Each pass puts the walker 36 further left and restarts it at cel 1. From 170 it stands at
    // 134, 98, 62, 26, -10 and -46; state 3 returns here until the value is below -24, so there
    // are six passes.
    rememberedX_ = walker->GetX() - 36;
    walker->Init(2400056, rememberedX_, 0, 59000, 0);
    cel(walker, 1, 2, 4);
    break;
  case 2:
    walker->SetCycle(new vokCycleForwardTo(5, script));
    script->SetNextState(3);
    break;
  case 3:
    script->QueueState(rememberedX_ < -24 ? 4 : 1, rememberedX_ < -24 ? 10 : 13);
    break;
  case 4:
    walker->SetCycle(new vokCycleForwardTo(7, script));
    script->SetNextState(5);
    break;
  case 5:
    script->QueueState(6, 18);
    break;
  case 6:
    cel(walker, 8, 7, 10);
    break;
  case 7:
    cel(walker, 7, 8, 10);
    break;
  case 8:
    second->Show();
    // With no script handed over, the end of this cycle advances nothing; the walker's 10 ticks
    // alone lead to state 9.
    second->SetCycle(new vokCycleForwardTo(9, nullptr));
    cel(walker, 8, 9, 10);
    break;
  case 9:
    walker->SetCycle(new vokCycleForwardTo(13, script));
    script->SetNextState(10);
    break;
  case 10:
    script->QueueState(11, 10);
    break;
  case 11:
    second->SetCel(12);
    cel(walker, 14, 12, 30);
    break;
  case 12:
    second->SetMoveSpeed(2);
    // The last argument makes the move report to the script. No ticks are set here, so without it
    // state 13 would not be reached.
    MoveTo(second, -25, -9, true);
    walker->SetCel(15);
    script->SetNextState(13);
    break;
  case 13:
    script->QueueState(14, 10);
    break;
  case 14:
  case 16:
  case 18:
    // States 14 to 19 switch between cels 16 and 15 every 10 ticks, three times over. The even
    // ones also start a sound, each in its own slot: 8030 in 1, 8031 in 2, 8032 in 3.
    PlaySlot(state == 14 ? 1 : state == 16 ? 2 : 3, state == 14 ? 8030 : state == 16 ? 8031 : 8032);
    cel(walker, 16, state + 1, 10);
    break;
  case 15:
  case 17:
  case 19:
    cel(walker, 15, state + 1, 10);
    break;
  case 20:
    MoveTo(second, -40, 0, true);
    walker->SetCel(14);
    script->SetNextState(21);
    break;
  case 21:
    script->QueueState(22, 15);
    break;
  case 22:
    second->SetCycle(new vokCycleForwardToEnd(nullptr));
    cel(walker, 15, 23, 6);
    break;
  case 23:
    second->Init(2400057, -40, 0, 60000, 0);
    script->QueueState(24, 6);
    break;
  case 24:
    PlaySlot(1, 8033);
    cel(walker, 17, 25, 6);
    break;
  case 25:
    walker->SetCycle(new vokCycleForwardToEnd(script));
    script->SetNextState(26);
    break;
  case 26:
    walker->SetMoveSpeed(2);
    MoveTo(walker, -300, 0, true);
    script->SetNextState(27);
    break;
  case 27:
    script->QueueState(28, 90);
    break;
  // State 28 has no case of its own and ends the animation here.
  default:
    Finish();
    break;
  }
}

// Fades the picture in, plays its cels, runs the sparkle forward and back twice and fades out. The
// fade level is kept in the object's own alpha because locals don't outlast a call. State 100
// comes between 1 and 2.
void WinAnimation::PlayKind13(int state) {
  Preload({8037, 8038, 8039, 8040}, 2400058, 2400059, 4);
  vokScript *script = GetScript();
  vokActor *picture = actors_[kPicture], *sparkle = actors_[kSparkle];
  switch (state) {
  case 0:
    picture = MakeActor(kPicture, 2400058, 0, 0, 55000);
    picture->SetCycleSpeed(6);
    sparkle = MakeActor(kSparkle, 2400059, 0, 0, 60000);
    sparkle->SetCycleSpeed(8);
    // Done before Show, so the picture isn't seen at full strength ahead of the first fade step.
    picture->SetAlpha(0);
    picture->Show();
    PlaySlot(0, 8037);
    script->QueueState(1, 6);
    break;
  case 1:
    // Counts on the start's alpha of 255 and the byte's wrap: 49, 99, ... 249.
    if (GetAlpha() == 249) {
      script->SetNextState(100);
    } else {
      // 255 + 50 is 305, which the cast cuts to 49; further steps 7 ticks apart give 99, 149, 199
      // and 249. The test above is for equality, so another step or start value needs another end
      // value.
      SetAlpha(static_cast<uint8_t>(GetAlpha() + 50));
      picture->SetAlpha(GetAlpha());
      script->SetNextState(1);
    }
    script->SetTicks(7);
    break;
  case 100:
    PlaySlot(1, 8038);
    // Only the picture goes to full; the object's own alpha stays at 249, and the fade in state 10
    // counts down from there.
    picture->SetAlpha(255);
    picture->SetCycle(new vokCycleForwardToEnd(script));
    script->SetNextState(2);
    break;
  case 2:
    script->QueueState(3, 60);
    break;
  // States 3, 4, 5 and 6, 7, 8 are the same three steps run twice: forward to the end, a short
  // hold on cel 0, then back from cel 8. The sound belongs to the first round only.
  case 3:
  case 6:
    if (state == 3)
      PlaySlot(2, 8039);
    sparkle->Show();
    sparkle->SetCycle(new vokCycleForwardToEnd(script));
    script->SetNextState(state + 1);
    break;
  case 4:
  case 7:
    sparkle->SetCel(0);
    script->QueueState(state + 1, 6);
    break;
  case 5:
  case 8:
    sparkle->SetCel(8);
    sparkle->SetCycle(new vokCycleReverseToZero(script));
    script->SetNextState(state + 1);
    break;
  case 9:
    sparkle->Hide();
    PlaySlot(3, 8040);
    script->QueueState(10, 30);
    break;
  case 10:
    // From 249, steps of 25 give 224, 199 and so on to 24, nine in all; the next entry finds 24
    // and sets 0. Testing before subtracting keeps the byte from wrapping below zero.
    if (GetAlpha() <= 24) {
      picture->SetAlpha(0);
      script->SetNextState(11);
    } else {
      SetAlpha(static_cast<uint8_t>(GetAlpha() - 25));
      picture->SetAlpha(GetAlpha());
      script->SetNextState(10);
    }
    script->SetTicks(7);
    break;
  case 11:
    script->QueueState(12, 60);
    break;
  default:
    Finish();
    break;
  }
}

void WinAnimation::PlayKind14(int state) {
  Preload({8034, 8035, 8036}, 2400060, 2400068, 3);
  vokScript *script = GetScript();
  vokActor **a = actors_;
  // Indexed like the enum, as are the views from 2400060 on. kG and kH share a priority: state 3
  // swaps one for the other at the same depth.
  const int priorities[9] = {50000, 51000, 52000, 54000, 55000, 56000, 53000, 53000, 60000};
  // kD is visible just when kC and kE are not, so all three have to change in one go.
  auto eWithC = [&](bool on) {
    if (on) {
      a[kE]->Show();
      a[kD]->Hide();
      a[kC]->Show();
    } else {
      a[kE]->Hide();
      a[kD]->Show();
      a[kC]->Hide();
    }
  };
  switch (state) {
  case 0:
    for (int i = 0; i < 9; ++i)
      MakeActor(i, 2400060 + i, 0, 0, priorities[i]);
    for (int i : {kA, kB, kG, kD, kF, kJ})
      a[i]->Show();
    PlaySlot(0, 8034);
    script->QueueState(1, 6);
    break;
  case 1:
    // Both cycles start together, but only the one on kF reports to the script; a second report
    // could push the script on too early.
    a[kJ]->SetCycle(new vokCycleForwardTo(11, nullptr));
    a[kF]->SetCycle(new vokCycleForwardTo(11, script));
    script->SetNextState(2);
    break;
  case 2:
    a[kJ]->SetCycle(new vokCycleForwardTo(15, script));
    a[kF]->SetCycle(new vokCycleForwardTo(15, nullptr));
    PlaySlot(1, 8035);
    script->SetNextState(3);
    break;
  case 3:
    // The script moves on only once kJ is at cel 15; a call that finds it elsewhere names state 3
    // again and changes nothing else.
    if (a[kJ]->GetCel() == 15) {
      a[kG]->Hide();
      a[kH]->Show();
      a[kF]->SetCycle(new vokCycleForwardTo(18, script));
      a[kJ]->SetCycle(new vokCycleForwardToEnd(nullptr));
      script->SetNextState(4);
    } else {
      script->SetNextState(3);
    }
    break;
  case 4:
    PlaySlot(2, 8036);
    a[kD]->Hide();
    a[kE]->Show();
    a[kC]->Show();
    script->QueueState(5, 6);
    break;
  case 5:
    a[kF]->SetCycle(new vokCycleForwardToEnd(nullptr));
    eWithC(false);
    script->QueueState(6, 15);
    break;
  case 15:
    eWithC(false);
    script->QueueState(16, 120);
    break;
  default:
    if (state >= 6 && state <= 14) {
      // Even states show kC and kE, odd ones kD: on at 6, 8, 10, 12 and 14, off between, 15 ticks
      // each. State 15 has its own case for the longer hold of 120 ticks, and 16 reaches Finish
      // below.
      eWithC(state % 2 == 0);
      script->QueueState(state + 1, 15);
      break;
    }
    Finish();
    break;
  }
}

// Risers start below the screen around x 230, each further down than the one before.
void WinAnimation::MakeRisers(int count, int32_t firstView, int stepSize) {
  vokPlane *plane = GetPlane();
  for (int i = 0; i < count; ++i) {
    // A filled slot is left alone, so a repeated call makes only the missing risers.
    if (actors_[kRiser + i])
      continue;
    int spread = RandomNumber(2) != 0 ? RandomNumber(20) : -RandomNumber(20);
    int x = 230 + spread;
    // The random part is scaled by i: riser 0 starts right at the plane's height, riser 5 lower by
    // 20 times its random number.
    int y = PlaneHeight(plane) + i * 4 * RandomNumber(10);
    vokActor *riser = MakeActor(kRiser + i, firstView + i, x, y, 1990 + RandomNumber(20));
    riser->Show();
    riser->SetCycleSpeed(RandomNumber(15));
    riser->SetStepSize(stepSize);
    riser->SetCel(RandomNumber(7));
    riser->SetCycle(new vokCycleOscillate);
  }
}

// The views run on without a gap: risers use 2400069 to 2400080, sparks 2400081 to 2400092, and
// the three fallers share 2400093, which is where the range given to Preload ends.
void WinAnimation::SetUpKind15() {
  MakeRisers(12, 2400069, 30);
  for (int i = 0; i < 12; ++i) {
    if (actors_[kSpark + i])
      continue;
    vokActor *spark = MakeActor(kSpark + i, 2400081 + i, RandomInRange(-150, 150), 0, 1990 + RandomNumber(20));
    spark->Show();
    spark->SetCycleSpeed(10 + RandomNumber(6));
  }
  for (int i = 0; i < 3; ++i) {
    if (actors_[kFaller + i])
      continue;
    vokActor *faller = MakeActor(kFaller + i, 2400093, 0, 0, 1990 + RandomNumber(20));
    faller->SetStepSize(30);
    faller->SetCel(RandomNumber(3));
    faller->SetCycle(new vokCycleOscillate);
  }
  const int fallerY[3] = {-200, -350, -500};
  // A loop of its own, because fallers already in their slots were skipped above and must return
  // to their starting heights too.
  for (int i = 0; i < 3; ++i) {
    actors_[kFaller + i]->SetPosition(0, fallerY[i]);
    actors_[kFaller + i]->Show();
  }
}

void WinAnimation::PlayKind15(int state) {
  Preload({8041}, 2400069, 2400093, 0);
  vokScript *script = GetScript();
  switch (state) {
  case 0:
    SetUpKind15();
    script->QueueState(1, 2);
    break;
  case 1: {
    // Named first, so the next state is in place before a move can report.
    script->SetNextState(2);
    PlayKindSound();
    for (int i = 0; i < 3; ++i) {
      vokActor *faller = actors_[kFaller + i];
      faller->SetMoveSpeed(8 + RandomNumber(3));
      MoveTo(faller, 10, 490, false);
    }
    int width = PlaneWidth(GetPlane());
    for (int i = 0; i < 12; ++i) {
      vokActor *riser = actors_[kRiser + i];
      MoveTo(riser, RandomNumber(width), -100, false);
      riser->SetMoveSpeed(4 + RandomNumber(4));
    }
    actors_[kRiser + 11]->SetMoveSpeed(12);
    // Riser 11 got a silent move in the loop; this one reports, so state 2 begins on its arrival,
    // wherever the other risers are.
    MoveTo(actors_[kRiser + 11], RandomNumber(width), -100, true);
    for (int i = 0; i < 12; ++i) {
      vokActor *spark = actors_[kSpark + i];
      spark->SetCycle(new vokCycleForwardToEnd(nullptr));
      if (vokCycle *cycle = spark->GetCycle())
        cycle->Init(spark, true); // hides the spark at its last cel
    }
    break;
  }
  case 2:
    if (GetAlpha() <= 5) {
      script->SetNextState(3);
    } else {
      // From 255 the alpha goes 205, 155, 105, 55, 5, and 5 ends the fade. Step and limit belong
      // together: a value from 6 to 49 would wrap to a high alpha here.
      SetAlpha(static_cast<uint8_t>(GetAlpha() - 50));
      for (int i = 0; i < 12; ++i)
        actors_[kRiser + i]->SetAlpha(GetAlpha());
      script->SetNextState(2);
    }
    script->SetTicks(5);
    break;
  default:
    Finish();
    break;
  }
}
