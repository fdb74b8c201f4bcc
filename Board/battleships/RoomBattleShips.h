// The Battling Ships screen: it owns the table, runs the turns through its script, adds
// the game menu and keeps the 168-byte record of the current turn's start for saving.
#pragma once
#include "battleships/rules/BattleRecords.h"
#include "shell/BoardRoom.h"

class BattleShipsTable;

class RoomBattleShips : public BoardRoom {
public:
  RoomBattleShips();
  ~RoomBattleShips() override;

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override { return kBattleRecordSize; }
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  bool PrepareSeatChange(int32_t seat, Player *newPlayer, bool flag) override;
  void Resume(bool restart, int32_t value) override;
  // The options page and the getting-started paragraphs (RoomBattleShipsSettings.cpp).
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  int32_t GetPlaqueView(int32_t) override { return 0; } // the miniature panels name the seats
  int32_t GetPlaqueX(int32_t seat) override { return GetSeatX(seat) + (seat == 0 ? -23 : 95); }
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 16; }
  // A save whose other person was deleted comes back with a computer in that seat.
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }

  BattleShipsTable *GetTable() const { return table_; }
  BattleShipsTable *MakeTable();
  void RefreshSavedRecord();
  const uint8_t *GetSavedRecord() const { return saved_; }
  bool RefusedLastSave() const { return refusedSave_; }
  bool TakeGettingStartedOffer(); // true the first time only

private:
  bool gettingStartedOffered_ = false;
  BattleShipsTable *table_ = nullptr;
  uint8_t saved_[kBattleRecordSize] = {};
  bool restartAfterSeatChange_ = false;
  bool refusedSave_ = false;
};

extern RoomBattleShips *gRoomBattleShips;
