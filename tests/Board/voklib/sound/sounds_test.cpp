/*
 * Feeds wave and compressed sounds through the resource manager and checks what the decoder makes
 * of them. Most tests build or read the bytes, store them as a loose file whose name is the
 * resource number, and fetch that number as a VSound, so decoding is tested by way of loading. The
 * ADPCM decoder is also driven directly through its state struct, where single steps can be worked
 * out by hand. The last test plays a sound and follows the wake-up times its client receives.
 */
#include "platform/Sound.h"
#include "platform/SoundC.h"
#include "platform/globals.h"
#include "platform/imaadpcm.h"
#include "platform/resman.h"
#include "sound_fixture.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"
#include "voklib/vokshell.h"

#include <cstring>

namespace {
class DecodeTest : public SoundTest {
protected:
  void SetUp() override {
    SoundTest::SetUp();
    Start();
  }
  // The cast gives null when there is no resource or it is not a VSound. A wave that fails to
  // decode still comes back as an object, with format kUndecoded, so callers must look at the
  // format and not just at the pointer.
  VSound *Get(uint32_t type, uint32_t number) {
    return dynamic_cast<VSound *>(gApplication->GetResourceManager()->GetResource(type, number));
  }
};

// Rates move to one of 11025, 22050 or 44100, but the samples are not resampled: the 8000 Hz tone
// still has 800 frames after its rate becomes 11025. The tolerance of one frame covers lengths
// such as 1102.5, a tenth of a second at 11025 Hz.
TEST_F(DecodeTest, SoxTonesLoadWithSnappedRates) {
  const struct {
    const char *file;
    uint32_t format;
    uint16_t rate;
    uint32_t frames;
  } kTones[] = {{"tone_8000_8_1.wav", VSound::k8BitMono, 11025, 800},
                {"tone_11025_16_1.wav", VSound::k16BitMono, 11025, 1102},
                {"tone_22050_8_2.wav", VSound::k8BitStereo, 22050, 2205},
                {"tone_32000_16_2.wav", VSound::k16BitStereo, 22050, 3200},
                {"tone_44100_16_1.wav", VSound::k16BitMono, 44100, 4410},
                {"tone_48000_8_1.wav", VSound::k8BitMono, 44100, 4800}};
  uint32_t number = 10;
  for (const auto &t : kTones) {
    std::string bytes = ReadFixture(t.file);
    ASSERT_FALSE(bytes.empty()) << t.file;
    Loose(std::to_string(number) + ".WAV", bytes);
    VSound *sound = Get(kResWAV, number);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetFormat(), t.format) << t.file;
    EXPECT_EQ(sound->GetRate(), t.rate) << t.file;
    EXPECT_NEAR(sound->GetFrameCount(), t.frames, 1) << t.file;
    EXPECT_EQ(sound->GetSize(), 0u) << "raw bytes freed";
    EXPECT_GT(manager->Play(number, gApplication->GetResourceManager(), 0, nullptr, -1, -1, false, false), 0);
    gApplication->GetResourceManager()->ReleaseResource(sound);
    ++number;
  }
}

TEST_F(DecodeTest, WavesWithoutFormatOrDataDoNotLoad) {
  std::string samples = Samples16(100, [](int i) { return i; });
  Loose("1.WAV", MakeWav(22050, 16, 1, samples, false, true));
  Loose("2.WAV", MakeWav(22050, 16, 1, samples, true, false));
  // 100 samples of 16 bits need 200 bytes, which 60 bytes of file cannot hold.
  Loose("3.WAV", MakeWav(22050, 16, 1, samples).substr(0, 60)); // data cut short
  for (uint32_t n : {1u, 2u, 3u}) {
    EXPECT_EQ(Get(kResWAV, n)->GetFormat(), VSound::kUndecoded) << n;
    EXPECT_EQ(manager->Play(n, gApplication->GetResourceManager(), 0, nullptr, -1, -1, false, false), 0) << n;
  }
}

TEST_F(DecodeTest, OddWidthsKeepTheLayoutWithinTheData) {
  std::string wav = MakeWav(22050, 16, 1, Samples16(100, [](int i) { return i; }));
  // Byte 34 is the low byte of the bits-per-sample field in a plain WAV header. The block
  // alignment stays 2, so 200 bytes of data must still count as 100 frames.
  wav[34] = 12; // 12 bits a sample, alignment 2
  Loose("4.WAV", wav);
  VSound *sound = Get(kResWAV, 4);
  EXPECT_EQ(sound->GetFormat(), VSound::k16BitMono);
  EXPECT_EQ(sound->GetFrameCount(), 100u); // not the 200 bytes as frames
}

TEST_F(DecodeTest, SixteenBitStereoConvertsToEightBit) {
  Loose("1.WAV", MakeWav(22050, 16, 2, Samples16(2000, [](int i) {
                           static const int kEdges[] = {-32768, 0, 32767, 256};
                           return kEdges[i % 4];
                         })));
  VSound *sound = Get(kResWAV, 1);
  ConvertSoundTo8Bit(sound);
  EXPECT_EQ(sound->GetFormat(), VSound::k8BitStereo);
  EXPECT_EQ(sound->GetSampleBytes(), 2000u);
  // The upper byte of each signed sample is shifted by 128 into the unsigned range: -32768 gives
  // 0, 0 gives 128, 32767 gives 255 and 256 gives 1 + 128 = 129.
  const uint8_t kExpected[] = {0, 128, 255, 129};
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(sound->GetSamples()[i], kExpected[i % 4]) << i;
  EXPECT_NE(log.find("Converting 16bit sound to 8bit."), std::string::npos);
}

TEST(ImaAdpcm, FirstNibblesAndLimits) {
  // Code 7 at the first step size, 7, adds 7/8 + 7 + 7/2 + 7/4 in whole numbers, 0 + 7 + 3 + 1 =
  // 11, and bit 8 makes it negative. The last two cases overshoot and are held at 32767 and
  // -32767; the lower limit is not -32768.
  const struct {
    uint8_t code;
    int32_t startPredictor;
    int16_t sample, stepIndex;
  } kCases[] = {{0x07, 0, 11, 8}, {0x0F, 0, -11, 8}, {0x07, 32760, 32767, 8}, {0x0F, -32760, -32767, 8}};
  for (const auto &c : kCases) {
    ImaAdpcmState s{};
    ImaAdpcmInit(&s);
    s.predictor = c.startPredictor;
    uint8_t out[2] = {};
    s.input = &c.code;
    s.output = out;
    s.outputBits = 16;
    ImaAdpcmDecode(&s, 2);
    EXPECT_EQ(static_cast<int16_t>(out[0] | out[1] << 8), c.sample) << int(c.code);
    EXPECT_EQ(s.stepIndex, c.stepIndex);
    EXPECT_EQ(s.step, 16);
  }
  ImaAdpcmState big{};
  ImaAdpcmInit(&big);
  big.step = 32767;
  // 88 is the last index of the standard step table, so the index has no room to rise here.
  big.stepIndex = 88;
  big.predictor = 20000;
  uint8_t code = 0x77, out[4] = {};
  big.input = &code;
  big.output = out;
  big.outputBits = 16;
  ImaAdpcmDecode(&big, 4); // would reach 40,000 and beyond
  EXPECT_EQ(static_cast<int16_t>(out[0] | out[1] << 8), 32767);
}

TEST_F(DecodeTest, CompressedSoundsMatchAudioop) {
  std::string code = ReadFixture("adpcm_code.bin"), reference = ReadFixture("adpcm_reference.pcm");
  // Each code byte holds two 4-bit codes and each code becomes a 16-bit sample, hence four bytes
  // out for one in.
  ASSERT_EQ(reference.size(), code.size() * 4);
  std::string header(32, '\0');
  // The decoded size sits at offset 8 of the 32-byte header, low byte first.
  header[8] = static_cast<char>(reference.size() & 0xFF);
  header[9] = static_cast<char>(reference.size() >> 8 & 0xFF);
  header[10] = static_cast<char>(reference.size() >> 16 & 0xFF);
  Loose("5.CMP", header + code);
  VSound *sound = Get(kResCMP, 5);
  ASSERT_EQ(sound->GetFormat(), VSound::k16BitMono);
  EXPECT_EQ(sound->GetRate(), 22050);
  ASSERT_EQ(sound->GetSampleBytes(), reference.size());
  EXPECT_EQ(std::memcmp(sound->GetSamples(), reference.data(), reference.size()), 0);

  header[10] = 0x7F; // a decoded size far beyond the code in the resource
  Loose("6.CMP", header + code);
  EXPECT_EQ(Get(kResCMP, 6)->GetFormat(), VSound::kUndecoded);
  EXPECT_NE(log.find("shorter than its decoded size"), std::string::npos);
}

class Waiter : public vokScript {
public:
  // Records each wake-up time instead of acting on it, so the test can check both their number and
  // their values.
  void SetTicks(int ticks) override { woken.push_back(ticks); }
  std::vector<int> woken;
};

TEST_F(DecodeTest, VokSoundWakesItsClientAtTheEnd) {
  Loose("1.WAV", MakeWav(22050, 16, 1, Samples16(22050, [](int i) { return i; })));
  Waiter client;
  vokSound sound;
  EXPECT_EQ(sound.Play(1, -1, &client), 75);
  ASSERT_EQ(client.woken.size(), 1u);
  // The client is given a time on the system clock, while the length of 75 is relative; the
  // difference between the two tick counters converts one to the other.
  EXPECT_EQ(client.woken[0], 75 + vokShell::GetSystemTicks() - gShell->GetTicks());
  sound.Stop(true);
  EXPECT_EQ(client.woken.back(), 0);
  EXPECT_EQ(sound.Play(0, -1, &client), 0); // nothing to play: woken at once
  EXPECT_EQ(client.woken.back(), vokShell::GetSystemTicks() - gShell->GetTicks());
}
} // namespace
