// The sampler's older win animations with the data set: every kind of its table runs on the
// fake clock, cues its client once and leaves nothing behind; a start draws the kind itself;
// the counting and climbing views follow their own routines.
#include "sampler_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/WinAnimation.h"
#include "shell/shellglobals.h"
#include "tests/testshell/png.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
const int kBackgammon = 1;

class CountingScript : public vokScript {
public:
  void SetTicks(int ticks) override {
    ++cues;
    vokScript::SetTicks(ticks);
  }
  int cues = 0;
};

int KindOfView(int32_t view) {
  for (int kind = 0; kind < kSamplerWinKinds; ++kind)
    if (SamplerWinKindAt(kind).view == view)
      return kind;
  return -1;
}

class SamplerWinAnimationTest : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.SignInMainPlayer("Winifred");
    program.shell()->GetMainPlayer()->GetSettings()->animationsOn = 1;
    program.RunUntilRoom(1000);
    program.shell()->NewRoom(kBackgammon);
    program.RunUntilRoom(kBackgammon, 120);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kBackgammon);
  }
  Room &room() { return *gCurrentShellRoom; }
  // The room's animation, made by a first start and then started with the asked kind.
  WinAnimation *StartKind(CountingScript *client, int kind) {
    room().StartWinAnimation(nullptr, 0, -1);
    WinAnimation *animation = room().GetWinAnimation();
    if (animation)
      animation->StartSamplerKind(client, 0, kind);
    return animation;
  }
  // Frames until the animation ends (at most 20 seconds), calling each after every frame.
  int RunToEnd(WinAnimation *animation, const std::function<void(int)> &each = {}) {
    int frames = 0;
    while (animation->IsActive() && frames < 60 * 20) {
      program.RunFrames(1);
      ++frames;
      if (each)
        each(frames);
    }
    return frames;
  }
  SamplerSandbox program;
};
} // namespace

TEST_F(SamplerWinAnimationTest, EveryKindCuesItsClientOnceAndLeavesNothing) {
  for (int kind = 0; kind < kSamplerWinKinds; ++kind) {
    CountingScript client;
    WinAnimation *animation = StartKind(&client, kind);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetKindView(), SamplerWinKindAt(kind).view);
    const int32_t view = SamplerWinKindAt(kind).view;
    if (view == 2400010 || view == 2400013) {
      ASSERT_NE(animation->GetNameText(), nullptr) << kind;
      EXPECT_STREQ(animation->GetNameText()->GetText(), "Winifred");
    }
    if (view == 2400001 || view == 2400004 || view == 2400005) {
      ASSERT_NE(animation->GetUnderProp(), nullptr) << kind;
      EXPECT_EQ(animation->GetUnderProp()->GetView(), view == 2400001 ? 2400002 : view == 2400004 ? 2400003 : 2400006);
    }
    const int frames = RunToEnd(animation, [&](int frame) {
      if (frame == 40)
        SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(),
                           TestPicturePath("gamesampler-win-kind-" + std::to_string(kind)));
    });
    EXPECT_FALSE(animation->IsActive()) << kind;
    EXPECT_GT(frames, 45) << kind << ": a celebration, not an instant";
    EXPECT_EQ(client.cues, 1) << kind;
    EXPECT_EQ(animation->GetNameText(), nullptr) << kind;
    EXPECT_EQ(animation->GetUnderProp(), nullptr) << kind;
    EXPECT_EQ(animation->GetLoopSound(), nullptr) << kind;
    for (int role = 0; role < WinAnimation::kMaxActors; ++role)
      EXPECT_EQ(animation->GetActor(role), nullptr) << kind << " actor " << role;
    EXPECT_TRUE(animation->IsHidden()) << kind;
    program.RunFrames(2);
    EXPECT_EQ(client.cues, 1) << kind << ": nothing of the run goes on";
  }
}

// Nothing chooses a kind in this form: an asked one is ignored, and the draw covers the
// sampler's table, never one of the collection's later views.
TEST_F(SamplerWinAnimationTest, AStartDrawsAKindOfTheSamplersOwnTable) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    room().StartWinAnimation(nullptr, 0, 15);
    const int kind = KindOfView(room().GetWinAnimation()->GetKindView());
    ASSERT_NE(kind, -1) << room().GetWinAnimation()->GetKindView();
    drawn.insert(kind);
  }
  room().StopWinAnimation(true);
  EXPECT_EQ(drawn.size(), static_cast<size_t>(kSamplerWinKinds));
}

TEST_F(SamplerWinAnimationTest, TheCountingViewShowsItsSixteenCelsInOrderThenFades) {
  CountingScript client;
  WinAnimation *animation = StartKind(&client, KindOfView(2400012));
  ASSERT_NE(animation, nullptr);
  program.RunFrames(20);
  EXPECT_TRUE(animation->IsHidden()) << "hidden for the first 30 ticks";
  std::vector<int> cels;
  RunToEnd(animation, [&](int) {
    if (!animation->IsActive() || animation->IsHidden())
      return;
    if (cels.empty() || cels.back() != animation->GetCel())
      cels.push_back(animation->GetCel());
  });
  std::vector<int> expected;
  for (int cel = 0; cel < 16; ++cel)
    expected.push_back(cel);
  EXPECT_EQ(cels, expected);
  EXPECT_EQ(client.cues, 1);
}

// Fifteen climbers of views 2400017 to 2400031 climb in steps of 40 to above the top; the
// slowest one's arrival fades them with the animation.
TEST_F(SamplerWinAnimationTest, TheClimbingViewSendsFifteenClimbersUpAndFadesThem) {
  CountingScript client;
  WinAnimation *animation = StartKind(&client, KindOfView(2400016));
  ASSERT_NE(animation, nullptr);
  program.RunFrames(3);
  for (int i = 0; i < 15; ++i) {
    vokActor *climber = animation->GetActor(i);
    ASSERT_NE(climber, nullptr) << i;
    EXPECT_EQ(climber->GetView(), 2400017 + i);
    EXPECT_EQ(climber->GetStepSize(), 40);
    EXPECT_GT(climber->GetY(), 400) << "starts below the screen";
  }
  EXPECT_EQ(animation->GetActor(14)->GetMoveSpeed(), 12);
  bool faded = false;
  RunToEnd(animation, [&](int) {
    if (animation->IsActive() && animation->GetAlpha() < 255 && !faded) {
      faded = true;
      EXPECT_EQ(animation->GetActor(14)->GetY(), -100) << "the slowest arrived";
      for (int i = 0; i < 15; ++i)
        EXPECT_EQ(animation->GetActor(i)->GetAlpha(), animation->GetAlpha()) << i;
    }
  });
  EXPECT_TRUE(faded);
  EXPECT_EQ(client.cues, 1);
}

// View 2400007 loops a sound of its own from cel 1 to 28 and from 52 to 76 (a stopped
// sound lets its handle go).
TEST_F(SamplerWinAnimationTest, TheReelViewLoopsItsOwnSoundBetweenItsCels) {
  CountingScript client;
  WinAnimation *animation = StartKind(&client, KindOfView(2400007));
  ASSERT_NE(animation, nullptr);
  std::set<int> playingCels, quietCels;
  RunToEnd(animation, [&](int) {
    if (!animation->IsActive())
      return;
    vokSound *loop = animation->GetLoopSound();
    (loop && loop->GetHandle() != 0 ? playingCels : quietCels).insert(animation->GetCel());
  });
  for (int cel : {2, 20, 27, 53, 75})
    EXPECT_TRUE(playingCels.count(cel)) << cel;
  for (int cel : {0, 30, 50, 78})
    EXPECT_TRUE(quietCels.count(cel)) << cel;
  EXPECT_EQ(client.cues, 1);
}
