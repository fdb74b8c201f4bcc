/*
 * Tests the shell's sounds, songs and catalogue numbers, reading the mixer's output sample by
 * sample. The fixture starts the program with MusicShell as its factory, signs in a person with
 * effects and music on, and supplies twelve short sounds and four songs. A song's samples encode
 * its number and position, so one pulled frame shows which song plays and whether it went on or
 * began again. Bad lookups are counted as asserts in the log, which SetUp empties last. The test
 * of forced card backs and fronts uses a SeatShell instead.
 */
#include "tests/Board/voklib/sound/sound_fixture.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "fakegames.h"
#include "seatshell.h"
#include "platform/globals.h"
#include "voklib/vokplane.h"
#include "voklib/voksound.h"
#include "voklib/vokscript.h"

#include <set>

namespace {
// A shell with one game of four seats, two music choices, its own credits and main-screen
// songs, and game rooms 1 to 18.
class MusicShell : public TestShell {
public:
  MusicShell() : TestShell(TestShell::nextOptions), game_(kFakeGames[7]) {}
  static Shell *Create() { return new MusicShell; }
  // Game 7 alone has an interface, although IsGameRoomNum accepts rooms 1 to 18; a test can enter
  // another of them for its music.
  RoomInterface *GetRoomInterface(int gameId) override { return gameId == 7 ? &game_ : nullptr; }
  int GetNumberOfGames() override { return 19; }
  int GetNumberOfGameSettings() override { return 19; }
  int GetNumMusicChoices() override { return 2; }
  int GetMusicChoice(int index) override { return index == 0 ? kFirstChoice : index == 1 ? kSecondChoice : 0; }
  int GetCreditsMusic() override { return kCredits; }
  int GetMainScreenMusic() override { return kMainScreen; }
  bool IsGameRoomNum(int room) override {
    // -1 asks about the room the shell is in now.
    if (room == -1)
      room = GetCurrentRoomNum();
    return room >= 1 && room <= 18;
  }
  static const int kFirstChoice = 2405001, kSecondChoice = 2405002, kCredits = 2405011, kMainScreen = 2405008;

private:
  FakeGame game_;
};

// Sample i of song n is (n % 100 + 1) * 1000 + i % 1000, so the mixer's output tells which
// song plays and how far it has come.
int SongSample(int number, int i) { return (number % 100 + 1) * 1000 + i % 1000; }

class ShellSounds : public SoundTest {
protected:
  void SetUp() override {
    SoundTest::SetUp();
    program.options().factory = &MusicShell::Create;
    Start();
    shell = GetProductShell();
    shell->GetMainPlane()->SetBackgroundColor(0, 0, 0); // the rooms are drawn
    SignIn();
    for (int n = 1; n <= 12; ++n) // one second each
      Loose(std::to_string(n) + ".WAV", MakeWav(22050, 16, 1, Samples16(22050, [](int i) { return i % 100; })));
    // 60000 samples at 44100 a second last about 1.36 seconds, far longer than the few frames a
    // test pulls, so no song ends by itself.
    for (int song : {MusicShell::kFirstChoice, MusicShell::kSecondChoice, MusicShell::kCredits,
                     MusicShell::kMainScreen})
      Loose(std::to_string(song) + ".WAV",
            MakeWav(44100, 16, 1, Samples16(60000, [song](int i) { return SongSample(song, i); })) +
                std::string(2, '\0'));
    log.clear(); // the start's reports of missing tables
  }
  GameSettings &Main() { return *shell->GetMainPlayer()->GetSettings(); }
  // Also run after each case of EachRoomGetsItsSong, so it has to restore the kind and musicOn
  // that a case changes.
  void SignIn() {
    Main().kind = kPerson;
    Main().soundEffectsOn = 1;
    Main().musicOn = 1;
    Main().musicChoice = MusicShell::kFirstChoice;
  }
  // NewRoom only asks for the change and the frame carries it out. A failed ASSERT_EQ returns from
  // GoTo alone, so the calling test still runs on.
  void GoTo(int room) {
    shell->NewRoom(room);
    program.RunFrames(1);
    ASSERT_EQ(shell->GetCurrentRoomNum(), room);
  }
  // The next frame out of the mixer is song `number` at its sample `at`.
  int Next() { return Pull(1)[0]; }
  // The mixer puts a song out at just under half its level, rounded down: the credits start at
  // sample value 12000, which is heard as 5999.
  static int Level(int number, int at) { return SongSample(number, at) * 0x3FFF / 0x7FFF; }
  // Takes a frame out of the mixer, so a second call has to ask for a later sample.
  bool Hears(int number, int at) { return Next() == Level(number, at); }
  // Counts over the whole log since SetUp emptied it, so tests compare running totals and not the
  // reports of the last call.
  int Reports() {
    int count = 0;
    for (size_t at = log.find("Assert:"); at != std::string::npos; at = log.find("Assert:", at + 1))
      ++count;
    return count;
  }
  Shell *shell = nullptr;
};
} // namespace

TEST_F(ShellSounds, TheEleventhSoundInOneTickReplacesTheFirst) {
  // The files last one second, yet PlaySound answers 75 ticks, which at 60 ticks a second includes
  // a quarter second more.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(shell->PlaySound(n), 75) << n; // a second and a quarter
  EXPECT_EQ(log.find("NUM_SHELL_SOUNDS"), std::string::npos);
  EXPECT_EQ(shell->PlaySound(11), 75);
  EXPECT_NE(log.find("Playing More than NUM_SHELL_SOUNDS (10) at once.\n"), std::string::npos);
  // With all ten channels busy, the new sound takes channel 0, so sound 1 is lost and 2 to 11 play
  // on.
  EXPECT_EQ(shell->GetSoundChannel(0)->GetNumber(), 11);
  EXPECT_FALSE(shell->IsShellSoundPlaying(1));
  for (int n = 2; n <= 11; ++n)
    EXPECT_TRUE(shell->IsShellSoundPlaying(n)) << n;
}

TEST_F(ShellSounds, AChannelIsFreeAgainOnceItsSoundHasEnded) {
  // Sounds begun at tick 100 hold their channels for 75 ticks: still busy at 174, free at 175.
  AtTick(100);
  shell->PlaySound(1);
  shell->PlaySound(2);
  AtTick(174);
  // Channels 0 and 1 are busy for one more tick, so sound 3 goes to channel 2 and lasts until 249.
  shell->PlaySound(3);
  EXPECT_EQ(shell->GetSoundChannel(2)->GetNumber(), 3);
  AtTick(175); // the first two end now
  EXPECT_FALSE(shell->IsShellSoundPlaying(1));
  shell->PlaySound(4);
  EXPECT_EQ(shell->GetSoundChannel(0)->GetNumber(), 4);
  EXPECT_TRUE(shell->IsShellSoundPlaying(3));
}

TEST_F(ShellSounds, StoppingTakesTheFirstChannelOfThatNumberAndCuesOnRequest) {
  vokScript first, second, third;
  shell->PlaySound(5, &first);
  shell->PlaySound(5, &second);
  shell->PlaySound(6, &third);
  // Noted before anything is stopped, to show at the end that a stop without a cue leaves the
  // script's wake tick alone.
  int wake = second.GetWakeTick();
  // Two channels play sound 5 and only the lower one stops, so the number still counts as playing.
  shell->StopShellSound(5, true);
  EXPECT_TRUE(shell->GetSoundChannel(0)->IsDone());
  EXPECT_FALSE(shell->GetSoundChannel(1)->IsDone());
  EXPECT_TRUE(shell->IsShellSoundPlaying(5));
  EXPECT_EQ(first.GetWakeTick(), gShell->GetTicks()) << "cued at once";
  shell->StopAllShellSounds(false);
  EXPECT_FALSE(shell->IsShellSoundPlaying(5));
  EXPECT_FALSE(shell->IsShellSoundPlaying(6));
  EXPECT_EQ(second.GetWakeTick(), wake) << "not cued";
}

TEST_F(ShellSounds, PlaysAreLoggedWhenAskedAndNothingPlaysWithEffectsOff) {
  gFramework.logSoundNumbers = true;
  shell->PlaySound(7, nullptr, 2, 90, -1);
  gFramework.logSoundNumbers = false;
  EXPECT_NE(log.find("Shell PlaySound(0): 7 vol:90 loops:2 pan:ffffffff\n"), std::string::npos) << log;
  // 225 ticks are three times the 75 of a single play: two loops mean two repeats after the first.
  EXPECT_EQ(shell->GetSoundChannel(0)->GetEndTick() - shell->GetSoundChannel(0)->GetStartTick(), 225);

  Main().soundEffectsOn = 0;
  vokScript client;
  // A length of 0 means that nothing plays. The client must still be woken, or a script waiting
  // for the end of its sound would wait for good.
  EXPECT_EQ(shell->PlaySound(8, &client), 0);
  EXPECT_TRUE(client.IsWaking());
  EXPECT_LE(client.GetWakeTick(), vokShell::GetSystemTicks()) << "cued at once";
  EXPECT_FALSE(shell->IsShellSoundPlaying(8));
}

TEST_F(ShellSounds, EachRoomGetsItsSong) {
  // Neither value is a song number: kGoesOn expects the song already playing to continue, kStopped
  // expects silence.
  const int kGoesOn = -1, kStopped = 0;
  const struct {
    const char *what;
    int room;
    bool signedIn, musicOn, noDisc;
    int song;
  } kCases[] = {
      {"credits", 1002, true, true, false, MusicShell::kCredits},
      {"main screen", 1000, true, true, false, MusicShell::kMainScreen},
      {"main screen, nobody signed in", 1000, false, true, false, kGoesOn},
      {"a game", 7, true, true, false, MusicShell::kFirstChoice},
      {"intro movie", 1001, true, true, false, kGoesOn},
      {"exit screen", 1100, true, true, false, kGoesOn},
      {"music off", 7, true, false, false, kStopped},
      {"no disc", 1002, true, true, true, kStopped},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    GoTo(c.room);
    // No case expects the second choice as its new song, so hearing it afterwards means that
    // UpdateMusic left the music alone. The check on the next line uses up its sample 0.
    shell->PlaySong(MusicShell::kSecondChoice);
    ASSERT_TRUE(Hears(MusicShell::kSecondChoice, 0));
    Main().kind = c.signedIn ? kPerson : kEmptySeat;
    Main().musicOn = c.musicOn;
    // The flag is global and stands for the missing disc here, so it is set for the one call and
    // cleared at once.
    gFramework.fullCopy = c.noDisc;
    shell->UpdateMusic();
    gFramework.fullCopy = false;
    SignIn();
    EXPECT_EQ(shell->IsSongPlaying(), c.song != kStopped);
    if (c.song != kStopped) {
      // A song that goes on is now at sample 1, heard as 1500 where its sample 0 gave 1499; a
      // newly started song is at sample 0.
      EXPECT_TRUE(c.song == kGoesOn ? Hears(MusicShell::kSecondChoice, 1) : Hears(c.song, 0));
    }
  }
}

TEST_F(ShellSounds, ARandomChoiceIsDrawnAgainAtEveryGameStart) {
  GoTo(3);
  Main().musicChoice = -1;
  std::set<int> heard;
  // With two equally likely songs, forty draws miss one of them with a chance of 2 in 2^40, so the
  // test doesn't depend on the seed.
  for (int start = 0; start < 40; ++start) {
    shell->UpdateMusic();
    // One frame is enough: it matches a level at sample 0 only if UpdateMusic began the song
    // again.
    int first = Next();
    for (int song : {MusicShell::kFirstChoice, MusicShell::kSecondChoice})
      if (first == Level(song, 0))
        heard.insert(song); // from its beginning each time
  }
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(shell->GetMusicChoiceIndex(MusicShell::kSecondChoice), 1);
  EXPECT_EQ(Reports(), 0);
  // An unknown song falls back to index 0, the same answer as for the first choice; only the
  // report tells them apart.
  EXPECT_EQ(shell->GetMusicChoiceIndex(2405000), 0);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(ShellSounds, CataloguesNameTheirNumbers) {
  // The lookups run while this table is filled, so all their reports are in the log before the
  // loop starts.
  const struct {
    const char *what;
    const char *name;
    const char *expected; // null: no name, after one report
  } kNames[] = {
      {"music", shell->GetMusicName(2405017), "SID_SHELL_BACKGROUNDMUSIC_GROOVYMOOD"},
      {"music past the table", shell->GetMusicName(2405009), nullptr},
      {"offered back", shell->GetCardBackName(3100375), "SID_CARD_CARDBACK_UMBRELLASHOWER"},
      {"German back", shell->GetCardBackName(3100301), "SID_CARD_CARDBACK_GERMAN_SCHMIDT_RED"},
      {"French back", shell->GetCardBackName(3100305), "SID_CARD_CARDBACK_FRENCH_MIVERVE_RED"},
      {"second French set", shell->GetCardBackName(3117053), "SID_CARD_CARDBACK_FRENCH_MIVERVE_RED"},
      {"past the second set", shell->GetCardBackName(3117058), nullptr},
      {"between the sets", shell->GetCardBackName(3100310), nullptr},
      {"front", shell->GetCardFrontName(27127), "SID_CARD_CARDFRONT_SPACE_AGE"},
      {"unlisted front", shell->GetCardFrontName(3150001), "SID_CARD_CARDFRONT_FRENCH"},
      {"no front", shell->GetCardFrontName(0), nullptr},
      {"background", shell->GetBackgroundName(2300026), "SID_SHELL_BACKGROUNDNAME_ZEN"},
      {"no background", shell->GetBackgroundName(2300027), nullptr},
  };
  int expectedReports = 0;
  for (const auto &n : kNames) {
    EXPECT_STREQ(n.name, n.expected) << n.what;
    // Five rows expect null, and each of them must have left exactly one report.
    expectedReports += n.expected ? 0 : 1;
  }
  EXPECT_EQ(Reports(), expectedReports);
}

TEST_F(ShellSounds, CatalogueIndexesFallBackToTheDefault) {
  // Indexes count from 0: the backs run from 3100350 to 3100375, so 3100360 is index 10 and index
  // 26 is past the end. A bad back index reports and gives 0, while a bad background index gives
  // -1 without a report. A back or front that is known but not offered reports twice.
  const struct {
    const char *what;
    int answer, expected, reports;
  } kCases[] = {
      {"first back", shell->GetCardBackId(0), 3100350, 0},
      {"last back", shell->GetCardBackId(25), 3100375, 0},
      {"past the backs", shell->GetCardBackId(26), 0, 1},
      {"index of a back", shell->GetCardBackIndex(3100360), 10, 0},
      {"a known back not offered", shell->GetCardBackIndex(3100300), 0, 2},
      {"fronts in order", shell->GetCardFrontId(3), 27127, 0},
      {"index of a front", shell->GetCardFrontIndex(3150002), 5, 0},
      {"a front not offered", shell->GetCardFrontIndex(3150001), 0, 2},
      {"background", shell->GetBackgroundId(26), 2300026, 0},
      {"past the backgrounds", shell->GetBackgroundId(27), -1, 0},
      {"index of a background", shell->GetBackgroundIndex(2300004), 4, 0},
      {"unknown background", shell->GetBackgroundIndex(99), 0, 1},
      {"preview", shell->GetBackgroundPreview(2300003), 2300503, 0},
      {"no preview", shell->GetBackgroundPreview(2299999), 0, 1},
  };
  int reports = 0;
  for (const auto &c : kCases) {
    EXPECT_EQ(c.answer, c.expected) << c.what;
    reports += c.reports;
  }
  EXPECT_EQ(Reports(), reports);
  // Front 3150001 is recognised as French although the offered list has no index for it.
  EXPECT_TRUE(shell->IsFrenchCardFront(3150001));
  EXPECT_FALSE(shell->IsFrenchCardFront(3150000));
  EXPECT_TRUE(shell->IsGermanCardFront(3150000));
  EXPECT_TRUE(shell->IsCardFrontPreviewOnLastCel(3150000));
  EXPECT_FALSE(shell->IsCardFrontPreviewOnLastCel(27694));
}

TEST_F(ShellSounds, ThePlayersChoicesAndTheDefaultsWithoutTheDisc) {
  shell->SetCardBack(3100355);
  shell->SetPlayerCardFront(2800);
  shell->SetBackgroundSetting(2300009);
  EXPECT_EQ(shell->GetCardBack(), 3100355);
  EXPECT_EQ(shell->GetCardFront(), 2800);
  EXPECT_EQ(shell->GetPlayerCardFront(), 2800);
  EXPECT_EQ(shell->GetBackgroundSetting(), 2300009);
  // While this is set, the background read is 0 whatever the person chose; looking up an index
  // still works.
  gFramework.fullCopy = true;
  EXPECT_EQ(shell->GetBackgroundSetting(), 0);
  EXPECT_EQ(shell->GetBackgroundIndex(2300009), 9) << "the default 0 is not in the list";
  gFramework.fullCopy = false;

  // -1 stands for a random background, drawn at each read and not once when it is set.
  shell->SetBackgroundSetting(-1);
  // The set is sorted, so its first and last elements bound all sixty draws: 27 backgrounds,
  // 2300000 to 2300026.
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i)
    drawn.insert(shell->GetBackgroundSetting());
  EXPECT_GT(drawn.size(), 5u) << "a new draw each time";
  EXPECT_GE(*drawn.begin(), 2300000);
  EXPECT_LE(*drawn.rbegin(), 2300026);

  Main().kind = kEmptySeat;
  EXPECT_EQ(Reports(), 0);
  // With the main seat empty, each of these two getters reports once; the calls before left no
  // report.
  shell->GetPlayerCardFront();
  shell->GetMusicSetting();
  EXPECT_EQ(Reports(), 2);
  EXPECT_NE(log.find("!IsEmpty()"), std::string::npos);
}

TEST(ShellCardChoices, TheRoomsBackAndTheGamesFrontComeBeforeThePlayers) {
  // Needs the rooms and games of SeatShell, whose forced back and front a test can set directly.
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  shell.SetCardBack(3100351);
  shell.SetPlayerCardFront(27694);
  shell.NewRoom(7);
  shell.RunRoomChange();
  ASSERT_NE(shell.CurrentRoom(), nullptr);
  // Both forced values are still 0, which leaves the choice to the player.
  EXPECT_EQ(shell.GetCardBack(), 3100351);
  EXPECT_EQ(shell.GetCardFront(), 27694);
  shell.CurrentRoom()->forcedCardBack = 3100360;
  shell.Game(7).cardFront = 3150000;
  EXPECT_EQ(shell.GetCardBack(), 3100360);
  EXPECT_EQ(shell.GetCardFront(), 3150000);
  EXPECT_EQ(shell.GetPlayerCardFront(), 27694) << "the player's own stays";
  shell.NewRoom(1000); // a screen of the shell has no game to force a front
  shell.RunRoomChange();
  // Game 7 still has its forced front set, but it no longer counts once its room is left.
  EXPECT_EQ(shell.GetCardFront(), 27694);
}
