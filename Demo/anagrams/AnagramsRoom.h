// The Anagrams screen: a sample room that owns the display, runs its script, drives the
// count-down, the skulls and the figures every tick, offers Stop and Pause/Resume, builds
// the options page and answers the shell's questions about the game and its saved state.
#pragma once
#include "Demo/DemoRoom.h"

class AnagramsDisplay;
class AnagramsRoomScript;
class Random;

class AnagramsRoom : public DemoRoom {
public:
  static constexpr int kGameId = 0;
  static constexpr int kMenu = 3305001;

  AnagramsRoom();
  ~AnagramsRoom() override;
  static AnagramsRoom *Current();
  // The program's generator, seeded once as the room opens.
  static Random &Generator();
  // A draw from it, 0 to limit - 1; 0 (and no draw) for a limit below 1.
  static int RandomBelow(int limit);

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override { return gameOver_; }
  bool CanSave() override { return display_ && !gameOver_; }
  void NewGame(bool skipConfirm) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *buffer) override;
  void SetSaveData(const uint8_t *buffer) override;
  bool CheckSaveData(const uint8_t *buffer) override;
  void EnvironmentChanged() override;
  bool ShowsCharacters() override { return false; }
  bool WantsNoMusic() override { return true; } // the room plays its own song
  int32_t GetPlaqueView(int32_t) override { return 0; }
  // A saved game whose person's file is gone is refused, not given to another player.
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;

  void CreateDisplay();
  void SetGameOver(bool over);
  AnagramsDisplay *GetDisplay() const { return display_; }
  AnagramsRoomScript *GetRoomScript() const;
  uint8_t *Settings(); // the signed-in player's block, or null

private:
  AnagramsDisplay *display_ = nullptr;
  bool gameOver_ = true;
};
