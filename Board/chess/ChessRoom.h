// The chess screen: it owns the game, runs the turns in its script, takes the game's keys
// and menu commands, places the seats for the 3D or the 2D board and hands the 176-byte
// record to the game.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class ChessGame;
class ChessMiniSetup;

class ChessRoom : public BoardRoom {
public:
  ChessRoom();
  ~ChessRoom() override;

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
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300601 : 2300600; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  void PlacePlaque(vokFeature *plaque, vokView *characterView) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  Character *GetTalkingCharacter() override;
  // The options page and the players page's colour lists (ChessRoomSettings.cpp).
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *, int32_t) override { return false; }
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;

  void CreateGame();
  void ShowCaptures();
  void ToggleBoardStyle();
  int AskPromotion(int colour);

  ChessGame *game = nullptr;
  int32_t gamesFinished = 0;
  bool limitUndoAtExpert = true;
  bool gettingStartedShown = false;
  ChessMiniSetup *miniSetup = nullptr;
  int32_t seatColor[2] = {0, 1}; // 0 White, 1 Black, while the settings dialog is open
  static int debugKeyCount;

private:
  bool Shows2D() const;
  bool HandleDebugKey(int key);
};
