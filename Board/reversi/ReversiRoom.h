// The Reversi screen: it owns the game and its script, adds the game menu, restarts and
// resumes games and hands the saved-game blob to the game.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class ReversiRoom : public BoardRoom {
public:
  ReversiRoom();
  ~ReversiRoom() override;

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  // The options page and the players page's colour lists (ReversiRoomSettings.cpp).
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300603 : 2300602; }
  int32_t GetSeatX(int32_t seat) override { return seat == 0 ? 526 : 12; }
  int32_t GetSeatY(int32_t seat) override { return seat == 0 ? 308 : 24; }
  // The revenge button: seat 0's on its plate's name line, seat 1's under its plate's right
  // end, clear of the window's edge, the board and its row numbers.
  int32_t GetPlaqueX(int32_t seat) override { return seat == 0 ? GetSeatX(0) + 76 : GetSeatX(1) + 80; }
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + (seat == 0 ? 88 : 126); }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  bool IsAtStartWithHumanToMove();

  bool HasStarted() const { return started_ != 0; }
  void SetStarted() { started_ = 1; }
  // The last blob handed to SetSaveData was refused as damaged.
  bool RefusedLastSave() const { return refusedSave_; }

private:
  int32_t seatColours_[2] = {1, 2};
  uint8_t started_ = 0;
  bool refusedSave_ = false;
};
