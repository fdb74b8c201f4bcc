// The Chinese Checkers screen: it owns the rules, the turn driver, the computer player and
// the display, runs the turns through its script, saves and restores the game record and
// keeps the seats to two, three, four or six players.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class vokScript;

class ChineseRoom : public BoardRoom {
public:
  ChineseRoom();
  ~ChineseRoom() override;

  bool Init() override;
  void ButtonPressed(int id) override;
  void MarkCurrentGame() override;
  void RefreshDisplay(); // the move animation after each move
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  // The plate of the player to move blinks in the highlight colour: the sign of whose turn it is.
  int32_t GetPlaqueView(int32_t) override { return 3401003; }
  void PlacePlaqueName(vokFeature *name, const vokFeature *plaque) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  int32_t GetSeatMarkerView(int32_t roomNumber, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                            int32_t *rightMargin) override;
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }
  Character *GetTalkingCharacter() override;
  bool SaveFollowsScript() override { return true; }
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *, int32_t) override { return false; }
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  void ApplyPlayersPage(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;

  bool RefusedLastSave() const { return refusedSave_; }
  int GetColourChoice(int seat) const { return colorChoice_[seat]; }

private:
  int PositionOf(int seat) const;
  bool refusedSave_ = false;
  int32_t colorChoice_[6] = {0, 1, 2, 3, 4, 5}; // the seats' colours while the settings dialog is open
};
