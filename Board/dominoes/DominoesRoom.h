// The Dominoes screen: it owns the table, the display and the room script, builds the
// options page, answers the shell about seats, plaques and menus and passes the saved game
// between the shell and the table.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>
#include <memory>

class DominoesTable;
class DominoesDisplay;
class DominoesShellHost;
class DScoreDialog;

class DominoesRoom : public BoardRoom {
public:
  DominoesRoom();
  ~DominoesRoom() override;

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  void Resume(bool restart, int32_t value) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) override;
  // Refuses whatever the saved data holds.
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  void PlacePlaque(vokFeature *plaque, vokView *characterView) override;
  int32_t GetPlaqueView(int32_t flag) override;
  Character *GetTalkingCharacter() override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsButtonPressed(SettingsDialog *dialog, int32_t firstId, int32_t buttonId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void PlayersPageBuilt() override;
  void SeatCleared(int32_t seat) override;
  void SeatsChanged(SettingsDialog *dialog);

  void MakeTable();
  // Null until MakeTable; the room owns it and deletes it in its destructor. The pass button, the
  // script and the shell host all reach the table through this pointer.
  DominoesTable *theTable = nullptr;
  DominoesDisplay *GetDisplay() const { return display_; }
  DScoreDialog *GetScoreDialog() const { return scoreDialog_; }
  void ShowScoreDialog();
  bool RefusedLastSave() const { return refusedSave_; }
  bool HasStarted() const { return started_; }
  void SetStarted() { started_ = true; }

private:
  void UpdateOptionControls(SettingsDialog *dialog, int variation);

  // The table keeps a reference to the host. As a member, the host is destroyed only after the
  // destructor's body has deleted the table.
  std::unique_ptr<DominoesShellHost> host_;
  // Made together with the table and deleted before it.
  DominoesDisplay *display_ = nullptr;
  // Null when no score dialog exists. It is released through Dispose, and each place that does so
  // also clears or replaces the pointer.
  DScoreDialog *scoreDialog_ = nullptr;
  // The outcome of the last SetSaveData: true when the blob was null or the table would not
  // restore it.
  bool refusedSave_ = false;
  // Set by the script's first start or by a restored save, and not reset afterwards.
  bool started_ = false;
};

// The current room, set by its constructor and null again after its destructor, so users test it
// first.
extern DominoesRoom *roomDom;
