// Gamehall's music and catalogues with the data set: the names come from its tables and
// every song the product offers streams from the product package.
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "gamehall_sandbox.h"

#include <gtest/gtest.h>

#include <string>

TEST(GamehallMusic, EveryOfferedSongStreamsAndRoomsStartTheirOwn) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  Shell &shell = *program.shell();
  ASSERT_EQ(shell.GetCurrentRoomNum(), 1000);
  // Songs are started one after another with no stop between them, so each PlaySong has to take
  // over from the one before. An empty name fails as well as a silent song.
  for (int i = 0; i < shell.GetNumMusicChoices(); ++i) {
    int song = shell.GetMusicChoice(i);
    shell.PlaySong(song);
    EXPECT_TRUE(shell.IsSongPlaying()) << song;
    EXPECT_STRNE(shell.GetMusicName(song), "") << song;
  }
  // Silence is needed here, or the last song of the loop could still be playing when the
  // signed-out case is checked below.
  shell.StopSong();

  // A reference to the player's own settings: the assignments below are what UpdateMusic acts on,
  // first with kind and musicOn set, then with musicOn cleared.
  GameSettings &main = *shell.GetMainPlayer()->GetSettings();
  shell.UpdateMusic();
  EXPECT_FALSE(shell.IsSongPlaying()) << "nobody signed in";
  main.kind = kPerson;
  main.musicOn = 1;
  shell.UpdateMusic();
  EXPECT_TRUE(shell.IsSongPlaying());
  main.musicOn = 0;
  shell.UpdateMusic();
  EXPECT_FALSE(shell.IsSongPlaying());

  // UpdateMusic is deliberately not called after this, so the song heard later must come from the
  // room change.
  main.musicOn = 1;
  shell.NewRoom(5); // a game room starts the player's song as it begins
  program.RunFrames(2);
  ASSERT_EQ(shell.GetCurrentRoomNum(), 5);
  EXPECT_TRUE(shell.IsSongPlaying());
}

TEST(GamehallMusic, CatalogueNamesComeFromTheTextTables) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  Shell &shell = *program.shell();
  // All six names are fetched before the first is compared, so each returned pointer has to stay
  // valid across the later lookups.
  const struct {
    const char *name, *expected;
  } kNames[] = {{shell.GetMusicName(2405003), "Cruisin'"},
                {shell.GetMusicName(2405011), "Board Theme"},
                {shell.GetCardBackName(3117050), "French Chambord Blue"},
                {shell.GetCardBackName(3100375), "Umbrella Shower"},
                {shell.GetCardFrontName(2800), "Regular (small)"},
                {shell.GetBackgroundName(2300012), "Pool of Leaves"}};
  for (const auto &n : kNames)
    EXPECT_STREQ(n.name, n.expected);
  // Nothing is offered although number 2300012 has a name above, so having a name does not put a
  // background in the list. With an empty list the random pick answers -1.
  EXPECT_EQ(shell.GetNumBackgrounds(), 0) << "this collection offers no table backgrounds";
  EXPECT_EQ(shell.PickRandomBackground(), -1);
}
