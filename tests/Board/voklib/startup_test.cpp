/*
 * Checks what the program does before it runs: fixing its folder, finding the data disc, and
 * judging screen, sound device and memory. Each test describes a machine through the compat
 * setters, the settings and the marker files, calls the startup function under test, and reads the
 * result from its return value, from gFramework or from the message boxes shown. In the disc
 * tests, settings and markers are put in place before program.Start().
 */
#include "platform/globals.h"
#include "tests/testshell/headless.h"
#include "platform/WinOS/startup.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/system.h"
#include "win32/wave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// The compat setters are free functions whose values outlive a test, so SetUp gives each test the
// same machine (1024 by 768 at 32 bits, no wave device) and TearDown takes the overrides away
// again.
class Startup : public ::testing::Test {
protected:
  Startup() : program(Options()) {}
  static TestShellOptions Options() {
    TestShellOptions o;
    // The box texts expected below are built from these strings. Formats receive the product name,
    // and in the machine checks the question is appended, so "Bad sound driver." is shown as "Bad
    // sound driver. Go on?".
    o.strings = {{"SID_SHELL_MISSINGFILES_FORMAT", "%s: the disc is missing."},
                 {"SID_SHELL_BADSOUNDDRIVER", "Bad sound driver."},
                 {"SID_SHELL_BADSCREENRESOLUTION_FORMAT", "%s needs 640 by 480."},
                 {"SID_SHELL_BADBITDEPTH_FORMAT", "%s needs 16 bits."},
                 {"SID_SHELL_SERIOUSWARNING", " Go on?"},
                 {"SID_SHELL_ERROR_FORMAT", "%s error"}};
    return o;
  }
  void SetUp() override {
    compat::SetDesktop(compat::Desktop{1024, 768, 32});
    compat::SetWaveDevices(compat::WaveDevices{0, std::nullopt});
    compat::SetPhysicalMemory(std::nullopt);
  }
  void TearDown() override {
    compat::SetDesktop(std::nullopt);
    compat::SetWaveDevices(std::nullopt);
    compat::SetPhysicalMemory(std::nullopt);
  }
  HeadlessProgram program;
};

WAVEOUTCAPSA Caps(DWORD formats, DWORD support) {
  WAVEOUTCAPSA caps{};
  caps.dwFormats = formats;
  caps.dwSupport = support;
  return caps;
}
} // namespace

TEST_F(Startup, ProgramFolderIsKeptAndBecomesTheCurrentDirectory) {
  program.Start();
  // The stored folder keeps its trailing backslash, ready for a file name to be appended, while
  // the current directory is reported without one.
  EXPECT_STREQ(gFramework.programFolder, "C:\\Program\\");
  EXPECT_STREQ(gFramework.programPath, "C:\\Program\\Test.exe");
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  EXPECT_STREQ(current, "C:\\Program");
}

TEST_F(Startup, WithoutSearchTheConfiguredDriveIsTakenUnseen) {
  program.WriteSetting("ForceCDSearch", "0");
  // Drives are stored as character codes: 69 is 'E'. No marker file exists in this test, so
  // success shows that the drive was accepted without looking at it.
  program.WriteSetting("CDDrive", "69");
  program.Start();
  EXPECT_TRUE(FindDataDisc());
  EXPECT_EQ(gFramework.dataDiscDrive, 'E');
  EXPECT_FALSE(gFramework.fullCopy);
}

TEST_F(Startup, AConfiguredDriveThatIsNoCdromIsSkipped) {
  program.WriteSetting("CDDrive", "67"); // C: is a fixed disk, even with the marker on it
  // The temporary stream is closed at the end of the statement, so the marker is complete on disk
  // before the program starts.
  std::ofstream(program.root() / "c" / HeadlessProgram::kMarkerFile) << "x";
  program.PutMarkerOnDisc();
  program.Start();
  EXPECT_TRUE(FindDataDisc());
  // The drive found by searching is in lower case, unlike the configured 'E' above, which keeps
  // the case of its stored code.
  EXPECT_EQ(gFramework.dataDiscDrive, 'd');
}

TEST_F(Startup, TheDiscWinsOverACopyBesideTheProgram) {
  program.PutMarkerOnDisc();
  program.PutMarkerBesideProgram();
  program.Start();
  EXPECT_TRUE(FindDataDisc());
  EXPECT_EQ(gFramework.dataDiscDrive, 'd');
  EXPECT_FALSE(gFramework.fullCopy);
}

TEST_F(Startup, ACopyBesideTheProgramServesWithoutADisc) {
  program.PutMarkerBesideProgram();
  program.Start();
  EXPECT_TRUE(FindDataDisc());
  // Drive 0 together with fullCopy means that the data lies beside the program and no disc is in
  // use.
  EXPECT_EQ(gFramework.dataDiscDrive, 0);
  EXPECT_TRUE(gFramework.fullCopy);
}

TEST_F(Startup, MissingDataStopsWithABox) {
  program.Start();
  EXPECT_FALSE(FindDataDisc());
  auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Test Product: the disc is missing.");
  EXPECT_EQ(boxes[0].caption, "Test Product");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_TASKMODAL | MB_ICONSTOP));
}

// A failed check asks whether to go on, and the answer becomes the result of CheckSystem. The
// limits themselves pass: 640 by 480 at 16 bits shows no box, while 639 columns or 15 bits do.
// When both screen and sound fail there is still just one box, with the screen's message, and a
// device whose capabilities cannot be read is not held against the machine.
TEST_F(Startup, MachineChecks) {
  program.Start();
  struct Case {
    const char *name;
    compat::Desktop desktop;
    std::optional<WAVEOUTCAPSA> caps;
    UINT devices;
    const char *message; // nullptr: no box
  } cases[] = {
      {"smallest screen passes", {640, 480, 16}, std::nullopt, 0, nullptr},
      {"narrow screen", {639, 480, 32}, std::nullopt, 0, "Test Product needs 640 by 480. Go on?"},
      {"few colours", {800, 600, 15}, std::nullopt, 0, "Test Product needs 16 bits. Go on?"},
      {"synchronous driver", {800, 600, 32}, Caps(WAVE_FORMAT_2M16, WAVECAPS_SYNC), 1, "Bad sound driver. Go on?"},
      {"sound and screen: the screen's message", {600, 400, 32}, Caps(WAVE_FORMAT_2M08, WAVECAPS_SYNC), 1,
       "Test Product needs 640 by 480. Go on?"},
      {"failed capability query", {800, 600, 32}, std::nullopt, 1, nullptr},
  };
  for (const auto &c : cases) {
    compat::SetDesktop(c.desktop);
    compat::SetWaveDevices(compat::WaveDevices{c.devices, c.caps});
    // Yes is scripted even for the cases that expect no box, so an unexpected box shows up in the
    // list of boxes and not as a refused start.
    compat::ScriptMessageBoxAnswers({IDYES});
    EXPECT_TRUE(CheckSystem()) << c.name;
    auto boxes = compat::ShownMessageBoxes();
    if (!c.message) {
      EXPECT_TRUE(boxes.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, c.message) << c.name;
    EXPECT_EQ(boxes[0].caption, "Test Product error") << c.name;
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO)) << c.name;
  }
  compat::SetDesktop(compat::Desktop{639, 480, 32});
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_FALSE(CheckSystem()) << "No ends the program";
}

// Only the 22 kHz mono formats count. 16 bits win if both widths are offered, and a device with
// just the 11 kHz format WAVE_FORMAT_1M16 gives 0, as does a failed query. CheckSoundDevice
// returns 0 in all four cases, so the width has to be read from gFramework.
TEST_F(Startup, SampleWidthFollowsTheCapabilities) {
  struct Case {
    std::optional<WAVEOUTCAPSA> caps;
    int bits;
  } cases[] = {{Caps(WAVE_FORMAT_2M16 | WAVE_FORMAT_2M08, 0), 16},
               {Caps(WAVE_FORMAT_2M08, 0), 8},
               {Caps(WAVE_FORMAT_1M16, 0), 0},
               {std::nullopt, 0}};
  for (const auto &c : cases) {
    compat::SetWaveDevices(compat::WaveDevices{1, c.caps});
    EXPECT_EQ(CheckSoundDevice(), 0);
    EXPECT_EQ(gFramework.waveSampleBits, c.bits);
  }
}

TEST_F(Startup, LowMemoryIsNotedBelowFifteenMegabytes) {
  compat::SetPhysicalMemory(12u << 20);
  CheckMemory();
  EXPECT_TRUE(gFramework.lowMemory);
  // Exactly 15 MB, 15,728,640 bytes, is enough. The second call also shows that the flag is
  // cleared again and not just set.
  compat::SetPhysicalMemory(15u << 20);
  CheckMemory();
  EXPECT_FALSE(gFramework.lowMemory);
}
