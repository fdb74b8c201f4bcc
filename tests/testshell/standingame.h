// The tests' stand-in games: a descriptor made from a few numbers (id, name, base number,
// code, players and settings-block size) and a plain table room.
#pragma once
#include "shell/BoardRoom.h"
#include "shell/RoomInterface.h"

struct PlaceholderGameData {
  int32_t gameId;
  const char *nameKey;
  int32_t baseNumber; // the game's text table and menu numbers
  const char *shortName;
  int32_t defaultPlayers, maxPlayers;
  int32_t settingsSize;
};

class PlaceholderRoomInterface : public RoomInterface {
public:
  explicit PlaceholderRoomInterface(const PlaceholderGameData &data);
  Room *CreateRoom() override;
  const char *GetName() override;
  bool CopyName(char *buffer) override; // at most kGameNameSize bytes
  int32_t GetStringResource() override { return data_.baseNumber; }
  const char *GetShortName() override { return data_.shortName; }
  const char *const *GetResourceFolders() override;
  const char *const *GetPrfFileNames() override;
  int32_t GetDefaultPlayers() override { return data_.defaultPlayers; }
  int32_t GetMaxPlayers() override { return data_.maxPlayers; }
  bool GetPlayerCounts(PlayerCounts *counts, int32_t value) override;
  int32_t GetSettingsSize() override { return data_.settingsSize; }
  bool SetDefaultSettings(uint8_t *block) override;
  bool ApplySavedSettings(const uint8_t *) override { return true; }
  bool ClearStatistics(uint8_t *block) override { return block != nullptr; }
  bool IsNotStartable() override { return false; }
  bool FillStatistics(StatisticsDialog *dialog, Player *) override; // a row that says it keeps none
  bool LayoutStatistics(StatisticsDialog *) override { return false; }
  bool ShowStatisticsFor(int32_t baseNumber) override;
  bool StatisticsCheckBoxChanged(int32_t) override { return false; }
  bool StatisticsSpinBoxChanged(int32_t) override { return false; }
  const MenuItemRecord *GetMenuItems() override;
  MenuBarEntry *GetMenuItem(int32_t menuId) override { return menuButton_.Get(data_.baseNumber, menuId); }
  const MenuDefinition *GetMenuDefinitions() override;
  const MenuItemRecord *GetGameMenuItems() override { return GetMenuItems(); }
  bool HandleMenuCommand(int32_t command, int32_t menuId) override; // its games-menu entry starts it

  static const int kGameNameSize = 64;

private:
  PlaceholderGameData data_;
  GameMenuButton menuButton_;
  MenuItemRecord gamesMenuEntry_[2]; // the game's name
};

// Its seats show their characters with plates; a button has a computer seat comment, and
// a counter that a button raises is its game, saved and restored as its state.
class PlaceholderGameRoom : public BoardRoom {
public:
  static constexpr int kCommentButton = 1001, kWinButton = 1002, kCountButton = 1003, kCounterText = 1003;
  explicit PlaceholderGameRoom(const char *gameName);
  bool Init() override;
  void ButtonPressed(int id) override;
  int32_t GetPlaqueView(int32_t highlighted) override { return highlighted ? 2300601 : 2300600; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override { return GetSeatX(seat) + 112; }
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 94; }
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  void Comment(); // a generic comment of importance 1 by a random computer seat
  void RandomWin(); // a win animation for a random occupied seat
  // Nothing is going on until the counter has been raised.
  bool IsGameOver() override { return counter_ == 0; }
  int32_t GetSaveDataSize() override { return 4; }
  void GetSaveData(uint8_t *block) override;
  void SetSaveData(const uint8_t *block) override;
  int32_t GetCounter() const { return counter_; }
  void SetCounter(int32_t counter);

private:
  char gameName_[PlaceholderRoomInterface::kGameNameSize];
  int32_t counter_ = 0;
};
