// The Bumper screen: it owns the position, the turn driver, the computer player and the
// display, runs the turns through its script, builds the Bumper menu, the options page and
// the seats' colour lists, and keeps the game in saved games.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>
#include <memory>

class BumperShellHost;

class BumperRoom : public BoardRoom {
public:
  BumperRoom();
  ~BumperRoom() override;

  bool Init() override;
  void HandleEvent(vokEvent *event) override;
  void ButtonPressed(int id) override;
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
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SeatCleared(int32_t seat) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t) override { return 0; }
  int32_t GetSeatMarkerView(int32_t roomNumber, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                            int32_t *rightMargin) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }
  Character *GetTalkingCharacter() override;

  void ContinueTurn(int ticks) { QueueTurnStep(ticks); }
  bool HasWinner();
  int GetWinningSeat();
  bool NeedsRestartWarning(int row);
  int GetSeatColour(int seat) const { return seat >= 0 && seat < 4 ? seatColors_[seat] : 0; }

private:
  int32_t seatColors_[4] = {0, 2, 1, 3}; // the seats' colours while the settings dialog is open
  std::unique_ptr<BumperShellHost> host_;
};
