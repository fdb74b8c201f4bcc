// The two lists that read a file per row when their dialog opens: the restore list reads
// the header and seats of each of 100 saved games, the statistics dialog's players list
// reads 100 player files.
#include "Board/boardshell.h"
#include "common/Random.h"
#include "platform/VApplication.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/savedgamefile.h"
#include "win32/files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
const int kBackgammon = 1;

class BenchApplication : public VApplication {
public:
  BenchApplication() {
    random_ = new Random(5);
    gApplication = this;
  }
  ~BenchApplication() override {
    gApplication = nullptr;
    delete random_;
    random_ = nullptr;
  }
  VWindow *NewWindow() override { return nullptr; }
  VPrintJob *NewPrintJob() override { return nullptr; }
  VIniFile *NewIniFile(const char *, const char *) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
};

class BenchShell : public BoardShell {
public:
  BenchShell() {
    InitGameRegistry();
    CreateSeats();
  }
  ~BenchShell() override { DeleteSeats(); }
};

// A folder of its own as C:, with 100 people and Ann's 100 saved Backgammon games.
class Setup {
public:
  // The steady clock's count goes into the folder's name, so each Setup gets a folder of its own
  // and finds no files of another one.
  Setup() : root(std::filesystem::temp_directory_path() / ("vok-bench-saves-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
    std::filesystem::create_directories(root / "user0");
    // C: is mapped and made current before the first write, because the names below are relative:
    // "user7.log" then lands directly in root.
    compat::SetDriveTable({{'C', root.string(), DRIVE_FIXED}});
    SetCurrentDirectoryA("C:\\");
    shell.SetCurrentRoomNum(kBackgammon);
    // The count runs down so that the main player ends as Person 0 with user0.log, which matches
    // seat 0 of the saves and the folder user0 they are written to.
    for (int n = 99; n >= 0; --n) {
      Player &player = *shell.GetMainPlayer();
      player.Reset(0, kPerson);
      std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "Person %d", n);
      player.SetFileName(("user" + std::to_string(n) + ".log").c_str());
      player.Write();
    }
    SavedGame game;
    game.gameId = kBackgammon;
    game.seats.resize(6);
    game.seats[0] = {kPerson, -1, "Person 0", "user0.log"};
    game.seats[1] = {kComputerPlayer, 13, "Mira", ""};
    // The block takes its size from the shell's settings for this game, so it follows a change
    // there. The fill values 1 and 2 are mere content.
    game.block.assign(static_cast<size_t>(shell.GetSettingsSize(kBackgammon)), 1);
    game.blob.assign(160, 2);
    for (int n = 0; n < savedgame::kMaxFiles; ++n) {
      std::snprintf(game.name, sizeof game.name, "Game %d", n);
      std::vector<uint8_t> bytes = EncodeSavedGame(game);
      FILE *file = compat::OpenFile(("user0\\Backg" + std::to_string(n) + ".sav").c_str(), "wb");
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
  }
  // This body runs before the members are destroyed, so shell and application still exist while
  // the drive table is emptied and the folder deleted. The error_code overload reports a failed
  // delete in ignored instead of throwing out of a destructor.
  ~Setup() {
    compat::SetDriveTable({});
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::filesystem::path root;
  // The application stands before the shell: its constructor has set gApplication by the time the
  // shell is built, and it outlives the shell, as members go in reverse order.
  BenchApplication application;
  BenchShell shell;
};

void RestoreListOf100Saves(benchmark::State &state) {
  Setup setup;
  GameSaver &saver = *setup.shell.GetGameSaver();
  for (auto _ : state) {
    int listed = 0;
    for (int n = 0; n < savedgame::kMaxFiles; ++n) {
      char file[GameSaver::kPathSize], name[savedgame::kNameBytes];
      saver.GetFileName(file, sizeof file, n);
      listed += saver.ReadHeader(file, name, sizeof name);
    }
    // Each successful ReadHeader must add exactly 1 for the sum to match, so a missing or
    // unreadable save fails the row instead of making it look faster.
    if (listed != savedgame::kMaxFiles)
      state.SkipWithError("a saved game was not listed");
  }
}
BENCHMARK(RestoreListOf100Saves)->Unit(benchmark::kMillisecond);

void StatisticsPlayersOf100Files(benchmark::State &state) {
  Setup setup;
  // One Player is reused for all the files, so building the object is not part of the time.
  Player reader;
  for (auto _ : state) {
    int read = 0;
    for (int n = 0; n < 100; ++n)
      read += reader.Read(("user" + std::to_string(n) + ".log").c_str());
    if (read != 100)
      state.SkipWithError("a player file did not read");
  }
}
BENCHMARK(StatisticsPlayersOf100Files)->Unit(benchmark::kMillisecond);
} // namespace
