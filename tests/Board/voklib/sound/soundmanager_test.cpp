/*
 * Plays generated wave files through the sound manager and checks lengths, handles, mixed samples,
 * resource references and streamed songs. Time and output move only when a test says so: AtTick or
 * the clock sets the time, Pull mixes stereo frames at 44,100 Hz, and Pump delivers the window
 * messages that free finished channels and refill song buffers. SetUp does not start the program,
 * so each test calls Start itself, after any setting or missing library that must be in place by
 * then.
 */
#include "platform/Song.h"
#include "platform/VSound.h"
#include "platform/resman.h"
#include "sound_fixture.h"
#include "voklib/voksound.h"
#include "win32/clipboard.h"

namespace {
// Neighbouring samples differ by 37, starting at -10000, so a sample that is skipped or played
// twice shows up; the ramp falls back at sample 541.
std::string Ramp16(int frames) { return Samples16(frames, [](int i) { return (i * 37) % 20000 - 10000; }); }

TEST_F(SoundTest, EndTicksCountPassesPlusAQuarterSecond) {
  // A loop count of n means n + 1 passes, and the quarter second (15 ticks) is added to each pass:
  // 22,050 frames at 22,050 Hz with 2 loops give (60 + 15) * 3 = 225. Part ticks are cut off:
  // 5,512 frames at 11,025 Hz are 29 ticks, plus 15 is 44.
  const struct {
    uint32_t rate;
    int frames, loops;
    int32_t length;
  } kCases[] = {{22050, 22050, 0, 75}, {22050, 22050, 2, 225}, {11025, 5512, 0, 44}, {44100, 44100, 1, 150}};
  Start();
  uint32_t number = 100;
  for (const auto &c : kCases) {
    Loose(std::to_string(number) + ".WAV", MakeWav(c.rate, 16, 1, Ramp16(c.frames)));
    AtTick(1000);
    uint32_t handle = 0;
    // Play returns a length, not an end tick: the 1,000 ticks already on the clock are not in it.
    int32_t length = manager->Play(number++, gApplication->GetResourceManager(), c.loops, &handle, -1, -1, false, false);
    EXPECT_EQ(length, c.length) << c.rate << " Hz, " << c.frames << " frames, loops " << c.loops;
    EXPECT_NE(handle, 0u);
    // Channel -1 stops them all, so the next case starts with none in use.
    manager->StopChannel(-1, true);
  }
}

TEST_F(SoundTest, HandlesGrowAndStaleOnesDoNothing) {
  Start();
  Loose("1.WAV", MakeWav(22050, 16, 2, Ramp16(2000)));
  ResourceManager *resources = gApplication->GetResourceManager();
  uint32_t first = 0, second = 0;
  // -1 means that no channel has this handle, -2 that the sound has not been mixed yet.
  EXPECT_EQ(manager->GetPosition(12345), -1);
  manager->Play(1, resources, 0, &first, -1, -1, false, false);
  EXPECT_EQ(manager->GetPosition(first), -2); // nothing mixed yet
  manager->StopByHandle(first, true);
  manager->Play(1, resources, 0, &second, -1, -1, false, false);
  EXPECT_GT(second, first);
  manager->StopByHandle(first, true); // stale
  // The second sound took over channel 0, so the first free channel is 1 only if the stale handle
  // stopped nothing.
  EXPECT_EQ(manager->FindChannel(nullptr), 1);
  EXPECT_EQ(manager->GetChannelHandle(0), second);
  Pull(2000); // 1,000 frames of 4 bytes at 22,050 Hz
  // Whole-number division gives 240000 / 22050 = 10, then 10 / 4 = 2 ticks.
  EXPECT_EQ(manager->GetPosition(second), 1000 * 4 * 60 / 22050 / 4);
}

TEST_F(SoundTest, FinishedSamplesFreeTheirChannelsThroughMessages) {
  Start();
  Loose("1.WAV", MakeWav(22050, 16, 1, Ramp16(100)));
  ResourceManager *resources = gApplication->GetResourceManager();
  manager->Play(1, resources, 1, nullptr, -1, -1, false, false);
  // Kept here because the channel forgets its sound at the end; the resource stays cached, so its
  // count can still be read.
  Resource *sound = manager->GetChannelSound(0);
  EXPECT_EQ(resources->GetReferenceCount(sound), 1);
  Pull(399); // two passes of 100 frames at half the output rate, less one frame
  Pump();
  EXPECT_EQ(manager->GetChannelSound(0), sound);
  // The two passes take 400 output frames, so this pull runs past the end, and the pump after it
  // delivers the notice.
  Pull(2);
  Pump();
  EXPECT_EQ(manager->GetChannelSound(0), nullptr);
  EXPECT_EQ(resources->GetReferenceCount(sound), 0);
}

TEST_F(SoundTest, ChannelsAreMixedSampleBySample) {
  Start();
  std::string a = Ramp16(300);
  std::string b; // 8-bit stereo at 11,025 Hz
  // Left rises from 40 while right falls from 250, so swapped sides would not pass.
  for (int i = 0; i < 150; ++i)
    b += static_cast<char>(i + 40), b += static_cast<char>(250 - i);
  Loose("1.WAV", MakeWav(22050, 16, 1, a));
  Loose("2.WAV", MakeWav(11025, 8, 2, b));
  ResourceManager *resources = gApplication->GetResourceManager();
  manager->Play(1, resources, 0, nullptr, -1, -1, false, false);
  manager->Play(2, resources, 0, nullptr, -1, -1, false, false);
  // Both sounds last 600 output frames (300 * 2 and 150 * 4), so the last 100 frames must be
  // silent.
  std::vector<int16_t> out = Pull(700);
  for (int i = 0; i < 700; ++i) {
    // Samples are held, not interpolated: each one fills two output frames at 22,050 Hz and four
    // at 11,025 Hz.
    int sa = i / 2 < 300 ? static_cast<int16_t>(uint8_t(a[2 * (i / 2)]) | uint8_t(a[2 * (i / 2) + 1]) << 8) : 0;
    // 8-bit samples are unsigned around 128, so a first left byte of 40 becomes -88 * 256 =
    // -22528.
    int left = i / 4 < 150 ? (uint8_t(b[2 * (i / 4)]) - 128) * 256 : 0;
    int right = i / 4 < 150 ? (uint8_t(b[2 * (i / 4) + 1]) - 128) * 256 : 0;
    ASSERT_EQ(out[2 * i], std::clamp(sa + left, -32768, 32767)) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], std::clamp(sa + right, -32768, 32767)) << "frame " << i;
  }
}

TEST_F(SoundTest, SixteenChannelsThenNoMore) {
  Start();
  Loose("1.WAV", MakeWav(22050, 16, 1, Ramp16(1000)));
  ResourceManager *resources = gApplication->GetResourceManager();
  for (int i = 0; i < VSoundManager::kChannels; ++i)
    EXPECT_GT(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0);
  EXPECT_EQ(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0);
  Resource *sound = manager->GetChannelSound(0);
  // Every channel plays the same cached resource and holds one reference of its own to it.
  EXPECT_EQ(resources->GetReferenceCount(sound), VSoundManager::kChannels);
  manager->StopChannel(-1, true);
  EXPECT_EQ(resources->GetReferenceCount(sound), 0); // every channel gave its reference back
}

TEST_F(SoundTest, InactiveWindowStartsNothing) {
  Start();
  Loose("1.WAV", MakeWav(22050, 16, 1, Ramp16(1000)));
  ResourceManager *resources = gApplication->GetResourceManager();
  manager->Play(1, resources, 0, nullptr, -1, -1, false, false);
  // Pausing ends the playing sound instead of holding it; Resume only lets new ones start.
  manager->Pause();
  EXPECT_EQ(manager->GetChannelSound(0), nullptr);
  EXPECT_EQ(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0);
  manager->Resume();
  EXPECT_GT(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0);
}

class WaveOutTest : public SoundTest {};

TEST_F(WaveOutTest, PrioritySoundsAreNotInterrupted) {
  // Written before Start, since the kind of output is already settled once the program runs.
  program.WriteSetting("UseWaveOut", "1");
  Start();
  ASSERT_TRUE(manager->UsesWaveOut());
  Loose("1.WAV", MakeWav(22050, 16, 1, Ramp16(22050)));
  Loose("2.WAV", MakeWav(22050, 16, 1, Ramp16(22050)));
  ResourceManager *resources = gApplication->GetResourceManager();
  AtTick(10);
  EXPECT_EQ(manager->Play(1, resources, 0, nullptr, -1, -1, true, false), 75);
  // An ordinary sound is refused with 0 while a priority sound plays; another priority sound,
  // below, takes its place.
  EXPECT_EQ(manager->Play(2, resources, 0, nullptr, -1, -1, false, false), 0);
  uint32_t handle = 0;
  EXPECT_EQ(manager->Play(2, resources, 0, &handle, -1, -1, true, false), 75);
  EXPECT_EQ(manager->GetChannelSound(0), nullptr); // everything else stopped
  EXPECT_EQ(manager->GetChannelHandle(1), handle);
  std::vector<int16_t> out = Pull(4);
  EXPECT_EQ(out[0], -10000);
  // out[4] is the left side of output frame 2, which at half the output rate is the sound's second
  // sample.
  EXPECT_EQ(out[4], -10000 + 37);
  AtTick(84);
  manager->Update();
  EXPECT_NE(manager->GetChannelSound(1), nullptr);
  // Started at tick 10 with a length of 75, the sound is due at 85; at 84 it must still hold its
  // channel.
  AtTick(85);
  manager->Update(); // the end tick has come
  EXPECT_EQ(manager->GetChannelSound(1), nullptr);
}

TEST_F(WaveOutTest, AMissingLibraryMeansWaveOutputWithoutSongs) {
  compat::SetSosLibraryPresent(false);
  Start();
  EXPECT_TRUE(manager->UsesWaveOut());
  Loose("7.WAV", MakeWav(22050, 16, 1, Ramp16(200000)));
  // The file itself is a good one, so it is the wave output that keeps the song from playing.
  manager->PlaySong(7);
  EXPECT_FALSE(manager->IsSongPlaying());
}

class SongTest : public SoundTest {
protected:
  // A song of 16-bit mono at 44,100 Hz whose sample i is i % 30000 - 15000.
  void PutSong(uint32_t number, int frames) {
    // Two more bytes follow the data chunk. Expected does not count them as part of the song, so
    // playing them would put every repeat out of step.
    Loose(std::to_string(number) + ".WAV",
          MakeWav(44100, 16, 1, Samples16(frames, [](int i) { return i % 30000 - 15000; })) + std::string(2, '\0'));
  }
  // Wraps at the song's length and scales to about half volume, cutting towards zero: sample 0 is
  // -15000 * 16383 / 32767 = -7499.
  static int Expected(int i, int frames) {
    int v = (i % frames) % 30000 - 15000;
    return v * 0x3FFF / 0x7FFF;
  }
};

TEST_F(SongTest, AShortSongFillsFewerBuffersAndRepeats) {
  Start();
  const int frames = 50001; // 100,002 data bytes: two buffers
  PutSong(9, frames);
  manager->PlaySong(9);
  ASSERT_TRUE(manager->IsSongPlaying());
  std::vector<int16_t> out;
  // 24 pulls of 5,000 frames make 120,000, which covers two whole passes (100,002 frames) and part
  // of a third, so the seam is checked twice.
  for (int round = 0; round < 24; ++round) {
    std::vector<int16_t> part = Pull(5000);
    out.insert(out.end(), part.begin(), part.end());
    Pump(); // refills the played buffers
  }
  for (int i = 0; i < 120000; ++i)
    ASSERT_EQ(out[2 * i], Expected(i, frames)) << "frame " << i;
  manager->StopSong();
  EXPECT_FALSE(manager->IsSongPlaying());
}

TEST_F(SongTest, SongsThatCannotStreamAreNotCurrent) {
  Start();
  // MakeWav's header takes 44 bytes before the first sample.
  Loose("3.WAV", std::string(40, 'x')); // shorter than its header
  manager->PlaySong(3);
  EXPECT_FALSE(manager->IsSongPlaying());
  PutSong(4, 200000);
  compat::FailGlobalAllocAfter(3);
  manager->PlaySong(4);
  // Turns the forced failure off again; the same song must then play, so the failed attempt may
  // leave nothing behind that blocks it.
  compat::FailGlobalAllocAfter(-1);
  EXPECT_FALSE(manager->IsSongPlaying());
  EXPECT_NE(log.find("Song buffer allocation failed."), std::string::npos);
  manager->PlaySong(4);
  EXPECT_TRUE(manager->IsSongPlaying());
  // Song number 0 ends the current song.
  manager->PlaySong(0);
  EXPECT_FALSE(manager->IsSongPlaying());
}

TEST_F(SoundTest, VokSoundCuesItsClientAndPlaysLoopsOnce) {
  Start();
  Loose("1.WAV", MakeWav(22050, 16, 1, Ramp16(22050)));
  AtTick(100);
  vokSound sound;
  sound.SetLoops(2);
  EXPECT_EQ(sound.Play(1), 225);
  EXPECT_FALSE(sound.IsDone());
  // Three passes of 75 ticks from tick 100 end at 325.
  AtTick(325);
  EXPECT_TRUE(sound.IsDone());
  EXPECT_EQ(sound.Play(1), 75); // the loop count applied to one play
  // Saved first because Stop sets the sound's own handle to 0, and the manager has to be asked
  // about the old one.
  uint32_t first = sound.GetHandle();
  sound.Stop(false);
  EXPECT_EQ(sound.GetHandle(), 0u);
  EXPECT_EQ(manager->GetPosition(first), -1);
}
} // namespace

// Without an audio device nothing mixes: a sound ends, freeing its channel through its
// notice, once its length (every pass) has passed on the clock, so the 16 channels do not
// stay held and waits on sounds last as long as with a device.
TEST_F(SoundTest, WithoutADeviceASoundEndsWhenItsLengthHasPassed) {
  Start();
  Loose("1.WAV", MakeWav(22050, 16, 1, Ramp16(2205))); // 100 ms a pass
  ResourceManager *resources = gApplication->GetResourceManager();
  manager->Play(1, resources, 1, nullptr, -1, -1, false, false); // two passes: 200 ms
  Resource *sound = manager->GetChannelSound(0);
  ASSERT_NE(sound, nullptr);
  // Nothing is pulled here, so only the clock can end the sound. It ends at the bare 200 ms,
  // without the quarter second a pass that Play adds to the length it returns.
  program.clock().Advance(199);
  Pump();
  EXPECT_EQ(manager->GetChannelSound(0), sound);
  program.clock().Advance(1);
  Pump();
  EXPECT_EQ(manager->GetChannelSound(0), nullptr);

  for (int i = 0; i < VSoundManager::kChannels; ++i)
    EXPECT_GT(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0);
  EXPECT_EQ(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0); // all held
  // Each of these sounds has a single pass of 100 ms, so all 16 channels come free together.
  program.clock().Advance(100);
  Pump();
  EXPECT_GT(manager->Play(1, resources, 0, nullptr, -1, -1, false, false), 0);
  manager->Play(1, resources, -1, nullptr, -1, -1, false, false); // for ever
  program.clock().Advance(60000);
  Pump();
  // FindChannel(nullptr) gives the first free channel, or -1 when there is none.
  EXPECT_NE(manager->FindChannel(nullptr), -1) << "the others ended";
  int held = 0;
  for (int c = 0; c < VSoundManager::kChannels; ++c)
    held += manager->GetChannelSound(c) != nullptr;
  EXPECT_EQ(held, 1) << "a sound that loops for ever plays on";
}
