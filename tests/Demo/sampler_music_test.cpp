// The player's music switch in the sampler: Anagrams' song plays with it on and not with it
// off, and the shell's own background music stays off on the main screen either way.
#include "tests/Demo/anagrams/anagrams_room_entry.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsDisplay.h"

#include <gtest/gtest.h>

namespace {
const int kAnagramsSong = 3000;
}

TEST(SamplerMusic, AnagramsSongFollowsThePlayersSwitch) {
  for (int on : {1, 0}) {
    SCOPED_TRACE(on ? "music on" : "music off");
    SamplerSandbox program;
    ASSERT_EQ(EnterAnagramsRoom(program), "");
    program.shell()->GetMainPlayer()->GetSettings()->musicOn = uint8_t(on);
    AnagramsRoom *room = AnagramsRoom::Current();
    ASSERT_NE(room, nullptr);
    room->GetDisplay()->GetStartButton()->DoClick();
    program.RunFrames(5);
    ASSERT_FALSE(room->IsGameOver());
    EXPECT_EQ(program.shell()->IsMusicOn(), on == 1);
    EXPECT_EQ(program.shell()->GetPlayingSong() == kAnagramsSong, on == 1);
    EXPECT_EQ(program.shell()->IsSongPlaying(), on == 1) << "the song streams from the data set";
  }
}

TEST(SamplerMusic, TheMainScreenHasNoBackgroundSong) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.shell()->GetMainPlayer()->GetSettings()->musicOn = 1;
  program.RunUntilRoom(1000);
  program.shell()->UpdateMusic();
  program.RunFrames(2);
  EXPECT_TRUE(program.shell()->IsMusicOn());
  EXPECT_FALSE(program.shell()->IsSongPlaying());
}
