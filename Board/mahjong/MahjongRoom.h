// The Mahjong family's room: Var Urar Ezuze and its layout maker, and the base of the other
// family rooms. It owns the family's current objects, turns keys, menu commands and the
// room script's steps into calls on the running game mode, and saves the classic position.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class vokScript;

class MahjongRoom : public BoardRoom {
public:
  MahjongRoom();
  ~MahjongRoom() override;

  bool Init() override;
  void HandleEvent(vokEvent *event) override;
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
  bool ShowsCharacters() override { return false; }
  bool HasNoSettingsPage() override { return GetGameMode() == 3; }
  bool HasNoPlayersPage() override { return GetGameMode() == 3; }
  void Resume(bool, int32_t) override {}
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsCheckBoxChanged(SettingsDialog *dialog, int32_t firstId, int32_t checkBoxId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  bool ConfirmLeave() override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300603 : 2300602; }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }

  virtual void CreateGameObjects();
  virtual int GetGameMode();
  virtual void SetBackground();
  void DeleteGameObjects();

  void WakeScript(int ticks); // the current game's step after that many ticks
  void RunStepScript(vokScript *script);
  // Var Urar Ezuze's options page, from the settings dialog's first id (50); radio groups 60
  // (seconds a turn) and 61 (tile set): the settings dialog's tabs are group 0.
  static constexpr int kTimerBox = 0, kSecondsFirst = 1, kFaceDownBox = 5, kTileSetFirst = 6;
  static constexpr int kSecondsGroup = 60, kTileSetGroup = 61;
  // The last blob handed to SetSaveData was refused as damaged.
  bool RefusedLastSave() const { return refusedSave_; }

private:
  void RestoreMakerLayout(const uint8_t *blob);
  bool refusedSave_ = false;
};
