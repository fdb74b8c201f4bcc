// The Reroror Ezoza screen: a family room that makes the game, its state and its board,
// answers the shell's questions (game over, new game, the saved-game blob, the options page,
// the getting-started text) and takes the Undo command and Ctrl+Z.
#pragma once
#include "mahjong/MahjongRoom.h"

class MJGravityRoom : public MahjongRoom {
public:
  ~MJGravityRoom() override;

  bool Init() override;
  void HandleEvent(vokEvent *event) override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  bool HasNoSettingsPage() override { return false; }
  bool HasNoPlayersPage() override { return false; }

  void CreateGameObjects() override;
  int GetGameMode() override { return 6; }
  void SetBackground() override;
  void DeleteGravityObjects();
  bool RefusedLastGravitySave() const { return refused_; }

  // The options page's controls, from the settings dialog's first free id.
  static constexpr int kColorsFirst = 20, kMoveable = 23, kMinimumFirst = 24, kColorsGroup = 60, kMinimumGroup = 61;

private:
  struct Choice {
    int colors, minimum;
    bool moveable;
  };
  static Choice PageChoice(SettingsDialog *dialog, int32_t firstId);
  bool refused_ = false;
};
