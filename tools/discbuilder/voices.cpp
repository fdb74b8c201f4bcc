/*
 * Runs speech synthesis in child processes and turns the resulting audio into game data. The
 * functions don't call one another; the caller links them. SpeakToCache gives WAVE paths in the
 * order of its texts, ReadWaveSamples unpacks a file's bytes, and the same samples then go
 * separately to EncodeCompressedSound and LipSyncFromLoudness. Nothing is kept between calls but
 * the cached files.
 */
#include "voices.h"
#include "common/LittleEndian.h"
#include "platform/imaadpcm.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

extern char **environ;

namespace discbuilder {
namespace {
namespace fs = std::filesystem;
const int kRate = 22050, kTicksPerSecond = 60, kWindowTicks = 4, kMaxEntries = 512;

// Rounds a sample position to the nearest tick: 1470 samples give (88200 + 11025) / 22050 = 4.
int TickAt(size_t sample) { return static_cast<int>((sample * kTicksPerSecond + kRate / 2) / kRate); }

std::string HashText(const Voice &voice, const std::string &text) {
  size_t h = std::hash<std::string>{}(voice.name + "|" + std::to_string(voice.pitch) + "|" +
                                      std::to_string(voice.speed) + "|" + text);
  // Sixteen hex digits, ".wav" and the closing zero take 21 bytes.
  char name[32];
  std::snprintf(name, sizeof name, "%016zx.wav", h);
  return name;
}
} // namespace

// Walks the chunks until the first "data" one and skips unknown ones. An empty data chunk gives no
// samples but leaves `error` untouched.
std::vector<int16_t> ReadWaveSamples(const std::vector<uint8_t> &wave, std::string &error) {
  if (wave.size() < 12 || std::string(wave.begin(), wave.begin() + 4) != "RIFF" ||
      std::string(wave.begin() + 8, wave.begin() + 12) != "WAVE")
    return error = "not a RIFF WAVE file", std::vector<int16_t>{};
  bool formatSeen = false;
  for (size_t at = 12; at + 8 <= wave.size();) {
    std::string id(wave.begin() + static_cast<long>(at), wave.begin() + static_cast<long>(at) + 4);
    size_t size = GetLE32(&wave[at + 4]), body = at + 8;
    // espeak-ng leaves the sizes open when it writes to a pipe; take what is there.
    size_t available = std::min(size, wave.size() - body);
    if (id == "fmt ") {
      if (available < 16 || GetLE16(&wave[body]) != 1 || GetLE16(&wave[body + 2]) != 1 || GetLE32(&wave[body + 4]) != kRate ||
          GetLE16(&wave[body + 14]) != 16)
        return error = "not 16-bit mono PCM at 22,050 Hz", std::vector<int16_t>{};
      formatSeen = true;
    } else if (id == "data") {
      if (!formatSeen)
        return error = "data before format", std::vector<int16_t>{};
      // Halving drops an odd last byte.
      std::vector<int16_t> samples(available / 2);
      for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(GetLE16(&wave[body + 2 * i]));
      return samples;
    }
    // RIFF pads a chunk of odd size to an even length.
    at = body + size + (size & 1);
  }
  return error = "no data chunk", std::vector<int16_t>{};
}

std::vector<uint8_t> EncodeCompressedSound(const std::vector<int16_t> &samples) {
  std::vector<uint8_t> out(32 + (samples.size() + 1) / 2);
  // The true length in bytes, since an odd sample count leaves the last high nibble unused.
  uint32_t decoded = static_cast<uint32_t>(samples.size() * 2);
  for (int i = 0; i < 4; ++i)
    out[8 + i] = static_cast<uint8_t>(decoded >> (8 * i));
  int predictor = 0, index = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    int step = kImaStepSizes[index];
    int diff = samples[i] - predictor;
    // Bit 8 is the sign; 4, 2 and 1 stand for a step, a half and a quarter. With step 16 and a
    // difference of 21, 4 leaves 5, 2 doesn't fit and 1 does: nibble 5, decoded as 2 + 16 + 4 =
    // 22.
    int nibble = 0;
    if (diff < 0) {
      nibble = 8;
      diff = -diff;
    }
    if (diff >= step) {
      nibble |= 4;
      diff -= step;
    }
    if (diff >= step / 2) {
      nibble |= 2;
      diff -= step / 2;
    }
    if (diff >= step / 4)
      nibble |= 1;
    // The decoder's own arithmetic, so both stay in step.
    int difference = step >> 3;
    if (nibble & 4)
      difference += step;
    if (nibble & 2)
      difference += step >> 1;
    if (nibble & 1)
      difference += step >> 2;
    if (nibble & 8)
      difference = -difference;
    predictor += difference;
    if (predictor > 32766)
      predictor = 32767;
    else if (predictor < -32766)
      predictor = -32767;
    index = std::clamp(index + kImaIndexAdjust[nibble], 0, 88);
    out[32 + i / 2] |= static_cast<uint8_t>(i % 2 == 0 ? nibble : nibble << 4);
  }
  return out;
}

std::vector<uint8_t> LipSyncFromLoudness(const std::vector<int16_t> &samples, int firstOpen) {
  if (samples.empty())
    return {};
  int window = kWindowTicks;
  for (;;) {
    // Four ticks are 1470 samples.
    size_t windowSamples = static_cast<size_t>(kRate) * window / kTicksPerSecond;
    std::vector<std::pair<int, int>> entries; // cel, ticks
    for (size_t start = 0; start < samples.size(); start += windowSamples) {
      size_t end = std::min(samples.size(), start + windowSamples);
      double sum = 0;
      for (size_t i = start; i < end; ++i)
        sum += double(samples[i]) * samples[i];
      double rms = std::sqrt(sum / double(end - start));
      // Levels rise every 1200 above 500: an rms of 3000 gives 1 + 2 = 3, so cel `firstOpen` + 2.
      int level = rms < 500 ? 0 : std::min(5, 1 + static_cast<int>((rms - 500) / 1200));
      int cel = level == 0 ? 0 : firstOpen + level - 1;
      // Subtracting rounded absolute positions keeps rounding errors from adding up over the
      // windows.
      int ticks = TickAt(end) - TickAt(start);
      // Equal neighbours merge while their ticks still fit in one byte.
      if (!entries.empty() && entries.back().first == cel && entries.back().second + ticks <= 255)
        entries.back().second += ticks;
      else if (ticks > 0 || entries.empty())
        entries.push_back({cel, ticks});
      else
        entries.back().second += ticks;
    }
    if (static_cast<int>(entries.size()) <= kMaxEntries) {
      std::vector<uint8_t> out;
      for (auto [cel, ticks] : entries)
        out.insert(out.end(), {static_cast<uint8_t>(cel), static_cast<uint8_t>(ticks)});
      return out;
    }
    // Too many entries: measure again with windows twice as long.
    window *= 2;
  }
}

// Processes, not threads: the framework's allocator is not made for threads.
std::vector<fs::path> SpeakToCache(const Voice &voice, const std::vector<std::string> &texts, const fs::path &cache,
                                   std::string &error) {
  std::error_code ec;
  fs::create_directories(cache, ec);
  std::vector<fs::path> waves;
  std::map<pid_t, size_t> running;
  // Waits for one child and moves its finished file into place. It takes whichever child ends
  // first, so the caller should have no others running; a pid not in `running` gives false and
  // ends the waiting loops.
  auto finishOne = [&]() {
    int status = 0;
    pid_t pid = waitpid(-1, &status, 0);
    auto found = running.find(pid);
    if (found == running.end())
      return false;
    fs::path partial = waves[found->second];
    partial += ".part";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      error = "espeak-ng failed on: " + texts[found->second];
    else
      fs::rename(partial, waves[found->second], ec);
    running.erase(found);
    return true;
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    waves.push_back(cache / HashText(voice, texts[i]));
    // A file of no more than a plain 44-byte WAVE header holds no sound and is made again.
    if (fs::exists(waves.back(), ec) && fs::file_size(waves.back(), ec) > 44)
      continue;
    while (running.size() >= 4 && finishOne()) {
    }
    // Written under another name, so an interrupted run leaves no half-made file that looks
    // cached.
    fs::path partial = waves.back();
    partial += ".part";
    std::string pitch = std::to_string(voice.pitch), speed = std::to_string(voice.speed), out = partial.string();
    std::string text = texts[i];
    // No shell is involved, so the text needs no quoting; "--" keeps one that starts with a dash
    // from being read as an option.
    std::vector<std::string> args = {"espeak-ng", "-v", voice.name, "-p", pitch, "-s", speed, "-w", out, "--", text};
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
      error = "cannot start espeak-ng (Debian package espeak-ng)";
      break;
    }
    running[pid] = i;
  }
  // Also runs after a failure, so that children already started are reaped and their good files
  // kept.
  while (!running.empty() && finishOne()) {
  }
  // `error` must be empty on entry, or the paths are dropped even when everything succeeded.
  if (!error.empty())
    return {};
  return waves;
}
} // namespace discbuilder
