// Gamehall's win animations with the data set: every kind runs on the fake clock, cues its
// client once and leaves nothing behind; a click stops one; the song comes back.
#include "platform/VApplication.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/WinAnimation.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

namespace {
const int kStandInGame = 11; // Mancala, a two-seat room

// A cue reaches the client as a SetTicks call, so each call is counted and then passed on to
// vokScript, which does its usual work.
class CountingScript : public vokScript {
public:
  void SetTicks(int ticks) override {
    ++cues;
    vokScript::SetTicks(ticks);
  }
  int cues = 0;
};

class WinAnimationTest : public ::testing::Test {
protected:
  // The setting is written before Start so that the program finds it, and the options are changed
  // after the sign-in because they belong to that player. A failed ASSERT here keeps the test body
  // from running without its room.
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Winifred");
    GameSettings &me = *program.shell()->GetMainPlayer()->GetSettings();
    me.animationsOn = 1;
    me.musicOn = 1;
    me.musicChoice = -1;
    program.shell()->NewRoom(kStandInGame);
    program.RunFrames(3);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kStandInGame);
  }
  Room &room() { return *program.shell()->GetCurrentGameRoom(); }
  GamehallSandbox program;
};
} // namespace

TEST_F(WinAnimationTest, EveryKindCuesItsClientOnceAndLeavesNothing) {
  for (int kind = 0; kind < kWinKinds; ++kind) {
    // A fresh client starts each kind's count at 0. It dies at the end of the pass, so the run
    // must be over by then.
    CountingScript client;
    room().StartWinAnimation(&client, 0, kind);
    WinAnimation *animation = room().GetWinAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetKindView(), WinKindAt(kind).view);
    if (kind == 1 || kind == 3) {
      ASSERT_NE(animation->GetNameText(), nullptr);
      EXPECT_STREQ(animation->GetNameText()->GetText(), "Winifred");
    }
    int frames = 0;
    // At most 1200 frames, so that an animation that never ends fails the check below instead of
    // hanging the test.
    while (animation->IsActive() && frames < 60 * 20) {
      program.RunFrames(1);
      ++frames;
      if (frames == 40)
        SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(),
                           TestPicturePath("gamehall-win-kind-" + std::to_string(kind)));
    }
    EXPECT_FALSE(animation->IsActive()) << kind;
    EXPECT_GT(frames, 45) << kind << ": a celebration, not an instant";
    EXPECT_EQ(client.cues, 1) << kind;
    // The object outlives a run that ends by itself, so the same pointer can still be asked. After
    // a click GetWinAnimation gives null instead.
    EXPECT_EQ(animation->GetNameText(), nullptr) << kind;
    EXPECT_EQ(animation->GetUnderProp(), nullptr) << kind;
    EXPECT_TRUE(animation->IsHidden()) << kind;
    EXPECT_EQ(animation->GetScript(), nullptr) << kind;
    program.RunFrames(2);
    EXPECT_EQ(client.cues, 1) << kind << ": nothing of the run goes on";
  }
}

TEST_F(WinAnimationTest, AClickStopsItAndTheSongComesBack) {
  Shell &shell = *program.shell();
  shell.PlaySong(2405003);
  CountingScript client;
  room().StartWinAnimation(&client, 0, 0);
  EXPECT_FALSE(shell.IsSongPlaying()) << "the song stops for the celebration";
  program.RunFrames(10);
  ASSERT_TRUE(room().GetWinAnimation()->IsActive());
  InjectClick(static_cast<Window *>(gApplication->GetWindow())->GetHandle(), 300, 300);
  program.RunFrames(2);
  EXPECT_EQ(room().GetWinAnimation(), nullptr) << "a click deletes the animation";
  EXPECT_EQ(client.cues, 1);
  EXPECT_TRUE(shell.IsSongPlaying());
  EXPECT_EQ(shell.GetPlayingSong(), 2405003);
}

TEST_F(WinAnimationTest, AStartWhileRunningEndsThatRunFirstAndABadSeatHasNoName) {
  CountingScript first, second;
  room().StartWinAnimation(&first, 0, 1);
  program.RunFrames(5);
  // Seat 42 does not exist, and kind 3 is one that shows a name, so the text object is there but
  // empty. No frame runs before the checks: the first client must be cued inside this call.
  room().StartWinAnimation(&second, 42, 3);
  EXPECT_EQ(first.cues, 1);
  ASSERT_NE(room().GetWinAnimation()->GetNameText(), nullptr);
  EXPECT_STREQ(room().GetWinAnimation()->GetNameText()->GetText(), "");
  room().StopWinAnimation(true);
  EXPECT_EQ(second.cues, 1);
  EXPECT_EQ(first.cues, 1);
}

// Kind 11's front layer is a 400 x 300 picture of 49 cels: all of them must stay pictures,
// none a black box over the table (the data set's long loops once faded to pure black).
TEST_F(WinAnimationTest, KindElevenNeverShowsABlackBoxWhereItsPicturesAre) {
  CountingScript client;
  room().StartWinAnimation(&client, 0, 11);
  WinAnimation *animation = room().GetWinAnimation();
  ASSERT_NE(animation, nullptr);
  int frames = 0, worstFrame = 0, worstBlack = 0, samples = 0;
  while (animation->IsActive() && frames < 60 * 30) {
    program.RunFrames(1);
    ++frames;
    vokActor *front = animation->GetActor(0);
    // Only frames that show the front layer count, as the table behind it may have dark places of
    // its own.
    if (!front || front->IsHidden())
      continue;
    const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
    int black = 0;
    // Reset for each frame, so that it ends as one frame's count: 37 rows of 49 points, 1813. A
    // point is black when all three channels are below 16.
    samples = 0;
    // Inside the layers' frame, 400 x 300 at the top left.
    for (int y = 4; y < 296; y += 8)
      for (int x = 4; x < 396; x += 8, ++samples)
        if ((frame.GetPixel(x, y) & 0xF0F0F0) == 0)
          ++black;
    if (black > worstBlack) {
      worstBlack = black;
      worstFrame = frames;
    }
  }
  EXPECT_FALSE(animation->IsActive());
  // With 1813 samples the limit is 181, so 180 black points still pass. If the front layer was
  // never seen, samples is 0 and 0 < 0 fails, so the test cannot pass without having looked.
  EXPECT_LT(worstBlack, samples / 10) << "frame " << worstFrame << ": " << worstBlack << " of " << samples
                                      << " samples black, front layer on a black cel";
}
