// A headless program with loose sound files, a fake clock in ticks and the mixer pulled
// by hand instead of by a device.
#pragma once
#include "platform/WinOS/SoundManager.h"
#include "platform/VApplication.h"
#include "platform/VTimer.h"
#include "tests/testshell/headless.h"
#include "win32/debug.h"
#include "win32/sos.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline void PutU16(std::string &s, uint32_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8 & 0xFF)); }
inline void PutU32(std::string &s, uint32_t v) { PutU16(s, v & 0xFFFF), PutU16(s, v >> 16); }

// A RIFF WAVE; "fmt " and "data" can be left out to make a broken one.
inline std::string MakeWav(uint32_t rate, int bits, int channels, const std::string &samples, bool withFmt = true,
                           bool withData = true) {
  std::string body = "WAVE";
  if (withFmt) {
    body += "fmt ";
    PutU32(body, 16);
    PutU16(body, 1);
    PutU16(body, channels);
    PutU32(body, rate);
    PutU32(body, rate * channels * bits / 8);
    PutU16(body, channels * bits / 8);
    PutU16(body, bits);
  }
  if (withData) {
    body += "data";
    PutU32(body, static_cast<uint32_t>(samples.size()));
    body += samples;
  }
  std::string riff = "RIFF";
  PutU32(riff, static_cast<uint32_t>(body.size()));
  return riff + body;
}

// 16-bit samples from a function of the sample index.
template <class F> std::string Samples16(int count, F f) {
  std::string s;
  for (int i = 0; i < count; ++i)
    PutU16(s, static_cast<uint16_t>(static_cast<int16_t>(f(i))));
  return s;
}

class SoundTest : public ::testing::Test {
protected:
  void SetUp() override {
    compat::SetDebugOutput([this](const char *text) { log += text; });
    compat::ResetSoundOutput();
    compat::SetSosLibraryPresent(true);
  }
  void Start() {
    program.Start();
    manager = static_cast<SoundManager *>(gApplication->GetSoundManager());
  }
  void TearDown() override {
    program.Stop();
    compat::SetSosLibraryPresent(true);
    compat::ResetSoundOutput();
    compat::SetDebugOutput({});
  }
  void Loose(const std::string &name, const std::string &bytes) {
    auto path = program.root() / "c" / "Program" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The application timer at that tick.
  void AtTick(uint32_t tick) { program.clock().Set((tick * 50 + 2) / 3); }
  uint32_t Now() { return gApplication->GetTimer()->GetTicks(); }
  std::vector<int16_t> Pull(int frames) {
    std::vector<int16_t> out(2 * static_cast<size_t>(frames));
    compat::MixSoundOutput(out.data(), frames);
    return out;
  }
  // Window messages, as the main loop pumps them.
  void Pump() { gApplication->PumpMessages(); }
  static std::string ReadFixture(const std::string &name) {
    std::ifstream in(std::string(VOK_BINARY_DIR) + "/tests/sound/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  HeadlessProgram program;
  SoundManager *manager = nullptr;
  std::string log;
};
