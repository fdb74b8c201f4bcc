// Gamehall killed at random moments while it saves games, its person and its settings in a
// loop: after every kill each file it keeps is whole, its old version or its new one, and
// the next start works from them. Each run is a child process that starts Gamehall on the
// same C: drive; the test process itself never starts it, so the children fork cleanly.
#include "common/LittleEndian.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "win32/msgbox.h"
#include "win32/profile.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
const int kReversi = 14;
// The sanitizers multiply the cost of every start, so their build kills fewer times.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const int kKills = 25;
#else
const int kKills = 200;
#endif
const int kSlots = 6;              // saved games "Game 0" to "Game 5", made once, then overwritten
const size_t kPlayerFileBytes = 1713;
const char kIni[] = "C:\\Gamehall\\Board.ini";
const WCHAR kKey[] = {'S', 'o', 'f', 't', 'w', 'a', 'r', 'e', '\\', 'C', 'r', 'a', 's', 'h', 0};
const WCHAR kStepValue[] = {'S', 't', 'e', 'p', 0};
const WCHAR kKeptValue[] = {'K', 'e', 'p', 't', 0};

std::vector<uint8_t> Bytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// The step a player file was saved at (kept in its reserved bytes, which nothing reads), or
// nothing when the file is not whole: its size, its size words and its person's name.
std::optional<uint32_t> PlayerFileStep(const std::vector<uint8_t> &bytes, const char *name) {
  if (bytes.size() != kPlayerFileBytes || GetLE32(bytes.data()) != 888)
    return std::nullopt;
  size_t at = 0;
  while (at + 4 <= bytes.size() && bytes.size() - at - 4 >= GetLE32(bytes.data() + at))
    at += 4 + GetLE32(bytes.data() + at);
  if (at != bytes.size() || std::strncmp(reinterpret_cast<const char *>(bytes.data() + 8), name, 52) != 0)
    return std::nullopt;
  return GetLE32(bytes.data() + 4 + 880);
}

// A whole saved game of Reversi named "Game <slot>": false for anything cut or mixed.
bool WholeSave(const std::vector<uint8_t> &bytes, std::string &name) {
  const int seats = 6;
  SavedGame game;
  if (!DecodeSavedGame(bytes.data(), bytes.size(), seats, game) || game.gameId != kReversi)
    return false;
  const size_t size = savedgame::kHeaderBytes + seats * savedgame::kSeatBytes + 8 + game.block.size() + game.blob.size();
  name = game.name;
  return bytes.size() == size && game.seats[0].kind == kPerson && std::strcmp(game.seats[0].name, "Ann") == 0;
}

// One run of Gamehall: signed in as Ann in Reversi, then steps of saving from `firstStep`
// on, each reported with a byte on `report` ('!' when the saved-games list shows a file
// that is no saved game). The first run makes the people and settings; a run ends when
// it is killed, or after `steps` steps (-1: never).
[[noreturn]] void RunGamehall(GamehallSandbox &program, int report, uint32_t firstStep, int steps) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  Player &me = *program.shell()->GetMainPlayer();
  if (!me.Read("user0.log")) {
    program.SignInMainPlayer("Ann");
    me.SetFileName("user0.log");
    me.Write();
    Player other;
    other.Reset(0, kPerson);
    std::strcpy(other.GetSettings()->name, "Bea");
    other.SetFileName("user1.log");
    other.Write();
    SetRegistry(kKeptValue, 7);
  }
  program.shell()->StartGame(kReversi, -1);
  program.RunFrames(10);
  Room *room = program.shell()->GetCurrentGameRoom();
  if (!room)
    _exit(2);
  for (uint32_t step = firstStep; steps < 0 || step < firstStep + static_cast<uint32_t>(steps); ++step) {
    PutLE32(me.GetSettings()->reserved, step);
    program.shell()->SaveMainPlayer();
    gApplication->GetIniFile()->WriteInt("CrashStep", static_cast<int32_t>(step));
    SetRegistry(kStepValue, step);
    room->OpenSaveRestoreDialog(true);
    bool strange = !gSaveRestoreDialog;
    for (int i = 0; gSaveRestoreDialog && i < gSaveRestoreDialog->GetList()->GetItemCount(); ++i) {
      auto *entry = dynamic_cast<SavedGameListText *>(gSaveRestoreDialog->GetList()->GetItem(i));
      strange = strange || !entry || !std::string(entry->path).ends_with(".sav");
    }
    if (gSaveRestoreDialog) {
      gSaveRestoreDialog->SetEditBoxText(0, ("Game " + std::to_string(step % kSlots)).c_str());
      compat::ScriptMessageBoxAnswers({IDYES}); // an existing name is overwritten
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
      if (gSaveRestoreDialog)
        room->CloseSaveRestoreDialog();
    }
    program.RunFrames(1);
    char byte = strange ? '!' : '.';
    if (write(report, &byte, 1) != 1)
      _exit(3);
  }
  _exit(0);
}

// The next byte the child reports, or 0 when it ended or said nothing for 60 s.
char NextReport(int fd) {
  pollfd waiting{fd, POLLIN, 0};
  char byte = 0;
  if (poll(&waiting, 1, 60000) != 1 || read(fd, &byte, 1) != 1)
    return 0;
  return byte;
}

class CrashTest : public ::testing::Test {
protected:
  // A child running Gamehall; its reports come on `reports`.
  pid_t Launch(uint32_t firstStep, int steps) {
    int pipe_[2];
    if (pipe(pipe_) != 0)
      return -1;
    pid_t child = fork();
    if (child == 0) {
      close(pipe_[0]);
      RunGamehall(program, pipe_[1], firstStep, steps);
    }
    close(pipe_[1]);
    reports = pipe_[0];
    return child;
  }
  void EndReports() {
    if (reports >= 0)
      close(reports);
    reports = -1;
  }

  // Every file Gamehall keeps is whole, and no step moved backwards.
  void ExpectEveryFileWhole(int kill) {
    const fs::path folder = program.ProgramFolder();
    std::optional<uint32_t> step = PlayerFileStep(Bytes(folder / "user0.log"), "Ann");
    ASSERT_TRUE(step) << "user0.log after kill " << kill;
    EXPECT_GE(*step, lastPlayerStep) << "an older version than one already seen";
    lastPlayerStep = *step;
    EXPECT_TRUE(PlayerFileStep(Bytes(folder / "user1.log"), "Bea")) << "user1.log after kill " << kill;

    EXPECT_EQ(GetPrivateProfileIntA("Settings", "SkipMovie", 0, kIni), 1u) << "Board.ini after kill " << kill;
    const UINT iniStep = GetPrivateProfileIntA("Settings", "CrashStep", 0, kIni);
    EXPECT_GE(iniStep, lastIniStep) << kill;
    lastIniStep = iniStep;

    EXPECT_EQ(RegistryValue("Kept"), std::optional<DWORD>(7)) << "registry.txt after kill " << kill;
    const std::optional<DWORD> registryStep = RegistryValue("Step");
    ASSERT_TRUE(registryStep) << kill;
    EXPECT_GE(*registryStep, lastRegistryStep) << kill;
    lastRegistryStep = *registryStep;

    for (const fs::directory_entry &entry : fs::directory_iterator(folder / "user0")) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".new"))
        continue; // the temporary file of a save the kill stopped: never listed, never restored
      std::string given;
      EXPECT_TRUE(name.ends_with(".sav") && WholeSave(Bytes(entry.path()), given)) << name << " after kill " << kill;
      EXPECT_TRUE(given.starts_with("Game ")) << name << ": " << given;
    }
  }

  GamehallSandbox program;
  int reports = -1;
  uint32_t lastPlayerStep = 0, lastIniStep = 0, lastRegistryStep = 0;
};
} // namespace

TEST_F(CrashTest, KillsAtRandomMomentsDamageNoFile) {
  // A first run without a kill makes the people, the settings and every saved game, and
  // times a step.
  const auto started = std::chrono::steady_clock::now();
  pid_t first = Launch(1, kSlots);
  ASSERT_GT(first, 0);
  for (int i = 0; i < kSlots; ++i)
    ASSERT_EQ(NextReport(reports), '.') << "step " << i;
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EndReports();
  const auto stepTime = (std::chrono::steady_clock::now() - started) / (kSlots + 4);
  ExpectEveryFileWhole(0);

  std::mt19937 random(20261228);
  for (int round = 1; round <= kKills && !HasFailure(); ++round) {
    // Steps of later runs are numbered above every earlier one, so a file's step only grows.
    pid_t child = Launch(static_cast<uint32_t>(round) * 1000, -1);
    ASSERT_GT(child, 0);
    const int wholeSteps = static_cast<int>(random() % 3);
    for (int i = 0; i < wholeSteps; ++i)
      ASSERT_EQ(NextReport(reports), '.') << "kill " << round << " step " << i;
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(stepTime).count());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << round;
    EndReports();
    ExpectEveryFileWhole(round);
  }
}
