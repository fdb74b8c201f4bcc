// Gamesampler killed inside its saves: child processes start the sampler on one C: drive
// and, in the Hearts room, save the game, the person, a Gamesampler.ini value and a
// registry value in a loop; the parent sees each write begin
// (tests/Board/boardshell/crash_harness.h) and kills the child at a measured moment inside
// one. After every kill each file ever made is there and whole, its old version or its new
// one, and the next start works from them. The test process never starts the sampler, so
// the children fork cleanly.
#include "tests/Board/boardshell/crash_harness.h"
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/hearts/HeartsRoom.h"
#include "common/LittleEndian.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "shell/savedgamefile.h"
#include "win32/msgbox.h"
#include "win32/profile.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using crash::Bytes;

namespace {
const int kHeartsMainScreen = 1000;
// The sanitizers multiply the cost of every start, so their build kills fewer times.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const int kKills = 10;
#else
const int kKills = 70;
#endif
const int kSlots = 4; // saved games "Hand 0" to "Hand 3", made once, then overwritten
const char kIni[] = "C:\\Gamesampler\\Gamesampler.ini";
const WCHAR kKey[] = {'S', 'o', 'f', 't', 'w', 'a', 'r', 'e', '\\', 'C', 'r', 'a', 's', 'h', 0};
const WCHAR kStepValue[] = {'S', 't', 'e', 'p', 0};
const WCHAR kKeptValue[] = {'K', 'e', 'p', 't', 0};
const std::vector<std::string> kKinds = {"saved game", "player file", "settings", "registry"};

void SetRegistry(const WCHAR *name, DWORD value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value), sizeof value);
  RegCloseKey(key);
}

std::optional<DWORD> RegistryValue(const char *name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Crash", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD value = 0, size = sizeof value, type = 0;
  LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(&value), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_DWORD ? std::optional<DWORD>(value) : std::nullopt;
}

// A whole saved Hearts game by Ann in the sampler's form: false for anything cut or mixed.
bool WholeSave(const std::vector<uint8_t> &bytes, int seats, std::string &name) {
  SavedGame game;
  if (!DecodeSavedGame(bytes.data(), bytes.size(), seats, game, ShellForm::kSampler) || game.gameId != HeartsRoom::kGameId)
    return false;
  const size_t size = savedgame::kHeaderBytes + seats * savedgame::kSamplerSeatBytes + 8 + game.block.size() + game.blob.size();
  name = game.name;
  return bytes.size() == size && game.blob.size() == HeartsRoom::kSaveSize && game.seats[0].kind == kPerson &&
         std::strcmp(game.seats[0].name, "Ann") == 0;
}

// One run of the sampler: signed in as Ann in Hearts, first the number of seats reported
// (a byte '0' + n), then steps of saving from `firstStep` on, each reported with a byte
// ('!' when the saved-games list is not the slots kept). The first run makes the person and
// the settings; a run ends when it is killed, or after `steps` steps (-1: never). `made`
// saved games are there at its start.
[[noreturn]] void RunSampler(SamplerSandbox &program, int report, uint32_t firstStep, int steps, int made) {
  program.Start();
  Player &me = *program.shell()->GetMainPlayer();
  if (!me.Read("user0.log")) {
    program.SignInMainPlayer("Ann");
    me.SetFileName("user0.log");
    me.Write();
    SetRegistry(kKeptValue, 7);
  }
  const char seats = static_cast<char>('0' + program.shell()->GetNumSeats());
  if (write(report, &seats, 1) != 1)
    _exit(3);
  program.RunUntilRoom(kHeartsMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kHearts);
  program.RunUntilRoom(DemoShell::kHearts, 60);
  if (!heartsRoom)
    _exit(2);
  if (gGettingStartedDialog)
    heartsRoom->CloseGettingStarted();
  program.RunFrames(2);
  for (uint32_t step = firstStep; steps < 0 || step < firstStep + static_cast<uint32_t>(steps); ++step) {
    PutLE32(me.GetSettings()->reserved, step);
    program.shell()->SaveMainPlayer();
    gApplication->GetIniFile()->WriteInt("CrashStep", static_cast<int32_t>(step));
    SetRegistry(kStepValue, step);
    heartsRoom->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
    const int listed = gSaveRestoreDialog ? gSaveRestoreDialog->GetList()->GetItemCount() : -1;
    bool strange = listed != std::min<int>(kSlots, made + static_cast<int>(step - firstStep));
    if (gSaveRestoreDialog) {
      gSaveRestoreDialog->SetEditBoxText(0, ("Hand " + std::to_string(step % kSlots)).c_str());
      compat::ScriptMessageBoxAnswers({IDYES}); // an existing name is overwritten
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
      if (gSaveRestoreDialog)
        heartsRoom->CloseSaveRestoreDialog();
    }
    program.RunFrames(1);
    char byte = strange ? '!' : '.';
    if (write(report, &byte, 1) != 1)
      _exit(3);
  }
  _exit(0);
}

class HeartsCrashTest : public ::testing::Test {
protected:
  pid_t Launch(uint32_t firstStep, int steps, int made) {
    int pipe_[2];
    if (pipe(pipe_) != 0)
      return -1;
    pid_t child = fork();
    if (child == 0) {
      close(pipe_[0]);
      RunSampler(program, pipe_[1], firstStep, steps, made);
    }
    close(pipe_[1]);
    reports = pipe_[0];
    return child;
  }
  // No byte the ended child sent says it found a kept file it could not use.
  void EndReports(int kill) {
    while (char byte = crash::NextReport(reports, 0))
      EXPECT_NE(byte, '!') << "a step found a saved-games list that is not the slots kept, kill " << kill;
    if (reports >= 0)
      close(reports);
    reports = -1;
  }

  // A run without a kill: the saved games made, and the writes timed.
  void FirstRun(uint32_t firstStep, int made) {
    pid_t first = Launch(firstStep, kSlots, made);
    ASSERT_GT(first, 0);
    const char seatByte = crash::NextReport(reports);
    ASSERT_GT(seatByte, '0');
    seats = seatByte - '0';
    for (int i = 0; i < kSlots; ++i) {
      while (std::optional<crash::WriteEvent> event = watch.Next(0))
        times.Note(*event);
      ASSERT_EQ(crash::NextReport(reports), '.') << "step " << i;
    }
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    while (std::optional<crash::WriteEvent> event = watch.Next(0))
      times.Note(*event);
    EndReports(0);
  }

  // Every file the sampler keeps is there and whole, and no step moved backwards.
  void ExpectEveryFileWhole(int kill) {
    const fs::path folder = program.ProgramFolder();
    std::optional<uint32_t> step = crash::PlayerFileStep(Bytes(folder / "user0.log"), "Ann", true);
    ASSERT_TRUE(step) << "user0.log after kill " << kill;
    EXPECT_GE(*step, lastPlayerStep) << "an older version than one already seen";
    lastPlayerStep = *step;

    const UINT iniStep = GetPrivateProfileIntA("Settings", "CrashStep", 0, kIni);
    EXPECT_GT(iniStep, 0u) << "Gamesampler.ini after kill " << kill;
    EXPECT_GE(iniStep, lastIniStep) << kill;
    lastIniStep = iniStep;

    EXPECT_EQ(RegistryValue("Kept"), std::optional<DWORD>(7)) << "registry.txt after kill " << kill;
    const std::optional<DWORD> registryStep = RegistryValue("Step");
    ASSERT_TRUE(registryStep) << kill;
    EXPECT_GE(*registryStep, lastRegistryStep) << kill;
    lastRegistryStep = *registryStep;

    std::set<std::string> found, names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder / "user0")) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".new"))
        continue; // the temporary file of a save the kill stopped: never listed, never restored
      found.insert(name);
      std::string given;
      EXPECT_TRUE(WholeSave(Bytes(entry.path()), seats, given)) << name << " after kill " << kill;
      names.insert(given);
    }
    EXPECT_EQ(found, saves) << "the saved games after kill " << kill;
    EXPECT_EQ(names.size(), static_cast<size_t>(kSlots)) << "after kill " << kill;
  }

  SamplerSandbox program;
  crash::SaveWatch watch;
  crash::WriteTimes times;
  std::set<std::string> saves;
  int seats = 0, reports = -1;
  uint32_t lastPlayerStep = 0, lastIniStep = 0, lastRegistryStep = 0;
};
} // namespace

TEST_F(HeartsCrashTest, KillsInsideSavesDamageNoFile) {
  const fs::path folder = program.ProgramFolder();
  fs::create_directories(folder / "user0"); // watched before the first save makes it
  for (const fs::path &watched : {folder, folder / "user0", program.root() / "c"})
    ASSERT_TRUE(watch.Watch(watched)) << watched;

  FirstRun(1, 0);
  for (int n = 0; n < kSlots; ++n)
    saves.insert("heart" + std::to_string(n) + ".sav");
  for (const std::string &kind : kKinds)
    ASSERT_FALSE(times.Taken().count(kind) == 0) << "no write of " << kind << " was seen";
  ExpectEveryFileWhole(0);

  std::mt19937 random(20261229);
  std::map<std::string, int> inside, after;
  int kills = 0, round = 0;
  for (; kills < kKills && round < 3 * kKills && !HasFailure(); ++round) {
    // Steps of later runs are numbered above every earlier one, so a file's step only grows.
    pid_t child = Launch(static_cast<uint32_t>(round + 1) * 1000, -1, kSlots);
    ASSERT_GT(child, 0);
    const std::string &kind = kKinds[random() % kKinds.size()];
    const int nth = 1 + static_cast<int>(random() % 3);
    const crash::Landed landed = crash::KillInsideWrite(child, watch, kind, nth, times.Taken().at(kind), random);
    ASSERT_NE(landed, crash::Landed::kNoWrite) << "no write of " << kind << " began, round " << round;
    if (landed == crash::Landed::kInsideWrite) {
      ++kills;
      ++inside[kind];
    } else {
      ++after[kind];
    }
    EndReports(kills);
    ExpectEveryFileWhole(kills);
  }
  EXPECT_EQ(kills, kKills) << "kills inside a write in " << round << " rounds";
  for (const std::string &kind : kKinds) {
    EXPECT_GT(inside[kind], 0) << "no kill inside a write of " << kind;
    std::printf("%s: %d kills inside a write, %d just after\n", kind.c_str(), inside[kind], after[kind]);
  }
  // A last start works from what the kills left.
  FirstRun(static_cast<uint32_t>(round + 1) * 1000, kSlots);
  ExpectEveryFileWhole(kills);
}
