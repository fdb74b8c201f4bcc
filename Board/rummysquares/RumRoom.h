// The Rummy Squares screen: it owns the state, the turn driver, the computer player and
// the display, runs the turns through its script, and saves and restores the game.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class vokScript;

class RumRoom : public BoardRoom {
public:
  RumRoom();
  ~RumRoom() override;

  bool Init() override;
  void ButtonPressed(int id) override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *, int32_t) override { return false; }
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300601 : 2300600; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 81; }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  Character *GetTalkingCharacter() override;

  void SetTalkingSeat(int seat);
  // The last blob handed to SetSaveData was refused as damaged.
  bool RefusedLastSave() const { return refusedSave_; }

private:
  bool refusedSave_ = false;
};
