// The Dedudu Rudoz screen: a family room that makes the game, its state and its board,
// answers the shell's questions (game over, new game, the saved-game blob, the options
// page, the getting-started text, the talking character) and marks the games menu.
#pragma once
#include "mahjong/MahjongRoom.h"

class MJMemoryRoom : public MahjongRoom {
public:
  ~MJMemoryRoom() override;

  bool Init() override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  bool ShowsCharacters() override { return true; }
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  bool HasNoSettingsPage() override { return false; }
  bool HasNoPlayersPage() override { return false; }
  Character *GetTalkingCharacter() override;

  void CreateGameObjects() override;
  int GetGameMode() override { return 4; }
  void SetBackground() override;
  void DeleteMemoryObjects();
  bool RefusedLastMemorySave() const { return refused_; }

  // The options page's controls, from the settings dialog's first id; radio groups 60 to 62
  // (the settings dialog's tabs are group 0).
  static constexpr int kPeek = 10, kPairsFirst = 11, kGridFirst = 14, kTileSetFirst = 17;
  static constexpr int kTileSetGroup = 60, kPairsGroup = 61, kGridGroup = 62;

private:
  struct Choice {
    bool peek;
    int pairsToWin, deck, tileSet;
  };
  static Choice PageChoice(SettingsDialog *dialog);
  bool refused_ = false;
};
