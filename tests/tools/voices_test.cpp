// The characters' spoken lines as the data-set builder makes them: espeak-ng's wave, the
// compressed sound the framework decodes to the same length, and lip sync that lasts as
// long as the line.
#include "tools/discbuilder/voices.h"
#include "platform/SoundC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Measures the wave with SoX, so the expected length does not depend on the code under test. It
// gives -1 when the tool cannot be started or prints no number, and the caller's ASSERT_GT then
// stops the test.
double SoxiSeconds(const fs::path &wave) {
  std::string command = "soxi -D '" + wave.string() + "'";
  FILE *pipe = popen(command.c_str(), "r");
  double seconds = -1;
  if (pipe) {
    if (std::fscanf(pipe, "%lf", &seconds) != 1)
      seconds = -1;
    pclose(pipe);
  }
  return seconds;
}

// Gives an empty vector for a file that cannot be opened, which ReadWaveSamples then has to
// refuse.
std::vector<uint8_t> ReadFile(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(CharacterVoices, ALineDecodesToItsWavesLengthAndItsLipSyncLastsAsLong) {
  // The process id keeps test runs that go on at the same time out of each other's cache.
  fs::path cache = fs::temp_directory_path() / ("voices_test_" + std::to_string(::getpid()));
  discbuilder::Voice voice{"en+f3", 55, 160};
  std::string error;
  std::vector<fs::path> waves =
      discbuilder::SpeakToCache(voice, {"Hello, I am Nadia.", "Whoa!", "I cannot believe you did that to me."}, cache,
                                error);
  ASSERT_EQ(waves.size(), 3u) << error;
  for (const fs::path &wave : waves) {
    std::vector<int16_t> samples = discbuilder::ReadWaveSamples(ReadFile(wave), error);
    ASSERT_FALSE(samples.empty()) << error;
    double seconds = SoxiSeconds(wave);
    ASSERT_GT(seconds, 0);
    std::vector<uint8_t> compressed = discbuilder::EncodeCompressedSound(samples);
    SoundC sound(compressed.data(), static_cast<uint32_t>(compressed.size()));
    EXPECT_EQ(sound.GetRate(), 22050);
    // A thousandth of a second is about 22 frames at 22050 a second, so the codec may pad or round
    // by no more than that.
    EXPECT_NEAR(sound.GetFrameCount() / 22050.0, seconds, 0.001) << wave;
    // The decoded samples follow the spoken ones closely.
    const auto *decoded = reinterpret_cast<const int16_t *>(sound.GetSamples());
    double error2 = 0, power = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      error2 += std::pow(double(decoded[i]) - samples[i], 2);
      power += std::pow(double(samples[i]), 2);
    }
    // The compression loses detail, so the samples need not be equal: the squared error may reach
    // 5 percent of the line's own power. Scaling by power makes the limit fit loud and quiet lines
    // alike.
    EXPECT_LT(error2, power * 0.05) << wave;

    std::vector<uint8_t> sync = discbuilder::LipSyncFromLoudness(samples, 3);
    ASSERT_FALSE(sync.empty());
    ASSERT_LE(sync.size(), 1024u);
    int ticks = 0;
    bool opens = false;
    // The track is made of byte pairs, a mouth shape and then how long it is held in sixtieths of
    // a second. A line of 1.5 seconds should add up to 90 ticks, give or take 2.
    for (size_t i = 0; i < sync.size(); i += 2) {
      ticks += sync[i + 1];
      // Shape 0 is the mouth at rest; the open shapes run from 3 to 7.
      EXPECT_TRUE(sync[i] == 0 || (sync[i] >= 3 && sync[i] <= 7));
      opens = opens || sync[i] != 0;
    }
    EXPECT_NEAR(ticks, seconds * 60, 2) << wave;
    EXPECT_TRUE(opens) << "the mouth opens while the line is spoken";
  }
  // Spoken once: the cache answers the second time without espeak-ng.
  auto written = fs::last_write_time(waves[0]);
  std::vector<fs::path> again = discbuilder::SpeakToCache(voice, {"Hello, I am Nadia."}, cache, error);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], waves[0]);
  // The same path alone would not prove a cache hit, since the file could have been written anew;
  // its unchanged time does.
  EXPECT_EQ(fs::last_write_time(again[0]), written);
  fs::remove_all(cache);
}

TEST(CharacterVoices, BadWavesAreRefused) {
  std::string error;
  EXPECT_TRUE(discbuilder::ReadWaveSamples({}, error).empty());
  EXPECT_FALSE(error.empty());
  // A RIFF header whose form type is AVI instead of WAVE, so checking the first four bytes is not
  // enough.
  std::vector<uint8_t> notWave = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
  error.clear();
  EXPECT_TRUE(discbuilder::ReadWaveSamples(notWave, error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(discbuilder::LipSyncFromLoudness({}, 3).empty());
}
