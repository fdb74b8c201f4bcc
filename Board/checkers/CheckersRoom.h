// The Checkers screen: it owns the rules, the turn driver, the computer player and the
// display, runs the turns through its script, saves and restores the position and handles
// resign, draw and pass.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class vokScript;

class CheckersRoom : public BoardRoom {
public:
  CheckersRoom();
  ~CheckersRoom() override;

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
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t) override { return 3401003; }
  void PlacePlaqueName(vokFeature *name, const vokFeature *plaque) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override { return seat == 0 ? GetSeatX(0) - 12 : GetSeatX(1) + 86; }
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 81; }
  int32_t GetSeatMarkerView(int32_t roomNumber, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                            int32_t *rightMargin) override;
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }
  Character *GetTalkingCharacter() override;
  bool SaveFollowsScript() override { return true; }
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;

  // The last blob handed to SetSaveData was refused as damaged.
  bool RefusedLastSave() const { return refusedSave_; }

private:
  void RequestDraw();
  bool refusedSave_ = false;
  int32_t pendingColour_[2] = {-1, 1}; // the seats' colours while the settings dialog is open
};
