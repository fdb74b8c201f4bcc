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
const std::vector<std::string> kKinds = {"saved game", "player file", "settings", "registry"};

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
    crash::SetRegistry(crash::kKeptValue, 7);
  }
  crash::Report(report, static_cast<char>('0' + program.shell()->GetNumSeats()));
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
    crash::SetRegistry(crash::kStepValue, step);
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
    crash::Report(report, strange ? '!' : '.');
  }
  _exit(0);
}

class HeartsCrashTest : public crash::Fixture<SamplerSandbox> {
protected:
  HeartsCrashTest() : Fixture("a step found a saved-games list that is not the slots kept") {}

  pid_t Launch(uint32_t firstStep, int steps, int made) {
    return Fork([&](int report) { RunSampler(program, report, firstStep, steps, made); });
  }

  // A run without a kill: the saved games made, and the writes timed.
  void FirstRun(uint32_t firstStep, int made) {
    pid_t first = Launch(firstStep, kSlots, made);
    ASSERT_GT(first, 0);
    const char seatByte = crash::NextReport(reports);
    ASSERT_GT(seatByte, '0');
    seats = seatByte - '0';
    TimedRun(first, kSlots);
  }

  // Every file the sampler keeps is there and whole, and no step moved backwards.
  void ExpectEveryFileWhole(int kill) override {
    const fs::path folder = program.ProgramFolder();
    ASSERT_NO_FATAL_FAILURE(ExpectPlayerFile(kill, true));

    const UINT iniStep = GetPrivateProfileIntA("Settings", "CrashStep", 0, kIni);
    EXPECT_GT(iniStep, 0u) << "Gamesampler.ini after kill " << kill;
    EXPECT_GE(iniStep, lastIniStep) << kill;
    lastIniStep = iniStep;

    ASSERT_NO_FATAL_FAILURE(ExpectRegistry(kill));

    const std::set<std::string> found = crash::KeptSaves(folder / "user0");
    std::set<std::string> names;
    for (const std::string &name : found) {
      std::string given;
      EXPECT_TRUE(WholeSave(Bytes(folder / "user0" / name), seats, given)) << name << " after kill " << kill;
      names.insert(given);
    }
    EXPECT_EQ(found, saves) << "the saved games after kill " << kill;
    EXPECT_EQ(names.size(), static_cast<size_t>(kSlots)) << "after kill " << kill;
  }

  std::set<std::string> saves;
  int seats = 0;
};
} // namespace

TEST_F(HeartsCrashTest, KillsInsideSavesDamageNoFile) {
  ASSERT_NO_FATAL_FAILURE(WatchSaves());

  FirstRun(1, 0);
  for (int n = 0; n < kSlots; ++n)
    saves.insert("heart" + std::to_string(n) + ".sav");
  crash::Rounds rounds;
  KillRounds(
      kKinds, kKills, 20261229, [&](int round) { return Launch(static_cast<uint32_t>(round + 1) * 1000, -1, kSlots); },
      rounds);
  if (!rounds.ended)
    return; // an assertion stopped the rounds
  // A last start works from what the kills left.
  FirstRun(static_cast<uint32_t>(rounds.round + 1) * 1000, kSlots);
  ExpectEveryFileWhole(rounds.kills);
}
