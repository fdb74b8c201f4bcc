// Stand-in descriptors with each game's block size and player numbers, and a shell that
// answers with them, until the games bring their own descriptors.
#pragma once
#include "shell/RoomInterface.h"
#include "shell/Shell.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

// One row of the table below. FakeGame hands base, the player numbers and blockSize back through
// its getters, so a test can compare a descriptor with its row.
struct FakeGameData {
  int gameId;
  int base;
  int defaultPlayers, maxPlayers;
  int blockSize;
};

// By game id 0 to 18.
inline const FakeGameData kFakeGames[] = {
    {0, 3018000, 1, 1, 0},   {1, 3001000, 2, 2, 44},  {2, 3007000, 2, 2, 24},  {3, 3017000, 4, 4, 36},
    {4, 3003000, 2, 2, 32},  {5, 3006000, 2, 2, 28},  {6, 3004000, 6, 6, 24},  {7, 3002000, 2, 4, 28},
    {8, 3301000, 4, 4, 60},  {9, 3019000, 1, 1, 36},  {10, 3005000, 1, 2, 64}, {11, 3011000, 2, 2, 36},
    {12, 3015000, 2, 2, 44}, {13, 3009000, 4, 4, 20}, {14, 3012000, 2, 2, 28}, {15, 3016000, 4, 4, 28},
    {16, 3309000, 4, 4, 28}, {17, 3308000, 4, 4, 140}, {18, 3010000, 4, 4, 40}};

// Defaults: every byte is the game id + 1; the statistics are the second half, cleared to 0.
class FakeGame : public RoomInterface {
public:
  // Copies the row, so the descriptor does not depend on the lifetime of the argument.
  explicit FakeGame(const FakeGameData &data) : data_(data) {}
  Room *CreateRoom() override { return nullptr; }
  const char *GetName() override { return "Fake"; }
  // strcpy returns the buffer, so the result is true for a non-null one. The buffer needs five
  // bytes: "Fake" and its terminator.
  bool CopyName(char *buffer) override { return buffer && std::strcpy(buffer, GetName()); }
  int32_t GetStringResource() override { return data_.base; }
  const char *GetShortName() override { return "fake"; }
  const char *const *GetResourceFolders() override { return nullptr; }
  const char *const *GetPrfFileNames() override { return nullptr; }
  int32_t GetDefaultPlayers() override { return data_.defaultPlayers; }
  int32_t GetMaxPlayers() override { return data_.maxPlayers; }
  bool GetPlayerCounts(PlayerCounts *, int32_t) override { return false; }
  int32_t GetSettingsSize() override { return data_.blockSize; }
  bool SetDefaultSettings(uint8_t *block) override {
    // memset returns block, so a null block gives false and a non-null one true. Game 0 has a
    // block size of 0: nothing is written, yet the answer is still true.
    return block && std::memset(block, data_.gameId + 1, static_cast<size_t>(data_.blockSize));
  }
  bool ApplySavedSettings(const uint8_t *) override { return false; }
  bool ClearStatistics(uint8_t *block) override {
    // The second half starts at half and takes the rest of the block, so an odd size would be
    // covered too. With 28 bytes, half is 14 and bytes 14 to 27 are cleared.
    int half = data_.blockSize / 2;
    return block && std::memset(block + half, 0, static_cast<size_t>(data_.blockSize - half));
  }
  bool IsNotStartable() override { return false; }
  // Game 0 is the one row that reports itself as not listed.
  bool IsListed() override { return data_.gameId != 0; }
  bool FillStatistics(StatisticsDialog *, Player *) override { return false; }
  bool LayoutStatistics(StatisticsDialog *) override { return false; }
  bool ShowStatisticsFor(int32_t base) override { return base == data_.base; }
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override { return nullptr; }
  MenuBarEntry *GetMenuItem(int32_t) override { return nullptr; }
  const MenuDefinition *GetMenuDefinitions() override { return nullptr; }
  const MenuItemRecord *GetGameMenuItems() override { return nullptr; }
  bool HandleMenuCommand(int32_t, int32_t) override { return false; }

private:
  FakeGameData data_;
};

class FakeGameShell : public Shell {
public:
  FakeGameShell() : Shell(640, 480) {
    // Pushed in table order, so the position in games_ equals the game id. GetRoomInterface
    // indexes by id and relies on this; a row out of order would answer for the wrong game.
    for (const FakeGameData &data : kFakeGames)
      games_.push_back(std::make_unique<FakeGame>(data));
  }
  RoomInterface *GetRoomInterface(int gameId) override {
    // An id outside the table, such as -1 or 19, gives null. The shell keeps ownership, so the
    // pointer must not be deleted and ends with the shell.
    return gameId >= 0 && gameId < static_cast<int>(games_.size()) ? games_[gameId].get() : nullptr;
  }
  // Equals the number of rows in kFakeGames, ids 0 to 18; adding or dropping a row means changing
  // this number too.
  int GetNumberOfGames() override { return 19; }
  int GetNumberOfGameSettings() override { return 19; }
  int GetSizeOfProductSpecificSettings() override { return 1; }
  int GetMusicChoice(int index) override { return index == 0 ? 2405004 : 0; }

private:
  std::vector<std::unique_ptr<FakeGame>> games_;
};

// A temporary working folder as drive C: and the current directory.
class WorkingFolder {
public:
  WorkingFolder();
  ~WorkingFolder();
  // Gives the real path on the host, for checking files directly, and not a C: path.
  std::filesystem::path operator/(const char *name) const { return root_ / name; }

private:
  std::filesystem::path root_;
};
